// Playing the model's events back: laying and scoring cards, their effects in the model's order,
// moving field cards, the round's end, and the player's take and save choices, each with the
// banner, float text, sound and motion it shows.
#include <algorithm>

#include "audio/AudioManager.hpp"
#include "battle/BattleRules.hpp"
#include "services/GameServices.hpp"
#include "localization/Loc.hpp"
#include "ui/battle/BattleController.hpp"
#include "ui/collection/CardViewerPopup.hpp"
#include "ui/base/Popups.hpp"
#include "ui/base/Toast.hpp"

namespace Tavolin::UI {

using Audio::AudioManager;
using Engine::NextFrame;
using Engine::Routine;
using Engine::WaitForSeconds;
using Kind = BattleEventKind;

namespace {
// Copies the event's key into the std::string that the Loc lookups below are given.
std::string Key(const BattleEvent& e) { return std::string(e.key); }
}  // namespace

// Takes the events by value so that they live in this routine's frame: ShowEvent holds a reference
// to one of them across its waits. Each event is awaited to its end before the next starts, which
// keeps the model's order on screen.
Routine BattleController::PlayBack(std::vector<BattleEvent> events) {
    for (const BattleEvent& e : events) co_await ShowEvent(e);
}

Routine BattleController::PlayBackPlay(std::vector<BattleEvent> events, Engine::GameObject* fromWidget) {
    // While this is set, drags and drops are refused, End Turn is disabled and Turn keeps waiting,
    // so a second play cannot start in the middle of this one.
    _busy = true;
    for (const BattleEvent& e : events) {
        if (e.kind != Kind::CardPlayed) {
            co_await ShowEvent(e);
            continue;
        }
        // Laid: the hand loses the card, the field gains its widget, which slides from where the
        // card came from into its slot.
        if (e.after) _shown = *e.after;
        // _shown must already hold the state after the play: the placement is looked up in it
        // below, and RelayoutHands reads the shortened hand from it. Passing fromWidget keeps that
        // widget alive as the start of the slide; PlaceFieldWidget destroys it.
        RemoveHandView(e.side, e.card, fromWidget);
        const BattlePlacement* p = _shown.FindPlacement(e.card.uid);
        if (!p) continue;
        CreateFieldWidget(*p);
        // Filled in by SlotPosition, which also moves the other cards of the section to make room.
        float angle = 0;
        const Engine::Vec2 target = SlotPosition(*p, angle);
        PlaceFieldWidget(*p, fromWidget, target);
        RelayoutHands();
        // Without a table FieldWidget gives null, and AnimateTo then just waits the same 0.22
        // seconds. The pointer p leads into _shown, so it must not be used once a later event has
        // replaced that state.
        co_await AnimateTo(FieldWidget(e.card.uid), target, angle, 0.22f);
    }
    // _busy is still set here, so this refresh leaves End Turn disabled. The refresh that Turn
    // makes on each frame of its loop enables it again.
    RefreshHud();
    _busy = false;
}

Routine BattleController::ShowEvent(const BattleEvent& e) {
    // _state has already run ahead to the end of the whole batch, while _shown steps forward one
    // event at a time. Widgets and HUD texts read _shown, so it has to change before the event is
    // shown; an event without a snapshot leaves it alone.
    if (e.after) _shown = *e.after;
    switch (e.kind) {
    case Kind::RoundStarted:
        ClearField();
        RefreshHud();
        co_await ShowBanner(Loc::Format("battle.round_banner", e.value), 1.1f);
        break;
    case Kind::CardDrawn:
        // There is no wait here, so cards drawn in a row slide in together; DrawStepEnded then
        // gives the step one sound and one short pause.
        AddHandView(e.side, e.card);
        break;
    case Kind::DrawStepEnded:
        AudioManager::Play(Data::Sfx::CardFlip);
        RefreshHud();
        co_await WaitForSeconds(0.12);
        break;
    case Kind::TurnStarted:
        RefreshHud();
        co_await ShowBanner(Loc::Get(Key(e)), 0.9f);
        break;
    case Kind::TurnSkipped:
    case Kind::TurnEnded:
        RefreshHud();
        break;
    case Kind::CardPlayed:
        // A play is shown by PlayBackPlay, which knows the widget the card comes from.
        break;
    case Kind::CardScored:
        AudioManager::Play(Data::Sfx::CardFlip);
        // The float text is started and not awaited, so the next event follows at once while the
        // points still rise.
        SpawnFloat(Engine::WeakRef<Engine::GameObject>(FieldWidget(e.card.uid)), FloatPoints(static_cast<int>(e.points)), e.side);
        RefreshHud();
        break;
    case Kind::Dodged:
        RefreshHud();
        co_await ShowBanner(Loc::Get(Key(e)), 0.8f);
        break;
    case Kind::Doubled:
        RefreshHud();
        SpawnFloat(Engine::WeakRef<Engine::GameObject>(FieldWidget(e.card.uid)), "x2", e.side);
        co_await WaitForSeconds(0.4);
        break;
    case Kind::Grabbed:
        // From a hand, the victim's widget goes: the bot loses its last back, the player that card.
        if (e.fromHand) RemoveHandView(Other(e.side), e.card, nullptr);
        // e.side is the side that gains the card. AddHandView also lays out both hands again,
        // which closes the gap left by the card removed above.
        AddHandView(e.side, e.card);
        RefreshHud();
        co_await ShowBanner(Loc::Get(Key(e)), 0.8f);
        break;
    case Kind::ShredderFetched:
    case Kind::RandomCardTaken:
    case Kind::PileReplaced:
        // The three kinds share a banner, but a replaced pile brings no single card into the hand.
        if (e.kind != Kind::PileReplaced) AddHandView(e.side, e.card);
        RefreshHud();
        co_await ShowBanner(Loc::Get(Key(e)), 0.8f);
        break;
    case Kind::NoShredder:
    case Kind::BotHandShown:
        // A toast is not awaited, unlike a banner, so playback goes straight on. An event with an
        // empty key shows nothing.
        if (!e.key.empty()) Toast::Show(Loc::Get(Key(e)));
        break;
    // Nothing is drawn for these, but a snapshot they carry has already been taken into _shown
    // above.
    case Kind::SwapQueued:
    case Kind::SaveQueued:
    case Kind::TakeDeclined:
    case Kind::SaveEnded:
    case Kind::BattleEnded:
        break;
    case Kind::CardTaken:
        AddHandView(e.side, e.card);
        RefreshHud();
        break;
    case Kind::TakeOffered:
        // Holds the rest of this batch until the player has answered. The events that the answer
        // causes are played inside this call, ahead of those still waiting here.
        co_await PlayerTakeCard();
        break;
    case Kind::SwapResolved:
    case Kind::SavePhase:
        co_await ShowBanner(Loc::Get(Key(e)), 0.8f);
        break;
    case Kind::SaveOffered:
        co_await PlayerSaveCard();
        break;
    case Kind::CardMoved:
        co_await MovePlacement(e);
        break;
    case Kind::CardRescored:
        SpawnFloat(Engine::WeakRef<Engine::GameObject>(FieldWidget(e.card.uid)), FloatPoints(static_cast<int>(e.points)), e.side);
        AudioManager::Play(Data::Sfx::CardFlip);
        RefreshHud();
        // The pause separates several rescored cards, so that their points appear one after
        // another.
        co_await WaitForSeconds(0.3);
        break;
    case Kind::RoundEnded: {
        RefreshHud();
        // Only a positive value gets the reward sound; zero and negative values get the click.
        AudioManager::Play(e.value > 0 ? Data::Sfx::Reward : Data::Sfx::Click);
        std::string text = Loc::Get(Key(e));
        text += '\n';
        text += Loc::Format("battle.categories", e.playerCats, e.botCats);
        // The points line is added only when the categories are level: at 1 to 1 the banner gets a
        // third line with both sides' round points, at 2 to 1 it stops after the categories.
        if (e.playerCats == e.botCats) {
            text += '\n';
            text += Loc::Format("battle.points_line", _shown.RoundPoints(BattleSide::Player), _shown.RoundPoints(BattleSide::Bot));
        }
        co_await ShowBanner(std::move(text), 2.0f);
        break;
    }
    }
}

// The event's snapshot must already be in _shown, because the placement found there names the
// section the card moves to. The widget changes parent first, keeping its place on screen, so that
// the slide starts where the player last saw the card.
Routine BattleController::MovePlacement(const BattleEvent& moved) {
    const BattlePlacement* p = _shown.FindPlacement(moved.card.uid);
    if (!p) co_return;
    ReparentFieldWidget(*p);
    float angle = 0;
    const Engine::Vec2 target = SlotPosition(*p, angle);
    co_await AnimateTo(FieldWidget(moved.card.uid), target, angle, 0.3f);
}

Routine BattleController::PlayerTakeCard() {
    std::vector<const Data::CardDefinition*> options;
    // The options come from _state, the same state that AnswerTake works on below.
    for (const BattleCard& card : Battle::PileInCatalogueOrder(_state, BattleSide::Player)) options.push_back(card.def);

    co_await ShowBanner(Loc::Get("battle.fx_take"), 0.7f);

    // What the viewer answered: the card shown when the action was pressed, or none when it closed.
    struct Answer {
        bool ended = false;
        const Data::CardDefinition* chosen = nullptr;
    };
    // Shared between this routine and the viewer's callbacks, so that it stays valid for whichever
    // of them lives longest.
    auto answer = std::make_shared<Answer>();
    if (CardViewerPopup* viewer = Popups::CardViewer()) {
        viewer->Show({.cards = std::move(options),
                      .showOwnership = false,
                      .actionText = Loc::Get("battle.take"),
                      .onAction =
                          [answer](const Data::CardDefinition& shown) {
                              // The first answer counts. If the viewer closes after the action,
                              // onClosed only sets ended again and leaves the chosen card as it
                              // was.
                              if (answer->ended) return;
                              answer->ended = true;
                              // Only the address is kept, so the viewer has to pass a definition
                              // that outlives the callback, not a temporary one.
                              answer->chosen = &shown;
                          },
                      .onClosed = [answer] { answer->ended = true; }});
    } else {
        // Nothing to choose with: the choice ends without a card.
        answer->ended = true;
    }
    while (!answer->ended) co_await NextFrame();
    BattleLog log(true);
    // A null card tells the battle that the player took nothing. Both outcomes go through here, so
    // the events that follow are played back either way.
    Battle::AnswerTake(_state, answer->chosen, &log);
    co_await PlayBack(std::move(log.events));
}

Routine BattleController::PlayerSaveCard() {
    // Without a card of the player's on the field there is nothing to move, so no prompt is
    // opened.
    if (!_state.HasCardOnField(BattleSide::Player)) co_return;
    _saveSelecting = true;
    // Zero stands for no card picked; OnSectionClicked relies on this, so a card's uid must not be
    // zero.
    _saveChosen = 0;
    _saveDone = false;
    ShowPrompt(Loc::Get("battle.save_prompt"));
    while (!_saveDone) co_await NextFrame();
    // The prompt and highlights go before the later events are played, so that they do not stay up
    // over the round's end.
    EndSaveChoice();
    // What the answer led to once the choice was over: the bot's save and the round's end.
    co_await PlayBack(std::exchange(_afterSave, {}));
}

void BattleController::EndSaveChoice() {
    _saveSelecting = false;
    _saveChosen = 0;
    HidePrompt();
    // No section has the index -1, so this switches every highlight off.
    SetHighlights(-1);
}

// Cuts the answer's events just after SaveEnded: CardMoved, SaveEnded, RoundEnded become the first
// two in untilDone and the last in _afterSave. Without a SaveEnded everything goes to untilDone
// and _afterSave is left empty.
void BattleController::SplitSaveAnswer(std::vector<BattleEvent> events, std::vector<BattleEvent>& untilDone) {
    const auto done = std::find_if(events.begin(), events.end(), [](const BattleEvent& e) { return e.kind == Kind::SaveEnded; });
    const auto rest = done == events.end() ? done : done + 1;
    untilDone.assign(std::make_move_iterator(events.begin()), std::make_move_iterator(rest));
    _afterSave.assign(std::make_move_iterator(rest), std::make_move_iterator(events.end()));
}

Routine BattleController::SaveMove(int uid, int to) {
    BattleLog log(true);
    if (!Battle::AnswerSave(_state, Battle::SaveMove{uid, to}, &log)) {
        // Not a move the battle takes: the choice stays open.
        _saveSelecting = true;
        // The pick was cleared before this routine started, so the player has to tap a card again
        // before a section.
        co_return;
    }
    std::vector<BattleEvent> move;
    SplitSaveAnswer(std::move(log.events), move);
    co_await PlayBack(std::move(move));
    // Set only once the move has been played, because PlayerSaveCard resumes on it and goes on to
    // the events in _afterSave.
    _saveDone = true;
}

void BattleController::OnSectionClicked(int section) {
    // A section counts only after a card has been picked, so a tap with _saveChosen at zero does
    // nothing.
    if (!_saveSelecting || !_saveChosen || section < 0 || section >= SectionCount) return;
    const BattlePlacement* chosen = _shown.FindPlacement(_saveChosen);
    // Moving a card to the section it already lies in is not sent to the battle; the pick stays,
    // and another section can be tapped.
    if (!chosen || section == chosen->section) return;
    const int uid = std::exchange(_saveChosen, 0);
    // Cleared before the routine starts, so that a second tap or a skip cannot send another answer
    // meanwhile. The order matters: SaveMove sets the flag again when the move is refused, and
    // clearing it afterwards would shut the choice.
    _saveSelecting = false;
    StartRoutine(SaveMove(uid, section));
}

void BattleController::OnPromptSkip() {
    // Only while choosing: once the move runs, the round waits for it to land.
    if (!_saveSelecting) return;
    _saveSelecting = false;
    BattleLog log(true);
    // An empty optional in place of a move is the answer for saving nothing.
    Battle::AnswerSave(_state, std::nullopt, &log);
    std::vector<BattleEvent> skipped;
    // The part up to SaveEnded is split off and not played; the rest waits in _afterSave for
    // PlayerSaveCard, which wakes once _saveDone is set.
    SplitSaveAnswer(std::move(log.events), skipped);
    _saveDone = true;
}

// Finds the uid by searching the field views for the widget. A widget that is not among them, such
// as one from a cleared field, does nothing.
void BattleController::OnFieldCardClicked(Engine::GameObject* widget) {
    if (!widget) return;
    for (const auto& [uid, view] : _fieldViews)
        if (view.Get() == widget) return OnPlacementClicked(uid);
}

void BattleController::OnPlacementClicked(int uid) {
    const BattlePlacement* placement = _shown.FindPlacement(uid);
    if (!placement) return;
    if (_saveSelecting) {
        // During the save choice a tap on the bot's card is ignored, and it does not open the
        // viewer either. Tapping another of the player's own cards replaces the pick.
        if (placement->card.owner != BattleSide::Player) return;
        _saveChosen = uid;
        ShowPrompt(Loc::Get("battle.save_prompt_section"));
        return;
    }
    if (CardViewerPopup* viewer = Popups::CardViewer()) viewer->Show({.cards = {placement->card.def}, .showOwnership = false});
}

}  // namespace Tavolin::UI

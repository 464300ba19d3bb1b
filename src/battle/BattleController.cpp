// Battle controller: starting a battle, pausing, leaving, clearing the state, and the scoring
// helpers every other part of the battle goes through.
#include "battle/BattleController.hpp"

#include <algorithm>

#include "audio/AudioManager.hpp"
#include "battle/BattleRules.hpp"
#include "boot/BootController.hpp"
#include "services/GameServices.hpp"
#include "data/InvariantText.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "localization/Loc.hpp"
#include "ui/cards/CardArtCache.hpp"
#include "ui/base/ConfirmPopup.hpp"
#include "ui/shell/MainMenuController.hpp"
#include "ui/base/Popups.hpp"

namespace Tavolin::UI {

using Audio::AudioManager;
using Engine::Time;
using Services::GameServices;

void BattleController::OnEnable() { SetCovering(true); }

// Restores the clock as well, since a controller disabled during a pause would otherwise leave
// game time stopped for everything else.
void BattleController::OnDisable() {
    Time::SetTimeScale(1);
    SetCovering(false);
}

// Hides the layers listed in covers by setting their alpha to 0, and puts them back on false. A
// canvas group added here is destroyed again, while one that was there before gets its old alpha
// back.
void BattleController::SetCovering(bool covering) {
    if (!covering) {
        for (const CoverGroup& cover : _coverGroups) {
            if (cover.made) Engine::Object::Destroy(cover.group);
            else cover.group->alpha = cover.alpha;
        }
        _coverGroups.clear();
        return;
    }
    // A second call while covering must not get past this point: it would record the alpha of 0 as
    // the value to restore, and the layers would stay invisible.
    if (!_coverGroups.empty()) return;
    for (Engine::GameObject* layer : covers) {
        if (!layer) continue;
        auto* group = layer->GetComponent<Engine::CanvasGroup>();
        const bool made = !group;
        if (made) group = layer->AddComponent<Engine::CanvasGroup>();
        _coverGroups.push_back({group, group->alpha, made});
        group->alpha = 0;
    }
}

// --- Starting, leaving, pausing ---

void BattleController::StartBotBattle() {
    Services::IDeckService* decks = GameServices::Decks();
    const int deckCount = decks ? static_cast<int>(decks->ActiveDeck().size()) : 0;
    const int maxSize = decks ? decks->MaxSize() : BattleRules::DeckSize;
    if (decks && deckCount >= maxSize) {
        GetGameObject()->SetActive(true);
        // A battle already under way ends here, its card plays and animations with it, so that
        // nothing of it touches the new one.
        StopAllRoutines();
        // Has to follow StopAllRoutines, which would stop the new flow too if it were started
        // earlier.
        _flow = StartRoutine(BattleFlow());
        return;
    }
    if (ConfirmPopup* confirm = Popups::Confirm()) {
        confirm->Show({.titleText = Loc::Get("battle.need_deck_title"),
                       .bodyText = Loc::Format("battle.need_deck_body", deckCount, maxSize),
                       .onConfirm = [] {
                           if (MainMenuController* menu = MainMenuController::Instance()) menu->OpenDeckBuilder();
                       },
                       .confirmText = Loc::Get("battle.open_deck"),
                       .cancelText = Loc::Get("common.cancel")});
    }
}

bool BattleController::IsRunning() const { return GetGameObject() && GetGameObject()->ActiveInHierarchy(); }

// A turn needs at least one placed card, unless the hand is empty and there is nothing to place.
bool BattleController::CanEndTurn() const { return _placedThisTurn > 0 || _hand[Index(BattleSide::Player)].empty(); }

void BattleController::ExitToMenu() {
    Time::SetTimeScale(1);
    _flow = {};
    // Routines are stopped before the state is cleared, so that no card play or animation resumes
    // on a battle that has been emptied.
    StopAllRoutines();
    ClearAll();
    ReleaseArt();
    _view.pauseShown = false;
    _view.resultShown = false;
    _view.deckGridShown = false;
    SyncOverlays();
    GetGameObject()->SetActive(false);
    AudioManager::PlayMenuMusic();
    if (MainMenuController* menu = MainMenuController::Instance()) menu->ShowScreen(MainMenuController::BattleIndex);
}

// Stops game time, which freezes the waits and fades of the flow where they are. Once the result
// is shown, the call does nothing.
void BattleController::Pause() {
    if (_view.resultShown) return;
    Time::SetTimeScale(0);
    _view.pauseShown = true;
    AudioManager::Play(Data::Sfx::Click);
    Services::SettingsService* settings = GameServices::Settings();
    const float music = settings ? settings->MusicVolume() : Services::SettingsService::DefaultVolume;
    const float sfx = settings ? settings->SfxVolume() : Services::SettingsService::DefaultVolume;
    // The sliders are set without notifying, so that showing the stored volumes does not pass for
    // a change made by the player.
    if (musicSlider) musicSlider->SetValueWithoutNotify(music);
    if (sfxSlider) sfxSlider->SetValueWithoutNotify(sfx);
    if (musicValue) musicValue->text = VolumeLabel(music);
    if (sfxValue) sfxValue->text = VolumeLabel(sfx);
    if (pausePanel) {
        pausePanel->SetActive(true);
        pausePanel->SetAsLastSibling();
    }
}

void BattleController::Resume() {
    _view.pauseShown = false;
    Time::SetTimeScale(1);
}

// Brings the controller back to its state before a battle. It serves both the start of a flow and
// the exit to the menu.
void BattleController::ClearAll() {
    ClearField();
    for (int s = 0; s < SideCount; ++s) {
        const auto side = static_cast<BattleSide>(s);
        // The loop walks a copy, so it stays valid even if removing a view were to touch the hand.
        for (const BattleCardPtr& card : std::vector<BattleCardPtr>(_hand[s])) RemoveHandView(side, card, nullptr);
        _pile[s].clear();
        _hand[s].clear();
        _total[s] = 0;
        _roundPoints[s] = 0;
        _roundsWon[s] = 0;
        _sectionPoints[s].fill(0);
        _sectionMult[s].fill(1);
        _annulled[s] = _swapPending[s] = _savePending[s] = false;
        _lastPlaced[s] = nullptr;
    }
    _round = 0;
    _playerTurnActive = false;
    _endTurnRequested = false;
    // A PlayCard stopped midway never reaches its own reset of _busy. Left true, the flag would
    // block drops and the end turn button in the next battle.
    _busy = false;
    _saveSelecting = false;
    _saveChosen = nullptr;
    SetHighlights(-1);
    HidePrompt();
    // Whatever the table still shows goes with the battle: a card in the finger, float texts.
    for (const auto& [card, widget] : _playerHandViews)
        if (widget) Engine::Object::Destroy(widget.Get());
    _playerHandViews.clear();
    for (Engine::GameObject* back : _botHandViews) Engine::Object::Destroy(back);
    _botHandViews.clear();
    if (dragLayer)
        for (Engine::GameObject* child : dragLayer->Children()) Engine::Object::Destroy(child);
    // The child that holds the float text template is kept, since later float texts need it; the
    // other children go.
    if (fxLayer)
        for (Engine::GameObject* child : fxLayer->Children())
            if (!floatTextTemplate || !floatTextTemplate->GetGameObject()->IsChildOf(child)) Engine::Object::Destroy(child);
    // The ids are keyed by widget address, which a later widget could reuse. An AnimateTo still
    // under way finds its id gone and stops.
    _animIds.clear();
}

void BattleController::ReleaseArt() {
    for (const std::string& path : _preloadedArt) CardArtCache::Release(path);
    // Emptying the list makes a repeated call harmless, as no path is released twice.
    _preloadedArt.clear();
}

// --- Scoring ---

void BattleController::AddPoints(BattleSide side, int section, int64_t points) {
    const int s = Index(side);
    _sectionPoints[s][section] += points;
    _roundPoints[s] += points;
    _total[s] += points;
}

int BattleController::PointsNow(BattleSide side, const Data::CardDefinition& card, int section) const {
    const int s = Index(side);
    // An annulled side scores 0 whatever the card. Otherwise the card's points for the section are
    // multiplied: 40 points with a multiplier of 2 give 80.
    return _annulled[s] ? 0 : BattleRules::Points(card, section) * _sectionMult[s][section];
}

// Counts the sections each side leads, level ones going to neither, and returns 1, -1 or 0 from
// the player's view. If the player leads one section 30 to 20, trails another 10 to 15 and the
// rest are level, the count is 1 to 1 and the round points decide.
int BattleController::RoundOutcome(int& playerCats, int& botCats) const {
    playerCats = botCats = 0;
    const auto& player = _sectionPoints[Index(BattleSide::Player)];
    const auto& bot = _sectionPoints[Index(BattleSide::Bot)];
    for (int section = 0; section < SectionCount; ++section) {
        if (player[section] > bot[section]) ++playerCats;
        else if (bot[section] > player[section]) ++botCats;
    }
    if (playerCats != botCats) return playerCats > botCats ? 1 : -1;
    const int64_t diff = _roundPoints[Index(BattleSide::Player)] - _roundPoints[Index(BattleSide::Bot)];
    return diff > 0 ? 1 : diff < 0 ? -1 : 0;
}

int BattleController::RoundOutcome() const {
    int playerCats = 0, botCats = 0;
    return RoundOutcome(playerCats, botCats);
}

// A drawn round counts as losing for neither side, so pending swaps and saves do not fire on a
// draw.
bool BattleController::IsLosing(BattleSide side) const {
    const int outcome = RoundOutcome();
    return side == BattleSide::Player ? outcome < 0 : outcome > 0;
}

// --- Small texts ---

std::string BattleController::PlayerNick() {
    Services::IPlayerProfileService* profile = GameServices::Profile();
    const std::string nick = profile ? profile->Nickname() : std::string();
    return nick.empty() ? "-" : Data::InvariantText::ToUpper(nick);
}

std::string BattleController::VolumeLabel(float v) { return std::to_string(Boot::BootController::Percent(v)) + " %"; }

std::string BattleController::FloatPoints(int points) {
    // Only positive values need a sign added: 12 becomes "+12", 0 stays "0", and a negative number
    // brings its own minus.
    std::string text = points > 0 ? "+" : "";
    text += std::to_string(points);
    return text;
}

}  // namespace Tavolin::UI

// Battle controller: starting a battle, pausing, leaving, clearing the table, and small texts.
#include "ui/battle/BattleController.hpp"

#include <algorithm>

#include "audio/AudioManager.hpp"
#include "battle/BattleRules.hpp"
#include "boot/BootController.hpp"
#include "services/GameServices.hpp"
#include "data/InvariantText.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "localization/Loc.hpp"
#include "ui/cards/CardArtCache.hpp"
#include "ui/base/ConfirmPopup.hpp"
#include "ui/base/INavigation.hpp"
#include "ui/base/Popups.hpp"

namespace Tavolin::UI {

using Audio::AudioManager;
using Engine::Time;
using Services::GameServices;

// The battle's generator starts as any of the engine's would: from the platform, or from the run's
// fixed seed in its turn.
BattleController::BattleController() { _state.rng = BattleRandom(Engine::Random::NextSeed()); }

void BattleController::OnEnable() { SetCovering(true); }

// Pause leaves the time scale at 0, so a battle switched off while paused has to put it back to 1
// here or the rest of the game would stand still.
void BattleController::OnDisable() {
    Time::SetTimeScale(1);
    SetCovering(false);
}

// A filled _coverGroups is what marks the layers as covered; the list holds one entry per layer
// with the alpha to give back.
void BattleController::SetCovering(bool covering) {
    if (!covering) {
        for (const CoverGroup& cover : _coverGroups) {
            if (cover.made) Engine::Object::Destroy(cover.group);
            else cover.group->alpha = cover.alpha;
        }
        _coverGroups.clear();
        return;
    }
    // A second covering pass would read the alpha already set to 0 and record it as the layer's
    // own, leaving the menu invisible afterwards.
    if (!_coverGroups.empty()) return;
    for (Engine::GameObject* layer : covers) {
        if (!layer) continue;
        auto* group = layer->GetComponent<Engine::CanvasGroup>();
        const bool made = !group;
        if (made) group = layer->AddComponent<Engine::CanvasGroup>();
        // The alpha is stored before it is zeroed: a layer at 0.8 is kept as 0.8, drawn at 0 and
        // later returned to 0.8.
        _coverGroups.push_back({group, group->alpha, made});
        group->alpha = 0;
    }
}

// --- Starting, leaving, pausing ---

void BattleController::StartBotBattle() {
    Services::IDeckService* decks = GameServices::Decks();
    const int deckCount = decks ? static_cast<int>(decks->ActiveDeck().size()) : 0;
    // Without a deck service the battle can't start, so the fallback size only feeds the popup
    // text, next to a count of 0.
    const int maxSize = decks ? decks->MaxSize() : BattleRules::DeckSize;
    if (decks && deckCount >= maxSize) {
        GetGameObject()->SetActive(true);
        // A battle already under way ends here, its card plays and animations with it, so that
        // nothing of it touches the new one.
        StopAllRoutines();
        _flow = StartRoutine(BattleFlow());
        return;
    }
    if (ConfirmPopup* confirm = Popups::Confirm()) {
        confirm->Show({.titleText = Loc::Get("battle.need_deck_title"),
                       .bodyText = Loc::Format("battle.need_deck_body", deckCount, maxSize),
                       .onConfirm = [] {
                           // Navigation is looked up when the player confirms, not when the popup
                           // opens, so no pointer has to stay valid in between.
                           if (INavigation* navigation = INavigation::Current()) navigation->OpenDeckBuilder();
                       },
                       .confirmText = Loc::Get("battle.open_deck"),
                       .cancelText = Loc::Get("common.cancel")});
    }
}

// Stays true while the battle is paused or showing its result, since only the object's active
// state counts.
bool BattleController::IsRunning() const { return GetGameObject() && GetGameObject()->ActiveInHierarchy(); }

// Asks the model rather than the shown battle, so during playback the answer can be ahead of the
// table.
bool BattleController::CanEndTurn() const { return Battle::CanEndTurn(_state); }

// Routines stop before the table is cleared, so none resumes on a destroyed widget.
void BattleController::ExitToMenu() {
    Time::SetTimeScale(1);
    _flow = {};
    StopAllRoutines();
    ClearAll();
    ReleaseArt();
    // A flag left set would carry over into the next battle; resultShown, for one, makes Pause
    // return at once.
    _view.pauseShown = false;
    _view.resultShown = false;
    _view.deckGridShown = false;
    // Called by hand because the object goes inactive next, which ends its per-frame updates.
    // Deactivating then runs OnDisable, so the menu layers are visible again before navigation
    // shows the screen.
    SyncOverlays();
    GetGameObject()->SetActive(false);
    AudioManager::PlayMenuMusic();
    if (INavigation* navigation = INavigation::Current()) navigation->ShowScreen(INavigation::BattleIndex);
}

void BattleController::Pause() {
    if (_view.resultShown) return;
    Time::SetTimeScale(0);
    _view.pauseShown = true;
    AudioManager::Play(Data::Sfx::Click);
    Services::SettingsService* settings = GameServices::Settings();
    const float music = settings ? settings->MusicVolume() : Services::SettingsService::DefaultVolume;
    const float sfx = settings ? settings->SfxVolume() : Services::SettingsService::DefaultVolume;
    // Setting the sliders without notifying keeps this refresh from being taken for a change made
    // by the player.
    if (musicSlider) musicSlider->SetValueWithoutNotify(music);
    if (sfxSlider) sfxSlider->SetValueWithoutNotify(sfx);
    if (musicValue) musicValue->text = VolumeLabel(music);
    if (sfxValue) sfxValue->text = VolumeLabel(sfx);
    if (pausePanel) {
        pausePanel->SetActive(true);
        // Last among its siblings, the panel is drawn over the others.
        pausePanel->SetAsLastSibling();
    }
}

// Only the flag changes here; hiding the panel is left to SyncOverlays.
void BattleController::Resume() {
    _view.pauseShown = false;
    Time::SetTimeScale(1);
}

void BattleController::ClearAll() {
    ClearField();
    // A fresh position that keeps the battle's generator going.
    const BattleRandom rng = _state.rng;
    _state = BattleState{};
    // Keeps a seed given through SetSeed in force across a clear. The copy to _shown follows, so
    // both battles start out identical, generator included.
    _state.rng = rng;
    _shown = _state;
    _playerTurnActive = false;
    _endTurnRequested = false;
    _busy = false;
    _saveSelecting = false;
    _saveChosen = 0;
    _afterSave.clear();
    // -1 stands for no section, the same value SectionAt gives for a miss.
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
    // The child that holds the float text template is spared, as later float texts need it;
    // without a template every child goes.
    if (fxLayer)
        for (Engine::GameObject* child : fxLayer->Children())
            if (!floatTextTemplate || !floatTextTemplate->GetGameObject()->IsChildOf(child)) Engine::Object::Destroy(child);
    // The entries are keyed by widget address, and a later widget could be given the address of a
    // destroyed one.
    _animIds.clear();
}

void BattleController::ShowPosition(const BattleState& position) {
    StopAllRoutines();
    _flow = {};
    ClearAll();
    // This also takes over the position's generator, replacing the one ClearAll has just kept.
    // With _shown set to the same position, no event is left to play back.
    _state = position;
    _shown = position;
    for (BattleSide side : {BattleSide::Player, BattleSide::Bot})
        for (const BattleCard& card : _shown.Hand(side)) AddHandView(side, card);
    for (const auto& section : _shown.field) {
        for (const BattlePlacement& p : section) {
            CreateFieldWidget(p);
            float angle = 0;
            // SlotPosition returns the place and writes the tilt into angle, so it must run before
            // the rotation is set.
            const Engine::Vec2 at = SlotPosition(p, angle);
            if (Engine::GameObject* widget = FieldWidget(p.card.uid)) {
                widget->Transform()->SetAnchoredPosition(at);
                widget->Transform()->SetLocalEulerAngles({0, 0, angle});
            }
        }
    }
    _view.gameShown = true;
    RefreshHud();
}

// Releases once per listed path, then empties the list, so a second call releases nothing twice.
void BattleController::ReleaseArt() {
    for (const std::string& path : _preloadedArt) CardArtCache::Release(path);
    _preloadedArt.clear();
}

// --- Small texts ---

std::string BattleController::PlayerNick() {
    // A missing profile service and an empty nickname both end up as "-".
    Services::IPlayerProfileService* profile = GameServices::Profile();
    const std::string nick = profile ? profile->Nickname() : std::string();
    return nick.empty() ? "-" : Data::InvariantText::ToUpper(nick);
}

std::string BattleController::VolumeLabel(float v) { return std::to_string(Boot::BootController::Percent(v)) + " %"; }

// Only the plus sign is added by hand: 40 gives "+40", 0 gives "0", and -15 gives "-15" with the
// sign from to_string.
std::string BattleController::FloatPoints(int points) {
    std::string text = points > 0 ? "+" : "";
    text += std::to_string(points);
    return text;
}

}  // namespace Tavolin::UI

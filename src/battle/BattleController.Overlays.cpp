// Overlays around the table: the loading bar, the versus intro, the name plates, the HUD texts,
// banners, float texts, the save prompt and the player's pile. Everything shown is computed into
// the controller's view state, which the battle screen draws.
#include <algorithm>

#include "audio/AudioManager.hpp"
#include "battle/BattleController.hpp"
#include "battle/BattleRules.hpp"
#include "boot/BootController.hpp"
#include "engine/core/Time.hpp"
#include "localization/Loc.hpp"
#include "ui/collection/CardViewerPopup.hpp"
#include "ui/menu/Popups.hpp"
#include "ui/menu/Toast.hpp"

namespace Tavolin::UI {

using Engine::NextFrame;
using Engine::Routine;
using Engine::Time;
using Engine::WaitForSeconds;

void BattleController::SetLoading(float value) {
    _view.loadingFill = value;
    _view.loadingLabel = Loc::Format("battle.loading", Boot::BootController::Percent(value));
}

// Plays the intro on game time. The slide eases out with a cubic: halfway, at 0.225 seconds, k is
// 0.5 and vsSlide is already 1 - 0.125 = 0.875.
Routine BattleController::VsRoutine() {
    _view.vsShown = true;
    if (vsMusic) Audio::AudioManager::PlayMusic(vsMusic, 0.05f, false);
    // The name groups slide in from the sides while the "VS" pops, then the picture holds.
    constexpr float Slide = 0.45f;
    constexpr float Pop = 0.25f;
    for (float t = 0; t < Slide; t += Time::DeltaTime()) {
        const float k = 1 - t / Slide;
        _view.vsSlide = 1 - k * k * k;
        const float a = t / Pop;
        // The label grows from 0 to 1.25 in the first 70 percent of Pop, then shrinks to 1 in the
        // rest. At a = 0.35 the scale is 0.625, at a = 0.85 it is 1.125. The clamp holds it at 1
        // once Pop is over but the slide still runs.
        _view.vsLabelScale = a < 0.7f ? 1.25f * std::clamp(a / 0.7f, 0.f, 1.f)
                                      : 1.25f - 0.25f * std::clamp((a - 0.7f) / 0.3f, 0.f, 1.f);
        co_await NextFrame();
    }
    // The loop's last step falls short of Slide, so the end values are set outright.
    _view.vsSlide = 1;
    _view.vsLabelScale = 1;
    co_await WaitForSeconds(2.6);
    _view.vsShown = false;
}

void BattleController::SetupPlates() { _view.playerName = PlayerNick(); }

void BattleController::RefreshHud() {
    const int player = Index(BattleSide::Player);
    const int bot = Index(BattleSide::Bot);
    BattleHud& hud = _view.hud;
    hud.playerSum = Loc::Format("battle.sum", _total[player]);
    hud.botSum = Loc::Format("battle.sum", _total[bot]);
    hud.playerDeckCount = std::to_string(_pile[player].size()) + "/" + std::to_string(BattleRules::DeckSize);
    hud.botDeckCount = std::to_string(_pile[bot].size()) + "/" + std::to_string(BattleRules::DeckSize);
    // The round number is 0 after ClearAll and one past Rounds after the last round; the clamp
    // keeps the text within 1 to Rounds.
    hud.round = Loc::Format("battle.round", std::clamp(_round, 1, BattleRules::Rounds), BattleRules::Rounds,
                            _roundsWon[player], _roundsWon[bot]);
    for (int section = 0; section < SectionCount; ++section) {
        const int64_t p = _sectionPoints[player][section];
        const int64_t b = _sectionPoints[bot][section];
        // A section without points shows an empty text rather than 0, except for an annulled side,
        // whose zeros are shown.
        hud.playerScore[static_cast<size_t>(section)] = p > 0 || _annulled[player] ? std::to_string(p) : std::string();
        hud.botScore[static_cast<size_t>(section)] = b > 0 || _annulled[bot] ? std::to_string(b) : std::string();
    }
    hud.endTurnLabel = Loc::Get("battle.end_turn");
    RefreshEndTurn();
}

// Called from the player's turn loop as well as from RefreshHud, so the button follows _busy while
// a play runs.
void BattleController::RefreshEndTurn() {
    _view.hud.endTurnShown = _playerTurnActive;
    _view.hud.endTurnInteractable = _playerTurnActive && CanEndTurn() && !_busy;
}

void BattleController::OnEndTurnPressed() {
    // The conditions are tested again here because the state may have changed since the button was
    // last refreshed. The press just sets a flag, which the loop in Turn picks up at its next
    // step.
    if (_playerTurnActive && CanEndTurn() && !_busy) _endTurnRequested = true;
}

// Returns after the fades and the hold, so a caller that awaits it is held up by hold plus about
// 0.35 seconds; a hold of 0.9 takes roughly 1.25. The text is taken by value because the routine
// may outlive the caller's string.
Routine BattleController::ShowBanner(std::string text, float hold) {
    _view.bannerText = text;
    _bannerShown.Raise(text);
    // Game time throughout, so a pause holds the banner where it is.
    constexpr float FadeIn = 0.15f;
    constexpr float FadeOut = 0.2f;
    for (float t = 0; t < FadeIn; t += Time::DeltaTime()) {
        _view.bannerAlpha = t / FadeIn;
        co_await NextFrame();
    }
    _view.bannerAlpha = 1;
    co_await WaitForSeconds(hold);
    for (float t = 0; t < FadeOut; t += Time::DeltaTime()) {
        _view.bannerAlpha = 1 - t / FadeOut;
        co_await NextFrame();
    }
    _view.bannerAlpha = 0;
}

void BattleController::SpawnFloat(const Engine::WeakRef<Engine::GameObject>& at, const std::string& text, BattleSide side) {
    // A card widget that has gone takes its float text with it.
    if (HasTable() && !at) return;
    _floatSpawned.Raise(side, text);
}

void BattleController::ShowPrompt(const std::string& text) {
    _view.promptShown = true;
    _view.promptText = text;
}

void BattleController::HidePrompt() { _view.promptShown = false; }

// Shows the cards still in the player's pile, not the whole deck. They come from
// PlayerPileInCatalogueOrder instead of _pile itself, whose order is the order of drawing.
void BattleController::ShowPlayerDeck() {
    if (_pile[Index(BattleSide::Player)].empty()) {
        Toast::Show(Loc::Get("battle.deck_empty"));
        return;
    }
    std::vector<const Data::CardDefinition*> defs;
    for (const BattleCardPtr& card : PlayerPileInCatalogueOrder()) defs.push_back(card->def);
    CardViewerPopup* viewer = Popups::CardViewer();
    if (!viewer) return;
    // The popup keeps the callback and may outlive this controller, so the callback holds a weak
    // reference and checks it before use.
    Engine::WeakRef<BattleController> self(this);
    viewer->Show({.cards = defs,
                  .showOwnership = false,
                  .actionText = Loc::Get("battle.show_all"),
                  .onAction = [self, defs](const Data::CardDefinition&) {
                      if (BattleController* controller = self.Get()) controller->ShowDeckGrid(defs);
                  }});
}

void BattleController::ShowDeckGrid(const std::vector<const Data::CardDefinition*>& defs) {
    _view.deckGrid = defs;
    _view.deckGridTitle = Loc::Format("battle.deck_title", defs.size());
    _view.deckGridShown = true;
}

}  // namespace Tavolin::UI

// Overlays around the table: the loading bar, the versus intro, the name plates, the HUD texts,
// banners, float texts, the save prompt and the player's pile. Everything shown is computed into
// the controller's view state; when the battle layer is built, each frame shows it on its widgets.
#include <algorithm>

#include "audio/AudioManager.hpp"
#include "ui/battle/BattleController.hpp"
#include "battle/BattleRules.hpp"
#include "boot/BootController.hpp"
#include "ui/battle/BattleClickable.hpp"
#include "services/GameServices.hpp"
#include "data/AvatarDatabase.hpp"
#include "data/GameConfig.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "localization/Loc.hpp"
#include "services/ICosmeticsService.hpp"
#include "ui/base/AvatarView.hpp"
#include "ui/collection/CardViewerPopup.hpp"
#include "ui/base/Popups.hpp"
#include "ui/base/Toast.hpp"
#include "ui/profile/ProfilePreview.hpp"

namespace Tavolin::UI {

using Engine::NextFrame;
using Engine::Routine;
using Engine::Time;
using Engine::WaitForSeconds;
using Services::GameServices;

namespace {
// Sets a label only when its text changes, so a frame that shows the same state costs nothing.
void Show(Engine::Text* label, const std::string& text) {
    // Accepts a null label, so callers need not check which parts of the layer exist.
    if (label && label->text != text) label->text = text;
}
void Show(Engine::GameObject* object, bool shown) {
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}
// How far to each side the name groups start from their resting places in the versus intro.
constexpr float VsDistance = 1400;
}  // namespace

// Every control is optional and is connected only if it is there. The flag makes a second call do
// nothing; otherwise one press would run its handler twice. The subscriptions are collected in
// _wiring.
void BattleController::Wire() {
    if (_wired) return;
    _wired = true;
    if (endTurnButton) _wiring += endTurnButton->Clicked().Subscribe([this] { OnEndTurnPressed(); });
    if (pauseButton) _wiring += pauseButton->Clicked().Subscribe([this] { Pause(); });
    if (continueButton) _wiring += continueButton->Clicked().Subscribe([this] { Resume(); });
    if (exitButton) _wiring += exitButton->Clicked().Subscribe([this] { ExitToMenu(); });
    if (resultButton) _wiring += resultButton->Clicked().Subscribe([this] { ExitToMenu(); });
    if (playerDeckButton) _wiring += playerDeckButton->Clicked().Subscribe([this] { ShowPlayerDeck(); });
    // Only the view state is changed; SyncOverlays hides the panel.
    if (deckGridCloseButton) _wiring += deckGridCloseButton->Clicked().Subscribe([this] { _view.deckGridShown = false; });
    if (promptSkipButton) _wiring += promptSkipButton->Clicked().Subscribe([this] { OnPromptSkip(); });
    if (musicSlider)
        _wiring += musicSlider->ValueChanged().Subscribe([this](float v) {
            if (Services::SettingsService* settings = GameServices::Settings()) settings->SetMusicVolume(v);
            // The volume text is written directly, as it is not part of the view state that
            // SyncOverlays shows.
            Show(musicValue, VolumeLabel(v));
        });
    if (sfxSlider)
        _wiring += sfxSlider->ValueChanged().Subscribe([this](float v) {
            if (Services::SettingsService* settings = GameServices::Settings()) settings->SetSfxVolume(v);
            Show(sfxValue, VolumeLabel(v));
        });
    // The index is captured by value, so each section's handler keeps its own number after the
    // loop has moved on.
    for (int i = 0; i < SectionCount; ++i)
        if (Engine::GameObject* root = sections[static_cast<size_t>(i)].root)
            root->AddComponent<BattleClickable>()->onClick = [this, i] { OnSectionClicked(i); };
    // The template only lends its style and size to the copies that SpawnFloat makes, so it stays
    // hidden itself.
    if (floatTextTemplate) floatTextTemplate->GetGameObject()->SetActive(false);
    // The resting places must be read before the intro first shifts the groups. SyncOverlays
    // counts its offsets from them, so reading them later would keep a shifted place as the
    // target.
    if (vsPlayerGroup) _vsPlayerTarget = vsPlayerGroup->Transform()->AnchoredPosition();
    if (vsBotGroup) _vsBotTarget = vsBotGroup->Transform()->AnchoredPosition();
}

void BattleController::LateUpdate() { SyncOverlays(); }

// State flows one way, from _view to the widgets. A routine changes _view and need not know
// whether a widget exists; a change made directly to a widget covered here is overwritten on the
// next pass.
void BattleController::SyncOverlays() {
    Show(loadingPanel, _view.loadingShown);
    if (loadingFill) loadingFill->SetFillAmount(_view.loadingFill);
    Show(loadingLabel, _view.loadingLabel);
    Show(vsPanel, _view.vsShown);
    if (_view.vsShown) {
        // A slide of 0 puts the groups the full 1400 away, 0.875 leaves 175, and 1 brings them to
        // rest. The player's group comes from the left, the bot's from the right.
        const float away = VsDistance * (1 - _view.vsSlide);
        if (vsPlayerGroup) vsPlayerGroup->Transform()->SetAnchoredPosition(_vsPlayerTarget - Engine::Vec2{away, 0});
        if (vsBotGroup) vsBotGroup->Transform()->SetAnchoredPosition(_vsBotTarget + Engine::Vec2{away, 0});
        if (vsLabel) vsLabel->Transform()->SetLocalScale(_view.vsLabelScale);
    }
    Show(gamePanel, _view.gameShown);
    Show(pausePanel, _view.pauseShown);
    Show(resultPanel, _view.resultShown);
    Show(resultTitle, _view.resultTitle);
    Show(resultBody, _view.resultBody);
    Show(promptBar, _view.promptShown);
    Show(promptLabel, _view.promptText);
    Show(deckGridPanel, _view.deckGridShown);
    if (banner) {
        banner->alpha = _view.bannerAlpha;
        // At zero alpha the banner's object is switched off altogether, not merely drawn
        // transparent.
        Show(banner->GetGameObject(), _view.bannerAlpha > 0);
    }
    Show(bannerLabel, _view.bannerText);
    Show(playerName, _view.playerName);
    const BattleHud& hud = _view.hud;
    Show(playerSumLabel, hud.playerSum);
    Show(botSumLabel, hud.botSum);
    Show(playerDeckCount, hud.playerDeckCount);
    Show(botDeckCount, hud.botDeckCount);
    Show(roundLabel, hud.round);
    Show(endTurnLabel, hud.endTurnLabel);
    if (endTurnButton) {
        Show(endTurnButton->GetGameObject(), hud.endTurnShown);
        // Set only on a change, like the labels and objects handled by Show.
        if (endTurnButton->Interactable() != hud.endTurnInteractable) endTurnButton->SetInteractable(hud.endTurnInteractable);
    }
    // The score arrays in the HUD state are read with the same index, so they need an entry for
    // every section.
    for (size_t i = 0; i < sections.size(); ++i) {
        Show(sections[i].playerScore, hud.playerScore[i]);
        Show(sections[i].botScore, hud.botScore[i]);
    }
}

// Takes a fraction from 0 to 1; the fill uses it as it is, while the label shows it through
// Percent.
void BattleController::SetLoading(float value) {
    _view.loadingFill = value;
    _view.loadingLabel = Loc::Format("battle.loading", Boot::BootController::Percent(value));
}

Routine BattleController::VsRoutine() {
    _view.vsShown = true;
    _view.vsSlide = 0;
    _view.vsLabelScale = 0;
    if (vsPlayerPreview) vsPlayerPreview->ShowCurrent();
    // The picture is the bot avatar held by the controller, the same one SetupPlates puts on the
    // bot's plate.
    if (vsBotAvatar) vsBotAvatar->Set(botAvatar, true);
    if (vsMusic) Audio::AudioManager::PlayMusic(vsMusic, 0.05f, false);
    // The name groups slide in from the sides while the "VS" pops, then the picture holds.
    constexpr float Slide = 0.45f;
    constexpr float Pop = 0.25f;
    for (float t = 0; t < Slide; t += Time::DeltaTime()) {
        // A cubic ease-out: halfway through, k is 0.5 and the slide is already at 0.875, so the
        // groups come in fast and settle slowly.
        const float k = 1 - t / Slide;
        _view.vsSlide = 1 - k * k * k;
        // The pop overshoots: the scale reaches 1.25 after 0.175 seconds, falls back to 1 at 0.25
        // and is held there by the clamp while the slide goes on.
        const float a = t / Pop;
        _view.vsLabelScale = a < 0.7f ? 1.25f * std::clamp(a / 0.7f, 0.f, 1.f)
                                      : 1.25f - 0.25f * std::clamp((a - 0.7f) / 0.3f, 0.f, 1.f);
        co_await NextFrame();
    }
    // The loop ends on the first frame past its time and does not show the end values, so they are
    // set exactly here.
    _view.vsSlide = 1;
    _view.vsLabelScale = 1;
    co_await WaitForSeconds(2.6);
    _view.vsShown = false;
}

void BattleController::SetupPlates() {
    _view.playerName = PlayerNick();
    Services::ICosmeticsService* cosmetics = GameServices::Cosmetics();
    if (playerAvatar && cosmetics) playerAvatar->SetAvatar(cosmetics->GetEquipped(Data::CosmeticKind::Avatar));
    if (playerFrame && cosmetics) {
        const Data::GameConfig* config = GameServices::Config();
        // A missing config, missing avatar data or an unknown frame all give null.
        const Data::CosmeticDefinition* frame =
            config && config->avatars ? config->avatars->GetFrame(cosmetics->GetEquipped(Data::CosmeticKind::Frame)) : nullptr;
        playerFrame->sprite = frame ? frame->sprite : nullptr;
        // Without a sprite the image is switched off, so that no blank picture is drawn over the
        // avatar.
        playerFrame->SetEnabled(frame != nullptr && frame->sprite != nullptr);
    }
    if (botAvatarView) botAvatarView->Set(botAvatar, true);
}

// Computed from _shown and not from _state, which may already hold the outcome of events not yet
// played. Calling this after an event therefore shows the score as of that event.
void BattleController::RefreshHud() {
    BattleHud& hud = _view.hud;
    hud.playerSum = Loc::Format("battle.sum", _shown.Total(BattleSide::Player));
    hud.botSum = Loc::Format("battle.sum", _shown.Total(BattleSide::Bot));
    hud.playerDeckCount = std::to_string(_shown.Pile(BattleSide::Player).size()) + "/" + std::to_string(BattleRules::DeckSize);
    hud.botDeckCount = std::to_string(_shown.Pile(BattleSide::Bot).size()) + "/" + std::to_string(BattleRules::DeckSize);
    // The clamp keeps the number within the range of rounds: a round of 0, for example, is shown
    // as 1.
    hud.round = Loc::Format("battle.round", std::clamp(_shown.round, 1, BattleRules::Rounds), BattleRules::Rounds,
                            _shown.RoundsWon(BattleSide::Player), _shown.RoundsWon(BattleSide::Bot));
    for (int section = 0; section < SectionCount; ++section) {
        const int64_t p = _shown.SectionPoints(BattleSide::Player, section);
        const int64_t b = _shown.SectionPoints(BattleSide::Bot, section);
        // Zero points normally leave the label blank. A side that is annulled shows its 0, which
        // sets it apart from a section where nothing has been scored.
        hud.playerScore[static_cast<size_t>(section)] = p > 0 || _shown.Annulled(BattleSide::Player) ? std::to_string(p) : std::string();
        hud.botScore[static_cast<size_t>(section)] = b > 0 || _shown.Annulled(BattleSide::Bot) ? std::to_string(b) : std::string();
    }
    hud.endTurnLabel = Loc::Get("battle.end_turn");
    RefreshEndTurn();
}

// Turn calls this on each frame while it waits, since _busy and the answer of CanEndTurn can
// change without any event being shown.
void BattleController::RefreshEndTurn() {
    _view.hud.endTurnShown = _playerTurnActive;
    _view.hud.endTurnInteractable = _playerTurnActive && CanEndTurn() && !_busy;
}

void BattleController::OnEndTurnPressed() {
    // The conditions are checked again because the button only takes on its new state when the
    // overlays are next synced. The press just leaves a request; Turn sees it and ends the turn.
    if (_playerTurnActive && CanEndTurn() && !_busy) _endTurnRequested = true;
}

// Returns only when the banner has faded, so a hold of 0.8 takes about 1.15 seconds with both
// fades. There is one banner for the whole controller, so two of these running together would
// overwrite each other's text and alpha.
Routine BattleController::ShowBanner(std::string text, float hold) {
    _view.bannerText = text;
    // Raised at the start of the fade-in, whether or not there is a banner widget to show the
    // text.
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
    // Exactly zero, because SyncOverlays hides the banner's object only when alpha is no longer
    // above zero.
    _view.bannerAlpha = 0;
}

void BattleController::SpawnFloat(const Engine::WeakRef<Engine::GameObject>& at, const std::string& text, BattleSide side) {
    // A card widget that has gone takes its float text with it.
    if (HasTable() && !at) return;
    // Raised before the check for the effects layer, so listeners hear of the text even when there
    // is nowhere to draw it.
    _floatSpawned.Raise(side, text);
    if (!fxLayer || !floatTextTemplate || !at) return;
    Engine::GameObject* copy = Engine::GameObject::Create("FloatText", fxLayer);
    auto* label = copy->AddComponent<Engine::Text>();
    // The style is copied field by field from the hidden template; a new style property has to be
    // added here to reach the float texts.
    const Engine::Text& model = *floatTextTemplate;
    label->fontStyle = model.fontStyle;
    label->fontSize = model.fontSize;
    label->alignment = model.alignment;
    label->wrap = false;
    label->text = text;
    // Green for the player's side, red for the bot's.
    const Engine::Color color = side == BattleSide::Player ? Engine::Color{0.55f, 1, 0.45f, 1} : Engine::Color{1, 0.4f, 0.35f, 1};
    label->color = color;
    Engine::RectTransform* t = copy->Transform();
    t->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t->SetSizeDelta(floatTextTemplate->GetGameObject()->Transform()->Size());
    // The text is anchored at the middle of the layer, while the converted point counts from the
    // layer's pivot, so the centre of its rectangle is subtracted. If the point cannot be
    // converted, the text keeps the position it was created with.
    Engine::Vec2 local;
    if (fxLayer->Transform()->ScreenPointToLocalPoint(at->Transform()->LocalToScreenPoint({0, 0}), local))
        t->SetAnchoredPosition(local - fxLayer->Transform()->GetRect().Center());
    StartRoutine(FloatRoutine(copy, color));
}

// Holds the text weakly because the object may be destroyed while the routine waits for a frame.
// The label belongs to that object, so it may be touched only after the check at the top of the
// loop.
Routine BattleController::FloatRoutine(Engine::WeakRef<Engine::GameObject> text, Engine::Color color) {
    constexpr float Life = 1.1f;
    constexpr float Rise = 140;
    const Engine::Vec2 start = text->Transform()->AnchoredPosition();
    auto* label = text->GetComponent<Engine::Text>();
    for (float t = 0; t < Life; t += Time::DeltaTime()) {
        if (!text) co_return;
        const float k = t / Life;
        text->Transform()->SetAnchoredPosition(start + Engine::Vec2{0, Rise * k});
        // Opaque for the first 70 percent of its life, then fading evenly: at k = 0.85 the alpha
        // is 0.5.
        label->color = color.WithAlpha(k < 0.7f ? 1 : 1 - (k - 0.7f) / 0.3f);
        co_await NextFrame();
    }
    if (text) Engine::Object::Destroy(text.Get());
}

// Also called while the prompt is already up, to change its text from picking a card to picking a
// section.
void BattleController::ShowPrompt(const std::string& text) {
    _view.promptShown = true;
    _view.promptText = text;
}

void BattleController::HidePrompt() { _view.promptShown = false; }

void BattleController::ShowPlayerDeck() {
    if (_shown.Pile(BattleSide::Player).empty()) {
        Toast::Show(Loc::Get("battle.deck_empty"));
        return;
    }
    std::vector<const Data::CardDefinition*> defs;
    for (const BattleCard& card : Battle::PileInCatalogueOrder(_shown, BattleSide::Player)) defs.push_back(card.def);
    CardViewerPopup* viewer = Popups::CardViewer();
    if (!viewer) return;
    // The viewer keeps the callback and may outlive this controller, so the callback holds it
    // weakly and does nothing once it is gone.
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
    // The title is written here because SyncOverlays handles the grid's panel but not its title.
    Show(deckGridTitle, _view.deckGridTitle);
    if (deckGridContent) {
        // The cards of an earlier opening are removed first, or the grid would show both sets.
        for (Engine::GameObject* child : deckGridContent->Children()) Engine::Object::Destroy(child);
        for (size_t i = 0; i < defs.size(); ++i) {
            Engine::GameObject* widget = CreateCardWidget(deckGridContent, defs[i], deckGridCardSize, "DeckCard");
            // The handler keeps its own copy of the list, as the reference passed in is not valid
            // after this call. The index makes the viewer open at the tapped card, with the rest
            // of the pile to leaf through.
            widget->AddComponent<BattleClickable>()->onClick = [defs, i] {
                if (CardViewerPopup* viewer = Popups::CardViewer())
                    viewer->Show({.cards = defs, .index = static_cast<int>(i), .showOwnership = false});
            };
        }
    }
    if (deckGridPanel) {
        // Activated at once and put last among its siblings, so that it is drawn over them.
        deckGridPanel->SetActive(true);
        deckGridPanel->SetAsLastSibling();
    }
}

}  // namespace Tavolin::UI

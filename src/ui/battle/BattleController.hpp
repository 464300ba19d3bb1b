// The battle against the bot on screen: it runs the battle's model (battle/Battle.hpp) from the
// deck check through loading, four rounds of draws, turns and round resolution to the result,
// and plays each step's events back with their timings, banners and animations.
//
// One class, split by concern across files:
//   BattleController.cpp           start, pause, leaving, reading the position
//   BattleController.Flow.cpp      the battle routine, rounds, turns, playing a card, the result
//   BattleController.Effects.cpp   playing events back: effects, moving field cards, the choices
//   BattleController.Bot.cpp       the bot's turn, step by step
//   BattleController.Table.cpp     hands and field on the table, card motion
//   BattleController.Overlays.cpp  loading, intro, HUD, banners, float texts, prompt, panels
// The model is always a step ahead of the screen: `_state` is the battle as it stands, `_shown`
// the battle as far as its events have been played back, which is what the table and the HUD
// show. The battle runs completely without a screen: where it waits on something drawn (a banner,
// a card sliding into place) it waits the time that drawing takes.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "battle/Battle.hpp"
#include "battle/BattleCard.hpp"
#include "battle/BattleEvents.hpp"
#include "battle/BattleState.hpp"
#include "ui/battle/BattleView.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"

namespace Tavolin::Engine {
class Button;
class CanvasGroup;
class Image;
class Slider;
class Sprite;
class Text;
}  // namespace Tavolin::Engine

namespace Tavolin::UI {

class AvatarView;
class BattleHandCard;
class ProfilePreview;

class BattleController : public Engine::Behaviour {
public:
    BattleController();

    // One field section on the table: the drop and tap target, its cards, its hover highlight
    // and both sides' points.
    struct SectionView {
        Engine::GameObject* root = nullptr;
        Engine::GameObject* cards = nullptr;
        Engine::Image* highlight = nullptr;
        Engine::Text* playerScore = nullptr;
        Engine::Text* botScore = nullptr;
    };

    // --- Authored: the table (all optional; without them the battle runs headless) ---
    std::array<SectionView, 4> sections{};
    Engine::GameObject* playerHand = nullptr;
    Engine::GameObject* botHand = nullptr;
    Engine::GameObject* dragLayer = nullptr;
    std::shared_ptr<const Engine::Sprite> cardBack;
    Engine::Vec2 handCardSize{124, 174};
    Engine::Vec2 botCardSize{134, 180};
    Engine::Vec2 fieldCardSize{212, 298};
    Engine::Vec2 deckGridCardSize{236, 335};
    static constexpr float OverlapX = 62;
    static constexpr float OverlapY = 34;

    // --- Authored: the overlays ---
    Engine::GameObject* loadingPanel = nullptr;
    Engine::Image* loadingFill = nullptr;
    Engine::Text* loadingLabel = nullptr;
    Engine::GameObject* vsPanel = nullptr;
    Engine::GameObject* vsPlayerGroup = nullptr;
    Engine::GameObject* vsBotGroup = nullptr;
    Engine::GameObject* vsLabel = nullptr;
    ProfilePreview* vsPlayerPreview = nullptr;
    AvatarView* vsBotAvatar = nullptr;
    Engine::GameObject* gamePanel = nullptr;
    std::shared_ptr<const Engine::Sprite> botAvatar;
    AvatarView* playerAvatar = nullptr;
    Engine::Image* playerFrame = nullptr;
    Engine::Text* playerName = nullptr;
    AvatarView* botAvatarView = nullptr;
    Engine::Text* playerSumLabel = nullptr;
    Engine::Text* botSumLabel = nullptr;
    Engine::Text* playerDeckCount = nullptr;
    Engine::Text* botDeckCount = nullptr;
    Engine::Text* roundLabel = nullptr;
    Engine::Button* endTurnButton = nullptr;
    Engine::Text* endTurnLabel = nullptr;
    Engine::Button* pauseButton = nullptr;
    Engine::Button* playerDeckButton = nullptr;
    Engine::CanvasGroup* banner = nullptr;
    Engine::Text* bannerLabel = nullptr;
    Engine::GameObject* fxLayer = nullptr;
    Engine::Text* floatTextTemplate = nullptr;
    Engine::GameObject* promptBar = nullptr;
    Engine::Text* promptLabel = nullptr;
    Engine::Button* promptSkipButton = nullptr;
    Engine::GameObject* deckGridPanel = nullptr;
    Engine::GameObject* deckGridContent = nullptr;
    Engine::Text* deckGridTitle = nullptr;
    Engine::Button* deckGridCloseButton = nullptr;
    Engine::GameObject* pausePanel = nullptr;
    Engine::Slider* musicSlider = nullptr;
    Engine::Text* musicValue = nullptr;
    Engine::Slider* sfxSlider = nullptr;
    Engine::Text* sfxValue = nullptr;
    Engine::Button* continueButton = nullptr;
    Engine::Button* exitButton = nullptr;
    Engine::GameObject* resultPanel = nullptr;
    Engine::Text* resultTitle = nullptr;
    Engine::Text* resultBody = nullptr;
    Engine::Button* resultButton = nullptr;

    // Connects the authored buttons, sliders and section taps; once, after the layer is built.
    void Wire();

    // --- Authored ---
    // Acquire every card's art while loading, so the table never waits for a picture. Batch
    // runs without a screen turn it off.
    bool preloadArt = true;
    std::shared_ptr<const Engine::AudioClip> vsMusic;
    std::shared_ptr<const Engine::AudioClip> battleMusic;
    // The menu's layers beneath the battle: every battle panel covers them whole, so while a
    // battle runs they are made transparent, which the renderer skips without drawing a pixel.
    std::vector<Engine::GameObject*> covers;

    // --- What happens, for the screen, tools and tests ---
    Engine::Event<const std::string&>& BannerShown() { return _bannerShown; }             // each banner, as it begins
    Engine::Event<BattleSide, const std::string&>& FloatSpawned() { return _floatSpawned; }  // "+40", "0", "x2"
    Engine::Event<int>& ResultShown() { return _resultShown; }                            // +1 victory, 0 draw, -1 defeat

    // --- Starting, leaving, pausing ---
    // Starts a battle when the active deck is full; otherwise asks to open the deck builder.
    void StartBotBattle();
    bool IsRunning() const;
    // The end-turn button's condition: a card was played this turn, or the hand is empty.
    bool CanEndTurn() const;
    // Ends the battle at once, records nothing, releases the art and goes back to the menu.
    void ExitToMenu();
    void Pause();
    void Resume();
    // Puts the table and the HUD at `position` at once, without playing its way there: a battle
    // picked up where it stood. The battle object must be active; no routine of the battle runs
    // on from it.
    void ShowPosition(const BattleState& position);
    // The battle's only random source: seeded by the platform, or fixed for replays and tests.
    void SetSeed(uint32_t seed) { _state.rng = BattleRandom(seed); }

    // --- The battle's steps, which the battle's routine runs in this order; each may also run on
    // its own from a shown position (ShowPosition) ---
    // Both decks from the active deck and the catalogue, shuffled.
    void PrepareDecks();
    Engine::Routine StartRound();
    Engine::Routine Turn(BattleSide side);
    Engine::Routine ResolveRound();
    void ShowResult();
    // A banner held `hold` seconds, with its fades.
    Engine::Routine ShowBanner(std::string text, float hold);

    // --- Playing ---
    // Plays one card of `side`'s hand into `section`: lays it, scores it and runs its effects.
    Engine::Routine PlayCard(BattleSide side, BattleCard card, int section, Engine::GameObject* fromWidget);
    // +1 the player leads the round, -1 the bot, 0 level; sections first, then round points.
    int RoundOutcome(int& playerCats, int& botCats) const { return Battle::RoundOutcome(_shown, playerCats, botCats); }
    int RoundOutcome() const { return Battle::RoundOutcome(_shown); }
    bool IsLosing(BattleSide side) const { return Battle::IsLosing(_shown, side); }

    // --- The player's input ---
    // A hand card dropped on a section: starts its play when the turn is open and nothing else
    // is going on; false (nothing happens) otherwise.
    bool DropHandCard(const BattleCard& card, int section, Engine::GameObject* widget = nullptr);
    void OnEndTurnPressed();
    void OnSectionClicked(int section);
    void OnFieldCardClicked(Engine::GameObject* widget);
    // A tap on one of the field's cards, found by its card.
    void OnPlacementClicked(int uid);
    void OnPromptSkip();
    // The card viewer on the player's remaining pile, in catalogue order so the draw order stays hidden.
    void ShowPlayerDeck();
    void ShowDeckGrid(const std::vector<const Data::CardDefinition*>& defs);

    // --- State, read-only: the battle as the screen shows it ---
    const BattleState& Shown() const { return _shown; }
    // The battle as it stands, ahead of the screen while events are played back; the same as
    // Shown() whenever the battle waits for the player.
    const BattleState& State() const { return _state; }
    const std::vector<BattleCard>& Pile(BattleSide side) const { return _shown.Pile(side); }
    const std::vector<BattleCard>& Hand(BattleSide side) const { return _shown.Hand(side); }
    const std::vector<BattlePlacement>& Field(int section) const { return _shown.Field(section); }
    int64_t Total(BattleSide side) const { return _shown.Total(side); }
    int64_t RoundPoints(BattleSide side) const { return _shown.RoundPoints(side); }
    int64_t SectionPoints(BattleSide side, int section) const { return _shown.SectionPoints(side, section); }
    int SectionMult(BattleSide side, int section) const { return _shown.SectionMult(side, section); }
    bool Annulled(BattleSide side) const { return _shown.Annulled(side); }
    int RoundsWon(BattleSide side) const { return _shown.RoundsWon(side); }
    const BattlePlacement* LastPlaced(BattleSide side) const { return _shown.LastPlaced(side); }
    int Round() const { return _shown.round; }
    BattleSide First() const { return _shown.first; }
    bool PlayerTurnActive() const { return _playerTurnActive; }
    int PlacedThisTurn() const { return _shown.placedThisTurn; }
    bool Busy() const { return _busy; }
    bool SeeBotHand() const { return _shown.seeBotHand; }
    bool SaveSelecting() const { return _saveSelecting; }
    // The card the player picked to move at a save, 0 while none.
    int SaveChosen() const { return _saveChosen; }
    const std::vector<std::string>& PreloadedArt() const { return _preloadedArt; }
    const BattleView& View() const { return _view; }
    // The player's hand widget of a card, or null.
    Engine::GameObject* HandWidget(const BattleCard& card) const;
    // A field card's widget, or null.
    Engine::GameObject* FieldWidget(int uid) const;
    const std::vector<Engine::GameObject*>& BotBacks() const { return _botHandViews; }

    // --- Table input, forwarded by the hand cards and the clickables ---
    // A face-up card widget of `size` under `parent`, named `name`, showing `def`.
    Engine::GameObject* CreateCardWidget(Engine::GameObject* parent, const Data::CardDefinition* def, Engine::Vec2 size,
                                         const std::string& name);
    bool BeginHandDrag(BattleHandCard& view, const Engine::Vec2& screen);
    void UpdateHandDrag(BattleHandCard& view, const Engine::Vec2& screen);
    void EndHandDrag(BattleHandCard& view, const Engine::Vec2& screen);
    // Moves a widget to a place and angle over `time`, easing out; a newer motion of the same
    // widget takes it over where it is. Without a table it only takes its time.
    Engine::Routine AnimateTo(Engine::WeakRef<Engine::GameObject> widget, Engine::Vec2 target, float angle, float time);
    // The lowest-numbered section whose rectangle holds the screen point, -1 if none.
    int SectionAt(Engine::Vec2 screen) const;
    void OnHandCardClicked(const BattleHandCard& view);
    void OnBotCardClicked(size_t index);

    // The player's nickname in capitals, "-" when there is none.
    static std::string PlayerNick();
    // "12 %": v × 100 rounded half to even.
    static std::string VolumeLabel(float v);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Engine::Event<const std::string&> _bannerShown;
    Engine::Event<BattleSide, const std::string&> _floatSpawned;
    Engine::Event<int> _resultShown;
    static constexpr int SideCount = 2;
    static constexpr int SectionCount = 4;

    // --- Flow ---
    Engine::Routine BattleFlow();
    void ClearAll();
    void ReleaseArt();

    // --- Playing events back ---
    // Each event in order, the screen following the model one event at a time.
    Engine::Routine PlayBack(std::vector<BattleEvent> events);
    // One event: the shown battle becomes the battle after it, then the table, HUD, banners and
    // sounds show it for as long as they take.
    Engine::Routine ShowEvent(const BattleEvent& e);
    // The events of one card play: laying it (from `fromWidget`, the dragged card or the bot's
    // back), scoring it, and its effects.
    Engine::Routine PlayBackPlay(std::vector<BattleEvent> events, Engine::GameObject* fromWidget);
    Engine::Routine MovePlacement(const BattleEvent& moved);
    Engine::Routine PlayerTakeCard();
    Engine::Routine PlayerSaveCard();
    Engine::Routine SaveMove(int uid, int to);
    // Plays a save answer back up to the end of the player's choice; the rest (the bot's save,
    // the round's end) waits in _afterSave until the choice is closed.
    void SplitSaveAnswer(std::vector<BattleEvent> events, std::vector<BattleEvent>& untilDone);
    void EndSaveChoice();

    // --- Bot ---
    Engine::Routine BotTurn();

    // --- Table ---
    bool HasTable() const { return playerHand != nullptr; }
    Engine::GameObject* CreateBackWidget(Engine::GameObject* parent);
    Engine::Vec2 DeckOrigin(Engine::GameObject* hand) const;
    // The card's widget in its side's hand (a face-up card, or a back for the bot).
    void AddHandView(BattleSide side, const BattleCard& card);
    void RemoveHandView(BattleSide side, const BattleCard& card, Engine::GameObject* keep);
    void RelayoutHands();
    void CreateFieldWidget(const BattlePlacement& p);
    // Moves a field widget into its new section's container, keeping its place on screen.
    void ReparentFieldWidget(const BattlePlacement& p);
    // The bot's card back at that hand index, or null.
    Engine::GameObject* BotBackAt(size_t index) const;
    Engine::Vec2 SlotPosition(const BattlePlacement& p, float& angle);
    // Puts a new field widget where the card comes from (the dragged widget, which goes) or at its slot.
    void PlaceFieldWidget(const BattlePlacement& p, Engine::GameObject* fromWidget, Engine::Vec2 slotPosition);
    void ClearField();
    void SetHighlights(int section);

    // --- Overlays ---
    void SetLoading(float value);
    Engine::Routine VsRoutine();
    void SetupPlates();
    void RefreshHud();
    // The end-turn button's state alone, every frame of the player's turn.
    void RefreshEndTurn();
    void SpawnFloat(const Engine::WeakRef<Engine::GameObject>& at, const std::string& text, BattleSide side);
    void ShowPrompt(const std::string& text);
    void HidePrompt();
    static std::string FloatPoints(int points);
    Engine::Routine FloatRoutine(Engine::WeakRef<Engine::GameObject> text, Engine::Color color);
    // Shows the view state on the authored widgets, every frame.
    void SyncOverlays();

    // --- State ---
    BattleState _state;  // the battle as it stands
    BattleState _shown;  // the battle as far as the screen has shown it
    bool _playerTurnActive = false;
    bool _endTurnRequested = false;
    bool _busy = false;
    bool _saveSelecting = false;
    int _saveChosen = 0;
    bool _saveDone = false;
    std::vector<BattleEvent> _afterSave;
    Engine::RoutineHandle _flow;
    std::vector<std::string> _preloadedArt;

    // Which motion currently owns a widget, so a newer one takes over without a final jump.
    std::unordered_map<const Engine::GameObject*, int> _animIds;
    int _animCounter = 0;

    BattleView _view;

    // The table's widgets.
    std::unordered_map<int, Engine::WeakRef<Engine::GameObject>> _playerHandViews;  // by card
    std::unordered_map<int, Engine::WeakRef<Engine::GameObject>> _fieldViews;       // by card
    std::vector<Engine::GameObject*> _botHandViews;
    Engine::Vec2 _vsPlayerTarget, _vsBotTarget;
    bool _wired = false;
    Engine::SubscriptionSet _wiring;

    // Hides or shows the covered layers. A layer's own group is borrowed and its alpha given
    // back; a group made here goes again, so the layer is as it was once the battle ends.
    void SetCovering(bool covering);
    struct CoverGroup {
        Engine::CanvasGroup* group;
        float alpha;
        bool made;
    };
    std::vector<CoverGroup> _coverGroups;
};

}  // namespace Tavolin::UI

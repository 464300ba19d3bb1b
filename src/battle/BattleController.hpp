// The battle against the bot: the whole battle state and the routines that run it, from the deck
// check through loading, four rounds of draws, turns and round resolution to the result.
//
// One class, split by concern across files:
//   BattleController.cpp           state, start, pause, leaving, scoring helpers
//   BattleController.Flow.cpp      the battle routine, rounds, turns, playing a card, the result
//   BattleController.Effects.cpp   card effects, moving field cards, the take and save choices
//   BattleController.Bot.cpp       the bot's turn and its appraisal of a play
//   BattleController.Table.cpp     hands and field on the table, card motion
//   BattleController.Overlays.cpp  loading, intro, HUD, banners, float texts, prompt, panels
// The battle runs completely without a screen: where it waits on something drawn (a banner,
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

#include "battle/BattleCard.hpp"
#include "battle/BattleView.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Random.hpp"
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
    // One card lying on the field.
    struct Placement {
        BattleCardPtr card;
        int section = 0;
        int points = 0;  // what the card adds to its owner's score in its section
        int slot = 0;    // where it lies within the section (layout only)
        bool onTop = false;
        Engine::WeakRef<Engine::GameObject> widget;
    };
    using PlacementPtr = std::shared_ptr<Placement>;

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
    // The battle's only random source: seeded by the platform, or fixed for replays and tests.
    void SetSeed(uint32_t seed) { _rng = Engine::Random(seed); }

    // --- Playing ---
    // Plays one card of `side`'s hand into `section`: lays it, scores it and runs its effects.
    Engine::Routine PlayCard(BattleSide side, BattleCardPtr card, int section, Engine::GameObject* fromWidget);
    void AddPoints(BattleSide side, int section, int64_t points);
    // What the card would score for `side` in that section now: its points times the side's
    // multiplier there, 0 once the side's round is annulled.
    int PointsNow(BattleSide side, const Data::CardDefinition& card, int section) const;
    // +1 the player leads the round, -1 the bot, 0 level; sections first, then round points.
    int RoundOutcome(int& playerCats, int& botCats) const;
    int RoundOutcome() const;
    bool IsLosing(BattleSide side) const;
    // The side's field card that gains most by moving to its best section (strictly more
    // points, multipliers aside), with that section in `to`; null when no move gains.
    PlacementPtr BestSaveMove(BattleSide side, int& to) const;
    // The bot's appraisal of playing c into sec for `side` as the position stands, with its
    // jitter drawn from rng; the bot itself asks it for its own side with the battle's generator.
    double AppraisePlay(BattleSide side, const Data::CardDefinition& c, int sec, bool responding, Engine::Random& rng) const;

    // --- The player's input ---
    // A hand card dropped on a section: starts its play when the turn is open and nothing else
    // is going on; false (nothing happens) otherwise.
    bool DropHandCard(const BattleCardPtr& card, int section, Engine::GameObject* widget = nullptr);
    void OnEndTurnPressed();
    void OnSectionClicked(int section);
    void OnFieldCardClicked(Engine::GameObject* widget);
    // A tap on one of the field's cards, found by its placement.
    void OnPlacementClicked(const PlacementPtr& placement);
    void OnPromptSkip();
    // The card viewer on the player's remaining pile, in catalogue order so the draw order stays hidden.
    void ShowPlayerDeck();
    void ShowDeckGrid(const std::vector<const Data::CardDefinition*>& defs);

    // --- State, read-only ---
    const std::vector<BattleCardPtr>& Pile(BattleSide side) const { return _pile[Index(side)]; }
    const std::vector<BattleCardPtr>& Hand(BattleSide side) const { return _hand[Index(side)]; }
    const std::vector<PlacementPtr>& Field(int section) const { return _field[static_cast<size_t>(section)]; }
    int64_t Total(BattleSide side) const { return _total[Index(side)]; }
    int64_t RoundPoints(BattleSide side) const { return _roundPoints[Index(side)]; }
    int64_t SectionPoints(BattleSide side, int section) const { return _sectionPoints[Index(side)][section]; }
    int SectionMult(BattleSide side, int section) const { return _sectionMult[Index(side)][section]; }
    bool Annulled(BattleSide side) const { return _annulled[Index(side)]; }
    int RoundsWon(BattleSide side) const { return _roundsWon[Index(side)]; }
    const PlacementPtr& LastPlaced(BattleSide side) const { return _lastPlaced[Index(side)]; }
    int Round() const { return _round; }
    BattleSide First() const { return _first; }
    bool PlayerTurnActive() const { return _playerTurnActive; }
    int PlacedThisTurn() const { return _placedThisTurn; }
    bool Busy() const { return _busy; }
    bool SeeBotHand() const { return _seeBotHand; }
    bool SaveSelecting() const { return _saveSelecting; }
    const PlacementPtr& SaveChosen() const { return _saveChosen; }
    const std::vector<std::string>& PreloadedArt() const { return _preloadedArt; }
    const BattleView& View() const { return _view; }
    // The player's hand widget of a card, or null.
    Engine::GameObject* HandWidget(const BattleCardPtr& card) const;
    const std::vector<Engine::GameObject*>& BotBacks() const { return _botHandViews; }

    // --- Table input, forwarded by the hand cards and the clickables ---
    // A face-up card widget of `size` under `parent`, named `name`, showing `def`.
    Engine::GameObject* CreateCardWidget(Engine::GameObject* parent, const Data::CardDefinition* def, Engine::Vec2 size,
                                         const std::string& name);
    bool BeginHandDrag(BattleHandCard& view, const Engine::Vec2& screen);
    void UpdateHandDrag(BattleHandCard& view, const Engine::Vec2& screen);
    void EndHandDrag(BattleHandCard& view, const Engine::Vec2& screen);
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
    friend class BattleControllerProbe;  // tests set up positions and call the routines directly

    using SideArray = std::array<int64_t, 2>;
    static constexpr int SideCount = 2;
    static constexpr int SectionCount = 4;

    // --- Flow ---
    Engine::Routine BattleFlow();
    void PrepareDecks();
    Engine::Routine StartRound();
    Engine::Routine Turn(BattleSide side);
    Engine::Routine ResolveRound();
    void ShowResult();
    void ClearAll();
    void ReleaseArt();
    void DrawCard(BattleSide side);

    // --- Effects and choices ---
    Engine::Routine ApplyEffects(BattleSide side, PlacementPtr p);
    Engine::Routine MovePlacement(PlacementPtr p, int to);
    Engine::Routine PlayerTakeCard();
    Engine::Routine PlayerSaveCard();
    Engine::Routine BotSaveCard();
    Engine::Routine SaveMove(PlacementPtr p, int to);
    void EndSaveChoice();
    // The player's pile sorted by catalogue order, so what is shown never gives the draw order away.
    std::vector<BattleCardPtr> PlayerPileInCatalogueOrder() const;
    std::unordered_set<std::string> UsedCardIds(BattleSide side) const;
    std::vector<const Data::CardDefinition*> CollectionCards(BattleSide side) const;
    const Data::CardDefinition* RandomCollectionCard(BattleSide side);
    void RemoveFromList(std::vector<BattleCardPtr>& list, const BattleCardPtr& card);

    // --- Bot ---
    Engine::Routine BotTurn();
    double BotValue(const Data::CardDefinition& c, int sec, bool responding);

    // --- Table ---
    bool HasTable() const { return playerHand != nullptr; }
    Engine::GameObject* CreateBackWidget(Engine::GameObject* parent);
    Engine::Vec2 DeckOrigin(Engine::GameObject* hand) const;
    void AddToHand(BattleSide side, const BattleCardPtr& card);
    void RemoveHandView(BattleSide side, const BattleCardPtr& card, Engine::GameObject* keep);
    void RelayoutHands();
    void CreateFieldWidget(Placement& p);
    // Moves a field widget into its new section's container, keeping its place on screen.
    void ReparentFieldWidget(Placement& p);
    // The bot's card back at that hand index, or null.
    Engine::GameObject* BotBackAt(size_t index) const;
    void AssignSlot(Placement& p, BattleSide side);
    Engine::Vec2 SlotPosition(const Placement& p, float& angle);
    // Puts a new field widget where the card comes from (the dragged widget, which goes) or at its slot.
    void PlaceFieldWidget(Placement& p, Engine::GameObject* fromWidget, Engine::Vec2 slotPosition);
    Engine::Routine AnimateTo(Engine::WeakRef<Engine::GameObject> widget, Engine::Vec2 target, float angle, float time);
    void ClearField();
    void SetHighlights(int section);

    // --- Overlays ---
    void SetLoading(float value);
    Engine::Routine VsRoutine();
    void SetupPlates();
    void RefreshHud();
    // The end-turn button's state alone, every frame of the player's turn.
    void RefreshEndTurn();
    Engine::Routine ShowBanner(std::string text, float hold);
    void SpawnFloat(const Engine::WeakRef<Engine::GameObject>& at, const std::string& text, BattleSide side);
    void ShowPrompt(const std::string& text);
    void HidePrompt();
    static std::string FloatPoints(int points);
    Engine::Routine FloatRoutine(Engine::WeakRef<Engine::GameObject> text, Engine::Color color);
    // Shows the view state on the authored widgets, every frame.
    void SyncOverlays();

    // --- State ---
    Engine::Random _rng;
    std::array<std::vector<BattleCardPtr>, SideCount> _pile;  // index 0 is the top
    std::array<std::vector<BattleCardPtr>, SideCount> _hand;  // arrival order
    std::array<std::vector<PlacementPtr>, SectionCount> _field;
    SideArray _total{};
    SideArray _roundPoints{};
    std::array<std::array<int64_t, SectionCount>, SideCount> _sectionPoints{};
    std::array<std::array<int, SectionCount>, SideCount> _sectionMult{{{1, 1, 1, 1}, {1, 1, 1, 1}}};
    std::array<bool, SideCount> _annulled{};
    std::array<bool, SideCount> _swapPending{};
    std::array<bool, SideCount> _savePending{};
    std::array<int, SideCount> _roundsWon{};
    std::array<PlacementPtr, SideCount> _lastPlaced{};
    int _round = 0;
    BattleSide _first = BattleSide::Player;
    bool _playerTurnActive = false;
    bool _endTurnRequested = false;
    int _placedThisTurn = 0;
    bool _busy = false;
    bool _seeBotHand = false;
    bool _saveSelecting = false;
    PlacementPtr _saveChosen;
    bool _saveDone = false;
    Engine::RoutineHandle _flow;
    std::vector<std::string> _preloadedArt;

    // Which motion currently owns a widget, so a newer one takes over without a final jump.
    std::unordered_map<const Engine::GameObject*, int> _animIds;
    int _animCounter = 0;

    BattleView _view;

    // The table's widgets.
    std::unordered_map<BattleCardPtr, Engine::WeakRef<Engine::GameObject>> _playerHandViews;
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

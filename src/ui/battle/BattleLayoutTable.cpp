// The game panel: the bot's row of backs at the top, the four field lanes across the screen, the
// player's hand at the bottom, and the drag layer over all of them.
#include <array>

#include "ui/battle/BattleController.hpp"
#include "ui/battle/BattleLayout.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "ui/kit/Widgets.hpp"

namespace Tavolin::UI {

using namespace Engine;
using namespace Kit;

namespace {
// Rows of the 1080 × 1920 table, from the top.
constexpr float BotBarHeight = 130;
constexpr float BotHandTop = 136;
constexpr float BotHandHeight = 190;
constexpr float RoundTop = 330;
constexpr float LanesTop = 392;
constexpr float LaneHeight = 292;
constexpr float LaneGap = 4;
constexpr float HandHeight = 196;
constexpr float LabelColumn = 178;
constexpr float ScoreColumn = 150;
// Field cards are smaller than the default so that a base card tilted -3° and a card laid over it
// (34 lower, tilted 9°) both stay inside a 292-high lane, the glow of a rare card included: at
// 156 × 222 they reach about 123 above and 131 below their centres, so the base row sits 21 up.
constexpr Vec2 FieldCardSize{156, 222};
constexpr float CardsLift = 21;

struct StatLook {
    const char* key;
    const char* icon;
    Color color;
};
// The lanes in stat order, in the colours of the cards' stat plates.
constexpr std::array<StatLook, 4> Stats{{{"stat.strength", "Sprites/Icons/StatStrength", Palette::Crimson},
                                         {"stat.agility", "Sprites/Icons/StatAgility", Palette::Moss},
                                         {"stat.mastery", "Sprites/Icons/StatMastery", Palette::Gold},
                                         {"stat.intelligence", "Sprites/Icons/StatIntelligence", Palette::Cyan}}};

// A dark tray under a hand row, so the cards lie on a panel rather than on the bare sky. A sibling
// built just before the row (the row orders its own children by hand index), letting touches through.
void Tray(GameObject* tray) { MakePanel(tray, PanelStyle::Dark, Color::White().WithAlpha(0.7f))->raycastTarget = false; }

BattleController::SectionView BuildLane(GameObject* table, int index) {
    const StatLook& look = Stats[static_cast<size_t>(index)];
    const std::string name = "Section" + std::to_string(index);
    const float top = LanesTop + (LaneHeight + LaneGap) * static_cast<float>(index);
    BattleController::SectionView view;
    view.root = TopBand(name, table, -top, LaneHeight, Space::Margin / 2);
    MakePanel(view.root, PanelStyle::Dark, look.color.WithAlpha(0.55f));

    auto* highlight = Fill("Highlight", view.root)->AddComponent<Image>();
    highlight->sprite = Theme::Rounded();
    highlight->type = ImageType::Sliced;
    highlight->color = look.color.WithAlpha(0.35f);
    highlight->raycastTarget = false;
    highlight->SetEnabled(false);
    view.highlight = highlight;

    // The stat's icon and name at the left.
    auto* icon = Box("Icon", view.root, {0, 0.5f}, {LabelColumn / 2 + 6, 36}, {104, 104})->AddComponent<Image>();
    icon->sprite = Theme::Picture(look.icon);
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    Text* statName = Label(Box("StatName", view.root, {0, 0.5f}, {LabelColumn / 2 + 6, -52}, {LabelColumn - 16, 50}),
                           "Text", TextRole::Caption, look.key);
    statName->alignment = TextAnchor::MiddleCenter;
    statName->bestFit = true;
    statName->minSize = Type::Small;
    statName->maxSize = Type::Body;

    // Both sides' points at the right, in a dark well so either colour reads on any lane's tint:
    // the bot's above, the player's below.
    auto* well = Box("ScoreWell", view.root, {1, 0.5f}, {-ScoreColumn / 2 - 4, 0}, {ScoreColumn - 20, LaneHeight - 40})
                     ->AddComponent<Image>();
    well->sprite = Theme::Rounded();
    well->type = ImageType::Sliced;
    well->color = Palette::Night.WithAlpha(0.6f);
    well->raycastTarget = false;
    view.botScore = Label(Box("BotScore", view.root, {1, 0.5f}, {-ScoreColumn / 2 - 4, 56}, {ScoreColumn, 80}), "Text",
                          TextRole::Number);
    view.botScore->color = Color{1, 0.72f, 0.66f};  // light enough to read on the crimson lane
    view.playerScore = Label(Box("PlayerScore", view.root, {1, 0.5f}, {-ScoreColumn / 2 - 4, -56}, {ScoreColumn, 80}),
                             "Text", TextRole::Number);
    view.playerScore->color = Color{0.62f, 1, 0.55f};
    for (Text* score : {view.botScore, view.playerScore}) {
        score->alignment = TextAnchor::MiddleCenter;
        score->fontSize = score->maxSize = Type::Heading;
    }

    // Base cards sit a little above the middle, so a card laid over one (lower, tilted) stays
    // inside the lane too.
    view.cards = Fill("Cards", view.root, LabelColumn, CardsLift * 2, ScoreColumn, 0);
    return view;
}
}  // namespace

void BuildBattleTable(GameObject* layer, BattleController* arena) {
    auto* table = Fill("GamePanel", layer);
    auto* backdrop = Fill("Backdrop", table)->AddComponent<Image>();
    backdrop->sprite = Theme::Picture("Sprites/Backgrounds/sky");
    backdrop->color = {0.42f, 0.42f, 0.55f, 1};

    Tray(TopBand("BotHandTray", table, -BotHandTop + 4, BotHandHeight + 8, Space::Margin / 2));
    auto* botHand = TopBand("BotHand", table, -BotHandTop, BotHandHeight, Space::Margin);
    for (int i = 0; i < 4; ++i) arena->sections[static_cast<size_t>(i)] = BuildLane(table, i);
    Text* round = Label(TopBand("RoundLabel", table, -RoundTop, 58, Space::Margin), "Text", TextRole::Heading);
    round->alignment = TextAnchor::MiddleCenter;
    round->color = Palette::Gold;
    arena->roundLabel = round;

    BuildBattleHud(table, arena);
    Tray(BottomBand("PlayerHandTray", table, 8, HandHeight + 4, Space::Margin / 2));
    auto* hand = BottomBand("PlayerHand", table, 14, HandHeight, Space::Margin);
    arena->playerHand = hand;
    arena->botHand = botHand;
    arena->gamePanel = table;
    arena->cardBack = Theme::Picture("Sprites/CardBack");
    arena->fieldCardSize = FieldCardSize;
    // Above the lanes and both hands, so a dragged card passes over everything.
    arena->dragLayer = Fill("DragLayer", table);
    table->SetActive(false);
}

}  // namespace Tavolin::UI

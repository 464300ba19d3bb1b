// The HUD on the game panel: the bot's plate with its sum and pile at the top beside the pause
// button, and the player's plate with sum, pile button and end turn above the hand.
#include "ui/battle/BattleController.hpp"
#include "ui/battle/BattleLayout.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "ui/kit/Widgets.hpp"
#include "ui/base/AvatarView.hpp"

namespace Tavolin::UI {

using namespace Engine;
using namespace Kit;

namespace {
constexpr float PlateHeight = 126;
constexpr float AvatarSize = 104;
// The hand's bottom offset (14) and height (196) from BattleLayoutTable.cpp plus a gap of 4, so a
// change there must be repeated here. The plate then covers 214 to 340 from the bottom. On a table
// 1920 high the last lane ends 348 from the bottom, which leaves only 8 to spare.
constexpr float PlayerPlateBottom = 14 + 196 + 4;

// The holder's centre is half its size past the margin, which puts its left edge exactly on the
// margin.
AvatarView* PlateAvatar(GameObject* plate, Image** frame) {
    auto* holder = Box("AvatarHolder", plate, {0, 0.5f}, {Space::Margin + AvatarSize / 2, 0}, {AvatarSize, AvatarSize});
    AvatarView* view = BuildBattleAvatar(holder, Palette::Night, 6);
    // A null frame means the plate has none, as for the bot. Otherwise the negative insets make
    // the frame 6 larger on each side, 116 across, which still fits the plate's 126.
    if (frame) {
        *frame = Fill("Frame", holder, -6, -6, -6, -6)->AddComponent<Image>();
        (*frame)->preserveAspect = true;
        (*frame)->raycastTarget = false;
    }
    return view;
}

// A name over a sum, beside the avatar.
Text* PlateText(GameObject* plate, const char* name, float y, TextRole role, float width) {
    // With a height of 52, the offsets 26 and -26 used by the callers make two rows that meet at
    // the plate's middle and together match the avatar's 104.
    auto* box = Box(name, plate, {0, 0.5f}, {Space::Margin + AvatarSize + 20, y}, {width, 52}, {0, 0.5f});
    Text* text = Label(box, "Text", role);
    text->alignment = TextAnchor::MiddleLeft;
    text->fontSize = text->maxSize = Type::Caption;
    return text;
}
}  // namespace

// Called after the lanes and before the drag layer, so a dragged card passes over both plates.
void BuildBattleHud(GameObject* table, BattleController* arena) {
    // The bot's plate.
    auto* bot = TopBand("BotPlate", table, 0, PlateHeight);
    MakePanel(bot, PanelStyle::Dark, Palette::Crimson.WithAlpha(0.9f));
    arena->botAvatarView = PlateAvatar(bot, nullptr);
    // Built directly because PlateText takes no text key; the position and size match what
    // PlateText would give at y 26.
    Text* botName = Label(Box("BotName", bot, {0, 0.5f}, {Space::Margin + AvatarSize + 20, 26}, {420, 52}, {0, 0.5f}),
                          "Text", TextRole::Heading, "battle.bot_name");
    botName->fontSize = botName->maxSize = Type::Body;
    arena->botSumLabel = PlateText(bot, "BotSum", -26, TextRole::Number, 420);
    arena->botSumLabel->color = Color{1, 0.7f, 0.65f};
    Text* botPile = Label(Box("BotDeckCount", bot, {1, 0.5f}, {-300, 0}, {170, 80}), "Text", TextRole::Number);
    botPile->alignment = TextAnchor::MiddleCenter;
    arena->botDeckCount = botPile;
    ButtonParts pause = MakeButton(bot, "PauseButton", ButtonStyle::Secondary);
    Place(pause.object, {1, 0.5f}, {-Space::Margin - 65, 0}, {130, 106});
    pause.label->text = "II";
    arena->pauseButton = pause.button;

    // The player's plate.
    auto* player = BottomBand("PlayerPlate", table, PlayerPlateBottom, PlateHeight);
    MakePanel(player, PanelStyle::Dark, Palette::Teal.WithAlpha(0.9f));
    arena->playerAvatar = PlateAvatar(player, &arena->playerFrame);
    // Narrower than the bot's 420 because two buttons share this plate. On a plate 1080 wide the
    // text ends at 454 plus the margin and the pile button starts at 546 minus it, so a margin
    // above 46 would make them overlap.
    arena->playerName = PlateText(player, "PlayerName", 26, TextRole::Heading, 330);
    arena->playerName->fontSize = arena->playerName->maxSize = Type::Body;
    arena->playerSumLabel = PlateText(player, "PlayerSum", -26, TextRole::Number, 330);
    arena->playerSumLabel->color = Color{0.7f, 1, 0.65f};

    ButtonParts pile = MakeButton(player, "PlayerDeckButton", ButtonStyle::Secondary);
    // Counted from the right edge: the margin, the end turn button's 330, a gap of 24, then half
    // of this button's own 180. Widening the end turn button means changing this sum too.
    Place(pile.object, {1, 0.5f}, {-Space::Margin - 330 - 24 - 90, 0}, {180, 106});
    pile.label->fontSize = pile.label->maxSize = Type::Body;
    arena->playerDeckButton = pile.button;
    // The button's own label serves as the pile's count.
    arena->playerDeckCount = pile.label;

    ButtonParts endTurn = MakeButton(player, "EndTurnButton", ButtonStyle::Primary);
    Place(endTurn.object, {1, 0.5f}, {-Space::Margin - 165, 0}, {330, 106});
    endTurn.label->fontSize = endTurn.label->maxSize = Type::Body;
    arena->endTurnButton = endTurn.button;
    arena->endTurnLabel = endTurn.label;
    // Only the button starts hidden; the plate and the pile button beside it stay active.
    endTurn.object->SetActive(false);
}

}  // namespace Tavolin::UI

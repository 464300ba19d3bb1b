// The battle screen: the arena's title, a few words on what a battle is, and the two buttons.
#include "ui/shell/MenuLayout.hpp"

#include "engine/core/RectTransform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "ui/base/UIStyle.hpp"
#include "ui/kit/Widgets.hpp"
#include "ui/shell/BattleScreen.hpp"

namespace Tavolin::UI {

using namespace Engine;
using namespace Kit;

// Builds the battle screen inside the kit's screen frame and hands the arena and both buttons to
// the component. The emblem and subtitle hang from the top edge while the buttons stand on the
// bottom edge, so a change in the body's height is taken up by the space between them.
BattleScreen* BuildBattleScreen(GameObject* parent, BattleController* arena) {
    ScreenParts frame = MakeScreenFrame(parent, "BattleScreen", "battle.title");
    auto* screen = frame.root->AddComponent<BattleScreen>();
    screen->backgroundTint = UIStyle::BackgroundGreen;
    // May be null; the screen then shows its "in development" message in place of a bot battle.
    screen->arena = arena;

    // The emblem: a sky-crystal in a soft glow.
    auto* glow = Box("Glow", frame.body, {0.5f, 1}, {0, -330}, {560, 560})->AddComponent<Image>();
    glow->sprite = Theme::SoftGlow();
    glow->color = UIStyle::Crystal.WithAlpha(0.35f);
    // Decoration must not catch taps.
    glow->raycastTarget = false;
    // Same position as the glow but 300 against 560, so 130 of glow shows on each side.
    auto* emblem = Box("Emblem", frame.body, {0.5f, 1}, {0, -330}, {300, 300})->AddComponent<Image>();
    emblem->sprite = Theme::Picture("Sprites/Icons/Crystal");
    emblem->preserveAspect = true;
    emblem->raycastTarget = false;

    Text* subtitle = Label(frame.body, "Subtitle", TextRole::Body, "battle.subtitle");
    Place(subtitle->GetGameObject(), {0.5f, 1}, {0, -700}, {820, 200}, {0.5f, 1});
    subtitle->alignment = TextAnchor::UpperCenter;
    subtitle->lineSpacing = 1.15f;

    ButtonParts online = MakeButton(frame.body, "VsOnlineButton", ButtonStyle::Secondary, "battle.vs_online");
    Place(online.object, {0.5f, 0}, {0, 56}, {760, Space::ButtonHeight}, {0.5f, 0});
    ButtonParts bot = MakeButton(frame.body, "VsBotButton", ButtonStyle::Primary, "battle.vs_bot");
    // Measured from the bottom edge: the online button's offset of 56, its height and a gap, so
    // this button stands directly above it. Changing the 56 there means changing it here.
    Place(bot.object, {0.5f, 0}, {0, 56 + Space::ButtonHeight + Space::Gap}, {760, 156}, {0.5f, 0});
    bot.label->fontSize = bot.label->maxSize = Type::Heading;
    screen->vsBotButton = bot.button;
    screen->vsOnlineButton = online.button;
    return screen;
}

}  // namespace Tavolin::UI

// The look of every screen in one place: the palette, type sizes, spacing and the nine-slice
// skins. A colour, a font size or a skin is written here once and used everywhere by name.
#pragma once

#include <memory>

#include "engine/core/Math.hpp"
#include "engine/render/Sprite.hpp"

namespace Tavolin::UI::Kit {

using Engine::Color;

// The world's colours (heroes' teal, the Syndicate's crimson, …) and the interface's own tones.
namespace Palette {
constexpr Color Teal = Color::FromBytes(0x1a, 0xa5, 0x76);
constexpr Color Gold = Color::FromBytes(0xff, 0xd8, 0x4a);
constexpr Color Crimson = Color::FromBytes(0xc0, 0x39, 0x2b);
constexpr Color Steel = Color::FromBytes(0x5c, 0x6f, 0x82);
constexpr Color Cyan = Color::FromBytes(0x7f, 0xe6, 0xff);
constexpr Color Moss = Color::FromBytes(0x97, 0xb1, 0x45);
constexpr Color Violet = Color::FromBytes(0x6a, 0x3a, 0x60);
constexpr Color Magenta = Color::FromBytes(0xc8, 0x6b, 0xd8);

constexpr Color Night = Color::FromBytes(0x0f, 0x15, 0x26);     // the deepest background
constexpr Color Dusk = Color::FromBytes(0x3b, 0x24, 0x52);      // the sky's violet band
constexpr Color Bar = Color::FromBytes(0x12, 0x18, 0x2b);       // user bar and navigation bar
constexpr Color BarEdge = Color::FromBytes(0x2a, 0x35, 0x57);   // the thin line where a bar meets the screen
constexpr Color Panel = Color::FromBytes(0x16, 0x1d, 0x33);     // panels drawn in code
constexpr Color TextLight = Color::FromBytes(0xf4, 0xf6, 0xfb);
constexpr Color TextMuted = Color::FromBytes(0xa9, 0xb3, 0xcc);
constexpr Color TextOnGold = Color::FromBytes(0x2a, 0x1d, 0x05);
constexpr Color NewBadge = Color::FromBytes(0x22, 0xc5, 0x5e);
constexpr Color Shadow{0, 0, 0, 0.45f};
}  // namespace Palette

// Type sizes on the 1080 × 1920 reference canvas; nothing a player reads is below Small.
namespace Type {
constexpr float Display = 72;  // screen titles
constexpr float Title = 56;    // popup titles
constexpr float Heading = 44;  // section headings, big numbers
constexpr float Button = 42;
constexpr float Body = 36;
constexpr float Caption = 30;
constexpr float Small = 28;
}  // namespace Type

namespace Space {
constexpr float Margin = 32;        // from the screen's edges
constexpr float Gap = 24;           // between neighbours in lists and grids
constexpr float Touch = 120;        // the smallest side of anything tappable
constexpr float UserBar = 190;      // height of the user bar at the top
constexpr float NavBar = 190;       // height of the navigation bar at the bottom
constexpr float ButtonHeight = 132;
constexpr float PopupWidth = 960;
}  // namespace Space

enum class Skin { ButtonPrimary, ButtonSecondary, ButtonDanger, ButtonDisabled, Chip, ChipSelected, Input, Panel, PanelLight };

class Theme {
public:
    // The painted skin with its nine-slice borders; a skin drawn in code when the picture is
    // missing, so a screen never shows bare colour.
    static std::shared_ptr<const Engine::Sprite> SkinSprite(Skin skin);
    // A white anti-aliased disc (badges, round buttons, slider handles), tinted by the user.
    static std::shared_ptr<const Engine::Sprite> Disc();
    // A white rounded rectangle for bars and tracks drawn in code.
    static std::shared_ptr<const Engine::Sprite> Rounded();
    // A soft white glow, bright in the middle and fading to nothing at the edge.
    static std::shared_ptr<const Engine::Sprite> SoftGlow();
    // The picture at an asset path, or null (logged by the loader) when it is missing.
    static std::shared_ptr<const Engine::Sprite> Picture(const std::string& path);

    // Forgets every loaded skin (tests that swap the assets folder).
    static void ResetStatics();
};

}  // namespace Tavolin::UI::Kit

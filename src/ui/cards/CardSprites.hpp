// The card frame's own pictures, drawn in code once per launch: the rim, the badges, the shades
// over the art, the glow halo and the spark. Only the card widgets use them.
#pragma once

#include <memory>

#include "engine/render/Sprite.hpp"

namespace Tavolin::UI::CardSprites {

using SpritePtr = std::shared_ptr<const Engine::Sprite>;

// The border over the art's edge: a dark band with a gold line inside, rounded, nine-sliced.
SpritePtr Rim();
// The card's body under the art and the back (the rim's outline, filled).
SpritePtr Body();
// A rounded dark plate (title, description), nine-sliced.
SpritePtr Plate();
// A disc with a gold ring, for the short number and the rarity mark.
SpritePtr Badge();
// Black fading to nothing downwards (TopShade) or upwards (BottomShade), for text over art.
SpritePtr TopShade();
SpritePtr BottomShade();
// A soft rounded halo with the card's corner radius, nine-sliced; the glow behind a card.
SpritePtr GlowHalo();
// A soft dot with a bright core and a faint four-pointed glint.
SpritePtr Spark();

// How far the glow halo reaches beyond the card's edge, in layout units.
inline constexpr float GlowReach = 44;
// The card's corner radius, in layout units.
inline constexpr float CornerRadius = 30;

}  // namespace Tavolin::UI::CardSprites

// The Windgrad sky: the night over the city's cliffs, towers and bridge. The boot screen shows
// it as it is; the menu shows it behind every screen, tinted by the screen's colour.
#pragma once

#include <memory>

#include "engine/render/Sprite.hpp"

namespace Tavolin::UI::Kit {

// Drawn once a launch, 360 × 640 pixels, stretched over the whole canvas.
std::shared_ptr<const Engine::Sprite> WindgradSky();
// A smooth step from 0 at edge0 to 1 at edge1, for pictures drawn in code.
float SmoothStep(float edge0, float edge1, float x);

}  // namespace Tavolin::UI::Kit

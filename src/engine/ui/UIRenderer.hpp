// Draws every active graphic of the loaded scenes in hierarchy order (later siblings on top),
// with canvas-group alpha multiplied down the tree and rect masks clipping their children.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/Math.hpp"

namespace Tavolin::Engine {

class Graphic;
class Renderer;

class UIRenderer {
public:
    static void Draw(Renderer& renderer);

    // Visits graphics in draw order with their effective alpha and the screen rect (y up)
    // that masks limit them to. For hit-testing, subtrees whose canvas groups do not block
    // raycasts are skipped and transparent ones are kept; for drawing, the reverse.
    enum class Purpose { Drawing, Raycasting };
    static void ForEachGraphic(Purpose purpose,
                               const std::function<void(Graphic&, float alpha, const std::optional<Rect>& clip)>& visit);
};

}  // namespace Tavolin::Engine

// Everything that decides how a label's text looks once rasterised; equal settings, equal pixels.
// Colour is not here: text textures are white and take their colour from the vertices.
#pragma once

#include "engine/core/Math.hpp"
#include "engine/render/Font.hpp"

#include <string>

namespace Tavolin::Engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct TextSettings {
    std::string text;  // UTF-8; "\n" starts a new line
    FontStyle style = FontStyle::Regular;
    int fontSize = 14;  // pixels
    Vec2 box;           // pixel width and height of the label's rect
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;   // at spaces, and inside words longer than a line
    float lineSpacing = 1;  // times the font's line height
    bool bestFit = false;   // the largest size in [minSize, maxSize] that fits the box, instead of fontSize
    int minSize = 10, maxSize = 40;

    bool operator==(const TextSettings&) const = default;
};

}  // namespace Tavolin::Engine

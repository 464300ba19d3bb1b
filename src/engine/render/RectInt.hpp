// Integer pixel rectangle in window space: origin top-left, y down, as SDL counts pixels.
// Used for clip rectangles; the UI converts its y-up rects before handing them over.
#pragma once

#include <algorithm>

namespace Tavolin::Engine {

struct RectInt {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const RectInt&) const = default;
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    // Overlap of two rects; an empty result has zero size.
    static constexpr RectInt Intersect(const RectInt& a, const RectInt& b) {
        int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
        return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
};

}  // namespace Tavolin::Engine

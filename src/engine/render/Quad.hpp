// The four screen corners of a rect as the UI hands it to the drawing layer, plus its own size.
// Any parallelogram or projected card works: points inside are found by bilinear interpolation.
#pragma once

#include "engine/core/Math.hpp"

#include <array>

namespace Tavolin::Engine {

// Corner order (screen pixels, y down): [0] bottom-left, [1] top-left, [2] top-right, [3] bottom-right,
// "bottom" and "left" meaning the rect's own bottom and left before any rotation or turning.
// Inside the rect, points are named by a local fraction: (0,0) bottom-left, (1,1) top-right, v up.
struct Quad {
    std::array<Vec2, 4> corners;
    // The rect's width and height in layout units, the units sprite borders are measured in
    // (canvas pixels). Left at 0, the on-screen edge lengths stand in for it.
    Vec2 size;

    // An upright rect in screen pixels: x, y its top-left corner.
    static constexpr Quad FromScreenRect(float x, float y, float w, float h) {
        return {{Vec2{x, y + h}, Vec2{x, y}, Vec2{x + w, y}, Vec2{x + w, y + h}}, Vec2{w, h}};
    }

    Vec2 PointAt(Vec2 fraction) const {
        const Vec2 bottom = Vec2::Lerp(corners[0], corners[3], fraction.x);
        const Vec2 top = Vec2::Lerp(corners[1], corners[2], fraction.x);
        return Vec2::Lerp(bottom, top, fraction.y);
    }

    // The part of this rect between two local fractions; its size scales along.
    Quad Sub(Vec2 minFraction, Vec2 maxFraction) const {
        const Vec2 own = LocalSize();
        return {{PointAt(minFraction), PointAt({minFraction.x, maxFraction.y}), PointAt(maxFraction),
                 PointAt({maxFraction.x, minFraction.y})},
                Vec2::Scale(own, maxFraction - minFraction)};
    }

    Vec2 LocalSize() const {
        if (size.x > 0 || size.y > 0) return size;
        return {(Vec2::Distance(corners[0], corners[3]) + Vec2::Distance(corners[1], corners[2])) / 2,
                (Vec2::Distance(corners[0], corners[1]) + Vec2::Distance(corners[3], corners[2])) / 2};
    }
};

}  // namespace Tavolin::Engine

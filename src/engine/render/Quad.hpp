// The four screen corners of a rect as the UI hands it to the drawing layer, plus its own size and,
// for a card turned in depth, each corner's depth so points inside follow the perspective.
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
    // Each corner's distance from the eye in units of the screen plane's (ScreenProjection::DepthOf).
    // All 1 for a rect in the screen plane, whose inside is a plain bilinear blend of the corners.
    std::array<float, 4> depth{1, 1, 1, 1};

    // An upright rect in screen pixels: x, y its top-left corner.
    static constexpr Quad FromScreenRect(float x, float y, float w, float h) {
        return {{Vec2{x, y + h}, Vec2{x, y}, Vec2{x + w, y}, Vec2{x + w, y + h}}, Vec2{w, h}};
    }

    bool HasPerspective() const { return depth != std::array<float, 4>{1, 1, 1, 1}; }

    Vec2 PointAt(Vec2 fraction) const {
        if (HasPerspective()) return ProjectedPointAt(fraction);
        const Vec2 bottom = Vec2::Lerp(corners[0], corners[3], fraction.x);
        const Vec2 top = Vec2::Lerp(corners[1], corners[2], fraction.x);
        return Vec2::Lerp(bottom, top, fraction.y);
    }

    // Depth varies linearly across the rect's plane.
    float DepthAt(Vec2 fraction) const {
        const float bottom = Lerp(depth[0], depth[3], fraction.x), top = Lerp(depth[1], depth[2], fraction.x);
        return Lerp(bottom, top, fraction.y);
    }

    // The part of this rect between two local fractions; its size scales along.
    Quad Sub(Vec2 minFraction, Vec2 maxFraction) const {
        const Vec2 own = LocalSize();
        const Vec2 tl{minFraction.x, maxFraction.y}, br{maxFraction.x, minFraction.y};
        Quad part{{PointAt(minFraction), PointAt(tl), PointAt(maxFraction), PointAt(br)},
                  Vec2::Scale(own, maxFraction - minFraction)};
        if (HasPerspective()) part.depth = {DepthAt(minFraction), DepthAt(tl), DepthAt(maxFraction), DepthAt(br)};
        return part;
    }

    Vec2 LocalSize() const {
        if (size.x > 0 || size.y > 0) return size;
        return {(Vec2::Distance(corners[0], corners[3]) + Vec2::Distance(corners[1], corners[2])) / 2,
                (Vec2::Distance(corners[0], corners[1]) + Vec2::Distance(corners[3], corners[2])) / 2};
    }

private:
    // A point of the plane at depth d shows at centre + offset / d, and both the world offset and d
    // vary linearly across the plane, so the screen point is the depth-weighted blend of the corners
    // (the centre of projection drops out).
    Vec2 ProjectedPointAt(Vec2 f) const {
        const float weights[4] = {(1 - f.x) * (1 - f.y), (1 - f.x) * f.y, f.x * f.y, f.x * (1 - f.y)};
        Vec2 sum;
        float total = 0;
        for (size_t i = 0; i < 4; ++i) {
            sum += corners[i] * (weights[i] * depth[i]);
            total += weights[i] * depth[i];
        }
        return sum / total;
    }
};

}  // namespace Tavolin::Engine

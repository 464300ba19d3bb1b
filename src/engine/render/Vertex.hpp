// One corner of a drawn triangle, as every renderer takes it. Apart from Renderer.hpp so that what
// only builds geometry (the widgets, through Geometry.hpp) does not depend on the drawing interface.
#pragma once

#include "engine/core/Math.hpp"

namespace Tavolin::Engine {

// Colour multiplies the texture (white for untextured draws); the result is alpha-blended.
// uv 0..1 spans the whole texture, (0,0) its top-left texel.
struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

}  // namespace Tavolin::Engine

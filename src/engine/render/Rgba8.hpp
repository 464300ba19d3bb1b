// One 8-bit RGBA pixel as it sits in a texture or a render target.
// Read-backs (tests, screenshots, alpha hit tests) use it; authored colours stay float Color.
#pragma once

#include <cstdint>

namespace Tavolin::Engine {

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
};

}  // namespace Tavolin::Engine

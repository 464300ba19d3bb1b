// The world's colours as the art direction names them, shared by every scene builder.
#pragma once

#include "engine/core/Math.hpp"

namespace Tavolin::Scenes::Palette {

using Engine::Color;

constexpr Color Teal = Color::FromBytes(0x1a, 0xa5, 0x76);     // heroes
constexpr Color Gold = Color::FromBytes(0xff, 0xd8, 0x4a);     // heroes' accent, crystals counters
constexpr Color Crimson = Color::FromBytes(0xc0, 0x39, 0x2b);  // the Hail Syndicate
constexpr Color Steel = Color::FromBytes(0x5c, 0x6f, 0x82);    // robots
constexpr Color Cyan = Color::FromBytes(0x7f, 0xe6, 0xff);     // robots' lamps, sky-crystals
constexpr Color Moss = Color::FromBytes(0x97, 0xb1, 0x45);     // creatures
constexpr Color Violet = Color::FromBytes(0x6a, 0x3a, 0x60);   // the Amethyst clan
constexpr Color Magenta = Color::FromBytes(0xc8, 0x6b, 0xd8);  // the Amethyst clan's accent

}  // namespace Tavolin::Scenes::Palette

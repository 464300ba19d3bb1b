// Colours inside authored assets: an array [r, g, b, a] of floats 0 to 1 (alpha may be left off).
// Kept beside AssetRef.hpp so every data type reads colours the same way.
#pragma once

#include <nlohmann/json.hpp>

#include "data/AssetRef.hpp"
#include "engine/core/Math.hpp"

namespace Tavolin::Data {

// Reads j[key] into `out` when it is an array of three or four numbers; anything else keeps `out`.
inline void ReadColor(const nlohmann::json& j, const char* key, Engine::Color& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() < 3 || it->size() > 4) return;
    for (const auto& channel : *it)
        if (!channel.is_number() || !NumberFits<float>(channel)) return;
    const auto& c = *it;
    out = Engine::Color(c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c.size() == 4 ? c[3].get<float>() : 1.f);
}

}  // namespace Tavolin::Data

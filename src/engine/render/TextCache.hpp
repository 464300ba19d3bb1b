// One label's rasterised text, redone only when its settings change.
// A process-wide count of rasterisations lets tests prove an unchanged label costs nothing.
#pragma once

#include "engine/render/TextRasterizer.hpp"

#include <cstdint>
#include <optional>

namespace Tavolin::Engine {

class TextCache {
public:
    // The text for these settings; the same object as last time when they have not changed.
    const RenderedText& Get(const TextSettings& settings);
    // Forgets the texture; the next Get rasterises again.
    void Clear();

    // Rasterisations done by every cache since the process started.
    static uint64_t RasterizationCount();

private:
    std::optional<TextSettings> _settings;
    RenderedText _rendered;
};

}  // namespace Tavolin::Engine

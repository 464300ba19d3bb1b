// Re-rasterising a label only when what it shows has changed.
// Counting lives here, where the decision to rasterise is made.
#include "engine/render/TextCache.hpp"

#include <atomic>

namespace Tavolin::Engine {

namespace {
std::atomic<uint64_t> rasterizations{0};
}

const RenderedText& TextCache::Get(const TextSettings& settings) {
    if (_settings && *_settings == settings) return _rendered;
    _rendered = TextRasterizer::Render(settings);
    _settings = settings;
    ++rasterizations;
    return _rendered;
}

void TextCache::Clear() {
    _settings.reset();
    _rendered = {};
}

uint64_t TextCache::RasterizationCount() { return rasterizations.load(); }

}  // namespace Tavolin::Engine

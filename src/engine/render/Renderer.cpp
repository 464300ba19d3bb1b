// Checks and statistics shared by every back end; the back ends only translate to their target.
// Culling lives here so the null renderer counts exactly what a real one would draw.
#include "engine/render/Renderer.hpp"

#include "engine/render/Texture.hpp"

#include "engine/platform/Log.hpp"

#include <cmath>
#include <string>
#include <utility>

namespace Tavolin::Engine {

namespace {

bool IsWellFormed(std::span<const Vertex> vertices, std::span<const int> indices) {
    if (indices.empty()) return vertices.size() % 3 == 0;
    if (indices.size() % 3 != 0) return false;
    const auto count = static_cast<int64_t>(vertices.size());
    for (int index : indices)
        if (index < 0 || index >= count) return false;
    return true;
}

}  // namespace

void Renderer::BeginFrame(Color clear) {
    _stats = {};
    SetClip(std::nullopt);
    OnBeginFrame(clear);
}

void Renderer::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    if (vertices.empty()) return;
    if (!IsWellFormed(vertices, indices)) {
        if (std::exchange(_reportedMalformed, true)) return;  // once: a broken widget would repeat it every frame
        Log::Warning("[Render] Dropped a draw with malformed geometry (" + std::to_string(vertices.size()) + " vertices, " +
                     std::to_string(indices.size()) + " indices)");
        return;
    }
    if ((texture && texture->IsDestroyed()) || !CanShow(vertices)) {
        ++_stats.culledDraws;
        return;
    }
    if (_stats.drawCalls == 0 || texture != _lastTexture) ++_stats.textureChanges;
    _lastTexture = texture;
    ++_stats.drawCalls;
    _stats.vertices += static_cast<int>(vertices.size());
    _stats.triangles += static_cast<int>((indices.empty() ? vertices.size() : indices.size()) / 3);
    OnDrawGeometry(texture, vertices, indices);
}

void Renderer::SetClip(std::optional<RectInt> clip) {
    _clip = clip;
    OnSetClip(_clip);
}

void Renderer::EndFrame() { OnEndFrame(); }

// One pass over the vertices: their bounds against what is visible, and whether any is opaque enough
// to change a pixel. Cheaper than letting a back end rasterise triangles that leave no trace.
bool Renderer::CanShow(std::span<const Vertex> vertices) const {
    constexpr float invisibleAlpha = 0.5f / 255.f;
    float minX = vertices[0].position.x, maxX = minX;
    float minY = vertices[0].position.y, maxY = minY;
    float maxAlpha = 0;
    for (const Vertex& v : vertices) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
        maxAlpha = std::max(maxAlpha, v.color.a);
    }
    if (maxAlpha < invisibleAlpha) return false;
    const PixelSize size = OutputSize();
    RectInt visible{0, 0, size.w, size.h};
    if (_clip) visible = RectInt::Intersect(visible, *_clip);
    if (visible.IsEmpty()) return false;
    return maxX > static_cast<float>(visible.x) && minX < static_cast<float>(visible.x + visible.width) &&
           maxY > static_cast<float>(visible.y) && minY < static_cast<float>(visible.y + visible.height);
}

}  // namespace Tavolin::Engine

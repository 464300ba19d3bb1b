// The drawing interface every back end implements: clear, textured triangles, clip, present.
// Coordinates are output pixels, origin top-left, y down; the UI converts from its y-up space.
#pragma once

#include "engine/core/Math.hpp"
#include "engine/render/RectInt.hpp"
#include "engine/render/Vertex.hpp"

#include <optional>
#include <span>

namespace Tavolin::Engine {

class Texture;

enum class RendererKind { Window, Offscreen, Null };

struct PixelSize {
    int w = 0, h = 0;
    constexpr bool operator==(const PixelSize&) const = default;
};

// Counted from BeginFrame on. Culled draws are those skipped because nothing of them can show
// (outside the clip or the output, fully transparent, or drawn with a destroyed texture).
// Texture changes are drawn calls whose texture (or none) differs from the call before, the
// first of the frame included: each is a place where a back end has to switch textures.
struct RenderStats {
    int drawCalls = 0;
    int vertices = 0;
    int triangles = 0;
    int culledDraws = 0;
    int textureChanges = 0;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Starts a frame: resets the statistics and the clip, fills the output with one colour.
    void BeginFrame(Color clear);
    // Triangles from `indices` (three per triangle) into `vertices`; without indices the vertices
    // themselves are taken three at a time. A null texture draws plain vertex colour. Malformed
    // input (an index out of range, a count not a multiple of three) draws nothing.
    void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices = {});
    // Pixel rectangle later draws are limited to; nullopt draws everywhere. An empty rect hides all.
    void SetClip(std::optional<RectInt> clip);
    const std::optional<RectInt>& Clip() const { return _clip; }
    // Shows the frame (window) or finishes it (offscreen, null).
    void EndFrame();

    virtual PixelSize OutputSize() const = 0;
    virtual RendererKind Kind() const = 0;
    const RenderStats& FrameStats() const { return _stats; }

protected:
    Renderer() = default;

    virtual void OnBeginFrame(Color clear) = 0;
    virtual void OnDrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) = 0;
    virtual void OnSetClip(const std::optional<RectInt>& clip) = 0;
    virtual void OnEndFrame() = 0;

private:
    bool CanShow(std::span<const Vertex> vertices) const;

    std::optional<RectInt> _clip;
    RenderStats _stats;
    const Texture* _lastTexture = nullptr;  // of the last drawn call this frame
    bool _reportedMalformed = false;
};

}  // namespace Tavolin::Engine

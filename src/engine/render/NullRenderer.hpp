// A renderer that draws nothing and only counts: tests of layout and culling that need no pixels.
// It also lists the textures the frame's draws used, so a test can see which picture a widget drew.
#pragma once

#include "engine/render/Renderer.hpp"

#include <vector>

namespace Tavolin::Engine {

class NullRenderer final : public Renderer {
public:
    NullRenderer(int w, int h) : _size{w, h} {}

    void Resize(int w, int h) { _size = {w, h}; }
    PixelSize OutputSize() const override { return _size; }
    RendererKind Kind() const override { return RendererKind::Null; }

    // Textures of the draws that got through since BeginFrame, in order (null for untextured ones).
    const std::vector<const Texture*>& DrawnTextures() const { return _drawnTextures; }

protected:
    void OnBeginFrame(Color) override { _drawnTextures.clear(); }
    void OnDrawGeometry(const Texture* texture, std::span<const Vertex>, std::span<const int>) override {
        _drawnTextures.push_back(texture);
    }
    void OnSetClip(const std::optional<RectInt>&) override {}
    void OnEndFrame() override {}

private:
    PixelSize _size;
    std::vector<const Texture*> _drawnTextures;
};

}  // namespace Tavolin::Engine

// What the window and offscreen renderers share: drawing through one SDL_Renderer with SDL_RenderGeometry.
// It also keeps the list of live SDL renderers, which is how textures notice a renderer has gone away.
#pragma once

#include "engine/render/Renderer.hpp"

#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Vertex;
struct SDL_Texture;

namespace Tavolin::Engine {

class SdlRenderer : public Renderer {
public:
    ~SdlRenderer() override;

    SDL_Renderer* Native() const { return _native; }
    // Changes whenever the SDL renderer underneath is replaced; never reused.
    uint64_t Generation() const { return _generation; }

    // The generation of a live SDL renderer owned by one of ours, or 0. A texture caching a GPU
    // copy under an older generation knows SDL freed that copy together with the renderer.
    static uint64_t LiveGeneration(SDL_Renderer* renderer);

protected:
    SdlRenderer() = default;
    // Takes ownership of `native` (may be null: a renderer that failed to start draws nothing).
    void Attach(SDL_Renderer* native);
    // Destroys the SDL renderer, which frees every GPU texture made for it.
    void Detach();

    void OnBeginFrame(Color clear) override;
    void OnDrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) override;
    void OnSetClip(const std::optional<RectInt>& clip) override;
    void OnEndFrame() override;

private:
    void DrawOnSoftware(SDL_Texture* native, const Texture* texture, std::span<const int> indices);
    void FlushTriangles(SDL_Texture* native);
    void ReportGeometryFailure();

    SDL_Renderer* _native = nullptr;
    bool _software = false;
    bool _reportedFailure = false;
    uint64_t _generation = 0;
    std::vector<SDL_Vertex> _scratch;     // reused so a frame of draws allocates nothing
    std::vector<SDL_Vertex> _triangles;  // software path: triangles not drawn as rect copies
    std::vector<int> _sequence;          // 0, 1, 2, ... for _triangles
};

}  // namespace Tavolin::Engine

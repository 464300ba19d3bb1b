// A picture the renderers can draw: a CPU copy in RGBA32 plus GPU copies made lazily, one per renderer.
// The CPU copy stays for the offscreen and null paths, for read-backs and for alpha hit tests; a
// deferred texture makes it from its encoded bytes the first time anything needs the pixels.
#pragma once

#include "engine/render/Rgba8.hpp"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace Tavolin::Engine {

enum class TextureFilter { Bilinear, Point };

// Sampling outside 0..1 clamps to the edge texels (SDL's renderers always clamp; there is no
// repeat mode), so tiling is done with geometry, never with uv beyond 1.
class Texture {
public:
    // PNG or JPEG bytes; null when the bytes are neither, fail ImageHeader's checks (larger than
    // ImageHeader::MaxSide, damaged chunks) or do not decode. Safe on a worker thread.
    static std::shared_ptr<Texture> FromEncoded(std::span<const uint8_t> bytes);
    // The same checks as FromEncoded, but the pixels are decoded only when first needed (drawn,
    // read back, hit-tested): the authored sprites load with the configuration, and most of them
    // are not on the first screen. Its size is the header's from the start. A picture that then
    // fails to decode is logged and behaves as destroyed. Main thread only.
    static std::shared_ptr<Texture> FromEncodedDeferred(std::vector<uint8_t> bytes);
    // Decodes deferred textures still waiting, oldest first, until `budgetSeconds` have been spent
    // (at least one when any waits), so that a loading screen can do them ahead of their first
    // draw without holding up a frame. Returns how many still wait. Main thread only.
    static size_t DecodeDeferred(double budgetSeconds);
    // Takes ownership of the surface (freed even on failure) and keeps it as RGBA32.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);
    // One opaque white texel, shared; what untextured quads sample.
    static std::shared_ptr<Texture> SolidWhite();

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    // The CPU copy (RGBA32), null once destroyed. Call MarkDirty() after changing its pixels.
    SDL_Surface* Surface() const;
    // False while a deferred texture still holds only its encoded bytes.
    bool IsDecoded() const { return _encoded.empty(); }
    // One texel; transparent black outside the picture or after Destroy().
    Rgba8 PixelAt(int x, int y) const;

    TextureFilter Filter() const { return _filter; }
    void SetFilter(TextureFilter filter);

    // The CPU copy changed: GPU copies upload it again the next time they are asked for.
    void MarkDirty() { ++_version; }

    // The GPU copy for a renderer, created on first use and cached. Only renderers owned by a
    // Renderer object qualify (it is how a texture learns the renderer has gone away); null for
    // any other renderer and after Destroy(). Main thread only, like all SDL rendering.
    SDL_Texture* Native(SDL_Renderer* renderer) const;

    // Frees the CPU and GPU copies; calling it again is harmless. Once a GPU copy exists this (and
    // the destructor) belongs on the main thread, so let go of drawn textures there.
    void Destroy();
    bool IsDestroyed() const { return _surface == nullptr && _encoded.empty(); }

private:
    explicit Texture(SDL_Surface* rgbaSurface);
    Texture(std::vector<uint8_t> encoded, int width, int height);
    // Makes the CPU copy of a deferred texture, once.
    void Decode() const;

    struct NativeCopy {
        SDL_Renderer* renderer;
        uint64_t generation;  // of the renderer it belongs to; stale once that renderer is gone
        SDL_Texture* texture;
        uint64_t version;     // of the CPU copy last uploaded
    };
    // Forgets copies whose renderer is gone; SDL already freed their textures with the renderer.
    void DropStaleCopies() const;

    mutable SDL_Surface* _surface = nullptr;
    mutable std::vector<uint8_t> _encoded;  // a deferred texture's bytes, until decoded
    int _width = 0, _height = 0;
    TextureFilter _filter = TextureFilter::Bilinear;
    uint64_t _version = 0;
    mutable std::vector<NativeCopy> _natives;
};

}  // namespace Tavolin::Engine

// Decoding into RGBA32 surfaces (JPEGs straight into it) and the per-renderer GPU copies made from them.
// GPU copies are keyed by renderer generation so a destroyed renderer never leaves a dangling one.
#include "engine/render/Texture.hpp"

#include "engine/platform/Log.hpp"
#include "engine/render/ImageHeader.hpp"
#include "engine/render/SdlRenderer.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE declared first
#include <jpeglib.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <deque>
#include <optional>
#include <string>
#include <utility>

namespace Tavolin::Engine {

namespace {

SDL_ScaleMode ToScaleMode(TextureFilter filter) {
    return filter == TextureFilter::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
}

// --- JPEG straight into RGBA32 ---
//
// SDL_image decodes a JPEG into 24-bit RGB, which then needs a whole second pass to become our
// RGBA32; on card art that pass cost a third of the decode. libjpeg-turbo (the same library
// SDL_image uses, with the same default settings) writes RGBA rows itself, so the pixels land in
// the texture's own surface once, identical to what the two passes gave.

struct JpegErrors {
    jpeg_error_mgr manager;  // first, so libjpeg's pointer to it is a pointer to the whole
    std::jmp_buf jump;
    char* why;  // JMSG_LENGTH_MAX characters
};

[[noreturn]] void JpegFailed(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    info->err->format_message(info, errors->why);
    std::longjmp(errors->jump, 1);
}

// Warnings (a file cut short decodes as far as it goes, as SDL_image lets it) stay quiet.
void JpegWarning(j_common_ptr) {}

enum class JpegResult { Decoded, Failed, NotRgb };

// SDL zero-fills the pixels of a surface it allocates; the decoder writes every byte of these
// anyway, so they come from a plain allocation that the surface then owns (SDL_FreeSurface
// frees a surface's pixels with SDL_free unless SDL_PREALLOC is set).
SDL_Surface* UnfilledRgbaSurface(JDIMENSION width, JDIMENSION height) {
    const size_t pitch = static_cast<size_t>(width) * 4;
    void* pixels = SDL_malloc(pitch * height);
    if (!pixels) {
        SDL_OutOfMemory();
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, static_cast<int>(width), static_cast<int>(height), 32,
                                                              static_cast<int>(pitch), SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        SDL_free(pixels);
        return nullptr;
    }
    surface->flags &= ~SDL_PREALLOC;
    return surface;
}

// Plain C state only between setjmp and longjmp: nothing with a destructor may be skipped.
// On Failed, `why` (JMSG_LENGTH_MAX characters) holds libjpeg's reason.
JpegResult DecodeJpegRgba(const uint8_t* bytes, size_t size, SDL_Surface** out, char* why) {
    jpeg_decompress_struct info;
    JpegErrors errors;
    SDL_Surface* volatile surface = nullptr;
    errors.why = why;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = JpegFailed;
    errors.manager.output_message = JpegWarning;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        if (surface) SDL_FreeSurface(surface);
        return JpegResult::Failed;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    // Four-channel (CMYK) files have no RGBA conversion in libjpeg; SDL_image's path handles them.
    if (info.num_components != 1 && info.num_components != 3) {
        jpeg_destroy_decompress(&info);
        return JpegResult::NotRgb;
    }
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    surface = UnfilledRgbaSurface(info.output_width, info.output_height);
    if (!surface) {
        std::snprintf(why, JMSG_LENGTH_MAX, "%s", SDL_GetError());
        jpeg_destroy_decompress(&info);
        return JpegResult::Failed;
    }
    auto* pixels = static_cast<uint8_t*>(surface->pixels);
    while (info.output_scanline < info.output_height) {
        // As many rows per call as the decoder produces at once (the height of one MCU row).
        JSAMPROW rows[16];
        const JDIMENSION count = std::min<JDIMENSION>(16, info.output_height - info.output_scanline);
        for (JDIMENSION i = 0; i < count; ++i)
            rows[i] = pixels + static_cast<ptrdiff_t>(info.output_scanline + i) * surface->pitch;
        jpeg_read_scanlines(&info, rows, count);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    *out = surface;
    return JpegResult::Decoded;
}

// Deferred textures not yet decoded, in the order they were made. Entries of textures freed or
// decoded meanwhile are dropped as the queue is worked through.
std::deque<std::weak_ptr<const Texture>>& DeferredQueue() {
    static std::deque<std::weak_ptr<const Texture>> queue;
    return queue;
}

// Only the two formats we ship, and only files whose structure and size check out: no other
// decoder is in reach of whatever bytes arrive, and no file can make one run away.
std::optional<ImageHeader> AcceptedHeader(std::span<const uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) return std::nullopt;
    std::string why;
    std::optional<ImageHeader> header = ImageHeader::Read(bytes, &why);
    if (!header) Log::Warning("[Render] Image refused: " + why);
    return header;
}

}  // namespace

std::shared_ptr<Texture> Texture::FromEncoded(std::span<const uint8_t> bytes) {
    const std::optional<ImageHeader> header = AcceptedHeader(bytes);
    if (!header) return nullptr;
    if (header->format == ImageHeader::Format::Jpeg) {
        SDL_Surface* surface = nullptr;
        char jpegError[JMSG_LENGTH_MAX];
        const JpegResult result = DecodeJpegRgba(bytes.data(), bytes.size(), &surface, jpegError);
        if (result == JpegResult::Decoded) return FromSurface(surface);
        if (result == JpegResult::Failed) {
            Log::Warning(std::string("[Render] Image did not decode: ") + jpegError);
            return nullptr;
        }
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    SDL_Surface* surface = IMG_LoadTyped_RW(rw, 1, header->format == ImageHeader::Format::Png ? "PNG" : "JPG");
    if (!surface) {
        Log::Warning(std::string("[Render] Image did not decode: ") + IMG_GetError());
        return nullptr;
    }
    return FromSurface(surface);
}

std::shared_ptr<Texture> Texture::FromEncodedDeferred(std::vector<uint8_t> bytes) {
    const std::optional<ImageHeader> header = AcceptedHeader(bytes);
    if (!header) return nullptr;
    auto texture = std::shared_ptr<Texture>(new Texture(std::move(bytes), header->width, header->height));
    DeferredQueue().push_back(texture);
    return texture;
}

size_t Texture::DecodeDeferred(double budgetSeconds) {
    auto& queue = DeferredQueue();
    const auto start = std::chrono::steady_clock::now();
    bool decodedOne = false;
    while (!queue.empty()) {
        if (decodedOne && std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= budgetSeconds)
            break;
        std::shared_ptr<const Texture> texture = queue.front().lock();
        queue.pop_front();
        if (!texture || texture->IsDecoded()) continue;
        texture->Decode();
        decodedOne = true;
    }
    // Drop what is already done, so the count is of textures that still wait.
    std::erase_if(queue, [](const std::weak_ptr<const Texture>& weak) {
        auto texture = weak.lock();
        return !texture || texture->IsDecoded();
    });
    return queue.size();
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (!converted) return nullptr;
        surface = converted;
    }
    if (surface->w <= 0 || surface->h <= 0) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::shared_ptr<Texture>(new Texture(surface));
}

std::shared_ptr<Texture> Texture::SolidWhite() {
    static const std::shared_ptr<Texture> white = [] {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
        if (surface) SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 255));
        return FromSurface(surface);
    }();
    return white;
}

Texture::Texture(SDL_Surface* rgbaSurface) : _surface(rgbaSurface), _width(rgbaSurface->w), _height(rgbaSurface->h) {
    // Blitting this surface elsewhere (text runs, atlases) should blend, as drawing it does.
    SDL_SetSurfaceBlendMode(_surface, SDL_BLENDMODE_BLEND);
}

Texture::Texture(std::vector<uint8_t> encoded, int width, int height)
    : _encoded(std::move(encoded)), _width(width), _height(height) {}

void Texture::Decode() const {
    if (_encoded.empty()) return;
    const std::vector<uint8_t> bytes = std::move(_encoded);
    _encoded.clear();
    std::shared_ptr<Texture> decoded = FromEncoded(bytes);
    // The size was promised by the header; a decoder that disagrees is not believed.
    if (!decoded || decoded->_width != _width || decoded->_height != _height) {
        if (decoded) Log::Warning("[Render] Image decoded to another size than its header gives");
        return;  // nothing to draw from now on: the texture behaves as destroyed
    }
    _surface = std::exchange(decoded->_surface, nullptr);
}

SDL_Surface* Texture::Surface() const {
    Decode();
    return _surface;
}

Texture::~Texture() { Destroy(); }

Rgba8 Texture::PixelAt(int x, int y) const {
    Decode();
    if (!_surface || x < 0 || y < 0 || x >= _width || y >= _height) return {};
    const auto* row = static_cast<const uint8_t*>(_surface->pixels) + static_cast<ptrdiff_t>(y) * _surface->pitch;
    const uint8_t* p = row + x * 4;  // RGBA32 is bytes r, g, b, a in memory order
    return {p[0], p[1], p[2], p[3]};
}

void Texture::SetFilter(TextureFilter filter) {
    _filter = filter;
    DropStaleCopies();
    for (const NativeCopy& copy : _natives) SDL_SetTextureScaleMode(copy.texture, ToScaleMode(_filter));
}

SDL_Texture* Texture::Native(SDL_Renderer* renderer) const {
    Decode();
    if (!_surface || !renderer) return nullptr;
    const uint64_t generation = SdlRenderer::LiveGeneration(renderer);
    if (generation == 0) return nullptr;
    DropStaleCopies();
    auto it = std::find_if(_natives.begin(), _natives.end(),
                           [&](const NativeCopy& c) { return c.renderer == renderer && c.generation == generation; });
    if (it != _natives.end()) {
        if (it->version != _version) {
            SDL_UpdateTexture(it->texture, nullptr, _surface->pixels, _surface->pitch);
            it->version = _version;
        }
        return it->texture;
    }
    // Created in our own pixel format so later uploads of the CPU copy need no conversion here.
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, _width, _height);
    if (!texture) {
        Log::Warning("[Render] Could not create a " + std::to_string(_width) + "x" + std::to_string(_height) +
                     " texture: " + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, _surface->pixels, _surface->pitch);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, ToScaleMode(_filter));
    _natives.push_back({renderer, generation, texture, _version});
    return texture;
}

void Texture::DropStaleCopies() const {
    std::erase_if(_natives, [](const NativeCopy& c) { return SdlRenderer::LiveGeneration(c.renderer) != c.generation; });
}

void Texture::Destroy() {
    DropStaleCopies();
    for (const NativeCopy& copy : _natives) SDL_DestroyTexture(copy.texture);
    _natives.clear();
    if (_surface) SDL_FreeSurface(_surface);
    _surface = nullptr;
    _encoded.clear();
    _encoded.shrink_to_fit();
    _width = _height = 0;
}

}  // namespace Tavolin::Engine

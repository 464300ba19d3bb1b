// What one card's art costs on the main thread when it arrives: decrypting the shipped blob,
// and decrypting plus decoding it into a texture, for a full-size 620 x 880 picture, beside the
// floor it is held against: a plain decode of the same image by SDL_image.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>
#include <cstdint>

#include "data/CardArtCrypto.hpp"
#include "engine/render/Texture.hpp"
#include "ui/cards/CardArtCache.hpp"

using Tavolin::Data::CardArtCrypto;
using Tavolin::Engine::Bytes;
using Tavolin::UI::CardArtCache;

namespace {

constexpr int ArtWidth = 620;
constexpr int ArtHeight = 880;

// Soft gradients with some ripple and grain, so the encoder works as hard as on painted art.
Bytes EncodedArt(bool jpeg) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, ArtWidth, ArtHeight, 32, SDL_PIXELFORMAT_RGBA32);
    uint32_t grain = 12345;
    for (int y = 0; y < ArtHeight; ++y)
        for (int x = 0; x < ArtWidth; ++x) {
            grain = grain * 1664525u + 1013904223u;
            auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            const double ripple = std::sin(x * 0.05) * std::cos(y * 0.03);
            p[0] = static_cast<uint8_t>(120 + 100 * ripple + (grain >> 28));
            p[1] = static_cast<uint8_t>(x * 255 / ArtWidth);
            p[2] = static_cast<uint8_t>(y * 255 / ArtHeight);
            p[3] = 255;
        }
    Bytes buffer(static_cast<size_t>(ArtWidth * ArtHeight * 5));
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    const int status = jpeg ? IMG_SaveJPG_RW(s, rw, 0, 90) : IMG_SavePNG_RW(s, rw, 0);
    const auto size = SDL_RWtell(rw);
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    if (status != 0 || size <= 0) return {};
    buffer.resize(static_cast<size_t>(size));
    return buffer;
}

void CardArtDecrypt(benchmark::State& state) {
    const Bytes image = EncodedArt(state.range(0) != 0);
    if (image.empty()) return state.SkipWithError("this SDL_image cannot encode the picture");
    const Bytes blob = CardArtCrypto::Encrypt(image);
    for (auto _ : state) benchmark::DoNotOptimize(CardArtCrypto::Decrypt(blob));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * blob.size()));
    state.SetLabel(state.range(0) ? "jpeg" : "png");
}
BENCHMARK(CardArtDecrypt)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The floor: the plain image decoded by SDL_image into whatever surface it makes (24-bit RGB for
// a JPEG), with no decryption, checks or conversion.
void PlainImageDecode(benchmark::State& state) {
    const Bytes image = EncodedArt(state.range(0) != 0);
    if (image.empty()) return state.SkipWithError("this SDL_image cannot encode the picture");
    for (auto _ : state) {
        SDL_RWops* rw = SDL_RWFromConstMem(image.data(), static_cast<int>(image.size()));
        SDL_Surface* surface = IMG_Load_RW(rw, 1);
        if (!surface) return state.SkipWithError("the picture did not decode");
        benchmark::DoNotOptimize(surface->pixels);
        SDL_FreeSurface(surface);
    }
    state.SetLabel(state.range(0) ? "jpeg" : "png");
}
BENCHMARK(PlainImageDecode)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The cache's own decode step: what each of the two decodes of a frame spends.
void CardArtDecryptAndDecode(benchmark::State& state) {
    const Bytes image = EncodedArt(state.range(0) != 0);
    if (image.empty()) return state.SkipWithError("this SDL_image cannot encode the picture");
    const Bytes blob = CardArtCrypto::Encrypt(image);
    for (auto _ : state) {
        auto texture = CardArtCache::Decode("CardArt/Bench", &blob);
        if (!texture) return state.SkipWithError("the picture did not decode");
        benchmark::DoNotOptimize(texture->Width());
    }
    state.SetLabel(state.range(0) ? "jpeg" : "png");
}
BENCHMARK(CardArtDecryptAndDecode)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

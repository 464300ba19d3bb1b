// Textures: decoding what the game ships, the CPU copy, GPU copies kept in step with it, and Destroy.
#include "engine/render/Geometry.hpp"
#include "engine/render/ImageHeader.hpp"
#include "engine/render/OffscreenRenderer.hpp"
#include "engine/render/Sprite.hpp"
#include "RenderTestSupport.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>  // before jpeglib.h, which uses FILE
#include <cstdlib>
#include <jpeglib.h>

#include <vector>

#include "engine/platform/Log.hpp"
#include "support/TestImages.hpp"

using namespace Tavolin::Engine;
namespace TestImages = Tavolin::Tests::TestImages;
using namespace RenderTest;

namespace {

// Encodes a surface in memory with SDL_image's own writer; empty if it cannot.
std::vector<uint8_t> Encode(SDL_Surface* surface, bool jpeg) {
    // SDL_RWFromMem writes into this block and cannot grow it, so an encoded picture has to fit in
    // 65536 bytes. The vector must keep its size until the stream is closed, as the stream points
    // into it.
    std::vector<uint8_t> buffer(1 << 16);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    // The 0 leaves the stream open after saving, so its position can still be read below. The
    // quality of 95 applies to JPEG only; PNG loses nothing.
    const int status = jpeg ? IMG_SaveJPG_RW(surface, rw, 0, 95) : IMG_SavePNG_RW(surface, rw, 0);
    // The write position is the encoded length, and it has to be read before the stream is closed.
    // The rest of the buffer is still zeros and is cut off by the resize.
    const auto size = SDL_RWtell(rw);
    SDL_RWclose(rw);
    if (status != 0 || size <= 0) return {};
    buffer.resize(static_cast<size_t>(size));
    return buffer;
}

// 3 x 2: red, green, blue on top; half-clear white, black, clear below.
SDL_Surface* Sample() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
    const Rgba8 pixels[6] = {Red, Green, Blue, {255, 255, 255, 128}, Black, Transparent};
    for (int i = 0; i < 6; ++i) {
        // Rows are reached through pitch because a surface may pad them. For i = 4 this gives row
        // 1, column 1, at pitch + 4 bytes, which is the black pixel.
        auto* p = static_cast<uint8_t*>(s->pixels) + (i / 3) * s->pitch + (i % 3) * 4;
        p[0] = pixels[i].r; p[1] = pixels[i].g; p[2] = pixels[i].b; p[3] = pixels[i].a;
    }
    return s;
}

// A w x h picture with every channel varying on its own (so a swapped channel shows), as a JPEG:
// colour through SDL_image's writer, grey (one component) through libjpeg directly.
std::vector<uint8_t> VariedJpeg(int w, int h, bool grey) {
    // Neighbouring pixels and channels differ, and the sum wraps at 256: x = 3, y = 2, channel 1
    // gives 111 + 22 + 85 = 218, while x = 7, y = 0, channel 0 gives 259, stored as 3.
    const auto value = [](int x, int y, int channel) { return static_cast<uint8_t>((x * 37 + y * 11 + channel * 85) % 256); };
    if (!grey) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
                p[0] = value(x, y, 0), p[1] = value(x, y, 1), p[2] = value(x, y, 2), p[3] = 255;
            }
        std::vector<uint8_t> jpeg = Encode(s, true);
        SDL_FreeSurface(s);
        return jpeg;
    }
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // With out null and size 0, libjpeg allocates the output itself and enlarges it as needed. The
    // block belongs to this function afterwards and is released with free.
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = 1;
    info.in_color_space = JCS_GRAYSCALE;
    // jpeg_set_defaults picks the file's colour space from in_color_space, so that field and
    // input_components have to be set first.
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row(static_cast<size_t>(w));
    while (info.next_scanline < info.image_height) {
        for (int x = 0; x < w; ++x) row[static_cast<size_t>(x)] = value(x, static_cast<int>(info.next_scanline), 0);
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // out and size are only final once jpeg_finish_compress has flushed the last bytes, so the
    // copy comes after it and before the free.
    std::vector<uint8_t> jpeg(out, out + size);
    std::free(out);
    return jpeg;
}

std::vector<uint8_t> SamplePng() {
    SDL_Surface* sample = Sample();
    std::vector<uint8_t> png = Encode(sample, false);
    SDL_FreeSurface(sample);
    return png;
}

}  // namespace

// PNG is lossless, so the colours are compared exactly, the half-clear white with its alpha of 128
// included. Reading outside the picture, at x = 3 or x = -1, must give Transparent and not a
// neighbouring row's pixel.
TEST(RenderTextureDecode, PngBytesKeepEveryPixelAndAlpha) {
    const std::vector<uint8_t> png = SamplePng();
    ASSERT_FALSE(png.empty());
    auto texture = Texture::FromEncoded(png);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_EQ(texture->PixelAt(0, 0), Red);
    EXPECT_EQ(texture->PixelAt(2, 0), Blue);
    EXPECT_EQ(texture->PixelAt(0, 1), (Rgba8{255, 255, 255, 128}));
    EXPECT_EQ(texture->PixelAt(2, 1).a, 0);
    EXPECT_EQ(texture->PixelAt(3, 0), Transparent);
    EXPECT_EQ(texture->PixelAt(-1, 0), Transparent);
}

TEST(RenderTextureDecode, JpegBytesDecode) {
    SDL_Surface* flat = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(flat, nullptr, SDL_MapRGBA(flat->format, 200, 40, 40, 255));
    const std::vector<uint8_t> jpeg = Encode(flat, true);
    SDL_FreeSurface(flat);
    if (jpeg.empty()) GTEST_SKIP() << "this SDL_image cannot write JPEG: " << IMG_GetError();
    auto texture = Texture::FromEncoded(jpeg);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 16);
    // JPEG is lossy even for a flat colour, hence a tolerance of 8 and not equality.
    EXPECT_TRUE(Near(texture->PixelAt(8, 8), {200, 40, 40, 255}, 8));
}

// A JPEG is decoded straight into RGBA32; every pixel must be the one SDL_image's decode gives
// once converted to RGBA32, channel for channel, for colour and grey files and for sizes that
// end part-way through a block.
TEST(RenderTextureDecode, JpegPixelsAreThoseOfSdlImageConvertedToRgba) {
    struct Case {
        int w, h;
        bool grey;
    };
    // 37 x 29 and 23 x 41 are not multiples of 8 in either direction, so their last blocks are
    // partly filled; 64 x 48 divides evenly and serves as the plain case.
    for (const Case& c : {Case{37, 29, false}, Case{64, 48, false}, Case{23, 41, true}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << (c.grey ? " grey" : " colour"));
        const std::vector<uint8_t> jpeg = VariedJpeg(c.w, c.h, c.grey);
        if (jpeg.empty()) GTEST_SKIP() << "this SDL_image cannot write JPEG: " << IMG_GetError();

        // The 1 makes SDL_image close the stream, whether or not it decodes. The stream only
        // points at jpeg's bytes, so the vector has to outlive the call.
        SDL_Surface* decoded = IMG_LoadTyped_RW(SDL_RWFromConstMem(jpeg.data(), static_cast<int>(jpeg.size())), 1, "JPG");
        ASSERT_NE(decoded, nullptr) << IMG_GetError();
        SDL_Surface* expected = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(decoded);
        ASSERT_NE(expected, nullptr);

        auto texture = Texture::FromEncoded(jpeg);
        ASSERT_NE(texture, nullptr);
        ASSERT_EQ(texture->Surface()->format->format, SDL_PIXELFORMAT_RGBA32);
        ASSERT_EQ(texture->Width(), c.w);
        ASSERT_EQ(texture->Height(), c.h);
        // Mismatches are counted and checked once, since a wrong decode of the 37 x 29 picture
        // could otherwise report 1073 separate failures.
        int differing = 0;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                const auto* p = static_cast<const uint8_t*>(expected->pixels) + y * expected->pitch + x * 4;
                if (texture->PixelAt(x, y) != Rgba8{p[0], p[1], p[2], p[3]}) ++differing;
            }
        SDL_FreeSurface(expected);
        EXPECT_EQ(differing, 0);
    }
}

// A JPEG whose structure is sound but which the decoder refuses (12-bit samples) gives nothing,
// and says why, rather than a half-made texture.
TEST(RenderTextureDecode, JpegTheDecoderRefusesGivesNothing) {
    std::vector<uint8_t> jpeg = TestImages::Flat(16, 16, true);
    if (jpeg.empty()) GTEST_SKIP() << "this SDL_image cannot write JPEG: " << IMG_GetError();
    bool patched = false;
    // The search starts after the two bytes that open a JPEG and looks for FF C0, the baseline
    // frame header. With the marker at i, the segment length takes i + 2 and i + 3, so the
    // precision is at i + 4; the loop bound keeps that index inside the vector.
    for (size_t i = 2; i + 4 < jpeg.size() && !patched; ++i) {
        if (jpeg[i] != 0xFF || jpeg[i + 1] != 0xC0) continue;
        jpeg[i + 4] = 12;  // sample precision, the byte after the segment length
        patched = true;
    }
    ASSERT_TRUE(patched);
    LogCapture log;
    EXPECT_EQ(Texture::FromEncoded(jpeg), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Render] Image did not decode"));
}

TEST(RenderTextureDecode, RejectsWhatIsNotAWholePngOrJpeg) {
    SDL_Surface* sample = Sample();
    std::vector<uint8_t> png = Encode(sample, false);
    std::vector<uint8_t> bmp(4096);
    SDL_RWops* rw = SDL_RWFromMem(bmp.data(), static_cast<int>(bmp.size()));
    SDL_SaveBMP_RW(sample, rw, 0);
    bmp.resize(static_cast<size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(sample);

    // The first half still starts with the PNG signature, so checking the opening bytes is not
    // enough to refuse it.
    const std::vector<uint8_t> truncated(png.begin(), png.begin() + static_cast<ptrdiff_t>(png.size() / 2));
    const std::vector<uint8_t> noise{0x89, 'P', 'N', 'G', 1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(Texture::FromEncoded({}), nullptr);
    EXPECT_EQ(Texture::FromEncoded(truncated), nullptr);
    EXPECT_EQ(Texture::FromEncoded(noise), nullptr);
    EXPECT_EQ(Texture::FromEncoded(bmp), nullptr);  // a valid image, but not one we ship
}

TEST(RenderTextureDecode, PicturesBeyondTheSizeCapAreRefusedFromTheirHeaderAlone) {
    const std::vector<uint8_t> smallJpeg = TestImages::Flat(16, 16, true);
    if (smallJpeg.empty()) GTEST_SKIP() << "this SDL_image cannot write JPEG: " << IMG_GetError();
    // At four bytes a pixel, 65497 x 65496 would need about 17.2 GB and 30992 x 27493 about 3.4
    // GB. The last two rows go just one past MaxSide, one in width and one in height, so both
    // sides are held to the limit.
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } refused[] = {
        // Small files whose headers ask for gigabytes: nothing may be allocated for them.
        {"JPEG declaring 65497 x 65496", TestImages::WithJpegSize(smallJpeg, 65497, 65496)},
        {"JPEG declaring 30992 x 27493", TestImages::WithJpegSize(smallJpeg, 30992, 27493)},
        {"JPEG declaring no height", TestImages::WithJpegSize(smallJpeg, 16, 0)},
        {"JPEG one pixel too wide", TestImages::Flat(ImageHeader::MaxSide + 1, 8, true)},
        {"PNG one pixel too tall", TestImages::Flat(1, ImageHeader::MaxSide + 1, false)},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.bytes.empty());
        LogCapture log;
        EXPECT_EQ(Texture::FromEncoded(c.bytes), nullptr);
        // The wording matters: a picture turned away by its header logs "Image refused", while one
        // the decoder gives up on logs "Image did not decode".
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Render] Image refused: "));
    }
    // MaxSide itself is allowed, so the limit is inclusive.
    for (bool jpeg : {true, false}) {
        SCOPED_TRACE(jpeg ? "JPEG at the cap" : "PNG at the cap");
        auto texture = Texture::FromEncoded(TestImages::Flat(ImageHeader::MaxSide, 8, jpeg));
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->Width(), ImageHeader::MaxSide);
    }
}

TEST(RenderTextureDecode, DamagedPngChunksAreRefusedWithoutEverReachingTheDecoder) {
    const std::vector<uint8_t> png = TestImages::Flat(16, 16, false);
    ASSERT_FALSE(png.empty());
    const struct {
        const char* name;
        std::vector<uint8_t> chunk;
    } cases[] = {
        // SDL_image's reader ignores reads past the end, so libpng reads stale bytes as chunks
        // with failing checksums for minutes, one warning each.
        {"pHYs whose length runs past the end", TestImages::PngChunk("pHYs", TestImages::PhysData(), 0x00FFFFFF)},
        {"pHYs that fails its checksum", TestImages::PngChunk("pHYs", TestImages::PhysData(), -1, 0x12345678)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> damaged = TestImages::WithChunkAfterHeader(png, c.chunk);
        // Decoded in a child, so that a decoder that hangs fails this test instead of stalling it.
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // SIGALRM ends the child after 30 seconds, which also bounds the parent's wait. _exit
        // leaves at once, without running the test framework or exit handlers a second time.
        // Status 0 means the file was refused and 1 that it decoded.
        if (child == 0) {
            ::alarm(30);
            ::_exit(Texture::FromEncoded(damaged) == nullptr ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // WEXITSTATUS only has a meaning after a normal exit, so a child ended by a signal, the
        // alarm's included, is ruled out first.
        ASSERT_TRUE(WIFEXITED(status)) << "the decoder hung or crashed (signal " << WTERMSIG(status) << ")";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the damaged file decoded";
    }
    // The same chunk, undamaged, is welcome.
    EXPECT_NE(Texture::FromEncoded(TestImages::WithChunkAfterHeader(png, TestImages::PngChunk("pHYs", TestImages::PhysData()))),
              nullptr);
}

TEST(RenderTextureSurface, OtherFormatsBecomeRgba32) {
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 24, SDL_PIXELFORMAT_RGB24);
    auto* p = static_cast<uint8_t*>(rgb->pixels);
    // RGB24 packs three bytes per pixel, so p[3] already belongs to the second pixel. The format
    // has no alpha, and the converted pixels come out opaque.
    p[0] = 10; p[1] = 20; p[2] = 30; p[3] = 40; p[4] = 50; p[5] = 60;
    auto texture = Texture::FromSurface(rgb);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->PixelAt(0, 0), (Rgba8{10, 20, 30, 255}));
    EXPECT_EQ(texture->PixelAt(1, 0), (Rgba8{40, 50, 60, 255}));
    EXPECT_EQ(Texture::FromSurface(nullptr), nullptr);
}

TEST(RenderTextureSurface, SolidWhiteIsOneSharedOpaqueTexel) {
    auto white = Texture::SolidWhite();
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white, Texture::SolidWhite());
    EXPECT_EQ(white->Width(), 1);
    EXPECT_EQ(white->PixelAt(0, 0), (Rgba8{255, 255, 255, 255}));
}

TEST(RenderTextureNative, CachedPerRendererAndRefreshedWhenMarkedDirty) {
    OffscreenRenderer renderer(16, 16);
    auto texture = PaintedTexture(1, 1, [](int, int) { return Red; });
    SDL_Texture* first = texture->Native(renderer.Native());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(texture->Native(renderer.Native()), first);

    GeometryBuffer quad;
    Geometry::AppendSimple(quad, Quad::FromScreenRect(0, 0, 16, 16), Color::White(), nullptr);
    renderer.BeginFrame(Color::Black());
    renderer.DrawGeometry(texture.get(), quad.vertices, quad.indices);
    EXPECT_TRUE(Near(renderer.Pixel(8, 8), Red));

    auto* p = static_cast<uint8_t*>(texture->Surface()->pixels);
    // Only the colour bytes change and alpha stays as it was. Writing to the surface tells the
    // texture nothing, so MarkDirty has to follow before the next draw or the GPU copy would stay
    // red.
    p[0] = 0; p[1] = 0; p[2] = 255;
    texture->MarkDirty();
    renderer.BeginFrame(Color::Black());
    renderer.DrawGeometry(texture.get(), quad.vertices, quad.indices);
    EXPECT_TRUE(Near(renderer.Pixel(8, 8), Blue));
    EXPECT_EQ(texture->Native(renderer.Native()), first);  // updated in place, not re-created
}

TEST(RenderTextureNative, OnlyForRenderersWeOwn) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* foreign = SDL_CreateSoftwareRenderer(target);
    auto texture = PaintedTexture(1, 1, [](int, int) { return Red; });
    EXPECT_EQ(texture->Native(foreign), nullptr);
    EXPECT_EQ(texture->Native(nullptr), nullptr);
    // A software renderer draws into the surface it was given, so the renderer goes first and its
    // target after it.
    SDL_DestroyRenderer(foreign);
    SDL_FreeSurface(target);
}

TEST(RenderTextureNative, DestroyFreesBothCopiesAndMayRepeat) {
    OffscreenRenderer renderer(8, 8);
    auto texture = PaintedTexture(4, 2, [](int, int) { return Red; });
    // A GPU copy is made first so that Destroy has both copies to release.
    ASSERT_NE(texture->Native(renderer.Native()), nullptr);
    texture->Destroy();
    EXPECT_TRUE(texture->IsDestroyed());
    EXPECT_EQ(texture->Surface(), nullptr);
    EXPECT_EQ(texture->Width(), 0);
    // A destroyed texture gives no GPU copy even for a renderer that had one.
    EXPECT_EQ(texture->Native(renderer.Native()), nullptr);
    EXPECT_EQ(texture->PixelAt(0, 0), Transparent);
    texture->Destroy();
    EXPECT_TRUE(texture->IsDestroyed());
}

TEST(RenderTextureNative, FilterAppliesToCopiesMadeBeforeAndAfter) {
    OffscreenRenderer renderer(8, 8);
    auto texture = PaintedTexture(2, 2, [](int, int) { return Red; });
    EXPECT_EQ(texture->Filter(), TextureFilter::Bilinear);
    SDL_Texture* native = texture->Native(renderer.Native());
    SDL_ScaleMode mode{};
    SDL_GetTextureScaleMode(native, &mode);
    EXPECT_EQ(mode, SDL_ScaleModeLinear);
    texture->SetFilter(TextureFilter::Point);
    // native is asked again without another Native call, so SetFilter itself must reach copies
    // that already exist.
    SDL_GetTextureScaleMode(native, &mode);
    EXPECT_EQ(mode, SDL_ScaleModeNearest);
    OffscreenRenderer second(8, 8);
    SDL_GetTextureScaleMode(texture->Native(second.Native()), &mode);
    EXPECT_EQ(mode, SDL_ScaleModeNearest);
}

TEST(RenderSprite, CoversTheWholeTexture) {
    auto texture = PaintedTexture(30, 20, [](int, int) { return Red; });
    auto sprite = Sprite::FromTexture(texture, {1, 2, 3, 4});
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect, Rect(0, 0, 30, 20));
    EXPECT_EQ(sprite->Size(), Vec2(30, 20));
    EXPECT_TRUE(sprite->HasBorder());
    EXPECT_FALSE(Sprite::FromTexture(texture)->HasBorder());
    EXPECT_EQ(Sprite::FromTexture(nullptr), nullptr);
}

// --- Deferred textures: the authored pictures, decoded when first needed ---

TEST(RenderTextureDeferred, KnowsItsSizeAtOnceAndDecodesOnFirstUse) {
    Texture::DecodeDeferred(1e9);  // whatever earlier tests left waiting
    const std::vector<uint8_t> png = SamplePng();
    ASSERT_FALSE(png.empty());
    auto texture = Texture::FromEncodedDeferred(png);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);
    // Reading the width and height must not start the decode; PixelAt is the call that does.
    EXPECT_FALSE(texture->IsDecoded());
    EXPECT_FALSE(texture->IsDestroyed());
    EXPECT_EQ(texture->PixelAt(1, 0), Green);
    EXPECT_TRUE(texture->IsDecoded());
    EXPECT_EQ(texture->PixelAt(1, 1), Black);
    // Drawing is a first use too.
    auto drawn = Texture::FromEncodedDeferred(png);
    OffscreenRenderer renderer(4, 4);
    EXPECT_NE(drawn->Native(renderer.Native()), nullptr);
    EXPECT_TRUE(drawn->IsDecoded());
}

TEST(RenderTextureDeferred, RefusesWhatFromEncodedRefusesAndADecodeFailingLateLeavesItDestroyed) {
    LogCapture log;
    EXPECT_EQ(Texture::FromEncodedDeferred({1, 2, 3, 4}), nullptr);
    EXPECT_EQ(Texture::FromEncodedDeferred({}), nullptr);
    // Sound chunks around a compressed stream that is not one: only decoding finds out.
    const std::vector<uint8_t> broken = TestImages::WithChunkAfterHeader(
        TestImages::Flat(16, 16, false), TestImages::PngChunk("IDAT", {0xde, 0xad, 0xbe, 0xef, 1, 2, 3, 4}));
    // FromEncoded decodes at once, so null here proves the sample bad, while the deferred call
    // below still accepts it.
    ASSERT_EQ(Texture::FromEncoded(broken), nullptr) << "the sample was meant not to decode";
    auto texture = Texture::FromEncodedDeferred(broken);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 16);
    EXPECT_FALSE(texture->IsDestroyed());
    // Surface() is the first use here: the decode runs, fails, gives null and leaves the texture
    // destroyed. The checks above have to come before it for that reason.
    EXPECT_EQ(texture->Surface(), nullptr);
    EXPECT_TRUE(texture->IsDestroyed());
    EXPECT_EQ(texture->PixelAt(0, 0), Transparent);
}

TEST(RenderTextureDeferred, DecodingAheadGoesOldestFirstAndSkipsWhatIsGoneOrDone) {
    // The waiting list is shared between tests, so it is emptied first; otherwise leftovers would
    // change the counts below.
    Texture::DecodeDeferred(1e9);
    const std::vector<uint8_t> png = TestImages::Flat(8, 8, false);
    auto first = Texture::FromEncodedDeferred(png);
    auto second = Texture::FromEncodedDeferred(png);
    auto third = Texture::FromEncodedDeferred(png);
    auto fourth = Texture::FromEncodedDeferred(png);
    // No budget still decodes one, so that waiting always makes progress.
    EXPECT_EQ(Texture::DecodeDeferred(0), 3u);
    // DecodeDeferred returns how many are still waiting: one of four was decoded, which leaves 3.
    EXPECT_TRUE(first->IsDecoded());
    EXPECT_FALSE(second->IsDecoded());
    third->PixelAt(0, 0);  // drawn meanwhile
    fourth.reset();        // let go of
    // This call decodes second. third is already decoded and fourth is gone, so neither counts as
    // waiting and the result is 0, not 2.
    EXPECT_EQ(Texture::DecodeDeferred(0), 0u);
    EXPECT_TRUE(second->IsDecoded());
    EXPECT_EQ(Texture::DecodeDeferred(1e9), 0u);
}

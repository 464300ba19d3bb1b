// Image headers: sizes read from real files, and the damaged or hostile shapes refused before
// any decoder sees them.
#include "engine/render/ImageHeader.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestImages.hpp"

using namespace Tavolin::Engine;
namespace TestImages = Tavolin::Tests::TestImages;

namespace {

using Bytes = std::vector<uint8_t>;

// Copies the parts in the order given, so a case below can drop, repeat or reorder whole PNG or
// JPEG pieces.
Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A progressive-style JPEG skeleton: SOI, a 16 x 16 one-component frame, `scans` scans of one
// entropy byte each, EOI.
Bytes JpegWithScans(int scans, bool frameFirst = true) {
    const Bytes soi = {0xFF, 0xD8};
    // The length 11 counts itself: two length bytes, the depth 8, height 16, width 16, the
    // component count and three bytes for that component.
    const Bytes frame = {0xFF, 0xC2, 0, 11, 8, 0, 16, 0, 16, 1, 1, 0x11, 0};
    Bytes scanPart;
    for (int i = 0; i < scans; ++i) {
        // The length 8 covers the bytes up to the last 0 of the scan header. The data after it
        // ends in FF 00, a stuffed byte and not a marker, so a reader has to step over it to find
        // the next segment.
        const Bytes sos = {0xFF, 0xDA, 0, 8, 1, 1, 0, 0, 63, 0, 0x5A, 0xFF, 0x00};
        scanPart.insert(scanPart.end(), sos.begin(), sos.end());
    }
    return frameFirst ? Join({soi, frame, scanPart, {0xFF, 0xD9}}) : Join({soi, scanPart, frame, {0xFF, 0xD9}});
}

}  // namespace

TEST(ImageHeader, RealFilesGiveTheirFormatAndSize) {
    for (bool jpeg : {false, true}) {
        SCOPED_TRACE(jpeg ? "JPEG" : "PNG");
        // Width and height differ, so a reader that swaps them fails.
        const Bytes file = TestImages::Flat(37, 21, jpeg);
        if (file.empty()) GTEST_SKIP() << "this SDL_image cannot write the format";
        const auto header = ImageHeader::Read(file);
        ASSERT_TRUE(header.has_value());
        EXPECT_EQ(header->format, jpeg ? ImageHeader::Format::Jpeg : ImageHeader::Format::Png);
        EXPECT_EQ(header->width, 37);
        EXPECT_EQ(header->height, 21);
    }
    // Exactly the limit is still accepted; the table below refuses one scan more.
    EXPECT_TRUE(ImageHeader::Read(JpegWithScans(ImageHeader::MaxJpegScans)).has_value());
}

TEST(ImageHeader, DamagedOrHostileShapesAreRefusedWithAReason) {
    const Bytes png = TestImages::Flat(4, 4, false);
    // The slices below cut at fixed offsets, which an empty file does not have.
    ASSERT_FALSE(png.empty());
    const Bytes signature(png.begin(), png.begin() + 8);
    // The header chunk is 25 bytes: length 4, type 4, data 13 and checksum 4. It therefore ends at
    // offset 33, where the rest begins.
    const Bytes header(png.begin() + 8, png.begin() + 33);
    const Bytes iend = TestImages::PngChunk("IEND", {});
    const Bytes rest(png.begin() + 33, png.end());
    const struct {
        const char* name;
        Bytes bytes;
        const char* why;
    } cases[] = {
        {"nothing", {}, "neither a PNG nor a JPEG file"},
        {"PNG without image data", Join({signature, header, iend}), "PNG has no image data"},
        {"PNG cut before IEND", Bytes(png.begin(), png.end() - 12), "PNG ends before its IEND chunk"},
        {"PNG chunk of a bad type", TestImages::WithChunkAfterHeader(png, TestImages::PngChunk("p1Ys", {1})),
         "PNG chunk has an invalid type"},
        {"PNG with two headers", Join({signature, header, header, rest}), "PNG has a second header chunk"},
        {"PNG starting with data", Join({signature, rest}), "PNG does not start with its header chunk"},
        {"JPEG with too many scans", JpegWithScans(ImageHeader::MaxJpegScans + 1), "JPEG has too many scans"},
        {"JPEG scan before its frame", JpegWithScans(1, false), "JPEG scan comes before the frame header"},
        {"JPEG segment past the end", {0xFF, 0xD8, 0xFF, 0xE0, 0x40, 0x00, 1, 2}, "JPEG segment runs past the end of the file"},
        {"JPEG without a picture", {0xFF, 0xD8, 0xFF, 0xD9}, "JPEG has no picture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        EXPECT_FALSE(ImageHeader::Read(c.bytes, &why).has_value());
        // Comparing the exact reason keeps a case from passing because some other check refused it
        // first.
        EXPECT_EQ(why, c.why);
    }
}

// What a PNG or JPEG file declares about itself, read from its structure without decoding a
// pixel, and whether it is sound enough to be handed to a decoder at all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace Tavolin::Engine {

struct ImageHeader {
    enum class Format { Png, Jpeg };

    // Larger than anything we ship (card art, 1080 x 1920 backgrounds) and small enough that the
    // decoded picture, 64 MB at most, never threatens a phone.
    static constexpr int MaxSide = 4096;
    // Progressive JPEGs carry about ten scans; each scan is a pass over the whole picture, so a
    // small file of thousands would take minutes to decode.
    static constexpr int MaxJpegScans = 64;

    Format format = Format::Png;
    int width = 0;
    int height = 0;

    // The header when the bytes are a PNG whose chunks all lie within the bytes, carry correct
    // checksums and end with IEND, or a JPEG whose segments lie within the bytes, with one frame
    // header and at most MaxJpegScans scans; and the picture is at most MaxSide on either side.
    // None otherwise, with the reason in `why` when given. Linear in the size of the bytes.
    static std::optional<ImageHeader> Read(std::span<const std::uint8_t> bytes, std::string* why = nullptr);
};

}  // namespace Tavolin::Engine

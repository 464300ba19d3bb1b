// Structure checks of PNG and JPEG files before they reach SDL_image. Its PNG reader ignores
// short reads, so a chunk whose length runs past the end makes libpng read stale bytes as chunks
// for minutes; and neither decoder is told a size limit. Both are settled here, up front.
#include "engine/render/ImageHeader.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace Tavolin::Engine {

namespace {

// Needs four readable bytes at p, so callers check bounds first. Widening each byte before the
// shift keeps a high first byte from overflowing a signed int.
std::uint32_t BigEndian32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

unsigned BigEndian16(const std::uint8_t* p) { return unsigned{p[0]} << 8 | p[1]; }

// The CRC-32 of PNG chunks (the ISO 3309 polynomial, reflected).
std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    // Built once, on the first call. Entry n holds the result of eight single-bit steps on byte n,
    // so the loop below spends one lookup per byte.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::uint8_t b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

bool IsLetter(std::uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The failure exit of both readers. `why` may be null, and it is written only here, so a
// successful read leaves the caller's string as it was.
std::optional<ImageHeader> Refuse(std::string* why, const char* reason) {
    if (why) *why = reason;
    return std::nullopt;
}

// Compares unsigned values, so a PNG side of 0x80000000 counts as too large rather than negative.
// Once this passes, the casts to int lose nothing.
bool SizeAllowed(unsigned width, unsigned height) {
    return width > 0 && height > 0 && width <= ImageHeader::MaxSide && height <= ImageHeader::MaxSide;
}

constexpr std::array<std::uint8_t, 8> PngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Expects the signature to be matched already and walks the chunks after it: length, type, data,
// checksum. The only successful way out is IEND; bytes after it are not looked at.
std::optional<ImageHeader> ReadPng(std::span<const std::uint8_t> bytes, std::string* why) {
    ImageHeader header;
    header.format = ImageHeader::Format::Png;
    bool seenHeader = false;
    bool seenData = false;
    std::size_t at = PngSignature.size();
    for (;;) {
        // The smallest chunk takes 12 bytes: 4 each for length, type and checksum. `at` never
        // passes the end, because the length check below covers the whole step, so this
        // subtraction cannot wrap.
        if (bytes.size() - at < 12) return Refuse(why, "PNG ends before its IEND chunk");
        const std::uint32_t length = BigEndian32(&bytes[at]);
        const std::uint8_t* type = &bytes[at + 4];
        // The length is compared with what is left instead of being added to `at`, so a huge value
        // cannot overflow. With 20 bytes left, at most 8 may be data.
        if (length > 0x7FFFFFFFu || length > bytes.size() - at - 12)
            return Refuse(why, "PNG chunk runs past the end of the file");
        for (int i = 0; i < 4; ++i)
            if (!IsLetter(type[i])) return Refuse(why, "PNG chunk has an invalid type");
        // The checksum covers type and data but not the length field.
        const std::span<const std::uint8_t> typeAndData = bytes.subspan(at + 4, 4 + length);
        if (Crc32(typeAndData) != BigEndian32(&bytes[at + 8 + length]))
            return Refuse(why, "PNG chunk fails its checksum");
        const std::uint8_t* data = type + 4;
        const std::string_view name(reinterpret_cast<const char*>(type), 4);
        // Requiring 13 bytes here also makes the two 4-byte reads of width and height stay inside
        // the chunk.
        if (!seenHeader) {
            if (name != "IHDR" || length != 13) return Refuse(why, "PNG does not start with its header chunk");
            seenHeader = true;
            const std::uint32_t width = BigEndian32(data);
            const std::uint32_t height = BigEndian32(data + 4);
            if (!SizeAllowed(width, height)) return Refuse(why, "PNG picture is empty or larger than allowed");
            header.width = static_cast<int>(width);
            header.height = static_cast<int>(height);
        } else if (name == "IHDR") {
            return Refuse(why, "PNG has a second header chunk");
        } else if (name == "IDAT") {
            seenData = true;
        } else if (name == "IEND") {
            if (!seenData) return Refuse(why, "PNG has no image data");
            return header;
        }
        // IHDR at 8 with length 13 puts the next chunk at 33.
        at += 12 + length;
    }
}

// Expects FF D8 FF at the start. Segments are skipped by their length, scan data byte by byte;
// unlike IEND in a PNG, the end marker is not required.
std::optional<ImageHeader> ReadJpeg(std::span<const std::uint8_t> bytes, std::string* why) {
    ImageHeader header;
    header.format = ImageHeader::Format::Jpeg;
    bool seenFrame = false;
    int scans = 0;
    std::size_t at = 2;  // past SOI
    while (at < bytes.size()) {
        if (bytes[at] != 0xFF) return Refuse(why, "JPEG has bytes outside any segment");
        while (at < bytes.size() && bytes[at] == 0xFF) ++at;  // fill bytes
        if (at >= bytes.size()) break;
        const std::uint8_t marker = bytes[at++];
        if (marker == 0xD9) break;  // EOI
        // These markers stand alone; reading a length here would take the following bytes for one.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
        if (marker == 0x00 || marker == 0xD8) return Refuse(why, "JPEG has a misplaced marker");
        if (bytes.size() - at < 2) return Refuse(why, "JPEG segment runs past the end of the file");
        const unsigned length = BigEndian16(&bytes[at]);
        // The length counts its own two bytes but not the marker, so 2 means an empty segment and
        // anything less is invalid.
        if (length < 2 || length > bytes.size() - at) return Refuse(why, "JPEG segment runs past the end of the file");
        const std::uint8_t* data = &bytes[at + 2];
        // C4, C8 and CC lie in the frame range but are not frame headers: Huffman tables, a
        // reserved code and arithmetic coding settings.
        const bool frame = (marker >= 0xC0 && marker <= 0xCF) && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (seenFrame) return Refuse(why, "JPEG has a second frame header");
            // Eight bytes hold length, precision, height, width and component count, so the reads
            // below stay inside the segment.
            if (length < 8) return Refuse(why, "JPEG frame header is too short");
            seenFrame = true;
            const unsigned height = BigEndian16(data + 1);
            const unsigned width = BigEndian16(data + 3);
            // A height of 0 defers it to a later marker that our decoder does not read.
            if (!SizeAllowed(width, height)) return Refuse(why, "JPEG picture is empty or larger than allowed");
            header.width = static_cast<int>(width);
            header.height = static_cast<int>(height);
        }
        // For SOS this passes only the scan's header, leaving `at` on its coded data.
        at += length;
        if (marker != 0xDA) continue;  // SOS: entropy-coded data follows, up to the next marker
        if (!seenFrame) return Refuse(why, "JPEG scan comes before the frame header");
        // The 64th scan still passes and the 65th is refused.
        if (++scans > ImageHeader::MaxJpegScans) return Refuse(why, "JPEG has too many scans");
        while (at < bytes.size()) {
            if (bytes[at] == 0xFF && at + 1 < bytes.size()) {
                const std::uint8_t next = bytes[at + 1];
                // FF 00 is an escaped data byte, FF FF is fill and D0 to D7 are restart markers
                // inside the scan. Any other pair ends it, with `at` left on the FF that the outer
                // loop expects.
                if (next != 0x00 && next != 0xFF && !(next >= 0xD0 && next <= 0xD7)) break;
            }
            ++at;
        }
    }
    // A file cut short after its scans still decodes (the decoder finishes the picture in grey).
    if (!seenFrame || scans == 0) return Refuse(why, "JPEG has no picture");
    return header;
}

}  // namespace

// The length tests come first, so short or empty input is refused without reading past its end.
std::optional<ImageHeader> ImageHeader::Read(std::span<const std::uint8_t> bytes, std::string* why) {
    if (bytes.size() >= PngSignature.size() && std::equal(PngSignature.begin(), PngSignature.end(), bytes.begin()))
        return ReadPng(bytes, why);
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return ReadJpeg(bytes, why);
    return Refuse(why, "neither a PNG nor a JPEG file");
}

}  // namespace Tavolin::Engine

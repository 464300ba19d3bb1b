// Small PNG and JPEG files made in memory for the decoding tests, and the surgery that gives
// them the shapes of damaged or hostile files: a frame header declaring another size, a chunk
// with a length or checksum that lies.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Tavolin::Tests::TestImages {

// A w x h picture of one opaque colour, encoded by SDL_image's own writers; empty if it cannot.
inline std::vector<std::uint8_t> Flat(int w, int h, bool jpeg) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return {};
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 40, 40, 255));
    std::vector<std::uint8_t> buffer(1 << 20);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    const int status = jpeg ? IMG_SaveJPG_RW(surface, rw, 0, 90) : IMG_SavePNG_RW(surface, rw, 0);
    const auto size = SDL_RWtell(rw);
    SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    if (status != 0 || size <= 0) return {};
    buffer.resize(static_cast<std::size_t>(size));
    return buffer;
}

// The JPEG with its frame header (SOF0, as libjpeg writes it) declaring w x h instead.
inline std::vector<std::uint8_t> WithJpegSize(std::vector<std::uint8_t> jpeg, unsigned w, unsigned h) {
    for (std::size_t i = 2; i + 9 <= jpeg.size(); ++i) {
        if (jpeg[i] != 0xFF || jpeg[i + 1] != 0xC0) continue;
        jpeg[i + 5] = static_cast<std::uint8_t>(h >> 8);
        jpeg[i + 6] = static_cast<std::uint8_t>(h);
        jpeg[i + 7] = static_cast<std::uint8_t>(w >> 8);
        jpeg[i + 8] = static_cast<std::uint8_t>(w);
        break;
    }
    return jpeg;
}

inline std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    return crc ^ 0xFFFFFFFFu;
}

inline void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// One chunk: its length field says `length` (the data's own length unless given), its checksum
// is right unless `crc` is given.
inline std::vector<std::uint8_t> PngChunk(const std::string& type, const std::vector<std::uint8_t>& data,
                                          std::int64_t length = -1, std::int64_t crc = -1) {
    std::vector<std::uint8_t> chunk;
    PutBigEndian(chunk, static_cast<std::uint32_t>(length >= 0 ? length : static_cast<std::int64_t>(data.size())));
    chunk.insert(chunk.end(), type.begin(), type.end());
    chunk.insert(chunk.end(), data.begin(), data.end());
    const std::uint32_t right = Crc32(chunk.data() + 4, chunk.size() - 4);
    PutBigEndian(chunk, crc >= 0 ? static_cast<std::uint32_t>(crc) : right);
    return chunk;
}

// The PNG with `chunk` inserted right after its header chunk (signature 8 bytes, IHDR 25).
inline std::vector<std::uint8_t> WithChunkAfterHeader(std::vector<std::uint8_t> png,
                                                      const std::vector<std::uint8_t>& chunk) {
    png.insert(png.begin() + 33, chunk.begin(), chunk.end());
    return png;
}

// A pHYs chunk's data: 2835 pixels a metre both ways.
inline std::vector<std::uint8_t> PhysData() { return {0, 0, 0x0B, 0x13, 0, 0, 0x0B, 0x13, 1}; }

}  // namespace Tavolin::Tests::TestImages

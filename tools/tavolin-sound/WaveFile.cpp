// The RIFF header by hand (little-endian fields) and samples rounded to 16 bits; no dither, so
// the same buffer always gives the same bytes.
#include "WaveFile.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace Tavolin::Sound {

namespace {

void PutU32(std::vector<char>& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(char((value >> (8 * i)) & 0xff));
}

void PutU16(std::vector<char>& out, uint16_t value) {
    out.push_back(char(value & 0xff));
    out.push_back(char(value >> 8));
}

void PutTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

bool WriteWave(const std::filesystem::path& path, const Buffer& buffer) {
    constexpr uint16_t channels = 1;
    constexpr uint16_t bytesPerSample = 2;
    const uint32_t dataSize = uint32_t(buffer.samples.size() * bytesPerSample);

    std::vector<char> bytes;
    bytes.reserve(44 + dataSize);
    PutTag(bytes, "RIFF");
    PutU32(bytes, 36 + dataSize);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    PutU32(bytes, 16);
    PutU16(bytes, 1);  // PCM
    PutU16(bytes, channels);
    PutU32(bytes, SampleRate);
    PutU32(bytes, SampleRate * channels * bytesPerSample);
    PutU16(bytes, channels * bytesPerSample);
    PutU16(bytes, 8 * bytesPerSample);
    PutTag(bytes, "data");
    PutU32(bytes, dataSize);
    for (const float s : buffer.samples) {
        const long value = std::clamp(std::lround(double(s) * 32767), -32768L, 32767L);
        PutU16(bytes, uint16_t(int16_t(value)));
    }

    // Written beside the target and renamed over it, so a reader never sees half a file.
    std::filesystem::path partial = path;
    partial += ".partial";
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        if (!file.write(bytes.data(), std::streamsize(bytes.size()))) return false;
    }
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    if (!error) return true;
    std::filesystem::remove(partial, error);
    return false;
}

}  // namespace Tavolin::Sound

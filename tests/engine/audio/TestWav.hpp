// Builds WAV files in memory for the audio tests: a sine of a given length, 16-bit PCM, so no
// binary fixtures live in the repository.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

namespace Tavolin::Tests {

inline void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

inline void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

inline void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// `extraChunk` puts a "LIST" chunk of that many bytes between "fmt " and "data", as many editors do.
inline std::vector<uint8_t> MakeSineWav(double seconds, uint32_t sampleRate = 22050,
                                        uint16_t channels = 1, uint32_t extraChunk = 0) {
    const uint32_t frames = uint32_t(std::lround(seconds * sampleRate));
    const uint32_t dataSize = frames * channels * 2;
    const uint32_t extra = extraChunk ? 8 + extraChunk + (extraChunk & 1) : 0;
    std::vector<uint8_t> out;
    PutTag(out, "RIFF");
    PutU32(out, 4 + (8 + 16) + extra + (8 + dataSize));
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, channels);
    PutU32(out, sampleRate);
    PutU32(out, sampleRate * channels * 2);
    PutU16(out, uint16_t(channels * 2));
    PutU16(out, 16);
    if (extraChunk) {
        PutTag(out, "LIST");
        PutU32(out, extraChunk);
        out.insert(out.end(), extraChunk + (extraChunk & 1), uint8_t('x'));
    }
    PutTag(out, "data");
    PutU32(out, dataSize);
    for (uint32_t i = 0; i < frames; ++i) {
        const double t = double(i) / sampleRate;
        const auto sample = int16_t(std::lround(8000 * std::sin(2 * std::numbers::pi * 440 * t)));
        for (uint16_t c = 0; c < channels; ++c) PutU16(out, uint16_t(sample));
    }
    return out;
}

}  // namespace Tavolin::Tests

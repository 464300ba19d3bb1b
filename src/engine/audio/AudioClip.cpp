// Clip creation, the WAV header reader that gives a length without decoding, and lazy decoding
// into a Mix_Chunk for the open mixer.
#include "engine/audio/AudioClip.hpp"

#include "engine/platform/Log.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <optional>

namespace Tavolin::Engine {

namespace {

bool StartsWith(std::span<const uint8_t> bytes, size_t offset, const char* tag) {
    const size_t length = std::strlen(tag);
    return bytes.size() >= offset + length && std::memcmp(bytes.data() + offset, tag, length) == 0;
}

uint32_t ReadU32(std::span<const uint8_t> bytes, size_t offset) {
    return uint32_t(bytes[offset]) | uint32_t(bytes[offset + 1]) << 8 |
           uint32_t(bytes[offset + 2]) << 16 | uint32_t(bytes[offset + 3]) << 24;
}

uint16_t ReadU16(std::span<const uint8_t> bytes, size_t offset) {
    return uint16_t(bytes[offset] | bytes[offset + 1] << 8);
}

bool IsWave(std::span<const uint8_t> bytes) {
    return StartsWith(bytes, 0, "RIFF") && StartsWith(bytes, 8, "WAVE");
}

// Seconds of audio in a RIFF/WAVE file, from its "fmt " and "data" chunks; 0 when either is
// missing or malformed. A data size larger than the file (written by a recorder that never
// finished its header) counts only the bytes that are there.
float WaveLengthSeconds(std::span<const uint8_t> bytes) {
    std::optional<uint32_t> byteRate;
    std::optional<uint64_t> dataSize;
    size_t offset = 12;
    while (offset + 8 <= bytes.size() && !(byteRate && dataSize)) {
        const uint32_t chunkSize = ReadU32(bytes, offset + 4);
        const size_t body = offset + 8;
        const uint64_t available = bytes.size() - body;
        if (StartsWith(bytes, offset, "fmt ") && chunkSize >= 16 && available >= 16) {
            const uint16_t channels = ReadU16(bytes, body + 2);
            const uint32_t sampleRate = ReadU32(bytes, body + 4);
            const uint32_t declaredRate = ReadU32(bytes, body + 8);
            const uint16_t blockAlign = ReadU16(bytes, body + 12);
            const uint16_t bitsPerSample = ReadU16(bytes, body + 14);
            uint32_t rate = declaredRate;
            if (rate == 0) rate = sampleRate * (blockAlign ? blockAlign : channels * bitsPerSample / 8);
            byteRate = rate;
        } else if (StartsWith(bytes, offset, "data")) {
            dataSize = std::min<uint64_t>(chunkSize, available);
        }
        // Chunks are padded to an even size.
        offset = body + size_t(chunkSize) + (chunkSize & 1);
        if (offset < body) break;  // a size that wraps around is garbage
    }
    if (!byteRate || !dataSize || *byteRate == 0) return 0;
    return float(double(*dataSize) / double(*byteRate));
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::span<const uint8_t> bytes, std::string name) {
    const bool wave = IsWave(bytes);
    if (!wave && !StartsWith(bytes, 0, "OggS")) return nullptr;
    std::shared_ptr<AudioClip> clip(
        new AudioClip(std::vector<uint8_t>(bytes.begin(), bytes.end()), std::move(name)));
    if (wave) clip->_headerLength = WaveLengthSeconds(bytes);
    return clip;
}

AudioClip::AudioClip(std::vector<uint8_t> bytes, std::string name)
    : _bytes(std::move(bytes)), _name(std::move(name)) {}

AudioClip::~AudioClip() { ReleaseChunk(); }

void AudioClip::ReleaseChunk() const {
    // Safe with the mixer open (it halts any channel still playing the chunk) and after it has
    // closed (the samples are plain memory by then).
    if (_chunk) Mix_FreeChunk(_chunk);
    _chunk = nullptr;
}

Mix_Chunk* AudioClip::Chunk() const {
    int frequency = 0;
    uint16_t format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) return nullptr;
    if (frequency != _chunkFrequency || format != _chunkFormat || channels != _chunkChannels) {
        ReleaseChunk();
        _decodeFailed = false;
        _chunkFrequency = frequency;
        _chunkFormat = format;
        _chunkChannels = channels;
    }
    if (_chunk || _decodeFailed) return _chunk;

    SDL_RWops* stream = _bytes.size() <= size_t(INT_MAX)
                            ? SDL_RWFromConstMem(_bytes.data(), int(_bytes.size()))
                            : nullptr;
    _chunk = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
    if (!_chunk) {
        // Once per clip and format: a broken file would otherwise log on every play.
        _decodeFailed = true;
        Log::Warning("[Audio] Cannot decode clip '" + _name + "': " + SDL_GetError());
    }
    return _chunk;
}

float AudioClip::LengthSeconds() const {
    if (Mix_Chunk* chunk = Chunk()) {
        const int bytesPerFrame = int(SDL_AUDIO_BITSIZE(_chunkFormat) / 8) * _chunkChannels;
        if (bytesPerFrame > 0 && _chunkFrequency > 0)
            return float(double(chunk->alen) / bytesPerFrame / _chunkFrequency);
    }
    return _headerLength;
}

}  // namespace Tavolin::Engine

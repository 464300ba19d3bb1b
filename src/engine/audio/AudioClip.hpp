// A sound or piece of music as loaded from a WAV or OGG file: the encoded bytes, decoded for the
// mixer on first play, so clips can be loaded on a worker thread and exist without an audio device.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace Tavolin::Engine {

class AudioClip {
public:
    // Null unless the bytes start like a RIFF/WAVE file or an Ogg stream. Nothing is decoded yet.
    static std::shared_ptr<AudioClip> FromBytes(std::span<const uint8_t> bytes, std::string name);

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

    const std::string& Name() const { return _name; }
    // Seconds of sound: measured from the decoded samples while the mixer is open, otherwise read
    // from the WAV header; 0 when neither tells (an OGG clip with no mixer).
    float LengthSeconds() const;

    // The samples in the open mixer's format, decoded on first use; null when the mixer is closed
    // or the bytes do not decode. Main thread only, like everything that plays.
    Mix_Chunk* Chunk() const;

private:
    AudioClip(std::vector<uint8_t> bytes, std::string name);
    void ReleaseChunk() const;

    std::vector<uint8_t> _bytes;
    std::string _name;
    float _headerLength = 0;
    // Decoding happens behind const accessors; the clip stays immutable to everyone who plays it.
    mutable Mix_Chunk* _chunk = nullptr;
    mutable bool _decodeFailed = false;
    // The mixer format the chunk was decoded for: a device reopened in another format needs a
    // fresh decode.
    mutable int _chunkFrequency = 0;
    mutable uint16_t _chunkFormat = 0;
    mutable int _chunkChannels = 0;
};

}  // namespace Tavolin::Engine

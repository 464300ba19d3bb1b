// The back end for headless runs and machines without an audio device: plays nothing, keeps the
// music state a real mixer would, and records every play so tests can assert on what was heard.
#pragma once

#include "engine/audio/AudioBackend.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace Tavolin::Engine {

enum class AudioPlayKind { Music, OneShot };

struct AudioPlay {
    AudioPlayKind kind = AudioPlayKind::OneShot;
    std::string clipName;
    const AudioClip* clip = nullptr;
    float volume = 1;
    bool loop = false;
};

class NullAudioBackend final : public AudioBackend {
public:
    void PlayMusic(std::shared_ptr<const AudioClip> clip, bool loop, float volume) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    bool IsMusicPlaying() const override { return _music != nullptr; }
    const AudioClip* MusicClip() const override { return _music.get(); }
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) override;
    // Ends non-looping music once its length has gone by; music of unknown length plays on.
    void Advance(float unscaledSeconds) override;

    // The record keeps at least the newest RecordLimit plays: a long session on a machine with
    // no sound card must not grow without end, and no test needs more.
    static constexpr std::size_t RecordLimit = 4096;

    // The plays since the start or the last ClearPlays (the newest RecordLimit at least),
    // oldest first.
    const std::vector<AudioPlay>& Plays() const { return _plays; }
    void ClearPlays() { _plays.clear(); }
    float MusicVolume() const { return _musicVolume; }
    // What a real back end taking over needs to carry the music on.
    const std::shared_ptr<const AudioClip>& Music() const { return _music; }
    bool MusicLoops() const { return _musicLoop; }

private:
    void Record(AudioPlay play);

    std::vector<AudioPlay> _plays;
    std::shared_ptr<const AudioClip> _music;
    bool _musicLoop = false;
    float _musicVolume = 1;
    double _musicElapsed = 0;
};

}  // namespace Tavolin::Engine

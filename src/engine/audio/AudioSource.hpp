// Something in the game that makes sound, owned by a component: plays its clip as the music
// stream, or fires one-shot effects over it. The game keeps one source for music, one for effects.
#pragma once

#include "engine/audio/AudioBackend.hpp"

#include <memory>

namespace Tavolin::Engine {

class AudioSource {
public:
    // Plays through Audio::Backend() unless given another back end (tests).
    AudioSource() = default;
    explicit AudioSource(AudioBackend& backend) : _backend(&backend) {}

    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    // Swapping the clip of a playing source stops its music: the old music would otherwise be
    // left playing with no source able to stop it.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    bool Loop() const { return _loop; }
    // Takes effect at the next Play: a mixer channel cannot change looping mid-play.
    void SetLoop(bool loop) { _loop = loop; }
    float Volume() const { return _volume; }
    // Clamped to 0..1; reaches this source's music at once if it is playing.
    void SetVolume(float volume);

    // Starts the clip from the beginning as the music stream, replacing any music playing.
    void Play();
    // Stops the music only if it is this source's clip.
    void Stop();
    // True while the music channel is playing this source's clip.
    bool IsPlaying() const;
    // An effect at Volume() × volumeScale, over whatever else plays; the music is left alone.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);

private:
    AudioBackend& Backend() const;

    AudioBackend* _backend = nullptr;
    std::shared_ptr<const AudioClip> _clip;
    bool _loop = false;
    float _volume = 1;
};

}  // namespace Tavolin::Engine

// What audio sources play through: one music stream on a channel of its own, and one-shot
// effects that overlap on whatever channels are free. Volumes are 0..1.
#pragma once

#include <memory>

namespace Tavolin::Engine {

class AudioClip;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Replaces whatever music is playing; a null clip just stops it. The back end keeps the clip
    // alive while it plays.
    virtual void PlayMusic(std::shared_ptr<const AudioClip> clip, bool loop, float volume) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual bool IsMusicPlaying() const = 0;
    // The clip on the music channel while it plays; null once it has stopped or finished.
    virtual const AudioClip* MusicClip() const = 0;

    // Never cuts another sound short: with every channel busy, more channels are opened.
    virtual void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) = 0;

    // Once per frame with unscaled seconds, so sounds keep going while the game is paused.
    virtual void Advance(float unscaledSeconds) { (void)unscaledSeconds; }

protected:
    static float ClampVolume(float volume) { return volume < 0 ? 0 : volume > 1 ? 1 : volume; }
};

}  // namespace Tavolin::Engine

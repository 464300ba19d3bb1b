// Audio sources: music ownership by clip and effects scaled by the source's volume.
#include "engine/audio/AudioSource.hpp"

#include "engine/audio/Audio.hpp"

#include <algorithm>

namespace Tavolin::Engine {

AudioBackend& AudioSource::Backend() const {
    // Looked up each time: Audio::Initialize may replace the back end after the source exists.
    return _backend ? *_backend : Audio::Backend();
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == _clip) return;
    if (IsPlaying()) Backend().StopMusic();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.f, 1.f);
    if (IsPlaying()) Backend().SetMusicVolume(_volume);
}

void AudioSource::Play() {
    if (!_clip) return;
    Backend().PlayMusic(_clip, _loop, _volume);
}

void AudioSource::Stop() {
    if (IsPlaying()) Backend().StopMusic();
}

bool AudioSource::IsPlaying() const {
    const AudioBackend& backend = Backend();
    return _clip && backend.IsMusicPlaying() && backend.MusicClip() == _clip.get();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) return;
    Backend().PlayOneShot(std::move(clip), std::clamp(_volume * volumeScale, 0.f, 1.f));
}

}  // namespace Tavolin::Engine

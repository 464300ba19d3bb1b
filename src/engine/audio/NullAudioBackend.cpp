// The recording back end: music state kept by the frame clock instead of a sound card.
#include "engine/audio/NullAudioBackend.hpp"

#include "engine/audio/AudioClip.hpp"

namespace Tavolin::Engine {

void NullAudioBackend::PlayMusic(std::shared_ptr<const AudioClip> clip, bool loop, float volume) {
    StopMusic();
    if (!clip) return;
    _musicVolume = ClampVolume(volume);
    _musicLoop = loop;
    Record({AudioPlayKind::Music, clip->Name(), clip.get(), _musicVolume, loop});
    _music = std::move(clip);
}

void NullAudioBackend::StopMusic() {
    _music.reset();
    _musicElapsed = 0;
}

void NullAudioBackend::SetMusicVolume(float volume) { _musicVolume = ClampVolume(volume); }

void NullAudioBackend::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) {
    if (!clip) return;
    Record({AudioPlayKind::OneShot, clip->Name(), clip.get(), ClampVolume(volume), false});
}

void NullAudioBackend::Record(AudioPlay play) {
    // Dropping the oldest half at twice the limit keeps the cost of a play constant on average.
    if (_plays.size() >= 2 * RecordLimit) _plays.erase(_plays.begin(), _plays.end() - (RecordLimit - 1));
    _plays.push_back(std::move(play));
}

void NullAudioBackend::Advance(float unscaledSeconds) {
    if (!_music || _musicLoop || unscaledSeconds <= 0) return;
    const float length = _music->LengthSeconds();
    if (length <= 0) return;
    _musicElapsed += unscaledSeconds;
    if (_musicElapsed >= length) StopMusic();
}

}  // namespace Tavolin::Engine

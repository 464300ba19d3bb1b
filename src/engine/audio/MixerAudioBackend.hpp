// The back end that really plays, over SDL2_mixer: channel 0 is kept for music, effects take
// any other free channel, and the channel count grows when a burst of effects fills them all.
#pragma once

#include "engine/audio/AudioBackend.hpp"

#include <memory>
#include <string>
#include <vector>

namespace Tavolin::Engine {

class MixerAudioBackend final : public AudioBackend {
public:
    static constexpr int Frequency = 44100;
    static constexpr int ChunkSize = 1024;
    static constexpr int InitialChannels = 16;

    // Opens the mixer on SDL's audio subsystem, which the caller has initialised. Null, with the
    // reason in `error`, when no device opens.
    static std::unique_ptr<MixerAudioBackend> Open(std::string& error);

    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;
    ~MixerAudioBackend() override;

    void PlayMusic(std::shared_ptr<const AudioClip> clip, bool loop, float volume) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    bool IsMusicPlaying() const override;
    const AudioClip* MusicClip() const override;
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) override;
    // Lets go of clips whose channels have finished.
    void Advance(float unscaledSeconds) override;

    int ChannelCount() const { return int(_channelClips.size()); }

private:
    static constexpr int MusicChannel = 0;

    MixerAudioBackend() = default;
    int FreeEffectChannel();

    // What each channel plays, held so a clip dropped by its owner mid-sound is not cut off.
    std::vector<std::shared_ptr<const AudioClip>> _channelClips;
};

}  // namespace Tavolin::Engine

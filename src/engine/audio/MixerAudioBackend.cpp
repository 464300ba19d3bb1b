// SDL2_mixer channels: opening the device, music on its reserved channel, effects on free ones.
#include "engine/audio/MixerAudioBackend.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/platform/Log.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

namespace Tavolin::Engine {

namespace {

int MixerVolume(float volume) {
    return int(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& error) {
    // OGG support is optional in the library build; WAV still plays without it.
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(Frequency, AUDIO_S16SYS, 2, ChunkSize) != 0) {
        error = SDL_GetError();
        Mix_Quit();
        return nullptr;
    }
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
    backend->_channelClips.resize(size_t(Mix_AllocateChannels(InitialChannels)));
    // Keeps Mix_PlayChannel(-1, ...) from ever picking the music channel.
    Mix_ReserveChannels(1);
    return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
    Mix_HaltChannel(-1);
    _channelClips.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

void MixerAudioBackend::PlayMusic(std::shared_ptr<const AudioClip> clip, bool loop, float volume) {
    StopMusic();
    if (!clip) return;
    Mix_Chunk* chunk = clip->Chunk();
    if (!chunk) return;  // the clip has logged why
    // Set before starting, so the first samples already play at the right volume.
    Mix_Volume(MusicChannel, MixerVolume(ClampVolume(volume)));
    if (Mix_PlayChannel(MusicChannel, chunk, loop ? -1 : 0) < 0) {
        Log::Warning("[Audio] Cannot play music '" + clip->Name() + "': " + Mix_GetError());
        return;
    }
    _channelClips[MusicChannel] = std::move(clip);
}

void MixerAudioBackend::StopMusic() {
    Mix_HaltChannel(MusicChannel);
    _channelClips[MusicChannel].reset();
}

void MixerAudioBackend::SetMusicVolume(float volume) {
    Mix_Volume(MusicChannel, MixerVolume(ClampVolume(volume)));
}

bool MixerAudioBackend::IsMusicPlaying() const {
    return _channelClips[MusicChannel] && Mix_Playing(MusicChannel) != 0;
}

const AudioClip* MixerAudioBackend::MusicClip() const {
    return IsMusicPlaying() ? _channelClips[MusicChannel].get() : nullptr;
}

int MixerAudioBackend::FreeEffectChannel() {
    for (int channel = MusicChannel + 1; channel < ChannelCount(); ++channel)
        if (Mix_Playing(channel) == 0) return channel;
    // All busy: double the channels rather than cut a sound that is still playing.
    const int first = ChannelCount();
    _channelClips.resize(size_t(Mix_AllocateChannels(first * 2)));
    return first < ChannelCount() ? first : -1;
}

void MixerAudioBackend::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) {
    if (!clip) return;
    Mix_Chunk* chunk = clip->Chunk();
    if (!chunk) return;
    const int channel = FreeEffectChannel();
    if (channel < 0) {
        Log::Warning("[Audio] No channel free for '" + clip->Name() + "'");
        return;
    }
    Mix_Volume(channel, MixerVolume(ClampVolume(volume)));
    if (Mix_PlayChannel(channel, chunk, 0) < 0) {
        Log::Warning("[Audio] Cannot play '" + clip->Name() + "': " + Mix_GetError());
        return;
    }
    _channelClips[size_t(channel)] = std::move(clip);
}

void MixerAudioBackend::Advance(float unscaledSeconds) {
    (void)unscaledSeconds;
    for (int channel = 0; channel < ChannelCount(); ++channel)
        if (_channelClips[size_t(channel)] && Mix_Playing(channel) == 0)
            _channelClips[size_t(channel)].reset();
}

}  // namespace Tavolin::Engine

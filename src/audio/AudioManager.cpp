#include "audio/AudioManager.hpp"

#include <algorithm>

#include "data/GameConfig.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "services/GameServices.hpp"
#include "services/SettingsService.hpp"

namespace Tavolin::Audio {

using Engine::AudioClip;
using Services::GameServices;

AudioManager* AudioManager::Instance() {
    if (AudioManager* live = _instance.Get(); live && !live->IsDestroying()) return live;
    auto* object = Engine::GameObject::Create(ObjectName);
    object->DontDestroyOnLoad();
    AudioManager* manager = object->AddComponent<AudioManager>();
    _instance = manager;
    return manager;
}

std::shared_ptr<const Data::AudioConfig> AudioManager::ConfiguredAudio() {
    auto config = Data::GameConfig::Instance();
    return config ? config->audio : nullptr;
}

void AudioManager::Awake() {
    if (!_instance) _instance = this;
    _music.SetLoop(true);
    _config = ConfiguredAudio();
}

void AudioManager::OnEnable() {
    if (Services::SettingsService* settings = GameServices::Settings())
        _settingsChanged = settings->Changed().Subscribe([this] { ApplyVolumes(); });
}

void AudioManager::OnDisable() { _settingsChanged.Reset(); }

float AudioManager::MusicVolume() {
    Services::SettingsService* settings = GameServices::Settings();
    return settings ? settings->MusicVolume() : Services::SettingsService::DefaultVolume;
}

float AudioManager::SfxVolume() {
    Services::SettingsService* settings = GameServices::Settings();
    return settings ? settings->SfxVolume() : Services::SettingsService::DefaultVolume;
}

bool AudioManager::IsFading() const { return _fade && IsRoutineRunning(_fade); }

void AudioManager::ApplyVolumes() {
    // A running fade reads the setting every frame and ends on it, so it is left alone.
    if (!IsFading()) _music.SetVolume(MusicVolume());
}

void AudioManager::Play(Data::Sfx sfx) {
    AudioManager* manager = Instance();
    // The configuration may have appeared since the manager was made.
    if (!manager->_config) manager->_config = ConfiguredAudio();
    if (!manager->_config) return;
    std::shared_ptr<const AudioClip> clip = manager->_config->Get(sfx);
    if (!clip) return;
    manager->_sfx.PlayOneShot(std::move(clip), SfxVolume());
}

void AudioManager::PlayMusic(std::shared_ptr<const AudioClip> clip, float fadeTime, bool loop) {
    if (!clip) return;
    AudioManager* manager = Instance();
    if (manager->_music.Clip() == clip && manager->_music.IsPlaying()) return;
    if (manager->IsFading()) manager->StopRoutine(manager->_fade);
    manager->_fade = {};
    // A fade of 0 runs to its end inside StartRoutine; only a fade still running keeps its handle.
    Engine::RoutineHandle handle = manager->StartRoutine(manager->Fade(std::move(clip), fadeTime, loop));
    if (manager->IsRoutineRunning(handle)) manager->_fade = handle;
}

void AudioManager::PlayMenuMusic() {
    auto audio = ConfiguredAudio();
    if (audio) PlayMusic(audio->menuMusic, 0.6f, true);
}

Engine::Routine AudioManager::Fade(std::shared_ptr<const AudioClip> clip, float fadeTime, bool loop) {
    using Engine::Time;
    // Unscaled time throughout: the music keeps fading while the game is paused.
    const float start = _music.Volume();
    for (float t = 0; t < fadeTime && _music.IsPlaying(); t += Time::UnscaledDeltaTime()) {
        _music.SetVolume(start * (1 - std::clamp(t / fadeTime, 0.f, 1.f)));
        co_await Engine::NextFrame();
    }

    _music.SetClip(std::move(clip));
    _music.SetLoop(loop);
    // The new track starts at the fade-in's first volume rather than where the old one ended.
    _music.SetVolume(fadeTime > 0 ? 0.f : MusicVolume());
    _music.Play();

    for (float t = 0; t < fadeTime; t += Time::UnscaledDeltaTime()) {
        _music.SetVolume(MusicVolume() * std::clamp(t / fadeTime, 0.f, 1.f));
        co_await Engine::NextFrame();
    }
    _music.SetVolume(MusicVolume());
    _fade = {};
}

}  // namespace Tavolin::Audio

// The game's audio: one looping music track that changes with a fade-out and fade-in, and
// one-shot effects picked by Sfx from the authored clips. Comes into being on first use.
#pragma once

#include <memory>

#include "data/AudioConfig.hpp"
#include "data/Sfx.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"

namespace Tavolin::Audio {

class AudioManager final : public Engine::Behaviour {
public:
    static constexpr const char* ObjectName = "[AudioManager]";

    // The live manager; the first call (or the first after it was destroyed) creates it on an
    // object of its own that is kept across scene loads. Every entry point goes through here.
    static AudioManager* Instance();

    // One effect over whatever plays; nothing when the configuration has no clip for it.
    static void Play(Data::Sfx sfx);
    // Changes the music, fading the old track out and the new one in over fadeTime seconds of
    // real time each; the track already playing is not restarted.
    static void PlayMusic(std::shared_ptr<const Engine::AudioClip> clip, float fadeTime, bool loop);
    static void PlayMenuMusic();
    // The settings' volumes, or 0.5 each before the settings exist.
    static float MusicVolume();
    static float SfxVolume();

    // The sources, for tests and diagnostics.
    const Engine::AudioSource& MusicSource() const { return _music; }
    bool IsFading() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyVolumes();
    Engine::Routine Fade(std::shared_ptr<const Engine::AudioClip> clip, float fadeTime, bool loop);
    // The root configuration's audio set, or null.
    static std::shared_ptr<const Data::AudioConfig> ConfiguredAudio();

    static inline Engine::WeakRef<AudioManager> _instance;

    Engine::AudioSource _music;
    Engine::AudioSource _sfx;
    std::shared_ptr<const Data::AudioConfig> _config;
    Engine::RoutineHandle _fade;  // empty when no fade runs
    Engine::Subscription _settingsChanged;
};

}  // namespace Tavolin::Audio

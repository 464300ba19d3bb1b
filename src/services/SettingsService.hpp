// The three player settings (music volume, effects volume, language), kept in the preference
// store and announced on every change. Created once by GameServices::Initialize.
#pragma once

#include <string>

#include "engine/core/Event.hpp"
#include "localization/GameLanguage.hpp"

namespace Tavolin::Services {

class SettingsService {
public:
    // The only preference keys the game writes.
    static constexpr const char* MusicKey = "settings.music";
    static constexpr const char* SfxKey = "settings.sfx";
    static constexpr const char* LanguageKey = "settings.language";
    static constexpr float DefaultVolume = 0.5f;

    // 0..1; 0.5 until set. Setting clamps, stores and raises Changed.
    float MusicVolume() const;
    void SetMusicVolume(float volume);
    float SfxVolume() const;
    void SetSfxVolume(float volume);

    // The stored choice; before the player has chosen, Russian on a Russian, Ukrainian or
    // Belarusian device and English everywhere else. Setting stores the value unchanged,
    // switches Loc to it and raises Changed.
    Data::GameLanguage Language() const;
    void SetLanguage(Data::GameLanguage language);

    // Writes pending preference changes to disk; values set are readable before that too.
    void Save();

    Engine::Event<>& Changed() { return _changed; }

    // The language a first launch gets on a device with this system language ("ru", "de", …).
    static Data::GameLanguage LanguageForSystem(const std::string& systemLanguage);

private:
    void SetVolume(const char* key, float volume);

    Engine::Event<> _changed;
};

}  // namespace Tavolin::Services

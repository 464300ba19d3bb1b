/*
 * Both volume setters go through one helper that stores the value before raising the change event,
 * so a handler that reads the setting back gets the new value. The getters ask PlayerPrefs on
 * every call and keep no copy here. Flushing to disk is left to Save.
 */
#include "services/SettingsService.hpp"

#include <algorithm>
#include <string>

#include "engine/platform/Application.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "localization/Loc.hpp"

namespace Tavolin::Services {

using Engine::PlayerPrefs;

float SettingsService::MusicVolume() const { return PlayerPrefs::GetFloat(MusicKey, DefaultVolume); }

void SettingsService::SetMusicVolume(float volume) { SetVolume(MusicKey, volume); }

float SettingsService::SfxVolume() const { return PlayerPrefs::GetFloat(SfxKey, DefaultVolume); }

void SettingsService::SetSfxVolume(float volume) { SetVolume(SfxKey, volume); }

void SettingsService::SetVolume(const char* key, float volume) {
    // 1.4 is stored as 1 and -0.2 as 0. The event follows even when the stored value stays the
    // same.
    PlayerPrefs::SetFloat(key, std::clamp(volume, 0.f, 1.f));
    _changed.Raise();
}

Data::GameLanguage SettingsService::LanguageForSystem(const std::string& systemLanguage) {
    // Ukrainian and Belarusian players read Russian far more readily than English.
    if (systemLanguage == "ru" || systemLanguage == "uk" || systemLanguage == "be") return Data::GameLanguage::Russian;
    return Data::GameLanguage::English;
}

Data::GameLanguage SettingsService::Language() const {
    if (PlayerPrefs::HasKey(LanguageKey)) {
        // A value that is not an integer (a hand-edited file) reads as no choice.
        const int fallback = static_cast<int>(LanguageForSystem(Engine::Application::SystemLanguage()));
        return static_cast<Data::GameLanguage>(PlayerPrefs::GetInt(LanguageKey, fallback));
    }
    return LanguageForSystem(Engine::Application::SystemLanguage());
}

void SettingsService::SetLanguage(Data::GameLanguage language) {
    // The choice is saved as the enumerator's number, so reordering GameLanguage would change what
    // existing preferences mean.
    PlayerPrefs::SetInt(LanguageKey, static_cast<int>(language));
    // Loc switches before the event, so handlers that fetch their texts again get the new
    // language.
    Loc::SetLanguage(language);
    _changed.Raise();
}

void SettingsService::Save() { PlayerPrefs::Save(); }

}  // namespace Tavolin::Services

// The general tab of the settings screen: the interface language, music and effects volumes,
// about the game, the community links and the version. The settings are written to disk when
// the tab is left.
#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "localization/GameLanguage.hpp"

namespace Tavolin::Engine {
class Button;
class GameObject;
class Slider;
class Text;
}  // namespace Tavolin::Engine

namespace Tavolin::UI {

class GeneralSettingsView final : public Engine::Behaviour {
public:
    // --- Authored ---
    Engine::Button* russianButton = nullptr;
    Engine::Button* englishButton = nullptr;
    Engine::GameObject* russianMark = nullptr;  // shown while that language is on
    Engine::GameObject* englishMark = nullptr;
    Engine::Slider* musicSlider = nullptr;
    Engine::Text* musicValue = nullptr;
    Engine::Slider* sfxSlider = nullptr;
    Engine::Text* sfxValue = nullptr;
    Engine::Button* aboutButton = nullptr;
    Engine::Button* communityButton = nullptr;
    Engine::Text* versionLabel = nullptr;

    // Stops a development build whose layout left one of the fields above empty.
    void CheckAuthored() const;

    // "38 %" for 0.375: the volume in whole per cent.
    static std::string PercentText(float volume);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetLanguage(Data::GameLanguage language);
    void ShowLanguage();
    void ShowAbout();

    Engine::SubscriptionSet _controls;
    Engine::Subscription _language;
};

}  // namespace Tavolin::UI

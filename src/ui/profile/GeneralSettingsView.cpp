// Language and volumes go straight to the settings service, so the change is heard and read
// at once; the preference file is written when the tab is left.
#include "ui/profile/GeneralSettingsView.hpp"

#include <cmath>

#include "data/GameConfig.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "localization/Loc.hpp"
#include "services/GameServices.hpp"
#include "ui/base/Authored.hpp"
#include "ui/base/MessagePopup.hpp"
#include "ui/base/Popups.hpp"
#include "ui/profile/CommunityPopup.hpp"

namespace Tavolin::UI {

using namespace Engine;
using Data::GameLanguage;
using Services::GameServices;

// Connects the controls of the general tab to the settings service. Awake subscribes the controls
// once, while OnEnable reloads the displayed values each time the tab appears and OnDisable saves
// them. Slider moves go to the service and the percentage label together. A language choice takes
// a longer way round: it is set first, and the marks change when the language event comes back to
// ShowLanguage. Percentages are clamped before rounding, so 1.2 reads "100 %" and 0.004 reads "0
// %".
std::string GeneralSettingsView::PercentText(float volume) {
    return std::to_string(std::lround(std::clamp(volume, 0.f, 1.f) * 100)) + " %";
}

void GeneralSettingsView::Awake() {
    if (russianButton) _controls += russianButton->Clicked().Subscribe([this] { SetLanguage(GameLanguage::Russian); });
    if (englishButton) _controls += englishButton->Clicked().Subscribe([this] { SetLanguage(GameLanguage::English); });
    if (musicSlider)
        _controls += musicSlider->ValueChanged().Subscribe([this](float value) {
            // The service is looked up at each change rather than kept, and the label follows the
            // slider even when there is no service.
            if (auto* settings = GameServices::Settings()) settings->SetMusicVolume(value);
            if (musicValue) musicValue->text = PercentText(value);
        });
    if (sfxSlider)
        _controls += sfxSlider->ValueChanged().Subscribe([this](float value) {
            if (auto* settings = GameServices::Settings()) settings->SetSfxVolume(value);
            if (sfxValue) sfxValue->text = PercentText(value);
        });
    if (aboutButton) _controls += aboutButton->Clicked().Subscribe([this] { ShowAbout(); });
    if (communityButton)
        _controls += communityButton->Clicked().Subscribe([] {
            // The community popup is fetched at the moment of the click, so it need not exist when
            // this view wakes.
            if (CommunityPopup* community = Popups::Community()) community->Show();
        });
}

void GeneralSettingsView::OnEnable() {
    // The event is heard only while the tab is enabled, so the marks are also drawn once right
    // here to catch a change made in between.
    _language = Loc::LanguageChanged().Subscribe([this] { ShowLanguage(); });
    ShowLanguage();
    auto* settings = GameServices::Settings();
    // Without a settings service both sliders show the default volume.
    const float music = settings ? settings->MusicVolume() : Services::SettingsService::DefaultVolume;
    const float sfx = settings ? settings->SfxVolume() : Services::SettingsService::DefaultVolume;
    // Set without notifying, so that showing a stored volume does not run the ValueChanged handler
    // and write it back to the service. The handler also fills in the label, which is why the
    // label is set separately on the next line.
    if (musicSlider) musicSlider->SetValueWithoutNotify(music);
    if (musicValue) musicValue->text = PercentText(music);
    if (sfxSlider) sfxSlider->SetValueWithoutNotify(sfx);
    if (sfxValue) sfxValue->text = PercentText(sfx);
    const Data::GameConfig* config = GameServices::Config();
    if (versionLabel) versionLabel->text = config ? config->VersionLabel() : std::string();
}

void GeneralSettingsView::OnDisable() {
    _language.Reset();
    // The slider handlers only set values in the service, so a whole drag ends in one save here
    // instead of one for each step.
    if (auto* settings = GameServices::Settings()) settings->Save();
}

// Goes through the service when there is one; otherwise the language is set directly in Loc, which
// still switches the interface.
void GeneralSettingsView::SetLanguage(GameLanguage language) {
    if (auto* settings = GameServices::Settings()) settings->SetLanguage(language);
    else Loc::SetLanguage(language);
}

void GeneralSettingsView::ShowLanguage() {
    // Reads the language from Loc, not from the button pressed, so the marks are also right when
    // the change came from elsewhere.
    const GameLanguage language = Loc::Language();
    if (russianMark) russianMark->SetActive(language == GameLanguage::Russian);
    if (englishMark) englishMark->SetActive(language == GameLanguage::English);
}

void GeneralSettingsView::ShowAbout() {
    MessagePopup* message = Popups::Message();
    if (!message) return;
    const Data::GameConfig* config = GameServices::Config();
    std::string body = Loc::Get("settings.about_text");
    // The version is added after a blank line, and left out when there is no configuration.
    if (config) body += "\n\n" + config->VersionLabel();
    message->Show(Loc::Get("settings.about"), body);
}

void GeneralSettingsView::CheckAuthored() const {
    RequireAuthored(this, russianButton, "russianButton");
    RequireAuthored(this, englishButton, "englishButton");
    RequireAuthored(this, russianMark, "russianMark");
    RequireAuthored(this, englishMark, "englishMark");
    RequireAuthored(this, musicSlider, "musicSlider");
    RequireAuthored(this, musicValue, "musicValue");
    RequireAuthored(this, sfxSlider, "sfxSlider");
    RequireAuthored(this, sfxValue, "sfxValue");
    RequireAuthored(this, aboutButton, "aboutButton");
    RequireAuthored(this, communityButton, "communityButton");
    RequireAuthored(this, versionLabel, "versionLabel");
}

}  // namespace Tavolin::UI

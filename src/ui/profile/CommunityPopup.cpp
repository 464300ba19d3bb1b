// Community buttons are made once from the configuration and relabelled in each language.
#include "ui/profile/CommunityPopup.hpp"

#include "data/GameConfig.hpp"
#include "data/InvariantText.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/platform/Application.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "localization/Loc.hpp"
#include "services/GameServices.hpp"
#include "ui/base/Authored.hpp"

namespace Tavolin::UI {

using namespace Engine;
using Services::GameServices;

bool CommunityPopup::IsWebAddress(const std::string& url) {
    const std::string lower = Data::InvariantText::ToLower(url);
    for (const char* scheme : {"http://", "https://"})
        if (lower.starts_with(scheme) && lower.size() > std::char_traits<char>::length(scheme)) return true;
    return false;
}

void CommunityPopup::Awake() {
    if (closeButton) _controls += closeButton->Clicked().Subscribe([this] { Close(); });
}

void CommunityPopup::OnEnable() {
    _language = Loc::LanguageChanged().Subscribe([this] { Refresh(); });
}

// The click subscriptions in _controls stay, because the buttons are kept and not made again at
// the next opening.
void CommunityPopup::OnDisable() { _language.Reset(); }

void CommunityPopup::Show() {
    Open();
    Refresh();
}

void CommunityPopup::Refresh() {
    const Data::GameConfig* config = GameServices::Config();
    if (!config) return;
    const auto& links = config->socialLinks;
    // Makes only the shortfall: with 3 buttons and 5 links it adds those for indices 3 and 4.
    while (_links.size() < links.size() && list && linkTemplate) {
        const size_t index = _links.size();
        LinkButton link = linkTemplate(list);
        // Without a new entry _links would not grow, and the loop would never end.
        if (!link.object) break;
        link.object->SetName("CommunityLink." + links[index].id);
        if (link.button)
            _controls += link.button->Clicked().Subscribe([index] {
                // The configuration outlives the popup; the address is read when tapped.
                const Data::GameConfig* current = GameServices::Config();
                if (current && index < current->socialLinks.size() && IsWebAddress(current->socialLinks[index].url))
                    Application::OpenURL(current->socialLinks[index].url);
            });
        _links.push_back(link);
    }
    // Bounded by both sizes, since the loop above may have stopped with fewer buttons than links.
    for (size_t i = 0; i < _links.size() && i < links.size(); ++i) {
        const Data::SocialLink& link = links[i];
        // In capitals, like every button caption.
        if (_links[i].label) _links[i].label->text = Data::InvariantText::ToUpper(link.label.Get(Loc::Language()));
        if (_links[i].icon) {
            _links[i].icon->sprite = link.icon;
            _links[i].icon->SetEnabled(link.icon != nullptr);
        }
        if (_links[i].button) _links[i].button->SetInteractable(IsWebAddress(link.url));
    }
}

void CommunityPopup::CheckAuthored() const {
    RequireAuthored(this, list, "list");
    RequireAuthored(this, linkTemplate, "linkTemplate");
    RequireAuthored(this, closeButton, "closeButton");
}

}  // namespace Tavolin::UI

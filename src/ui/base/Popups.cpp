// Registry of the main scene's popups. The popups live below the registry's object, in the
// registry's order; all of them start closed.
#include "ui/base/Popups.hpp"

#include "audio/AudioManager.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/EventSystem.hpp"
#include "localization/Loc.hpp"
#include "ui/base/PopupBase.hpp"
#include "ui/base/Toast.hpp"

namespace Tavolin::UI {

using namespace Engine;

void Popups::Awake() {
    _instance = this;
    for (PopupBase* popup : GetGameObject()->GetComponentsInChildren<PopupBase>(true))
        popup->GetGameObject()->SetActive(false);
}

void Popups::OnEnable() {
    _back = EventSystem::BackPressed().Subscribe([this] { OnBack(); });
}

void Popups::OnDisable() { _back.Reset(); }

void Popups::OnDestroy() {
    if (_instance.Get() == this) _instance.Reset();
}

void Popups::ShowError(const std::string& errorKey) {
    Audio::AudioManager::Play(Data::Sfx::Error);
    Toast::Show(Loc::Get(errorKey));
}

PopupBase* Popups::TopmostOpen() const {
    // Popups draw in sibling order, so the last open one is on top.
    PopupBase* top = nullptr;
    for (PopupBase* popup : GetGameObject()->GetComponentsInChildren<PopupBase>(false))
        if (popup->IsOpen()) top = popup;
    return top;
}

void Popups::OnBack() {
    // Only the topmost popup hears the back button; one that cannot be dismissed keeps it.
    if (PopupBase* top = TopmostOpen()) top->Back();
}

}  // namespace Tavolin::UI

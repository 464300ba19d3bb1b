// Registry of the main scene's popups: registers itself while it lives and closes every popup
// it knows when it is created, so that all of them start closed.
#include "ui/menu/Popups.hpp"

#include "engine/core/GameObject.hpp"
#include "ui/collection/CardViewerPopup.hpp"
#include "ui/menu/ConfirmPopup.hpp"

namespace Tavolin::UI {

ConfirmPopup* Popups::Confirm() {
    Popups* registry = Instance();
    return registry ? registry->confirm.Get() : nullptr;
}

CardViewerPopup* Popups::CardViewer() {
    Popups* registry = Instance();
    return registry ? registry->cardViewer.Get() : nullptr;
}

void Popups::Awake() {
    _instance = this;
    if (auto* popup = confirm.Get()) popup->GetGameObject()->SetActive(false);
    if (auto* popup = cardViewer.Get()) popup->GetGameObject()->SetActive(false);
}

void Popups::OnDestroy() {
    if (_instance.Get() == this) _instance.Reset();
}

}  // namespace Tavolin::UI

// The main scene's registry of popups: any screen finds the confirmation, the card viewer and the
// other popups through it, and skips the popup when the scene has none (headless runs, tests).
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace Tavolin::UI {

class ConfirmPopup;
class CardViewerPopup;

class Popups final : public Engine::Behaviour {
public:
    // Authored references; a popup the scene lacks stays null.
    Engine::WeakRef<ConfirmPopup> confirm;
    Engine::WeakRef<CardViewerPopup> cardViewer;

    // The live registry's popups, or null when there is no registry or it lacks that popup.
    static Popups* Instance() { return _instance.Get(); }
    static ConfirmPopup* Confirm();
    static CardViewerPopup* CardViewer();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline Engine::WeakRef<Popups> _instance;
};

}  // namespace Tavolin::UI

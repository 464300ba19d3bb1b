// The main scene's registry of popups: any screen finds a popup through it and skips the popup
// when the scene has none (headless tools, tests). It also reports failed operations, and lets
// the phone's back button close the topmost popup.
#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"

namespace Tavolin::UI {

class PopupBase;
class MessagePopup;
class ConfirmPopup;
class FilterPopup;
class CommunityPopup;
class CardViewerPopup;
class RegistrationPopup;
class BoosterOpeningScreen;
class CosmeticsPopup;
class NicknamePopup;
class AchievementsPopup;
class DeckCodePopup;

class Popups final : public Engine::Behaviour {
public:
    // --- Authored, in this order; a popup the scene lacks stays null ---
    Engine::WeakRef<MessagePopup> message;
    Engine::WeakRef<ConfirmPopup> confirm;
    Engine::WeakRef<FilterPopup> filter;
    Engine::WeakRef<CommunityPopup> community;
    Engine::WeakRef<CardViewerPopup> cardViewer;
    Engine::WeakRef<RegistrationPopup> registration;
    Engine::WeakRef<BoosterOpeningScreen> boosterOpening;
    Engine::WeakRef<CosmeticsPopup> cosmetics;
    Engine::WeakRef<NicknamePopup> nickname;
    Engine::WeakRef<AchievementsPopup> achievements;
    Engine::WeakRef<DeckCodePopup> deckCode;

    // The live registry and its popups, or null when there is no registry or it lacks one.
    static Popups* Instance() { return _instance.Get(); }
    static MessagePopup* Message() { return Slot(&Popups::message); }
    static ConfirmPopup* Confirm() { return Slot(&Popups::confirm); }
    static FilterPopup* Filter() { return Slot(&Popups::filter); }
    static CommunityPopup* Community() { return Slot(&Popups::community); }
    static CardViewerPopup* CardViewer() { return Slot(&Popups::cardViewer); }
    static RegistrationPopup* Registration() { return Slot(&Popups::registration); }
    static BoosterOpeningScreen* BoosterOpening() { return Slot(&Popups::boosterOpening); }
    static CosmeticsPopup* Cosmetics() { return Slot(&Popups::cosmetics); }
    static NicknamePopup* Nickname() { return Slot(&Popups::nickname); }
    static AchievementsPopup* Achievements() { return Slot(&Popups::achievements); }
    static DeckCodePopup* DeckCode() { return Slot(&Popups::deckCode); }

    // The one way a failed operation is reported: the error sound and a toast with the key's text.
    static void ShowError(const std::string& errorKey);

    // The topmost open popup below the registry, or null.
    PopupBase* TopmostOpen() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    template <class T>
    static T* Slot(Engine::WeakRef<T> Popups::*field) {
        Popups* registry = Instance();
        return registry ? (registry->*field).Get() : nullptr;
    }
    void OnBack();

    static inline Engine::WeakRef<Popups> _instance;
    Engine::Subscription _back;
};

}  // namespace Tavolin::UI

// The profile tab of the settings screen: the player's preview, the ways to the cosmetics,
// nickname and achievements popups, code redemption, and deleting all progress.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"

namespace Tavolin::Engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace Tavolin::Engine

namespace Tavolin::UI {

class ProfilePreview;

class ProfileSettingsView final : public Engine::Behaviour {
public:
    // --- Authored ---
    ProfilePreview* preview = nullptr;
    Engine::Button* avatarButton = nullptr;  // opens the cosmetics
    Engine::Button* nicknameButton = nullptr;
    Engine::InputField* cheatCodeInput = nullptr;
    Engine::Button* cheatCodeButton = nullptr;
    Engine::Button* achievementsButton = nullptr;
    Engine::GameObject* achievementsBadge = nullptr;  // optional
    Engine::Text* achievementsBadgeLabel = nullptr;   // optional
    Engine::Button* deleteProgressButton = nullptr;

    void Refresh();
    // Redeems the typed code; blank input does nothing.
    void RedeemCode();
    // Two confirmations, then the progress goes.
    void DeleteProgress();
    bool IsBusy() const { return _busy; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _busy = false;
    Engine::SubscriptionSet _controls;
    Engine::SubscriptionSet _services;
};

}  // namespace Tavolin::UI

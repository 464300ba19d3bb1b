// The user bar at the top of the menu: avatar, frame, nickname, title and a crystal counter
// that counts to each new balance. Tapping the avatar opens the profile.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"

namespace Tavolin::Engine {
class Button;
class Image;
class Text;
}  // namespace Tavolin::Engine

namespace Tavolin::UI {

class AvatarView;
class UserbarBackgroundView;

class UserbarView final : public Engine::Behaviour {
public:
    // --- Authored ---
    AvatarView* avatar = nullptr;
    Engine::Image* frame = nullptr;
    UserbarBackgroundView* background = nullptr;
    Engine::Text* nickname = nullptr;
    Engine::Text* title = nullptr;
    Engine::Text* crystals = nullptr;
    Engine::Button* avatarButton = nullptr;

    int ShownCrystals() const { return _shownCrystals; }
    int TargetCrystals() const { return _targetCrystals; }
    void RefreshProfile();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnCrystals(int value) { _targetCrystals = value; }
    void WriteCrystals();

    int _shownCrystals = 0;
    int _targetCrystals = 0;
    Engine::Subscription _avatarTap;
    Engine::SubscriptionSet _services;
};

}  // namespace Tavolin::UI

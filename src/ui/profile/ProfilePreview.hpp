// The player as others would see them: avatar in its frame on the user-bar background, with
// nickname and title. Shows the equipped look, or a look still being chosen.
#pragma once

#include <string>

#include "engine/core/Component.hpp"

namespace Tavolin::Engine {
class Image;
class Text;
}  // namespace Tavolin::Engine

namespace Tavolin::UI {

class AvatarView;
class UserbarBackgroundView;

class ProfilePreview final : public Engine::Behaviour {
public:
    // --- Authored, all optional ---
    AvatarView* avatar = nullptr;
    Engine::Image* frame = nullptr;
    UserbarBackgroundView* background = nullptr;
    Engine::Text* nickname = nullptr;
    Engine::Text* title = nullptr;

    // The equipped avatar, frame, title and background.
    void ShowCurrent();
    void Show(const std::string& avatarId, const std::string& frameId, const std::string& titleId,
              const std::string& backgroundId);
};

}  // namespace Tavolin::UI

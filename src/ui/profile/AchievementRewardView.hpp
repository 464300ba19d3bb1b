// One reward of an achievement: its picture (the avatar, frame or background itself, the
// crystal, the pack) and a short line naming it.
#pragma once

#include <memory>

#include "data/RewardDefinition.hpp"
#include "engine/core/Component.hpp"
#include "engine/render/Sprite.hpp"

namespace Tavolin::Engine {
class Text;
}

namespace Tavolin::UI {

class AvatarView;

class AchievementRewardView final : public Engine::Behaviour {
public:
    // --- Authored ---
    AvatarView* picture = nullptr;
    Engine::Text* label = nullptr;
    std::shared_ptr<const Engine::Sprite> crystalIcon;  // for crystal rewards

    void Bind(const Data::RewardDefinition& reward);
};

}  // namespace Tavolin::UI

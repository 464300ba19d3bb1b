// One row of the achievements list: name, condition, progress "n / m", the rewards with their
// pictures, and the claim button once it is done (or "claimed" once it is paid).
#pragma once

#include <functional>
#include <vector>

#include "data/AchievementDatabase.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "services/AchievementProgress.hpp"

namespace Tavolin::Engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace Tavolin::Engine

namespace Tavolin::UI {

class AchievementRewardView;

class AchievementItem final : public Engine::Behaviour {
public:
    using RewardTemplate = std::function<AchievementRewardView*(Engine::GameObject* parent)>;

    // --- Authored ---
    Engine::Text* titleLabel = nullptr;
    Engine::Text* descriptionLabel = nullptr;
    Engine::RectTransform* progressFill = nullptr;  // stretched from the left to the share done
    Engine::Text* progressLabel = nullptr;
    Engine::GameObject* rewardsRow = nullptr;
    RewardTemplate rewardTemplate;
    Engine::Button* claimButton = nullptr;
    Engine::GameObject* claimedMark = nullptr;
    Engine::GameObject* readyMark = nullptr;  // shown while the reward waits to be taken; optional

    const Data::AchievementDefinition* Achievement() const { return _achievement; }
    const Services::AchievementProgress& Progress() const { return _progress; }
    // Raised with the row's achievement when its claim button is tapped.
    Engine::Event<const Data::AchievementDefinition&>& ClaimClicked() { return _claimClicked; }

    void Bind(const Data::AchievementDefinition& achievement, const Services::AchievementProgress& progress);

protected:
    void Awake() override;

private:
    const Data::AchievementDefinition* _achievement = nullptr;
    Services::AchievementProgress _progress;
    std::vector<AchievementRewardView*> _rewards;
    Engine::Event<const Data::AchievementDefinition&> _claimClicked;
    Engine::Subscription _claim;
};

}  // namespace Tavolin::UI

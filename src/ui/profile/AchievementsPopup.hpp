// The achievements list: how far the player is with each, what each pays, and the claim
// button on the finished ones. Rewards waiting to be taken come first.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/AchievementDatabase.hpp"
#include "engine/core/Event.hpp"
#include "ui/base/PopupBase.hpp"

namespace Tavolin::Engine {
class Button;
class GameObject;
class ScrollRect;
class Text;
}  // namespace Tavolin::Engine

namespace Tavolin::UI {

class AchievementItem;

class AchievementsPopup final : public PopupBase {
public:
    using ItemTemplate = std::function<AchievementItem*(Engine::GameObject* parent)>;

    // --- Authored ---
    Engine::Text* summaryLabel = nullptr;
    Engine::GameObject* list = nullptr;  // the rows, top to bottom
    Engine::ScrollRect* scroll = nullptr;  // optional
    ItemTemplate itemTemplate;
    Engine::Button* closeButton = nullptr;

    void Show();
    // Takes the rewards of a finished achievement.
    void Claim(const Data::AchievementDefinition& achievement);
    // The rows in the order shown, for tests and tools.
    std::vector<AchievementItem*> Rows() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Redraw();
    AchievementItem* RowFor(const Data::AchievementDefinition& achievement);

    bool _busy = false;
    std::map<std::string, AchievementItem*> _rows;  // by achievement id
    Engine::Subscription _close;
    Engine::SubscriptionSet _services;
    Engine::SubscriptionSet _rowClaims;
};

}  // namespace Tavolin::UI

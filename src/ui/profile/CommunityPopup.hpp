// The community links: one button per authored link, opening its web address in the
// system browser. A link without a web address shows as an inactive button.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "ui/base/PopupBase.hpp"

namespace Tavolin::Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Tavolin::Engine

namespace Tavolin::UI {

class CommunityPopup final : public PopupBase {
public:
    struct LinkButton {
        Engine::GameObject* object = nullptr;
        Engine::Button* button = nullptr;
        Engine::Image* icon = nullptr;
        Engine::Text* label = nullptr;
    };
    using LinkTemplate = std::function<LinkButton(Engine::GameObject* parent)>;

    // --- Authored ---
    Engine::GameObject* list = nullptr;  // the buttons, top to bottom
    LinkTemplate linkTemplate;
    Engine::Button* closeButton = nullptr;

    // Stops a development build whose layout left one of the fields above empty.
    void CheckAuthored() const;

    void Show();
    // Only absolute http and https addresses are opened; anything else leaves the button inactive.
    static bool IsWebAddress(const std::string& url);
    const std::vector<LinkButton>& Links() const { return _links; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    std::vector<LinkButton> _links;  // one per socialLinks entry, in order
    Engine::SubscriptionSet _controls;
    Engine::Subscription _language;
};

}  // namespace Tavolin::UI

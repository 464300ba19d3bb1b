// A yes/no question over the screen. The battle asks for a full deck through it; the popup's
// look and animation belong to the main scene, which provides the concrete popup.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.hpp"

namespace Tavolin::UI {

class ConfirmPopup : public Engine::Behaviour {
public:
    // Either callback and either caption may be empty (the captions then read "yes" / "cancel").
    virtual void Show(const std::string& titleText, const std::string& bodyText, std::function<void()> onConfirm,
                      std::function<void()> onCancel, const std::string& confirmText,
                      const std::string& cancelText) = 0;
};

}  // namespace Tavolin::UI

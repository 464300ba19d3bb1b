// The first-launch registration: a nickname and an avatar. The menu opens it while the
// player is not registered and carries on with the welcome bonus once it reports success.
#pragma once

#include <functional>

#include "ui/menu/PopupBase.hpp"

namespace Tavolin::UI {

class RegistrationPopup : public PopupBase {
public:
    // onDone runs once, after a successful registration.
    virtual void Show(std::function<void()> onDone) = 0;
    // There is no way past registration but registering.
    bool Back() override { return false; }
};

}  // namespace Tavolin::UI

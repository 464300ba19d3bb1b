// Keeps a scroll bar's handle at one authored size, whatever the scroll view sets from its
// content, so long and short lists show the same small thumb.
#pragma once

#include "engine/core/Component.hpp"

namespace Tavolin::Engine {
class Scrollbar;
}

namespace Tavolin::UI {

class FixedScrollbarHandle final : public Engine::Behaviour {
public:
    float size = 0.1f;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Scrollbar* _scrollbar = nullptr;  // on this object
};

}  // namespace Tavolin::UI

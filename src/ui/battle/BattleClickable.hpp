// A tap target on the table (a bot card back, a field card, a section) that runs one action.
#pragma once

#include <functional>

#include "engine/core/Component.hpp"
#include "engine/ui/PointerEvents.hpp"

namespace Tavolin::UI {

class BattleClickable final : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    std::function<void()> onClick;

    void OnPointerClick(Engine::PointerEventData& e) override {
        // The end of a drag is no tap.
        if (!e.dragging && onClick) onClick();
    }
};

}  // namespace Tavolin::UI

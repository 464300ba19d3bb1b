// Shows a card of fixed design size in any parent: centred, as large as fits, aspect kept.
// Works through scale rather than size, so the card's own layout never changes.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace Tavolin::Engine {
class RectTransform;
}

namespace Tavolin::UI {

class FitScale final : public Engine::Behaviour {
public:
    // --- Authored ---
    Engine::Vec2 designSize{620, 880};

    // Fits again when the parent's size has changed since the last fit.
    void Fit();

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    Engine::RectTransform* _rect = nullptr;
    Engine::Vec2 _lastParentSize{-1, -1};
};

}  // namespace Tavolin::UI

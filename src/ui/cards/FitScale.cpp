// Fit scale: recomputed only when the parent's size changes.
#include "ui/cards/FitScale.hpp"

#include <algorithm>

#include "engine/core/RectTransform.hpp"

namespace Tavolin::UI {

// Forgetting the last size gets the next Fit past its change test, so a card enabled again in an
// unchanged parent is still laid out afresh.
void FitScale::OnEnable() {
    _lastParentSize = {-1, -1};
    Fit();
}

void FitScale::LateUpdate() { Fit(); }

void FitScale::Fit() {
    if (!_rect) _rect = Transform();
    Engine::RectTransform* parent = _rect->ParentRect();
    if (!parent) return;
    const Engine::Vec2 size = parent->Size();
    const Engine::Vec2 d = size - _lastParentSize;
    if (d.x * d.x + d.y * d.y < 1e-10f) return;
    // Recorded before the empty-size test: a parent without area leaves the previous scale in
    // place, and nothing is tried again until its size changes.
    _lastParentSize = size;
    if (size.x <= 0 || size.y <= 0) return;
    _rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    _rect->SetPivot({0.5f, 0.5f});
    _rect->SetSizeDelta(designSize);
    _rect->SetAnchoredPosition({0, 0});
    // The smaller ratio wins so that neither side overflows: a 310 × 880 parent gives min(0.5, 1)
    // = 0.5, a card of 310 × 440.
    const float scale = std::min(size.x / designSize.x, size.y / designSize.y);
    _rect->SetLocalScale({scale, scale, 1});
}

}  // namespace Tavolin::UI

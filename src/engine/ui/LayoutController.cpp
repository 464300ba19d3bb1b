// LayoutController: registration with the rebuilder and the cheap own-size change check.
#include "engine/ui/LayoutController.hpp"

#include "engine/core/RectTransform.hpp"
#include "engine/ui/LayoutRebuilder.hpp"

namespace Tavolin::Engine {

LayoutController::~LayoutController() { LayoutRebuilder::Unregister(this); }

void LayoutController::SetDirty() { LayoutRebuilder::MarkLayoutForRebuild(Transform()); }

bool LayoutController::ChangedSinceLayout() const { return Transform()->Size() != _laidOutSize; }

void LayoutController::RememberLayout() { _laidOutSize = Transform()->Size(); }

void LayoutController::OnEnable() {
    LayoutRebuilder::Register(this);
    SetDirty();
}

void LayoutController::OnDisable() {
    LayoutRebuilder::Unregister(this);
    // Forget the last layout: enabled again, it lays out afresh even if nothing else changed.
    _laidOutSize = {-1, -1};
    SetDirty();
}

void LayoutController::OnRectTransformDimensionsChange() {
    // The pass already catches most size changes by polling; this covers a resize made after it.
    if (Transform()->Size() != _laidOutSize) SetDirty();
}

}  // namespace Tavolin::Engine

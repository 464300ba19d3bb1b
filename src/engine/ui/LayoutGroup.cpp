// LayoutGroup: child gathering, placement helpers and the per-pass check of the children.
#include "engine/ui/LayoutGroup.hpp"

#include <bit>

#include "engine/core/GameObject.hpp"
#include "engine/ui/LayoutUtility.hpp"

namespace Tavolin::Engine {

namespace {

uint64_t Mix(uint64_t h, uint64_t v) {
    // splitmix64 finaliser over the running hash: order matters, collisions are negligible.
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    h ^= h >> 30;
    h *= 0xbf58476d1ce4e5b9ull;
    h ^= h >> 27;
    return h;
}

bool TakesPart(const GameObject& child) { return child.ActiveInHierarchy() && !child.IsDestroying(); }

// Anchors the child to the parent's top-left corner, keeping its current size, so positions
// and sizes can be set as plain offsets. A no-op once pinned.
void PinToTopLeft(RectTransform& child) {
    constexpr Vec2 topLeft{0, 1};
    if (child.AnchorMin() == topLeft && child.AnchorMax() == topLeft) return;
    Vec2 size = child.Size();
    child.SetAnchors(topLeft, topLeft);
    child.SetSizeDelta(size);
}

}  // namespace

void LayoutGroup::CalculateLayoutInputHorizontal() {
    _rectChildren.clear();
    GameObject* go = GetGameObject();
    for (size_t i = 0; i < go->ChildCount(); ++i) {
        GameObject* child = go->Child(i);
        if (TakesPart(*child) && !LayoutUtility::IgnoresLayout(*child->Transform()))
            _rectChildren.push_back(child->Transform());
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, Axis axis) {
    int i = Index(axis);
    _totalMin[i] = totalMin;
    _totalPreferred[i] = totalPreferred;
    _totalFlexible[i] = totalFlexible;
}

float LayoutGroup::AlignmentOnAxis(Axis axis) const {
    int anchor = static_cast<int>(childAlignment);
    return axis == Axis::Horizontal ? (anchor % 3) * 0.5f : (anchor / 3) * 0.5f;
}

float LayoutGroup::StartOffset(Axis axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + PaddingOnAxis(axis);
    float surplus = On(Transform()->Size(), axis) - required;
    float leading = axis == Axis::Horizontal ? padding.left : padding.top;
    return leading + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float pos) {
    PinToTopLeft(child);
    Vec2 at = child.AnchoredPosition();
    Vec2 size = child.SizeDelta();  // pinned: the size delta is the size
    if (axis == Axis::Horizontal) at.x = pos + size.x * child.Pivot().x;
    else at.y = -pos - size.y * (1 - child.Pivot().y);
    child.SetAnchoredPosition(at);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float pos, float size) {
    PinToTopLeft(child);
    Vec2 sizeDelta = child.SizeDelta();
    if (axis == Axis::Horizontal) sizeDelta.x = size;
    else sizeDelta.y = size;
    child.SetSizeDelta(sizeDelta);
    SetChildAlongAxis(child, axis, pos);
}

uint64_t LayoutGroup::ChildrenSignature() const {
    // What can change under a group without anyone telling it: children added, removed,
    // reordered, (de)activated, given components, or resized by other code.
    GameObject* go = GetGameObject();
    uint64_t h = Mix(0, go->ChildCount());
    for (size_t i = 0; i < go->ChildCount(); ++i) {
        const GameObject* child = go->Child(i);
        Vec2 size = child->Transform()->SizeDelta();
        h = Mix(h, reinterpret_cast<uintptr_t>(child));
        h = Mix(h, (uint64_t(child->ComponentCount()) << 1) | (TakesPart(*child) ? 1 : 0));
        h = Mix(h, (uint64_t(std::bit_cast<uint32_t>(size.x)) << 32) | std::bit_cast<uint32_t>(size.y));
    }
    return h;
}

bool LayoutGroup::ChangedSinceLayout() const {
    return LayoutController::ChangedSinceLayout() || ChildrenSignature() != _childrenSignature;
}

void LayoutGroup::RememberLayout() {
    LayoutController::RememberLayout();
    _childrenSignature = ChildrenSignature();
}

}  // namespace Tavolin::Engine

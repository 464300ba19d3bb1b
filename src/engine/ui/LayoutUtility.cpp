// Priority rules for combining the layout opinions of several components on one object.
#include "engine/ui/LayoutUtility.hpp"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.hpp"
#include "engine/ui/LayoutElementComponent.hpp"
#include "engine/ui/LayoutRoles.hpp"

namespace Tavolin::Engine {

namespace {

// The winning opinion so far for one property.
struct Opinion {
    float value = 0;
    int priority = INT_MIN;

    void Offer(float v, int p) {
        if (v < 0) return;  // -1: no opinion
        if (p > priority) {
            value = v;
            priority = p;
        } else if (p == priority && v > value) {
            value = v;
        }
    }
};

template <class Visit>
void ForEachElement(const RectTransform& rect, Visit visit) {
    GameObject* go = rect.GetGameObject();
    if (!go) return;
    for (size_t i = 0; i < go->ComponentCount(); ++i) {
        Component* c = go->ComponentAt(i);
        if (c == &rect) continue;  // the transform is first and never an element
        const ILayoutElement* element = LayoutRoles::AsElement(c);
        if (!element) continue;
        if (c->IsBehaviour() && !static_cast<const Behaviour*>(c)->Enabled()) continue;
        visit(*element);
    }
}

}  // namespace

LayoutSizes LayoutUtility::GetSizes(const RectTransform& rect, Axis axis) {
    Opinion min, preferred, flexible;
    bool horizontal = axis == Axis::Horizontal;
    ForEachElement(rect, [&](const ILayoutElement& e) {
        int p = e.LayoutPriority();
        min.Offer(horizontal ? e.MinWidth() : e.MinHeight(), p);
        preferred.Offer(horizontal ? e.PreferredWidth() : e.PreferredHeight(), p);
        flexible.Offer(horizontal ? e.FlexibleWidth() : e.FlexibleHeight(), p);
    });
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

float LayoutUtility::GetMinSize(const RectTransform& rect, Axis axis) { return GetSizes(rect, axis).min; }
float LayoutUtility::GetPreferredSize(const RectTransform& rect, Axis axis) { return GetSizes(rect, axis).preferred; }
float LayoutUtility::GetFlexibleSize(const RectTransform& rect, Axis axis) { return GetSizes(rect, axis).flexible; }

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    GameObject* go = rect.GetGameObject();
    if (!go) return false;
    for (size_t i = 1; i < go->ComponentCount(); ++i) {
        const LayoutElement* element = LayoutRoles::AsLayoutElement(go->ComponentAt(i));
        if (element && element->Enabled() && element->ignoreLayout) return true;
    }
    return false;
}

}  // namespace Tavolin::Engine

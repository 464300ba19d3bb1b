// Popup animation: alpha 0→1 and scale 0.9→1 when opening, 1→0 and 1→0.95 when closing.
#include "ui/base/PopupBase.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace Tavolin::UI {

using namespace Engine;

// Opens and closes a popup by running a fade-and-scale routine over its object. The object's
// active flag is the open state: Open sets it before the animation starts, and the closing run
// clears it as its last step. Both directions stop the run held in _anim before starting theirs,
// so two runs never write the alpha and scale in turn.
bool PopupBase::IsOpen() const { return GetGameObject()->ActiveSelf(); }

CanvasGroup* PopupBase::Group() {
    if (!_group) {
        _group = GetComponent<CanvasGroup>();
        if (!_group) _group = GetGameObject()->AddComponent<CanvasGroup>();
    }
    return _group;
}

void PopupBase::Open() {
    GameObject* object = GetGameObject();
    object->SetActive(true);
    object->SetAsLastSibling();
    StopRoutine(_anim);
    _anim = StartRoutine(Animate(true));
}

void PopupBase::Close() {
    if (!GetGameObject()->ActiveSelf()) return;
    StopRoutine(_anim);
    _anim = StartRoutine(Animate(false));
}

bool PopupBase::Back() {
    Close();
    return true;
}

Routine PopupBase::Animate(bool show) {
    CanvasGroup* group = Group();
    group->blocksRaycasts = show;
    const float fromAlpha = show ? 0.f : 1.f, toAlpha = show ? 1.f : 0.f;
    const float fromScale = show ? 0.9f : 1.f, toScale = show ? 1.f : 0.95f;
    // At t = 0.075 k is 0.5, so an opening popup has alpha 0.5 and scale 0.95. The loop leaves
    // before k reaches 1, so the end values are set after it.
    for (float t = 0; t < AnimationSeconds; t += Time::UnscaledDeltaTime()) {
        float k = Clamp01(t / AnimationSeconds);
        group->alpha = fromAlpha + (toAlpha - fromAlpha) * k;
        if (window) window->SetLocalScale(fromScale + (toScale - fromScale) * k);
        co_await NextFrame();
    }
    group->alpha = toAlpha;
    if (window) window->SetLocalScale(1);
    _anim = {};
    if (!show) GetGameObject()->SetActive(false);
}

}  // namespace Tavolin::UI

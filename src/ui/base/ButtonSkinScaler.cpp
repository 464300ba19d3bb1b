// The skin's pixels-per-unit multiplier follows the button's height.
#include "ui/base/ButtonSkinScaler.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/ui/Image.hpp"

namespace Tavolin::UI {

void ButtonSkinScaler::Apply() {
    if (!_image) _image = GetComponent<Engine::Image>();
    if (!_image || !_image->sprite) return;
    float h = Transform()->GetRect().height;
    // Recorded before the height check, so a collapsed button is not retried every frame. Without
    // a sprite it stays unrecorded, and LateUpdate keeps trying.
    _appliedHeight = h;
    if (h <= 1) return;
    // A sprite 96 high on a button 48 high gives 2; the floor keeps the multiplier above zero.
    float m = std::max(0.01f, _image->sprite->Size().y / h);
    if (std::fabs(m - _image->pixelsPerUnitMultiplier) > 1e-5f) _image->pixelsPerUnitMultiplier = m;
}

void ButtonSkinScaler::LateUpdate() {
    if (Transform()->GetRect().height != _appliedHeight) Apply();
}

}  // namespace Tavolin::UI

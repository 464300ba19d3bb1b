// Keeps a sliced skin's border the same share of its button's height at any button size, so a
// small chip and a wide primary button have equally round corners.
#pragma once

#include "engine/core/Component.hpp"

namespace Tavolin::Engine {
class Image;
}

namespace Tavolin::UI {

class ButtonSkinScaler final : public Engine::Behaviour {
public:
    void Apply();

protected:
    void OnEnable() override { Apply(); }
    void OnRectTransformDimensionsChange() override { Apply(); }
    // A layout that sizes the button in its first pass reports no change; catch that here.
    void LateUpdate() override;

private:
    Engine::Image* _image = nullptr;  // on this object
    float _appliedHeight = -1;
};

}  // namespace Tavolin::UI

// The art behind the user bar, kept to its own proportions by an optional fitter.
#pragma once

#include <memory>

#include "engine/core/Component.hpp"
#include "engine/render/Sprite.hpp"

namespace Tavolin::Engine {
class AspectRatioFitter;
class Image;
}  // namespace Tavolin::Engine

namespace Tavolin::UI {

class UserbarBackgroundView final : public Engine::Behaviour {
public:
    Engine::Image* art = nullptr;
    Engine::AspectRatioFitter* fitter = nullptr;  // optional

    // Nothing changes without a picture.
    void Set(std::shared_ptr<const Engine::Sprite> sprite);
};

}  // namespace Tavolin::UI

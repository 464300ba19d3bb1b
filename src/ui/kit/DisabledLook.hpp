// Makes a button that cannot act look it: the grey skin and a faded caption while it is not
// interactable, its own skin and caption colour back as soon as it is.
#pragma once

#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/Sprite.hpp"

namespace Tavolin::Engine {
class Button;
class Image;
class Text;
}  // namespace Tavolin::Engine

namespace Tavolin::UI::Kit {

class DisabledLook final : public Engine::Behaviour {
public:
    Engine::Button* button = nullptr;  // all three on this object or below it
    Engine::Image* skin = nullptr;
    Engine::Text* label = nullptr;
    std::shared_ptr<const Engine::Sprite> enabledSkin;
    std::shared_ptr<const Engine::Sprite> disabledSkin;
    Engine::Color enabledLabel;
    Engine::Color disabledLabel;

    bool ShowsDisabled() const { return _disabled; }

protected:
    void OnEnable() override { Apply(true); }
    void LateUpdate() override { Apply(false); }

private:
    void Apply(bool force);
    bool _disabled = false;
};

}  // namespace Tavolin::UI::Kit

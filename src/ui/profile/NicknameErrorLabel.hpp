// The refusal under a nickname field: kept by its key so that it follows a language change,
// with the length limits as {0} and {1}, and cleared as soon as the player types again.
#pragma once

#include <string>

#include "engine/core/Event.hpp"

namespace Tavolin::Engine {
class InputField;
class Text;
}  // namespace Tavolin::Engine

namespace Tavolin::UI {

class NicknameErrorLabel {
public:
    // Once, when the popup is created; either may be null.
    void Bind(Engine::Text* label, Engine::InputField* input);
    // While the popup is active it redraws the text in each new language.
    void Enable();
    void Disable();

    void Show(const std::string& errorKey);
    void Clear() { Show({}); }

private:
    void Draw();

    Engine::Text* _label = nullptr;
    std::string _key;
    Engine::Subscription _typing;
    Engine::Subscription _language;
};

}  // namespace Tavolin::UI

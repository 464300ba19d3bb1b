// The error text comes from the key and the configuration's limits each time it is drawn.
#include "ui/profile/NicknameErrorLabel.hpp"

#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "localization/Loc.hpp"
#include "ui/profile/ProfileText.hpp"

namespace Tavolin::UI {

void NicknameErrorLabel::Bind(Engine::Text* label, Engine::InputField* input) {
    _label = label;
    if (input) _typing = input->ValueChanged().Subscribe([this](const std::string&) { Clear(); });
}

void NicknameErrorLabel::Enable() {
    _language = Loc::LanguageChanged().Subscribe([this] { Draw(); });
}

void NicknameErrorLabel::Disable() { _language.Reset(); }

void NicknameErrorLabel::Show(const std::string& errorKey) {
    _key = errorKey;
    Draw();
}

void NicknameErrorLabel::Draw() {
    if (_label) _label->text = _key.empty() ? std::string() : ProfileText::NicknameError(_key);
}

}  // namespace Tavolin::UI

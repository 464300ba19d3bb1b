/*
 * Keeps a Text widget in step with its key, arguments and the current language. Setters, enabling
 * and the language event all end in Refresh, which composes the text and hands it to the widget.
 */
#include "localization/LocalizedText.hpp"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "engine/core/GameObject.hpp"

namespace Tavolin::UI {

namespace {

// Culture-independent upper case, so Cyrillic and Latin alike ("ё" → "Ё").
std::string ToUpper(const std::string& text) {
    std::string upper;
    icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale::getRoot()).toUTF8String(upper);
    return upper;
}

}  // namespace

void LocalizedText::SetKey(std::string newKey) {
    key = std::move(newKey);
    Refresh();
}

void LocalizedText::SetArgsWith(std::vector<FormatArg> args) {
    _args = std::move(args);
    Refresh();
}

void LocalizedText::Refresh() {
    // A setter may run before Awake, so the widget is looked up here as well.
    if (!_text) _text = GetComponent<Engine::Text>();
    if (key.empty()) return;
    std::string text = _args.empty() ? Loc::Get(key) : Loc::FormatWith(key, _args);
    // Done after formatting, so inserted arguments are upper-cased too.
    if (upperCase) text = ToUpper(text);
    if (auto* widget = _text.Get()) widget->SetText(std::move(text));
}

void LocalizedText::Awake() { _text = GetComponent<Engine::Text>(); }

void LocalizedText::OnEnable() {
    _languageChanged = Loc::LanguageChanged().Subscribe([this] { Refresh(); });
    // Catches up with a language change raised while it was disabled.
    Refresh();
}

void LocalizedText::OnDisable() { _languageChanged.Reset(); }

}  // namespace Tavolin::UI

// InputField: UTF-8 editing by whole characters, the UTF-16 limit, focus and text input,
// the caret drawn into the label.
#include "engine/ui/InputField.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Clipboard.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextInputService.hpp"

namespace Tavolin::Engine {

namespace {
// --- UTF-8 ---

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Decodes the character at s[i]; returns its byte length, or 0 for a malformed sequence
// (overlong forms, surrogates and truncated tails included).
size_t DecodeAt(std::string_view s, size_t i, char32_t& cp) {
    auto b = [&](size_t k) { return static_cast<unsigned char>(s[i + k]); };
    unsigned char c = b(0);
    size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) return 0;
    if (len == 1) {
        cp = c;
        return 1;
    }
    cp = c & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) {
        if (!IsContinuation(b(k))) return 0;
        cp = (cp << 6) | (b(k) & 0x3F);
    }
    static constexpr char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < minimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

// A one-line field keeps no control characters: pasted line breaks and tabs just go away.
bool IsControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp < 0xA0); }

int Utf16Units(char32_t cp) { return cp >= 0x10000 ? 2 : 1; }

int Utf16Length(std::string_view s) {
    int n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        auto c = static_cast<unsigned char>(s[i]);
        if (!IsContinuation(c)) n += c >= 0xF0 ? 2 : 1;
    }
    return n;
}

// Valid, printable characters of `in` while they fit in `room` UTF-16 units (negative: no limit).
std::string CleanAndCut(std::string_view in, int room) {
    std::string out;
    for (size_t i = 0; i < in.size();) {
        char32_t cp = 0;
        size_t len = DecodeAt(in, i, cp);
        if (len == 0) {
            ++i;  // a stray byte from a broken sequence
            continue;
        }
        if (!IsControl(cp)) {
            if (room >= 0) {
                if (Utf16Units(cp) > room) break;
                room -= Utf16Units(cp);
            }
            out.append(in.substr(i, len));
        }
        i += len;
    }
    return out;
}

size_t NextBoundary(const std::string& s, size_t i) {
    if (i >= s.size()) return s.size();
    ++i;
    while (i < s.size() && IsContinuation(static_cast<unsigned char>(s[i]))) ++i;
    return i;
}

size_t PreviousBoundary(const std::string& s, size_t i) {
    if (i == 0) return 0;
    --i;
    while (i > 0 && IsContinuation(static_cast<unsigned char>(s[i]))) --i;
    return i;
}
}  // namespace

// --- Life cycle ---

void InputField::OnEnable() { RefreshLabel(); }
// Builders wire textComponent and placeholder after adding the field; show the state by the first frame.
void InputField::Start() { RefreshLabel(); }

void InputField::OnDisable() {
    // A screen closing under a focused field still ends the edit and hides the keyboard.
    if (_focused) Deselect();
}

void InputField::Update() {
    if (!_focused) return;
    _blinkTime += Time::UnscaledDeltaTime();
    bool shown = std::fmod(_blinkTime, 2 * CaretBlinkHalfPeriod) < CaretBlinkHalfPeriod;
    if (shown != _caretShown) {
        _caretShown = shown;
        RefreshLabel();
    }
}

// --- Text ---

void InputField::SetText(std::string_view text) { Assign(text, true); }
void InputField::SetTextWithoutNotify(std::string_view text) { Assign(text, false); }

void InputField::Assign(std::string_view text, bool notify) {
    std::string clean = CleanAndCut(text, characterLimit > 0 ? characterLimit : -1);
    bool changed = clean != _text;
    _text = std::move(clean);
    _caret = _text.size();
    RefreshLabel();
    if (changed && notify) _valueChanged.Raise(_text);
}

bool InputField::Insert(std::string_view utf8) {
    int room = characterLimit > 0 ? std::max(0, characterLimit - Utf16Length(_text)) : -1;
    std::string piece = CleanAndCut(utf8, room);
    if (piece.empty()) return false;
    _text.insert(_caret, piece);
    _caret += piece.size();
    return true;
}

void InputField::Changed() {
    RestartBlink();
    _valueChanged.Raise(_text);
}

int InputField::CaretPosition() const {
    int n = 0;
    for (size_t i = 0; i < _caret; i = NextBoundary(_text, i)) ++n;
    return n;
}

void InputField::SetCaretPosition(int characters) {
    _caret = 0;
    for (int k = 0; k < characters && _caret < _text.size(); ++k) _caret = NextBoundary(_text, _caret);
    RestartBlink();
}

bool InputField::IsInteractable() const { return IsActiveAndEnabled() && CanvasGroup::InteractableAt(GetGameObject()); }

// --- Focus ---

void InputField::OnPointerDown(PointerEventData&) {
    // Nothing to do on the press itself, but taking it keeps an enclosing button from
    // claiming the press, which would leave the tap's click with no one.
}

void InputField::OnPointerClick(PointerEventData&) {
    if (!IsInteractable() || _focused) return;
    if (EventSystem* es = EventSystem::Current()) es->SetSelected(GetGameObject());
    else OnSelect();
}

void InputField::OnSelect() {
    if (_focused) return;
    _focused = true;
    _caret = _text.size();
    TextInputService::Start();
    RestartBlink();
}

void InputField::OnDeselect() {
    if (!_focused) return;
    _focused = false;
    _caretShown = false;
    TextInputService::Stop();
    RefreshLabel();
    _editEnded.Raise(_text);
}

void InputField::Deselect() {
    EventSystem* es = EventSystem::Current();
    if (es && es->Selected() == GetGameObject()) es->SetSelected(nullptr);
    // The event system skips inactive handlers, so a field being disabled ends its edit itself.
    if (_focused) OnDeselect();
}

// --- Keyboard ---

void InputField::OnTextInput(std::string_view utf8) {
    if (!_focused || readOnly) return;
    if (Insert(utf8)) Changed();
}

void InputField::OnKeyDown(Key key) {
    if (!_focused) return;
    switch (key) {
        case Key::Backspace:
            if (readOnly || _caret == 0) return;
            {
                size_t from = PreviousBoundary(_text, _caret);
                _text.erase(from, _caret - from);
                _caret = from;
            }
            Changed();
            return;
        case Key::Delete:
            if (readOnly || _caret >= _text.size()) return;
            _text.erase(_caret, NextBoundary(_text, _caret) - _caret);
            Changed();
            return;
        case Key::Left: _caret = PreviousBoundary(_text, _caret); break;
        case Key::Right: _caret = NextBoundary(_text, _caret); break;
        case Key::Home: _caret = 0; break;
        case Key::End: _caret = _text.size(); break;
        case Key::Paste:
            // Codes copied from a chat often end in a line break; CleanAndCut drops it.
            if (!readOnly && Insert(Clipboard::GetText())) Changed();
            return;
        case Key::Copy:
            // There is no selection inside a field, so a copy takes all of it.
            Clipboard::SetText(_text);
            return;
        case Key::Enter: {
            std::string submitted = _text;
            _submitted.Raise(submitted);
            if (_focused) Deselect();
            return;
        }
        default: return;
    }
    RestartBlink();
}

// --- Caret and label ---

void InputField::RestartBlink() {
    // The caret shows at once after every keystroke, so it is never hidden while typing.
    _blinkTime = 0;
    _caretShown = _focused;
    RefreshLabel();
}

void InputField::RefreshLabel() {
    if (placeholder) {
        bool show = _text.empty();
        if (placeholder->Enabled() != show) placeholder->SetEnabled(show);
    }
    if (!textComponent) return;
    std::string shown = _text;
    // Built from parts rather than insert(): g++ 12 at -O2 misreads insert as overlapping.
    if (_focused && _caretShown) shown = _text.substr(0, _caret) + CaretGlyph + _text.substr(_caret);
    // Only a real change re-rasterises the label.
    if (textComponent->text != shown) textComponent->SetText(std::move(shown));
}

}  // namespace Tavolin::Engine

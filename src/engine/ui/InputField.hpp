// A one-line text field (player name, deck codes, promo codes): tap to focus, type with the
// keyboard or the phone's on-screen one, paste, a blinking caret; Enter submits.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/ui/PointerEvents.hpp"

namespace Tavolin::Engine {

class Graphic;
class Text;

class InputField final : public Behaviour,
                         public IPointerDownHandler,
                         public IPointerClickHandler,
                         public ISelectHandler,
                         public IKeyboardHandler {
public:
    // Seconds the caret stays shown, then hidden, while focused.
    static constexpr float CaretBlinkHalfPeriod = 0.5f;
    static constexpr const char* CaretGlyph = "|";

    // --- Authored ---
    Engine::Text* textComponent = nullptr;  // shows the text (and the caret)
    Graphic* placeholder = nullptr;         // shown only while the text is empty
    int characterLimit = 0;                 // in UTF-16 code units, as the game counts; 0 = none
    bool readOnly = false;
    Event<std::string>& ValueChanged() { return _valueChanged; }
    Event<std::string>& EditEnded() { return _editEnded; }  // focus lost, by Enter, a tap elsewhere or deactivation
    Event<std::string>& Submitted() { return _submitted; }  // Enter, before EditEnded

    // The text without the caret. Setting it keeps to one line and to the limit, and puts
    // the caret at the end.
    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    bool IsFocused() const { return _focused; }
    // In characters (code points) from the start.
    int CaretPosition() const;
    void SetCaretPosition(int characters);
    // Interactable inside its canvas groups and active (read-only fields still take focus).
    bool IsInteractable() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(std::string_view utf8) override;
    void OnKeyDown(Key key) override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;

private:
    Event<std::string> _valueChanged, _editEnded, _submitted;
    void Assign(std::string_view text, bool notify);
    // Inserts at the caret what fits under the limit; returns whether anything went in.
    bool Insert(std::string_view utf8);
    void Changed();
    void Deselect();
    void RestartBlink();
    void RefreshLabel();

    std::string _text;
    size_t _caret = 0;  // byte offset, always on a character boundary
    bool _focused = false;
    float _blinkTime = 0;
    bool _caretShown = false;
};

}  // namespace Tavolin::Engine

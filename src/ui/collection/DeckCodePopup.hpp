// The deck-code popup: the player's own code with a copy button (or a hint while the deck is
// not full), and a field for a friend's code with paste and apply. A code whose cards are
// partly missing builds the deck from the owned ones and says how many made it.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.hpp"
#include "ui/base/PopupBase.hpp"

namespace Tavolin::Engine {
class Button;
class InputField;
class Text;
}  // namespace Tavolin::Engine

namespace Tavolin::UI {

class DeckCodePopup : public PopupBase {
public:
    // Characters the friend's field holds: a long code with a separator after every symbol
    // still fits, and a pasted megabyte is cut before anything reads it.
    static constexpr int FieldLimit = 72;

    // --- Authored ---
    Engine::InputField* ownCodeField = nullptr;  // read-only
    Engine::Text* ownHint = nullptr;             // instead of the code while the deck is not full
    Engine::Button* copyButton = nullptr;
    Engine::InputField* friendCodeField = nullptr;
    Engine::Button* pasteButton = nullptr;
    Engine::Button* applyButton = nullptr;
    Engine::Button* closeButton = nullptr;
    Engine::Text* errorLabel = nullptr;

    // Stops a development build whose layout left one of the fields above empty.
    void CheckAuthored() const;

    // Fills the own code, pre-fills the friend's field from the clipboard when it holds another
    // valid code, and opens.
    virtual void Show();
    // Builds the deck from the friend's field, or explains in the error label why not.
    void Apply();

    // The active deck's code when the deck is full, else empty.
    static std::string OwnCode();
    // Copies the own code with a toast; without one, says the deck must be full first.
    static bool CopyOwnCode();
    // The system clipboard's text, cut to what a code field could ever hold; empty when the
    // clipboard is empty or cannot be read.
    static std::string Clipboard();
    // Puts text on the clipboard; a refusal leaves it as it was.
    static void SetClipboard(std::string_view text);

protected:
    void Awake() override;

private:
    void Fail(const std::string& key);
    void ClearError();

    Engine::SubscriptionSet _widgets;  // for the popup's lifetime
};

}  // namespace Tavolin::UI

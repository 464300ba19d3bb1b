// The deck-code window, top to bottom: "your code" with the read-only field and its copy
// button (or the hint in their place), "friend's code" with the editable field and its paste
// button, the error line, and the apply button at the bottom.
#include "ui/collection/DeckCodePopupLayout.hpp"

#include "engine/core/RectTransform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "localization/LocalizedText.hpp"
#include "ui/collection/DeckCodePopup.hpp"
#include "ui/kit/Widgets.hpp"

namespace Tavolin::UI {

using namespace Engine;
using namespace Kit;

namespace {

// Builds the window in code and hands its widgets to a DeckCodePopup, which does the work behind
// them. BuildDeckCodePopup goes down the body from the top, using Caption for the headings and
// CodeRow for the two rows of field and button, and stores the parts in the popup's pointers.
// Offsets go down as negative sums of the heights and gaps above, so a changed height moves what
// follows it. The root stays inactive until the pointers are set and checked.
constexpr Vec2 WindowSize{Space::PopupWidth, 920};
// Used twice in CodeRow, as the button's width and as the room the field leaves for it, so the two
// cannot overlap when it changes.
constexpr float SideButton = 250;
constexpr float CaptionHeight = 56;

void Caption(GameObject* area, const char* name, float y, const char* key) {
    Text* label = Label(TopBand(name, area, y, CaptionHeight), "Text", TextRole::Heading, key);
    label->fontSize = label->maxSize = Type::Body;
    label->color = Palette::TextMuted;
}

// A code field and its button on one row; codes shrink to fit rather than scroll.
InputParts CodeRow(GameObject* area, const char* name, float y, const char* fieldName, const char* placeholderKey,
                   const char* buttonName, const char* buttonKey, ButtonParts& button) {
    auto* row = TopBand(name, area, y, Space::Touch);
    InputParts field = MakeInput(row, fieldName, placeholderKey);
    // The field ends SideButton plus one gap short of the row's right edge; the button fills
    // exactly that strip.
    field.object->Transform()->Stretch(0, 0, SideButton + Space::Gap, 0);
    field.text->bestFit = true;
    field.text->maxSize = Type::Body;
    field.text->minSize = Type::Small;
    // The button goes back through the reference parameter because the return value already
    // carries the field.
    button = MakeButton(row, buttonName, ButtonStyle::Secondary, buttonKey);
    Place(button.object, {1, 0.5f}, {0, 0}, {SideButton, Space::Touch}, {1, 0.5f});
    button.label->fontSize = button.label->maxSize = Type::Caption;
    return field;
}

}  // namespace

DeckCodePopup* BuildDeckCodePopup(GameObject* parent) {
    PopupParts parts = MakePopupWindow(parent, "DeckCodePopup", WindowSize);
    parts.root->SetActive(false);
    auto* popup = parts.root->AddComponent<DeckCodePopup>();
    popup->window = parts.window->Transform();
    auto* title = parts.title->GetGameObject()->AddComponent<LocalizedText>();
    title->upperCase = true;
    title->SetKey("deck.code_title");
    popup->closeButton = parts.close.button;
    GameObject* area = parts.body;

    Caption(area, "OwnCaption", 0, "deck.code_own");
    ButtonParts copy;
    InputParts own = CodeRow(area, "OwnRow", -CaptionHeight, "OwnCodeField", "", "CopyButton", "deck.copy_code", copy);
    popup->ownCodeField = own.field;
    popup->copyButton = copy.button;
    // In the row's place while there is no code to show.
    auto* hint = TopBand("OwnHint", area, -CaptionHeight, Space::Touch);
    // Made without a text key: DeckCodePopup::Show writes this text itself, since it has to format
    // the deck size into it.
    popup->ownHint = Label(hint, "Text", TextRole::Body);
    popup->ownHint->alignment = TextAnchor::MiddleLeft;
    popup->ownHint->color = Palette::TextMuted;
    popup->ownHint->bestFit = true;
    popup->ownHint->maxSize = Type::Body;
    popup->ownHint->minSize = Type::Small;

    // Below the own caption and its row, with a double gap to set the two sections apart. The
    // friend's row and the error line are measured from this value and move with it.
    const float friendY = -(CaptionHeight + Space::Touch + 2 * Space::Gap);
    Caption(area, "FriendCaption", friendY, "deck.code_friend");
    ButtonParts paste;
    InputParts friendField = CodeRow(area, "FriendRow", friendY - CaptionHeight, "FriendCodeField", "deck.code_placeholder",
                                     "PasteButton", "deck.paste", paste);
    popup->friendCodeField = friendField.field;
    popup->pasteButton = paste.button;

    auto* error = TopBand("ErrorLabel", area, friendY - CaptionHeight - Space::Touch - Space::Gap, 110);
    popup->errorLabel = Label(error, "Text", TextRole::Body);
    popup->errorLabel->color = Palette::ErrorText;
    popup->errorLabel->alignment = TextAnchor::MiddleCenter;

    ButtonParts apply = MakeButton(area, "ApplyButton", ButtonStyle::Primary, "deck.code_apply");
    Place(apply.object, {0.5f, 0}, {0, 0}, {560, Space::ButtonHeight}, {0.5f, 0});
    popup->applyButton = apply.button;
    // Checked last, once all eight pointers it requires have been assigned; a widget added to the
    // popup has to be wired above this call.
    popup->CheckAuthored();
    // Awake skips any widget pointer that is null and subscribes just once, so the root is
    // activated only after the wiring; a button assigned later would get no handler.
    parts.root->SetActive(true);
    return popup;
}

}  // namespace Tavolin::UI

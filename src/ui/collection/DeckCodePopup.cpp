// Deck codes in and out: the own code, the clipboard (cut before it is read as a code, so a
// pasted megabyte or binary costs nothing), decoding, and applying what the player owns.
#include "ui/collection/DeckCodePopup.hpp"

#include <algorithm>
#include <exception>
#include <set>
#include <vector>

#include "audio/AudioManager.hpp"
#include "data/DeckCode.hpp"
#include "data/InvariantText.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/platform/Clipboard.hpp"
#include "engine/platform/Log.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "localization/Loc.hpp"
#include "services/GameServices.hpp"
#include "ui/base/Authored.hpp"
#include "ui/base/MessagePopup.hpp"
#include "ui/base/Popups.hpp"
#include "ui/base/Toast.hpp"

namespace Tavolin::UI {

using Services::GameServices;

namespace {
// Bytes of clipboard text worth looking at: FieldLimit characters of up to four bytes each.
constexpr size_t ClipboardBytes = 4 * DeckCodePopup::FieldLimit;

// The canonical form of a valid code (its cards encoded again), or empty.
std::string Canonical(std::string_view code) {
    std::vector<std::string> ids;
    if (!Data::DeckCode::TryDecode(code, ids)) return {};
    return Data::DeckCode::Encode(ids);
}
}  // namespace

void DeckCodePopup::Awake() {
    if (ownCodeField) ownCodeField->readOnly = true;
    if (friendCodeField) {
        friendCodeField->characterLimit = FieldLimit;
        _widgets += friendCodeField->ValueChanged().Subscribe([this](const std::string&) { ClearError(); });
    }
    if (copyButton) _widgets += copyButton->Clicked().Subscribe([] { CopyOwnCode(); });
    if (pasteButton)
        _widgets += pasteButton->Clicked().Subscribe([this] {
            if (friendCodeField) friendCodeField->SetText(Clipboard());
            ClearError();
        });
    if (applyButton) _widgets += applyButton->Clicked().Subscribe([this] { Apply(); });
    if (closeButton) _widgets += closeButton->Clicked().Subscribe([this] { Close(); });
}

// --- Codes and the clipboard ---

std::string DeckCodePopup::OwnCode() {
    auto* decks = GameServices::Decks();
    if (!decks || static_cast<int>(decks->ActiveDeck().size()) != decks->MaxSize()) return {};
    return Data::DeckCode::Encode(decks->ActiveDeck());
}

bool DeckCodePopup::CopyOwnCode() {
    const std::string code = OwnCode();
    if (code.empty()) {
        Popups::ShowError("deck.code_need_full_short");
        return false;
    }
    SetClipboard(code);
    Audio::AudioManager::Play(Data::Sfx::Click);
    Toast::Show(Loc::Get("deck.code_copied"));
    return true;
}

std::string DeckCodePopup::Clipboard() {
    try {
        std::string text = Engine::Clipboard::GetText();
        // A broken character at the cut is dropped by the field like any stray byte.
        if (text.size() > ClipboardBytes) text.resize(ClipboardBytes);
        return text;
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("[DeckCode] Could not read the clipboard: ") + e.what());
        return {};
    }
}

void DeckCodePopup::SetClipboard(std::string_view text) {
    try {
        Engine::Clipboard::SetText(text);
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("[DeckCode] Could not write the clipboard: ") + e.what());
    }
}

// --- The popup ---

void DeckCodePopup::Show() {
    const std::string own = OwnCode();
    if (ownCodeField) {
        ownCodeField->SetTextWithoutNotify(own);
        ownCodeField->GetGameObject()->SetActive(!own.empty());
    }
    if (copyButton) copyButton->GetGameObject()->SetActive(!own.empty());
    if (ownHint) {
        ownHint->GetGameObject()->SetActive(own.empty());
        auto* decks = GameServices::Decks();
        ownHint->text = Loc::Format("deck.code_need_full", decks ? decks->MaxSize() : Data::DeckCode::CardCount);
    }

    // Another player's code on the clipboard is what the player came to paste. The own code,
    // however it is written, is not.
    const std::string clipboard(Data::InvariantText::Trim(Clipboard()));
    const std::string canonical = clipboard.size() <= static_cast<size_t>(FieldLimit) ? Canonical(clipboard) : std::string();
    if (friendCodeField)
        friendCodeField->SetTextWithoutNotify(!canonical.empty() && canonical != own ? clipboard : std::string());
    ClearError();
    Open();
}

void DeckCodePopup::Apply() {
    auto* decks = GameServices::Decks();
    auto* collection = GameServices::Collection();
    const Data::CardDatabase* catalogue = GameServices::Cards();
    std::vector<std::string> decoded;
    const std::string text = friendCodeField ? friendCodeField->Text() : std::string();
    if (!decks || !Data::DeckCode::TryDecode(text, decoded) || static_cast<int>(decoded.size()) != decks->MaxSize()) {
        Fail("error.deck_code_invalid");
        return;
    }
    std::vector<std::string> kept;
    for (const std::string& id : decoded)
        if (catalogue && catalogue->GetCard(id) && collection && collection->GetCount(id) > 0) kept.push_back(id);

    // The deck the code names already: keep the player's own order of it.
    const std::vector<std::string>& active = decks->ActiveDeck();
    const bool same = std::set<std::string>(kept.begin(), kept.end()) == std::set<std::string>(active.begin(), active.end()) &&
                      kept.size() == active.size();
    if (!same) {
        const Services::OperationResult result = decks->SetDeck(kept);
        if (!result.Success()) {
            Fail(result.ErrorKey());
            return;
        }
    }
    Audio::AudioManager::Play(Data::Sfx::CardFlip);
    Close();
    if (kept.size() == decoded.size()) {
        Toast::Show(Loc::Get("deck.code_applied"));
    } else if (MessagePopup* message = Popups::Message()) {
        message->Show(Loc::Get("deck.code_title"), Loc::Format("deck.code_partial", kept.size(), decoded.size()));
    }
}

void DeckCodePopup::Fail(const std::string& key) {
    Audio::AudioManager::Play(Data::Sfx::Error);
    if (errorLabel) errorLabel->text = Loc::Get(key);
}

void DeckCodePopup::ClearError() {
    if (errorLabel) errorLabel->text.clear();
}

void DeckCodePopup::CheckAuthored() const {
    RequireAuthored(this, ownCodeField, "ownCodeField");
    RequireAuthored(this, ownHint, "ownHint");
    RequireAuthored(this, copyButton, "copyButton");
    RequireAuthored(this, friendCodeField, "friendCodeField");
    RequireAuthored(this, pasteButton, "pasteButton");
    RequireAuthored(this, applyButton, "applyButton");
    RequireAuthored(this, closeButton, "closeButton");
    RequireAuthored(this, errorLabel, "errorLabel");
}

}  // namespace Tavolin::UI

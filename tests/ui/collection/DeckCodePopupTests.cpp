// The deck-code popup on the real main scene: the own code and its hint, the clipboard's
// pre-fill, every written form of a code, partial decks, and bad input that changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DeckCode.hpp"
#include "engine/platform/Clipboard.hpp"
#include "engine/ui/InputField.hpp"
#include "ui/base/MessagePopup.hpp"
#include "CollectionTestSupport.hpp"

namespace Tavolin::Tests {
namespace {

// Drives the deck-code popup inside the loaded scene by tapping paths, then reads the outcome from
// the popup's own fields, the toast, the clipboard, the played sounds and the active deck. SetUp
// ends in the deck builder because OpenPopup taps a button of that view, and ApplyCode in turn
// needs the popup to be open already. Expected codes are produced by DeckCode::Encode through
// Code, not written out, so what is compared is the popup against the encoder.
class DeckCodePopupTest : public CollectionSceneTest {
protected:
    void SetUp() override {
        CollectionSceneTest::SetUp();
        // Emptied before anything opens, so that text left by an earlier test cannot pre-fill the
        // friend's field.
        Engine::Clipboard::SetText("");
        OpenDeckBuilder();
    }
    Engine::InputField* FriendField() { return CodePopup()->friendCodeField; }
    std::string Error() { return CodePopup()->errorLabel->text; }
    void OpenPopup() {
        TapPath("Canvas//DeckBuilderView//PasteCodeButton");
        Settle();
    }
    // Types `code` into the friend's field and applies it.
    void ApplyCode(const std::string& code) {
        FriendField()->SetText(code);
        TapPath("Canvas//DeckCodePopup//ApplyButton");
        Settle();
    }
    static std::string Code(std::vector<std::string> ids) { return Data::DeckCode::Encode(ids); }
    // Twelve owned cards and four the fixture lacks.
    static std::vector<std::string> TwelveOfSixteen() {
        // The owned ids go first, since the partial-deck test expects exactly these twelve, in
        // this order, to end up in the deck.
        std::vector<std::string> ids(OwnedIds.begin(), OwnedIds.begin() + 12);
        for (const char* missing : {"2", "4", "5", "7"}) ids.push_back(missing);
        return ids;
    }
};

TEST_F(DeckCodePopupTest, APartDeckHasNoCodeOnlyTheHint) {
    OpenPopup();
    ASSERT_TRUE(CodePopup()->IsOpen());
    EXPECT_FALSE(Active("Canvas//DeckCodePopup//OwnCodeField"));
    EXPECT_FALSE(Active("Canvas//DeckCodePopup//CopyButton"));
    EXPECT_EQ(TextAt("Canvas//DeckCodePopup//OwnHint/Text"), "Код появится, когда в колоде будет полный набор карт: 16.");
    // Called directly because the copy button is hidden at this point. It has to return false,
    // explain itself with a toast and leave the clipboard as it was.
    EXPECT_FALSE(UI::DeckCodePopup::CopyOwnCode());
    EXPECT_EQ(ToastText(), "Сначала соберите полную колоду.");
    EXPECT_EQ(Engine::Clipboard::GetText(), "");
}

TEST_F(DeckCodePopupTest, CopyPutsTheOwnCodeOnTheClipboard) {
    ASSERT_TRUE(Decks()->SetDeck(OwnedIds).Success());
    host.Step();
    TapPath("Canvas//DeckBuilderView//CopyCodeButton");
    EXPECT_EQ(Engine::Clipboard::GetText(), Code(OwnedIds));
    EXPECT_EQ(ToastText(), "Код колоды скопирован");
    OpenPopup();
    EXPECT_EQ(CodePopup()->ownCodeField->Text(), Code(OwnedIds));
    EXPECT_FALSE(Active("Canvas//DeckCodePopup//OwnHint/Text"));
    // The player's own code on the clipboard is not a friend's code.
    EXPECT_EQ(FriendField()->Text(), "");
}

TEST_F(DeckCodePopupTest, TheClipboardPrefillsTheFieldOnlyWithAnotherValidCode) {
    ASSERT_TRUE(Decks()->SetDeck(OwnedIds).Success());
    std::string own = Code(OwnedIds);
    // The cast to unsigned char is needed because tolower is undefined for a negative char value.
    for (char& c : own) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string other = Code(TwelveOfSixteen());
    const struct {
        std::string clipboard, field;
    } cases[] = {
        {"  " + other + "\n", other},
        {own, ""},  // the own code, written in lower case
        {"hello", ""},
        {std::string(1 << 20, 'A'), ""},
        {"\x01\xff\xfe" + other, other},  // only letters and digits count in a code
    };
    // The clipboard is set before each opening, as the field is filled when the popup opens, and
    // the popup is closed again so that the next case starts with a fresh opening.
    for (const auto& c : cases) {
        Engine::Clipboard::SetText(c.clipboard);
        OpenPopup();
        // Only the first 30 bytes go into the failure message, or the megabyte case would flood
        // it.
        EXPECT_EQ(FriendField()->Text(), c.field) << c.clipboard.substr(0, 30);
        TapPath("Canvas//DeckCodePopup//CloseButton");
        Settle();
    }
}

TEST_F(DeckCodePopupTest, EveryWrittenFormOfACodeBuildsTheSameDeck) {
    const std::string code = Code(OwnedIds);  // "0852…", so it has zeros to write as O
    std::string lower, spaced, lookalike = code;
    for (size_t i = 0; i < code.size(); ++i) {
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(code[i])));
        spaced += code[i];
        // A separator follows every fourth character, dash and space in turn: i = 3 adds "-", i =
        // 7 adds a space, i = 11 adds "-" again.
        if (i % 4 == 3) spaced += i % 8 == 7 ? " " : "-";
    }
    for (char& c : lookalike) if (c == '0') c = 'O';
    // Guards the test itself: with no zero in the code, lookalike would equal code and the O form
    // would prove nothing.
    ASSERT_NE(lookalike, code);
    for (const std::string& form : {code, lower, spaced, lookalike}) {
        // Without this the sixteen cards built from the previous form would satisfy the size check
        // even if the current form did nothing.
        Decks()->Clear();
        OpenPopup();
        ApplyCode(form);
        EXPECT_FALSE(CodePopup()->IsOpen()) << form;
        EXPECT_EQ(Decks()->ActiveDeck().size(), 16u) << form;
        EXPECT_EQ(ToastText(), "Колода собрана по коду") << form;
    }
}

TEST_F(DeckCodePopupTest, OwnCodeChangesNothingAndAPartlyOwnedCodeKeepsWhatIsOwned) {
    // The same sixteen cards in reverse, so the deck equals the code as a set but differs from it
    // in order.
    std::vector<std::string> shuffled(OwnedIds.rbegin(), OwnedIds.rend());
    ASSERT_TRUE(Decks()->SetDeck(shuffled).Success());
    OpenPopup();
    ApplyCode(Code(OwnedIds));
    EXPECT_EQ(Decks()->ActiveDeck(), shuffled);  // the player's order stays
    EXPECT_EQ(ToastText(), "Колода собрана по коду");

    OpenPopup();
    ApplyCode(Code(TwelveOfSixteen()));
    EXPECT_EQ(Decks()->ActiveDeck(), std::vector<std::string>(OwnedIds.begin(), OwnedIds.begin() + 12));
    // The sound log is not cleared in this test, so the 2 is a total over both applied codes.
    EXPECT_EQ(Played("CardFlip"), 2);
    auto* message = UI::Popups::Message();
    ASSERT_TRUE(message->IsOpen());
    EXPECT_EQ(message->title->text, "Код колоды");
    EXPECT_EQ(message->body->text,
              "Из кода в колоду попали не все карты: 12 из 16. Остальных пока нет в вашей коллекции.");
}

TEST_F(DeckCodePopupTest, BadInputShowsTheErrorAndLeavesTheDeckAlone) {
    ASSERT_TRUE(Decks()->SetDeck({"1", "3"}).Success());
    std::string changed = Code(OwnedIds);
    // Puts a different letter in place whatever stood there: an 'A' becomes 'B', anything else
    // becomes 'A'. The length is unchanged, so the length alone cannot give the damage away.
    changed[10] = changed[10] == 'A' ? 'B' : 'A';
    const std::string inputs[] = {"", "   ", "garbage", changed, Code(OwnedIds).substr(1), "日本語", "\x01\x02\xff\xfe"};
    OpenPopup();
    for (const std::string& input : inputs) {
        // Cleared for each input, so the check below counts one error sound per attempt and not a
        // running total.
        Engine::Audio::Null()->ClearPlays();
        ApplyCode(input);
        EXPECT_TRUE(CodePopup()->IsOpen()) << input;
        EXPECT_EQ(Error(), "Код колоды не распознан.") << input;
        EXPECT_EQ(Played("Error"), 1) << input;
        EXPECT_EQ(Decks()->ActiveDeck(), (std::vector<std::string>{"1", "3"})) << input;
    }
    // Any edit clears the error; so does a paste.
    FriendField()->SetText("x");
    EXPECT_EQ(Error(), "");

    // A megabyte of clipboard text is cut to the field before anything reads it.
    ApplyCode("garbage");
    Engine::Clipboard::SetText(std::string(1 << 20, '7'));
    TapPath("Canvas//DeckCodePopup//PasteButton");
    // The "garbage" applied above brought the error back, so its absence here is the work of the
    // paste.
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(FriendField()->Text().size(), static_cast<size_t>(UI::DeckCodePopup::FieldLimit));
    TapPath("Canvas//DeckCodePopup//ApplyButton");
    EXPECT_EQ(Error(), "Код колоды не распознан.");
    EXPECT_EQ(Decks()->ActiveDeck().size(), 2u);
}

}  // namespace
}  // namespace Tavolin::Tests

// LocalizedText on a label: the authored text when it has no key, upper case, arguments,
// and redrawing on language changes only while active.
#include "localization/LocalizedText.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.hpp"
#include "engine/host/TestHost.hpp"
#include "engine/ui/Text.hpp"
#include "localization/LocalizationTable.hpp"
#include "ui/Statics.hpp"

using namespace Tavolin;
using Data::GameLanguage;
using Engine::GameObject;
using Engine::Text;
using UI::LocalizedText;

namespace {

// Each test places a LocalizedText beside a Text widget, changes the key, arguments, language or
// active state, and reads what the widget then shows. SetUp gives Loc the table in Russian before
// any label exists, and MakeLabel fills the fields while the object is inactive, so that switching
// it on draws the first text and starts listening for language changes. The fixture owns the table
// for the whole test, which Loc needs because it does not keep a table alive itself.
class LocalizedTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        _table->entries = {{"common.ok", "ОК", "OK"},
                           {"common.cancel", "Отмена", "Cancel"},
                           {"opening.title", "Ёлка и ель", "Fir tree"},
                           {"deck.count", "{0} из {1}", "{0} of {1}"}};
        Loc::SetCultureForTests(NumberCulture::Invariant);
        Loc::Initialize(_table, GameLanguage::Russian);
    }
    void TearDown() override {
        UI::ResetAllStatics();
        Loc::SetCultureForTests(std::nullopt);
    }

    // Built inactive and then switched on, as scene builders do, so the authored fields are
    // in place before the component wakes.
    LocalizedText* MakeLabel(std::string key, std::string authored = "Заглушка", bool upperCase = false) {
        auto* go = GameObject::Create("Label");
        go->SetActive(false);
        go->AddComponent<Text>()->text = std::move(authored);
        auto* localized = go->AddComponent<LocalizedText>();
        localized->key = std::move(key);
        localized->upperCase = upperCase;
        // Waking reads the key and upperCase set above and draws at once, so the authored text is
        // replaced here unless the key is empty.
        go->SetActive(true);
        return localized;
    }
    // Reads the widget and not the component, so the tests see what was really drawn. The result
    // is a reference, to be used while the label's object still exists.
    static const std::string& Shown(const LocalizedText* label) {
        return label->GetGameObject()->GetComponent<Text>()->GetText();
    }

    Engine::TestHost _host;
    std::shared_ptr<Data::LocalizationTable> _table = std::make_shared<Data::LocalizationTable>();
};

}  // namespace

TEST_F(LocalizedTextTest, ShowsTheKeysTextAndFollowsTheLanguage) {
    LocalizedText* label = MakeLabel("common.ok");
    EXPECT_EQ(Shown(label), "ОК");
    Loc::SetLanguage(GameLanguage::English);
    EXPECT_EQ(Shown(label), "OK");

    // SetKey redraws by itself in the current language, so no Refresh is needed; an unknown key is
    // shown as its own text.
    label->SetKey("common.cancel");
    EXPECT_EQ(label->Key(), "common.cancel");
    EXPECT_EQ(Shown(label), "Cancel");
    label->SetKey("no.such.key");
    EXPECT_EQ(Shown(label), "no.such.key");
}

// SetArgs, a language change and Refresh are three separate ways to redraw. With an empty key none
// of them may replace the authored text, although Loc would return an empty string for it.
TEST_F(LocalizedTextTest, EmptyKeyKeepsTheAuthoredText) {
    LocalizedText* label = MakeLabel("", "Авторский текст");
    label->SetArgs(1, 2);
    Loc::SetLanguage(GameLanguage::English);
    label->Refresh();
    EXPECT_EQ(Shown(label), "Авторский текст");
}

// Case is changed after the language is chosen, so a switch gives upper case again. Cyrillic
// letters take two bytes in UTF-8, and a conversion limited to ASCII would leave "лка и ель" in
// lower case.
TEST_F(LocalizedTextTest, UpperCaseWorksForCyrillicAndLatin) {
    LocalizedText* label = MakeLabel("opening.title", "", true);
    EXPECT_EQ(Shown(label), "ЁЛКА И ЕЛЬ");
    Loc::SetLanguage(GameLanguage::English);
    EXPECT_EQ(Shown(label), "FIR TREE");
}

// Until arguments are set the placeholders show as they are. The label keeps the arguments it was
// given and formats them into each new language's text, so 16 and 16 set in English reappear in
// "16 из 16".
TEST_F(LocalizedTextTest, ArgumentsRedrawAtOnceAndOnEveryLanguageChange) {
    LocalizedText* label = MakeLabel("deck.count");
    EXPECT_EQ(Shown(label), "{0} из {1}");
    label->SetArgs(12, 16);
    EXPECT_EQ(Shown(label), "12 из 16");
    Loc::SetLanguage(GameLanguage::English);
    EXPECT_EQ(Shown(label), "12 of 16");
    label->SetArgs(16, 16);
    Loc::SetLanguage(GameLanguage::Russian);
    EXPECT_EQ(Shown(label), "16 из 16");
    label->SetArgs();  // no arguments: the plain text again
    EXPECT_EQ(Shown(label), "{0} из {1}");
}

TEST_F(LocalizedTextTest, InactiveTextWaitsForReactivation) {
    LocalizedText* label = MakeLabel("common.ok");
    GameObject* go = label->GetGameObject();
    go->SetActive(false);
    // The language event passes the inactive label by, so the widget keeps its Russian text.
    // Switching the object on must redraw from the current language, since that event will not
    // come again.
    Loc::SetLanguage(GameLanguage::English);
    EXPECT_EQ(Shown(label), "ОК");
    go->SetActive(true);
    EXPECT_EQ(Shown(label), "OK");
}

TEST_F(LocalizedTextTest, StopsListeningWhenDestroyed) {
    // Counted relative to whatever is already subscribed, so the test does not assume that the
    // event starts with no handlers.
    const size_t before = Loc::LanguageChanged().HandlerCount();
    LocalizedText* label = MakeLabel("common.ok");
    EXPECT_EQ(Loc::LanguageChanged().HandlerCount(), before + 1);
    Engine::Object::Destroy(label->GetGameObject());
    // The count is read only after a host step, which gives the requested destruction a chance to
    // run.
    _host.Step();
    EXPECT_EQ(Loc::LanguageChanged().HandlerCount(), before);
    Loc::SetLanguage(GameLanguage::English);  // must not reach the destroyed label
}

TEST_F(LocalizedTextTest, FindsATextWidgetAddedAfterIt) {
    auto* go = GameObject::Create("Late");
    go->SetActive(false);
    auto* label = go->AddComponent<LocalizedText>();
    label->key = "common.cancel";
    go->SetActive(true);  // no widget yet: nothing to draw on
    auto* text = go->AddComponent<Text>();
    // The component has to look for the widget again here: the search made when it woke found
    // none, and remembering that result would leave the new widget empty.
    label->Refresh();
    EXPECT_EQ(text->GetText(), "Отмена");
}

// Resolving keys through Loc: the table it was given, the root configuration's table when it
// has none, the language and its event, and formatting texts of the table.
#include "localization/Loc.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "data/DataAssets.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/Resources.hpp"
#include "localization/LocalizationTable.hpp"
#include "localization/LocalizedString.hpp"
#include "support/TempFolder.hpp"
#include "ui/Statics.hpp"

using namespace Tavolin;
using Data::GameLanguage;
using Data::LocalizationTable;
using Engine::Resources;

namespace {

// Every test starts with Loc reset, an empty resource folder and a fixed number culture, then
// hands Loc a table through Initialize, writes a root configuration for it to find, or leaves it
// with neither. Get and Format then resolve keys in the language Loc holds, and CountRaises
// watches the event that announces changes to it. The caller must keep the pointer returned here
// for as long as the table should answer, because Loc turns to the root configuration once the
// last owner lets go.
std::shared_ptr<LocalizationTable> MakeTable(std::vector<LocalizationTable::Entry> entries) {
    auto table = std::make_shared<LocalizationTable>();
    table->entries = std::move(entries);
    return table;
}

class LocTest : public ::testing::Test {
protected:
    void SetUp() override {
        Data::RegisterDataAssetTypes();
        Resources::SetRoot(_assets.Path());  // empty until a test writes a configuration
        // Clears the table and language an earlier test may have left; several tests rely on
        // starting in Russian with no table.
        UI::ResetAllStatics();
        Loc::SetCultureForTests(NumberCulture::Invariant);
    }
    void TearDown() override {
        UI::ResetAllStatics();
        Loc::SetCultureForTests(std::nullopt);
        // An empty override gives the real system language back, undoing what the number culture
        // test sets.
        Engine::Application::SetSystemLanguageOverride({});
        Resources::SetRoot({});
        // Drops assets loaded from this test's folder, so the next test, which has a folder of its
        // own, does not meet them.
        Resources::UnloadAll();
    }

    // The configuration names its table by a path relative to the resource root and without the
    // .json ending. The second entry has an empty English text, so it can show the fallback to
    // Russian after loading.
    void WriteRootConfiguration() {
        _assets.Write("GameConfig.json", R"({"localization": "Localization/Main", "startingCrystals": 100})");
        _assets.Write("Localization/Main.json", R"({"defaultsRevision": 1, "entries": [
            {"key": "common.ok", "ru": "ОК", "en": "OK"},
            {"key": "common.later", "ru": "Позже", "en": ""}]})");
    }

    // Counts only the events raised before action returns. The handler writes to a local counter
    // by reference, so it must not stay subscribed after this call; the subscription is held in
    // the same scope.
    int CountRaises(const std::function<void()>& action) {
        int raised = 0;
        Engine::Subscription s = Loc::LanguageChanged().Subscribe([&] { ++raised; });
        action();
        return raised;
    }

    // gtest builds a new fixture for each test, so files written by one test are not seen by
    // another, and the folder lasts through TearDown.
    Tests::TempFolder _assets;
};

}  // namespace

TEST_F(LocTest, EmptyKeyGivesNothingAndAMissingKeyGivesItself) {
    auto table = MakeTable({{"common.ok", "ОК", "OK"}});
    Loc::Initialize(table, GameLanguage::Russian);

    EXPECT_EQ(Loc::Get(""), "");
    EXPECT_EQ(Loc::Get("common.ok"), "ОК");
    EXPECT_EQ(Loc::Get("common.cancel"), "common.cancel");
    EXPECT_EQ(Loc::Get("Common.OK"), "Common.OK");
}

// A null table passed to Initialize counts as no table, and the resource folder is empty, so both
// ways of finding a text fail and the key itself comes back.
TEST_F(LocTest, WithoutAnyTableTheKeyShows) {
    EXPECT_EQ(Loc::Get("common.ok"), "common.ok");
    EXPECT_EQ(Loc::Get(""), "");
    Loc::Initialize(nullptr, GameLanguage::English);
    EXPECT_EQ(Loc::Get("common.ok"), "common.ok");
}

TEST_F(LocTest, EnglishFallsBackToRussianButRussianNeverToEnglish) {
    auto table = MakeTable({{"welcome.open", "Открыть", ""}, {"welcome.later", "", "Later"}});
    Loc::Initialize(table, GameLanguage::English);
    EXPECT_EQ(Loc::Get("welcome.open"), "Открыть");
    EXPECT_EQ(Loc::Get("welcome.later"), "Later");
    Loc::SetLanguage(GameLanguage::Russian);
    // The key exists with an empty Russian text, so the result is empty. The key is returned only
    // when no entry has it, which keeps an untranslated text apart from a missing one.
    EXPECT_EQ(Loc::Get("welcome.later"), "");
}

TEST_F(LocTest, LoadsTheRootConfigurationsTableWhenGivenNoneAndKeepsTheLanguage) {
    WriteRootConfiguration();
    Loc::SetLanguage(GameLanguage::English);
    // The table is loaded inside the first Get, not when the language is set. Running the lookups
    // under CountRaises shows that this late load raises no event, and the check after it shows
    // that the language chosen beforehand survives.
    int raised = CountRaises([] {
        EXPECT_EQ(Loc::Get("common.ok"), "OK");
        EXPECT_EQ(Loc::Get("common.later"), "Позже");
    });
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(Loc::Language(), GameLanguage::English);
}

TEST_F(LocTest, AnUnloadedTableGivesWayToTheRootConfigurationsTable) {
    WriteRootConfiguration();
    auto own = MakeTable({{"common.ok", "Ладно", "Fine"}});
    Loc::Initialize(own, GameLanguage::Russian);
    EXPECT_EQ(Loc::Get("common.ok"), "Ладно");

    // This drops the only owning pointer. If Loc shared ownership, the next lookup would still
    // give "Ладно"; the two tables use different texts for the same key so that the answer tells
    // which one was asked.
    own.reset();
    EXPECT_EQ(Loc::Get("common.ok"), "ОК");
}

TEST_F(LocTest, SettingTheSameLanguageRaisesNothingAndADifferentOneRaisesOnce) {
    EXPECT_EQ(Loc::Language(), GameLanguage::Russian);
    EXPECT_EQ(CountRaises([] { Loc::SetLanguage(GameLanguage::Russian); }), 0);

    GameLanguage seen = GameLanguage::Russian;
    // The handler reads the language back from Loc rather than receiving it, so seen can turn
    // English only if the new value is in place when handlers run.
    Engine::Subscription s = Loc::LanguageChanged().Subscribe([&] { seen = Loc::Language(); });
    EXPECT_EQ(CountRaises([] { Loc::SetLanguage(GameLanguage::English); }), 1);
    EXPECT_EQ(seen, GameLanguage::English);  // stored before the event
    EXPECT_EQ(CountRaises([] { Loc::SetLanguage(GameLanguage::English); }), 0);
}

// The first call passes the language that is already current and still raises, unlike SetLanguage,
// because a new table can change the texts even when the language stays.
TEST_F(LocTest, InitializeAlwaysRaises) {
    auto table = MakeTable({});
    EXPECT_EQ(CountRaises([&] { Loc::Initialize(table, GameLanguage::Russian); }), 1);
    EXPECT_EQ(CountRaises([&] { Loc::Initialize(table, GameLanguage::English); }), 1);
    EXPECT_EQ(Loc::Language(), GameLanguage::English);
}

TEST_F(LocTest, ResetForgetsTableAndLanguage) {
    auto table = MakeTable({{"common.ok", "ОК", "OK"}});
    Loc::Initialize(table, GameLanguage::English);
    // The local pointer still owns the table, so the key coming back afterwards proves that Loc
    // forgot the table and not that it expired.
    Loc::Reset();
    EXPECT_EQ(Loc::Language(), GameLanguage::Russian);
    EXPECT_EQ(Loc::Get("common.ok"), "common.ok");
}

// This overload takes both texts from the caller and needs no table, yet follows the same rule: an
// empty English text gives the Russian one.
TEST_F(LocTest, PicksOneOfTwoLiteralTexts) {
    EXPECT_EQ(Loc::Get("Да", "Yes"), "Да");
    Loc::SetLanguage(GameLanguage::English);
    EXPECT_EQ(Loc::Get("Да", "Yes"), "Yes");
    EXPECT_EQ(Loc::Get("Да", ""), "Да");
}

// The strings are built while Russian is current and pick their text on each ToString call, so an
// existing object follows a later switch. Get with a language ignores the current one.
TEST_F(LocTest, LocalizedStringFollowsTheCurrentLanguage) {
    Data::LocalizedString title("Гроза", "Storm");
    Data::LocalizedString russianOnly("Гроза", "");
    EXPECT_EQ(title.ToString(), "Гроза");
    Loc::SetLanguage(GameLanguage::English);
    EXPECT_EQ(title.ToString(), "Storm");
    EXPECT_EQ(russianOnly.ToString(), "Гроза");
    EXPECT_EQ(Data::LocalizedString("", "").Get(GameLanguage::English), "");
    EXPECT_EQ(Data::LocalizedString({}, "").Get(GameLanguage::English), "");
}

TEST_F(LocTest, FormatsTheKeysTextAndLeavesAnInvalidFormatAlone) {
    auto table = MakeTable({{"deck.count", "Колода: {0} из {1}", "Deck: {0} of {1}"},
                            {"shop.crystals_amount", "{0:N0} кристаллов", "{0:N0} crystals"}});
    Loc::Initialize(table, GameLanguage::Russian);

    EXPECT_EQ(Loc::Format("deck.count", 12, 16), "Колода: 12 из 16");
    // The text comes back whole and not half filled: "Колода: 12 из {1}" would be wrong here.
    EXPECT_EQ(Loc::Format("deck.count", 12), "Колода: {0} из {1}");  // one argument for two placeholders
    EXPECT_EQ(Loc::Format("deck.count"), "Колода: {0} из {1}");
    EXPECT_EQ(Loc::Format("missing.key", 1), "missing.key");
    Loc::SetLanguage(GameLanguage::English);
    // The comma comes from the number culture fixed in SetUp, which is separate from the text
    // language.
    EXPECT_EQ(Loc::Format("shop.crystals_amount", 25000), "25,000 crystals");
    // A LocalizedString argument is resolved in the current language before it is inserted, hence
    // "en" and not "ру".
    EXPECT_EQ(Loc::Format("deck.count", std::string("x"), Data::LocalizedString("ру", "en")), "Deck: x of en");
}

TEST_F(LocTest, NumberCultureComesFromTheSystemLanguage) {
    const std::pair<const char*, NumberCulture> cases[] = {
        {"ru", NumberCulture::Russian},   {"uk", NumberCulture::Russian},   {"be", NumberCulture::Russian},
        {"en", NumberCulture::Invariant}, {"de", NumberCulture::Invariant}, {"kk", NumberCulture::Invariant},
    };
    for (auto [language, culture] : cases) {
        Engine::Application::SetSystemLanguageOverride(language);
        // SetUp forced the invariant culture, which would hide the system language. Clearing it
        // after each override lets Loc work the culture out from the language just set.
        Loc::SetCultureForTests(std::nullopt);
        EXPECT_EQ(Loc::Culture(), culture) << language;
    }
    Engine::Application::SetSystemLanguageOverride("uk");
    Loc::SetCultureForTests(std::nullopt);
    EXPECT_EQ(Loc::FormatText("{0:N1}", {FormatArg(1234.5)}), "1\u00A0234,5");
}

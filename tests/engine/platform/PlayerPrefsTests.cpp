// Preferences: persistence across reloads, type rules, corrupt files and when files are written.
#include "engine/platform/PlayerPrefs.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/Application.hpp"
#include "engine/platform/Files.hpp"
#include "engine/platform/Log.hpp"
#include "support/TempFolder.hpp"

using namespace Tavolin::Engine;
using Tavolin::Tests::TempFolder;

namespace {

// Drives the static PlayerPrefs through a prefs.json in a temporary data folder. The preferences
// are shared by the whole process, so the fixture points the data path at its own folder and calls
// Reload before and after each test. Tests change values in memory, call Save to reach the file
// and Reload to forget the memory, then compare either the getters or the parsed file. Reload
// itself does not log: reading happens at the first access after it, and tests that count log
// lines depend on this.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::SetPersistentDataPath(_folder.Path());
        // Must follow the path change, or values remembered from an earlier folder could answer
        // the test's first question.
        PlayerPrefs::Reload();
    }
    void TearDown() override {
        // Drops changes the test left unsaved, so they cannot reach a later test.
        PlayerPrefs::Reload();
        Application::SetPersistentDataPath({});
    }
    std::filesystem::path File() const { return _folder.Path() / "prefs.json"; }
    nlohmann::json FileJson() const { return nlohmann::json::parse(Files::ReadAllText(File())); }

    TempFolder _folder;
};

size_t PrefsLines(const LogCapture& log) {
    size_t n = 0;
    // The comparison adds 1 for a matching line and 0 otherwise, so several tags in one line still
    // count once.
    for (const auto& line : log.Lines()) n += line.text.find("[PlayerPrefs]") != std::string::npos;
    return n;
}

}  // namespace

TEST_F(PlayerPrefsTest, ValuesSurviveSaveAndReload) {
    PlayerPrefs::SetInt("coins", 250);
    PlayerPrefs::SetFloat("musicVolume", 0.35f);
    PlayerPrefs::SetString("language", "ru");
    PlayerPrefs::SetString("name", "Ёжик \"в\" тумане\n");
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 250);  // readable before any save
    PlayerPrefs::Save();

    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 250);
    // Exact equality is meant: the float must come back from its text form with the same bits.
    EXPECT_EQ(PlayerPrefs::GetFloat("musicVolume"), 0.35f);
    EXPECT_EQ(PlayerPrefs::GetString("language"), "ru");
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ёжик \"в\" тумане\n");
    EXPECT_TRUE(FileJson().is_object());
}

TEST_F(PlayerPrefsTest, ReloadDropsUnsavedChanges) {
    PlayerPrefs::SetInt("kept", 1);
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("lost", 2);
    // Covers both kinds of unsaved change: Reload must bring back the deleted key as well as drop
    // the added one.
    PlayerPrefs::DeleteKey("kept");
    PlayerPrefs::Reload();
    EXPECT_TRUE(PlayerPrefs::HasKey("kept"));
    EXPECT_FALSE(PlayerPrefs::HasKey("lost"));
}

TEST_F(PlayerPrefsTest, CorruptFileLogsOnceStartsEmptyAndSaveRepairsIt) {
    // The array and the bare 42 are valid JSON, but a preferences file must hold an object, so
    // they are handled like broken text.
    for (const char* content : {"{\"coins\": 5", "[1, 2, 3]", "", "\x01\xff\xfe garbage", "42"}) {
        SCOPED_TRACE(content);
        Files::WriteAllTextAtomic(File(), content);
        PlayerPrefs::Reload();
        // The capture starts after Reload and still sees the message, since the file is read at
        // the HasKey call below. The GetInt after it must not log a second time, hence the count
        // of 1.
        LogCapture log;
        EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
        EXPECT_EQ(PlayerPrefs::GetInt("coins", 7), 7);
        EXPECT_EQ(PrefsLines(log), 1u);

        PlayerPrefs::SetInt("coins", 9);
        PlayerPrefs::Save();
        // Whole-object equality shows that nothing of the damaged content was carried into the new
        // file.
        EXPECT_EQ(FileJson(), nlohmann::json({{"coins", 9}}));
    }
}

TEST_F(PlayerPrefsTest, GettersOnlyAcceptTheirOwnKindOfValue) {
    // The value of "huge" is beyond a 32-bit int, so GetInt must give the default instead of a
    // wrapped number, while GetFloat can still return it rounded.
    Files::WriteAllTextAtomic(File(), R"({"int": 3, "negative": -4, "float": 2.5, "text": "hi",
        "huge": 1000000000000, "flag": true, "list": [1], "nothing": null})");
    PlayerPrefs::Reload();
    struct Case {
        const char* key;
        float asFloat;
        int asInt;
        std::string asString;
    };
    // Defaults used below: float -1, int -1, string "default".
    for (const Case& c : {Case{"int", 3, 3, "default"}, Case{"negative", -4, -4, "default"},
                          Case{"float", 2.5f, -1, "default"}, Case{"text", -1, -1, "hi"},
                          Case{"huge", 1e12f, -1, "default"}, Case{"flag", -1, -1, "default"},
                          Case{"list", -1, -1, "default"}, Case{"nothing", -1, -1, "default"},
                          Case{"absent", -1, -1, "default"}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(PlayerPrefs::GetFloat(c.key, -1), c.asFloat);
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), c.asInt);
        EXPECT_EQ(PlayerPrefs::GetString(c.key, "default"), c.asString);
    }
    // Setting a key replaces its kind as well as its value, so the integer 3 is no longer
    // readable.
    PlayerPrefs::SetString("int", "now text");
    EXPECT_EQ(PlayerPrefs::GetInt("int", -1), -1);
    PlayerPrefs::SetFloat("int", 4.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("int", -1), -1);  // a float stays a float, even a whole one
    EXPECT_EQ(PlayerPrefs::GetFloat("int"), 4.0f);
}

TEST_F(PlayerPrefsTest, SaveWritesOnlyWhenSomethingChanged) {
    PlayerPrefs::Save();
    // With nothing set, Save does not even create the file.
    EXPECT_FALSE(Files::Exists(File()));

    PlayerPrefs::SetInt("level", 3);
    PlayerPrefs::Save();
    // Mark the file: a needless rewrite would erase the mark.
    Files::WriteAllTextAtomic(File(), R"({"level": 3, "mark": 1})");
    PlayerPrefs::SetInt("level", 3);  // same value: no change
    PlayerPrefs::Save();
    // A rewrite would have dropped the mark, and value() would then fall back to 0.
    EXPECT_EQ(FileJson().value("mark", 0), 1);

    PlayerPrefs::SetInt("level", 4);
    PlayerPrefs::Save();
    // Save writes what is in memory without merging the file, so a real change removes the mark.
    EXPECT_EQ(FileJson(), nlohmann::json({{"level", 4}}));
}

TEST_F(PlayerPrefsTest, DeletionsArePersisted) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::Save();
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::Save();
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    // Deleting everything still counts as a change to save, and it leaves an empty object instead
    // of removing the file.
    EXPECT_EQ(FileJson(), nlohmann::json::object());
}

TEST_F(PlayerPrefsTest, ReloadReadsTheNewDataFolder) {
    PlayerPrefs::SetString("who", "first");
    PlayerPrefs::Save();
    TempFolder other;
    // File() keeps pointing at the fixture's folder, so the last two checks can compare both
    // files.
    Application::SetPersistentDataPath(other.Path());
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("who"));
    PlayerPrefs::SetString("who", "second");
    PlayerPrefs::Save();
    EXPECT_EQ(nlohmann::json::parse(Files::ReadAllText(other.Path() / "prefs.json"))["who"], "second");
    EXPECT_EQ(FileJson()["who"], "first");
}

TEST_F(PlayerPrefsTest, OnlyScalarsAreKeptSoADeeplyNestedValueCannotTakeTheGameDown) {
    // 15,000 nested arrays: copying or writing such a value back recurses once per level.
    const std::string deep = std::string(15000, '[') + std::string(15000, ']');
    Files::WriteAllTextAtomic(File(), R"({"musicVolume": 0.25, "deep": )" + deep +
                                          R"(, "flag": true, "lang": "ru", "object": {"a": [1]}, "nothing": null})");
    PlayerPrefs::Reload();
    LogCapture log;
    EXPECT_EQ(PlayerPrefs::GetFloat("musicVolume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("lang"), "ru");
    // None of the getters used here reads a boolean, yet the key is kept and must survive the
    // saves below.
    EXPECT_TRUE(PlayerPrefs::HasKey("flag"));
    for (const char* dropped : {"deep", "object", "nothing"}) {
        SCOPED_TRACE(dropped);
        EXPECT_FALSE(PlayerPrefs::HasKey(dropped));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("\"") + dropped + "\""));
    }
    // Each dropped key was found in a warning and there is one line in total, so a single message
    // names them together.
    EXPECT_EQ(PrefsLines(log), 1u);

    // Every settings change saves; each must go through.
    for (float volume : {0.5f, 0.75f}) {
        PlayerPrefs::SetFloat("musicVolume", volume);
        PlayerPrefs::Save();
        EXPECT_EQ(FileJson(), nlohmann::json({{"musicVolume", volume}, {"flag", true}, {"lang", "ru"}}));
    }
}

// The localization table: ordinal lookups, duplicates and empty keys, the language fallback,
// and an index that never outlives the entries it was built from.
#include "localization/LocalizationTable.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace Tavolin::Data;

namespace {

// Tests the table without Loc, on entries written straight into its vector or read from JSON. The
// first lookup builds an index of positions that later edits to the vector do not update;
// RebuildIndex or reading JSON into the table brings the two together again. This helper serves
// keys that must be found, and its "stale" start value exposes a TryGet that reports success
// without writing the text. Keys that must be missing call TryGet directly.
std::string Lookup(const LocalizationTable& table, std::string_view key, GameLanguage lang) {
    std::string value = "stale";
    EXPECT_TRUE(table.TryGet(key, lang, value)) << key;
    return value;
}

}  // namespace

TEST(LocalizationTable, LaterDuplicateWinsAndEmptyKeyIsNeverFound) {
    LocalizationTable table;
    table.entries = {{"shop.buy", "Купить", "Buy"}, {"", "Пусто", "Empty"}, {"shop.buy", "Взять", "Take"}};

    EXPECT_EQ(Lookup(table, "shop.buy", GameLanguage::Russian), "Взять");
    EXPECT_EQ(Lookup(table, "shop.buy", GameLanguage::English), "Take");
    // Starting from a non-empty value shows that a miss clears the output and does not just leave
    // it alone.
    std::string value = "stale";
    EXPECT_FALSE(table.TryGet("", GameLanguage::Russian, value));
    EXPECT_EQ(value, "");
    EXPECT_FALSE(table.Contains(""));
}

TEST(LocalizationTable, KeysAreCaseSensitiveAndExact) {
    LocalizationTable table;
    table.entries = {{"common.ok", "ОК", "OK"}};

    EXPECT_TRUE(table.Contains("common.ok"));
    // Each near miss breaks one kind of loose matching: letter case, a trailing space, a prefix of
    // the key, and a longer key that begins with it.
    for (const char* near : {"Common.ok", "COMMON.OK", "common.ok ", "common", "common.ok.x"}) {
        std::string value = "stale";
        EXPECT_FALSE(table.TryGet(near, GameLanguage::Russian, value)) << near;
        EXPECT_EQ(value, "") << near;
        EXPECT_FALSE(table.Contains(near)) << near;
    }
}

// Whether a key is found depends on the entry alone and not on its text: Lookup also expects
// TryGet to return true for "only.en" in Russian, where the text is empty.
TEST(LocalizationTable, EnglishFallsBackToRussianButRussianNeverToEnglish) {
    LocalizationTable table;
    table.entries = {{"only.ru", "Только русский", ""}, {"only.en", "", "English only"}};

    EXPECT_EQ(Lookup(table, "only.ru", GameLanguage::English), "Только русский");
    EXPECT_EQ(Lookup(table, "only.en", GameLanguage::Russian), "");  // found, and empty
    EXPECT_EQ(Lookup(table, "only.en", GameLanguage::English), "English only");
}

TEST(LocalizationTable, RebuildIndexPicksUpEditedEntries) {
    LocalizationTable table;
    table.entries = {{"a", "А", "A"}};
    EXPECT_TRUE(table.Contains("a"));  // builds the index

    table.entries.push_back({"b", "Б", "B"});
    // The index still sends "a" to position 0, where the key is now "renamed". The lookup has to
    // compare the stored key before answering, or it would return another entry's text.
    table.entries[0].key = "renamed";
    EXPECT_FALSE(table.Contains("b"));
    EXPECT_FALSE(table.Contains("a"));  // a stale position never answers for another key

    table.RebuildIndex();
    EXPECT_TRUE(table.Contains("b"));
    EXPECT_TRUE(table.Contains("renamed"));
    EXPECT_FALSE(table.Contains("a"));
}

TEST(LocalizationTable, LoadingReplacesEntriesAndDropsTheOldIndex) {
    LocalizationTable table;
    table.entries = {{"old", "Старое", "Old"}};
    // Builds an index with "old" at position 0, the place "boot.loading" takes after loading, so
    // an index kept across the load would be caught below.
    EXPECT_TRUE(table.Contains("old"));

    // Reads into the existing table rather than a new one. The null element is skipped, so three
    // elements give two entries; the absent "en" becomes an empty text and the unknown "note" is
    // ignored.
    nlohmann::json::parse(R"({"defaultsRevision": 3, "entries": [
        {"key": "boot.loading", "ru": "Загрузка {0}%"},
        null,
        {"key": "common.ok", "ru": "ОК", "en": "OK", "note": "ignored"}
    ]})").get_to(table);

    EXPECT_EQ(table.defaultsRevision, 3);
    // ASSERT stops the test here on a wrong size, because the next line reads entries[0].
    ASSERT_EQ(table.entries.size(), 2u);
    EXPECT_EQ(table.entries[0].en, "");
    EXPECT_FALSE(table.Contains("old"));
    EXPECT_EQ(Lookup(table, "boot.loading", GameLanguage::English), "Загрузка {0}%");
    EXPECT_EQ(Lookup(table, "common.ok", GameLanguage::English), "OK");
}

// Both members may be absent from the JSON: the entries stay empty, the revision is 0, and lookups
// on the empty table simply miss.
TEST(LocalizationTable, EmptyJsonGivesAnEmptyTable) {
    auto table = nlohmann::json::parse("{}").get<LocalizationTable>();
    EXPECT_TRUE(table.entries.empty());
    EXPECT_EQ(table.defaultsRevision, 0);
    EXPECT_FALSE(table.Contains("common.ok"));
}

// A round trip through JSON keeps the revision, the order of entries and an entry whose English
// text is empty. The final Lookup shows that the copy can answer keys itself.
TEST(LocalizationTable, WritesWhatItReads) {
    LocalizationTable table;
    table.defaultsRevision = 7;
    table.entries = {{"common.yes", "Да", "Yes"}, {"common.no", "Нет", ""}};
    auto copy = nlohmann::json(table).get<LocalizationTable>();
    EXPECT_EQ(copy.defaultsRevision, 7);
    ASSERT_EQ(copy.entries.size(), 2u);
    EXPECT_EQ(copy.entries[1].key, "common.no");
    EXPECT_EQ(copy.entries[1].ru, "Нет");
    EXPECT_EQ(Lookup(copy, "common.yes", GameLanguage::English), "Yes");
}

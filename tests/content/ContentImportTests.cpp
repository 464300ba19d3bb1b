// The authored tables of content/ read into asset JSON: stat cells, rows refused with their
// position, and the catalogue and text table as the game's loaders read them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/CardDatabase.hpp"
#include "data/ContentImport.hpp"
#include "localization/LocalizationTable.hpp"

namespace Tavolin::Data {
namespace {

using namespace ContentImport;

const std::string SeriesHeader = "id\torder\tcardCount\tname_ru\tname_en\n";
// The order of these 17 columns fixes the column numbers in the expected messages: rarity is 4,
// category 5, mastery 8 and intelligence 9.
const std::string CardsHeader =
    "id\tseries\tnumber\trarity\tcategory\tstrength\tagility\tmastery\tintelligence\ttitle_ru\ttitle_en\t"
    "subtitle_ru\tsubtitle_en\tdescription_ru\tdescription_en\tcategory_ru\tcategory_en\n";
// The header is row 1 and s1 is row 2, so a series row appended to this text is reported as row 3.
const std::string Series = SeriesHeader + "s1\t1\t2\tОгни Ветрограда\tLights of Windgrad\n";

// Builds one complete row of 17 cells. The stats argument fills four of them, so it must contain
// exactly three tabs, even when a cell is empty. The number is made from the id: "1" gives
// "01/02". Both subtitles stay blank.
std::string CardRow(const std::string& id, const std::string& rarity, const std::string& category,
                    const std::string& stats = "1\t2\t3\t4") {
    return id + "\ts1\t0" + id + "/02\t" + rarity + "\t" + category + "\t" + stats +
           "\tКапитан\tCaptain\t\t\tЛетает\tFlies\tГерой\tHero\n";
}

// The message of the ImportError the call throws; empty when it does not throw.
template <class F>
std::string Refusal(F call) {
    // Only ImportError is turned into text. Another exception type leaves the helper and fails the
    // test, so a raw JSON error cannot pass for a proper refusal.
    try {
        call();
    } catch (const ImportError& e) {
        return e.what();
    }
    // Input that was wrongly accepted gives an empty string, which then fails the comparison with
    // the expected message.
    return {};
}

TEST(ContentImport, StatCellsConvert) {
    struct Case {
        std::string cell;
        // No value means that the cell must be refused.
        std::optional<CardStat> expected;
    };
    // Plain numbers run from 0 to 9999, and a blank cell counts as 0. Tagged cells keep their
    // whole text as the tag with value 0, so "=5" becomes {0, "=5"} and not 5. Matching is exact:
    // "Grab_card" fails on its capital, " 3" on its blank, and "*3" is refused although "*2" is a
    // tag.
    const Case cases[] = {
        {"12", CardStat{12, ""}},         {"0", CardStat{0, ""}},          {"9999", CardStat{9999, ""}},
        {"", CardStat{0, ""}},            {"=5", CardStat{0, "=5"}},       {"=0", CardStat{0, "=0"}},
        {"grab_card", CardStat{0, "grab_card"}}, {"*2", CardStat{0, "*2"}}, {"another_cards", CardStat{0, "another_cards"}},
        {"10000", std::nullopt},          {"-1", std::nullopt},            {"=", std::nullopt},
        {"=x", std::nullopt},             {"=-3", std::nullopt},           {"12a", std::nullopt},
        {"Grab_card", std::nullopt},      {" 3", std::nullopt},            {"*3", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto stat = ParseStat(c.cell);
        ASSERT_EQ(stat.has_value(), c.expected.has_value()) << '"' << c.cell << '"';
        // A refused cell has no stat to dereference; the assertion above has already confirmed
        // that this was expected.
        if (!stat) continue;
        EXPECT_EQ(stat->value, c.expected->value) << c.cell;
        EXPECT_EQ(stat->tag, c.expected->tag) << c.cell;
    }
}

TEST(ContentImport, EveryEffectTagIsAccepted) {
    // The size is pinned so that adding or removing a tag fails here and has to be acknowledged.
    ASSERT_EQ(EffectTags().size(), 8u);
    for (const std::string& tag : EffectTags()) EXPECT_TRUE(ParseStat(tag)) << tag;
}

TEST(ContentImport, StatJsonCarriesTagOnlyWhenTagged) {
    // Comparing the dumped text fixes the key order as well. Value comes before tag, which the
    // default nlohmann::json would reverse because it sorts its keys.
    EXPECT_EQ(StatToJson({12, ""}).dump(), R"({"value":12})");
    EXPECT_EQ(StatToJson({0, "=5"}).dump(), R"({"value":0,"tag":"=5"})");
}

TEST(ContentImport, SplitKeepsEmptyCellsAndDropsCarriageReturn) {
    // The tab before the carriage return still opens a last, empty cell, so the line has four
    // cells. An empty line gives one empty cell, not none.
    EXPECT_EQ(SplitTsvLine("a\t\tb\t\r"), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(SplitTsvLine(""), (std::vector<std::string>{""}));
}

TEST(ContentImport, TsvSkipsBlankLinesAndByteOrderMarkButCountsLines) {
    const TsvTable table = ParseTsv("\xEF\xBB\xBFkey\tru\ten\r\n\r\na\tб\tc\r\n\nd\tе\tf", "t.tsv", 3);
    EXPECT_EQ(table.header, (std::vector<std::string>{"key", "ru", "en"}));
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0].line, 3);
    EXPECT_EQ(table.rows[1].line, 5);
    EXPECT_EQ(table.rows[1].cells[2], "f");
}

TEST(ContentImport, WrongColumnCountNamesFileRowAndColumn) {
    // The column named is the first one that is missing or surplus: two cells of three point to
    // column 3, four cells point to column 4. The header is held to the same count and reported as
    // row 1.
    EXPECT_EQ(Refusal([] { ParseTsv("key\tru\ten\na\tб\n", "t.tsv", 3); }),
              "t.tsv: row 2, column 3: 2 columns, expected 3");
    EXPECT_EQ(Refusal([] { ParseTsv("key\tru\ten\na\tб\tc\td\n", "t.tsv", 3); }),
              "t.tsv: row 2, column 4: 4 columns, expected 3");
    EXPECT_EQ(Refusal([] { ParseTsv("key\tru\n", "t.tsv", 3); }), "t.tsv: row 1, column 3: 2 columns, expected 3");
    // Cut or foreign bytes (a file saved in another encoding) name their cell, not a JSON error.
    EXPECT_EQ(Refusal([] { ParseTsv("key\tru\ten\na\t\xEF\xBB\tc\n", "t.tsv", 3); }), "t.tsv: row 2, column 2: not UTF-8 text");
    // The byte 0xC1 can never occur in UTF-8, so the third cell is refused and named.
    EXPECT_EQ(Refusal([] { ParseTsv("key\tru\ten\na\tb\t\xC1\xF0\xEB\n", "t.tsv", 3); }), "t.tsv: row 2, column 3: not UTF-8 text");
    EXPECT_NE(Refusal([] { ParseTsv("", "t.tsv", 3); }), "");
}

TEST(ContentImport, LineBreakEscapesOnly) {
    // In the raw string the backslashes are literal. Only a backslash followed by n becomes a line
    // break; the other escape and the lone backslash at the end stay as typed.
    EXPECT_EQ(UnescapeLineBreaks(R"(one\ntwo\t\)"), "one\ntwo\\t\\");
    EXPECT_EQ(UnescapeLineBreaks(R"(\n\n)"), "\n\n");
}

TEST(ContentImport, CatalogueLoadsAsTheGameReadsIt) {
    // The first card covers the kinds of stat cell in one row: a number, an "=N" tag, an effect
    // tag and a blank.
    const std::string cards = CardsHeader + CardRow("1", "Common", "Hero", "12\t=5\tgrab_card\t") +
                              CardRow("S1", "Silver", "PurpleDragon", "0\t0\t0\t0");
    // The result goes through text and back, so the checks below see what a loader would parse
    // from a written file.
    const nlohmann::json j = nlohmann::json::parse(BuildCardDatabase(Series, cards).dump());
    const CardDatabase db = j.get<CardDatabase>();

    ASSERT_EQ(db.series.size(), 1u);
    EXPECT_EQ(db.series[0].id, "s1");
    EXPECT_EQ(db.series[0].cardCount, 2);
    EXPECT_EQ(db.series[0].name.en, "Lights of Windgrad");
    ASSERT_EQ(db.Count(), 2);
    const CardDefinition& first = db.cards[0];
    // The card table has no order column: the order is the card's position among the rows, counted
    // from 1. The art path is likewise derived, from the id.
    EXPECT_EQ(first.order, 1);
    EXPECT_EQ(db.cards[1].order, 2);
    EXPECT_EQ(first.artPath, "CardArt/1");
    EXPECT_EQ(first.numberInSeries, "01/02");
    EXPECT_EQ(first.title.ru, "Капитан");
    EXPECT_EQ(first.categoryLabel.en, "Hero");
    EXPECT_EQ(first.GetStat(StatType::Strength).value, 12);
    EXPECT_EQ(first.GetStat(StatType::Agility).tag, "=5");
    EXPECT_EQ(first.GetStat(StatType::Mastery).tag, "grab_card");
    EXPECT_EQ(first.GetStat(StatType::Intelligence).value, 0);
    EXPECT_TRUE(first.GetStat(StatType::Intelligence).tag.empty());
    EXPECT_EQ(db.cards[1].rarity, CardRarity::Silver);
    EXPECT_EQ(db.cards[1].category, CardCategory::PurpleDragon);
    // The plain 12 must leave the tag key out altogether rather than write an empty one.
    EXPECT_FALSE(j["cards"][0]["stats"][0].contains("tag"));
}

TEST(ContentImport, BadCardRowsAreRefusedWithTheirColumn) {
    struct Case {
        std::string row;
        std::string message;
    };
    const Case cases[] = {
        {CardRow("2", "Epic", "Hero"), "cards.tsv: row 3, column 4 (rarity): unknown rarity \"Epic\""},
        {CardRow("2", "common", "Hero"), "cards.tsv: row 3, column 4 (rarity): unknown rarity \"common\""},
        {CardRow("2", "Rare", "Dragon"), "cards.tsv: row 3, column 5 (category): unknown category \"Dragon\""},
        {CardRow("2", "Rare", "Hero", "1\t2\tjump\t4"),
         "cards.tsv: row 3, column 8 (mastery): not a number, \"=N\" or effect tag: \"jump\""},
        {CardRow("2", "Rare", "Hero", "1\t2\t3\t=y"),
         "cards.tsv: row 3, column 9 (intelligence): not a number, \"=N\" or effect tag: \"=y\""},
        {CardRow("1", "Rare", "Hero"), "cards.tsv: row 3, column 1 (id): duplicate id \"1\""},
        {"2\ts1\n", "cards.tsv: row 3, column 3: 2 columns, expected 17"},
    };
    for (const Case& c : cases) {
        // The bad row always follows the header and one valid card, which makes it row 3. That
        // valid card has id "1", which is what the duplicate case collides with.
        const std::string cards = CardsHeader + CardRow("1", "Common", "Hero") + c.row;
        EXPECT_EQ(Refusal([&] { BuildCardDatabase(Series, cards); }), c.message);
    }
}

TEST(ContentImport, BadSeriesRowsAreRefused) {
    const std::string cards = CardsHeader + CardRow("1", "Common", "Hero");
    EXPECT_EQ(Refusal([&] { BuildCardDatabase(Series + "s1\t2\t5\tа\tb\n", cards); }),
              "series.tsv: row 3, column 1 (id): duplicate id \"s1\"");
    // This table is built from the bare header, so its bad row is row 2, not row 3 as above. The
    // card still refers to s1, which is absent here, yet the expected refusal is about the series
    // row.
    EXPECT_EQ(Refusal([&] { BuildCardDatabase(SeriesHeader + "s2\tfirst\t5\tа\tb\n", cards); }),
              "series.tsv: row 2, column 2 (order): not a number: \"first\"");
}

TEST(ContentImport, TextTableUnescapesAndRefusesDuplicateKeys) {
    // The doubled backslash puts a literal backslash and n into the table, and the importer turns
    // them into a line break. The last row leaves its English cell empty.
    const auto j = BuildLocalization("key\tru\ten\nboot.loading\tЗагрузка…\\n{0}%\tLoading…\\n{0}%\nempty.en\tТолько\t\n");
    const LocalizationTable table = nlohmann::json::parse(j.dump()).get<LocalizationTable>();
    std::string text;
    ASSERT_TRUE(table.TryGet("boot.loading", GameLanguage::Russian, text));
    EXPECT_EQ(text, "Загрузка…\n{0}%");
    // An empty English cell is not a missing key: the lookup succeeds and gives the Russian text.
    ASSERT_TRUE(table.TryGet("empty.en", GameLanguage::English, text));
    EXPECT_EQ(text, "Только");

    // The refusal names the second occurrence of the key, on row 4, not the first on row 2.
    EXPECT_EQ(Refusal([] { BuildLocalization("key\tru\ten\na\tб\tc\nb\tб\tc\na\tб\tc\n"); }),
              "localization.tsv: row 4, column 1 (key): duplicate key \"a\"");
    EXPECT_EQ(Refusal([] { BuildLocalization("key\tru\ten\n\tб\tc\n"); }),
              "localization.tsv: row 2, column 1 (key): empty key");
}

}  // namespace
}  // namespace Tavolin::Data

// The card catalogue: filtering in catalogue order, the id index and its rules, stat lines and
// the short card number.
#include "data/CardDatabase.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using namespace Tavolin::Data;

namespace {

// The same title goes into both languages, so a test can check it through either one.
CardDefinition Card(std::string id, std::string series, CardRarity rarity, std::string title = {}) {
    CardDefinition card;
    card.id = std::move(id);
    card.seriesId = std::move(series);
    card.rarity = rarity;
    card.title = LocalizedString(title, title);
    return card;
}

// Keeps the order of the result, so the comparisons also prove the catalogue order.
std::vector<std::string> Ids(const std::vector<const CardDefinition*>& cards) {
    std::vector<std::string> ids;
    for (const CardDefinition* card : cards) ids.push_back(card->id);
    return ids;
}

// Silver cards exist in both series and forest has three rarities, so each filter alone gives a
// different result from the two combined. SetUp does not call RebuildIndex; the first lookup has
// to build the index itself.
class DataCardCatalogue : public ::testing::Test {
protected:
    CardDatabase db;

    void SetUp() override {
        db.series = {{"forest", {"Лес", "Forest"}, 1, 2}, {"sea", {"Море", ""}, 2, 1}};
        db.cards = {Card("1", "forest", CardRarity::Common), Card("2", "sea", CardRarity::Silver),
                    Card("S1", "forest", CardRarity::Silver), Card("3", "forest", CardRarity::Rare)};
    }
};

}  // namespace

TEST_F(DataCardCatalogue, NoFilterGivesWholeCatalogueInOrder) {
    // An empty list of series means no restriction, not that nothing matches.
    EXPECT_EQ(Ids(db.GetCards({}, std::nullopt)), (std::vector<std::string>{"1", "2", "S1", "3"}));
    EXPECT_EQ(db.Count(), 4);
}

TEST_F(DataCardCatalogue, FiltersBySeriesAndRarityKeepingOrder) {
    // An unknown series must give an empty result and not be treated like a missing filter. When
    // series and rarity are both given, a card has to satisfy both: forest with Silver leaves only
    // S1.
    const std::vector<std::string> forest{"forest"}, both{"sea", "forest"}, unknown{"desert"};
    EXPECT_EQ(Ids(db.GetCards({}, CardRarity::Silver)), (std::vector<std::string>{"2", "S1"}));
    EXPECT_EQ(Ids(db.GetCards(forest)), (std::vector<std::string>{"1", "S1", "3"}));
    EXPECT_EQ(Ids(db.GetCards(forest, CardRarity::Silver)), (std::vector<std::string>{"S1"}));
    EXPECT_EQ(Ids(db.GetCards(both, CardRarity::Silver)), (std::vector<std::string>{"2", "S1"}));
    EXPECT_TRUE(db.GetCards(unknown).empty());
    EXPECT_TRUE(db.GetCards({}, CardRarity::UltraRare).empty());
}

TEST_F(DataCardCatalogue, LooksUpCardsAndSeriesById) {
    ASSERT_NE(db.GetCard("S1"), nullptr);
    // The address shows that the lookup returns the card inside the list, not a copy.
    EXPECT_EQ(db.GetCard("S1"), &db.cards[2]);
    EXPECT_EQ(db.GetCard("missing"), nullptr);
    EXPECT_EQ(db.GetSeries("sea"), &db.series[1]);
    EXPECT_EQ(db.GetSeries("missing"), nullptr);
}

TEST_F(DataCardCatalogue, SeriesNameFollowsLanguageAndFallsBackToTheId) {
    EXPECT_EQ(db.GetSeriesName("forest", GameLanguage::English), "Forest");
    EXPECT_EQ(db.GetSeriesName("forest", GameLanguage::Russian), "Лес");
    // The fixture leaves the English name of sea empty, so the Russian one is used. The id is the
    // last resort, for a series that is not in the catalogue.
    EXPECT_EQ(db.GetSeriesName("sea", GameLanguage::English), "Море");
    EXPECT_EQ(db.GetSeriesName("unknown", GameLanguage::English), "unknown");
}

TEST_F(DataCardCatalogue, LaterDuplicateWinsAndEmptyIdsAreNotIndexed) {
    db.cards = {Card("7", "forest", CardRarity::Common, "first"), Card("", "forest", CardRarity::Rare),
                Card("7", "sea", CardRarity::Common, "second")};
    db.series.push_back({"forest", {"Чаща", "Thicket"}, 3, 0});
    db.series.push_back({"", {"Пусто", "Empty"}, 4, 0});
    // The lists were edited directly, so the index is rebuilt before the lookups. For card 7 it
    // then holds the second entry, and for forest the appended Thicket.
    db.RebuildIndex();
    ASSERT_NE(db.GetCard("7"), nullptr);
    EXPECT_EQ(db.GetCard("7")->title.en, "second");
    EXPECT_EQ(db.GetCard(""), nullptr);
    EXPECT_EQ(db.GetSeries(""), nullptr);
    EXPECT_EQ(db.GetSeriesName("forest", GameLanguage::English), "Thicket");
    // Filtering walks the list, not the index: both duplicates are there.
    EXPECT_EQ(db.GetCards({}).size(), 3u);
}

TEST_F(DataCardCatalogue, LoadingAgainDropsTheOldIndex) {
    ASSERT_NE(db.GetCard("1"), nullptr);  // index built
    // get_to reads into the existing object, so lists absent from the JSON keep their contents.
    // The lookup before it matters: without a built index there would be nothing stale to drop.
    nlohmann::json::parse(R"({"cards": [{"id": "new", "seriesId": "forest"}]})").get_to(db);
    EXPECT_EQ(db.GetCard("1"), nullptr);
    ASSERT_NE(db.GetCard("new"), nullptr);
    EXPECT_EQ(db.GetCard("new")->seriesId, "forest");
    EXPECT_EQ(db.series.size(), 2u);  // not in the file: kept
}

TEST_F(DataCardCatalogue, CopyLooksUpItsOwnCards) {
    ASSERT_NE(db.GetCard("3"), nullptr);
    const CardDatabase copy = db;
    // If the copied index still pointed into the source's list, clearing that list would leave the
    // copy with dangling pointers. Comparing with the address of copy.cards[3] proves that it
    // refers to its own card.
    db.cards.clear();
    // Needed after the direct clear, or the source could still answer from entries made for cards
    // that are gone.
    db.RebuildIndex();
    ASSERT_NE(copy.GetCard("3"), nullptr);
    EXPECT_EQ(copy.GetCard("3"), &copy.cards[3]);
    EXPECT_EQ(db.GetCard("3"), nullptr);
}

TEST(DataCardStat, TaggedLinesAreNeverVisibleAndSortAsZero) {
    struct Case {
        int value;
        const char* tag;
        bool visible;
        int sortValue;
    };
    // A tag hides the line whatever its value: 9 with "steal" is invisible and sorts as 0. Without
    // a tag only positive values show, and -3 sorts as 0 and not below it.
    const Case cases[] = {{5, "", true, 5}, {0, "", false, 0}, {-3, "", false, 0}, {9, "steal", false, 0}, {-2, "x", false, 0}};
    for (const Case& c : cases) {
        const CardStat stat{c.value, c.tag};
        EXPECT_EQ(stat.IsVisible(), c.visible) << c.value << " '" << c.tag << "'";
        EXPECT_EQ(stat.SortValue(), c.sortValue) << c.value << " '" << c.tag << "'";
    }
}

TEST(DataCardDefinition, ShortStatArrayGivesEmptyLines) {
    // Category and rarity are stored as numbers, so reordering those enums would change the
    // meaning of existing files. The two stats given here replace the default four, which leaves
    // the last two types without a line.
    const auto card = nlohmann::json::parse(R"({"id": "5", "category": 4, "rarity": 2,
        "title": {"ru": "Дракон", "en": "Dragon"},
        "stats": [{"value": 7}, {"value": 3, "tag": "double"}]})").get<CardDefinition>();
    EXPECT_EQ(card.category, CardCategory::PurpleDragon);
    EXPECT_EQ(card.rarity, CardRarity::SuperRare);
    EXPECT_EQ(card.title.en, "Dragon");
    EXPECT_EQ(card.GetStat(StatType::Strength).value, 7);
    EXPECT_EQ(card.GetStat(StatType::Agility).tag, "double");
    for (StatType missing : {StatType::Mastery, StatType::Intelligence}) {
        const CardStat stat = card.GetStat(missing);
        EXPECT_EQ(stat.value, 0);
        EXPECT_TRUE(stat.tag.empty());
    }
    // An index outside the array, negative ones included, must give an empty stat and not read out
    // of bounds.
    EXPECT_EQ(card.GetStat(static_cast<StatType>(-1)).value, 0);
}

TEST(DataCardDefinition, NewCardHasFourEmptyStatLines) {
    const auto card = nlohmann::json::parse(R"({"id": "9"})").get<CardDefinition>();
    // With no stats key the card keeps its four default lines, unlike the short array of the
    // previous test.
    ASSERT_EQ(card.stats.size(), 4u);
    EXPECT_FALSE(card.GetStat(StatType::Intelligence).IsVisible());
    EXPECT_EQ(card.rarity, CardRarity::Common);
}

TEST(DataCardDefinition, ShortNumberDropsSeriesSizeAndLeadingZeros) {
    struct Case {
        const char* number;
        const char* expected;
    };
    // "02/260" is cut at the slash to "02" and then loses its zero. A part made only of zeros
    // stays as it is, so "00/10" gives "00". With nothing before the slash, "/5" is kept whole.
    const Case cases[] = {{"02/260", "2"}, {"120/260", "120"}, {"00/10", "00"}, {"/5", "/5"},
                          {"007", "7"},    {"", "S4"},         {"0/3", "0"}};
    for (const Case& c : cases) {
        CardDefinition card;
        // The id is what an empty number falls back to, hence S4 in the table.
        card.id = "S4";
        card.numberInSeries = c.number;
        EXPECT_EQ(card.ShortNumber(), c.expected) << "'" << c.number << "'";
    }
}

// The collection filter: which cards pass, how they sort (catalogue order breaking every tie),
// search that ignores case and "ё", ownership with and without a collection, reset and clone.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "localization/Loc.hpp"
#include "services/ICollectionService.hpp"
#include "ui/Statics.hpp"
#include "ui/collection/CollectionFilter.hpp"

namespace Tavolin::UI {
namespace {

using Data::CardCategory;
using Data::CardDefinition;
using Data::CardRarity;
using Data::CardSortMode;
using Data::OwnershipFilter;

// Holds a fixed set of ids, each card owned once or not at all, so there are no duplicates and
// both sales succeed with 0 while the set stays as it was.
class OwnedCards : public Services::ICollectionService {
public:
    explicit OwnedCards(std::set<std::string> owned) : _owned(std::move(owned)) {}
    int GetCount(const std::string& cardId) const override { return IsOwned(cardId) ? 1 : 0; }
    bool IsOwned(const std::string& cardId) const override { return _owned.count(cardId) > 0; }
    int UniqueOwnedCount() const override { return static_cast<int>(_owned.size()); }
    int DuplicateCount() const override { return 0; }
    int DuplicatesSellValue() const override { return 0; }
    Engine::Event<>& CollectionChanged() override { return _changed; }
    Engine::Task<Services::OperationResultOf<int>> SellAllDuplicatesAsync() override {
        return Engine::Task<Services::OperationResultOf<int>>::FromResult(Services::OperationResultOf<int>::Ok(0));
    }
    Engine::Task<Services::OperationResultOf<int>> SellCopiesAsync(const std::map<std::string, int>&) override {
        return SellAllDuplicatesAsync();
    }

private:
    std::set<std::string> _owned;
    Engine::Event<> _changed;
};

// Builds one catalogue entry. The id must be numeric, because std::stoi turns it into the order
// and throws otherwise. Agility is 10 minus the order: card "1" gets 9 and card "6" gets 4.
CardDefinition Card(std::string id, std::string series, CardRarity rarity, CardCategory category,
                    Data::LocalizedString title, Data::LocalizedString subtitle, Data::CardStat strength) {
    CardDefinition card;
    card.id = id;
    card.order = std::stoi(id);
    card.seriesId = std::move(series);
    card.rarity = rarity;
    card.category = category;
    card.title = std::move(title);
    card.subtitle = std::move(subtitle);
    card.stats = {strength, {10 - card.order, ""}, {0, ""}, {0, ""}};
    return card;
}

class CollectionFilterTest : public ::testing::Test {
protected:
    // The interface language is process-wide and one test switches it to English, so the statics
    // are reset before and after each test.
    void SetUp() override { UI::ResetAllStatics(); }
    void TearDown() override { UI::ResetAllStatics(); }

    // Reduces the filter's result to ids, so that one comparison checks both which cards pass and
    // their order. Without a collection argument the filter gets null.
    std::vector<std::string> Ids(const CollectionFilter& filter, const Services::ICollectionService* collection = nullptr) const {
        std::vector<std::string> ids;
        for (const CardDefinition* card : filter.Apply(cards, collection)) ids.push_back(card->id);
        return ids;
    }

    const std::vector<std::string> all = {"1", "2", "3", "4", "5", "6"};
    // Catalogue order; ids are the `order` values. Strength: 5, 9, 5, effect (0), 9, 0.
    const std::vector<CardDefinition> cards = {
        Card("1", "s1", CardRarity::Common, CardCategory::Hero, {"Ёжик", "Hedgehog"}, {"Лесной", "Forest"}, {5, ""}),
        Card("2", "s1", CardRarity::Rare, CardCategory::Villain, {"Ель", "Fir"}, {}, {9, ""}),
        Card("3", "s2", CardRarity::Common, CardCategory::Robot, {"арбуз", "apple"}, {}, {5, ""}),
        Card("4", "s2", CardRarity::Silver, CardCategory::Bonus, {"Дракон", "Dragon"}, {"Огненный", ""}, {50, "grab_card"}),
        Card("5", "s3", CardRarity::SuperRare, CardCategory::Creature, {"Еж", "hedgehog"}, {}, {9, ""}),
        Card("6", "s3", CardRarity::UltraRare, CardCategory::PurpleDragon, {"Банан", "Banana"}, {}, {-3, ""}),
    };
};

TEST_F(CollectionFilterTest, NewFilterIsEmptyAndShowsEverythingInCatalogueOrder) {
    const CollectionFilter filter;
    EXPECT_TRUE(filter.IsEmpty());
    EXPECT_EQ(filter.ActiveCount(), 0);
    EXPECT_EQ(Ids(filter), all);

    // Catalogue order is the cards' `order`, whatever order the list comes in.
    std::vector<const CardDefinition*> shuffled = {&cards[4], &cards[0], nullptr, &cards[5], &cards[2], &cards[1], &cards[3]};
    // The loop reads card->id unchecked, so Apply has to drop the null as well as restore the
    // order: 5, 1, null, 6, 3, 2, 4 becomes 1 to 6.
    std::vector<std::string> ids;
    for (const CardDefinition* card : filter.Apply(shuffled, nullptr)) ids.push_back(card->id);
    EXPECT_EQ(ids, all);
}

// Five groups count: sort with its direction, rarities, series, categories and ownership. Each
// adds 1 however many values it holds. A search stays out of the number but still makes the filter
// non-empty.
TEST_F(CollectionFilterTest, ActiveCountCountsEachGroupOnce) {
    CollectionFilter filter;
    filter.descending = true;
    EXPECT_EQ(filter.ActiveCount(), 1);
    EXPECT_FALSE(filter.IsEmpty());
    filter.sort = CardSortMode::Title;  // the sort group is still one
    EXPECT_EQ(filter.ActiveCount(), 1);
    filter.rarities = {CardRarity::Common, CardRarity::Rare};
    filter.series = {"s1"};
    filter.categories = {CardCategory::Hero};
    filter.ownership = OwnershipFilter::Missing;
    EXPECT_EQ(filter.ActiveCount(), 5);

    CollectionFilter searchOnly;
    searchOnly.search = "дракон";
    EXPECT_EQ(searchOnly.ActiveCount(), 0);
    EXPECT_FALSE(searchOnly.IsEmpty());
    // The no-break space is trimmed like the space and the tab, so this search counts as blank.
    searchOnly.search = " \t\u00a0";
    EXPECT_TRUE(searchOnly.IsEmpty());
}

// The direction has no effect on the default sort, although ActiveCount still counts it.
TEST_F(CollectionFilterTest, DescendingByNumberLeavesCatalogueOrder) {
    CollectionFilter filter;
    filter.descending = true;
    EXPECT_EQ(Ids(filter), all);
}

// Descending is not the ascending list reversed, which would be 5, 2, 3, 1, 6, 4. Only the groups
// of equal strength (9, 5, 0) change places; inside each group the lower order stays first.
TEST_F(CollectionFilterTest, StatSortsBreakTiesByCatalogueOrderInBothDirections) {
    CollectionFilter filter;
    filter.sort = CardSortMode::Strength;
    // The effect line and the negative line both sort as 0.
    EXPECT_EQ(Ids(filter), (std::vector<std::string>{"4", "6", "1", "3", "2", "5"}));
    filter.descending = true;
    EXPECT_EQ(Ids(filter), (std::vector<std::string>{"2", "5", "1", "3", "4", "6"}));

    // A fresh filter also clears descending. Left on, it would run Agility from 9 down to 4 and
    // give the catalogue order.
    filter = {};
    filter.sort = CardSortMode::Agility;  // 10 - order: reverses the catalogue
    EXPECT_EQ(Ids(filter), (std::vector<std::string>{"6", "5", "4", "3", "2", "1"}));
}

// Ascending runs Common, Rare, SuperRare, UltraRare, Silver, so Silver ranks highest. Cards 1 and
// 3 are both Common and keep that order in either direction.
TEST_F(CollectionFilterTest, RaritySortUsesTheRarityValue) {
    CollectionFilter filter;
    filter.sort = CardSortMode::Rarity;
    EXPECT_EQ(Ids(filter), (std::vector<std::string>{"1", "3", "2", "5", "6", "4"}));
    filter.descending = true;
    EXPECT_EQ(Ids(filter), (std::vector<std::string>{"4", "6", "5", "2", "1", "3"}));
}

// The Russian titles compare as арбуз, банан, дракон, еж, ежик, ель. "Еж" is a prefix of "Ёжик",
// so card 5 precedes card 1. No two are equal, so descending is a plain reversal here.
TEST_F(CollectionFilterTest, TitlesSortByTheInterfaceLanguageIgnoringCase) {
    CollectionFilter filter;
    filter.sort = CardSortMode::Title;
    // Russian: "ё" sorts with "е"; lower-case "арбуз" still comes first.
    EXPECT_EQ(Ids(filter), (std::vector<std::string>{"3", "6", "4", "5", "1", "2"}));
    filter.descending = true;
    EXPECT_EQ(Ids(filter), (std::vector<std::string>{"2", "1", "5", "4", "6", "3"}));

    // English: "Hedgehog" and "hedgehog" are equal, so catalogue order decides both ways.
    Loc::SetLanguage(Data::GameLanguage::English);
    filter.descending = false;
    EXPECT_EQ(Ids(filter), (std::vector<std::string>{"3", "6", "4", "2", "1", "5"}));
    filter.descending = true;
    EXPECT_EQ(Ids(filter), (std::vector<std::string>{"1", "5", "2", "4", "6", "3"}));
}

// The trimmed search is matched as one piece against titles and subtitles in both languages,
// whatever the interface language: "hedge" finds cards while the game is in Russian. "дракон
// дракон" finds nothing, since card 4 has the word only once.
TEST_F(CollectionFilterTest, SearchIgnoresCaseAndYoOnBothSides) {
    const struct {
        std::string search;
        std::vector<std::string> ids;
    } cases[] = {
        {"ёж", {"1", "5"}},           // finds "Еж" as well as "Ёжик"
        {"ЁЖ", {"1", "5"}},           // capital Ё
        {"еж", {"1", "5"}},           // finds "Ёжик" as well as "Еж"
        {"ЕЖИК", {"1"}},
        {"е", {"1", "2", "4", "5"}},  // titles and Russian subtitles
        {"  hedge\t", {"1", "5"}},    // trimmed, English titles
        {"forest", {"1"}},            // English subtitle
        {"огнен", {"4"}},             // Russian subtitle
        {"grab", {}},                 // tags are not searched
        {"дракон дракон", {}},
        {"", all},
        {"   ", all},                 // blanks are no search
    };
    for (const auto& c : cases) {
        CollectionFilter filter;
        filter.search = c.search;
        EXPECT_EQ(Ids(filter), c.ids) << "'" << c.search << "'";
    }
}

// Without a collection nothing can be told about ownership, so Owned and Missing both let all six
// cards through instead of emptying the list.
TEST_F(CollectionFilterTest, OwnershipNeedsACollection) {
    const OwnedCards owned({"1", "2", "5"});
    CollectionFilter filter;
    filter.ownership = OwnershipFilter::Missing;
    EXPECT_EQ(Ids(filter, &owned), (std::vector<std::string>{"3", "4", "6"}));
    EXPECT_EQ(Ids(filter, nullptr), all);
    filter.ownership = OwnershipFilter::Owned;
    EXPECT_EQ(Ids(filter, &owned), (std::vector<std::string>{"1", "2", "5"}));
    EXPECT_EQ(Ids(filter, nullptr), all);
    filter.ownership = OwnershipFilter::All;
    EXPECT_EQ(Ids(filter, &owned), all);
}

// An empty set sets no limit. Values inside one set are alternatives, while different sets must
// all hold: Common leaves 1 and 3, series s2 or s3 leaves 3 to 6, and only card 3 is in both.
TEST_F(CollectionFilterTest, ChosenSetsRestrictAndCombine) {
    CollectionFilter filter;
    filter.rarities = {CardRarity::Common};
    EXPECT_EQ(Ids(filter), (std::vector<std::string>{"1", "3"}));
    filter.series = {"s2", "s3"};
    EXPECT_EQ(Ids(filter), (std::vector<std::string>{"3"}));

    filter = {};
    filter.categories = {CardCategory::Bonus, CardCategory::Hero};
    EXPECT_EQ(Ids(filter), (std::vector<std::string>{"1", "4"}));
    filter.series = {"unknown"};
    EXPECT_TRUE(Ids(filter).empty());
}

// All five counted groups are set first, so a group that Clone or Reset missed would show up. The
// copy ends with a count of 0 but is not empty, because its search remains.
TEST_F(CollectionFilterTest, ResetKeepsTheSearchAndCloneIsIndependent) {
    CollectionFilter filter;
    filter.rarities = {CardRarity::Rare};
    filter.series = {"s1"};
    filter.categories = {CardCategory::Robot};
    filter.ownership = OwnershipFilter::Owned;
    filter.sort = CardSortMode::Title;
    filter.descending = true;
    filter.search = "ёж";

    CollectionFilter copy = filter.Clone();
    EXPECT_EQ(copy, filter);
    copy.Reset();
    EXPECT_EQ(copy.ActiveCount(), 0);
    EXPECT_EQ(copy.search, "ёж");
    EXPECT_FALSE(copy.IsEmpty());

    // The original is untouched by the copy's edits.
    EXPECT_EQ(filter.rarities, std::set<CardRarity>{CardRarity::Rare});
    EXPECT_EQ(filter.series, std::set<std::string>{"s1"});
    EXPECT_EQ(filter.ActiveCount(), 5);
}

}  // namespace
}  // namespace Tavolin::UI

// Booster drawing: chance, rarity weights, rarity fallback, no repeats, and the exact number of
// random draws per slot repetition (a twin generator with the same seed predicts each one).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "services/BoosterGenerator.hpp"

namespace Tavolin::Tests {
namespace {

using Data::BoosterDefinition;
using Data::CardDatabase;
using Data::CardDefinition;
using Data::CardRarity;
using Data::RarityWeight;
namespace Gen = Services::BoosterGenerator;

// Rarity defaults to Common, which is also what PickRarity answers for an empty weight list.
CardDefinition Card(std::string id, std::string series, CardRarity rarity = CardRarity::Common) {
    CardDefinition c;
    c.id = std::move(id);
    c.seriesId = std::move(series);
    c.rarity = rarity;
    return c;
}

// The default series is s1, so with TwoSeries only the five a-cards qualify. The content mode
// keeps its default, and a test that wants the whole series sets it afterwards.
BoosterDefinition Booster(std::vector<Data::BoosterSlot> slots, std::vector<std::string> series = {"s1"}) {
    BoosterDefinition b;
    b.id = "b";
    b.seriesIds = std::move(series);
    b.slots = std::move(slots);
    return b;
}

// count is the number of repetitions and chance is rolled anew for each of them, so one slot can
// give from zero to count cards.
Data::BoosterSlot Slot(int count, float chance, std::vector<RarityWeight> weights = {}) {
    Data::BoosterSlot s;
    s.count = count;
    s.chance = chance;
    s.rarityWeights = std::move(weights);
    return s;
}

// Keeps the order of the cards, so comparing ids also checks the order in which they were given.
std::vector<std::string> Ids(const std::vector<const CardDefinition*>& cards) {
    std::vector<std::string> ids;
    for (const CardDefinition* c : cards) ids.push_back(c->id);
    return ids;
}

// Five commons in s1, three commons in s2.
CardDatabase TwoSeries() {
    CardDatabase db;
    for (const char* id : {"a1", "a2", "a3", "a4", "a5"}) db.cards.push_back(Card(id, "s1"));
    for (const char* id : {"b1", "b2", "b3"}) db.cards.push_back(Card(id, "s2"));
    return db;
}

TEST(BoosterGenerator, CertainSlotsDrawDistinctCardsOfTheSeriesUntilItRunsOut) {
    CardDatabase db = TwoSeries();
    // The slots ask for 3 + 4 = 7 cards but s1 has five: the second slot gets the remaining two,
    // and its last two repetitions give nothing. A card given by one slot is therefore barred from
    // the next one too.
    BoosterDefinition booster = Booster({Slot(3, 1), Slot(4, 1)});
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        Engine::Random rng(seed);
        std::vector<std::string> ids = Ids(Gen::Generate(&booster, &db, rng));
        std::set<std::string> distinct(ids.begin(), ids.end());
        EXPECT_EQ(ids.size(), 5u) << "seed " << seed;
        EXPECT_EQ(distinct, (std::set<std::string>{"a1", "a2", "a3", "a4", "a5"})) << "seed " << seed;
    }
}

TEST(BoosterGenerator, ZeroChanceSlotGivesNothing) {
    CardDatabase db = TwoSeries();
    BoosterDefinition booster = Booster({Slot(5, 0)});
    // 200 seeds with five repetitions each make 1000 chance rolls, and none may let a card
    // through.
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        Engine::Random rng(seed);
        EXPECT_TRUE(Gen::Generate(&booster, &db, rng).empty()) << "seed " << seed;
    }
}

TEST(BoosterGenerator, PartialChanceFollowsTheDrawnReal) {
    CardDatabase db = TwoSeries();
    BoosterDefinition booster = Booster({Slot(1, 0.5f)});
    int hits = 0;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        // The twin has the same seed, so its first real is the one Generate compares with the
        // chance. Reading it from rng itself would shift the draws under test. 0.5 has an exact
        // float value, so the comparison here matches the slot's.
        Engine::Random rng(seed), twin(seed);
        bool expectCard = twin.NextDouble() <= 0.5;
        size_t got = Gen::Generate(&booster, &db, rng).size();
        EXPECT_EQ(got, expectCard ? 1u : 0u) << "seed " << seed;
        hits += expectCard ? 1 : 0;
    }
    // Guards the test itself: with hits near 0 or 200 the loop would hardly exercise one of the
    // two outcomes.
    EXPECT_GT(hits, 50);
    EXPECT_LT(hits, 150);
}

TEST(BoosterGenerator, MissingBoosterOrCatalogueGivesNothing) {
    CardDatabase db = TwoSeries();
    BoosterDefinition booster = Booster({Slot(2, 1)});
    Engine::Random rng(3);
    EXPECT_TRUE(Gen::Generate(nullptr, &db, rng).empty());
    EXPECT_TRUE(Gen::Generate(&booster, nullptr, rng).empty());
}

TEST(BoosterGenerator, AllCardsOfSeriesGivesTheSeriesInCatalogueOrderWithoutDrawing) {
    CardDatabase db = TwoSeries();
    // b0 goes between a1 and a2, so the s2 cards are no longer one block and the expected list
    // depends on catalogue order, not on ids or on a contiguous range.
    db.cards.insert(db.cards.begin() + 1, Card("b0", "s2"));
    // The slot asks for a single card, yet all four of s2 must come out: in AllCardsOfSeries mode
    // the slots do not count.
    BoosterDefinition booster = Booster({Slot(1, 1)}, {"s2"});
    booster.contentMode = Data::BoosterContentMode::AllCardsOfSeries;
    Engine::Random rng(9), twin(9);
    EXPECT_EQ(Ids(Gen::Generate(&booster, &db, rng)), (std::vector<std::string>{"b0", "b1", "b2", "b3"}));
    // Equal next values mean Generate took nothing from rng. The wide range makes a match by
    // accident very unlikely.
    EXPECT_EQ(rng.Next(1 << 30), twin.Next(1 << 30));

    booster.seriesIds.clear();  // no series: the whole catalogue
    EXPECT_EQ(Gen::Generate(&booster, &db, rng).size(), db.cards.size());
}

TEST(BoosterGenerator, ZeroWeightsAskForTheFirstEntryWithoutDrawing) {
    // No weight is positive, so there is nothing to roll over and the first entry wins, even
    // though a later one is Common.
    std::vector<RarityWeight> weights = {{CardRarity::SuperRare, 0}, {CardRarity::Common, -3}, {CardRarity::Rare, 0}};
    Engine::Random rng(11), twin(11);
    EXPECT_EQ(Gen::PickRarity(weights, rng), CardRarity::SuperRare);
    EXPECT_EQ(Gen::PickRarity({}, rng), CardRarity::Common);
    EXPECT_EQ(rng.Next(1 << 30), twin.Next(1 << 30));
}

TEST(BoosterGenerator, WeightedRollPicksTheBandItFallsIn) {
    std::vector<RarityWeight> weights = {{CardRarity::Common, 70}, {CardRarity::Rare, 25}, {CardRarity::SuperRare, 5}};
    std::set<CardRarity> seen;
    for (std::uint32_t seed = 1; seed <= 500; ++seed) {
        Engine::Random rng(seed), twin(seed);
        // The weights sum to 100 and form bands with inclusive upper ends: up to 70 Common, up to
        // 95 Rare, the rest SuperRare. A real of 0.8 gives a roll of 80, which is past 70 but
        // within 95, so Rare.
        double roll = twin.NextDouble() * 100;
        CardRarity expected = roll <= 70 ? CardRarity::Common : roll <= 95 ? CardRarity::Rare : CardRarity::SuperRare;
        CardRarity got = Gen::PickRarity(weights, rng);
        EXPECT_EQ(got, expected) << "roll " << roll;
        seen.insert(got);
    }
    // Makes sure the seeds reached every band, including the narrow one of 5 in 100.
    EXPECT_EQ(seen.size(), 3u);
}

TEST(BoosterGenerator, NegativeWeightNeverWins) {
    // A negative weight counts as zero. Were -50 added to the sum, the total would be -49 and the
    // rule for zero weights would hand the win to Silver as the first entry.
    std::vector<RarityWeight> weights = {{CardRarity::Silver, -50}, {CardRarity::Rare, 1}};
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        Engine::Random rng(seed);
        EXPECT_EQ(Gen::PickRarity(weights, rng), CardRarity::Rare);
    }
}

TEST(BoosterGenerator, MissingRarityFallsBackDownwardsThenUpwards) {
    CardDatabase db;
    // One card per rarity makes each pick certain whatever the seed, and the catalogue order
    // differs from the expected one, so only the fallback can produce it. The one UltraRare card
    // is in s2 and must not be offered, although that rarity is the one asked for.
    db.cards = {Card("silver", "s1", CardRarity::Silver), Card("common", "s1", CardRarity::Common),
                Card("rare", "s1", CardRarity::Rare), Card("super", "s1", CardRarity::SuperRare),
                Card("ultra-elsewhere", "s2", CardRarity::UltraRare)};
    std::vector<std::string> series = {"s1"};
    Engine::Random rng(5);
    Gen::CardSet used;
    std::vector<std::string> order;
    // Putting each pick into used pushes the next call on to another rarity. The loop ends when
    // all four s1 cards are used and PickCard returns null.
    while (const CardDefinition* card = Gen::PickCard(db, series, CardRarity::UltraRare, rng, used)) {
        order.push_back(card->id);
        used.insert(card);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"super", "rare", "common", "silver"}));
}

TEST(BoosterGenerator, PickFromSkipsNullAndUsedAndDrawsOnlyWithCandidates) {
    CardDatabase db = TwoSeries();
    std::vector<const CardDefinition*> pool = {nullptr, &db.cards[0], &db.cards[1]};
    Gen::CardSet used = {&db.cards[0]};
    Engine::Random rng(21), twin(21);
    EXPECT_EQ(Gen::PickFrom(pool, rng, used), &db.cards[1]);
    // Stands for the one draw of the first PickFrom, made even though a single candidate was left.
    // The two later calls have no candidate and draw nothing, so the engines must agree again at
    // the end.
    twin.Next(1);
    used.insert(&db.cards[1]);
    EXPECT_EQ(Gen::PickFrom(pool, rng, used), nullptr);
    EXPECT_EQ(Gen::PickFrom({}, rng, used), nullptr);
    EXPECT_EQ(rng.Next(1 << 30), twin.Next(1 << 30));
}

// PickCard is PickFrom over each rarity's pool in the fallback order; the twin does exactly that.
TEST(BoosterGenerator, PickCardEqualsPickFromOverEachRarityInTurn) {
    CardDatabase db;
    // Every third card goes to s2, which leaves 26 of the 40 in s1, and i * 7 % 5 spreads them
    // over the rarity values 0 to 4.
    for (int i = 0; i < 40; ++i)
        db.cards.push_back(Card("k" + std::to_string(i), i % 3 ? "s1" : "s2", static_cast<CardRarity>((i * 7) % 5)));
    db.cards.push_back(Card("odd", "s1", static_cast<CardRarity>(7)));  // outside the enumeration
    std::vector<std::string> series = {"s1"};
    // Tries the wanted rarity, then down to 0, then up to 4: for 2 the order is 2, 1, 0, 3, 4.
    // Empty pools cost no draw, so trying them keeps the twin in step.
    auto reference = [&](int wanted, Engine::Random& rng, const Gen::CardSet& used) -> const CardDefinition* {
        std::vector<int> order = {wanted};
        for (int r = wanted - 1; r >= 0; --r) order.push_back(r);
        for (int r = wanted + 1; r <= 4; ++r) order.push_back(r);
        for (int r : order)
            if (auto* card = Gen::PickFrom(db.GetCards(series, static_cast<CardRarity>(r)), rng, used)) return card;
        return nullptr;
    };
    // 7 and -1 lie outside the enumeration. 7 finds the odd card first and then goes down; -1 has
    // nothing below it and goes up from 0. The odd card is out of reach for the other values,
    // since the climb stops at 4.
    for (int wanted : {0, 1, 2, 3, 4, 7, -1}) {
        Engine::Random rng(wanted + 100), twin(wanted + 100);
        Gen::CardSet used, twinUsed;
        // At most 27 cards can be picked, so 30 rounds also cover the null result after the last
        // one.
        for (int i = 0; i < 30; ++i) {
            const CardDefinition* got = Gen::PickCard(db, series, static_cast<CardRarity>(wanted), rng, used);
            const CardDefinition* expected = reference(wanted, twin, twinUsed);
            ASSERT_EQ(got, expected) << "rarity " << wanted << " pick " << i;
            if (!got) break;
            used.insert(got);
            twinUsed.insert(expected);
        }
        EXPECT_EQ(rng.NextDouble(), twin.NextDouble());
    }
}

// The number of draws each repetition makes decides every later booster of the launch.
TEST(BoosterGenerator, EachRepetitionDrawsInTheFixedOrder) {
    struct Case {
        const char* name;
        Data::BoosterSlot slot;
        std::vector<std::string> series;
        int draws;  // reals and integers together
    };
    std::vector<RarityWeight> normal = {{CardRarity::Common, 1}};
    std::vector<RarityWeight> zero = {{CardRarity::Common, 0}};
    // The order is chance, rarity, card. The chance is rolled even when it is 1, the rarity only
    // when some weight is positive, and the card only when a candidate exists. So weights with a
    // card make 1 + 1 + 1 = 3, and a missed chance ends the repetition after 1.
    std::vector<Case> cases = {
        {"missed chance", Slot(1, 0), {"s1"}, 1},
        {"weights, card", Slot(1, 1, normal), {"s1"}, 3},
        {"no weights, card", Slot(1, 1), {"s1"}, 2},
        {"zero weights, card", Slot(1, 1, zero), {"s1"}, 2},
        {"weights, no card in series", Slot(1, 1, normal), {"none"}, 2},
    };
    CardDatabase db = TwoSeries();
    for (const Case& c : cases) {
        BoosterDefinition booster = Booster({c.slot}, c.series);
        Engine::Random rng(77), twin(77);
        Gen::Generate(&booster, &db, rng);
        // Reals can stand in for the integer draws because both advance the engine by the same
        // amount; the count in the table relies on that.
        for (int i = 0; i < c.draws; ++i) twin.NextDouble();
        EXPECT_EQ(rng.NextDouble(), twin.NextDouble()) << c.name;
    }
}

TEST(BoosterGenerator, SameSeedGivesTheSameBooster) {
    CardDatabase db = TwoSeries();
    db.cards.push_back(Card("r1", "s1", CardRarity::Rare));
    db.cards.push_back(Card("r2", "s1", CardRarity::Rare));
    BoosterDefinition booster =
        Booster({Slot(3, 0.8f, {{CardRarity::Common, 3}, {CardRarity::Rare, 1}}), Slot(1, 1, {{CardRarity::Rare, 1}})});
    // Two engines are needed: a second booster from the same one would continue its sequence
    // instead of repeating it.
    Engine::Random a(1234), b(1234);
    EXPECT_EQ(Ids(Gen::Generate(&booster, &db, a)), Ids(Gen::Generate(&booster, &db, b)));
}

}  // namespace
}  // namespace Tavolin::Tests

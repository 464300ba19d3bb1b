// The active deck: the order of the checks of adding and replacing, the random fill, and which
// deck is the active one.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "backend/SaveTestSupport.hpp"
#include "engine/core/Random.hpp"
#include "services/ErrorKeys.hpp"

namespace Tavolin::Tests {
namespace {

using namespace SaveSupport;
namespace Keys = Services::ErrorKeys;

// Launches a backend with a chosen collection and first deck, and counts the deck events. Together
// with the save counter of the rig this tells a real change from a refused one.
class BackendDeck : public ::testing::Test {
protected:
    BackendRig rig;
    int deckEvents = 0;
    Engine::Subscription sub;

    // The deck is written straight into the stored record, past the checks of adding, so a test
    // can start with cards that are not owned or occur twice. Subscribing after the launch keeps
    // the count at zero until the test acts.
    void LaunchWith(std::vector<Services::CardStack> cards, std::vector<std::string> deck = {}) {
        Services::PlayerSaveData data = RecordWith(std::move(cards));
        data.decks[0].cardIds = std::move(deck);
        rig.storage.stored = data;
        rig.Launch();
        sub = rig->DeckChanged().Subscribe([this] { ++deckEvents; });
    }
};

TEST_F(BackendDeck, AddingChecksDuplicateThenSizeThenOwnership) {
    // With u1 already in the deck, a size of 2 leaves exactly one free place.
    rig.config->deckMaxSize = 2;
    LaunchWith({{"c1", 1}, {"c2", 1}, {"c3", 1}}, {"u1"});  // u1 is in the deck but not owned
    // u1 breaks two rules, being present and not owned; the duplicate is reported, so that check
    // comes before ownership.
    EXPECT_EQ(rig->TryAdd("u1").ErrorKey(), Keys::DeckDuplicate);
    EXPECT_EQ(rig->TryAdd("u2").ErrorKey(), Keys::CardNotOwned);
    ASSERT_TRUE(rig->TryAdd("c1").Success());
    // Now the deck is full and also holds c1: the duplicate wins over the size.
    EXPECT_EQ(rig->TryAdd("c1").ErrorKey(), Keys::DeckDuplicate);
    EXPECT_EQ(rig->TryAdd("c2").ErrorKey(), Keys::DeckFull);
    // The same card gave CardNotOwned while there was room. With the deck full the size is
    // reported, so it is checked before ownership.
    EXPECT_EQ(rig->TryAdd("u2").ErrorKey(), Keys::DeckFull);
    EXPECT_EQ(rig->ActiveDeck(), (std::vector<std::string>{"u1", "c1"}));
    // Six attempts, one accepted: refused ones neither raise the event nor save.
    EXPECT_EQ(deckEvents, 1);
    EXPECT_EQ(rig.storage.saves, 1);
    EXPECT_EQ(rig.storage.stored->decks[0].cardIds, rig->ActiveDeck());
}

TEST_F(BackendDeck, ActiveDeckIsALiveView) {
    LaunchWith({{"c1", 1}});
    // The reference is taken before the card is added. If ActiveDeck returned a copy, this one
    // would stay empty and the comparison below would fail.
    const std::vector<std::string>& deck = rig->ActiveDeck();
    ASSERT_TRUE(rig->TryAdd("c1").Success());
    EXPECT_EQ(deck, std::vector<std::string>{"c1"});
    EXPECT_TRUE(rig->Contains("c1"));
}

TEST_F(BackendDeck, RemovingAnAbsentCardDoesNothing) {
    LaunchWith({{"c1", 1}}, {"c1"});
    rig->Remove("c2");
    EXPECT_EQ(deckEvents, 0);
    EXPECT_EQ(rig.storage.saves, 0);
    rig->Remove("c1");
    EXPECT_TRUE(rig->ActiveDeck().empty());
    EXPECT_EQ(deckEvents, 1);
    EXPECT_EQ(rig.storage.saves, 1);
}

TEST_F(BackendDeck, ClearingAnEmptyDeckStillSavesAndTells) {
    LaunchWith({});
    // Clear does not check whether there is anything to remove, unlike Remove with an absent card.
    rig->Clear();
    EXPECT_EQ(deckEvents, 1);
    EXPECT_EQ(rig.storage.saves, 1);
}

struct SetDeckCase {
    std::vector<std::string> ids;
    const char* error;  // empty: accepted
};

class BackendSetDeck : public BackendDeck, public ::testing::WithParamInterface<SetDeckCase> {};

TEST_P(BackendSetDeck, FirstFailingIdDecides) {
    rig.config->deckMaxSize = 3;
    LaunchWith({{"c1", 1}, {"c2", 2}, {"c4", 1}}, {"c4"});
    Services::OperationResult r = rig->SetDeck(GetParam().ids);
    EXPECT_EQ(r.ErrorKey(), GetParam().error);
    // A refused list leaves the old deck whole, with no event and no save, so no id may be taken
    // over before the entire list has passed.
    if (r.Success()) {
        EXPECT_EQ(rig->ActiveDeck(), GetParam().ids);
        EXPECT_EQ(deckEvents, 1);
        EXPECT_EQ(rig.storage.stored->decks[0].cardIds, GetParam().ids);
    } else {
        EXPECT_EQ(rig->ActiveDeck(), std::vector<std::string>{"c4"});
        EXPECT_EQ(deckEvents, 0);
        EXPECT_EQ(rig.storage.saves, 0);
    }
}

// The size is 3 here. "nope" is unknown to the catalogue and makes the list invalid, while c3 is
// known but not owned and gets its own error. In the last case the fourth id is both a repeat and
// one too many.
INSTANTIATE_TEST_SUITE_P(
    Cases, BackendSetDeck,
    ::testing::Values(SetDeckCase{{"c2", "c1"}, ""}, SetDeckCase{{}, ""},
                      SetDeckCase{{"c1", "c2", "c1"}, Keys::DeckCodeInvalid},
                      SetDeckCase{{"c1", "nope"}, Keys::DeckCodeInvalid},
                      SetDeckCase{{"c1", "c3"}, Keys::CardNotOwned},
                      // The unowned card comes first, so it decides before the later duplicate.
                      SetDeckCase{{"c3", "c1", "c1"}, Keys::CardNotOwned},
                      SetDeckCase{{"c1", "c2", "c4", "c1"}, Keys::DeckCodeInvalid}));

TEST_F(BackendDeck, SetDeckWithoutACatalogueIsInvalid) {
    rig.config->cards = nullptr;
    LaunchWith({{"c1", 1}});
    EXPECT_EQ(rig->SetDeck({"c1"}).ErrorKey(), Keys::DeckCodeInvalid);
    // An empty list has no id to look up, so it passes even without a catalogue.
    EXPECT_TRUE(rig->SetDeck({}).Success());
}

TEST_F(BackendDeck, FillRandomTakesEveryOwnedKnownCardOnce) {
    // The deck starts with c1 twice, and "retired" is owned but not in the catalogue. Dropping the
    // repeat and skipping the unknown card leaves four. The result is the size of the finished
    // deck, not the number of cards added.
    LaunchWith({{"c1", 3}, {"retired", 1}, {"c2", 1}, {"u1", 1}, {"u2", 2}}, {"c1", "c1"});
    EXPECT_EQ(rig->FillRandom(), 4);
    std::vector<std::string> deck = rig->ActiveDeck();
    // The order of the drawn cards is random, so only the sorted content can be compared.
    std::sort(deck.begin(), deck.end());
    EXPECT_EQ(deck, (std::vector<std::string>{"c1", "c2", "u1", "u2"}));
    EXPECT_EQ(deckEvents, 1);
    EXPECT_EQ(rig.storage.saves, 1);
}

TEST_F(BackendDeck, FillRandomStopsAtTheDeckSize) {
    rig.config->deckMaxSize = 3;
    LaunchWith({{"c1", 1}, {"c2", 1}, {"c3", 1}, {"c4", 1}, {"u1", 1}, {"u2", 1}});
    EXPECT_EQ(rig->FillRandom(), 3);
    // A set drops repeats, so three entries prove three different cards. The two iterators come
    // from separate calls and fit together only because ActiveDeck returns the same list each
    // time.
    std::set<std::string> distinct(rig->ActiveDeck().begin(), rig->ActiveDeck().end());
    EXPECT_EQ(distinct.size(), 3u);
}

TEST_F(BackendDeck, FillRandomKeepsTheChosenCardsAndDrawsAFullDeckAnew) {
    rig.config->deckMaxSize = 3;
    // u1 is chosen, u2 chosen but no longer owned: the fill keeps u1 first and replaces u2.
    LaunchWith({{"c1", 1}, {"c2", 1}, {"c3", 1}, {"c4", 1}, {"u1", 1}}, {"u1", "u2"});
    EXPECT_EQ(rig->FillRandom(), 3);
    EXPECT_EQ(rig->ActiveDeck().front(), "u1");
    EXPECT_EQ(std::count(rig->ActiveDeck().begin(), rig->ActiveDeck().end(), "u2"), 0);
    // The fills' own generators follow a fixed seed, so the draws below repeat.
    Engine::Random::SetRunSeed(4u);
    std::set<std::set<std::string>> redrawn;
    for (int round = 0; round < 20; ++round) {
        // Back to a single chosen card, so the first fill has two places to draw and must leave c4
        // in front.
        ASSERT_TRUE(rig->SetDeck({"c4"}).Success());
        ASSERT_EQ(rig->FillRandom(), 3);
        ASSERT_EQ(rig->ActiveDeck().front(), "c4") << round;
        ASSERT_EQ(std::set<std::string>(rig->ActiveDeck().begin(), rig->ActiveDeck().end()).size(), 3u);
        // A second fill of the full deck draws all three again.
        ASSERT_EQ(rig->FillRandom(), 3);
        redrawn.emplace(rig->ActiveDeck().begin(), rig->ActiveDeck().end());
    }
    // The run seed is global; left in place, it would carry over to tests run later in the same
    // process.
    Engine::Random::SetRunSeed(std::nullopt);
    // Twenty decks of three drawn from five cards are neither all alike nor all holding c4.
    EXPECT_GT(redrawn.size(), 1u);
    // Five cards give ten different decks of three, six of them with c4. With even draws, twenty
    // decks all holding c4 would have a chance of 0.6 to the 20th, about 0.00004.
    EXPECT_TRUE(std::any_of(redrawn.begin(), redrawn.end(), [](const auto& deck) { return !deck.contains("c4"); }));
}

TEST_F(BackendDeck, FillRandomDoesNotShiftTheBoosterGenerator) {
    // Two backends with the same seed: one fills its deck first; both then draw the same number.
    BackendRig other;
    other.storage.stored = RecordWith({{"c1", 1}, {"c2", 1}});
    // The generators are shared pointers so that the test can go on drawing from the very ones the
    // backends hold.
    auto rngA = std::make_shared<Engine::Random>(99u);
    auto rngB = std::make_shared<Engine::Random>(99u);
    Services::LocalGameBackend a(other.config, other.storage, other.validator, rngA);
    Services::LocalGameBackend b(other.config, other.storage, other.validator, rngB);
    a.FillRandom();
    // b has done nothing, so rngB is still at its start. Equal numbers mean the fill drew from a
    // generator of its own; taking even one number from rngA would shift every later draw.
    EXPECT_EQ(rngA->Next(1000000), rngB->Next(1000000));
}

struct IndexCase {
    int index;
    const char* firstCard;
};

class BackendActiveIndex : public ::testing::TestWithParam<IndexCase> {};

TEST_P(BackendActiveIndex, IndexIsClampedIntoTheList) {
    BackendRig rig;
    Services::PlayerSaveData data = RecordWith({{"c1", 1}});
    // Each deck holds one card of its own, so the first card tells which deck is active. c2 is not
    // owned, which does not matter when a stored deck is read.
    data.decks = {{"A", {"c1"}}, {"B", {"c2"}}};
    data.activeDeckIndex = GetParam().index;
    rig.storage.stored = data;
    rig.Launch();
    ASSERT_EQ(rig->ActiveDeck().size(), 1u);
    EXPECT_EQ(rig->ActiveDeck()[0], GetParam().firstCard);
}

// With two decks the valid indexes are 0 and 1: 5 is brought down to 1, and -1 up to 0.
INSTANTIATE_TEST_SUITE_P(Cases, BackendActiveIndex,
                         ::testing::Values(IndexCase{0, "c1"}, IndexCase{1, "c2"}, IndexCase{5, "c2"},
                                           IndexCase{-1, "c1"}));

TEST(BackendDeckSize, MaxSizeComesFromTheConfiguration) {
    BackendRig rig;
    rig.config->deckMaxSize = 12;
    EXPECT_EQ(rig.Launch().MaxSize(), 12);
}

}  // namespace
}  // namespace Tavolin::Tests

// The searching player and the Hard bot that searches the same way: they decide only on what
// their side may see, deal battles that agree with it, look ahead past the greedy move, make only
// legal moves, replay a seed exactly, and leave the battle's own generator alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "battle/ModelTestSupport.hpp"
#include "battle/SearchPlayer.hpp"

namespace Tavolin::Tests {
namespace {

using UI::BattleCard;
using UI::BattleRandom;
using UI::BattleSide;
using UI::BattleSideView;
using UI::BattleState;
using UI::BotLevel;
using UI::SearchPlayer;
namespace Battle = UI::Battle;
constexpr BattleSide P = BattleSide::Player;
constexpr BattleSide B = BattleSide::Bot;

std::string Ids(const std::vector<BattleCard>& cards) {
    std::string text;
    for (const BattleCard& card : cards) text += card.def->id + " ";
    return text;
}

// Everything of a battle that the search could read: both hands and piles in order, the field,
// and where the battle's generator stands.
std::string Describe(const BattleState& s) {
    std::string text;
    for (BattleSide side : {P, B}) text += "hand " + Ids(s.Hand(side)) + "| pile " + Ids(s.Pile(side)) + "| ";
    for (int section = 0; section < 4; ++section)
        for (const UI::BattlePlacement& p : s.Field(section)) text += p.card.def->id + "@" + std::to_string(section) + " ";
    BattleRandom rng = s.rng;
    return text + "| next draw " + std::to_string(rng.Next(1 << 30));
}

// The same battle with everything `viewer` may not see changed: the other side's unseen hand cards
// and its whole pile become other cards, both piles are reordered, and the generators, the bot's
// plan and the other side's deck power differ.
BattleState HiddenChanged(const BattleState& s, BattleSide viewer) {
    BattleState twin = s;
    const BattleSide other = UI::Other(viewer);
    std::vector<const Data::CardDefinition*> spare;
    for (auto it = s.setup->catalogue.rbegin(); it != s.setup->catalogue.rend(); ++it) spare.push_back(*it);
    size_t next = 0;
    for (BattleCard& card : twin.Hand(other))
        if (!s.WasShown(card.uid)) card.def = spare[next++];
    for (BattleCard& card : twin.Pile(other)) card.def = spare[next++];
    std::reverse(twin.Pile(other).begin(), twin.Pile(other).end());
    std::reverse(twin.Pile(viewer).begin(), twin.Pile(viewer).end());
    twin.rng = BattleRandom(4242);
    twin.botRng = BattleRandom(77);
    twin.deckPower[static_cast<size_t>(UI::Index(other))] += 500;
    if (viewer == P) twin.botTarget = 99 - twin.botTarget;
    return twin;
}

struct Position {
    const char* name;
    uint32_t seed;
    BattleSide viewer;
    int round;
    BattleSide first;  // who opens that round
};

TEST(SearchPlayer, DecidesAlikeOnBattlesThatDifferOnlyInWhatItCannotSee) {
    const std::vector<Data::CardDefinition> cards = ModelCatalogue();
    const auto setup = ModelSetup(cards);
    const Position positions[] = {
        {"the player answers in round 2", 4, P, 2, B},
        {"the player opens round 3", 6, P, 3, P},
        {"the hard bot opens round 2", 4, B, 2, B},
        {"the hard bot answers in round 3", 9, B, 3, P},
    };
    for (const Position& at : positions) {
        SCOPED_TRACE(at.name);
        BattleState state = ModelBattle(setup, at.seed, at.viewer == B ? BotLevel::Hard : BotLevel::Normal);
        state.botBudget = 24;
        ASSERT_TRUE(PlayUntilTurn(state, [&](const BattleState& s) { return s.round == at.round && s.turn == at.viewer; }));
        ASSERT_EQ(state.first, at.first);
        ASSERT_FALSE(state.seeBotHand) << "the player sees the bot's hand here; pick another seed";
        const BattleState twin = HiddenChanged(state, at.viewer);
        ASSERT_NE(Describe(state), Describe(twin));

        const BattleSideView view(state, at.viewer), twinView(twin, at.viewer);
        BattleRandom dealRng(9), twinDealRng(9);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Describe(SearchPlayer::Deal(view, dealRng)), Describe(SearchPlayer::Deal(twinView, twinDealRng)));
        EXPECT_EQ(dealRng, twinDealRng);

        SearchPlayer searcher(5, 60), twinSearcher(5, 60);
        const UI::TurnAction move = searcher.DecideTurn(view);
        const UI::TurnAction twinMove = twinSearcher.DecideTurn(twinView);
        EXPECT_EQ(move.endTurn, twinMove.endTurn);
        EXPECT_EQ(move.handIndex, twinMove.handIndex);
        EXPECT_EQ(move.section, twinMove.section);
        EXPECT_EQ(searcher.Random(), twinSearcher.Random());
    }
}

TEST(SearchPlayer, DealtBattlesKeepWhatTheViewShowsAndDrawTheRest) {
    const std::vector<Data::CardDefinition> cards = ModelCatalogue();
    const auto setup = ModelSetup(cards);
    for (uint32_t seed : {2u, 5u, 8u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        // Round 1, before anything was played: the bot's whole deck is drawn by the builder's rule.
        BattleState start = ModelBattle(setup, seed);
        ASSERT_TRUE(PlayUntilTurn(start, [](const BattleState& s) { return s.round == 1; }));
        const double power = static_cast<double>(start.deckPower[0]);
        std::map<std::string, int> handsSeen;
        BattleRandom rng(seed);
        for (int i = 0; i < 20; ++i) {
            const BattleState dealt = SearchPlayer::Deal(BattleSideView(start, P), rng);
            int64_t botPower = 0;
            for (const auto* list : {&dealt.Hand(B), &dealt.Pile(B)})
                for (const BattleCard& card : *list) botPower += UI::BattleRules::Power(*card.def);
            EXPECT_GE(static_cast<double>(botPower), 0.95 * power);
            EXPECT_LE(static_cast<double>(botPower), 1.2 * power);
            EXPECT_EQ(Ids(dealt.Hand(P)), Ids(start.Hand(P)));
            handsSeen[Ids(dealt.Hand(B))] += 1;
        }
        EXPECT_GT(handsSeen.size(), 10u) << "the bot's hand is drawn afresh for each dealt battle";

        // Round 3: the bot cards laid in rounds 1 and 2 are in its deck, so none of its unseen
        // cards repeats one of them, and every count stays as it is.
        BattleState later = ModelBattle(setup, seed);
        ASSERT_TRUE(PlayUntilTurn(later, [](const BattleState& s) { return s.round == 3; }));
        std::vector<const Data::CardDefinition*> laidByBot;
        for (const BattleCard& card : later.shown)
            if (card.from == B && card.uid <= later.dealt) laidByBot.push_back(card.def);
        ASSERT_FALSE(laidByBot.empty());
        for (int i = 0; i < 10; ++i) {
            const BattleState dealt = SearchPlayer::Deal(BattleSideView(later, P), rng);
            EXPECT_EQ(dealt.Hand(B).size(), later.Hand(B).size());
            EXPECT_EQ(dealt.Pile(B).size(), later.Pile(B).size());
            EXPECT_EQ(dealt.Pile(P).size(), later.Pile(P).size());
            for (const auto* list : {&dealt.Hand(B), &dealt.Pile(B)})
                for (const BattleCard& card : *list) {
                    if (later.WasShown(card.uid)) continue;
                    EXPECT_EQ(std::count(laidByBot.begin(), laidByBot.end(), card.def), 0) << card.def->id;
                }
        }
    }
}

// The last round: the bot, whose cards are all laid, leads 1–2 in rounds. Whatever the player
// makes of this round decides between a drawn battle and a lost one, and nothing is left to chance.
struct LastRound {
    std::vector<Data::CardDefinition> cards = {
        ModelCard("strong", {{90, ""}, {11, ""}, {0, ""}, {0, ""}}),
        ModelCard("weak", {{0, ""}, {0, ""}, {11, ""}, {0, ""}}),
        ModelCard("wall", {{100, ""}, {0, ""}, {0, ""}, {100, ""}}),
        ModelCard("post", {{0, ""}, {10, ""}, {10, ""}, {0, ""}}),
        ModelCard("high", {{5, ""}, {0, ""}, {0, ""}, {50, ""}}),
    };
    BattleState s;

    LastRound() {
        s.setup = ModelSetup(cards);
        s.round = 4;
        s.first = B;
        s.phase = UI::BattlePhase::Turns;
        s.roundsWon = {1, 2};
    }
    BattleCard Lay(BattleSide side, size_t card, int section, int points) {
        const BattleCard laid = s.MakeCard(&cards[card], side);
        s.field[static_cast<size_t>(section)].push_back({laid, section, points, 0, false});
        const auto at = static_cast<size_t>(UI::Index(side));
        s.sectionPoints[at][static_cast<size_t>(section)] += points;
        s.roundPoints[at] += points;
        s.total[at] += points;
        s.shown.push_back(laid);
        return laid;
    }
};

// The bot leads 100, 10 and 10 in sections 0 to 2. Laid where it scores most, the strong card
// loses section 0 and the round; laid into section 1 it wins that section, and the weak card then
// wins section 2.
TEST(SearchPlayer, LooksPastTheGreedyPlay) {
    LastRound at;
    at.Lay(B, 2, 0, 100);
    at.Lay(B, 3, 1, 10);
    at.Lay(B, 3, 2, 10);
    at.s.Hand(P) = {at.s.MakeCard(&at.cards[0], P), at.s.MakeCard(&at.cards[1], P)};
    ASSERT_TRUE(Battle::BeginTurn(at.s, P, nullptr));

    UI::AutoPlayer greedy(UI::AutoPlayer::Style::Greedy);
    const UI::TurnAction greedyMove = greedy.Decide(BattleSideView(at.s, P));
    ASSERT_EQ(greedyMove.handIndex * 4 + greedyMove.section, 0) << "greedy lays the strong card into section 0";
    for (uint32_t seed : {1u, 2u, 3u}) {
        SearchPlayer searcher(seed, 100);
        const UI::TurnAction move = searcher.DecideTurn(BattleSideView(at.s, P));
        EXPECT_FALSE(move.endTurn);
        EXPECT_EQ(move.handIndex, 0);
        EXPECT_EQ(move.section, 1);
    }
}

// At the round's end the player may move one card. The move that gains most (the high card to
// section 3) still loses the round; the weak card into section 2 wins it.
TEST(SearchPlayer, SavesTheCardThatTurnsTheRound) {
    LastRound at;
    at.Lay(B, 3, 2, 10);
    at.Lay(B, 2, 3, 100);
    at.Lay(P, 4, 0, 5);
    const BattleCard weak = at.Lay(P, 1, 1, 0);
    at.s.savePending = {true, false};
    Battle::ResolveRound(at.s, nullptr);
    ASSERT_EQ(at.s.choice, UI::BattleChoice::Save);

    const auto greedyMove = Battle::BestSaveMove(at.s, P);
    ASSERT_TRUE(greedyMove && greedyMove->to == 3) << "the high card gains most in section 3";
    for (uint32_t seed : {1u, 2u, 3u}) {
        SearchPlayer searcher(seed, 60);
        const std::optional<Battle::SaveMove> move = searcher.PickSave(BattleSideView(at.s, P));
        ASSERT_TRUE(move);
        EXPECT_EQ(move->uid, weak.uid);
        EXPECT_EQ(move->to, 2);
    }
}

// One battle with the searching player on the player's side, each of its answers made through the
// battle's own checks; the events as "kind side card section" lines.
std::vector<std::string> SearchedBattle(const std::shared_ptr<const UI::BattleSetup>& setup, uint32_t seed, BotLevel level) {
    BattleState s = ModelBattle(setup, seed, level);
    s.botBudget = 16;
    SearchPlayer searcher(seed, 16);
    UI::BattleLog log;
    const auto answerTake = [&] {
        while (s.choice == UI::BattleChoice::Take) {
            const Data::CardDefinition* pick = searcher.PickTake(BattleSideView(s, P));
            const auto pile = Battle::PileInCatalogueOrder(s, P);
            EXPECT_TRUE(std::any_of(pile.begin(), pile.end(), [&](const BattleCard& c) { return c.def == pick; }));
            EXPECT_TRUE(Battle::AnswerTake(s, pick, &log));
        }
    };
    while (s.phase != UI::BattlePhase::Over) {
        Battle::StartRound(s, &log);
        for (BattleSide side : {s.first, UI::Other(s.first)}) {
            if (!Battle::BeginTurn(s, side, &log)) continue;
            if (side == B) {
                while (Battle::BotStep(s, &log)) {
                }
                continue;
            }
            while (s.turnOpen && !testing::Test::HasFailure()) {
                const UI::TurnAction move = searcher.DecideTurn(BattleSideView(s, P));
                if (move.endTurn) {
                    EXPECT_TRUE(Battle::EndTurn(s, &log));
                } else {
                    EXPECT_TRUE(Battle::Play(s, P, s.Hand(P)[static_cast<size_t>(move.handIndex)].uid, move.section, &log));
                    answerTake();
                }
            }
        }
        Battle::ResolveRound(s, &log);
        while (s.choice == UI::BattleChoice::Save && !testing::Test::HasFailure())
            EXPECT_TRUE(Battle::AnswerSave(s, searcher.PickSave(BattleSideView(s, P)), &log));
        if (testing::Test::HasFailure()) break;
    }
    std::vector<std::string> events;
    for (const UI::BattleEvent& e : log.events)
        events.push_back(std::to_string(static_cast<int>(e.kind)) + " " + std::to_string(UI::Index(e.side)) + " " +
                         (e.card.def ? e.card.def->id : "-") + " " + std::to_string(e.section));
    return events;
}

TEST(SearchPlayer, PlaysWholeBattlesByTheRulesAndReplaysASeed) {
    const std::vector<Data::CardDefinition> cards = ModelCatalogue();
    const auto setup = ModelSetup(cards);
    for (BotLevel level : {BotLevel::Normal, BotLevel::Hard}) {
        for (uint32_t seed : {1u, 2u}) {
            SCOPED_TRACE(testing::Message() << (level == BotLevel::Hard ? "hard" : "normal") << " bot, seed " << seed);
            const std::vector<std::string> events = SearchedBattle(setup, seed, level);
            ASSERT_FALSE(HasFailure());
            ASSERT_FALSE(events.empty());
            EXPECT_EQ(events.back().substr(0, events.back().find(' ')), std::to_string(static_cast<int>(UI::BattleEventKind::BattleEnded)));
            EXPECT_EQ(SearchedBattle(setup, seed, level), events);
        }
    }
}

TEST(SearchPlayer, HardBotThinksWithItsOwnGeneratorOnly) {
    const std::vector<Data::CardDefinition> cards = ModelCatalogue();
    const auto setup = ModelSetup(cards);
    BattleState s = ModelBattle(setup, 3, BotLevel::Hard);
    s.botBudget = 30;
    ASSERT_TRUE(PlayUntilTurn(s, [](const BattleState& at) { return at.round == 2 && at.turn == B; }));
    // Plain cards only, so that laying one draws nothing from the battle either.
    for (size_t i = 0; i < s.Hand(B).size(); ++i) s.Hand(B)[i].def = &cards[i];
    const BattleState before = s;

    ASSERT_TRUE(Battle::BotStep(s, nullptr));
    EXPECT_EQ(s.rng, before.rng);
    EXPECT_NE(s.botRng, before.botRng);
    EXPECT_EQ(s.Hand(B).size() + 1, before.Hand(B).size());

    // The Normal bot draws its jitters from the battle's generator in the same place.
    BattleState normal = before;
    normal.botLevel = BotLevel::Normal;
    ASSERT_TRUE(Battle::BotStep(normal, nullptr));
    EXPECT_NE(normal.rng, before.rng);
}

}  // namespace
}  // namespace Tavolin::Tests

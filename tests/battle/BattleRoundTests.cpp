// The battle's flow on the model: dealing the piles, who opens each round, the round's draws,
// opening, skipping and ending turns, which plays are refused, and how a round and the battle
// are decided.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/Battle.hpp"
#include "battle/BattleModelSupport.hpp"
#include "battle/BattleRules.hpp"

namespace Tavolin::Tests {
namespace {

namespace Battle = UI::Battle;
namespace Rules = UI::BattleRules;

// Twenty-four plain cards "c1" … "c24", no two alike in power; a take card last.
CardBook RoundBook() {
    // The book is built in the order c1 to c24 and then the take card, and that order becomes each
    // definition's order in the catalogue.
    CardBook book;
    // Every card has four plain numbers and no effect key, so playing one brings no effect into a
    // test about flow. The last line groups as (3 * i) % 17, so c6 gets 16, 10, 34 and 1 (18 %
    // 17).
    for (int i = 1; i <= 24; ++i)
        book.Add("c" + std::to_string(i), {{{10 + i, ""}, {5 * (i % 4), ""}, {40 - i, ""}, {3 * i % 17, ""}}});
    book.Add("take", {{{15, ""}, {0, "take_card"}, {15, ""}, {0, ""}}});
    // A CardBook can't be copied, because its list points into its own store. Handing it out by
    // value still works: a move takes over the vector's buffer, so the definitions stay at their
    // addresses and the pointers stay good.
    return book;
}

// Googletest makes a new fixture for each test, so each has its own book. The definitions must
// outlive every setup and position that points at them, and as a fixture member the book outlasts
// the locals of a test body.
class BattleRounds : public ::testing::Test {
protected:
    // Good for 1 to 24; any other number makes the book throw instead of returning a wrong card.
    const CardDefinition& C(int i) const { return cards["c" + std::to_string(i)]; }

    CardBook cards = RoundBook();
};

// --- Dealing ---

TEST_F(BattleRounds, NewBattleDealsBothPilesShuffledWithTheBattlesGenerator) {
    // The player's deck with gaps (unknown cards) that are left out.
    std::vector<const CardDefinition*> deck;
    // Null entries land after c5 and c10, so the deck has 14 entries and 12 real cards.
    for (int i = 1; i <= 12; ++i) {
        deck.push_back(&C(i));
        if (i % 5 == 0) deck.push_back(nullptr);
    }
    std::vector<const CardDefinition*> playerDefs;
    for (const CardDefinition* def : deck)
        if (def) playerDefs.push_back(def);
    // Two seeds, so that a match can't rest on one lucky order.
    for (std::uint32_t seed : {1u, 7u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const BattleState s = Battle::NewBattle(cards.Setup(), deck, BattleRandom(seed));

        // The order of the draws: the bot's deck first, then the player's shuffle, then the bot's.
        BattleRandom replay(seed);
        // The bot's deck is built against the power of the player's real cards, so the gaps must
        // already be filtered out here. The replay has to make the same calls in the same order as
        // NewBattle, since each one moves the generator on and changes what the next one yields.
        std::vector<const CardDefinition*> botDefs = Rules::BuildBotDeck(cards.All(), Rules::Power(playerDefs), replay);
        ASSERT_EQ(botDefs.size(), 16u);
        std::vector<const CardDefinition*> playerPile = playerDefs;
        Rules::Shuffle(playerPile, replay);
        std::vector<const CardDefinition*> botPile = botDefs;
        Rules::Shuffle(botPile, replay);
        // Equal generators show that NewBattle drew exactly as much randomness as the replay did.
        // An extra draw would pass the pile checks below if it came last, but it would shift
        // everything the battle draws later.
        EXPECT_EQ(s.rng, replay);

        ASSERT_EQ(s.Pile(P).size(), playerPile.size());
        ASSERT_EQ(s.Pile(B).size(), 16u);
        // Cards are numbered as made, before the shuffles: the player's in deck order, then the bot's.
        for (size_t i = 0; i < playerPile.size(); ++i) {
            const BattleCard& card = s.Pile(P)[i];
            EXPECT_EQ(card.def, playerPile[i]) << i;
            EXPECT_EQ(card.owner, P);
            // The place in the unshuffled deck gives the expected uid, counting from 1. The
            // player's 12 cards are 1 to 12 wherever the shuffle put them, which works because no
            // definition is in this deck twice.
            const auto at = std::find(playerDefs.begin(), playerDefs.end(), card.def) - playerDefs.begin();
            EXPECT_EQ(card.uid, 1 + at) << i;
        }
        for (size_t i = 0; i < botPile.size(); ++i) {
            const BattleCard& card = s.Pile(B)[i];
            EXPECT_EQ(card.def, botPile[i]) << i;
            EXPECT_EQ(card.owner, B);
            const auto at = std::find(botDefs.begin(), botDefs.end(), card.def) - botDefs.begin();
            // The bot's numbers go on after the player's: with 12 player cards its 16 cards are 13
            // to 28. The gaps in the deck use up no number.
            EXPECT_EQ(card.uid, 1 + static_cast<int>(playerDefs.size()) + at) << i;
        }
        // The count stays at 0 until StartRound raises it, so the first round started is round 1.
        EXPECT_EQ(s.round, 0);
        EXPECT_EQ(s.phase, BattlePhase::Idle);
        EXPECT_TRUE(s.Hand(P).empty());
        EXPECT_TRUE(s.Hand(B).empty());
        EXPECT_EQ(s.Total(P) + s.Total(B) + s.RoundsWon(P) + s.RoundsWon(B), 0);
        EXPECT_EQ(CardPlacesProblem(s), "");
    }
}

// --- Rounds ---

TEST_F(BattleRounds, OddRoundsAreOpenedByThePlayerEvenOnesByTheBot) {
    // Each pass builds its own position instead of playing on, so all four rounds start from the
    // same leftovers and differ in the round number alone.
    for (int round = 1; round <= 4; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        // What the round before left behind.
        Position pos(cards.Setup());
        // StartRound adds one to the round, so the position is set to the one before: 0 here leads
        // to round 1, opened by the player, and 1 leads to round 2, opened by the bot.
        pos.state.round = round - 1;
        pos.state.phase = BattlePhase::RoundEnded;
        pos.state.roundsWon = {1, 0};
        pos.PlacedLast(P, C(1), 0, 40);
        pos.PlacedLast(B, C(2), 2, 30);
        // Must come after the two placements, because PlacedLast adds its points to the total as
        // well. Assigning here replaces the 40 and 30 it counted with the figures checked at the
        // end.
        pos.state.total = {300, 200};  // the last round's points among them
        // Both piles are left empty, so the new round draws nothing and the hand must still be
        // exactly this one card.
        const BattleCard held = pos.InHand(P, C(3));
        pos.state.annulled = {true, true};
        pos.state.swapPending = {true, true};
        pos.state.savePending = {true, true};
        pos.state.sectionMult[0][2] = 4;
        pos.state.sectionMult[1][0] = 2;
        pos.state.seeBotHand = true;
        pos.state.placedThisTurn = 3;
        BattleLog log;

        Battle::StartRound(pos.state, &log);

        const BattleSide first = round % 2 == 1 ? P : B;
        ASSERT_FALSE(log.events.empty());
        EXPECT_EQ(Ev(log.events[0]), Ev(Kind::RoundStarted, first, {}, "battle.round_banner"));
        EXPECT_EQ(log.events[0].value, round);
        const BattleState& s = pos.state;
        EXPECT_EQ(s.round, round);
        EXPECT_EQ(s.first, first);
        EXPECT_EQ(s.phase, BattlePhase::Turns);
        // Starting a round names the opener but opens no turn; that takes a BeginTurn of its own.
        EXPECT_FALSE(s.turnOpen);
        for (int sec = 0; sec < 4; ++sec) EXPECT_TRUE(s.Field(sec).empty()) << sec;
        for (BattleSide side : {P, B}) {
            const auto i = static_cast<size_t>(UI::Index(side));
            EXPECT_EQ(pos.Sections(side), (std::array<int64_t, 4>{0, 0, 0, 0}));
            EXPECT_EQ(pos.Mults(side), (std::array<int, 4>{1, 1, 1, 1}));
            EXPECT_EQ(s.RoundPoints(side), 0);
            EXPECT_FALSE(s.annulled[i] || s.swapPending[i] || s.savePending[i]);
            EXPECT_EQ(s.LastPlaced(side), nullptr);
        }
        EXPECT_FALSE(s.seeBotHand);
        // The battle's own counts and the hands go on.
        EXPECT_EQ(s.total, (BattleState::PerSide<int64_t>{300, 200}));
        EXPECT_EQ(s.roundsWon, (BattleState::PerSide<int>{1, 0}));
        EXPECT_EQ(s.Hand(P), std::vector<BattleCard>{held});
    }
}

// The player's 6 cards run out in the second round while the bot's 16 last exactly four rounds, so
// full, partial and empty draws are all met.
TEST_F(BattleRounds, EachRoundDrawsFourCardsPerSideFromTheTopUntilThePilesRunOut) {
    Position pos(cards.Setup());
    // Position starts in round 1, so it is set back for StartRound to count from 1.
    pos.state.round = 0;
    std::vector<BattleCard> playerPile, botPile;
    for (int i = 1; i <= 6; ++i) playerPile.push_back(pos.OnPile(P, C(i)));
    // The bot gets c9 to c24, the last of the plain cards, so the take card stays out of the
    // piles.
    for (int i = 1; i <= 16; ++i) botPile.push_back(pos.OnPile(B, C(i + 8)));

    for (int round = 1; round <= 4; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        BattleLog log;
        // Read before StartRound takes cards away: 6, 2, 0 and 0 over the four rounds. The
        // expected draws are worked out from it.
        const size_t playerLeft = pos.state.Pile(P).size();
        Battle::StartRound(pos.state, &log);

        std::vector<std::string> expected = {Ev(Kind::RoundStarted, round % 2 == 1 ? P : B, {}, "battle.round_banner")};
        // Gives 4, 2, 0 and 0 draws for the player. An empty pile is no error; the draw is simply
        // left out.
        const size_t drawnP = std::min<size_t>(4, playerLeft);
        for (size_t i = 0; i < 4; ++i) {
            // Turns the draw number into a place in the original pile. In round 2 two cards are
            // left, so the draws are places 4 and 5. In later rounds the place is past the end,
            // and the check against drawnP keeps it from being used.
            const size_t p = 6 - playerLeft + i;
            if (i < drawnP) expected.push_back(Ev(Kind::CardDrawn, P, playerPile[p]));
            // The bot's draws follow on in fours: the second draw of round 3 is place 4 * 2 + 1 =
            // 9.
            expected.push_back(Ev(Kind::CardDrawn, B, botPile[4 * static_cast<size_t>(round - 1) + i]));
            // Every one of the four steps is closed by this event, even when the player had
            // nothing to draw. Within a step the player draws before the bot, also in the rounds
            // the bot opens.
            expected.push_back(Ev(Kind::DrawStepEnded, P));
        }
        EXPECT_EQ(Brief(log), expected);
        // Nothing is played here, so the hands keep every card drawn so far, in arrival order.
        const size_t heldP = 6 - pos.state.Pile(P).size();
        EXPECT_EQ(Uids(pos.state.Hand(P)), Uids({playerPile.begin(), playerPile.begin() + static_cast<long>(heldP)}));
        EXPECT_EQ(pos.state.Hand(B).size(), 4 * static_cast<size_t>(round));
        EXPECT_EQ(pos.state.Pile(B).size(), 16 - 4 * static_cast<size_t>(round));
    }
    EXPECT_TRUE(pos.state.Pile(P).empty());
    EXPECT_TRUE(pos.state.Pile(B).empty());
    EXPECT_EQ(CardPlacesProblem(pos.state), "");
}

// --- Turns ---

TEST_F(BattleRounds, ASideWithoutCardsHasItsTurnSkipped) {
    for (BattleSide side : {P, B}) {
        SCOPED_TRACE(side == P ? "the player" : "the bot");
        Position pos(cards.Setup());
        // The other side does hold a card, so the skip must come from the hand of the side whose
        // turn it is.
        pos.InHand(UI::Other(side), C(1));
        // A leftover count from an earlier turn, to show that a skipped turn resets it too.
        pos.state.placedThisTurn = 2;
        const BattleRandom before = pos.state.rng;
        BattleLog log;

        EXPECT_FALSE(Battle::BeginTurn(pos.state, side, &log));

        EXPECT_EQ(Brief(log), std::vector<std::string>{Ev(Kind::TurnSkipped, side)});
        EXPECT_FALSE(pos.state.turnOpen);
        EXPECT_EQ(pos.state.placedThisTurn, 0);
        EXPECT_EQ(pos.state.rng, before) << "no plan is drawn for a turn that passes";
        EXPECT_FALSE(Battle::BotStep(pos.state, &log));
        // With the turn closed this is refused even for a player with an empty hand, who could end
        // an open turn.
        EXPECT_FALSE(Battle::EndTurn(pos.state, &log));
    }
}

TEST_F(BattleRounds, ATurnOpensWithItsBanner) {
    for (BattleSide side : {P, B}) {
        SCOPED_TRACE(side == P ? "the player" : "the bot");
        Position pos(cards.Setup());
        pos.InHand(side, C(1));
        pos.state.placedThisTurn = 2;
        BattleLog log;
        EXPECT_TRUE(Battle::BeginTurn(pos.state, side, &log));
        // The whole log is compared, so opening the bot's turn plays none of its cards; its moves
        // come from BotStep.
        EXPECT_EQ(Brief(log), std::vector<std::string>{Ev(Kind::TurnStarted, side, {},
                                                            side == P ? "battle.your_turn" : "battle.bot_turn")});
        EXPECT_TRUE(pos.state.turnOpen);
        EXPECT_EQ(pos.state.turn, side);
        EXPECT_EQ(pos.state.placedThisTurn, 0);
    }
}

// CanEndTurn and EndTurn must give the same answer in every case, since one tells whether the
// other will succeed.
TEST_F(BattleRounds, ThePlayerEndsATurnOnlyAfterACardOrWithAnEmptyHand) {
    const struct {
        const char* name;
        int hand;
        bool playOne;
        bool ends;
    } cases[] = {
        {"cards in hand, none played", 2, false, false},
        {"one card played, one left", 2, true, true},
        {"the last card played", 1, true, true},
        {"an empty hand, nothing played", 0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Position pos(cards.Setup());
        for (int i = 0; i < c.hand; ++i) pos.InHand(P, C(i + 1));
        pos.Open(P);
        BattleLog log;
        if (c.playOne) {
            ASSERT_TRUE(Battle::Play(pos.state, P, pos.state.Hand(P)[0].uid, 0, &log));
        }
        // Drops the events of the play, so that what is compared below comes from EndTurn alone.
        log.Clear();

        EXPECT_EQ(Battle::CanEndTurn(pos.state), c.ends);
        EXPECT_EQ(Battle::EndTurn(pos.state, &log), c.ends);
        // Playing the last card does not close the turn by itself; it stays open until EndTurn. A
        // refused end leaves it open and logs nothing.
        EXPECT_EQ(pos.state.turnOpen, !c.ends);
        EXPECT_EQ(Brief(log), c.ends ? std::vector<std::string>{Ev(Kind::TurnEnded, P)} : std::vector<std::string>{});
        if (c.ends) {
            EXPECT_FALSE(Battle::EndTurn(pos.state, &log)) << "a closed turn does not end twice";
        }
    }
}

TEST_F(BattleRounds, TheBotsTurnIsNotThePlayersToEnd) {
    Position pos(cards.Setup());
    pos.InHand(B, C(1));
    ASSERT_TRUE(Battle::BeginTurn(pos.state, B, nullptr));
    BattleLog log;
    EXPECT_FALSE(Battle::EndTurn(pos.state, &log));
    EXPECT_TRUE(pos.state.turnOpen);
    // And the bot does not step in the player's turn.
    pos.InHand(P, C(2));
    // BeginTurn takes over from the bot's turn, which is still open here because the player could
    // not end it.
    ASSERT_TRUE(Battle::BeginTurn(pos.state, P, nullptr));
    EXPECT_FALSE(Battle::BotStep(pos.state, &log));
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(pos.state.Hand(B).size(), 1u);
}

TEST_F(BattleRounds, PlaysThatAreNotAllowedChangeNothing) {
    struct Case {
        const char* name;
        BattleSide side;
        // Runs on the finished layout below, so it can both spoil one condition and pick the card
        // that is to be refused.
        std::function<int(Position&)> prepare;  // returns the uid to play
        int section;
    };
    const Case cases[] = {
        {"no turn is open", P, [](Position& pos) { pos.state.turnOpen = false; return pos.state.Hand(P)[0].uid; }, 0},
        {"the other side's turn", B, [](Position& pos) { return pos.state.Hand(B)[0].uid; }, 0},
        {"a section below the field", P, [](Position& pos) { return pos.state.Hand(P)[0].uid; }, -1},
        {"a section beyond the field", P, [](Position& pos) { return pos.state.Hand(P)[0].uid; }, 4},
        {"a card of the own pile", P, [](Position& pos) { return pos.state.Pile(P)[0].uid; }, 0},
        {"a card of the other side's hand", P, [](Position& pos) { return pos.state.Hand(B)[0].uid; }, 0},
        {"a card on the field", P, [](Position& pos) { return pos.state.Field(1)[0].card.uid; }, 0},
        {"no card", P, [](Position&) { return 0; }, 0},
        {"a take choice is open",
         P,
         [](Position& pos) {
             pos.state.choice = BattleChoice::Take;
             return pos.state.Hand(P)[0].uid;
         },
         0},
        {"a save choice is open",
         P,
         [](Position& pos) {
             pos.state.choice = BattleChoice::Save;
             return pos.state.Hand(P)[0].uid;
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Position pos(cards.Setup());
        pos.InHand(P, C(1));
        pos.InHand(B, C(2));
        pos.OnPile(P, C(3));
        pos.Placed(P, C(4), 1, 20);
        pos.Open(P);
        // The case's own changes have to be made before the snapshot, or they would count as
        // changes made by Play.
        const int uid = c.prepare(pos);
        const std::string before = Snapshot(pos.state);
        // Kept apart because Snapshot leaves the generator out: a refused play must not use up any
        // randomness either.
        const BattleRandom rng = pos.state.rng;
        BattleLog log;

        EXPECT_FALSE(Battle::Play(pos.state, c.side, uid, c.section, &log));

        EXPECT_TRUE(log.events.empty());
        EXPECT_EQ(Snapshot(pos.state), before);
        EXPECT_EQ(pos.state.rng, rng);
    }
}

// Five cards in the pile: c1 to c4 come in round 1, c5 in round 2 and nothing in round 3. One card
// is played each round, c1, c2 and c3 in turn, which leaves c4 and c5 in hand at the end.
TEST_F(BattleRounds, CardsHeldOverFromEarlierRoundsStayPlayableOnceThePileIsEmpty) {
    Position pos(cards.Setup());
    pos.state.round = 0;
    for (int i = 1; i <= 5; ++i) pos.OnPile(P, C(i));
    Battle::StartRound(pos.state, nullptr);
    // Held as a copy, since the hand changes with every play and draw before this card is used in
    // round 2.
    const BattleCard fromRoundOne = pos.state.Hand(P)[1];
    ASSERT_TRUE(Battle::BeginTurn(pos.state, P, nullptr));
    ASSERT_TRUE(Battle::Play(pos.state, P, pos.state.Hand(P)[0].uid, 0, nullptr));
    ASSERT_TRUE(Battle::EndTurn(pos.state, nullptr));
    Battle::ResolveRound(pos.state, nullptr);

    for (int round = 2; round <= 3; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        BattleLog log;
        Battle::StartRound(pos.state, &log);
        EXPECT_EQ(Count(log, Kind::CardDrawn), round == 2 ? 1 : 0);
        EXPECT_EQ(Count(log, Kind::DrawStepEnded), 4);
        ASSERT_TRUE(Battle::BeginTurn(pos.state, P, nullptr));
        // Round 2 plays the card kept since round 1. Round 3, with the pile empty, plays whichever
        // held card is now first.
        const BattleCard card = round == 2 ? fromRoundOne : pos.state.Hand(P)[0];
        EXPECT_TRUE(Battle::Play(pos.state, P, card.uid, 2, nullptr));
        EXPECT_NE(pos.state.FindPlacement(card.uid), nullptr);
        ASSERT_TRUE(Battle::EndTurn(pos.state, nullptr));
        Battle::ResolveRound(pos.state, nullptr);
    }
    EXPECT_EQ(pos.state.Hand(P).size(), 2u);
}

// --- Deciding a round and the battle ---

TEST_F(BattleRounds, SectionsWonDecideARoundAndRoundPointsOnlyALevelOne) {
    // The two counts are the sections each side wins outright; a level section counts for neither.
    // In "one each, two level" the counts are 1 and 1, so the points decide: 30 + 7 + 7 = 44
    // against 20 + 7 + 7 = 34, a win for the player.
    const struct {
        const char* name;
        std::array<int, 4> player, bot;
        int outcome, playerCats, botCats;
    } cases[] = {
        {"two sections to one beat more points", {10, 10, 0, 0}, {0, 0, 500, 0}, 1, 2, 1},
        {"one section to two loses on more points", {0, 0, 500, 0}, {10, 10, 0, 0}, -1, 1, 2},
        {"two each: the points", {10, 10, 0, 0}, {0, 0, 5, 30}, -1, 2, 2},
        {"one each, two level: the points", {30, 0, 7, 7}, {0, 20, 7, 7}, 1, 1, 1},
        {"none won: the points", {8, 0, 0, 0}, {8, 0, 0, 0}, 0, 0, 0},
        {"an empty field", {0, 0, 0, 0}, {0, 0, 0, 0}, 0, 0, 0},
        {"two each, equal points: a draw", {10, 20, 0, 0}, {0, 0, 25, 5}, 0, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Position pos(cards.Setup());
        // Starting from one each shows that the winner's count is raised by one, not set, and that
        // a draw leaves both as they were.
        pos.state.roundsWon = {1, 1};
        for (int s = 0; s < 4; ++s) {
            // A zero means no card at all in that section, so its sum stays at the 0 it starts
            // with.
            if (c.player[static_cast<size_t>(s)]) pos.Placed(P, C(1), s, c.player[static_cast<size_t>(s)]);
            if (c.bot[static_cast<size_t>(s)]) pos.Placed(B, C(2), s, c.bot[static_cast<size_t>(s)]);
        }
        // Starting at -1, which no count can be, shows that RoundOutcome writes both even when
        // they are 0.
        int playerCats = -1, botCats = -1;
        EXPECT_EQ(Battle::RoundOutcome(pos.state, playerCats, botCats), c.outcome);
        EXPECT_EQ(playerCats, c.playerCats);
        EXPECT_EQ(botCats, c.botCats);
        // In a draw neither side is losing.
        EXPECT_EQ(Battle::IsLosing(pos.state, P), c.outcome < 0);
        EXPECT_EQ(Battle::IsLosing(pos.state, B), c.outcome > 0);
        BattleLog log;

        Battle::ResolveRound(pos.state, &log);

        const char* key = c.outcome > 0 ? "battle.round_win" : c.outcome < 0 ? "battle.round_lose" : "battle.round_draw";
        // The position is in round 1, so ending the round must not bring a BattleEnded event with
        // it.
        ASSERT_EQ(Kinds(log), std::vector<std::string>{"RoundEnded"});
        EXPECT_EQ(log.events[0].key, key);
        EXPECT_EQ(log.events[0].value, c.outcome);
        EXPECT_EQ(log.events[0].playerCats, c.playerCats);
        EXPECT_EQ(log.events[0].botCats, c.botCats);
        // A drawn round counts for nobody.
        EXPECT_EQ(pos.state.RoundsWon(P), 1 + (c.outcome > 0 ? 1 : 0));
        EXPECT_EQ(pos.state.RoundsWon(B), 1 + (c.outcome < 0 ? 1 : 0));
        EXPECT_EQ(pos.state.phase, BattlePhase::RoundEnded);
        EXPECT_FALSE(pos.state.turnOpen);
    }
}

// The last round is scored first and its winner counted, then the battle is decided. In "two
// rounds each" the player has no card against the bot's 10, so 2 to 1 becomes 2 to 2: a draw, in
// spite of 900 points to 100.
TEST_F(BattleRounds, TheBattleIsDecidedByRoundsWonAlone) {
    const struct {
        const char* name;
        int won, lost;     // before the last round
        int lastRound;     // the player's section points in section 0 against the bot's 10
        int64_t playerTotal, botTotal;  // from the rounds before
        int outcome;
    } cases[] = {
        {"two rounds each", 2, 1, 0, 900, 100, 0},
        {"one each and two drawn: the totals do not count", 1, 1, 10, 10, 5000, 0},
        {"more rounds won with fewer points", 2, 1, 10, 10, 5000, 1},
        {"fewer rounds won with more points", 1, 2, 10, 5000, 10, -1},
        {"the last round decides", 1, 1, 20, 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Position pos(cards.Setup());
        pos.state.round = 4;
        pos.state.roundsWon = {c.won, c.lost};
        // Set before the placements, which add their points on top, so the totals also hold the
        // last round's points as they would in play.
        pos.state.total = {c.playerTotal, c.botTotal};
        // With 10 the section is level with the bot's and the round is drawn, with 20 the player
        // wins it, and with 0 nothing is laid and the bot wins.
        if (c.lastRound) pos.Placed(P, C(1), 0, c.lastRound);
        pos.Placed(B, C(2), 0, 10);
        BattleLog log;

        Battle::ResolveRound(pos.state, &log);

        const char* key = c.outcome > 0 ? "battle.victory" : c.outcome < 0 ? "battle.defeat" : "battle.draw";
        ASSERT_EQ(Kinds(log), (std::vector<std::string>{"RoundEnded", "BattleEnded"}));
        EXPECT_EQ(log.events[1].key, key);
        EXPECT_EQ(log.events[1].value, c.outcome);
        EXPECT_EQ(Battle::BattleOutcome(pos.state), c.outcome);
        EXPECT_EQ(pos.state.phase, BattlePhase::Over);
    }
}

// In the third pass the player goes from 2 to 3 rounds won, a lead that one more round can't undo,
// and the battle still goes on to its fourth round.
TEST_F(BattleRounds, EarlierRoundsEndWithoutDecidingTheBattle) {
    for (int round = 1; round <= 3; ++round) {
        Position pos(cards.Setup());
        pos.state.round = round;
        pos.state.roundsWon = {round - 1, 0};
        // One card against an empty field wins the round, so the count goes from round - 1 to
        // round.
        pos.Placed(P, C(1), 0, 10);
        BattleLog log;
        Battle::ResolveRound(pos.state, &log);
        EXPECT_EQ(Kinds(log), std::vector<std::string>{"RoundEnded"}) << round;
        EXPECT_EQ(pos.state.phase, BattlePhase::RoundEnded) << round;
        EXPECT_EQ(pos.state.RoundsWon(P), round) << round;
        // Resolved once: a second call does nothing.
        log.Clear();
        Battle::ResolveRound(pos.state, &log);
        EXPECT_TRUE(log.events.empty()) << round;
        EXPECT_EQ(pos.state.RoundsWon(P), round) << round;
    }
}

}  // namespace
}  // namespace Tavolin::Tests

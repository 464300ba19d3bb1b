// The battle from start to result: whole battles played by the automatic player, the deck check,
// who opens each round, draws, turns and the end-turn button, round and battle outcomes with the
// reward, pausing, leaving in the middle, and the HUD texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "battle/BattleRules.hpp"
#include "battle/BattleTestSupport.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Log.hpp"

namespace Tavolin::Tests {
namespace {

using Style = UI::AutoPlayer::Style;
constexpr BattleSide P = BattleSide::Player;
constexpr BattleSide B = BattleSide::Bot;

// Plain cards and one of each effect; the player's deck mixes both.
std::vector<TestCard> RichCards() {
    // Plain cards come first and the effect cards follow, so the plain ones keep their places at
    // the head of the catalogue.
    std::vector<TestCard> cards = PlainCards();
    for (TestCard c : OneOfEachEffect())
        cards.push_back(c);
    return cards;
}

// Six plain ids and ten others make sixteen, a full deck by the "16/16" that the HUD tests below
// expect.
std::vector<std::string> RichDeck() {
    return {"p1", "p2", "p3", "p4", "p5", "p6", "dodge", "dbl", "grab", "take", "another", "swapsave", "see", "shred",
            "shredder", "bonus"};
}

// Matches only the start of the text, because a result banner goes on after a line break with
// section counts and sometimes points. "Round 2" and the turn banners match none of the three
// starts.
bool IsRoundResult(const std::string& banner) {
    for (const char* start : {"You win the round!", "Your opponent takes the round", "The round is a draw"})
        if (banner.rfind(start, 0) == 0) return true;
    return false;
}

// Holds what the battle tests share: an automatic player that takes the player's turns, a way to
// reach the first open turn, and a way to set scores without playing cards.
class BattleFlow : public BattleTest {
protected:
    // An automatic player on the player's side, answering the card viewer as well.
    UI::BattleAutoPlayer* AddAutoPlayer(Style style, uint32_t seed) {
        // The component stores the fixture's current battle, so CreateBattle has to run before
        // this helper. A battle created later would not be the one it controls.
        auto* player = Engine::GameObject::Create("AutoPlayer")->AddComponent<UI::BattleAutoPlayer>();
        player->controller = battle;
        player->SetStyle(style, seed);
        auto* viewer = Engine::GameObject::Create("AutoViewer")->AddComponent<UI::BattleAutoPlayer::Viewer>();
        viewer->player = player;
        // Only the viewer is supplied here; the confirm popup stays null. A test that expects a
        // confirm dialog installs its own popups instead, as the deck check does.
        InstallPopups(viewer, nullptr);
        return player;
    }

    // Up to the player's first open turn of round 1.
    void StartAndReachPlayerTurn() {
        // Passes through the loading, the intro, the round banner and the first draws. The player
        // opens round 1, so no bot turn comes in between, and the hand still holds its four cards.
        battle->StartBotBattle();
        ASSERT_TRUE(StepUntil([&] { return battle->PlayerTurnActive(); }, 30));
    }

    // Sections, round points and totals of both sides, kept consistent with each other.
    static void SetScores(BattleState& state, std::array<int64_t, 4> player, std::array<int64_t, 4> bot) {
        // Index 0 is the player and 1 the bot, in the points as in the totals.
        for (size_t s = 0; s < 4; ++s) {
            state.sectionPoints[0][s] = player[s];
            state.sectionPoints[1][s] = bot[s];
        }
        // The battle total is set equal to this round's points, as if earlier rounds had brought
        // none. Sections {30, 30, 5, 0} give 65 in both places.
        state.roundPoints[0] = state.total[0] = player[0] + player[1] + player[2] + player[3];
        state.roundPoints[1] = state.total[1] = bot[0] + bot[1] + bot[2] + bot[3];
    }
};

// --- Whole battles ---

class BattleWholeGame : public BattleFlow, public testing::WithParamInterface<std::tuple<uint32_t, Style>> {};

// Plays a battle with no scripted moves and rebuilds the expected result from the banners alone.
// The outcome depends on the seed and the style, so the checks derive it instead of naming a
// winner.
TEST_P(BattleWholeGame, RunsToAResultThatAddsUpAndIsRecorded) {
    const auto [seed, style] = GetParam();
    WriteBattleGame(RichCards(), Ids(RichCards()), RichDeck());
    CreateBattle(seed);
    // The same seed drives both the battle and the automatic player, so each pairing of seed and
    // style names one case that can be run again.
    AddAutoPlayer(style, seed);

    // Each round's final points, read as its result banner appears.
    std::vector<std::pair<int64_t, int64_t>> rounds;
    // A drawn round adds to neither count, so won and lost together may come to less than four.
    int won = 0, lost = 0;
    auto watch = battle->BannerShown().Subscribe([&](const std::string& text) {
        if (!IsRoundResult(text)) return;
        rounds.emplace_back(battle->RoundPoints(P), battle->RoundPoints(B));
        // The comparison gives 0 or 1, which is added to the count. These starts are shorter than
        // those in IsRoundResult but still tell a win, a loss and a draw apart.
        won += text.rfind("You win", 0) == 0;
        lost += text.rfind("Your opponent", 0) == 0;
    });

    // At every frame each card is in one place and the sums match the cards on the field.
    battle->StartBotBattle();
    // Each string keeps the first problem found and its check is then skipped, so a failure
    // reports where things first went wrong and not a later consequence.
    std::string placesProblem, scoreProblem;
    // The limit of 36,000 frames ends the loop if the battle gets stuck; the assertion after it
    // then fails instead of the test hanging.
    for (int frame = 0; frame < 60 * 600 && !battle->View().resultShown; ++frame) {
        host.Step();
        if (placesProblem.empty()) placesProblem = CardPlacesProblem();
        if (scoreProblem.empty()) scoreProblem = ScoreProblem();
    }
    // Stops the test here when no result came, because every sum and text below is about a
    // finished battle.
    ASSERT_TRUE(battle->View().resultShown);
    EXPECT_EQ(placesProblem, "");
    EXPECT_EQ(scoreProblem, "");

    ASSERT_EQ(rounds.size(), 4u);
    int64_t playerSum = 0, botSum = 0;
    // The sums come from the points seen at each round's end, so they check that the battle's
    // total gathers all rounds although the round points start again from zero.
    for (const auto& [player, bot] : rounds) {
        playerSum += player;
        botSum += bot;
    }
    EXPECT_EQ(battle->Total(P), playerSum);
    EXPECT_EQ(battle->Total(B), botSum);
    EXPECT_EQ(battle->RoundsWon(P), won);
    EXPECT_EQ(battle->RoundsWon(B), lost);

    // Only rounds won decide the battle: 2 to 1 gives 1, 1 to 2 gives -1 and 1 to 1 gives 0,
    // whatever the points say.
    const int outcome = won > lost ? 1 : won < lost ? -1 : 0;
    EXPECT_EQ(results, std::vector<int>{outcome});
    EXPECT_EQ(battle->View().resultTitle, outcome > 0 ? "Victory!" : outcome < 0 ? "Defeat" : "Draw");
    // A victory pays 150 crystals, a draw 50 and a defeat nothing. After a defeat the reward line
    // is left out of the text altogether.
    const int reward = outcome > 0 ? 150 : outcome == 0 ? 50 : 0;
    std::string body = "Rounds: " + std::to_string(won) + " – " + std::to_string(lost) + "\nPoints: " +
                       std::to_string(playerSum) + " – " + std::to_string(botSum);
    if (reward > 0) body += "\nReward: +" + std::to_string(reward) + " crystals";
    EXPECT_EQ(battle->View().resultBody, body);

    // Reads back what was saved: every finished battle counts as played, only a victory counts as
    // won, and the reward is added to the starting 1000 crystals.
    const Services::PlayerSaveData saved = SavedData();
    EXPECT_EQ(saved.botBattlesPlayed, 1);
    EXPECT_EQ(saved.botBattlesWon, outcome > 0 ? 1 : 0);
    EXPECT_EQ(saved.crystals, 1000 + reward);

    // The result stays until the player leaves; leaving then records nothing more.
    host.StepSeconds(5);
    EXPECT_TRUE(battle->View().resultShown);
    battle->ExitToMenu();
    host.StepSeconds(1);
    // Still one battle after leaving, so the save belongs to showing the result and not to the
    // exit.
    EXPECT_EQ(SavedData().botBattlesPlayed, 1);
    EXPECT_FALSE(battle->IsRunning());
}

// Among these, battles end in victories (seed 18, random), draws and defeats.
INSTANTIATE_TEST_SUITE_P(BattleSeedsAndStyles, BattleWholeGame,
                         testing::Combine(testing::Values(1u, 7u, 18u, 42u, 2024u),
                                          testing::Values(Style::Greedy, Style::Random)));

TEST_F(BattleFlow, RoundsAlternateTheOpenerAndDrawFourCardsUntilThePilesRunOut) {
    WriteBattleGame(PlainCards(), Ids(PlainCards()), Ids(PlainCards()));
    CreateBattle(3);
    AddAutoPlayer(Style::Greedy, 3);
    // A copy of the values at the moment a round's banner appears. The battle runs on to its end
    // before the checks, so reading it afterwards would give the final state.
    struct AtRoundBanner {
        int round;
        BattleSide first;
        size_t playerPile, botPile, playerHand, botHand;
        std::string hudRound, playerDeck, botDeck;
    };
    std::vector<AtRoundBanner> seen;
    auto watch = battle->BannerShown().Subscribe([&](const std::string& text) {
        // The capital letter and the space keep out the result banners, which mention the round
        // only in lower case and never at the start.
        if (text.rfind("Round ", 0) != 0) return;
        const UI::BattleHud& hud = battle->View().hud;
        seen.push_back({battle->Round(), battle->First(), battle->Pile(P).size(), battle->Pile(B).size(),
                        battle->Hand(P).size(), battle->Hand(B).size(), hud.round, hud.playerDeckCount, hud.botDeckCount});
    });

    battle->StartBotBattle();
    // Runs to the end first; the checks below then work on the recorded snapshots, one for each of
    // the four rounds.
    ASSERT_TRUE(StepUntil([&] { return battle->View().resultShown; }, 600));

    ASSERT_EQ(seen.size(), 4u);
    for (int r = 1; r <= 4; ++r) {
        const AtRoundBanner& at = seen[static_cast<size_t>(r - 1)];
        SCOPED_TRACE(testing::Message() << "round " << r);
        EXPECT_EQ(at.round, r);
        // The player opens rounds 1 and 3, the bot rounds 2 and 4.
        EXPECT_EQ(at.first, r % 2 == 1 ? P : B);
        // Looks up the banner that directly follows "Round 2", for example, and expects the
        // opener's turn there. This holds because both sides still have cards to play in every
        // round of this battle.
        EXPECT_EQ(banners[static_cast<size_t>(std::find(banners.begin(), banners.end(), "Round " + std::to_string(r)) -
                                              banners.begin()) + 1],
                  r % 2 == 1 ? "Your turn" : "Opponent's turn");
        // The snapshot is taken before the round's draws, so the piles read 16, 12, 8 and 4. The
        // last four cards are drawn in round 4, which leaves both piles empty at the end.
        EXPECT_EQ(at.playerPile, 16u - 4u * static_cast<size_t>(r - 1));
        EXPECT_EQ(at.botPile, 16u - 4u * static_cast<size_t>(r - 1));
        EXPECT_EQ(at.playerDeck, std::to_string(at.playerPile) + "/16");
    }
    EXPECT_EQ(seen[0].hudRound, "Round 1 of 4 · Score 0:0");
    EXPECT_EQ(seen[0].playerDeck, "16/16");
    EXPECT_EQ(seen[0].botDeck, "16/16");
    EXPECT_EQ(seen[0].playerHand + seen[0].botHand, 0u);

    // All sixteen cards of each side came out, held-over ones included, and no more were drawn.
    EXPECT_TRUE(battle->Pile(P).empty());
    EXPECT_TRUE(battle->Pile(B).empty());
    EXPECT_TRUE(battle->Hand(P).empty());
    EXPECT_TRUE(battle->Hand(B).empty());
    EXPECT_EQ(FloatTexts(P).size(), 16u);
    EXPECT_EQ(FloatTexts(B).size(), 16u);
}

TEST_F(BattleFlow, AShortPileStillPlaysFourRoundsAndAnEmptyHandHasNoTurn) {
    // Fifteen ids of the deck are unknown to the catalogue: the player's pile holds one card,
    // which the first turn plays; after that the player's turns pass without a banner.
    std::vector<std::string> deck = {"p1"};
    // The unknown ids bring the deck to sixteen entries, which is enough for the battle to start:
    // the deck check counts ids, whether or not the catalogue knows them.
    for (int i = 1; i <= 15; ++i) deck.push_back("gone" + std::to_string(i));
    WriteBattleGame(PlainCards(), Ids(PlainCards()), deck);
    CreateBattle(11);
    AddAutoPlayer(Style::Greedy, 11);

    battle->StartBotBattle();
    ASSERT_TRUE(StepUntil([&] { return battle->View().resultShown; }, 600));

    std::vector<std::string> turns;  // per round, the turn banners in order
    for (const std::string& text : banners) {
        // Each "Round n" banner opens a new entry and the turn banners after it are added to that
        // entry. Result banners match neither branch and are passed over.
        if (text.rfind("Round ", 0) == 0) turns.emplace_back();
        else if (!turns.empty() && (text == "Your turn" || text == "Opponent's turn")) turns.back() += text + "; ";
    }
    // Only round 1 shows a turn for the player. In round 3 the player would open, but with an
    // empty hand the turn passes and the bot's banner is the first one seen.
    EXPECT_EQ(turns, (std::vector<std::string>{"Your turn; Opponent's turn; ", "Opponent's turn; ", "Opponent's turn; ",
                                               "Opponent's turn; "}));
    EXPECT_EQ(FloatTexts(P).size(), 1u);
    EXPECT_EQ(results.size(), 1u);
}

// --- Turns ---

TEST_F(BattleFlow, TurnWithAnEmptyHandPassesAtOnceWithoutABanner) {
    // No deck is needed, since each position is built by hand and no cards are drawn.
    WriteBattleGame(PlainCards(), Ids(PlainCards()), {});
    for (BattleSide side : {P, B}) {
        SCOPED_TRACE(side == P ? "player" : "bot");
        CreateActiveBattle();
        BattleState position = NewPosition();
        // Starts with no turn open, so that an open player turn found below could only come from
        // Turn itself.
        position.turnOpen = false;
        battle->ShowPosition(position);
        banners.clear();
        // StartRoutine runs the routine up to its first wait before it returns. An empty-handed
        // turn has nothing to wait for, so it is already finished on the next line, without a
        // single frame.
        const Engine::RoutineHandle turn = battle->StartRoutine(battle->Turn(side));
        EXPECT_FALSE(battle->IsRoutineRunning(turn));
        host.Step();
        EXPECT_TRUE(banners.empty());
        EXPECT_FALSE(battle->PlayerTurnActive());

        // With a card in hand the same turn opens with its banner.
        InHand(position, side, "p1");
        // The card was added to the local position only; showing it again is what brings it into
        // the battle.
        battle->ShowPosition(position);
        const Engine::RoutineHandle open = battle->StartRoutine(battle->Turn(side));
        EXPECT_TRUE(battle->IsRoutineRunning(open));
        EXPECT_EQ(banners, std::vector<std::string>{side == P ? "Your turn" : "Opponent's turn"});
        // This turn would otherwise stay open waiting for a play. It is stopped before the next
        // pass creates another battle.
        battle->StopRoutine(open);
    }
}

// Follows one turn through its states: open with nothing played, a card being played, a card
// played, and ended. The button is shown from the beginning but can be used only in the third.
TEST_F(BattleFlow, EndTurnWorksOnlyAfterAPlay) {
    WriteBattleGame(PlainCards(), Ids(PlainCards()), Ids(PlainCards()));
    CreateBattle(5);
    StartAndReachPlayerTurn();
    ASSERT_EQ(battle->Hand(P).size(), 4u);
    EXPECT_TRUE(battle->View().hud.endTurnShown);
    EXPECT_FALSE(battle->View().hud.endTurnInteractable);
    EXPECT_FALSE(battle->CanEndTurn());

    EXPECT_EQ(battle->View().playerName, "TESTER");

    battle->OnEndTurnPressed();
    host.StepSeconds(2);
    EXPECT_TRUE(battle->PlayerTurnActive()) << "end turn before any play does nothing";

    // Drops that are not plays: a card not in the hand, a section off the field.
    EXPECT_FALSE(battle->DropHandCard(battle->Pile(P).front(), 0));
    // Sections run from 0 to 3, so 4 and -1 are the nearest values outside the field on either
    // side.
    EXPECT_FALSE(battle->DropHandCard(battle->Hand(P).front(), 4));
    EXPECT_FALSE(battle->DropHandCard(battle->Hand(P).front(), -1));
    // A refused drop must not leave the battle busy, or the real play that follows would be
    // refused too.
    EXPECT_FALSE(battle->Busy());

    // An accepted drop makes the battle busy at once, before any frame has run. That is what
    // blocks the second drop and the button press below.
    ASSERT_TRUE(battle->DropHandCard(battle->Hand(P).front(), 0));
    EXPECT_TRUE(battle->Busy());
    EXPECT_FALSE(battle->DropHandCard(battle->Hand(P).front(), 1)) << "one play at a time";
    battle->OnEndTurnPressed();  // while the card is still being played: ignored
    ASSERT_TRUE(StepUntil([&] { return !battle->Busy(); }, 2));
    host.StepSeconds(1);
    // The earlier press was dropped and not kept for later: once the play is over the turn is
    // still open and needs a new press to end.
    EXPECT_TRUE(battle->PlayerTurnActive());
    EXPECT_TRUE(battle->CanEndTurn());
    EXPECT_TRUE(battle->View().hud.endTurnInteractable);

    battle->OnEndTurnPressed();
    ASSERT_TRUE(StepUntil([&] { return !battle->PlayerTurnActive(); }, 1));
    // One of the four cards was played. The other three stay in the hand for later rounds.
    EXPECT_EQ(battle->Hand(P).size(), 3u);
    ASSERT_TRUE(StepUntil([&] { return !banners.empty() && banners.back() == "Opponent's turn"; }, 2));
    EXPECT_FALSE(battle->View().hud.endTurnShown);
}

// Begins a second round from a position in which the round's state has been filled with leftovers,
// and checks what is cleared, what is kept and how many cards are drawn.
TEST_F(BattleFlow, StartRoundClearsTheRoundAndDrawsWhatThePilesHold) {
    // A round draws four cards or whatever the pile still holds: six give four and leave two, two
    // give both, and an empty pile gives none without an error.
    const struct {
        size_t pile;
        size_t drawn;
    } cases[] = {{6, 4}, {2, 2}, {0, 0}};
    WriteBattleGame(PlainCards(), Ids(PlainCards()), {});
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pile " << c.pile);
        CreateActiveBattle();
        BattleState position = NewPosition();
        position.round = 1;  // the next round is the second
        position.phase = UI::BattlePhase::RoundEnded;
        position.turnOpen = false;
        // A card left from the round before. It must stay first in the hand, with the new cards
        // behind it, so a pile of six leads to a hand of five.
        const BattleCard heldOver = InHand(position, P, "p9");
        std::vector<BattleCard> pile;
        for (size_t i = 0; i < c.pile; ++i) pile.push_back(OnPile(position, P, "p" + std::to_string(i + 1)));
        // Thirty points on the field count in the round and in the battle total. Only the round's
        // share goes back to zero below.
        Placed(position, P, "p10", 1, 30);
        // Sets flags on both sides and, below, a multiplier of 4, since clearing could not be seen
        // on values that already stood at their defaults.
        position.annulled[1] = position.swapPending[0] = position.savePending[1] = true;
        position.sectionMult[0][2] = 4;
        position.seeBotHand = true;
        battle->ShowPosition(position);

        ASSERT_TRUE(RunToEnd(battle->StartRound()));

        // The round number rises from 1 to 2, and even rounds are opened by the bot.
        EXPECT_EQ(battle->First(), B);
        ASSERT_EQ(battle->Hand(P).size(), 1 + c.drawn);
        EXPECT_EQ(battle->Hand(P).front(), heldOver);
        for (size_t i = 0; i < c.drawn; ++i) EXPECT_EQ(battle->Hand(P)[i + 1], pile[i]) << "drawn from the top";
        EXPECT_EQ(battle->Pile(P).size(), c.pile - c.drawn);
        for (int s = 0; s < 4; ++s) {
            EXPECT_TRUE(battle->Field(s).empty());
            EXPECT_EQ(battle->SectionPoints(P, s), 0);
            EXPECT_EQ(battle->SectionMult(P, s), 1);
        }
        EXPECT_EQ(battle->RoundPoints(P), 0);
        EXPECT_EQ(battle->Total(P), 30) << "the battle total keeps earlier rounds";
        EXPECT_FALSE(battle->Annulled(B));
        EXPECT_FALSE(battle->Shown().swapPending[0]);
        EXPECT_FALSE(battle->Shown().savePending[1]);
        EXPECT_EQ(battle->LastPlaced(P), nullptr);
        EXPECT_FALSE(battle->SeeBotHand());
    }
}

// --- Round and battle outcomes ---

TEST_F(BattleFlow, RoundGoesBySectionsThenByRoundPoints) {
    // A section goes to the side with more points in it, and a level one to neither. The first
    // case has 65 points against 110 but wins two sections to one. Points decide only when the
    // sections are level, and only then does the banner have a points line.
    const struct {
        const char* name;
        std::array<int64_t, 4> player, bot;
        int outcome;
        const char* banner;
    } cases[] = {
        {"2–1 beats more points", {30, 30, 5, 0}, {10, 10, 90, 0}, 1, "You win the round!\nSections: 2 – 1"},
        {"1–2 loses to fewer points", {10, 10, 90, 0}, {30, 30, 5, 0}, -1, "Your opponent takes the round\nSections: 1 – 2"},
        {"2–2 goes to points", {30, 30, 0, 0}, {0, 0, 10, 10}, 1, "You win the round!\nSections: 2 – 2\nPoints: 60 – 20"},
        {"1–1 with two level sections", {30, 0, 5, 5}, {0, 40, 5, 5}, -1,
         "Your opponent takes the round\nSections: 1 – 1\nPoints: 40 – 50"},
        {"0–0", {10, 10, 0, 0}, {10, 10, 0, 0}, 0, "The round is a draw\nSections: 0 – 0\nPoints: 20 – 20"},
        {"1–1 with equal points", {30, 0, 0, 0}, {0, 30, 0, 0}, 0, "The round is a draw\nSections: 1 – 1\nPoints: 30 – 30"},
    };
    WriteBattleGame(PlainCards(), Ids(PlainCards()), {});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CreateActiveBattle();
        BattleState position = NewPosition();
        position.round = 2;
        position.turnOpen = false;
        // Both sides begin with one round won, so a missing or misplaced increase shows up and a
        // draw must leave 1 to 1.
        position.roundsWon = {1, 1};
        SetScores(position, c.player, c.bot);
        battle->ShowPosition(position);
        // RoundOutcome writes the section counts into these. They are not compared here, because
        // the banner text below contains the same numbers.
        int playerCats = -1, botCats = -1;
        // Asking for the outcome must not record it: the wins checked after ResolveRound have
        // grown by one at most.
        EXPECT_EQ(battle->RoundOutcome(playerCats, botCats), c.outcome);
        banners.clear();

        ASSERT_TRUE(RunToEnd(battle->ResolveRound()));

        EXPECT_EQ(battle->RoundsWon(P), 1 + (c.outcome > 0 ? 1 : 0));
        EXPECT_EQ(battle->RoundsWon(B), 1 + (c.outcome < 0 ? 1 : 0));
        EXPECT_EQ(banners, std::vector<std::string>{c.banner});
        // The score in the HUD is rounds won, not points, and it is already up to date when the
        // round has been resolved.
        EXPECT_EQ(battle->View().hud.round, "Round 2 of 4 · Score " + std::to_string(battle->RoundsWon(P)) + ":" +
                                                std::to_string(battle->RoundsWon(B)));
    }
}

TEST_F(BattleFlow, BattleResultGoesByRoundsWonAndPaysItsReward) {
    // The totals point the other way in the first two cases, which shows that rounds won decide
    // even at 100 points against 900.
    const struct {
        int won, lost;
        int64_t playerTotal, botTotal;
        int outcome;
        const char* title;
        int reward;
    } cases[] = {
        {2, 1, 100, 900, 1, "Victory!", 150},
        {1, 2, 900, 100, -1, "Defeat", 0},
        {1, 1, 500, 100, 0, "Draw", 50},  // two drawn rounds: the totals do not break the tie
        {0, 0, 0, 70, 0, "Draw", 50},
    };
    WriteBattleGame(PlainCards(), Ids(PlainCards()), {});
    // The save is written once before the loop and carries over from case to case, so the expected
    // crystals run 1150, 1150, 1200 and 1250.
    int crystals = 1000, played = 0, wins = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title + std::string(" ") + std::to_string(c.won) + ":" + std::to_string(c.lost));
        CreateActiveBattle();
        BattleState position = NewPosition();
        position.round = 4;
        position.phase = UI::BattlePhase::Over;
        position.turnOpen = false;
        position.roundsWon = {c.won, c.lost};
        position.total = {c.playerTotal, c.botTotal};
        battle->ShowPosition(position);
        results.clear();

        // Called directly on a finished position, so no rounds need to be played. The result, its
        // texts and the save are all expected at once, without a frame in between.
        battle->ShowResult();

        EXPECT_EQ(results, std::vector<int>{c.outcome});
        EXPECT_TRUE(battle->View().resultShown);
        EXPECT_EQ(battle->View().resultTitle, c.title);
        std::string body = "Rounds: " + std::to_string(c.won) + " – " + std::to_string(c.lost) + "\nPoints: " +
                           std::to_string(c.playerTotal) + " – " + std::to_string(c.botTotal);
        if (c.reward > 0) body += "\nReward: +" + std::to_string(c.reward) + " crystals";
        EXPECT_EQ(battle->View().resultBody, body);

        crystals += c.reward;
        // A defeat and a draw also count as battles played.
        played += 1;
        wins += c.outcome > 0 ? 1 : 0;
        const Services::PlayerSaveData saved = SavedData();
        EXPECT_EQ(saved.crystals, crystals);
        EXPECT_EQ(saved.botBattlesPlayed, played);
        EXPECT_EQ(saved.botBattlesWon, wins);

        // Once the result is up there is nothing to pause.
        battle->Pause();
        EXPECT_FALSE(battle->View().pauseShown);
        EXPECT_EQ(Engine::Time::TimeScale(), 1.f);
    }
}

// --- Starting, pausing, leaving ---

// (cards in the active deck, the configured deck size)
class BattleDeckCheck : public BattleFlow, public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(BattleDeckCheck, BattleStartsOnlyWithAFullDeck) {
    const auto [cards, maxSize] = GetParam();
    // The deck is compared with the configured size, not with a fixed sixteen: ten cards are
    // enough when the configuration says ten.
    const bool starts = cards >= maxSize;
    std::vector<std::string> deck = Ids(PlainCards());
    // Shortens the sixteen plain ids to the wanted number. The sizes below stay at sixteen or
    // less, so no empty ids are added.
    deck.resize(static_cast<size_t>(cards));
    WriteBattleGame(PlainCards(), Ids(PlainCards()), deck, {{"deckMaxSize", maxSize}});
    auto* confirm = Engine::GameObject::Create("Confirm")->AddComponent<TestConfirm>();
    // The confirm popup records its calls instead of asking anybody, so the refusal can be read
    // back as title, text and button labels.
    InstallPopups(nullptr, confirm);
    CreateBattle();

    battle->StartBotBattle();
    host.StepSeconds(3);

    EXPECT_EQ(battle->IsRunning(), starts);
    // After three seconds a started battle may be in its loading or already in the intro, so
    // either screen counts as started.
    EXPECT_EQ(battle->View().loadingShown || battle->View().vsShown, starts);
    if (starts) {
        EXPECT_TRUE(confirm->calls.empty());
        // The piles are filled before the first round and no card has been drawn yet, so the pile
        // still has the whole deck.
        EXPECT_EQ(battle->Pile(P).size(), static_cast<size_t>(cards));
        return;
    }
    ASSERT_EQ(confirm->calls.size(), 1u);
    const TestConfirm::Call& call = confirm->calls.front();
    EXPECT_EQ(call.title, "Your deck isn't ready");
    EXPECT_EQ(call.body, "Your deck has " + std::to_string(cards) + " of " + std::to_string(maxSize) + " cards.");
    EXPECT_EQ(call.confirmText, "Go to deck");
    EXPECT_EQ(call.cancelText, "Cancel");
    // A refused start leaves nothing behind: no banner was shown and no pile was dealt.
    EXPECT_TRUE(banners.empty());
    EXPECT_TRUE(battle->Pile(P).empty());
}

// Covers one card short, no cards, exactly full, and then a smaller configured size both met and
// missed by one.
INSTANTIATE_TEST_SUITE_P(BattleDeckSizes, BattleDeckCheck,
                         testing::Values(std::make_tuple(15, 16), std::make_tuple(0, 16), std::make_tuple(16, 16),
                                         std::make_tuple(10, 10), std::make_tuple(9, 10)));

TEST_F(BattleFlow, PauseFreezesTheBattlesClockButNotTheLoading) {
    WriteBattleGame(PlainCards(), Ids(PlainCards()), Ids(PlainCards()));
    CreateBattle(5);
    battle->StartBotBattle();
    host.Step();
    battle->Pause();
    EXPECT_TRUE(battle->View().pauseShown);
    // Loading waits on real time and ends; the intro after it waits on the battle's clock.
    host.StepSeconds(3);
    EXPECT_FALSE(battle->View().loadingShown);
    EXPECT_TRUE(battle->View().vsShown);
    host.StepSeconds(10);
    EXPECT_TRUE(battle->View().vsShown);
    EXPECT_TRUE(banners.empty());
    battle->Resume();
    EXPECT_FALSE(battle->View().pauseShown);

    // A banner holds while paused; the draws after it wait too.
    ASSERT_TRUE(StepUntil([&] { return !banners.empty(); }, 10));
    // Half a second takes the banner past its fade-in, so the pause falls while it is being held.
    host.StepSeconds(0.5);
    battle->Pause();
    const float alpha = battle->View().bannerAlpha;
    host.StepSeconds(10);
    // The list still has "Round 1" alone, so neither a turn banner nor a draw got through during
    // ten seconds of pause.
    EXPECT_EQ(banners, std::vector<std::string>{"Round 1"});
    EXPECT_EQ(battle->View().bannerAlpha, alpha);
    EXPECT_TRUE(battle->Hand(P).empty());
    battle->Resume();
    ASSERT_TRUE(StepUntil([&] { return battle->PlayerTurnActive(); }, 10));

    // No play starts while paused, and a play under way stops where it is.
    battle->Pause();
    // The same drop is accepted two lines later, so the pause alone is the reason for the refusal.
    EXPECT_FALSE(battle->DropHandCard(battle->Hand(P).front(), 0));
    battle->Resume();
    ASSERT_TRUE(battle->DropHandCard(battle->Hand(P).front(), 0));
    battle->Pause();
    host.StepSeconds(5);
    EXPECT_TRUE(battle->Busy());
    // Points are added in the course of a play and not at the drop, so a play paused at once has
    // brought none yet.
    EXPECT_EQ(battle->RoundPoints(P), 0);
    battle->Resume();
    ASSERT_TRUE(StepUntil([&] { return !battle->Busy(); }, 1));
    EXPECT_GT(battle->RoundPoints(P), 0);

    // The battle going inactive never leaves the game's clock stopped.
    battle->Pause();
    // Switching the object off skips Resume, so the time scale has to be restored on this way out
    // as well.
    battle->GetGameObject()->SetActive(false);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.f);
}

TEST_F(BattleFlow, LeavingDuringAPlayRecordsNothingAndReleasesTheArt) {
    std::vector<TestCard> cards = PlainCards();
    // Gives each card a picture path of its own, so sixteen cards stand for sixteen different
    // pictures.
    for (TestCard& c : cards) c.art = "CardArt/" + c.id;
    WriteBattleGame(cards, Ids(cards), Ids(cards));
    CreateBattle(9);
    StartAndReachPlayerTurn();

    // Kept as a copy, because the battle's own list is empty after leaving and the paths are
    // needed again to look up the cache.
    const std::vector<std::string> art = battle->PreloadedArt();
    EXPECT_EQ(art.size(), 16u) << "each picture once, though both sides hold the same cards";
    for (const std::string& path : art) {
        const UI::CardArtCache::Entry* entry = UI::CardArtCache::Find(path);
        ASSERT_NE(entry, nullptr) << path;
        // One reference for each picture: the battle holds it once, however many cards show it.
        EXPECT_EQ(entry->refs, 1) << path;
    }

    ASSERT_TRUE(battle->DropHandCard(battle->Hand(P).front(), 2));
    // A few frames into the play, so that leaving has to break off a running routine and not just
    // an idle turn.
    host.Step(3);
    ASSERT_TRUE(battle->Busy());
    // Paused before leaving, so the exit must restore the time scale as well as close the pause
    // screen.
    battle->Pause();
    battle->ExitToMenu();

    EXPECT_FALSE(battle->IsRunning());
    EXPECT_FALSE(battle->Busy());
    EXPECT_FALSE(battle->View().pauseShown);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.f);
    EXPECT_EQ(battle->RunningRoutineCount(), 0u);
    EXPECT_TRUE(battle->PreloadedArt().empty());
    for (const std::string& path : art) {
        const UI::CardArtCache::Entry* entry = UI::CardArtCache::Find(path);
        // A picture is released when its entry is gone from the cache or remains there with no
        // references; both are accepted.
        EXPECT_TRUE(entry == nullptr || entry->refs == 0) << path;
    }
    for (int s = 0; s < 4; ++s) EXPECT_TRUE(battle->Field(s).empty());
    EXPECT_TRUE(battle->Hand(P).empty());
    EXPECT_EQ(battle->Total(P), 0);

    // A long wait in which any routine left over from the abandoned battle would have time to show
    // a result or save something.
    host.StepSeconds(60);
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(battle->View().resultShown);
    EXPECT_EQ(SavedData().botBattlesPlayed, 0);
    EXPECT_EQ(SavedData().crystals, 1000);
}

TEST_F(BattleFlow, StartingAgainBeginsAFreshBattle) {
    WriteBattleGame(PlainCards(), Ids(PlainCards()), Ids(PlainCards()));
    CreateBattle(2);
    StartAndReachPlayerTurn();
    ASSERT_TRUE(battle->DropHandCard(battle->Hand(P).front(), 0));
    host.Step(2);
    battle->Pause();

    // Starts again on top of a paused play, without leaving first. The pause, the play and the
    // scores of the old battle must all be gone before the new loading has finished.
    battle->StartBotBattle();
    host.Step();
    EXPECT_TRUE(battle->View().loadingShown);
    EXPECT_FALSE(battle->View().pauseShown);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.f);
    EXPECT_FALSE(battle->Busy());
    // Round 0 means that no round has begun; StartRound raises it to 1.
    EXPECT_EQ(battle->Round(), 0);
    EXPECT_EQ(battle->Total(P), 0);
    EXPECT_EQ(CardPlacesProblem(), "");
    ASSERT_TRUE(StepUntil([&] { return battle->PlayerTurnActive(); }, 30));
    EXPECT_EQ(battle->Hand(P).size(), 4u);
    // Sixteen less the four cards of the first draw, so the card dropped in the old battle is back
    // in the deck.
    EXPECT_EQ(battle->Pile(P).size(), 12u);
    EXPECT_EQ(battle->RoundPoints(P), 0);
}

TEST_F(BattleFlow, DecksAreShuffledThePlayersFirstFromTheOneSeed) {
    // A catalogue of sixteen: the bot's deck is the catalogue as it stands and draws nothing, so
    // the seed's first draws shuffle the player's pile and the next ones the bot's.
    std::vector<std::string> deck = Ids(PlainCards());
    // Reversed so that the two decks start in different orders and the player's pile cannot be
    // mistaken for the bot's.
    std::reverse(deck.begin(), deck.end());
    WriteBattleGame(PlainCards(), Ids(PlainCards()), deck);
    for (uint32_t seed : {1u, 99u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        CreateActiveBattle(seed);
        battle->PrepareDecks();

        // Repeats the shuffles with a generator of the same seed. The order of the two calls
        // matters: the second goes on where the first stopped, so shuffling the bot first would
        // change both piles.
        UI::BattleRandom rng(seed);
        std::vector<std::string> player = deck, bot = Ids(PlainCards());
        UI::BattleRules::Shuffle(player, rng);
        UI::BattleRules::Shuffle(bot, rng);
        std::vector<std::string> playerPile, botPile;
        for (const BattleCard& card : battle->Pile(P)) playerPile.push_back(card.def->id);
        for (const BattleCard& card : battle->Pile(B)) botPile.push_back(card.def->id);
        EXPECT_EQ(playerPile, player);
        EXPECT_EQ(botPile, bot);
        for (const BattleCard& card : battle->Pile(B)) EXPECT_EQ(card.owner, B);
    }
}

// --- HUD ---

TEST_F(BattleFlow, HudShowsRoundDecksAndScores) {
    WriteBattleGame(PlainCards(), Ids(PlainCards()), Ids(PlainCards()));
    CreateActiveBattle();
    battle->PrepareDecks();
    // A copy taken after the decks are prepared. Edits to it reach the battle only through
    // ShowPosition.
    BattleState position = battle->State();
    position.turnOpen = false;
    battle->ShowPosition(position);
    // A reference, so after the second ShowPosition below the same name reads the new texts.
    const UI::BattleHud& hud = battle->View().hud;
    // The round shown is kept between 1 and 4: round 0 appears as 1 here, and round 5 appears as 4
    // further down.
    EXPECT_EQ(hud.round, "Round 1 of 4 · Score 0:0") << "before the first round";
    EXPECT_EQ(hud.playerDeckCount, "16/16");
    EXPECT_EQ(hud.botDeckCount, "16/16");
    EXPECT_EQ(hud.playerSum, "Total: 0");
    EXPECT_EQ(hud.endTurnLabel, "End turn");
    // A section without cards shows an empty text and not a zero, which is why the zeros of an
    // annulled side below mean something different.
    EXPECT_EQ(hud.playerScore, (std::array<std::string, 4>{"", "", "", ""}));

    position.Pile(P).erase(position.Pile(P).begin());
    position.annulled[0] = true;
    Placed(position, B, "p1", 2, 30);
    position.round = 5;  // past the last round
    position.roundsWon = {3, 1};
    battle->ShowPosition(position);
    EXPECT_EQ(hud.playerDeckCount, "15/16");
    EXPECT_EQ(hud.round, "Round 4 of 4 · Score 3:1");
    EXPECT_EQ(hud.playerScore, (std::array<std::string, 4>{"0", "0", "0", "0"})) << "an annulled side shows its zeros";
    // Only the section with a card has a number; the bot is not annulled, so its other sections
    // stay blank.
    EXPECT_EQ(hud.botScore, (std::array<std::string, 4>{"", "", "30", ""}));
    EXPECT_EQ(hud.botSum, "Total: 30");
}

TEST_F(BattleFlow, VolumeLabelsRoundHalvesToEven) {
    // Both 0.125 and 0.375 are exact as floats, so 12.5 and 37.5 are true halves. They go to the
    // even neighbours 12 and 38, where rounding halves up would give 13 and 38.
    const struct {
        float volume;
        const char* label;
    } cases[] = {{0.f, "0 %"}, {0.125f, "12 %"}, {0.375f, "38 %"}, {0.5f, "50 %"}, {1.f, "100 %"}};
    for (const auto& c : cases) EXPECT_EQ(BattleController::VolumeLabel(c.volume), c.label) << c.volume;
}

TEST_F(BattleFlow, BannerFadesInHoldsAndFadesOut) {
    WriteBattleGame(PlainCards(), Ids(PlainCards()), {});
    CreateActiveBattle();
    const Engine::RoutineHandle banner = battle->StartRoutine(battle->ShowBanner("Hello", 1.0f));
    // Text and notification are there as soon as the routine starts; only the opacity needs time.
    EXPECT_EQ(banners, std::vector<std::string>{"Hello"});
    EXPECT_EQ(battle->View().bannerText, "Hello");
    host.StepSeconds(0.075);
    // Halfway through the fade-in of 0.15 s, so about 0.5. The wide tolerance allows for time
    // moving in whole frames.
    EXPECT_NEAR(battle->View().bannerAlpha, 0.5f, 0.15f);
    host.StepSeconds(0.5);
    EXPECT_EQ(battle->View().bannerAlpha, 1.f);
    // 0.15 s in, 1 s held, 0.2 s out: fading at 1.28 s, done by 1.43 s.
    host.StepSeconds(0.7);
    // About 0.125 s into a fade-out of 0.2 s, so the opacity lies between the two ends and the
    // routine is still running.
    EXPECT_TRUE(battle->IsRoutineRunning(banner));
    EXPECT_LT(battle->View().bannerAlpha, 1.f);
    EXPECT_GT(battle->View().bannerAlpha, 0.f);
    host.StepSeconds(0.15);
    EXPECT_FALSE(battle->IsRoutineRunning(banner));
    EXPECT_EQ(battle->View().bannerAlpha, 0.f);
}

TEST_F(BattleFlow, PlayerPileIsShownInCatalogueOrder) {
    WriteBattleGame(PlainCards(), Ids(PlainCards()), {});
    // Records what it is asked to show and lets the test press its action button through Choose.
    TestCardViewer* viewer = AddTestViewer();
    InstallPopups(viewer, nullptr);
    CreateActiveBattle();
    {
        // The toast is looked for in the log. The braces end the capture before the second half of
        // the test.
        Engine::LogCapture log;
        battle->ShowPlayerDeck();
        EXPECT_TRUE(log.Contains("[Toast] Your pile is empty"));
        // An empty pile gives the message only; the viewer is not opened with an empty list.
        EXPECT_TRUE(viewer->calls.empty());
    }
    BattleState position = NewPosition();
    // Put on the pile out of order. Catalogue order gives p2, p7, p12, while sorting the ids as
    // text would put p12 first.
    for (const char* id : {"p7", "p2", "p12"}) OnPile(position, P, id);
    battle->ShowPosition(position);
    battle->ShowPlayerDeck();
    ASSERT_EQ(viewer->calls.size(), 1u);
    // Compares addresses, so the viewer must be given the catalogue's own definitions and not
    // copies of them.
    const std::vector<const Data::CardDefinition*> sorted = {&Def("p2"), &Def("p7"), &Def("p12")};
    EXPECT_EQ(viewer->calls[0].cards, sorted);
    EXPECT_EQ(viewer->calls[0].index, 0);
    EXPECT_FALSE(viewer->calls[0].showOwnership);
    EXPECT_EQ(viewer->calls[0].actionText, "Show all");
    EXPECT_FALSE(battle->View().deckGridShown);

    // "Show all" opens the grid with the whole pile in the same order, and the chosen card makes
    // no difference to it.
    viewer->Choose(Def("p7"));  // whichever card is on screen
    EXPECT_TRUE(battle->View().deckGridShown);
    EXPECT_EQ(battle->View().deckGrid, sorted);
    EXPECT_EQ(battle->View().deckGridTitle, "Your pile: 3");
}

}  // namespace
}  // namespace Tavolin::Tests

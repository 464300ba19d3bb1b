// The searching player: dealing battles that agree with a side's view, playing them out, and
// choosing among the candidates of a decision by successive halving.
//
// --- Index ---
//   playouts   the player's greedy moves, a turn, a round end, the rest of a battle
//   dealing    the bot's deck by the builder's rule around what was shown, the hidden cards
//   choosing   successive halving over the candidates, on the same dealt battles
//   decisions  a turn's move, a take, a save
#include "battle/SearchPlayer.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>

#include "battle/BattleRules.hpp"

namespace Tavolin::UI {

namespace Rules = BattleRules;
using Data::CardDefinition;

namespace {

constexpr BattleSide P = BattleSide::Player;
constexpr BattleSide B = BattleSide::Bot;

// A round won counts a little besides the battle's outcome, so that among moves that win (or
// lose) alike the one with the wider margin goes first.
constexpr double RoundWeight = 0.1;

bool Contains(const std::vector<const CardDefinition*>& list, const CardDefinition* card) {
    return std::find(list.begin(), list.end(), card) != list.end();
}

uint32_t NextSeed(BattleRandom& rng) { return static_cast<uint32_t>(rng.NextDouble() * 4294967296.0); }

// --- Playouts ---

// The greedy player's move: the hand card and section that score most now; answering it plays
// until it leads the round, opening its share of the cards for the rounds left, the last round
// everything.
TurnAction GreedyMove(const BattleSideView& view) {
    const std::vector<BattleCard>& hand = view.Hand();
    const int placed = view.PlacedThisTurn();
    const int roundsLeft = std::max(1, Rules::Rounds - view.Round() + 1);
    const int quota = (static_cast<int>(hand.size()) + placed + roundsLeft - 1) / roundsLeft;
    const bool responding = view.First() != view.Side();
    const int lead = view.Side() == P ? view.RoundOutcome() : -view.RoundOutcome();
    const bool keepGoing = placed == 0 || view.Round() >= Rules::Rounds || (responding ? lead <= 0 : placed < quota);
    if (!keepGoing) return {.endTurn = true};
    TurnAction best;
    int bestScore = -1;
    for (size_t i = 0; i < hand.size(); ++i) {
        for (int section = 0; section < Rules::Sections; ++section) {
            const int score = view.PointsNow(*hand[i].def, section);
            if (score > bestScore) {
                best = {.handIndex = static_cast<int>(i), .section = section};
                bestScore = score;
            }
        }
    }
    return best;
}

// The strongest card of the player's pile (the first in catalogue order among equals).
const CardDefinition* StrongestPileCard(const BattleState& s) {
    const CardDefinition* best = nullptr;
    int64_t bestPower = -1;
    for (const BattleCard& card : Battle::PileInCatalogueOrder(s, P)) {
        const int64_t power = s.Traits(*card.def).power;
        if (power > bestPower) {
            best = card.def;
            bestPower = power;
        }
    }
    return best;
}

// The open turn to its end. A guard stops a turn that would not end (it cannot with legal moves).
void FinishTurn(BattleState& s) {
    for (int guard = 0; s.turnOpen && guard < 256; ++guard) {
        if (s.choice == BattleChoice::Take) {
            Battle::AnswerTake(s, StrongestPileCard(s), nullptr);
            continue;
        }
        if (s.turn == B) {
            if (!Battle::BotStep(s, nullptr)) break;
            continue;
        }
        const std::vector<BattleCard>& hand = s.Hand(P);
        if (hand.empty()) {
            Battle::EndTurn(s, nullptr);
            break;
        }
        const TurnAction move = GreedyMove(BattleSideView(s, P));
        const bool done = move.endTurn ? Battle::EndTurn(s, nullptr)
                                       : Battle::Play(s, P, hand[static_cast<size_t>(move.handIndex)].uid, move.section, nullptr);
        if (!done) break;
    }
}

// Answers the player's save choices the greedy way until the round is over.
void AnswerSaves(BattleState& s) {
    while (s.choice == BattleChoice::Save)
        if (!Battle::AnswerSave(s, Battle::BestSaveMove(s, P), nullptr)) Battle::AnswerSave(s, std::nullopt, nullptr);
}

void FinishRound(BattleState& s) {
    Battle::ResolveRound(s, nullptr);
    AnswerSaves(s);
}

// The battle's outcome for `side`, plus a little for each round it won more.
double Score(const BattleState& s, BattleSide side) {
    const int outcome = Battle::BattleOutcome(s);
    const int rounds = s.RoundsWon(side) - s.RoundsWon(Other(side));
    return (side == P ? outcome : -outcome) + RoundWeight * rounds;
}

// --- Dealing ---

// The bot's deck as BuildBotDeck would draw it around playerPower, with `known` held in its first
// slots: the power ratio, the other slots filled at random, then both phases of replacements, which
// only ever touch the other slots.
std::vector<const CardDefinition*> SampleBotDeck(const BattleSetup& setup, int64_t playerPower,
                                                 const std::vector<const CardDefinition*>& known, BattleRandom& rng) {
    std::vector<const CardDefinition*> pool;
    for (const CardDefinition* card : setup.catalogue)
        if (card) pool.push_back(card);
    const auto deckSize = static_cast<size_t>(Rules::DeckSize);
    if (pool.size() <= deckSize) return pool;

    std::vector<const CardDefinition*> deck;
    for (const CardDefinition* card : known)
        if (deck.size() < deckSize && !Contains(deck, card)) deck.push_back(card);
    const size_t fixed = deck.size();
    const auto power = [&setup](const CardDefinition* card) { return setup.traits.Get(*card).power; };

    const double r = rng.NextDouble();
    const int poolCount = static_cast<int>(pool.size());
    // A pool with repeats might never fill the deck; it gets as far as a generous number of draws.
    for (int tries = 0; deck.size() < deckSize && tries < 100000; ++tries) {
        const CardDefinition* card = pool[static_cast<size_t>(rng.Next(poolCount))];
        if (!Contains(deck, card)) deck.push_back(card);
    }
    if (deck.size() <= fixed) return deck;

    std::vector<int64_t> powers;
    int64_t cur = 0;
    for (const CardDefinition* card : deck) {
        powers.push_back(power(card));
        cur += powers.back();
    }
    const auto player = static_cast<double>(playerPower);
    const double target = player * (Rules::BotPowerMin + (Rules::BotPowerMax - Rules::BotPowerMin) * r);
    const int free = static_cast<int>(deck.size() - fixed);
    auto attempt = [&](auto better) {
        const size_t i = fixed + static_cast<size_t>(rng.Next(free));
        const CardDefinition* candidate = pool[static_cast<size_t>(rng.Next(poolCount))];
        if (Contains(deck, candidate)) return;
        const int64_t candidatePower = power(candidate);
        const int64_t next = cur - powers[i] + candidatePower;
        if (!better(static_cast<double>(next), static_cast<double>(cur))) return;
        deck[i] = candidate;
        powers[i] = candidatePower;
        cur = next;
    };
    for (int tries = 0; tries < 4000; ++tries) {
        if (std::abs(static_cast<double>(cur) - target) <= 0.015 * target) break;
        attempt([&](double next, double now) { return std::abs(next - target) < std::abs(now - target); });
    }
    const double lo = Rules::BotPowerMin * player;
    const double hi = Rules::BotPowerMax * player;
    for (int tries = 0; tries < 3000; ++tries) {
        const auto now = static_cast<double>(cur);
        if (lo <= now && now <= hi) break;
        attempt([&](double next, double current) { return Rules::OutOfRange(next, lo, hi) < Rules::OutOfRange(current, lo, hi); });
    }
    return deck;
}

}  // namespace

BattleState SearchPlayer::Deal(const BattleSideView& view, BattleRandom& rng) {
    const BattleSide me = view.Side();
    const BattleSide other = Other(me);
    BattleState s = view.PublicState();
    Rules::Shuffle(s.Pile(me), rng);
    // Its playouts follow the Normal bot's rules (or the Easy bot's, when that is the bot).
    if (s.botLevel == BotLevel::Hard) s.botLevel = BotLevel::Normal;

    const size_t knownInHand = s.Hand(other).size();
    const size_t unknownInHand = view.HandCount(other) > knownInHand ? view.HandCount(other) - knownInHand : 0;
    const size_t missing = unknownInHand + view.PileCount(other);
    if (missing > 0 && s.setup) {
        const BattleSetup& setup = *s.setup;
        const std::vector<const CardDefinition*>& collection =
            other == B || setup.playerCollection.empty() ? setup.catalogue : setup.playerCollection;
        // Cards of the other side that were shown: those dealt to it are in its deck for certain.
        std::vector<const CardDefinition*> shown, dealt;
        for (const BattleCard& card : view.Shown()) {
            if (card.from != other) continue;
            shown.push_back(card.def);
            if (card.uid <= view.Dealt() && !Contains(dealt, card.def)) dealt.push_back(card.def);
        }
        std::vector<const CardDefinition*> unseen;
        std::vector<const CardDefinition*> deck;
        if (other == B) {
            deck = SampleBotDeck(setup, view.DeckPower(), dealt, rng);
            for (const CardDefinition* card : deck)
                if (!Contains(dealt, card)) unseen.push_back(card);
        } else {
            // The bot does not know the player's deck: any card of the collection not shown yet.
            for (const CardDefinition* card : collection)
                if (card && !Contains(shown, card)) unseen.push_back(card);
        }
        Rules::Shuffle(unseen, rng);
        if (unseen.size() < missing) {
            // Effects made cards beyond the deal (a take from an empty pile, another cards): any
            // card of the collection outside the deck may be one.
            std::vector<const CardDefinition*> extra;
            for (const CardDefinition* card : collection)
                if (card && !Contains(deck, card) && !Contains(unseen, card) && !Contains(shown, card)) extra.push_back(card);
            Rules::Shuffle(extra, rng);
            for (const CardDefinition* card : extra)
                if (unseen.size() < missing) unseen.push_back(card);
        }
        // A catalogue too small for so many cards repeats some.
        while (unseen.size() < missing && !collection.empty() && collection.front())
            unseen.push_back(collection[static_cast<size_t>(rng.Next(static_cast<int>(collection.size())))]);
        for (size_t i = 0; i < unseen.size() && i < missing; ++i) {
            const BattleCard card = s.MakeCard(unseen[i], other);
            if (i < unknownInHand) s.Hand(other).push_back(card);
            else s.Pile(other).push_back(card);
        }
        Rules::Shuffle(s.Hand(other), rng);
    }

    // The bot weighing its own open turn plays the rest of it by the Normal bot's plan.
    if (me == B && s.turnOpen && s.turn == B) {
        const Bot::TurnPlan plan = Bot::PlanTurn(BattleSideView(s, B), rng);
        s.botResponding = plan.responding;
        s.botTarget = plan.target;
    }
    return s;
}

void SearchPlayer::PlayOut(BattleState& s) {
    if (s.phase == BattlePhase::Turns) {
        if (s.choice == BattleChoice::Save) {
            AnswerSaves(s);
        } else {
            FinishTurn(s);
            // The turn just ended was the round's first: the other side's follows.
            if (s.turn == s.first && Battle::BeginTurn(s, Other(s.first), nullptr)) FinishTurn(s);
            FinishRound(s);
        }
    }
    while (s.phase != BattlePhase::Over) {
        Battle::StartRound(s, nullptr);
        for (BattleSide side : {s.first, Other(s.first)})
            if (Battle::BeginTurn(s, side, nullptr)) FinishTurn(s);
        FinishRound(s);
    }
}

// --- Choosing ---

template <class Candidate, class Apply>
size_t SearchPlayer::Choose(const BattleSideView& view, const std::vector<Candidate>& candidates, Apply apply) {
    const size_t n = candidates.size();
    if (n <= 1) return 0;
    int rounds = 0;
    for (size_t k = 1; k < n; k *= 2) ++rounds;
    std::vector<size_t> alive(n);
    std::iota(alive.begin(), alive.end(), size_t{0});
    std::vector<double> sum(n, 0.0);
    const auto better = [&sum](size_t a, size_t b) { return sum[a] != sum[b] ? sum[a] > sum[b] : a < b; };
    const BattleSide side = view.Side();
    for (int round = 0; round < rounds && alive.size() > 1; ++round) {
        const int each = std::max(1, _budget / (rounds * static_cast<int>(alive.size())));
        for (int j = 0; j < each; ++j) {
            // Every candidate still in plays on the same dealt battle with the same draws, so
            // their differences are the candidates' own.
            const BattleState dealt = Deal(view, _rng);
            const uint32_t seed = NextSeed(_rng);
            for (size_t c : alive) {
                BattleState s = dealt;
                s.rng = BattleRandom(seed);
                apply(s, candidates[c]);
                PlayOut(s);
                sum[c] += Score(s, side);
            }
        }
        std::sort(alive.begin(), alive.end(), better);
        alive.resize((alive.size() + 1) / 2);
    }
    return *std::min_element(alive.begin(), alive.end(), better);
}

// --- Decisions ---

TurnAction SearchPlayer::DecideTurn(const BattleSideView& view) {
    const BattleSide side = view.Side();
    const std::vector<BattleCard>& hand = view.Hand();
    if (hand.empty()) return {.endTurn = true};
    std::vector<TurnAction> candidates;
    for (size_t i = 0; i < hand.size(); ++i) {
        // Two cards of one definition make the same moves.
        const bool twin = std::any_of(hand.begin(), hand.begin() + static_cast<std::ptrdiff_t>(i),
                                      [&](const BattleCard& c) { return c.def == hand[i].def; });
        if (twin) continue;
        for (int section = 0; section < Rules::Sections; ++section)
            candidates.push_back({.handIndex = static_cast<int>(i), .section = section});
    }
    const bool mayEnd = side == P ? view.CanEndTurn() : view.PlacedThisTurn() >= 1;
    if (mayEnd) candidates.push_back({.endTurn = true});
    const size_t best = Choose(view, candidates, [side](BattleState& s, const TurnAction& move) {
        if (!move.endTurn) Battle::Play(s, side, s.Hand(side)[static_cast<size_t>(move.handIndex)].uid, move.section, nullptr);
        else if (side == P) Battle::EndTurn(s, nullptr);
        else s.turnOpen = false;
    });
    return candidates[best];
}

const CardDefinition* SearchPlayer::PickTake(const BattleSideView& view) {
    std::vector<const CardDefinition*> options;
    for (const BattleCard& card : view.Pile())
        if (!Contains(options, card.def)) options.push_back(card.def);
    if (options.empty()) return nullptr;
    const size_t best = Choose(view, options, [](BattleState& s, const CardDefinition* card) { Battle::AnswerTake(s, card, nullptr); });
    return options[best];
}

std::optional<Battle::SaveMove> SearchPlayer::PickSave(const BattleSideView& view) {
    std::vector<std::optional<Battle::SaveMove>> options{std::nullopt};
    for (int section = 0; section < Rules::Sections; ++section)
        for (const BattlePlacement& p : view.Field(section))
            if (p.card.owner == view.Side())
                for (int to = 0; to < Rules::Sections; ++to)
                    if (to != section) options.push_back(Battle::SaveMove{p.card.uid, to});
    const size_t best = Choose(view, options, [](BattleState& s, const std::optional<Battle::SaveMove>& move) {
        if (!Battle::AnswerSave(s, move, nullptr)) Battle::AnswerSave(s, std::nullopt, nullptr);
    });
    return options[best];
}

}  // namespace Tavolin::UI

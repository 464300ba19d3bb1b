// The battle's model in memory: cards made from values, a position laid out by hand, and ways
// to read what the operations wrote (events in short, the bookkeeping, where each card is).
// Nothing here touches a file, an asset or the engine.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "battle/Battle.hpp"
#include "battle/BattleEvents.hpp"
#include "battle/BattleRandom.hpp"
#include "battle/BattleState.hpp"
#include "data/CardDatabase.hpp"

namespace Tavolin::Tests {

using Data::CardCategory;
using Data::CardDefinition;
using Data::CardStat;
using UI::BattleCard;
using UI::BattleChoice;
using UI::BattleEvent;
using UI::BattleEventKind;
using UI::BattleLog;
using UI::BattlePhase;
using UI::BattlePlacement;
using UI::BattleRandom;
using UI::BattleSetup;
using UI::BattleSide;
using UI::BattleState;
using Kind = UI::BattleEventKind;

inline constexpr BattleSide P = BattleSide::Player;
inline constexpr BattleSide B = BattleSide::Bot;

using Lines = std::array<CardStat, 4>;

// A catalogue made in memory, in the order the cards are added. The definitions never move, so
// pointers to them stay good for the book's life. They lie side by side, as a loaded catalogue's
// do, unless the book is made scattered: the battle finds its cards both ways.
class CardBook {
public:
    explicit CardBook(bool sideBySide = true) : _sideBySide(sideBySide) { _store.reserve(Capacity); }
    CardBook(const CardBook&) = delete;
    CardBook& operator=(const CardBook&) = delete;
    CardBook(CardBook&&) = default;

    // English title "Card <id>" and Russian "Карта <id>" unless given.
    const CardDefinition& Add(const std::string& id, Lines lines, CardCategory category = CardCategory::Hero,
                              std::string en = {}, std::string ru = {}) {
        if (_store.size() + 2 > Capacity) throw std::length_error("the test catalogue is full");
        if (!_sideBySide) _store.emplace_back().id = "(gap)";  // never handed to a battle
        CardDefinition& card = _store.emplace_back();
        card.id = id;
        card.order = static_cast<int>(_cards.size()) + 1;
        card.title = {ru.empty() ? "Карта " + id : ru, en.empty() ? "Card " + id : en};
        card.category = category;
        card.stats.assign(lines.begin(), lines.end());
        _cards.push_back(&card);
        return card;
    }

    const CardDefinition& operator[](const std::string& id) const {
        for (const CardDefinition* card : _cards)
            if (card->id == id) return *card;
        throw std::runtime_error("no card " + id + " in the test catalogue");
    }

    const std::vector<const CardDefinition*>& All() const { return _cards; }
    // The definitions as one array, as a loaded catalogue holds them (a side-by-side book only).
    std::span<const CardDefinition> Array() const {
        if (!_sideBySide) throw std::logic_error("a scattered book is not one array");
        return _store;
    }
    // The named cards, in catalogue order (of two cards of one id, the first).
    std::vector<const CardDefinition*> Only(const std::vector<std::string>& ids) const {
        std::vector<const CardDefinition*> some;
        for (const std::string& id : ids) some.push_back(&(*this)[id]);
        std::sort(some.begin(), some.end(), [](const CardDefinition* a, const CardDefinition* b) { return a->order < b->order; });
        some.erase(std::unique(some.begin(), some.end()), some.end());
        return some;
    }

    // The whole book as the catalogue; the player owns `owned` (every card when empty).
    std::shared_ptr<const BattleSetup> Setup(const std::vector<std::string>& owned = {}) const {
        auto setup = std::make_shared<BattleSetup>();
        setup->catalogue = All();
        setup->playerCollection = owned.empty() ? All() : Only(owned);
        setup->Index();
        return setup;
    }

private:
    static constexpr size_t Capacity = 512;
    bool _sideBySide;
    std::vector<CardDefinition> _store;
    std::vector<const CardDefinition*> _cards;
};

// A catalogue of every kind of card for whole battles: plain cards of many strengths, fixed
// lines, dodges, a bonus card, shredders and every effect.
inline void AddMixedCards(CardBook& book) {
    for (int i = 1; i <= 26; ++i)
        book.Add("m" + std::to_string(i), {{{(i * 37) % 60, ""}, {(i * 11) % 45, ""}, {(i * 23) % 50, ""}, {(i * 7) % 30, ""}}});
    book.Add("fixed", {{{3, " =25 "}, {0, "=-4"}, {12, ""}, {0, ""}}});
    book.Add("dodge1", {{{0, ""}, {0, ""}, {0, ""}, {0, ""}}});
    book.Add("dodge2", {{{0, ""}, {0, ""}, {0, ""}, {0, ""}}});
    book.Add("bonus", {{{5, ""}, {40, ""}, {40, ""}, {0, ""}}}, CardCategory::Bonus);
    book.Add("dbl", {{{10, ""}, {0, "*2"}, {5, ""}, {0, ""}}});
    book.Add("dbl2", {{{0, "*2"}, {0, "*2"}, {7, ""}, {0, ""}}});
    book.Add("grab", {{{0, "grab_card"}, {25, ""}, {10, ""}, {5, ""}}});
    book.Add("take", {{{15, ""}, {0, "take_card"}, {15, ""}, {0, ""}}});
    book.Add("takeanother", {{{15, ""}, {0, "take_card"}, {0, "another_cards"}, {0, ""}}});
    book.Add("another", {{{0, "another_cards"}, {20, ""}, {0, ""}, {20, ""}}});
    book.Add("swapsave", {{{0, "swap_points"}, {0, "save_card"}, {8, ""}, {0, ""}}});
    book.Add("swap", {{{30, ""}, {0, " Swap_Points "}, {20, ""}, {0, ""}}});
    book.Add("save", {{{0, "save_card"}, {35, ""}, {0, ""}, {15, ""}}});
    book.Add("see", {{{0, "see_points"}, {10, ""}, {10, ""}, {10, ""}}});
    book.Add("shred", {{{0, "use_shredder"}, {12, ""}, {12, ""}, {0, ""}}});
    book.Add("shredder", {{{40, ""}, {0, ""}, {0, ""}, {0, ""}}}, CardCategory::Robot, "Paper Shredder");
    book.Add("bigshred", {{{30, ""}, {10, ""}, {0, ""}, {0, ""}}}, CardCategory::Robot, "Big one", "Большой шреддер");
    book.Add("mixed", {{{0, "another_cards"}, {0, "see_points"}, {0, "grab_card"}, {0, "*2"}}});
}

// A position laid out by hand: round 1 under way, nobody's turn open, every sum at 0.
class Position {
public:
    explicit Position(std::shared_ptr<const BattleSetup> setup, std::uint32_t seed = 1) {
        state.setup = std::move(setup);
        state.rng = BattleRandom(seed);
        state.round = 1;
        state.phase = BattlePhase::Turns;
    }

    BattleCard InHand(BattleSide side, const CardDefinition& def) {
        const BattleCard card = state.MakeCard(&def, side);
        state.Hand(side).push_back(card);
        return card;
    }
    // Below the cards already there; the first one added is the top.
    BattleCard OnPile(BattleSide side, const CardDefinition& def) {
        const BattleCard card = state.MakeCard(&def, side);
        state.Pile(side).push_back(card);
        return card;
    }
    // A card already lying on the field in a column of its own, its points counted in the
    // side's sums (the total too, as if scored this round).
    BattleCard Placed(BattleSide side, const CardDefinition& def, int section, int points) {
        const BattleCard card = state.MakeCard(&def, side);
        auto& list = state.field[static_cast<size_t>(section)];
        list.push_back({card, section, points, static_cast<int>(list.size()), false});
        const auto s = static_cast<size_t>(UI::Index(side));
        state.sectionPoints[s][static_cast<size_t>(section)] += points;
        state.roundPoints[s] += points;
        state.total[s] += points;
        return card;
    }
    // The same, and it is the side's latest card of the round.
    BattleCard PlacedLast(BattleSide side, const CardDefinition& def, int section, int points) {
        const BattleCard card = Placed(side, def, section, points);
        state.lastPlaced[static_cast<size_t>(UI::Index(side))] = card.uid;
        return card;
    }
    // Opens side's turn as BeginTurn would, without drawing the bot's plan.
    void Open(BattleSide side) {
        state.turn = side;
        state.turnOpen = true;
        state.placedThisTurn = 0;
    }

    const BattlePlacement& At(const BattleCard& card) const {
        const BattlePlacement* p = state.FindPlacement(card.uid);
        if (!p) throw std::runtime_error("card #" + std::to_string(card.uid) + " is not on the field");
        return *p;
    }
    std::array<int64_t, 4> Sections(BattleSide side) const {
        return {state.SectionPoints(side, 0), state.SectionPoints(side, 1), state.SectionPoints(side, 2),
                state.SectionPoints(side, 3)};
    }
    std::array<int, 4> Mults(BattleSide side) const {
        return {state.SectionMult(side, 0), state.SectionMult(side, 1), state.SectionMult(side, 2),
                state.SectionMult(side, 3)};
    }

    BattleState state;
};

// --- Reading events ---

inline const char* KindName(BattleEventKind kind) {
    switch (kind) {
    case Kind::RoundStarted: return "RoundStarted";
    case Kind::CardDrawn: return "CardDrawn";
    case Kind::DrawStepEnded: return "DrawStepEnded";
    case Kind::TurnStarted: return "TurnStarted";
    case Kind::TurnSkipped: return "TurnSkipped";
    case Kind::TurnEnded: return "TurnEnded";
    case Kind::CardPlayed: return "CardPlayed";
    case Kind::CardScored: return "CardScored";
    case Kind::Dodged: return "Dodged";
    case Kind::Doubled: return "Doubled";
    case Kind::Grabbed: return "Grabbed";
    case Kind::ShredderFetched: return "ShredderFetched";
    case Kind::NoShredder: return "NoShredder";
    case Kind::BotHandShown: return "BotHandShown";
    case Kind::SwapQueued: return "SwapQueued";
    case Kind::SaveQueued: return "SaveQueued";
    case Kind::TakeOffered: return "TakeOffered";
    case Kind::CardTaken: return "CardTaken";
    case Kind::TakeDeclined: return "TakeDeclined";
    case Kind::RandomCardTaken: return "RandomCardTaken";
    case Kind::PileReplaced: return "PileReplaced";
    case Kind::SwapResolved: return "SwapResolved";
    case Kind::SavePhase: return "SavePhase";
    case Kind::SaveOffered: return "SaveOffered";
    case Kind::SaveEnded: return "SaveEnded";
    case Kind::CardMoved: return "CardMoved";
    case Kind::CardRescored: return "CardRescored";
    case Kind::RoundEnded: return "RoundEnded";
    case Kind::BattleEnded: return "BattleEnded";
    }
    return "?";
}

// An event in short: its kind, who acted, the card concerned and the key it shows, as
// "Grabbed bot #7 battle.fx_grab".
inline std::string Ev(BattleEventKind kind, BattleSide side, BattleCard card = {}, std::string_view key = {}) {
    std::string text = KindName(kind);
    text += side == P ? " player" : " bot";
    if (card) text += " #" + std::to_string(card.uid);
    if (!key.empty()) text += " " + std::string(key);
    return text;
}
inline std::string Ev(const BattleEvent& e) { return Ev(e.kind, e.side, e.card, e.key); }

inline std::vector<std::string> Brief(const BattleLog& log) {
    std::vector<std::string> all;
    for (const BattleEvent& e : log.events) all.push_back(Ev(e));
    return all;
}
inline std::vector<std::string> Kinds(const BattleLog& log) {
    std::vector<std::string> all;
    for (const BattleEvent& e : log.events) all.emplace_back(KindName(e.kind));
    return all;
}
inline int Count(const BattleLog& log, BattleEventKind kind) {
    int n = 0;
    for (const BattleEvent& e : log.events) n += e.kind == kind ? 1 : 0;
    return n;
}
// The first event of that kind; fails the test when there is none.
inline const BattleEvent& First(const BattleLog& log, BattleEventKind kind) {
    for (const BattleEvent& e : log.events)
        if (e.kind == kind) return e;
    ADD_FAILURE() << "no " << KindName(kind) << " event";
    static const BattleEvent none;
    return none;
}

// Every field of an event, for comparing whole logs.
inline std::string Describe(const BattleEvent& e) {
    std::string text = Ev(e);
    text += " s" + std::to_string(e.section) + " to" + std::to_string(e.to) + " i" + std::to_string(e.index) + " slot" +
            std::to_string(e.slot) + (e.onTop ? " top" : "") + (e.fromHand ? " fromHand" : "") + " p" +
            std::to_string(e.points) + " v" + std::to_string(e.value) + " cats" + std::to_string(e.playerCats) + ":" +
            std::to_string(e.botCats);
    if (e.card) text += " def " + e.card.def->id + (e.card.owner == P ? " (player's)" : " (bot's)");
    return text;
}
inline std::vector<std::string> DescribeAll(const BattleLog& log) {
    std::vector<std::string> all;
    for (const BattleEvent& e : log.events) all.push_back(Describe(e));
    return all;
}

// --- Reading the state ---

inline std::string CardText(const BattleCard& c) {
    return "#" + std::to_string(c.uid) + ":" + (c.def ? c.def->id : "?") + (c.owner == P ? "/p" : "/b");
}

// The whole state as text (the generator aside): two states that print alike are alike.
inline std::string Snapshot(const BattleState& s) {
    std::string text;
    for (BattleSide side : {P, B}) {
        const auto i = static_cast<size_t>(UI::Index(side));
        text += side == P ? "player pile" : "\nbot pile";
        for (const BattleCard& c : s.Pile(side)) text += " " + CardText(c);
        text += "; hand";
        for (const BattleCard& c : s.Hand(side)) text += " " + CardText(c);
        text += "; sections";
        for (int sec = 0; sec < 4; ++sec)
            text += " " + std::to_string(s.SectionPoints(side, sec)) + "x" + std::to_string(s.SectionMult(side, sec));
        text += "; round " + std::to_string(s.RoundPoints(side)) + " total " + std::to_string(s.Total(side)) + " won " +
                std::to_string(s.RoundsWon(side)) + " last " + std::to_string(s.lastPlaced[i]) +
                (s.annulled[i] ? " annulled" : "") + (s.swapPending[i] ? " swap" : "") + (s.savePending[i] ? " save" : "");
    }
    for (int sec = 0; sec < 4; ++sec) {
        text += "\nsection " + std::to_string(sec) + ":";
        for (const BattlePlacement& p : s.Field(sec))
            text += " " + CardText(p.card) + "=" + std::to_string(p.points) + "@" + std::to_string(p.slot) +
                    (p.onTop ? "^" : "");
    }
    text += "\nround " + std::to_string(s.round) + " phase " + std::to_string(static_cast<int>(s.phase)) + " first " +
            std::to_string(UI::Index(s.first)) + " turn " + std::to_string(UI::Index(s.turn)) +
            (s.turnOpen ? " open" : " closed") + " placed " + std::to_string(s.placedThisTurn) +
            (s.seeBotHand ? " see" : "") + " plan " + std::to_string(s.botResponding) + "/" +
            std::to_string(s.botTarget) + " choice " + std::to_string(static_cast<int>(s.choice)) + "/" +
            std::to_string(s.choiceCard) + " next " + std::to_string(s.nextUid);
    return text;
}

// Empty when each side's section points are the sum of its placements there and its round
// points the sum of its sections; otherwise what is wrong.
inline std::string ScoreProblem(const BattleState& s) {
    std::string problem;
    for (BattleSide side : {P, B}) {
        const std::string name = side == P ? "player" : "bot";
        int64_t round = 0;
        for (int sec = 0; sec < 4; ++sec) {
            int64_t laid = 0;
            for (const BattlePlacement& p : s.Field(sec))
                if (p.card.owner == side) laid += p.points;
            if (laid != s.SectionPoints(side, sec))
                problem += name + " section " + std::to_string(sec) + ": placements " + std::to_string(laid) +
                           ", section points " + std::to_string(s.SectionPoints(side, sec)) + "; ";
            round += s.SectionPoints(side, sec);
        }
        if (round != s.RoundPoints(side))
            problem += name + " round points " + std::to_string(s.RoundPoints(side)) + " but sections " +
                       std::to_string(round) + "; ";
    }
    return problem;
}

// Empty when every card is in exactly one pile, hand or placement, piles and hands hold only
// their side's cards, and each placement lies in the list of its section.
inline std::string CardPlacesProblem(const BattleState& s) {
    std::set<int> seen;
    std::string problem;
    auto visit = [&](const BattleCard& c, const char* where) {
        if (!c || !c.def) problem += std::string("empty card in ") + where + "; ";
        else if (!seen.insert(c.uid).second) problem += "card " + CardText(c) + " twice (" + where + "); ";
    };
    for (BattleSide side : {P, B}) {
        for (const BattleCard& c : s.Pile(side)) {
            visit(c, "a pile");
            if (c.owner != side) problem += "card " + CardText(c) + " in the other side's pile; ";
        }
        for (const BattleCard& c : s.Hand(side)) {
            visit(c, "a hand");
            if (c.owner != side) problem += "card " + CardText(c) + " in the other side's hand; ";
        }
    }
    for (int sec = 0; sec < 4; ++sec)
        for (const BattlePlacement& p : s.Field(sec)) {
            visit(p.card, "the field");
            if (p.section != sec) problem += "placement " + CardText(p.card) + " in the wrong list; ";
        }
    return problem;
}

inline int CardsInPlay(const BattleState& s) {
    size_t n = 0;
    for (BattleSide side : {P, B}) n += s.Pile(side).size() + s.Hand(side).size();
    for (int sec = 0; sec < 4; ++sec) n += s.Field(sec).size();
    return static_cast<int>(n);
}

inline std::vector<std::string> Ids(const std::vector<BattleCard>& cards) {
    std::vector<std::string> ids;
    for (const BattleCard& c : cards) ids.push_back(c.def->id);
    return ids;
}
inline std::vector<int> Uids(const std::vector<BattleCard>& cards) {
    std::vector<int> uids;
    for (const BattleCard& c : cards) uids.push_back(c.uid);
    return uids;
}

}  // namespace Tavolin::Tests

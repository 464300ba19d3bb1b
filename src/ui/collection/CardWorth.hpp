// What a card is worth in a deck: the points it can score, which is its best line alone, since a
// card lies in one section and only that line counts. An effect line scores nothing itself, so a
// card with an effect is worth its best plain or fixed line and is marked; a dodge card scores
// nothing and is marked too. The deck builder shows this on every card and sums it per section.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "data/CardDatabase.hpp"

namespace Tavolin::UI {

struct CardWorth {
    int points = 0;        // the best line's points: a plain value or a fixed "=N"
    int section = 0;       // where it scores them (0 … 3, StatType order; ties to the lowest)
    bool effect = false;   // a line carries one of the battle's effects
    bool dodge = false;    // four blank zero lines: it wipes out the opponent's round

    static CardWorth Of(const Data::CardDefinition& card);

    // What a deck is worth: every card's points added to the section where it scores them, so
    // the four add up to the whole; ids the catalogue lacks add nothing.
    struct Deck {
        std::array<int64_t, 4> sections{};
        int64_t total = 0;
        int effects = 0;  // cards with an effect, dodge cards included
    };
    static Deck OfDeck(std::span<const std::string> ids, const Data::CardDatabase* catalogue);
};

}  // namespace Tavolin::UI

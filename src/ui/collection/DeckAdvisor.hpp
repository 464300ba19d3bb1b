// Which of the owned cards make a strong deck, by a plain rule the player can follow: the cards
// that score most with their best line, an effect card counted as a fixed number of points
// unless its best line scores more. One function, so a better player can replace it.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/CardDatabase.hpp"

namespace Tavolin::Services {
class ICollectionService;
}

namespace Tavolin::UI::DeckAdvisor {

// What an effect is taken to be worth in points, and what a dodge card is: played by the bot's own
// rules, decks of the best lines with effects at 9 beat random decks of the same cards (32 % won
// against 18 % from forty cards of the first series), and a dodge is worth more than most lines.
inline constexpr int EffectWorth = 9;
inline constexpr int DodgeWorth = 20;

// The points a card is ranked by: its best line's, or EffectWorth / DodgeWorth when it has an
// effect or is a dodge card and its line scores less.
int Rank(const Data::CardDefinition& card);

// At most `size` ids of the given cards, the highest Rank first; a tie goes to the card the
// catalogue lists first (the given order). Null entries and repeated cards are skipped.
std::vector<std::string> BestDeck(std::span<const Data::CardDefinition* const> owned, int size);

// The cards of the catalogue the player owns at least once, in catalogue order: what BestDeck picks from.
std::vector<const Data::CardDefinition*> Owned(const Data::CardDatabase& catalogue,
                                               const Services::ICollectionService& collection);

}  // namespace Tavolin::UI::DeckAdvisor

// The strong-deck rule: rank by what a card scores, effects at a fixed worth, keep the top.
#include "ui/collection/DeckAdvisor.hpp"

#include <algorithm>
#include <unordered_set>

#include "services/ICollectionService.hpp"
#include "ui/collection/CardWorth.hpp"

namespace Tavolin::UI::DeckAdvisor {

// A flag only raises the rank, it never lowers it: a dodge card whose line scores 12 ranks 20, one
// that scores 23 stays at 23.
int Rank(const Data::CardDefinition& card) {
    const CardWorth worth = CardWorth::Of(card);
    // Tested before the effect, so a card with both flags gets the floor of 20 and not 9.
    if (worth.dodge) return std::max(worth.points, DodgeWorth);
    if (worth.effect) return std::max(worth.points, EffectWorth);
    return worth.points;
}

std::vector<std::string> BestDeck(std::span<const Data::CardDefinition* const> owned, int size) {
    struct Ranked {
        const Data::CardDefinition* card;
        int rank;
    };
    std::vector<Ranked> ranked;
    std::unordered_set<std::string> seen;
    // The null test must come before the id is read; of a repeated id the first entry stays.
    for (const Data::CardDefinition* card : owned)
        if (card && seen.insert(card->id).second) ranked.push_back({card, Rank(*card)});
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) { return a.rank > b.rank; });
    std::vector<std::string> deck;
    // The deck's length is compared as a signed number, so a size of zero or less gives an empty
    // deck.
    for (size_t i = 0; i < ranked.size() && static_cast<int>(deck.size()) < size; ++i) deck.push_back(ranked[i].card->id);
    return deck;
}

std::vector<const Data::CardDefinition*> Owned(const Data::CardDatabase& catalogue,
                                               const Services::ICollectionService& collection) {
    std::vector<const Data::CardDefinition*> owned;
    // Taken by reference, because the result points into the catalogue's own list.
    for (const Data::CardDefinition& card : catalogue.cards)
        if (collection.GetCount(card.id) > 0) owned.push_back(&card);
    return owned;
}

}  // namespace Tavolin::UI::DeckAdvisor

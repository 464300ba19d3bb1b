// What the battle reads of a card, worked out once: points per section, the effect tag of each
// line, dodge and shredder, power and best section. The battle's hot paths (the bot values every
// hand card in every section each time it plays) read these instead of parsing the lines again.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "data/CardDatabase.hpp"

namespace Tavolin::UI {

// The effect a line carries; Other is a tag the battle does not know (or a fixed "=N" line).
enum class CardTag : uint8_t { None, Grab, Shredder, Double, See, Swap, Save, Take, Another, Other };

struct CardTraits {
    std::array<int, 4> points{};     // BattleRules::Points per section
    std::array<CardTag, 4> line{};   // the tag of each line
    uint16_t tags = 0;               // one bit per CardTag the card carries
    bool dodge = false;
    bool shredder = false;
    int64_t power = 0;
    int best = 0;  // BattleRules::BestSection

    bool Has(CardTag tag) const { return (tags & (1u << static_cast<unsigned>(tag))) != 0; }
    static CardTraits Of(const Data::CardDefinition& card);
};

// Traits of the cards one battle can meet, looked up by definition; a card it was not given is
// worked out on the spot. A catalogue that lies in one array is looked up by its place in it.
class CardTraitsTable {
public:
    // The catalogue, in order; when its cards lie side by side in memory they are found by index.
    void AddCatalogue(const std::vector<const Data::CardDefinition*>& cards);
    void Add(const Data::CardDefinition* card) {
        if (card && !InCatalogue(card)) _others.try_emplace(card, CardTraits::Of(*card));
    }
    CardTraits Get(const Data::CardDefinition& card) const {
        if (InCatalogue(&card)) return _catalogue[static_cast<size_t>(&card - _first)];
        const auto found = _others.find(&card);
        return found != _others.end() ? found->second : CardTraits::Of(card);
    }
    // The card's place in a catalogue that lies side by side, or -1.
    int CatalogueIndex(const Data::CardDefinition* card) const {
        return InCatalogue(card) ? static_cast<int>(card - _first) : -1;
    }
    size_t CatalogueSize() const { return _catalogue.size(); }
    // No two cards of the side-by-side catalogue share an id, so its index stands for its id.
    bool IndexesAreIds() const { return _uniqueIds; }

private:
    bool InCatalogue(const Data::CardDefinition* card) const {
        return _first && card >= _first && card < _first + _catalogue.size();
    }

    const Data::CardDefinition* _first = nullptr;
    bool _uniqueIds = false;
    std::vector<CardTraits> _catalogue;
    std::unordered_map<const Data::CardDefinition*, CardTraits> _others;
};

}  // namespace Tavolin::UI

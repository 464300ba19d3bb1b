// What the battle reads of a card, worked out once: points per section, the effect tag of each
// line, dodge and shredder, power and best section. The battle's hot paths (the bot values every
// hand card in every section each time it plays) read these instead of parsing the lines again.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>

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
// worked out on the spot.
class CardTraitsTable {
public:
    void Add(const Data::CardDefinition* card) {
        if (card) _traits.try_emplace(card, CardTraits::Of(*card));
    }
    CardTraits Get(const Data::CardDefinition& card) const {
        const auto found = _traits.find(&card);
        return found != _traits.end() ? found->second : CardTraits::Of(card);
    }

private:
    std::unordered_map<const Data::CardDefinition*, CardTraits> _traits;
};

}  // namespace Tavolin::UI

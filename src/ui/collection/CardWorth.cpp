// A card's worth read through the battle's own rules, so the builder never disagrees with play.
#include "ui/collection/CardWorth.hpp"

#include "battle/BattleRules.hpp"
#include "ui/cards/CardEffectInfo.hpp"

namespace Tavolin::UI {

// The section is settled first, since the points are read for that section alone. The tag loop
// only ever turns effect on, so one matching tag is enough.
CardWorth CardWorth::Of(const Data::CardDefinition& card) {
    CardWorth worth;
    worth.section = BattleRules::BestSection(card);
    worth.points = BattleRules::Points(card, worth.section);
    worth.dodge = BattleRules::IsDodge(card);
    for (std::string_view tag : CardEffectInfo::Tags) worth.effect = worth.effect || BattleRules::HasTag(card, tag);
    return worth;
}

// Repeated ids count each time: two copies of a 5-point card add 10 to its section. A null
// catalogue gives all zeros.
CardWorth::Deck CardWorth::OfDeck(std::span<const std::string> ids, const Data::CardDatabase* catalogue) {
    Deck deck;
    if (!catalogue) return deck;
    for (const std::string& id : ids) {
        const Data::CardDefinition* card = catalogue->GetCard(id);
        if (!card) continue;
        const CardWorth worth = Of(*card);
        deck.sections[static_cast<size_t>(worth.section)] += worth.points;
        deck.total += worth.points;
        // A card with both an effect and a dodge still counts once.
        deck.effects += worth.effect || worth.dodge ? 1 : 0;
    }
    return deck;
}

}  // namespace Tavolin::UI

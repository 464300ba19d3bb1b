// Working out a card's battle traits from its lines, by the rules of BattleRules.
#include "battle/CardTraits.hpp"

#include <string_view>
#include <unordered_set>

#include "battle/BattleRules.hpp"

namespace Tavolin::UI {

namespace {

// Reduces a card to numbers and one enum tag per line. Of asks BattleRules for each section's
// points and tag text, and TagOf turns that text into a CardTag. AddCatalogue stores the results
// by position when the cards are contiguous in memory; otherwise it hands them to Add, which keys
// them by address.
CardTag TagOf(const std::string& tag) {
    namespace Rules = BattleRules;
    if (tag.empty()) return CardTag::None;
    if (tag == Rules::TagGrab) return CardTag::Grab;
    if (tag == Rules::TagShredder) return CardTag::Shredder;
    if (tag == Rules::TagDouble) return CardTag::Double;
    if (tag == Rules::TagSee) return CardTag::See;
    if (tag == Rules::TagSwap) return CardTag::Swap;
    if (tag == Rules::TagSave) return CardTag::Save;
    if (tag == Rules::TagTake) return CardTag::Take;
    if (tag == Rules::TagAnother) return CardTag::Another;
    return CardTag::Other;
}

}  // namespace

CardTraits CardTraits::Of(const Data::CardDefinition& card) {
    CardTraits t;
    for (int section = 0; section < BattleRules::Sections; ++section) {
        const auto s = static_cast<size_t>(section);
        t.points[s] = BattleRules::Points(card, section);
        // A line with a tag that trims to nothing still counts as tagged for HasTag's sake: it
        // carries the empty tag, which no effect asks for.
        const bool tagged = !card.GetStat(static_cast<Data::StatType>(section)).tag.empty();
        t.line[s] = tagged ? TagOf(BattleRules::StatTag(card, section)) : CardTag::None;
        if (tagged && t.line[s] == CardTag::None) t.line[s] = CardTag::Other;
        // Has tests the bit numbered by the enum value: Take is 7, so it sets 128.
        if (t.line[s] != CardTag::None) t.tags |= static_cast<uint16_t>(1u << static_cast<unsigned>(t.line[s]));
    }
    t.dodge = BattleRules::IsDodge(card);
    t.shredder = BattleRules::IsShredder(card);
    // Not the sum of points: a non-bonus card with a line worth 12000 gets 9999 points there but
    // counts 12000 here.
    t.power = BattleRules::Power(card);
    t.best = BattleRules::BestSection(card);
    return t;
}

void CardTraitsTable::AddCatalogue(const std::vector<const Data::CardDefinition*>& cards) {
    bool sideBySide = !cards.empty() && cards.front();
    // One null or out-of-place entry ends the run; the cards then go through Add, which skips
    // nulls.
    for (size_t i = 0; sideBySide && i < cards.size(); ++i) sideBySide = cards[i] == cards.front() + i;
    if (sideBySide) {
        _first = cards.front();
        // Get indexes this by distance from _first, so it must hold one entry per card, in order.
        _catalogue.clear();
        std::unordered_set<std::string_view> ids;
        for (const Data::CardDefinition* card : cards) {
            _catalogue.push_back(CardTraits::Of(*card));
            ids.insert(card->id);
        }
        _uniqueIds = ids.size() == cards.size();
        return;
    }
    for (const Data::CardDefinition* card : cards) Add(card);
}

}  // namespace Tavolin::UI

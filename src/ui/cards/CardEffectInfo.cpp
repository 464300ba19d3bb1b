// Effect descriptions from the "effect." texts, reading the card's tags through the battle rules
// so that the info button and the battle agree on what a line means.
#include "ui/cards/CardEffectInfo.hpp"

#include "battle/BattleRules.hpp"
#include "localization/Loc.hpp"

namespace Tavolin::UI::CardEffectInfo {

// Turns a card's dodge and effect tags into localized text. HasEffect and Describe test the same
// conditions, so a card reports an effect exactly when Describe has a paragraph to write for it.
// Describe walks Tags instead of the card's stat lines, so a tag repeated on several lines still
// gives one paragraph, and DoubleWhere then goes back to the lines to name the doubled ones.
bool HasEffect(const Data::CardDefinition& card) {
    if (BattleRules::IsDodge(card)) return true;
    for (std::string_view tag : Tags)
        if (BattleRules::HasTag(card, tag)) return true;
    return false;
}

std::string Key(std::string_view tag) { return tag == BattleRules::TagDouble ? "double" : std::string(tag); }

std::string Describe(const Data::CardDefinition& card) {
    std::string text;
    if (BattleRules::IsDodge(card)) text += Loc::Get("effect.dodge");
    for (std::string_view tag : Tags) {
        if (!BattleRules::HasTag(card, tag)) continue;
        if (!text.empty()) text += "\n\n";
        if (tag == BattleRules::TagDouble) text += Loc::Format("effect.double", DoubleWhere(card));
        else text += Loc::Get("effect." + Key(tag));
    }
    return text;
}

std::string DoubleWhere(const Data::CardDefinition& card) {
    static constexpr std::array<std::string_view, BattleRules::Sections> SectionKeys = {
        "effect.in_strength", "effect.in_agility", "effect.in_mastery", "effect.in_intelligence"};
    std::string joined;
    int found = 0;
    for (int section = 0; section < BattleRules::Sections; ++section) {
        if (BattleRules::StatTag(card, section) != BattleRules::TagDouble) continue;
        // The separator goes before every name but the first: sections 0 and 2 doubled give the
        // strength text, ", ", then the mastery text.
        if (found++ > 0) joined += ", ";
        joined += Loc::Get(SectionKeys[static_cast<size_t>(section)]);
    }
    // Tested after the loop, so a full list is dropped for the general wording.
    if (found == 0 || found == BattleRules::Sections) return Loc::Get("effect.double_any");
    return joined;
}

}  // namespace Tavolin::UI::CardEffectInfo

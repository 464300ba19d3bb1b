// What a card's effects do, in words: whether it has any (a dodge or an effect tag on a stat
// line) and the text the info button shows, one paragraph per effect in a fixed order.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/CardDatabase.hpp"

namespace Tavolin::UI::CardEffectInfo {

// The effect tags in the order their paragraphs are written, whatever the card's line order.
inline constexpr std::array<std::string_view, 8> Tags = {"use_shredder", "grab_card",   "*2",        "see_points",
                                                         "swap_points",  "save_card",   "take_card", "another_cards"};

// A dodge card, or one that carries any tag of Tags.
bool HasEffect(const Data::CardDefinition& card);
// The dodge paragraph first when it is a dodge card, then one paragraph per tag it carries,
// separated by blank lines; "" for a card without effects.
std::string Describe(const Data::CardDefinition& card);
// Where the card's "*2" lines are: the section names joined with ", ", or "any section" when
// it doubles none or all four.
std::string DoubleWhere(const Data::CardDefinition& card);
// The text key suffix of a tag: "double" for "*2", otherwise the tag itself.
std::string Key(std::string_view tag);

}  // namespace Tavolin::UI::CardEffectInfo

// The battle's constants and the pure reading of a card for battle: points per section, effect
// tags, dodge / bonus / shredder tests, card and deck power, and the bot's deck of matching power.
#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/CardDatabase.hpp"
#include "battle/BattleRandom.hpp"

namespace Tavolin::UI::BattleRules {

inline constexpr int Rounds = 4;
inline constexpr int CardsPerRound = 4;
inline constexpr int DeckSize = 16;
inline constexpr int Sections = 4;
inline constexpr int MaxCardPoints = 9999;
inline constexpr double BotPowerMin = 0.95;
inline constexpr double BotPowerMax = 1.2;

// Effect tags as StatTag gives them (trimmed, lower case); what they do is the battle's business.
inline constexpr std::string_view TagGrab = "grab_card";
inline constexpr std::string_view TagShredder = "use_shredder";
inline constexpr std::string_view TagDouble = "*2";
inline constexpr std::string_view TagSee = "see_points";
inline constexpr std::string_view TagSwap = "swap_points";
inline constexpr std::string_view TagSave = "save_card";
inline constexpr std::string_view TagTake = "take_card";
inline constexpr std::string_view TagAnother = "another_cards";

// Worth of the card's line for that section (0 … 3 = StatType): a plain line its value, a fixed
// "=N" line N, an effect line 0; never negative, not capped. A section outside 0 … 3 is worth 0.
int StatValue(const Data::CardDefinition& card, int section);
// StatValue capped at MaxCardPoints; every score on the field uses this.
int Points(const Data::CardDefinition& card, int section);
// The line's tag trimmed and lower-cased; "" for a line without a tag.
std::string StatTag(const Data::CardDefinition& card, int section);
// True when any of the four lines carries exactly this (lower-case) tag.
bool HasTag(const Data::CardDefinition& card, std::string_view tag);
// Four blank lines of value 0 (also a card with no lines at all).
bool IsDodge(const Data::CardDefinition& card);
bool IsBonus(const Data::CardDefinition& card);
// Recognised by its title: "шреддер" in the Russian one, failing that "shredder" in the English one.
bool IsShredder(const Data::CardDefinition& card);

// A bonus card counts only its best section (capped); any other card the sum of its four
// StatValues (uncapped).
int64_t Power(const Data::CardDefinition& card);
int64_t Power(std::span<const Data::CardDefinition* const> cards);  // null entries count 0
int64_t Power(std::span<const Data::CardDefinition> cards);

// The section with the most Points; ties go to the lowest index.
int BestSection(const Data::CardDefinition& card);
// The section with the fewest Points other than `except`; ties go to the lowest index.
int WorstSection(const Data::CardDefinition& card, int except);

// How far v lies outside [lo, hi]; 0 inside.
double OutOfRange(double v, double lo, double hi);

// Fisher–Yates from the end, one rng.Next(i + 1) per position; the draws are part of the rule,
// so that a seed replays a battle exactly.
template <class List, class Rng = BattleRandom>
void Shuffle(List& list, Rng& rng) {
    for (int i = static_cast<int>(std::size(list)) - 1; i >= 1; --i) {
        const int j = rng.Next(i + 1);
        using std::swap;
        swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
    }
}

// The bot's deck: DeckSize different cards of the catalogue whose power lands near
// playerPower × (0.95 … 1.2), drawn in a fixed order from rng. A catalogue of DeckSize cards or
// fewer is the deck as it stands, in catalogue order. The deck comes in slot order; shuffle it.
std::vector<const Data::CardDefinition*> BuildBotDeck(std::span<const Data::CardDefinition* const> all,
                                                      int64_t playerPower, BattleRandom& rng);
// The same, with each card's power given by `power` (the battle passes what it worked out already).
std::vector<const Data::CardDefinition*> BuildBotDeck(std::span<const Data::CardDefinition* const> all,
                                                      int64_t playerPower, BattleRandom& rng,
                                                      const std::function<int64_t(const Data::CardDefinition&)>& power);
std::vector<const Data::CardDefinition*> BuildBotDeck(std::span<const Data::CardDefinition> all, int64_t playerPower,
                                                      BattleRandom& rng);

}  // namespace Tavolin::UI::BattleRules

// How stat lines read in battle, card and deck power, and the bot deck builder. The builder's
// draws come in a fixed order (one ratio, the fill, then slot-before-candidate per attempt).
#include "battle/BattleRules.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "data/InvariantText.hpp"

namespace Tavolin::UI::BattleRules {

using Data::CardDefinition;
using Data::CardStat;

namespace {

CardStat Line(const CardDefinition& card, int section) { return card.GetStat(static_cast<Data::StatType>(section)); }

int LineValue(const CardStat& line) {
    if (line.tag.empty()) return line.value > 0 ? line.value : 0;
    const std::string_view tag = Data::InvariantText::Trim(line.tag);
    if (!tag.empty() && tag.front() == '=') {
        int32_t fixed = 0;
        return Data::InvariantText::TryParseInt(tag.substr(1), fixed) && fixed > 0 ? fixed : 0;
    }
    return 0;  // an effect line scores nothing, whatever its value
}

bool Contains(const std::string& text, std::string_view part) {
    return !text.empty() && Data::InvariantText::ToLower(text).find(part) != std::string::npos;
}

}  // namespace

int StatValue(const CardDefinition& card, int section) { return LineValue(Line(card, section)); }

int Points(const CardDefinition& card, int section) {
    const int value = StatValue(card, section);
    return value < MaxCardPoints ? value : MaxCardPoints;
}

std::string StatTag(const CardDefinition& card, int section) {
    const CardStat line = Line(card, section);
    if (line.tag.empty()) return {};
    return Data::InvariantText::ToLower(Data::InvariantText::Trim(line.tag));
}

bool HasTag(const CardDefinition& card, std::string_view tag) {
    for (int section = 0; section < Sections; ++section) {
        // A plain line has no tag at all, so it never matches, not even an empty one.
        if (Line(card, section).tag.empty()) continue;
        if (StatTag(card, section) == tag) return true;
    }
    return false;
}

bool IsDodge(const CardDefinition& card) {
    for (int section = 0; section < Sections; ++section) {
        const CardStat line = Line(card, section);
        if (!line.tag.empty() || line.value != 0) return false;
    }
    return true;
}

bool IsBonus(const CardDefinition& card) { return card.category == Data::CardCategory::Bonus; }

bool IsShredder(const CardDefinition& card) {
    return Contains(card.title.Get(Data::GameLanguage::Russian), "шреддер") ||
           Contains(card.title.Get(Data::GameLanguage::English), "shredder");
}

int64_t Power(const CardDefinition& card) {
    if (IsBonus(card)) return Points(card, BestSection(card));
    int64_t sum = 0;
    for (int section = 0; section < Sections; ++section) sum += StatValue(card, section);
    return sum;
}

int64_t Power(std::span<const CardDefinition* const> cards) {
    int64_t sum = 0;
    for (const CardDefinition* card : cards)
        if (card) sum += Power(*card);
    return sum;
}

int64_t Power(std::span<const CardDefinition> cards) {
    int64_t sum = 0;
    for (const CardDefinition& card : cards) sum += Power(card);
    return sum;
}

int BestSection(const CardDefinition& card) {
    int best = 0;
    for (int section = 1; section < Sections; ++section)
        if (Points(card, section) > Points(card, best)) best = section;
    return best;
}

int WorstSection(const CardDefinition& card, int except) {
    int worst = -1;
    for (int section = 0; section < Sections; ++section) {
        if (section == except) continue;
        if (worst < 0 || Points(card, section) < Points(card, worst)) worst = section;
    }
    return worst;
}

double OutOfRange(double v, double lo, double hi) {
    if (v > hi) return v - hi;
    if (v < lo) return lo - v;
    return 0;
}

std::vector<const CardDefinition*> BuildBotDeck(std::span<const CardDefinition* const> all, int64_t playerPower,
                                                BattleRandom& rng) {
    return BuildBotDeck(all, playerPower, rng, [](const CardDefinition& card) { return Power(card); });
}

std::vector<const CardDefinition*> BuildBotDeck(std::span<const CardDefinition* const> all, int64_t playerPower,
                                                BattleRandom& rng, const std::function<int64_t(const CardDefinition&)>& power) {
    std::vector<const CardDefinition*> pool;
    pool.reserve(all.size());
    for (const CardDefinition* card : all)
        if (card) pool.push_back(card);
    if (pool.size() <= static_cast<size_t>(DeckSize)) return pool;

    // A catalogue always holds distinct definitions; a hand-made list with repeats and fewer than
    // DeckSize different cards could never fill the deck, so it gets each card once, undrawn.
    // Each entry's first place in the pool stands for its definition, so that the deck's members
    // are marked by place: the same definition twice in the pool is one member.
    std::vector<int> first(pool.size());
    std::vector<const CardDefinition*> sorted = pool;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end()) {
        for (size_t k = 0; k < pool.size(); ++k) first[k] = static_cast<int>(k);  // a catalogue: all distinct
    } else {
        std::unordered_map<const CardDefinition*, int> seen;
        seen.reserve(pool.size());
        for (size_t k = 0; k < pool.size(); ++k) first[k] = seen.try_emplace(pool[k], static_cast<int>(k)).first->second;
        if (seen.size() < static_cast<size_t>(DeckSize)) {
            std::vector<const CardDefinition*> distinct;
            for (size_t k = 0; k < pool.size(); ++k)
                if (first[k] == static_cast<int>(k)) distinct.push_back(pool[k]);
            return distinct;
        }
    }
    std::vector<char> member(pool.size(), 0);
    std::vector<int> deckPlaces;  // the pool place standing for each deck slot's definition
    deckPlaces.reserve(DeckSize);

    const int poolCount = static_cast<int>(pool.size());
    // Power of a pool entry, computed the first time a draw lands on it.
    std::vector<int64_t> powers(pool.size(), -1);
    auto powerOf = [&](int k) {
        if (powers[static_cast<size_t>(k)] < 0) powers[static_cast<size_t>(k)] = power(*pool[static_cast<size_t>(k)]);
        return powers[static_cast<size_t>(k)];
    };

    const double r = rng.NextDouble();

    std::vector<const CardDefinition*> deck;
    std::vector<int64_t> deckPowers;
    deck.reserve(DeckSize);
    deckPowers.reserve(DeckSize);
    while (deck.size() < static_cast<size_t>(DeckSize)) {
        const int k = rng.Next(poolCount);
        const int place = first[static_cast<size_t>(k)];
        if (member[static_cast<size_t>(place)]) continue;
        member[static_cast<size_t>(place)] = 1;
        deck.push_back(pool[static_cast<size_t>(k)]);
        deckPlaces.push_back(place);
        deckPowers.push_back(powerOf(k));
    }

    const auto player = static_cast<double>(playerPower);
    const double target = player * (BotPowerMin + (BotPowerMax - BotPowerMin) * r);
    int64_t cur = 0;
    for (int64_t power : deckPowers) cur += power;

    // One attempt: a slot, then a candidate; swapped in when `better` says the new power is closer.
    auto attempt = [&](auto better) {
        const int i = rng.Next(static_cast<int>(deck.size()));
        const int k = rng.Next(poolCount);
        const CardDefinition* candidate = pool[static_cast<size_t>(k)];
        const int place = first[static_cast<size_t>(k)];
        if (member[static_cast<size_t>(place)]) return;
        const int64_t newPower = cur - deckPowers[static_cast<size_t>(i)] + powerOf(k);
        if (!better(static_cast<double>(newPower), static_cast<double>(cur))) return;
        member[static_cast<size_t>(deckPlaces[static_cast<size_t>(i)])] = 0;
        member[static_cast<size_t>(place)] = 1;
        deckPlaces[static_cast<size_t>(i)] = place;
        deck[static_cast<size_t>(i)] = candidate;
        deckPowers[static_cast<size_t>(i)] = powerOf(k);
        cur = newPower;
    };

    for (int tries = 0; tries < 4000; ++tries) {
        if (std::abs(static_cast<double>(cur) - target) <= 0.015 * target) break;
        attempt([&](double next, double now) { return std::abs(next - target) < std::abs(now - target); });
    }

    const double lo = BotPowerMin * player;
    const double hi = BotPowerMax * player;
    for (int tries = 0; tries < 3000; ++tries) {
        const auto now = static_cast<double>(cur);
        if (lo <= now && now <= hi) break;
        attempt([&](double next, double current) { return OutOfRange(next, lo, hi) < OutOfRange(current, lo, hi); });
    }
    return deck;
}

std::vector<const CardDefinition*> BuildBotDeck(std::span<const CardDefinition> all, int64_t playerPower,
                                                BattleRandom& rng) {
    std::vector<const CardDefinition*> pointers;
    pointers.reserve(all.size());
    for (const CardDefinition& card : all) pointers.push_back(&card);
    return BuildBotDeck(pointers, playerPower, rng);
}

}  // namespace Tavolin::UI::BattleRules

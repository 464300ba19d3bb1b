// The card catalogue: every card of the game with its four stat lines, grouped into series.
// One authored asset, read-only at run time; lookups by id go through a lazily built index.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "localization/GameLanguage.hpp"
#include "localization/LocalizedString.hpp"

namespace Tavolin::Data {

// Stored as these integers in assets and in the save file.
enum class CardRarity : int32_t { Common = 0, Rare = 1, SuperRare = 2, UltraRare = 3, Silver = 4 };
enum class CardCategory : int32_t { Hero = 0, Villain = 1, Robot = 2, Creature = 3, PurpleDragon = 4, Bonus = 5 };
// Also the index of the stat line on the card.
enum class StatType : int32_t { Strength = 0, Agility = 1, Mastery = 2, Intelligence = 3 };

// The enumerator's own name ("SuperRare"); "" for a value outside the enumeration.
const char* ToString(CardRarity rarity);

// One stat line: a number, or a battle effect tag (then the number is not shown).
struct CardStat {
    int value = 0;
    std::string tag;

    bool IsVisible() const { return tag.empty() && value > 0; }
    int SortValue() const { return tag.empty() ? (value > 0 ? value : 0) : 0; }
};

struct CardDefinition {
    std::string id;
    int order = 0;
    std::string seriesId;
    std::string numberInSeries;  // as printed: "02/260"
    LocalizedString title;
    LocalizedString subtitle;
    LocalizedString description;
    LocalizedString categoryLabel;
    CardCategory category = CardCategory::Hero;
    CardRarity rarity = CardRarity::Common;
    std::vector<CardStat> stats = std::vector<CardStat>(4);  // indexed by StatType
    std::string artPath;

    // The line of that stat, or an empty one when the card has no such line.
    CardStat GetStat(StatType type) const;
    // The number on small cards: "02/260" → "2"; the id when the card has no printed number.
    std::string ShortNumber() const;
};

struct SeriesDefinition {
    std::string id;
    LocalizedString name;
    int order = 0;
    int cardCount = 0;
};

class CardDatabase {
public:
    std::vector<SeriesDefinition> series;
    std::vector<CardDefinition> cards;  // catalogue order

    int Count() const { return static_cast<int>(cards.size()); }

    // Builds both indexes; a later entry with the same id wins, empty ids are left out.
    // Call it again after changing `cards` or `series`.
    void RebuildIndex() const;

    const CardDefinition* GetCard(const std::string& id) const;
    const SeriesDefinition* GetSeries(const std::string& id) const;
    // The series name in that language; the id itself for an unknown series.
    std::string GetSeriesName(const std::string& id, GameLanguage lang) const;
    // The cards, in catalogue order, whose series is listed (none listed: any series) and whose
    // rarity matches (no rarity: any). A new list of pointers into `cards`.
    std::vector<const CardDefinition*> GetCards(std::span<const std::string> seriesIds,
                                               std::optional<CardRarity> rarity = std::nullopt) const;

    // Forgets the index, so the next lookup rebuilds it (done when the asset is loaded).
    void InvalidateIndex() const { _byId.reset(); }

private:
    // Positions in `cards` / `series`, so a copied catalogue keeps a valid index.
    mutable std::optional<std::unordered_map<std::string, size_t>> _byId;
    mutable std::unordered_map<std::string, size_t> _seriesById;

    void EnsureIndex() const {
        if (!_byId) RebuildIndex();
    }
};

void from_json(const nlohmann::json& j, CardStat& stat);
void from_json(const nlohmann::json& j, CardDefinition& card);
void from_json(const nlohmann::json& j, SeriesDefinition& series);
void from_json(const nlohmann::json& j, CardDatabase& database);

}  // namespace Tavolin::Data

// Card catalogue lookups, the short card number and reading the catalogue from its JSON asset.
#include "data/CardDatabase.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/AssetRef.hpp"

namespace Tavolin::Data {

// ParseRarity in ContentImport.cpp compares the authors' text with these spellings, so changing
// one also changes which card tables are accepted.
const char* ToString(CardRarity rarity) {
    switch (rarity) {
        case CardRarity::Common: return "Common";
        case CardRarity::Rare: return "Rare";
        case CardRarity::SuperRare: return "SuperRare";
        case CardRarity::UltraRare: return "UltraRare";
        case CardRarity::Silver: return "Silver";
    }
    return "";
}

// --- CardDefinition ---

CardStat CardDefinition::GetStat(StatType type) const {
    const auto index = static_cast<size_t>(type);
    // The sign is tested apart from the index because a negative type would turn into a huge
    // size_t. The length is tested because stats may hold fewer than four lines: with two, Mastery
    // (index 2) gives an empty stat.
    if (static_cast<int32_t>(type) < 0 || index >= stats.size()) return {};
    return stats[index];
}

std::string CardDefinition::ShortNumber() const {
    if (numberInSeries.empty()) return id;
    // A slash in front ("/5") is not a number at all, so such a text is kept whole.
    const size_t slash = numberInSeries.find('/');
    // "02/260" is cut to "02" and then stripped to "2"; "015" has no slash and becomes "15".
    const std::string number = slash != std::string::npos && slash >= 1 ? numberInSeries.substr(0, slash) : numberInSeries;
    const size_t firstNonZero = number.find_first_not_of('0');
    // A number made only of zeros has nothing left to strip to, so "000" stays "000" rather than
    // becoming empty.
    return firstNonZero == std::string::npos ? number : number.substr(firstNonZero);
}

// --- CardDatabase ---

void CardDatabase::RebuildIndex() const {
    // Filled in a local map and stored last, because EnsureIndex tests only _byId. If an
    // allocation throws while _byId is unset, it stays unset and the next lookup rebuilds both
    // maps instead of using a half-filled _seriesById.
    std::unordered_map<std::string, size_t> byId;
    byId.reserve(cards.size());
    for (size_t i = 0; i < cards.size(); ++i)
        if (!cards[i].id.empty()) byId[cards[i].id] = i;
    _seriesById.clear();
    for (size_t i = 0; i < series.size(); ++i)
        if (!series[i].id.empty()) _seriesById[series[i].id] = i;
    _byId = std::move(byId);
}

const CardDefinition* CardDatabase::GetCard(const std::string& id) const {
    // Must come before _byId is dereferenced. The first lookup writes the mutable maps although
    // the method is const.
    EnsureIndex();
    auto it = _byId->find(id);
    // The bounds test covers an index older than a shrunken list. It does not notice reordered
    // cards, so changes to the list still need RebuildIndex or InvalidateIndex. The pointer aims
    // into `cards` and dies when that vector reallocates.
    return it != _byId->end() && it->second < cards.size() ? &cards[it->second] : nullptr;
}

const SeriesDefinition* CardDatabase::GetSeries(const std::string& id) const {
    EnsureIndex();
    auto it = _seriesById.find(id);
    return it != _seriesById.end() && it->second < series.size() ? &series[it->second] : nullptr;
}

std::string CardDatabase::GetSeriesName(const std::string& id, GameLanguage lang) const {
    const SeriesDefinition* found = GetSeries(id);
    return found ? found->name.Get(lang) : id;
}

std::vector<const CardDefinition*> CardDatabase::GetCards(std::span<const std::string> seriesIds,
                                                          std::optional<CardRarity> rarity) const {
    std::vector<const CardDefinition*> result;
    for (const CardDefinition& card : cards) {
        // A plain scan that does not need the index, so cards without an id are returned too.
        if (!seriesIds.empty() && std::find(seriesIds.begin(), seriesIds.end(), card.seriesId) == seriesIds.end())
            continue;
        if (rarity && *rarity != card.rarity) continue;
        result.push_back(&card);
    }
    return result;
}

// --- JSON ---

void from_json(const nlohmann::json& j, CardStat& stat) {
    ReadField(j, "value", stat.value);
    ReadField(j, "tag", stat.tag);
}

void from_json(const nlohmann::json& j, CardDefinition& card) {
    ReadField(j, "id", card.id);
    ReadField(j, "order", card.order);
    ReadField(j, "seriesId", card.seriesId);
    ReadField(j, "numberInSeries", card.numberInSeries);
    ReadField(j, "title", card.title);
    ReadField(j, "subtitle", card.subtitle);
    ReadField(j, "description", card.description);
    ReadField(j, "categoryLabel", card.categoryLabel);
    ReadField(j, "category", card.category);
    ReadField(j, "rarity", card.rarity);
    ReadField(j, "stats", card.stats);
    ReadField(j, "artPath", card.artPath);
}

void from_json(const nlohmann::json& j, SeriesDefinition& s) {
    ReadField(j, "id", s.id);
    ReadField(j, "name", s.name);
    ReadField(j, "order", s.order);
    ReadField(j, "cardCount", s.cardCount);
}

void from_json(const nlohmann::json& j, CardDatabase& database) {
    ReadField(j, "series", database.series);
    ReadField(j, "cards", database.cards);
    // The stored positions belong to the previous lists, so they are dropped once both lists have
    // been read.
    database.InvalidateIndex();
}

}  // namespace Tavolin::Data

// Booster content drawing. Every draw goes through the caller's generator, so a fixed seed
// reproduces a booster exactly; the draw order is part of the contract.
#include "services/BoosterGenerator.hpp"

#include <algorithm>

namespace Tavolin::Services::BoosterGenerator {

using Data::CardDefinition;
using Data::CardRarity;

namespace {
constexpr int HighestRarity = static_cast<int>(CardRarity::Silver);

// PickFrom over the cards of one rarity of the pool, without building the list: count the
// candidates, draw one index, walk to it. Same candidates in the same order, same single draw.
const CardDefinition* PickOfRarity(std::span<const CardDefinition* const> pool, int rarity, Engine::Random& rng,
                                   const CardSet& used) {
    auto isCandidate = [&](const CardDefinition* card) {
        return card && static_cast<int>(card->rarity) == rarity && !used.contains(card);
    };
    int count = 0;
    for (const CardDefinition* card : pool) count += isCandidate(card) ? 1 : 0;
    if (count == 0) return nullptr;
    int index = rng.Next(count);
    for (const CardDefinition* card : pool)
        if (isCandidate(card) && index-- == 0) return card;
    return nullptr;
}

// PickCard over the booster's series pool, which Generate filters once per booster.
const CardDefinition* PickInPool(std::span<const CardDefinition* const> pool, CardRarity rarity, Engine::Random& rng,
                                 const CardSet& used) {
    const int wanted = static_cast<int>(rarity);
    if (const CardDefinition* card = PickOfRarity(pool, wanted, rng, used)) return card;
    // Commoner first: a missing rarity should rather give a lesser card than a better one.
    for (int r = wanted - 1; r >= 0; --r)
        if (const CardDefinition* card = PickOfRarity(pool, r, rng, used)) return card;
    for (int r = wanted + 1; r <= HighestRarity; ++r)
        if (const CardDefinition* card = PickOfRarity(pool, r, rng, used)) return card;
    return nullptr;
}
}  // namespace

std::vector<const CardDefinition*> Generate(const Data::BoosterDefinition* booster, const Data::CardDatabase* db,
                                            Engine::Random& rng) {
    std::vector<const CardDefinition*> result;
    if (!booster || !db) return result;

    if (booster->contentMode == Data::BoosterContentMode::AllCardsOfSeries) return db->GetCards(booster->seriesIds);

    const std::vector<const CardDefinition*> pool = db->GetCards(booster->seriesIds);
    CardSet used;
    for (const Data::BoosterSlot& slot : booster->slots) {
        for (int i = 0; i < slot.count; ++i) {
            if (rng.NextDouble() > slot.chance) continue;
            CardRarity rarity = PickRarity(slot.rarityWeights, rng);
            const CardDefinition* card = PickInPool(pool, rarity, rng, used);
            if (!card) continue;
            used.insert(card);
            result.push_back(card);
        }
    }
    return result;
}

CardRarity PickRarity(std::span<const Data::RarityWeight> weights, Engine::Random& rng) {
    if (weights.empty()) return CardRarity::Common;
    // Summed in single precision like the authored weights; the roll itself is double.
    float sum = 0;
    for (const Data::RarityWeight& w : weights) sum += std::max(0.0f, w.weight);
    if (sum <= 0) return weights.front().rarity;

    double roll = rng.NextDouble() * sum;
    for (const Data::RarityWeight& w : weights) {
        roll -= std::max(0.0f, w.weight);
        if (roll <= 0) return w.rarity;
    }
    return weights.back().rarity;  // only reached through rounding
}

const CardDefinition* PickCard(const Data::CardDatabase& db, std::span<const std::string> seriesIds,
                               CardRarity rarity, Engine::Random& rng, const CardSet& used) {
    return PickInPool(db.GetCards(seriesIds), rarity, rng, used);
}

const CardDefinition* PickFrom(std::span<const CardDefinition* const> pool, Engine::Random& rng,
                               const CardSet& used) {
    std::vector<const CardDefinition*> candidates;
    candidates.reserve(pool.size());
    for (const CardDefinition* card : pool)
        if (card && !used.contains(card)) candidates.push_back(card);
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<size_t>(rng.Next(static_cast<int>(candidates.size())))];
}

}  // namespace Tavolin::Services::BoosterGenerator

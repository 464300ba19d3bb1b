// Draws the content of one booster: per slot a chance, a weighted rarity and an unused card of
// the booster's series, falling back to other rarities. The order of random draws is fixed.
#pragma once

#include <span>
#include <unordered_set>
#include <vector>

#include "data/BoosterDefinition.hpp"
#include "data/CardDatabase.hpp"
#include "engine/core/Random.hpp"

namespace Tavolin::Services::BoosterGenerator {

using CardSet = std::unordered_set<const Data::CardDefinition*>;

// The cards of one booster in draw order (pointers into db); empty without booster or catalogue.
// Per slot repetition the draws are: one real for the chance, one real for the rarity (only
// when the weights sum above 0), one integer for the card (only when a pool had candidates).
std::vector<const Data::CardDefinition*> Generate(const Data::BoosterDefinition* booster,
                                                  const Data::CardDatabase* db, Engine::Random& rng);

// A rarity by weight (negative weights count as 0); Common for no weights, the first entry's
// rarity when every weight is 0, without drawing in either case.
Data::CardRarity PickRarity(std::span<const Data::RarityWeight> weights, Engine::Random& rng);

// An unused card of the series, trying `rarity`, then each lower rarity down to Common, then
// each higher one up to Silver; null when none is left.
const Data::CardDefinition* PickCard(const Data::CardDatabase& db, std::span<const std::string> seriesIds,
                                     Data::CardRarity rarity, Engine::Random& rng, const CardSet& used);

// A uniformly drawn entry of the pool that is not null and not used; null (and no draw) when
// there is none.
const Data::CardDefinition* PickFrom(std::span<const Data::CardDefinition* const> pool, Engine::Random& rng,
                                     const CardSet& used);

}  // namespace Tavolin::Services::BoosterGenerator

// What opening one booster gave: the cards in draw order, each marked new or duplicate.
// Returned by IBoosterService::OpenAsync and shown card by card by the opening screen.
#pragma once

#include <vector>

#include "data/AssetRef.hpp"
#include "data/BoosterDefinition.hpp"
#include "data/CardDatabase.hpp"

namespace Tavolin::Services {

struct OpenedCard {
    // Points into the configuration's catalogue, which outlives every result.
    const Data::CardDefinition* card = nullptr;
    // The player owned no copy just before this card was added.
    bool isNew = false;

    bool IsDuplicate() const { return !isNew; }
};

struct BoosterOpenResult {
    Data::AssetPtr<Data::BoosterDefinition> booster;
    std::vector<OpenedCard> cards;

    int NewCount() const {
        int n = 0;
        for (const OpenedCard& c : cards) n += c.isNew ? 1 : 0;
        return n;
    }
    int DuplicateCount() const { return static_cast<int>(cards.size()) - NewCount(); }
};

}  // namespace Tavolin::Services

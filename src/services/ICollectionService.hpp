// The cards the player owns, and selling duplicate copies back for crystals.
// Implemented by the local backend; reached through GameServices::Collection().
#pragma once

#include <map>
#include <string>

#include "engine/core/Event.hpp"
#include "engine/platform/Task.hpp"
#include "services/OperationResult.hpp"

namespace Tavolin::Services {

class ICollectionService {
public:
    virtual ~ICollectionService() = default;

    // Copies owned; 0 for an empty or unknown id.
    virtual int GetCount(const std::string& cardId) const = 0;
    virtual bool IsOwned(const std::string& cardId) const = 0;
    // Different cards owned.
    virtual int UniqueOwnedCount() const = 0;
    // Copies beyond the first, summed over all cards.
    virtual int DuplicateCount() const = 0;
    // Crystals that selling every duplicate would pay.
    virtual int DuplicatesSellValue() const = 0;

    virtual Engine::Event<>& CollectionChanged() = 0;

    // Sells every copy beyond the first; the value is the crystals earned.
    virtual Engine::Task<OperationResultOf<int>> SellAllDuplicatesAsync() = 0;
    // Sells the given numbers of copies per card id, always keeping one; the value is the crystals earned.
    virtual Engine::Task<OperationResultOf<int>> SellCopiesAsync(const std::map<std::string, int>& copies) = 0;
};

}  // namespace Tavolin::Services

// Crystals without payment: free offers once per local day, crystal packs within a daily limit.
// Implemented by the local backend; reached through GameServices::Store().
#pragma once

#include <chrono>

#include "data/ShopConfig.hpp"
#include "engine/platform/Task.hpp"
#include "services/OperationResult.hpp"

namespace Tavolin::Services {

// Offers and packs are records inside the shop asset, passed by address; null stands for none.
class IStoreService {
public:
    virtual ~IStoreService() = default;

    // The offer can be claimed today.
    virtual bool IsOfferAvailable(const Data::FreeOfferDefinition* offer) const = 0;
    // Zero when available, else the time to the next local midnight.
    virtual std::chrono::milliseconds TimeUntilOffer(const Data::FreeOfferDefinition* offer) const = 0;
    virtual Engine::Task<OperationResult> ClaimOfferAsync(const Data::FreeOfferDefinition* offer) = 0;

    virtual Engine::Task<OperationResult> PurchaseCrystalPackAsync(const Data::CrystalPackDefinition* pack) = 0;
    // Packs are given free within a daily limit per pack.
    virtual bool CrystalPacksFree() const = 0;
    // Takes per pack per day, at least 1.
    virtual int CrystalPackDailyLimit() const = 0;
    // Takes left today; 0 for null.
    virtual int CrystalPackClaimsLeft(const Data::CrystalPackDefinition* pack) const = 0;
    // Time to the next local midnight.
    virtual std::chrono::milliseconds TimeUntilDailyReset() const = 0;
};

}  // namespace Tavolin::Services

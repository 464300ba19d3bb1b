// Unopened boosters: buying them with crystals and opening them into cards.
// Implemented by the local backend; reached through GameServices::Boosters().
#pragma once

#include <string>

#include "data/AssetRef.hpp"
#include "data/BoosterDefinition.hpp"
#include "engine/core/Event.hpp"
#include "engine/platform/Task.hpp"
#include "services/BoosterOpenResult.hpp"
#include "services/OperationResult.hpp"

namespace Tavolin::Services {

// Boosters are authored assets, passed as the shared asset; null stands for "no booster".
class IBoosterService {
public:
    virtual ~IBoosterService() = default;

    // Unopened boosters of that id held.
    virtual int GetUnopenedCount(const std::string& boosterId) const = 0;
    // A one-time booster has been bought; false for null.
    virtual bool WasPurchased(const Data::AssetPtr<Data::BoosterDefinition>& booster) const = 0;
    // Whether PurchaseAsync would succeed; on false, errorKey says why.
    virtual bool CanPurchase(const Data::AssetPtr<Data::BoosterDefinition>& booster, int quantity,
                             std::string& errorKey) const = 0;

    virtual Engine::Event<>& BoostersChanged() = 0;

    virtual Engine::Task<OperationResult> PurchaseAsync(const Data::AssetPtr<Data::BoosterDefinition>& booster,
                                                        int quantity) = 0;
    // Opens one held booster of this kind.
    virtual Engine::Task<OperationResultOf<BoosterOpenResult>> OpenAsync(
        const Data::AssetPtr<Data::BoosterDefinition>& booster) = 0;
};

}  // namespace Tavolin::Services

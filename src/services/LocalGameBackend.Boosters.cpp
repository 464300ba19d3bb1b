// The booster side of the backend: buying boosters with crystals and opening held ones into
// cards drawn by BoosterGenerator with the backend's generator.
#include <algorithm>
#include <cstdint>

#include "services/BoosterGenerator.hpp"
#include "services/BoosterOpenResult.hpp"
#include "services/ErrorKeys.hpp"
#include "services/LocalGameBackend.hpp"

namespace Tavolin::Services {

namespace {
// In 64 bits, so a huge quantity cannot wrap round into a small or negative cost. A negative
// authored price counts as free rather than paying the player for buying.
std::int64_t TotalPrice(const Data::BoosterDefinition& booster, int quantity) {
    return static_cast<std::int64_t>(quantity) * std::max(0, booster.price);
}
}  // namespace

int LocalGameBackend::GetUnopenedCount(const std::string& boosterId) const {
    return FirstStackCount(_data.unopenedBoosters, boosterId);
}

bool LocalGameBackend::WasPurchased(const Data::AssetPtr<Data::BoosterDefinition>& booster) const {
    if (!booster) return false;
    const auto& bought = _data.oneTimePurchases;
    return std::find(bought.begin(), bought.end(), booster->id) != bought.end();
}

bool LocalGameBackend::CanPurchase(const Data::AssetPtr<Data::BoosterDefinition>& booster, int quantity,
                                   std::string& errorKey) const {
    errorKey.clear();
    if (quantity <= 0 || !booster) {
        errorKey = ErrorKeys::Unknown;
        return false;
    }
    if (booster->oneTimePurchase && (quantity >= 2 || WasPurchased(booster))) {
        errorKey = ErrorKeys::AlreadyPurchased;
        return false;
    }
    if (_data.crystals >= TotalPrice(*booster, quantity)) return true;
    errorKey = ErrorKeys::NotEnoughCrystals;
    return false;
}

Engine::Task<OperationResult> LocalGameBackend::PurchaseAsync(const Data::AssetPtr<Data::BoosterDefinition>& booster,
                                                              int quantity) {
    std::string errorKey;
    if (!CanPurchase(booster, quantity, errorKey))
        return Engine::Task<OperationResult>::FromResult(OperationResult::Fail(errorKey));

    AddCrystals(-TotalPrice(*booster, quantity), false);
    AddUnopened(booster->id, quantity);
    AddToStack(_data.boostersBought, booster->id, quantity);
    if (booster->oneTimePurchase) _data.oneTimePurchases.push_back(booster->id);
    Save();
    _boostersChanged.Raise();
    CheckAchievements(true);
    return Engine::Task<OperationResult>::FromResult(OperationResult::Ok());
}

Engine::Task<OperationResultOf<BoosterOpenResult>> LocalGameBackend::OpenAsync(
    const Data::AssetPtr<Data::BoosterDefinition>& booster) {
    using Result = OperationResultOf<BoosterOpenResult>;
    if (!booster || GetUnopenedCount(booster->id) <= 0)
        return Engine::Task<Result>::FromResult(Result::Fail(ErrorKeys::NoBoosters));

    BoosterOpenResult result;
    result.booster = booster;
    for (const Data::CardDefinition* card : BoosterGenerator::Generate(booster.get(), Cards(), *_rng)) {
        // Checked card by card, so a second copy of a new card in one booster is a duplicate.
        const bool isNew = GetCount(card->id) == 0;
        AddCard(card->id);
        result.cards.push_back(OpenedCard{card, isNew});
    }
    AddUnopened(booster->id, -1);
    AddToStack(_data.boostersOpened, booster->id, 1);
    // Only the configured asset itself counts: a shop booster with the same look does not.
    if (_config && booster == _config->welcomeBooster && _data.welcomeBoostersPending > 0) {
        --_data.welcomeBoostersPending;
        ++_data.welcomeBoostersOpened;
    }
    Save();
    _boostersChanged.Raise();
    _collectionChanged.Raise();
    CheckAchievements(true);
    return Engine::Task<Result>::FromResult(Result::Ok(std::move(result)));
}

}  // namespace Tavolin::Services

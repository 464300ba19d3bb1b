// Redeeming typed codes: each authored code gives its rewards once per profile.
// Codes are remembered normalized, so "  PROMO " and "promo" count as the same code.
#include <algorithm>

#include "data/CheatCodeDatabase.hpp"
#include "services/ErrorKeys.hpp"
#include "services/LocalGameBackend.hpp"

namespace Tavolin::Services {

Engine::Task<OperationResultOf<std::vector<Data::RewardDefinition>>> LocalGameBackend::RedeemAsync(
    const std::string& code) {
    using Result = OperationResultOf<std::vector<Data::RewardDefinition>>;
    const Data::CheatCodeDefinition* definition =
        _config && _config->cheatCodes ? _config->cheatCodes->Find(code) : nullptr;
    if (!definition) return Engine::Task<Result>::FromResult(Result::Fail(ErrorKeys::CodeInvalid));

    std::string key = Data::CheatCodeDatabase::Normalize(definition->code);
    std::vector<std::string>& redeemed = _data.redeemedCodes;
    if (std::find(redeemed.begin(), redeemed.end(), key) != redeemed.end())
        return Engine::Task<Result>::FromResult(Result::Fail(ErrorKeys::CodeUsed));

    redeemed.push_back(std::move(key));
    GrantRewards(definition->rewards);
    CheckAchievements(true);
    return Engine::Task<Result>::FromResult(Result::Ok(definition->rewards));
}

}  // namespace Tavolin::Services

// Redeeming codes the player types on the profile screen.
// Implemented by the local backend; reached through GameServices::CheatCodes().
#pragma once

#include <string>
#include <vector>

#include "data/RewardDefinition.hpp"
#include "engine/platform/Task.hpp"
#include "services/OperationResult.hpp"

namespace Tavolin::Services {

class ICheatCodeService {
public:
    virtual ~ICheatCodeService() = default;

    // The value is the rewards granted.
    virtual Engine::Task<OperationResultOf<std::vector<Data::RewardDefinition>>> RedeemAsync(const std::string& code) = 0;
};

}  // namespace Tavolin::Services

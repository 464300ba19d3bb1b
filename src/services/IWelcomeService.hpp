// The one-time welcome bonus after registration: starting crystals and the welcome boosters.
// Implemented by the local backend; reached through GameServices::Welcome().
#pragma once

#include "engine/platform/Task.hpp"
#include "services/OperationResult.hpp"

namespace Tavolin::Services {

class IWelcomeService {
public:
    virtual ~IWelcomeService() = default;

    // Registered and the bonus not granted yet.
    virtual bool NeedsWelcomeBonus() const = 0;
    // The welcome screen was shown.
    virtual bool WelcomeBonusShown() const = 0;

    // Grants the starting crystals and the welcome boosters, once.
    virtual Engine::Task<OperationResult> GrantWelcomeBonusAsync() = 0;
    virtual void MarkWelcomeShown() = 0;
};

}  // namespace Tavolin::Services

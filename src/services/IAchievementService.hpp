// Achievements: progress, claiming rewards by hand, and recording battles against the bot.
// Implemented by the local backend; reached through GameServices::Achievements().
#pragma once

#include <vector>

#include "data/AchievementDatabase.hpp"
#include "engine/core/Event.hpp"
#include "engine/platform/Task.hpp"
#include "services/AchievementProgress.hpp"
#include "services/OperationResult.hpp"

namespace Tavolin::Services {

// Achievements are records inside the achievement asset, passed by address; null stands for none.
class IAchievementService {
public:
    virtual ~IAchievementService() = default;

    // Every achievement of the configuration, or an empty list.
    virtual const std::vector<Data::AchievementDefinition>& All() const = 0;
    virtual AchievementProgress GetProgress(const Data::AchievementDefinition* achievement) const = 0;
    // Completed, unclaimed and not hidden.
    virtual int ClaimableCount() const = 0;
    // Takes the rewards of a completed achievement.
    virtual Engine::Task<OperationResult> ClaimAsync(const Data::AchievementDefinition* achievement) = 0;
    // A finished bot battle (above 0 a win, 0 a draw, below 0 a loss): counts it, pays its
    // crystal reward and returns the crystals paid.
    virtual int RecordBotBattle(int outcome) = 0;

    // Progress or claims may have changed.
    virtual Engine::Event<>& AchievementsChanged() = 0;
    // An achievement became completed (never raised for hidden ones).
    virtual Engine::Event<const Data::AchievementDefinition&>& AchievementCompleted() = 0;
};

}  // namespace Tavolin::Services

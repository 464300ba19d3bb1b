// How far the player is with one achievement, and whether its rewards can be taken.
// Computed on demand by IAchievementService::GetProgress; never stored.
#pragma once

namespace Tavolin::Services {

struct AchievementProgress {
    int current = 0;  // between 0 and target; target once completed
    int target = 0;   // at least 1 for a real achievement
    // Reached now, recorded as reached earlier (so selling cards does not undo it), or claimed.
    bool completed = false;
    bool claimed = false;

    bool CanClaim() const { return completed && !claimed; }
};

}  // namespace Tavolin::Services

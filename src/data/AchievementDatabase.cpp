// Achievement lookup and reading the achievements asset.
#include "data/AchievementDatabase.hpp"

#include <nlohmann/json.hpp>

namespace Tavolin::Data {

// A linear search: with duplicate ids the first entry wins, and an unknown id gives null. The
// result points into the vector, so changing the list can leave it dangling.
const AchievementDefinition* AchievementDatabase::Get(const std::string& id) const {
    for (const AchievementDefinition& achievement : achievements)
        if (achievement.id == id) return &achievement;
    return nullptr;
}

void from_json(const nlohmann::json& j, AchievementDefinition& a) {
    ReadField(j, "id", a.id);
    ReadField(j, "title", a.title);
    ReadField(j, "description", a.description);
    ReadField(j, "condition", a.condition);
    // An absent target stays at 1, so a whole-series goal has to write 0 explicitly.
    ReadField(j, "target", a.target);
    ReadRef(j, "booster", a.booster);
    ReadField(j, "offerId", a.offerId);
    ReadField(j, "seriesIds", a.seriesIds);
    ReadField(j, "rewards", a.rewards);
    ReadField(j, "hidden", a.hidden);
}

void from_json(const nlohmann::json& j, AchievementDatabase& d) { ReadField(j, "achievements", d.achievements); }

}  // namespace Tavolin::Data

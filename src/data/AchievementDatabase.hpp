// Achievements: what each one counts, how many are needed and what claiming it gives.
// One authored asset; progress is saved under the ids, so ids never change after release.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/AssetRef.hpp"
#include "data/BoosterDefinition.hpp"
#include "data/RewardDefinition.hpp"
#include "localization/LocalizedString.hpp"

namespace Tavolin::Data {

// What an achievement's progress counts.
enum class AchievementCondition : int32_t {
    OpenWelcomeBoosters = 0,
    ChangeNickname = 1,    // paid nickname changes
    OwnUniqueCards = 2,
    OwnTotalCards = 3,     // duplicates included
    RedeemCheatCodes = 4,
    ClaimFreeOffer = 5,    // offerId empty: any offer
    OpenBoosters = 6,      // booster null: any booster
    CollectSeries = 7,     // cards of seriesIds owned
    BuyBoosters = 8,       // booster null: any booster
    WinBotBattles = 9,
};

struct AchievementDefinition {
    std::string id;
    LocalizedString title;
    LocalizedString description;
    AchievementCondition condition = AchievementCondition::OpenWelcomeBoosters;
    int target = 1;  // for CollectSeries, 0 means every card of the series
    AssetPtr<BoosterDefinition> booster;
    std::string offerId;
    std::vector<std::string> seriesIds;
    std::vector<RewardDefinition> rewards;
    bool hidden = false;  // left out of the list and of the claimable count
};

class AchievementDatabase {
public:
    std::vector<AchievementDefinition> achievements;

    const AchievementDefinition* Get(const std::string& id) const;
};

void from_json(const nlohmann::json& j, AchievementDefinition& achievement);
void from_json(const nlohmann::json& j, AchievementDatabase& database);

}  // namespace Tavolin::Data

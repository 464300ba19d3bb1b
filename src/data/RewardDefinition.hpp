// A reward given by an achievement or a redeemed code, and its description for the player.
// Descriptions use the localization table's "reward.*" texts in the current language.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/AvatarDatabase.hpp"

namespace Tavolin::Data {

class GameConfig;

enum class RewardType : int32_t {
    Crystals = 0,
    Avatar = 1,
    Frame = 2,
    Title = 3,
    UserbarBackground = 4,
    Booster = 5,
    SeriesCards = 6,
};

struct RewardDefinition {
    RewardType type = RewardType::Crystals;
    int amount = 1;  // crystals, boosters, or the fewest copies of each card of the series
    std::string id;  // cosmetic id, booster id or series id, by type

    // True for the four cosmetic types, with their kind; otherwise false and kind Avatar.
    static bool IsCosmetic(RewardType type, CosmeticKind& kind);

    // One line in the current language. Names come from the configuration when it has them
    // (config may be null); otherwise the reward's id stands in.
    std::string Describe(const GameConfig* config) const;
    // All rewards as lines joined by "\n": the crystals summed into one first line, then boosters,
    // series and titles in order, then one line per cosmetic type with its count.
    static std::string DescribeAll(const std::vector<RewardDefinition>& rewards, const GameConfig* config);
};

void from_json(const nlohmann::json& j, RewardDefinition& reward);

}  // namespace Tavolin::Data

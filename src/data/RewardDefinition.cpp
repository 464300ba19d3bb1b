// Reward classification and the player-facing reward lines, and reading rewards from JSON.
#include "data/RewardDefinition.hpp"

#include <utility>

#include <nlohmann/json.hpp>

#include "data/GameConfig.hpp"
#include "localization/Loc.hpp"

namespace Tavolin::Data {

namespace {

// Cosmetics without a name of their own: the line says only what kind of thing was won.
const char* CosmeticKey(RewardType type) {
    // Title is absent because Describe gives it a line with its own name. DescribeAll adds "s" to
    // these keys for counts above one, so a key added here needs a plural text in the localization
    // table too.
    switch (type) {
        case RewardType::Avatar: return "reward.avatar";
        case RewardType::Frame: return "reward.frame";
        case RewardType::UserbarBackground: return "reward.background";
        default: return "";
    }
}

}  // namespace

bool RewardDefinition::IsCosmetic(RewardType type, CosmeticKind& kind) {
    switch (type) {
        case RewardType::Avatar: kind = CosmeticKind::Avatar; return true;
        case RewardType::Frame: kind = CosmeticKind::Frame; return true;
        case RewardType::Title: kind = CosmeticKind::Title; return true;
        case RewardType::UserbarBackground: kind = CosmeticKind::UserbarBackground; return true;
        // The kind is written even on failure, so a caller that ignores the result still reads a
        // defined value.
        default: kind = CosmeticKind::Avatar; return false;
    }
}

std::string RewardDefinition::Describe(const GameConfig* config) const {
    const GameLanguage language = Loc::Language();
    switch (type) {
        case RewardType::Crystals: return Loc::Format("reward.crystals", amount);
        case RewardType::Avatar:
        case RewardType::Frame:
        case RewardType::UserbarBackground: return Loc::Get(CosmeticKey(type));
        case RewardType::Title: {
            const CosmeticDefinition* title =
                config && config->avatars ? config->avatars->Find(CosmeticKind::Title, id) : nullptr;
            return Loc::Format("reward.title", title ? title->displayName.Get(language) : id);
        }
        case RewardType::Booster: {
            // FindBooster sees only what the shop's sections list, so a booster that is in none of
            // them is described by its id.
            AssetPtr<BoosterDefinition> booster = config && config->shop ? config->shop->FindBooster(id) : nullptr;
            return Loc::Format("reward.booster", amount, booster ? booster->displayName.Get(language) : id);
        }
        case RewardType::SeriesCards:
            // The amount does not appear in this line.
            return Loc::Format("reward.series", config && config->cards ? config->cards->GetSeriesName(id, language) : id);
    }
    // Reached only when type holds a number outside the enumerators, since each of them returns
    // above.
    return {};
}

std::string RewardDefinition::DescribeAll(const std::vector<RewardDefinition>& rewards, const GameConfig* config) {
    std::vector<std::string> lines;
    // Wider than the int amounts, so adding up many large rewards does not overflow.
    long long crystals = 0;
    std::vector<std::pair<RewardType, int>> cosmeticCounts;  // in order of first appearance
    for (const RewardDefinition& reward : rewards) {
        switch (reward.type) {
            case RewardType::Booster:
            case RewardType::SeriesCards:
            case RewardType::Title: lines.push_back(reward.Describe(config)); break;
            case RewardType::Crystals: crystals += reward.amount; break;
            case RewardType::Avatar:
            case RewardType::Frame:
            case RewardType::UserbarBackground: {
                // Counts rewards, not their amounts. Frame, Avatar, Frame leaves (Frame, 2),
                // (Avatar, 1), which becomes the plural frame line with 2, then the plain avatar
                // line.
                auto counted = cosmeticCounts.begin();
                while (counted != cosmeticCounts.end() && counted->first != reward.type) ++counted;
                if (counted == cosmeticCounts.end()) cosmeticCounts.emplace_back(reward.type, 1);
                else ++counted->second;
                break;
            }
        }
    }
    // The total is known only after the loop, hence the insertion at the front. Rewards of 100 and
    // 50 give one line with 150; a total of zero or less gives none.
    if (crystals > 0) lines.insert(lines.begin(), Loc::Format("reward.crystals", crystals));
    for (const auto& [type, count] : cosmeticCounts) {
        const std::string key = CosmeticKey(type);
        // "reward.avatars" and the like take the count; one of a kind reads without a number.
        lines.push_back(count == 1 ? Loc::Get(key) : Loc::Format(key + "s", count));
    }
    std::string text;
    // The separator goes before each line but the first, so the text has no trailing newline and
    // an empty list gives an empty text.
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\n';
        text += lines[i];
    }
    return text;
}

void from_json(const nlohmann::json& j, RewardDefinition& r) {
    ReadField(j, "type", r.type);
    ReadField(j, "amount", r.amount);
    ReadField(j, "id", r.id);
}

}  // namespace Tavolin::Data

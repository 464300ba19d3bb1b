// Codes the player can type on the profile screen, each with the rewards it gives.
// One authored asset; typed codes match regardless of letter case and surrounding blanks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/RewardDefinition.hpp"

namespace Tavolin::Data {

struct CheatCodeDefinition {
    std::string code;
    std::string note;  // for the authors, never shown
    bool active = true;
    bool developmentOnly = false;  // invalid in a release build
    std::vector<RewardDefinition> rewards;
};

class CheatCodeDatabase {
public:
    std::vector<CheatCodeDefinition> codes;

    // White space trimmed at both ends, lower case by culture-independent rules (Cyrillic too).
    static std::string Normalize(std::string_view code);
    // The first active code that matches decides: a development-only code gives null outside
    // development builds, and no later duplicate is tried.
    const CheatCodeDefinition* Find(std::string_view code) const;
};

void from_json(const nlohmann::json& j, CheatCodeDefinition& code);
void from_json(const nlohmann::json& j, CheatCodeDatabase& database);

}  // namespace Tavolin::Data

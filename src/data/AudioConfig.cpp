/*
 * Picks the clip for a sound effect and fills the clip set from JSON resource paths. A clip absent
 * from the asset stays null, and the lookup relies on that null to choose a substitute.
 */
#include "data/AudioConfig.hpp"

#include "data/AssetRef.hpp"
#include "engine/audio/AudioClip.hpp"

namespace Tavolin::Data {

AudioConfig::Clip AudioConfig::Get(Sfx sfx) const {
    // Only two effects have a substitute, and it may be null as well: with neither reward nor
    // purchase authored, Reward gives null.
    switch (sfx) {
        case Sfx::Tab: return tab ? tab : click;
        case Sfx::Reward: return reward ? reward : purchase;
        case Sfx::Purchase: return purchase;
        case Sfx::PackOpen: return packOpen;
        case Sfx::CardFlip: return cardFlip;
        case Sfx::RareReveal: return rareReveal;
        case Sfx::Sell: return sell;
        case Sfx::Error: return error;
        // Click leaves the switch for the final return, which also answers a value outside the
        // enum.
        case Sfx::Click: break;
    }
    return click;
}

void from_json(const nlohmann::json& j, AudioConfig& c) {
    ReadRef(j, "loadingMusic", c.loadingMusic);
    ReadRef(j, "menuMusic", c.menuMusic);
    ReadRef(j, "click", c.click);
    ReadRef(j, "tab", c.tab);
    ReadRef(j, "purchase", c.purchase);
    ReadRef(j, "packOpen", c.packOpen);
    ReadRef(j, "cardFlip", c.cardFlip);
    ReadRef(j, "rareReveal", c.rareReveal);
    ReadRef(j, "sell", c.sell);
    ReadRef(j, "error", c.error);
    ReadRef(j, "reward", c.reward);
}

}  // namespace Tavolin::Data

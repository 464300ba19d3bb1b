// Weeks of a diligent player on the real backend, in memory: every free offer and crystal pack
// claimed each day, a few battles against the bot paid as the game pays them, every achievement
// claimed, duplicates sold and the crystals spent on the booster that promises the most new cards
// per crystal. Days pass on a fake clock and boosters come from the backend's own generator, so
// the content alone (prices, packs, offers, rewards, booster slots) decides how long the
// collection takes. tavolin-economy runs it over many players.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/GameConfig.hpp"

namespace Tavolin::Services {

class EconomySimulation {
public:
    struct Options {
        int days = 120;  // how long one player is followed
        int battlesPerDay = 5;
        // The share of battles won and drawn; the rest are lost. A new player's, by default.
        double winRate = 0.35;
        double drawRate = 0.30;
        bool sellDuplicates = true;
    };

    // One player's run. Days count from 1, the day the game was installed; 0 = not within the run.
    struct Player {
        int dayTo50 = 0;   // owns half of the catalogue's cards
        int dayTo90 = 0;
        int dayTo100 = 0;  // owns every card
        int firstBattleDay = 0;   // the first day a full deck could be built
        int oneTimeBoosterDay = 0;  // the first day a one-time booster (the silver collection) was bought
        int boostersBought = 0;
        // Crystals over the whole run, by where they came from and where they went.
        int64_t fromPacks = 0, fromOffers = 0, fromBattles = 0, fromRewards = 0, fromSales = 0;
        int64_t spent = 0;
        std::vector<int> ownedByDay;  // distinct cards owned at the end of each day

        bool operator==(const Player&) const = default;
    };

    EconomySimulation(std::shared_ptr<const Data::GameConfig> config, Options options);

    // One player from registration on; every draw follows from the seed. Installs a fake clock
    // for the run and puts the previous one back.
    Player Run(uint32_t seed) const;

    int CatalogueSize() const;

private:
    std::shared_ptr<const Data::GameConfig> _config;
    Options _options;
};

}  // namespace Tavolin::Services

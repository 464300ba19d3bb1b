// tavolin-economy: how many days a diligent player needs to collect the cards, with the shipped
// prices, packs, offers, rewards and boosters. Many simulated players each run the real backend
// in memory on a fake clock (services/EconomySimulation); this prints the days to half, nine
// tenths and all of the catalogue, as the median player and the spread around it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataAssets.hpp"
#include "data/GameConfig.hpp"
#include "engine/core/Random.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Resources.hpp"
#include "services/EconomySimulation.hpp"

namespace {

using namespace Tavolin;
using Services::EconomySimulation;

// Runs many independent simulated players and condenses their results into a few printed rows.
// main reads the options, loads the game's configuration, runs the players one after another with
// seeds drawn from a single generator, and keeps each result in one vector. The printing code then
// pulls one field at a time out of that vector, sorts the values and shows medians and
// percentiles. At least one player is required by the option check, and the statistics helpers
// rely on that because they index into the values without testing for an empty list.
constexpr const char* Usage =
    "Usage: tavolin-economy [--days N] [--players N] [--seed S] [--battles N] [--rates W/D/L]\n"
    "                       [--keep-duplicates] [--assets DIR]\n"
    "\n"
    "Follows N simulated players from registration for a number of days on the real backend and\n"
    "the shipped content. Each day a player claims every free offer and crystal pack, opens what\n"
    "it holds, sells its duplicates, claims every achievement, plays its battles against the bot\n"
    "(won, drawn or lost at the given rates, paid as the game pays them) and buys the booster\n"
    "that promises the most new cards per crystal, saving up when that one is too dear.\n"
    "Prints the days to 50, 90 and 100 % of the cards: the median player, the 10th to 90th\n"
    "percentile and the extremes. The same seed gives the same players.\n"
    "  --days N            days each player is followed (default 120)\n"
    "  --players N         simulated players (default 200)\n"
    "  --seed S            the first player's draws follow from it (default 1)\n"
    "  --battles N         battles a day (default 5)\n"
    "  --rates W/D/L       per cent of battles won, drawn, lost (default 35/30/35)\n"
    "  --keep-duplicates   never sells a card\n"
    "  --assets DIR        the built assets (default: TAVOLIN_ASSETS, else assets/ beside the program)\n"
    "Exit status 1 when the game's data cannot be loaded, 2 for a wrong command line.\n";

// Returns the exit status for a wrong command line, so main can print the message and leave in one
// return statement.
int Fail(const std::string& message) {
    std::fprintf(stderr, "tavolin-economy: %s\n%s", message.c_str(), Usage);
    return 2;
}

// Accepts a whole decimal number within low and high, both included. The value is written even
// when the result is false, so callers must not use it after a failure.
bool ParseInt(std::string_view text, long long low, long long high, long long& value) {
    if (text.empty()) return false;
    // strtoll needs a terminating zero, which a string_view cut out of a longer text does not have
    // at its end.
    const std::string copy(text);
    char* end = nullptr;
    value = std::strtoll(copy.c_str(), &end, 10);
    // Requiring the end of the text rejects "12x", where parsing stops at the x. A number too
    // large for long long is clamped to the type's limit by strtoll and then fails the range
    // check.
    return end && *end == '\0' && value >= low && value <= high;
}

// Splits "35/30/35" into whole per cents and returns the first two as 0.35 and 0.30. The share of
// lost battles is only checked, not returned, since it is what remains. Both outputs stay
// untouched when the text is rejected.
bool ParseRates(std::string_view text, double& win, double& draw) {
    long long parts[3];
    for (int i = 0; i < 3; ++i) {
        // The first two parts must end at a slash, while the third takes all that is left. A
        // fourth part as in "35/30/30/5" therefore reaches ParseInt as "30/5" and is refused.
        const size_t slash = i < 2 ? text.find('/') : text.size();
        if (slash == std::string_view::npos || !ParseInt(text.substr(0, slash), 0, 100, parts[i])) return false;
        // After the last part there is no slash to skip, so the length is capped; removing more
        // than the view holds is undefined.
        text.remove_prefix(std::min(text.size(), slash + 1));
    }
    // The sum is tested on the integers, before the division could bring in rounding.
    if (parts[0] + parts[1] + parts[2] != 100) return false;
    win = static_cast<double>(parts[0]) / 100.0;
    draw = static_cast<double>(parts[1]) / 100.0;
    return true;
}

// The value below which `share` of the sorted values lie; a day of 0 ("not reached") sorts last.
constexpr int NotReached = std::numeric_limits<int>::max();
// Needs a sorted list with at least one value, because size() - 1 would wrap around on an empty
// one.
int Percentile(const std::vector<int>& sorted, double share) {
    // Picks the nearest existing value and does not interpolate. With 200 values the share 0.5
    // gives 99.5, rounded to index 100, and 0.1 gives 19.9, rounded to index 20.
    const size_t index = static_cast<size_t>(std::lround(share * static_cast<double>(sorted.size() - 1)));
    return sorted[std::min(index, sorted.size() - 1)];
}

// A run of 120 days shows ">120" for a goal that was not reached, since the real day is unknown
// beyond that.
std::string DayText(int day, int days) { return day == NotReached ? ">" + std::to_string(days) : std::to_string(day); }

// Takes its own copy of the values, so replacing and sorting them here does not disturb the
// caller's data.
void PrintDays(const char* what, std::vector<int> values, int days) {
    // A day of 0 would sort as the fastest result. Turned into the largest int, it counts as the
    // slowest, so with 200 players the median itself reads as not reached once 100 of them miss
    // the goal.
    for (int& v : values)
        if (v == 0) v = NotReached;
    std::sort(values.begin(), values.end());
    const long missing = std::count(values.begin(), values.end(), NotReached);
    std::printf("%-22s %7s   %5s-%-5s  %5s-%-5s  %ld\n", what, DayText(Percentile(values, 0.5), days).c_str(),
                DayText(Percentile(values, 0.1), days).c_str(), DayText(Percentile(values, 0.9), days).c_str(),
                DayText(values.front(), days).c_str(), DayText(values.back(), days).c_str(), missing);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // For an even count this is the upper of the two middle values, index 100 of 200, with no
    // averaging. The list must not be empty.
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    // Options not given on the command line keep the defaults of this type, so the defaults named
    // in the usage text have to agree with them.
    EconomySimulation::Options options;
    long long players = 200, seed = 1;
    std::string assets;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Fetches the argument after the current one and moves i past it, so the loop does not
        // read it again as an option. At the end of the line it yields an empty view, which
        // ParseInt and ParseRates both refuse.
        const auto value = [&]() -> std::string_view { return i + 1 < argc ? std::string_view(argv[++i]) : std::string_view(); };
        long long n = 0;
        if (arg == "--help" || arg == "-h") {
            std::fputs(Usage, stdout);
            return 0;
        } else if (arg == "--days") {
            if (!ParseInt(value(), 1, 3650, n)) return Fail("--days needs a count from 1 to 3650");
            options.days = static_cast<int>(n);
        } else if (arg == "--players") {
            if (!ParseInt(value(), 1, 100000, players)) return Fail("--players needs a count from 1 to 100000");
        } else if (arg == "--seed") {
            // The upper limit is the largest 32-bit unsigned number, so the cast made for the
            // generator later loses nothing.
            if (!ParseInt(value(), 0, 0xffffffffLL, seed)) return Fail("--seed needs a number from 0 to 4294967295");
        } else if (arg == "--battles") {
            if (!ParseInt(value(), 0, 1000, n)) return Fail("--battles needs a count from 0 to 1000");
            options.battlesPerDay = static_cast<int>(n);
        } else if (arg == "--rates") {
            if (!ParseRates(value(), options.winRate, options.drawRate)) return Fail("--rates needs three per cents adding up to 100, as 35/30/35");
        } else if (arg == "--keep-duplicates") {
            options.sellDuplicates = false;
        } else if (arg == "--assets") {
            assets = std::string(value());
            // An empty folder has to be refused here, because further down an empty string means
            // that the option was not given.
            if (assets.empty()) return Fail("--assets needs a folder");
        } else {
            return Fail("unknown argument '" + std::string(arg) + "'");
        }
    }

    // Exists before the data is loaded, so that the lines logged on the way can be shown if
    // loading fails.
    Engine::LogCapture quiet;
    // The folder and the asset types are set up before the configuration is asked for, as loading
    // depends on both.
    if (!assets.empty()) Engine::Resources::SetRoot(assets);
    Data::RegisterDataAssetTypes();
    const std::shared_ptr<const Data::GameConfig> config = Data::GameConfig::Instance();
    // The tests run from left to right, so the cards are touched only when the configuration and
    // its card list exist. An empty catalogue counts as a failure too, as there would be nothing
    // to collect.
    if (!config || !config->cards || config->cards->Count() == 0) {
        for (const Engine::LogLine& line : quiet.Lines()) std::fprintf(stderr, "  %s\n", line.text.c_str());
        std::fprintf(stderr, "tavolin-economy: the game's cards did not load (assets: %s)\n",
                     Engine::Resources::Root().string().c_str());
        return 1;
    }

    const EconomySimulation simulation(config, options);
    // One generator hands out the seeds in order, so player number k depends on the starting seed
    // and k alone. Raising --players adds new players after the same first ones.
    Engine::Random seeds(static_cast<uint32_t>(seed));
    std::vector<EconomySimulation::Player> runs;
    runs.reserve(static_cast<size_t>(players));
    for (long long i = 0; i < players; ++i) {
        runs.push_back(simulation.Run(static_cast<uint32_t>(seeds.Next(0x7fffffff))));
        // Drops what the finished run logged; otherwise the lines of up to 100000 runs would pile
        // up in memory.
        quiet.Clear();
    }

    const int total = simulation.CatalogueSize();
    // Collects one int field from every run, chosen by a pointer to member, so each table row
    // needs only the field's name.
    const auto column = [&](int EconomySimulation::Player::*field) {
        std::vector<int> values;
        for (const auto& run : runs) values.push_back(run.*field);
        return values;
    };
    std::printf("players      %lld (seed %lld), each followed for %d days\n", players, seed, options.days);
    // The rates are stored as fractions, and printing without decimals also rounds away the error
    // of the multiplication: 0.29 * 100 comes out slightly below 29 and still prints as 29.
    std::printf("a day        %d battles (%.0f %% won, %.0f %% drawn), every offer, pack and reward claimed, %s\n",
                options.battlesPerDay, options.winRate * 100, options.drawRate * 100,
                options.sellDuplicates ? "duplicates sold" : "duplicates kept");
    std::printf("catalogue    %d cards\n\n", total);
    std::printf("%-22s %7s   %-11s  %-11s  %s\n", "", "median", "p10-p90", "min-max", "not reached");
    // The card counts in these labels round up in integer arithmetic: a catalogue of 201 gives 101
    // for half and (1809 + 9) / 10 = 181 for nine tenths.
    const std::string half = "50 % (" + std::to_string((total + 1) / 2) + " cards)";
    const std::string most = "90 % (" + std::to_string((total * 9 + 9) / 10) + " cards)";
    const std::string all = "100 % (" + std::to_string(total) + " cards)";
    PrintDays(half.c_str(), column(&EconomySimulation::Player::dayTo50), options.days);
    PrintDays(most.c_str(), column(&EconomySimulation::Player::dayTo90), options.days);
    PrintDays(all.c_str(), column(&EconomySimulation::Player::dayTo100), options.days);
    PrintDays("first full deck", column(&EconomySimulation::Player::firstBattleDay), options.days);
    PrintDays("one-time booster", column(&EconomySimulation::Player::oneTimeBoosterDay), options.days);

    std::printf("\ncards owned, median player, at the end of day:");
    // The days must stay in rising order, because the loop stops at the first one beyond the run.
    // With --days 10 it prints days 1, 2, 3 and 7.
    for (int d : {1, 2, 3, 7, 14, 21, 30, 45, 60, 90, 120, 180, 365}) {
        if (d > options.days) break;
        std::vector<int> owned;
        // Index 0 holds the end of day 1, hence the d - 1.
        for (const auto& run : runs) owned.push_back(run.ownedByDay[static_cast<size_t>(d - 1)]);
        std::sort(owned.begin(), owned.end());
        std::printf("%s %d: %d", d == 1 ? "" : ",", d, owned[owned.size() / 2]);
    }
    // Divides each player's total by the days and then takes the median. Every field is sorted on
    // its own, so the printed figures can come from different players and need not add up.
    const auto perDay = [&](int64_t EconomySimulation::Player::*field) {
        std::vector<double> values;
        for (const auto& run : runs) values.push_back(static_cast<double>(run.*field) / options.days);
        return Median(values);
    };
    // Undoes the division to get the median total. Dividing all totals by the same number of days
    // keeps their order, so the same player stays in the middle.
    const auto whole = [&](int64_t EconomySimulation::Player::*field) { return perDay(field) * options.days; };
    std::printf("\ncrystals a day, median player: packs %.0f, offers %.0f, battles %.0f\n",
                perDay(&EconomySimulation::Player::fromPacks), perDay(&EconomySimulation::Player::fromOffers),
                perDay(&EconomySimulation::Player::fromBattles));
    // Copied into doubles so that the same Median serves the booster count as well.
    std::vector<double> bought;
    for (const auto& run : runs) bought.push_back(run.boostersBought);
    std::printf("over the run, median player: rewards %.0f, sales %.0f, spent %.0f on %.0f boosters\n",
                whole(&EconomySimulation::Player::fromRewards), whole(&EconomySimulation::Player::fromSales),
                whole(&EconomySimulation::Player::spent), Median(bought));
    return 0;
}

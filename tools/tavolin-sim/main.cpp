// tavolin-sim: plays many complete battles of the real battle controller without a screen, the
// player's side played by an automatic player, to check that the cards and the bot are balanced.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "battle/BattleSimulation.hpp"
#include "engine/core/Time.hpp"
#include "engine/host/TestHost.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Resources.hpp"

namespace {

using namespace Tavolin;

constexpr const char* Usage =
    "Usage: tavolin-sim --battles N [--seed S] [--player greedy|random|mirror] [--art] [--table]\n"
    "                   [--trace] [--assets DIR]\n"
    "\n"
    "Plays N complete battles against the bot as fast as the machine allows and prints the\n"
    "victories, draws and defeats of the automatic player, the mean battle totals of both sides\n"
    "and the battles per second. Each battle gets a fresh 16-card deck drawn from the catalogue;\n"
    "the player owns every card once. The same seed plays the same battles.\n"
    "  --player greedy   plays the hand card and section that score most now (default)\n"
    "  --player random   makes any legal play\n"
    "  --player mirror   plays by the bot's own rules, so only the decks differ\n"
    "  --art             also loads every card's art while each battle loads (slower)\n"
    "  --table           plays on the real table, every card a widget (slower); fails when a\n"
    "                    widget is left behind after a battle\n"
    "  --trace           prints every banner and score of the battles as they happen\n"
    "  --assets DIR      the built assets (default: TAVOLIN_ASSETS, else assets/ beside the program)\n"
    "Exit status 1 when the game's data cannot be loaded or a battle does not end, 2 for a wrong\n"
    "command line.\n";

bool ParseCount(std::string_view text, long long& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    const std::string copy(text);
    value = std::strtoll(copy.c_str(), &end, 10);
    return end && *end == '\0';
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "tavolin-sim: %s\n%s", message.c_str(), Usage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    long long battles = -1;
    long long seed = 1;
    UI::BattleSimulation::Options options;
    std::string assets;
    bool trace = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const auto value = [&]() -> std::string_view { return i + 1 < argc ? std::string_view(argv[++i]) : std::string_view(); };
        if (arg == "--help" || arg == "-h") {
            std::fputs(Usage, stdout);
            return 0;
        } else if (arg == "--battles") {
            if (!ParseCount(value(), battles) || battles < 1 || battles > 10'000'000) return Fail("--battles needs a count from 1 up");
        } else if (arg == "--seed") {
            if (!ParseCount(value(), seed) || seed < 0 || seed > 0xffffffffLL) return Fail("--seed needs a number from 0 to 4294967295");
        } else if (arg == "--player") {
            const std::string_view style = value();
            if (style == "greedy") options.style = UI::BattleAutoPlayer::Style::Greedy;
            else if (style == "random") options.style = UI::BattleAutoPlayer::Style::Random;
            else if (style == "mirror") options.style = UI::BattleAutoPlayer::Style::Mirror;
            else return Fail("--player is greedy, random or mirror");
        } else if (arg == "--trace") {
            trace = true;
        } else if (arg == "--art") {
            options.preloadArt = true;
        } else if (arg == "--table") {
            options.table = true;
        } else if (arg == "--assets") {
            assets = std::string(value());
            if (assets.empty()) return Fail("--assets needs a folder");
        } else {
            return Fail("unknown argument '" + std::string(arg) + "'");
        }
    }
    if (battles < 1) return Fail("--battles is required");
    options.seed = static_cast<uint32_t>(seed);

    // The battles' own messages (banners are not logged, toasts are) would drown the report.
    Engine::LogCapture quiet;
    Engine::TestHost host;
    // The longest frame the engine allows: the game runs as many seconds per frame as it can.
    host.SetFrameSeconds(Engine::Time::MaximumDeltaTime);
    if (!assets.empty()) Engine::Resources::SetRoot(assets);

    UI::BattleSimulation sim(host, options);
    std::string error;
    const auto printLog = [&quiet] {
        for (const Engine::LogLine& line : quiet.Lines()) std::fprintf(stderr, "  %s\n", line.text.c_str());
    };
    if (!sim.Prepare(error)) {
        printLog();
        std::fprintf(stderr, "tavolin-sim: %s (assets: %s)\n", error.c_str(), Engine::Resources::Root().string().c_str());
        return 1;
    }

    Engine::SubscriptionSet traced;
    if (trace) {
        UI::BattleController& battle = sim.Controller();
        traced += battle.BannerShown().Subscribe([](const std::string& text) {
            std::string line = text;
            for (char& c : line)
                if (c == '\n') c = ' ';
            std::printf("[%7.2f] %s\n", Engine::Time::GameTime(), line.c_str());
        });
        traced += battle.FloatSpawned().Subscribe([&battle](UI::BattleSide side, const std::string& text) {
            std::printf("[%7.2f]   %s %s  (round %lld : %lld)\n", Engine::Time::GameTime(),
                        side == UI::BattleSide::Player ? "player" : "bot   ", text.c_str(),
                        static_cast<long long>(battle.RoundPoints(UI::BattleSide::Player)),
                        static_cast<long long>(battle.RoundPoints(UI::BattleSide::Bot)));
        });
    }

    long long wins = 0, draws = 0, defeats = 0, frames = 0;
    double playerSum = 0, botSum = 0;
    const auto start = std::chrono::steady_clock::now();
    for (long long i = 0; i < battles; ++i) {
        UI::BattleSimulation::Battle battle;
        if (!sim.Play(battle, error)) {
            printLog();
            std::fprintf(stderr, "tavolin-sim: battle %lld: %s\n", i + 1, error.c_str());
            return 1;
        }
        (battle.outcome > 0 ? wins : battle.outcome < 0 ? defeats : draws) += 1;
        playerSum += static_cast<double>(battle.playerTotal);
        botSum += static_cast<double>(battle.botTotal);
        frames += battle.frames;
        quiet.Clear();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double n = static_cast<double>(battles);

    std::printf("battles      %lld (seed %lld, player %s)\n", battles, seed,
                options.style == UI::BattleAutoPlayer::Style::Greedy   ? "greedy"
                : options.style == UI::BattleAutoPlayer::Style::Random ? "random"
                                                                       : "mirror");
    std::printf("victories    %lld (%.1f %%)\n", wins, 100.0 * static_cast<double>(wins) / n);
    std::printf("draws        %lld (%.1f %%)\n", draws, 100.0 * static_cast<double>(draws) / n);
    std::printf("defeats      %lld (%.1f %%)\n", defeats, 100.0 * static_cast<double>(defeats) / n);
    std::printf("mean totals  player %.1f, bot %.1f\n", playerSum / n, botSum / n);
    std::printf("game time    %.1f s per battle (%.0f frames)\n", static_cast<double>(frames) / n * host.GetFrameSeconds(),
                static_cast<double>(frames) / n);
    std::printf("speed        %.1f battles per second (%.2f s in all)\n", n / seconds, seconds);
    return 0;
}

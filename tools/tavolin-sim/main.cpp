// tavolin-sim: plays many complete battles against the bot without a screen, the player's side
// played by an automatic player, to check that the cards and the bot are balanced. Battles run on
// the battle's model alone; --table plays them on the real battle controller and table instead.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "battle/BattleSimulation.hpp"
#include "data/DataAssets.hpp"
#include "data/GameConfig.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Resources.hpp"
#include "engine/host/TestHost.hpp"
#include "ui/battle/BattleTableSimulation.hpp"

namespace {

using namespace Tavolin;

// The text goes to stdout with status 0 for --help, and to stderr after an error through Fail. It
// holds a bare percent sign, so it must not be used as a printf format: Fail passes it as a %s
// argument and the help option uses fputs.
constexpr const char* Usage =
    "Usage: tavolin-sim --battles N [--seed S] [--player greedy|random|mirror|search] [--budget N]\n"
    "                   [--bot easy|normal|hard] [--bot-budget N] [--art] [--table] [--trace]\n"
    "                   [--assets DIR]\n"
    "\n"
    "Plays N complete battles against the bot as fast as the machine allows and prints the\n"
    "victories, draws and defeats of the automatic player (each with its 95 % Wilson interval),\n"
    "how the drawn battles were drawn, the mean battle totals of both sides and the battles per\n"
    "second. Each battle gets a fresh 16-card deck drawn from the catalogue; the player owns every\n"
    "card once. The same seed plays the same battles.\n"
    "  --player greedy   plays the hand card and section that score most now (default)\n"
    "  --player random   makes any legal play\n"
    "  --player mirror   plays by the bot's own rules, so only the decks differ\n"
    "  --player search   looks ahead: deals out battles that agree with what the player sees and\n"
    "                    plays each candidate on them to the end\n"
    "  --budget N        the searching player's playouts per decision (default 400)\n"
    "  --bot normal      the bot of the game (default); easy answers as if it moved first and keeps\n"
    "                    its stop rule in the last round; hard looks ahead as the searching player\n"
    "                    does, from what the bot sees\n"
    "  --bot-budget N    the hard bot's playouts per decision (default 400)\n"
    "  --table           plays on the real battle controller and table, every card a widget,\n"
    "                    frame by frame (much slower); fails when a widget is left behind\n"
    "  --art             with --table, also loads every card's art while each battle loads\n"
    "  --trace           prints every event of the battles as they happen\n"
    "  --assets DIR      the built assets (default: TAVOLIN_ASSETS, else assets/ beside the program)\n"
    "Exit status 1 when the game's data cannot be loaded or a battle does not end, 2 for a wrong\n"
    "command line.\n";

// Reads a whole decimal number. Empty text is refused first because strtoll would consume nothing,
// leave end on the terminator and so pass as 0. The copy gives strtoll the terminator a
// string_view need not have. "12x" fails since end stops at the x, yet value is already 12 by
// then, so callers must not use it after false. A number too large for long long saturates and
// still returns true; the callers' range checks turn it away.
bool ParseCount(std::string_view text, long long& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    const std::string copy(text);
    value = std::strtoll(copy.c_str(), &end, 10);
    return end && *end == '\0';
}

// Returns the exit status for a wrong command line, so main can write "return Fail(...)" in one
// step.
int Fail(const std::string& message) {
    std::fprintf(stderr, "tavolin-sim: %s\n%s", message.c_str(), Usage);
    return 2;
}

// Greedy leaves the switch for the last return, so the function yields a name for every value.
// With no default label, a compiler can warn when a new style is not handled here.
const char* StyleName(UI::AutoPlayer::Style style) {
    switch (style) {
    case UI::AutoPlayer::Style::Random: return "random";
    case UI::AutoPlayer::Style::Mirror: return "mirror";
    case UI::AutoPlayer::Style::Search: return "search";
    case UI::AutoPlayer::Style::Greedy: break;
    }
    return "greedy";
}

const char* LevelName(UI::BotLevel level) {
    switch (level) {
    case UI::BotLevel::Easy: return "easy";
    case UI::BotLevel::Hard: return "hard";
    case UI::BotLevel::Normal: break;
    }
    return "normal";
}

// A count out of n as a percentage with its 95 % Wilson score interval.
std::string Share(long long k, long long n) {
    // The two-sided 95 % point of the normal distribution: 2.5 % lies beyond it at each end.
    const double z = 1.959963984540054;
    // n must not be 0, since everything below divides by it; main refuses fewer than one battle
    // before it gets here.
    const double nn = static_cast<double>(n);
    const double p = static_cast<double>(k) / nn;
    // The centre is pulled from p towards one half, more strongly for small n, which keeps the
    // interval within 0 to 100 %. For 50 of 100 the centre stays 0.5 and half is about 0.096,
    // printed as 40.4 … 59.6. For 0 of 10 centre and half are both about 0.139, so the interval is
    // 0.0 … 27.8 and not an empty one at zero.
    const double centre = (p + z * z / (2 * nn)) / (1 + z * z / nn);
    const double half = z * std::sqrt(p * (1 - p) / nn + z * z / (4 * nn * nn)) / (1 + z * z / nn);
    char text[96];
    std::snprintf(text, sizeof text, "%lld (%.1f %%, 95 %% %.1f … %.1f)", k, 100 * p, 100 * (centre - half), 100 * (centre + half));
    return text;
}

// "bot" is padded to the six letters of "player" so that the trace's columns line up.
const char* SideName(UI::BattleSide side) { return side == UI::BattleSide::Player ? "player" : "bot   "; }

// One line an event, as the trace shows it.
void PrintEvent(const UI::BattleEvent& e) {
    using Kind = UI::BattleEventKind;
    // An event may carry no card definition; the empty string keeps the %s arguments below valid.
    const char* name = e.card.def ? e.card.def->id.c_str() : "";
    switch (e.kind) {
    case Kind::RoundStarted: std::printf("round %d\n", e.value); break;
    case Kind::CardPlayed: std::printf("  %s plays %s into section %d\n", SideName(e.side), name, e.section); break;
    case Kind::CardScored:
    case Kind::CardRescored: std::printf("  %s %s scores %lld\n", SideName(e.side), name, static_cast<long long>(e.points)); break;
    case Kind::CardMoved: std::printf("  %s %s moves from section %d to %d\n", SideName(e.side), name, e.section, e.to); break;
    case Kind::RoundEnded:
        std::printf("round %s, sections %d : %d\n", e.value > 0 ? "won" : e.value < 0 ? "lost" : "drawn", e.playerCats, e.botCats);
        break;
    case Kind::BattleEnded: std::printf("battle %s\n", e.value > 0 ? "won" : e.value < 0 ? "lost" : "drawn"); break;
    // These kinds are listed so that they print nothing; without their labels they would reach the
    // default case and print whenever they had a key.
    case Kind::CardDrawn:
    case Kind::DrawStepEnded:
    case Kind::TurnEnded:
    case Kind::TurnSkipped: break;
    default:
        // Any other kind is shown by its key. The key is printed by length, so it needs no
        // terminator, and precision for %.*s must be an int, hence the cast.
        if (!e.key.empty()) std::printf("  %s %.*s %s\n", SideName(e.side), static_cast<int>(e.key.size()), e.key.data(), name);
        break;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // -1 means the option was not given, which the check after the loop refuses.
    long long battles = -1;
    long long seed = 1;
    UI::BattleTableSimulation::Options table;
    UI::AutoPlayer::Style style = UI::AutoPlayer::Style::Greedy;
    long long budget = UI::SearchPlayer::DefaultBudget;
    UI::BotLevel bot = UI::BotLevel::Normal;
    // 0 means the option was not given, as the parser accepts only 1 and up; the --table check
    // relies on this.
    long long botBudget = 0;
    bool onTable = false;
    std::string assets;
    bool trace = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the following argument as the option's value and moves i past it, so it must be
        // called just once per option. At the end of the line it returns an empty view, which
        // every caller refuses. The next argument is taken whatever it looks like: in "--seed
        // --trace" the text "--trace" is read as the seed and fails to parse.
        const auto value = [&]() -> std::string_view { return i + 1 < argc ? std::string_view(argv[++i]) : std::string_view(); };
        if (arg == "--help" || arg == "-h") {
            std::fputs(Usage, stdout);
            return 0;
        } else if (arg == "--battles") {
            if (!ParseCount(value(), battles) || battles < 1 || battles > 10'000'000) return Fail("--battles needs a count from 1 up");
        } else if (arg == "--seed") {
            // The limit is the largest 32-bit value, because the seed is later cast to uint32_t; a
            // larger one would wrap and play other battles than the report's seed says.
            if (!ParseCount(value(), seed) || seed < 0 || seed > 0xffffffffLL) return Fail("--seed needs a number from 0 to 4294967295");
        } else if (arg == "--player") {
            const std::string_view name = value();
            if (name == "greedy") style = UI::AutoPlayer::Style::Greedy;
            else if (name == "random") style = UI::AutoPlayer::Style::Random;
            else if (name == "mirror") style = UI::AutoPlayer::Style::Mirror;
            else if (name == "search") style = UI::AutoPlayer::Style::Search;
            else return Fail("--player is greedy, random, mirror or search");
        } else if (arg == "--budget") {
            // The upper limit also keeps the later cast to int lossless.
            if (!ParseCount(value(), budget) || budget < 1 || budget > 1'000'000) return Fail("--budget needs a count from 1 to 1000000");
        } else if (arg == "--bot") {
            const std::string_view name = value();
            if (name == "easy") bot = UI::BotLevel::Easy;
            else if (name == "normal") bot = UI::BotLevel::Normal;
            else if (name == "hard") bot = UI::BotLevel::Hard;
            else return Fail("--bot is easy, normal or hard");
        } else if (arg == "--bot-budget") {
            if (!ParseCount(value(), botBudget) || botBudget < 1 || botBudget > 1'000'000)
                return Fail("--bot-budget needs a count from 1 to 1000000");
        } else if (arg == "--trace") {
            trace = true;
        } else if (arg == "--art") {
            table.preloadArt = true;
        } else if (arg == "--table") {
            onTable = true;
        } else if (arg == "--assets") {
            assets = std::string(value());
            if (assets.empty()) return Fail("--assets needs a folder");
        } else {
            return Fail("unknown argument '" + std::string(arg) + "'");
        }
    }
    // Checks that concern several options wait until the loop is done, so the options can come in
    // any order.
    if (battles < 1) return Fail("--battles is required");
    if (table.preloadArt && !onTable) return Fail("--art needs --table");
    // The table's controller sets its battles up itself, with the game's bot.
    if (onTable && (bot != UI::BotLevel::Normal || botBudget > 0)) return Fail("--table plays the normal bot only");
    table.seed = static_cast<uint32_t>(seed);
    table.style = style;

    // Loading the cards logs nothing a balance run needs; the battles' own messages would drown the report.
    Engine::LogCapture quiet;
    // Replays the captured messages when a run fails, as they would otherwise stay hidden. The
    // capture is held by reference, so the lines are those present at the time of the call.
    const auto printLog = [&quiet] {
        for (const Engine::LogLine& line : quiet.Lines()) std::fprintf(stderr, "  %s\n", line.text.c_str());
    };
    // The root has to be set before either branch below starts loading.
    if (!assets.empty()) Engine::Resources::SetRoot(assets);

    long long wins = 0, draws = 0, defeats = 0;
    long long playerSum = 0, botSum = 0;
    long long drawnByRounds[3] = {};  // drawn battles at 0–0, 1–1 and 2–2 rounds
    bool roundsKnown = false;
    // The nested conditional yields the counter itself, not a copy, so += changes exactly one of
    // the three and together they add up to the battles played.
    const auto count = [&](int outcome, int64_t player, int64_t botTotal) {
        (outcome > 0 ? wins : outcome < 0 ? defeats : draws) += 1;
        playerSum += player;
        botSum += botTotal;
    };
    double framesPerBattle = 0, frameSeconds = 0;
    // Set in each branch just before its loop, so loading and preparing do not count towards the
    // speed.
    std::chrono::steady_clock::time_point start;

    if (onTable) {
        Engine::TestHost host;
        // The longest frame the engine allows: the game runs as many seconds per frame as it can.
        host.SetFrameSeconds(Engine::Time::MaximumDeltaTime);
        // Read back from the host, so the game time in the report uses the frame length really in
        // force.
        frameSeconds = host.GetFrameSeconds();
        UI::BattleTableSimulation sim(host, table);
        std::string error;
        if (!sim.Prepare(error)) {
            printLog();
            std::fprintf(stderr, "tavolin-sim: %s (assets: %s)\n", error.c_str(), Engine::Resources::Root().string().c_str());
            return 1;
        }
        // Declared after sim, so it is destroyed before it.
        Engine::SubscriptionSet traced;
        if (trace) {
            UI::BattleController& battle = sim.Controller();
            traced += battle.BannerShown().Subscribe([](const std::string& text) {
                // Banners can span lines; the breaks become spaces in a copy to keep one trace
                // line per banner.
                std::string line = text;
                for (char& c : line)
                    if (c == '\n') c = ' ';
                std::printf("[%7.2f] %s\n", Engine::Time::GameTime(), line.c_str());
            });
            // The name battle goes out of scope with this block, but capturing a reference by
            // reference binds to the controller itself, so the handler stays valid as long as the
            // controller lives.
            traced += battle.FloatSpawned().Subscribe([&battle](UI::BattleSide side, const std::string& text) {
                std::printf("[%7.2f]   %s %s  (round %lld : %lld)\n", Engine::Time::GameTime(), SideName(side), text.c_str(),
                            static_cast<long long>(battle.RoundPoints(UI::BattleSide::Player)),
                            static_cast<long long>(battle.RoundPoints(UI::BattleSide::Bot)));
            });
        }
        long long frames = 0;
        start = std::chrono::steady_clock::now();
        for (long long i = 0; i < battles; ++i) {
            UI::BattleTableSimulation::Result battle;
            // One failed battle ends the whole run without a report, since shares over fewer
            // battles than asked for would mislead.
            if (!sim.Play(battle, error)) {
                printLog();
                std::fprintf(stderr, "tavolin-sim: battle %lld: %s\n", i + 1, error.c_str());
                return 1;
            }
            count(battle.outcome, battle.playerTotal, battle.botTotal);
            frames += battle.frames;
            // Drops the finished battle's messages, so a later failure prints only what was logged
            // since and the capture does not grow over a long run.
            quiet.Clear();
        }
        framesPerBattle = static_cast<double>(frames) / static_cast<double>(battles);
    } else {
        Data::RegisterDataAssetTypes();
        const std::shared_ptr<const Data::GameConfig> config = Data::GameConfig::Instance();
        // The order matters: each test guards the pointer used by the next. The player owns every
        // card once, so a catalogue smaller than a full deck could not fill one.
        if (!config || !config->cards || static_cast<int>(config->cards->cards.size()) < config->deckMaxSize) {
            printLog();
            std::fprintf(stderr, "tavolin-sim: the game's cards did not load (a configuration with a full deck's worth of cards is needed) (assets: %s)\n",
                         Engine::Resources::Root().string().c_str());
            return 1;
        }
        UI::BattleSimulation sim(config->cards->cards, {.seed = static_cast<uint32_t>(seed),
                                                        .style = style,
                                                        .deckSize = config->deckMaxSize,
                                                        .budget = static_cast<int>(budget),
                                                        .bot = bot,
                                                        .botBudget = static_cast<int>(botBudget)});
        roundsKnown = true;
        UI::BattleLog log;
        start = std::chrono::steady_clock::now();
        for (long long i = 0; i < battles; ++i) {
            // Without --trace no log is handed over, so no events are collected here.
            const UI::BattleSimulation::Result battle = sim.Play(trace ? &log : nullptr);
            if (trace) {
                std::printf("--- battle %lld\n", i + 1);
                for (const UI::BattleEvent& e : log.events) PrintEvent(e);
                // The same log serves every battle; emptying it keeps one battle's events out of
                // the next one's trace.
                log.Clear();
            }
            count(battle.outcome, battle.playerTotal, battle.botTotal);
            // In a draw both sides have equally many rounds, so the player's count alone picks the
            // slot. The range test protects the three-element array; a draw outside it would still
            // count in draws.
            if (battle.outcome == 0 && battle.playerRounds >= 0 && battle.playerRounds <= 2) drawnByRounds[battle.playerRounds] += 1;
        }
    }
    // The interval includes the printing of any trace, and the teardown of the simulation at the
    // end of its branch.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double n = static_cast<double>(battles);

    std::printf("battles      %lld (seed %lld, player %s, bot %s%s)\n", battles, seed, StyleName(style), LevelName(bot),
                onTable ? ", on the table" : "");
    std::printf("victories    %s\n", Share(wins, battles).c_str());
    std::printf("draws        %s\n", Share(draws, battles).c_str());
    std::printf("defeats      %s\n", Share(defeats, battles).c_str());
    // The 2–2 share is taken of all battles, not of the draws: 45 such draws among 60 draws in
    // 1000 battles print as 4.5 %, not 75 %. The table's run does not count rounds, so the line is
    // left out there.
    if (roundsKnown)
        std::printf("drawn at     2–2 rounds %s, 1–1 %lld, 0–0 %lld\n", Share(drawnByRounds[2], battles).c_str(), drawnByRounds[1],
                    drawnByRounds[0]);
    std::printf("mean totals  player %.1f, bot %.1f\n", static_cast<double>(playerSum) / n, static_cast<double>(botSum) / n);
    // The exact sums reveal a difference between two runs that the rounded means could hide.
    std::printf("sum totals   player %lld, bot %lld\n", playerSum, botSum);
    if (onTable)
        std::printf("game time    %.1f s per battle (%.0f frames)\n", framesPerBattle * frameSeconds, framesPerBattle);
    std::printf("speed        %.1f battles per second (%.2f s in all)\n", n / seconds, seconds);
    return 0;
}

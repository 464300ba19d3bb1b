/*
 * Turns the program's arguments into a CommandLineResult and builds the help text that describes
 * them. The parser walks the arguments once from left to right, splits each into a name and
 * perhaps an inline value, and writes what it reads straight into the options. The first bad
 * argument sets the error text and returns at once, so the options then hold only what was read up
 * to there, and a caller has to look at the error before using them. The rule that ties two
 * options together is checked after the walk.
 */
#include "engine/host/CommandLine.hpp"

#include <charconv>
#include <sstream>

namespace Tavolin::Engine {

namespace {
// from_chars skips no blanks and takes no plus sign, and the end check refuses leftovers: "12"
// passes, "12a" fails although out already holds 12, and an empty text fails with out untouched.
// Numbers beyond the range of int fail too.
bool ParseInt(const std::string& text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Cuts at the first x: "540x960" gives 540 and 960, while "540x960x2" fails because "960x2" is not
// a whole number. Both bounds are inclusive. w and h are written before the range check, so they
// can change even when the result is false.
bool ParseSize(const std::string& text, int& w, int& h) {
    size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    return ParseInt(text.substr(0, x), w) && ParseInt(text.substr(x + 1), h) && w >= 64 && h >= 64 && w <= 16384 &&
           h <= 16384;
}
}  // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
    CommandLineResult r;
    HostOptions& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Options that take a value accept "--name value" and "--name=value".
        std::string name = a, value;
        bool inlineValue = false;
        // rfind from position 0 can match only at the start, so this tests for the leading dashes.
        // The cut is at the first equals sign: "--script=a=b" gives the name "--script" and the
        // value "a=b".
        if (size_t eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = a.substr(0, eq);
            value = a.substr(eq + 1);
            inlineValue = true;
        }
        // An option that takes a value calls this before it reads value. Advancing i keeps the
        // loop from reading that value as an option of its own. Whatever comes next is taken, so
        // "--frames --stats" fails as a bad number, not as a missing one.
        auto takeValue = [&]() -> bool {
            if (inlineValue) return true;
            if (i + 1 >= args.size()) {
                r.error = name + " needs a value";
                return false;
            }
            value = args[++i];
            return true;
        };
        if (name == "--help" || name == "-h") o.help = true;
        else if (name == "--version") o.version = true;
        else if (name == "--headless") o.headless = true;
        else if (name == "--stats") o.stats = true;
        else if (name == "--no-vsync") o.vsync = false;
        else if (name == "--frames") {
            if (!takeValue()) return r;
            // Zero is allowed and makes Host::Run return without a frame. Negative numbers are
            // refused because -1 in HostOptions already means no limit.
            if (!ParseInt(value, o.frames) || o.frames < 0) {
                r.error = "--frames needs a whole number of frames, not \"" + value + "\"";
                return r;
            }
        } else if (name == "--size") {
            if (!takeValue()) return r;
            if (!ParseSize(value, o.width, o.height)) {
                r.error = "--size needs WIDTHxHEIGHT between 64 and 16384, such as 540x960, not \"" + value + "\"";
                return r;
            }
        } else if (name == "--data-dir") {
            if (!takeValue()) return r;
            // "--data-dir=" gets here, since takeValue accepts an inline value without looking at
            // it.
            if (value.empty()) {
                r.error = "--data-dir needs a folder";
                return r;
            }
            o.dataDir = value;
        } else if (name == "--scene") {
            if (!takeValue()) return r;
            o.scene = value;
        } else if (name == "--script") {
            if (!takeValue()) return r;
            o.script = value;
        } else if (name == "--shots") {
            if (!takeValue()) return r;
            o.shots = value;
        } else if (name == "--lang") {
            if (!takeValue()) return r;
            if (value != "ru" && value != "en") {
                r.error = "--lang takes ru or en, not \"" + value + "\"";
                return r;
            }
            o.lang = value;
        } else if (name == "--seed") {
            if (!takeValue()) return r;
            std::uint32_t seed = 0;
            // Parsed as unsigned, so "-1" is no number here and 4294967296 is out of range. The
            // local keeps o.seed unset on failure, and the optional tells a given 0 from no seed
            // at all.
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
            if (ec != std::errc() || end != value.data() + value.size()) {
                r.error = "--seed needs a whole number from 0 to 4294967295, not \"" + value + "\"";
                return r;
            }
            o.seed = seed;
        } else {
            r.error = "unknown option \"" + a + "\" (see --help)";
            return r;
        }
    }
    // Checked after the loop so that --script and --headless may come in either order.
    if (!o.script.empty() && !o.headless) r.error = "--script runs headless: add --headless";
    return r;
}

// Defaults and limits are plain text here: 540x960 repeats width and height of HostOptions, so a
// change there or in the parser has to be made here too.
std::string CommandLineHelp(const std::string& program) {
    std::ostringstream s;
    s << "Usage: " << program << " [OPTIONS]\n"
      << "Tavolin, a collectible card game. Without options it opens a 540x960 window.\n\n"
      << "Options:\n"
      << "  --headless         run without a window and without an audio device, in fixed\n"
      << "                     frames of 1/60 s (for tests and scripted runs)\n"
      << "  --frames N         stop after N frames and exit 0\n"
      << "  --size WxH         window (or headless screen) size in pixels, default 540x960\n"
      << "  --data-dir DIR     keep the save file and settings in DIR instead of the\n"
      << "                     per-user folder (the TAVOLIN_DATA_DIR variable does the same)\n"
      << "  --scene NAME       start in the scene NAME instead of the first one (demo: every\n"
      << "                     widget of the engine)\n"
      << "  --lang ru|en       interface language for this run\n"
      << "  --script FILE      follow the commands in FILE, one a line, then exit (needs\n"
      << "                     --headless); exit code 1 when a command or expectation fails:\n"
      << "                       wait SECONDS | frames N | tap PATH | tap X Y |\n"
      << "                       drag FROM TO | type TEXT | key NAME | shot NAME |\n"
      << "                       expect-text PATH TEXT | expect-active PATH | dump\n"
      << "                     PATH names objects from the scene root (Canvas/NavBar/Shop),\n"
      << "                     // at any depth (Canvas//ConfirmPopup//Ok); X Y are\n"
      << "                     reference-canvas units (1080x1920, origin top-left)\n"
      << "  --shots DIR        folder for the PNG files of a script's shot commands\n"
      << "  --stats            at exit, print frame times by phase (p50, p95, max), the\n"
      << "                     present and sleep waits apart, draws and texture changes\n"
      << "                     per frame, peak resident memory, and when the first frame\n"
      << "                     and each scene's first frame showed after the process started\n"
      << "  --no-vsync         do not wait for the display when presenting (for measuring)\n"
      << "  --seed N           start every random draw of the run (bot, boosters, shuffles)\n"
      << "                     from N, so a script plays the same way every time\n"
      << "  --version          print the version and exit\n"
      << "  -h, --help         print this help and exit\n\n"
      << "Environment:\n"
      << "  TAVOLIN_DATA_DIR   data folder, when --data-dir is not given\n"
      << "  TAVOLIN_ASSETS     folder of the shipped assets (default: assets/ beside the program)\n";
    return s.str();
}

}  // namespace Tavolin::Engine

// The game's command line: parsed into HostOptions, with the help text kept beside the parser
// so that every option is documented where it is read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Tavolin::Engine {

struct HostOptions {
    bool headless = false;
    int frames = -1;  // -1: until the game quits (or the window closes)
    int width = 540;
    int height = 960;
    std::filesystem::path dataDir;  // empty: the platform's per-user folder
    std::string scene;              // empty: the game's first scene
    std::filesystem::path script;   // scripted run: commands to follow, then exit
    std::filesystem::path shots;    // where a script's screenshots go
    std::string lang;               // "ru" or "en": the interface language for this run
    bool stats = false;             // print frame, drawing and memory figures at exit
    bool vsync = true;              // off: present without waiting for the display (measuring)
    std::optional<std::uint32_t> seed;  // every generator of the run starts from it (repeatable runs)
    bool help = false;
    bool version = false;
};

struct CommandLineResult {
    HostOptions options;
    std::string error;  // empty when the command line was understood
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& args);
std::string CommandLineHelp(const std::string& program);

}  // namespace Tavolin::Engine

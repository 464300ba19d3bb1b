// Scripted headless runs: one command a line (wait, frames, tap, drag, type, key, shot,
// expect-text, expect-active, dump). Each command prints one line; a failed command or
// expectation stops the run with exit code 1 and the reason.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace Tavolin::Engine {

class Host;
class GameObject;

class ScriptRunner {
public:
    ScriptRunner(Host& host, std::filesystem::path shotsDir, std::ostream& out);

    // Runs a script file; returns the process exit code (0 all passed, 1 a failure).
    int RunFile(const std::filesystem::path& script);
    int Run(const std::vector<std::string>& lines);

    // Splits a command line into words; double quotes keep spaces ("Play now").
    static std::vector<std::string> Split(const std::string& line);
    // Canvas coordinates (units of the 1080 x 1920 reference canvas, origin top-left, y down)
    // to screen pixels.
    static Vec2 CanvasToScreen(Vec2 canvasPoint);

private:
    bool Execute(const std::vector<std::string>& words, std::string& result);
    bool ResolvePoint(const std::vector<std::string>& words, size_t& index, Vec2& screen, std::string& error);
    void Frames(int count);
    std::string Dump() const;

    Host& _host;
    std::filesystem::path _shotsDir;
    std::ostream& _out;
};

}  // namespace Tavolin::Engine

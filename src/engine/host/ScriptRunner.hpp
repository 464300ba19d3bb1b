// Scripted headless runs: one command a line (wait, frames, tap, drag, type, key, shot,
// expect-text, expect-active, dump). Each command prints one line; a failed command or
// expectation stops the run with exit code 1 and the reason.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace Tavolin::Engine {

class Host;
class GameObject;
class TestHost;

class ScriptRunner {
public:
    // What a script drives: whole frames of 1/60 s, input run in the next frame's input phase,
    // and the colour shots are cleared to.
    struct Driver {
        std::function<void()> frame;
        std::function<void(std::function<void()>)> queueInput;
        std::function<Color()> clearColor;
    };
    // The most one wait or frames command may ask for: an hour of game time.
    static constexpr int MaxFrames = 60 * 60 * 60;

    ScriptRunner(Host& host, std::filesystem::path shotsDir, std::ostream& out);
    ScriptRunner(TestHost& host, std::filesystem::path shotsDir, std::ostream& out);
    ScriptRunner(Driver driver, std::filesystem::path shotsDir, std::ostream& out);

    // Runs a script file; returns the process exit code (0 all passed, 1 a failure, a file that
    // cannot be read or one without a single command).
    int RunFile(const std::filesystem::path& script);
    int Run(const std::vector<std::string>& lines);

    // Splits a command line into words; double quotes keep spaces ("Play now").
    static std::vector<std::string> Split(const std::string& line);
    // Canvas coordinates (units of the 1080 x 1920 reference canvas, origin top-left, y down)
    // to screen pixels (y up), and back.
    static Vec2 CanvasToScreen(Vec2 canvasPoint);
    static Vec2 ScreenToCanvas(Vec2 screenPoint);
    // The canvas the screen shows, in canvas units (1080 x 1920 on a phone-shaped screen).
    static Vec2 CanvasSize();
    // Where the shot `name` goes below `shotsDir`: DIR/NAME.png. A name is one or more folder and
    // file names joined by '/', none of them "." or "..", without '\' or control characters, so
    // the file stays inside DIR; false with the reason otherwise.
    static bool ShotPath(const std::filesystem::path& shotsDir, const std::string& name, std::filesystem::path& path,
                         std::string& error);

private:
    bool Execute(const std::vector<std::string>& words, std::string& result);
    // A point from "X Y" or an object path at words[index]. With `pressed`, an object must be
    // what a finger pressing at its centre would reach (see CheckPress).
    bool ResolvePoint(const std::vector<std::string>& words, size_t& index, bool pressed, Vec2& screen,
                      std::string& error);
    // The event system's own hit test at `screen` must land on `object` or inside it, with no
    // enclosing canvas group making it non-interactable.
    bool CheckPress(const GameObject& object, const std::string& path, Vec2 screen, std::string& error) const;
    void Frames(int count);
    std::string Dump() const;

    Driver _driver;
    std::filesystem::path _shotsDir;
    std::ostream& _out;
};

}  // namespace Tavolin::Engine

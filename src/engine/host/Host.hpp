// The main loop of the game: a window (or none, headless), the audio device, and frames in
// the engine's order: input, Update, routines, LateUpdate, layout, drawing, end of frame.
#pragma once

#include <chrono>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/host/CommandLine.hpp"

union SDL_Event;
struct SDL_Window;

namespace Tavolin::Engine {

class FrameStatistics;
class Renderer;

class Host {
public:
    explicit Host(HostOptions options);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Opens the window (unless headless); the audio device opens after the first frame. False
    // (logged) when the window cannot be opened.
    bool Start();
    // Runs frames until the window closes, the game quits or the frame limit is reached.
    // Returns the process exit code.
    int Run();

    // Drawing and input are supplied by the UI layer; without them frames only clear.
    void SetDrawer(std::function<void(Renderer&)> drawer) { _drawer = std::move(drawer); }
    void SetEventHandler(std::function<void(const SDL_Event&)> handler) { _eventHandler = std::move(handler); }
    Renderer* GetRenderer() const { return _renderer.get(); }
    // The game window, or null when headless.
    SDL_Window* Window() const;

    Color clearColor{0.07f, 0.09f, 0.14f, 1};

    // One frame of the given real length, as Run does it.
    void Frame(double realDelta);
    // Runs f in the input phase of the next frame (scripted input).
    void QueueInput(std::function<void()> f) { _queuedInput.push_back(std::move(f)); }
    const HostOptions& Options() const { return _options; }

    // With options.stats: the figures of every frame so far (null without it), and the block
    // `--stats` prints at exit.
    const FrameStatistics* Statistics() const { return _stats.get(); }
    void PrintStatistics(std::ostream& out) const;

private:
    void PumpEvents();
    // The start-up lines of `--stats`: when the first frame and each scene's first frame showed.
    void PrintStartup(std::ostream& out) const;

    HostOptions _options;
    std::unique_ptr<Renderer> _renderer;
    std::function<void(Renderer&)> _drawer;
    std::function<void(const SDL_Event&)> _eventHandler;
    std::vector<std::function<void()>> _queuedInput;
    std::unique_ptr<FrameStatistics> _stats;
    std::chrono::steady_clock::time_point _firstFrame{};
    // With options.stats: when each scene that became active was first presented.
    struct SceneShown {
        std::string name;
        std::chrono::steady_clock::time_point presented;
    };
    std::vector<SceneShown> _scenesShown;
    std::chrono::steady_clock::time_point _firstPresented{};
    int _shownScene = 0;  // handle of the scene in the last presented frame
    bool _sdlVideo = false;
    bool _closed = false;
    bool _audioPending = false;  // a window's audio device opens after the first frame
};

}  // namespace Tavolin::Engine

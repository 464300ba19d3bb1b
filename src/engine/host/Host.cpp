/*
 * Owns the renderer, the frame loop and the start and end of the SDL and audio services. Start
 * must succeed before frames run, since a frame uses the renderer without checking for it. Run
 * works out the length of each frame and hands it to Frame, which takes the World through its
 * phases with input and drawing in between. Clock readings between those steps feed the
 * statistics, which exist only when asked for. The destructor takes everything down in a fixed
 * order.
 */
#include "engine/host/Host.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <ostream>

#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioResources.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/host/FrameStatistics.hpp"
#include "engine/host/ProcessClock.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "engine/platform/Resources.hpp"
#include "engine/render/NullRenderer.hpp"
#include "engine/render/RenderResources.hpp"
#include "engine/render/WindowRenderer.hpp"

namespace Tavolin::Engine {

namespace {
using SteadyClock = std::chrono::steady_clock;

double Seconds(SteadyClock::time_point from, SteadyClock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}
}  // namespace

Host::Host(HostOptions options) : _options(std::move(options)) {
    if (_options.stats) _stats = std::make_unique<FrameStatistics>();
    ProcessClock::ProcessStart();  // fixed now at the latest, in case main did not
}

// The renderer is reset by hand because members are destroyed only after this body, when SDL would
// already have quit and its window with it. Objects and scenes go before the resources, and both
// before the renderer. After a failed Start the renderer is null and the reset does nothing.
Host::~Host() {
    PlayerPrefs::Save();
    World::Reset();
    Resources::Shutdown();
    _renderer.reset();
    Audio::Shutdown();
    // SDL counts subsystem starts, so this has to match the one successful start in Start.
    if (_sdlVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    SDL_Quit();  // also lets go of SDL's desktop-bus connection
}

bool Host::Start() {
    Application::SetHeadless(_options.headless);
    if (!_options.dataDir.empty()) Application::SetPersistentDataPath(_options.dataDir);
    Screen::SetSize(_options.width, _options.height);
    RegisterRenderResourceTypes();
    RegisterAudioResourceTypes();
    // Audio starts at once here. With _sdlVideo and _audioPending left false, PumpEvents returns
    // early and Frame opens no device.
    if (_options.headless) {
        _renderer = std::make_unique<NullRenderer>(_options.width, _options.height);
        Audio::Initialize(true);
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("[Host] Не удалось запустить видео: ") + SDL_GetError());
        return false;
    }
    // Set before the window is created, so that the destructor shuts video down even when creation
    // fails.
    _sdlVideo = true;
    auto window = WindowRenderer::Create("Tavolin", _options.width, _options.height, _options.vsync);
    if (!window) return false;
    // Desktop SDL starts with text input on; only a focused field should turn it on.
    SDL_StopTextInput();
    // The output size in pixels can differ from the size asked for, as on high-density displays.
    PixelSize size = window->OutputSize();
    Screen::SetSize(size.w, size.h);
    _renderer = std::move(window);
    _audioPending = true;  // after the first frame
    return true;
}

SDL_Window* Host::Window() const {
    auto* window = dynamic_cast<WindowRenderer*>(_renderer.get());
    return window ? window->Window() : nullptr;
}

void Host::PumpEvents() {
    if (!_sdlVideo) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Only marks the window as closed. The handler still gets the event, and Run stops after
        // the current frame is complete.
        if (e.type == SDL_QUIT) _closed = true;
        if (_eventHandler) _eventHandler(e);
    }
    // Read again every frame, so a resized window reaches Screen before this frame's layout.
    PixelSize size = _renderer->OutputSize();
    Screen::SetSize(size.w, size.h);
}

void Host::Frame(double realDelta) {
    const auto start = SteadyClock::now();
    // Frames() grows only at the end of a frame, so this holds for the first frame alone.
    if (_stats && _stats->Frames() == 0) _firstFrame = start;
    World::BeginFrame(realDelta);
    PumpEvents();
    // Taken out before running: an input that calls QueueInput then adds to the next frame's list
    // instead of growing the vector being looped over. The clear is needed because a moved-from
    // vector has no guaranteed content.
    auto input = std::move(_queuedInput);
    _queuedInput.clear();
    for (auto& f : input) f();
    World::Update();
    World::LateUpdate();
    const auto updated = SteadyClock::now();
    World::Layout();
    const auto laidOut = SteadyClock::now();
    _renderer->BeginFrame(clearColor);
    if (_drawer) _drawer(*_renderer);
    const auto drawn = SteadyClock::now();
    _renderer->EndFrame();
    const auto presented = SteadyClock::now();
    World::EndFrame();
    // Opening the audio device takes as long as a few frames, so the first frame shows before
    // it; music started meanwhile carries on through the device.
    if (_audioPending) {
        _audioPending = false;
        Audio::Initialize(false);
    }
    Audio::Advance(Time::UnscaledDeltaTime());
    if (_stats) {
        FrameStatistics::Phases phases;
        phases.update = Seconds(start, updated);
        phases.layout = Seconds(updated, laidOut);
        phases.draw = Seconds(laidOut, drawn);
        phases.present = Seconds(drawn, presented);
        // In a window's first frame this includes opening the audio device, so that sample can
        // stand far above the rest.
        phases.end = Seconds(presented, SteadyClock::now());
        _stats->AddFrame(phases, _renderer->FrameStats());
        if (_stats->Frames() == 1) _firstPresented = presented;
        // The scene drawn is the one active after the start-of-frame switch; a scene switched
        // to at the end of this frame shows from the next.
        const std::vector<Scene*> loaded = SceneManager::LoadedScenes();
        if (!loaded.empty() && loaded.front()->Handle() != _shownScene) {
            _shownScene = loaded.front()->Handle();
            _scenesShown.push_back({loaded.front()->Name(), presented});
        }
    }
}

void Host::PrintStatistics(std::ostream& out) const {
    if (!_stats) return;
    std::string setup = "headless";
    if (auto* window = dynamic_cast<WindowRenderer*>(_renderer.get()))
        setup = "window, renderer " + window->BackendName() + (_options.vsync ? ", vsync on" : ", vsync off");
    // Wall time runs up to this call, so any time between the last frame and printing lowers the
    // frames per second shown.
    double wall = _stats->Frames() ? Seconds(_firstFrame, SteadyClock::now()) : 0;
    _stats->Print(out, setup, wall);
    PrintStartup(out);
}

void Host::PrintStartup(std::ostream& out) const {
    // Without a frame _firstPresented was never set. _stats needs no check because PrintStatistics
    // has already returned when it is null.
    if (_stats->Frames() == 0) return;
    char s[240];
    std::snprintf(s, sizeof s, "start      first frame presented %.1f ms after process start (main began at %.1f ms; %s)\n",
                  ProcessClock::MillisecondsSinceStart(_firstPresented),
                  ProcessClock::MillisecondsSinceStart(ProcessClock::FirstCall()),
                  ProcessClock::KnowsKernelStart() ? "start from /proc/self/stat, 10 ms ticks"
                                                   : "counted from main, the start is unknown");
    out << s;
    for (const SceneShown& shown : _scenesShown) {
        std::snprintf(s, sizeof s, "start      scene %s interactive at %.1f ms (its first frame presented)\n",
                      shown.name.c_str(), ProcessClock::MillisecondsSinceStart(shown.presented));
        out << s;
    }
}

int Host::Run() {
    constexpr double fixedStep = 1.0 / 60.0;
    uint64_t frequency = SDL_GetPerformanceFrequency();
    uint64_t last = SDL_GetPerformanceCounter();
    for (int frame = 0; _options.frames < 0 || frame < _options.frames; ++frame) {
        double delta = fixedStep;
        if (!_options.headless) {
            uint64_t now = SDL_GetPerformanceCounter();
            // The first frame has no earlier one to measure and takes the fixed step. Later deltas
            // run from frame start to frame start, so they include the vsync wait and the sleep.
            delta = frame == 0 ? fixedStep : double(now - last) / double(frequency);
            last = now;
        }
        Frame(delta);
        // Tested after the frame, so the frame in which quitting was asked for is still presented,
        // but no sleep follows it.
        if (_closed || Application::QuitRequested()) break;
        // With a target rate set, sleep off what is left of the frame (vsync caps the rest).
        if (_options.headless) continue;
        double slept = 0;
        if (int target = Application::TargetFrameRate(); target > 0) {
            // last is the start of this frame. With a target of 30 and 20 ms spent, left is about
            // 13.3 ms and the delay is cut to 13 whole milliseconds. Rests of a millisecond or
            // less are not slept.
            double spent = double(SDL_GetPerformanceCounter() - last) / double(frequency);
            double left = 1.0 / target - spent;
            if (left > 0.001) {
                const auto sleepStart = SteadyClock::now();
                SDL_Delay(static_cast<uint32_t>(left * 1000));
                // Measured instead of taken from the request, because SDL_Delay may wait longer
                // than asked.
                slept = Seconds(sleepStart, SteadyClock::now());
            }
        }
        if (_stats) _stats->AddSleep(slept);
    }
    return 0;
}

}  // namespace Tavolin::Engine

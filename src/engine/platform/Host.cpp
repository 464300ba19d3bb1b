/*
 * Starts the engine, drives it frame by frame and shuts it down. Start picks a NullRenderer or an
 * SDL window; Run then calls Frame until the frame limit, a closed window or a quit request ends
 * the loop. Frame moves events, queued input, world, drawing and audio forward in one fixed order.
 * Start must succeed first, because Frame draws through the renderer it creates.
 */
#include "engine/platform/Host.hpp"

#include <SDL.h>

#include <algorithm>

#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioResources.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "engine/platform/Resources.hpp"
#include "engine/render/NullRenderer.hpp"
#include "engine/render/RenderResources.hpp"
#include "engine/render/WindowRenderer.hpp"

namespace Tavolin::Engine {

Host::Host(HostOptions options) : _options(std::move(options)) {}

// The renderer goes before the video subsystem its window was created on. Preferences are written
// first, while everything is still up.
Host::~Host() {
    PlayerPrefs::Save();
    World::Reset();
    Resources::Shutdown();
    _renderer.reset();
    Audio::Shutdown();
    if (_sdlVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    SDL_Quit();  // also lets go of SDL's desktop-bus connection
}

bool Host::Start() {
    Application::SetHeadless(_options.headless);
    // Must precede the first preference access: PlayerPrefs keeps the path of its first load until
    // Reload.
    if (!_options.dataDir.empty()) Application::SetPersistentDataPath(_options.dataDir);
    Screen::SetSize(_options.width, _options.height);
    RegisterRenderResourceTypes();
    RegisterAudioResourceTypes();
    if (_options.headless) {
        _renderer = std::make_unique<NullRenderer>(_options.width, _options.height);
        Audio::Initialize(true);
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("[Host] Не удалось запустить видео: ") + SDL_GetError());
        return false;
    }
    // Set before the window is created, so the destructor still quits video when creation fails.
    _sdlVideo = true;
    auto window = WindowRenderer::Create("Tavolin", _options.width, _options.height);
    if (!window) return false;
    // Desktop SDL starts with text input on; only a focused field should turn it on.
    SDL_StopTextInput();
    PixelSize size = window->OutputSize();
    Screen::SetSize(size.w, size.h);
    _renderer = std::move(window);
    Audio::Initialize(false);
    return true;
}

// Null when headless or before Start, since the cast yields null for both.
SDL_Window* Host::Window() const {
    auto* window = dynamic_cast<WindowRenderer*>(_renderer.get());
    return window ? window->Window() : nullptr;
}

void Host::PumpEvents() {
    if (!_sdlVideo) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) _closed = true;
        if (_eventHandler) _eventHandler(e);
    }
    // Read again each frame, so a resize reaches Screen before the world updates and draws.
    PixelSize size = _renderer->OutputSize();
    Screen::SetSize(size.w, size.h);
}

void Host::Frame(double realDelta) {
    World::BeginFrame(realDelta);
    PumpEvents();
    // Taken out before running: input queued by a callback waits for the next frame instead of
    // growing the vector being looped over.
    auto input = std::move(_queuedInput);
    _queuedInput.clear();
    for (auto& f : input) f();
    World::Update();
    World::LateUpdate();
    _renderer->BeginFrame(clearColor);
    if (_drawer) _drawer(*_renderer);
    _renderer->EndFrame();
    World::EndFrame();
    Audio::Advance(Time::UnscaledDeltaTime());
}

int Host::Run() {
    constexpr double fixedStep = 1.0 / 60.0;
    uint64_t frequency = SDL_GetPerformanceFrequency();
    uint64_t last = SDL_GetPerformanceCounter();
    // A negative frame count means no limit; 0 returns without running a frame.
    for (int frame = 0; _options.frames < 0 || frame < _options.frames; ++frame) {
        double delta = fixedStep;
        if (!_options.headless) {
            uint64_t now = SDL_GetPerformanceCounter();
            delta = frame == 0 ? fixedStep : double(now - last) / double(frequency);
            last = now;
        }
        Frame(delta);
        if (_closed || Application::QuitRequested()) break;
        // With a target rate set, sleep off what is left of the frame (vsync caps the rest).
        int target = Application::TargetFrameRate();
        if (!_options.headless && target > 0) {
            double spent = double(SDL_GetPerformanceCounter() - last) / double(frequency);
            // At target 50 with 0.0045 s spent, 0.0155 s is left and the delay is 15 ms.
            double left = 1.0 / target - spent;
            if (left > 0.001) SDL_Delay(static_cast<uint32_t>(left * 1000));
        }
    }
    return 0;
}

}  // namespace Tavolin::Engine

// A headless engine for tests: null back ends, fixed 1/60 s frames, a fake clock, a temporary
// data folder that is removed afterwards, and scripted input. One TestHost at a time.
// Frames run in the game's order: input, Update, routines, LateUpdate, layout, drawing, end.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/PointerEvents.hpp"

namespace Tavolin::Engine {

class EventSystem;
class GameObject;
class OffscreenRenderer;
class Renderer;

class TestHost {
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    TestHost();
    ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    // Runs whole frames, of 1/60 s each unless set otherwise.
    void Step(int frames = 1);
    // Runs as many frames as it takes for this many seconds to pass (rounded up).
    void StepSeconds(double seconds);

    // Longer frames run game time faster per frame (batch runs); the engine still clamps each
    // step to Time::MaximumDeltaTime.
    void SetFrameSeconds(double seconds) { _frameSeconds = seconds > 0 ? seconds : FrameSeconds; }
    double GetFrameSeconds() const { return _frameSeconds; }

    FakeClock& Clock() { return *_clock; }
    const std::filesystem::path& DataDir() const { return _dataDir; }

    // --- Drawing: a null renderer unless pixels are asked for ---
    Renderer& GetRenderer() const { return *_renderer; }
    // Switches to an offscreen surface of this size (the screen follows) and returns it.
    OffscreenRenderer& UseOffscreen(int width, int height);
    void SetScreenSize(int width, int height);

    // --- Input, delivered at the start of the next frame; positions in screen pixels, y up ---
    // Press in one frame, release in the next, at the centre of the object's rect.
    void Tap(GameObject* object);
    void TapAt(Vec2 screen);
    // Press at `from`, `steps` moves (one frame each) to `to`, release.
    void Drag(Vec2 from, Vec2 to, int steps = 10);
    void Type(const std::string& utf8);
    void PressKey(Key key);
    // Runs f in the input phase of the next frame, as Host::QueueInput does (scripted runs).
    void QueueInput(std::function<void()> f);
    // The centre of an object's rect on screen.
    static Vec2 CenterOf(const GameObject* object);
    // The event system input goes to: the current one, or one made on first use.
    EventSystem& Events();

private:
    void Frame();

    std::shared_ptr<FakeClock> _clock;
    std::filesystem::path _dataDir;
    std::unique_ptr<Renderer> _renderer;
    std::vector<std::function<void(EventSystem&)>> _input;
    double _frameSeconds = FrameSeconds;
};

}  // namespace Tavolin::Engine

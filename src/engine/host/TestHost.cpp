/*
 * Sets up the engine's global services around a fake clock and a temporary folder, and runs frames
 * only when the caller asks. Input waits in _input as closures, which Frame hands to the event
 * system ahead of the world's update. Tap, Drag, Type and PressKey queue their input and step at
 * once, so its frames have run when they return, whereas QueueInput leaves its closure for the
 * next frame.
 */
#include "engine/host/TestHost.hpp"

#include <atomic>
#include <cmath>
#include <string>
#include <system_error>
#include <unistd.h>

#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioResources.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "engine/platform/Resources.hpp"
#include "engine/render/NullRenderer.hpp"
#include "engine/render/OffscreenRenderer.hpp"
#include "engine/render/RenderResources.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/UIRenderer.hpp"

namespace Tavolin::Engine {

namespace {
// create_directory returns true only for a folder it made itself, so a name that already exists is
// passed over for the next number. The process id keeps parallel test processes apart, the counter
// the hosts within one.
std::filesystem::path MakeTempDir() {
    static std::atomic<int> counter{0};
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto dir = base / ("tavolin-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::error_code ec;
        if (std::filesystem::create_directory(dir, ec)) return dir;
    }
}
}  // namespace

TestHost::TestHost()
    : _clock(std::make_shared<FakeClock>()),
      _dataDir(MakeTempDir()),
      _renderer(std::make_unique<NullRenderer>(1080, 1920)) {
    World::Reset();
    Application::SetHeadless(true);
    Application::SetPersistentDataPath(_dataDir);
    Application::ClearOpenedUrls();
    Application::CancelQuit();
    PlayerPrefs::Reload();
    Clock::SetCurrent(_clock);
    // Must equal the size given to the NullRenderer above.
    Screen::SetSize(1080, 1920);
    Audio::Initialize(true);
    RegisterRenderResourceTypes();
    RegisterAudioResourceTypes();
}

TestHost::~TestHost() {
    // The world goes first, while the resources, audio and clock its objects may use are still
    // there.
    World::Reset();
    Resources::UnloadAll();
    Audio::Shutdown();
    Clock::SetCurrent(nullptr);
    PlayerPrefs::Reload();
    Application::SetPersistentDataPath({});
    // With an error code a failed removal is ignored; an exception leaving a destructor would end
    // the process.
    std::error_code ec;
    std::filesystem::remove_all(_dataDir, ec);
}

void TestHost::Frame() {
    World::BeginFrame(_frameSeconds);
    // Taken out before it runs, so input queued by a handler waits for the next frame and does not
    // alter the list being walked.
    auto input = std::move(_input);
    _input.clear();
    // Events() may create an event system, so it is asked for only when there is input to deliver.
    if (!input.empty()) {
        EventSystem& es = Events();
        for (auto& f : input) f(es);
    }
    World::Update();
    World::LateUpdate();
    World::Layout();
    _renderer->BeginFrame(Color::Black());
    UIRenderer::Draw(*_renderer);
    _renderer->EndFrame();
    World::EndFrame();
    Audio::Advance(Time::UnscaledDeltaTime());
}

void TestHost::Step(int frames) {
    for (int i = 0; i < frames; ++i) Frame();
}

// Counts in the current frame length: with frames of 0.1 s, 0.25 s takes 3.
void TestHost::StepSeconds(double seconds) { Step(static_cast<int>(std::ceil(seconds / _frameSeconds - 1e-9))); }

OffscreenRenderer& TestHost::UseOffscreen(int width, int height) {
    auto offscreen = std::make_unique<OffscreenRenderer>(width, height);
    // The host owns the surface; the reference holds until the renderer is replaced, while
    // SetScreenSize resizes it in place.
    OffscreenRenderer& ref = *offscreen;
    _renderer = std::move(offscreen);
    Screen::SetSize(width, height);
    return ref;
}

void TestHost::SetScreenSize(int width, int height) {
    Screen::SetSize(width, height);
    if (auto* off = dynamic_cast<OffscreenRenderer*>(_renderer.get())) off->Resize(width, height);
    else _renderer = std::make_unique<NullRenderer>(width, height);
}

void TestHost::QueueInput(std::function<void()> f) {
    _input.push_back([f = std::move(f)](EventSystem&) { f(); });
}

EventSystem& TestHost::Events() { return EventSystem::CurrentOrNew(); }

Vec2 TestHost::CenterOf(const GameObject* object) {
    const RectTransform* t = object->Transform();
    return t->LocalToScreenPoint(t->GetRect().Center());
}

// The centre is taken once, before the press, so an object that moves in between is still released
// at the old point.
void TestHost::Tap(GameObject* object) { TapAt(CenterOf(object)); }

void TestHost::TapAt(Vec2 screen) {
    _input.push_back([screen](EventSystem& es) { es.PointerDown(-1, screen); });
    Step();
    _input.push_back([screen](EventSystem& es) { es.PointerUp(-1, screen); });
    Step();
}

void TestHost::Drag(Vec2 from, Vec2 to, int steps) {
    // At least one move, which also avoids dividing by zero below. Four steps from x 0 to 100
    // visit 25, 50, 75 and 100, and the whole drag takes six frames.
    steps = std::max(1, steps);
    _input.push_back([from](EventSystem& es) { es.PointerDown(-1, from); });
    Step();
    for (int i = 1; i <= steps; ++i) {
        Vec2 p = Vec2::Lerp(from, to, float(i) / float(steps));
        _input.push_back([p](EventSystem& es) { es.PointerMove(-1, p); });
        Step();
    }
    _input.push_back([to](EventSystem& es) { es.PointerUp(-1, to); });
    Step();
}

void TestHost::Type(const std::string& utf8) {
    _input.push_back([utf8](EventSystem& es) { es.TextInput(utf8); });
    Step();
}

void TestHost::PressKey(Key key) {
    _input.push_back([key](EventSystem& es) { es.KeyDown(key); });
    Step();
}

}  // namespace Tavolin::Engine

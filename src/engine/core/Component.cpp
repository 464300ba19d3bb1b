/*
 * Runs a behaviour's enabled flag and its coroutines. StartRoutine wraps a routine in a runner,
 * resumes it at once and keeps it in _routines; ResumeRoutines later gives waiting runners another
 * step. Stopping marks a runner and frees its frame unless it is running, and Compact erases
 * finished or stopped runners. While ResumeRoutines walks the list, _resuming holds that erasure
 * back until the walk ends.
 */
#include "engine/core/Component.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/platform/Log.hpp"

namespace Tavolin::Engine {

namespace {
uint64_t g_nextInstanceId = 0;
uint64_t g_nextRoutineId = 0;
}  // namespace

Object::Object(std::string name) : _name(std::move(name)), _instanceId(++g_nextInstanceId) {}
Object::~Object() = default;

void Object::Destroy(Object* object) { World::QueueDestroy(object); }

RectTransform* Component::Transform() const { return _gameObject ? _gameObject->Transform() : nullptr; }

Behaviour::~Behaviour() {
    // Frames go first: their locals may still point at this behaviour's members.
    for (auto& r : _routines) r->root.Reset();
}

// The flag changes even on an inactive or not yet awoken behaviour, but then the callback is left
// to the object's activation. _enabledCalled is set before the callback, so an OnEnable that calls
// SetEnabled(false) gets its matching OnDisable. Routines are not touched here.
void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    GameObject* go = GetGameObject();
    if (!go || !go->ActiveInHierarchy() || !_awoken) return;
    if (enabled && !_enabledCalled) {
        _enabledCalled = true;
        OnEnable();
    } else if (!enabled && _enabledCalled) {
        _enabledCalled = false;
        OnDisable();
    }
}

bool Behaviour::IsActiveAndEnabled() const {
    GameObject* go = GetGameObject();
    return _enabled && _awoken && go && go->ActiveInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    GameObject* go = GetGameObject();
    if (!routine.IsValid()) return {};
    if (!go || !go->ActiveInHierarchy()) {
        Log::Warning("[Routine] Нельзя запустить корутину на неактивном объекте \"" + (go ? go->Name() : std::string()) + "\"");
        return {};
    }
    auto runner = std::make_unique<RoutineRunner>();
    // The runner lives on the heap, so r stays valid if the routine starts others and _routines
    // reallocates during Resume.
    RoutineRunner* r = runner.get();
    const RoutineHandle handle{++g_nextRoutineId};
    r->id = handle.id;
    r->root = std::move(routine);
    r->leaf = r->root.GetHandle();
    r->leaf.promise().runner = r;
    _routines.push_back(std::move(runner));
    // Runs at once up to its first wait, as a caller expects.
    r->Resume();
    if (r->done || r->stopRequested) {
        // Ended before its first wait: gone at once (r is freed by the compaction).
        r->root.Reset();
        if (!_resuming) Compact();
    }
    return handle;
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    if (!handle) return;
    for (auto& r : _routines) {
        if (r->id != handle.id || r->done) continue;
        r->stopRequested = true;
        // A routine stopping itself is torn down once it has suspended.
        if (!r->running) r->root.Reset();
    }
    if (!_resuming) Compact();
}

void Behaviour::StopAllRoutines() {
    for (auto& r : _routines) {
        r->stopRequested = true;
        if (!r->running) r->root.Reset();
    }
    if (!_resuming) Compact();
}

bool Behaviour::IsRoutineRunning(RoutineHandle handle) const {
    for (auto& r : _routines)
        if (r->id == handle.id) return !r->done && !r->stopRequested;
    return false;
}

size_t Behaviour::RunningRoutineCount() const {
    size_t n = 0;
    for (auto& r : _routines) n += (!r->done && !r->stopRequested) ? 1 : 0;
    return n;
}

// A running runner stays even when stopped, since its coroutine is still executing; whoever
// resumed it cleans up afterwards.
void Behaviour::Compact() {
    std::erase_if(_routines, [](const std::unique_ptr<RoutineRunner>& r) {
        return !r->running && (r->done || r->stopRequested);
    });
}

void Behaviour::ResumeRoutines() {
    if (_routines.empty()) return;
    _resuming = true;
    int64_t frame = Time::FrameCount();
    // By index: a routine may start others, which wait for the next frame.
    for (size_t i = 0; i < _routines.size(); ++i) {
        RoutineRunner* r = _routines[i].get();
        // A runner whose suspendedFrame is 10 is skipped while FrameCount is 10 and first
        // considered at 11, so a routine started during this walk does not step twice in one
        // frame.
        if (r->done || r->stopRequested || r->running || r->suspendedFrame >= frame) continue;
        if (!r->IsReady()) continue;
        r->Resume();
        if (r->done || r->stopRequested) r->root.Reset();
    }
    _resuming = false;
    Compact();
}

}  // namespace Tavolin::Engine

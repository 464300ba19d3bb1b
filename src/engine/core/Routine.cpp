/*
 * Runs coroutines step by step, one wait at a time. Awaiting a wait stores it in the
 * RoutineRunner; IsReady tells when it is over, and Resume continues the innermost routine, kept
 * in leaf. Nested routines share their parent's runner and, on finishing, hand control straight
 * back to the parent. The runner is done when the root routine ends or an exception escapes a
 * routine.
 */
#include "engine/core/Routine.hpp"

#include <exception>
#include <string>

#include "engine/core/Time.hpp"
#include "engine/platform/Log.hpp"

namespace Tavolin::Engine {

namespace {
// A little slack so that 30 frames of 1/60 s reliably add up to half a second.
constexpr double TimeEpsilon = 1e-6;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle self) noexcept {
    auto& p = self.promise();
    RoutineRunner* runner = p.runner;
    // After an exception done is already set, so the parent is not continued even though it
    // exists.
    if (runner && !runner->done && p.parent) {
        runner->leaf = p.parent;
        return p.parent;  // the awaiting routine continues in the same step
    }
    if (runner) runner->done = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("[Routine] Исключение в корутине: ") + e.what());
    } catch (...) {
        Log::Error("[Routine] Неизвестное исключение в корутине");
    }
    // The whole runner ends: the awaiting parents are not continued as if nothing happened.
    if (runner) runner->done = true;
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    auto& cp = child._handle.promise();
    cp.parent = parent;
    cp.runner = parent.promise().runner;
    // Without this the next Resume would continue the parent while its child is still unfinished.
    cp.runner->leaf = child._handle;
    return child._handle;  // start the nested routine right away
}

bool RoutineRunner::IsReady() const {
    switch (wait.kind) {
        case RoutineWait::Kind::NextFrame: return true;
        // A 0.5 s wait begun at 2.0 has until = 2.5, and 2.4999995 already counts as reached.
        case RoutineWait::Kind::GameTime: return Time::GameTime() + TimeEpsilon >= wait.until;
        case RoutineWait::Kind::RealTime: return Time::RealtimeSinceStartup() + TimeEpsilon >= wait.until;
        case RoutineWait::Kind::Condition: return !wait.ready || wait.ready();
    }
    return true;
}

void RoutineRunner::Suspend(RoutineWait w) {
    wait = std::move(w);
    // IsReady ignores this number, so the one-frame gap depends on its caller comparing it.
    suspendedFrame = Time::FrameCount();
}

bool RoutineRunner::Resume() {
    if (done || stopRequested || !leaf) return false;
    running = true;
    wait = {};
    leaf.resume();
    running = false;
    return !done && !stopRequested;
}

namespace {
Detail::WaitAwaiter Make(RoutineWait::Kind kind, double until) {
    RoutineWait w;
    w.kind = kind;
    w.until = until;
    return {std::move(w)};
}
}  // namespace

Detail::WaitAwaiter NextFrame() { return Make(RoutineWait::Kind::NextFrame, 0); }
Detail::WaitAwaiter WaitForSeconds(double seconds) {
    // The deadline is fixed when this function is called, not when its result is awaited.
    return Make(RoutineWait::Kind::GameTime, Time::GameTime() + seconds);
}
Detail::WaitAwaiter WaitForSecondsRealtime(double seconds) {
    return Make(RoutineWait::Kind::RealTime, Time::RealtimeSinceStartup() + seconds);
}
Detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Condition;
    w.ready = std::move(predicate);
    return {std::move(w)};
}
Detail::WaitAwaiter WaitWhile(std::function<bool()> predicate) {
    return WaitUntil([p = std::move(predicate)] { return !p(); });
}

}  // namespace Tavolin::Engine

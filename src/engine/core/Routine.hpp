// Step-wise routines as C++20 coroutines, resumed once per frame by the engine.
//
//   Routine Fade() {
//       for (float t = 0; t < 0.3f; t += Time::UnscaledDeltaTime()) { Apply(t); co_await NextFrame(); }
//       co_await WaitForSeconds(1);      // game time: frozen while the time scale is 0
//       co_await OtherRoutine();         // runs the nested routine to its end
//       auto result = co_await task;     // a Task<T>; continues at once when already completed
//   }
//
// Start one with Behaviour::StartRoutine: it runs at once up to its first wait. A routine is
// stopped (its frames destroyed, locals and all) when stopped by hand or when its behaviour's
// object is deactivated or destroyed.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/platform/Task.hpp"

namespace Tavolin::Engine {

class Behaviour;
struct RoutineRunner;

namespace Detail {
template <class T>
struct IsTask : std::false_type {};
template <class T>
struct IsTask<Task<T>> : std::true_type {};
}  // namespace Detail

// What a suspended routine waits for before the scheduler resumes it.
struct RoutineWait {
    enum class Kind { NextFrame, GameTime, RealTime, Condition };
    Kind kind = Kind::NextFrame;
    double until = 0;
    std::function<bool()> ready;  // Condition: resume when it returns true
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineRunner* runner = nullptr;
        Handle parent;  // the routine that awaits this one, if nested

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        template <class A>
            requires(!Detail::IsTask<std::remove_cvref_t<A>>::value)
        A&& await_transform(A&& awaitable) { return std::forward<A>(awaitable); }
        template <class T>
        auto await_transform(const Task<T>& task);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool IsValid() const { return static_cast<bool>(_handle); }
    bool IsDone() const { return !_handle || _handle.done(); }
    void Reset() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle GetHandle() const { return _handle; }

    // Awaiting a routine runs it at once, inside the caller's runner, until it ends.
    struct NestedAwaiter {
        Routine& child;
        bool await_ready() const noexcept { return !child._handle || child._handle.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    NestedAwaiter operator co_await() & { return {*this}; }
    NestedAwaiter operator co_await() && { return {*this}; }

private:
    explicit Routine(Handle h) : _handle(h) {}
    Handle _handle;
};

// The state of one started routine; owned by its behaviour.
struct RoutineRunner {
    uint64_t id = 0;
    Routine root;
    Routine::Handle leaf;        // the innermost routine that is suspended
    RoutineWait wait;
    int64_t suspendedFrame = 0;  // a routine is resumed at the earliest one frame after it waited
    bool running = false;
    bool stopRequested = false;
    bool done = false;

    bool IsReady() const;
    // Resumes the innermost routine; returns false once the runner has ended.
    bool Resume();
    void Suspend(RoutineWait w);
};

// Identifies a started routine for StopRoutine; empty when the start failed.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace Detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept { h.promise().runner->Suspend(std::move(wait)); }
    void await_resume() const noexcept {}
};

template <class T>
struct TaskAwaiter {
    Task<T> task;
    bool await_ready() const noexcept { return task.IsCompleted(); }
    void await_suspend(Routine::Handle h) {
        RoutineWait w;
        w.kind = RoutineWait::Kind::Condition;
        w.ready = [t = task] { return t.IsCompleted(); };
        h.promise().runner->Suspend(std::move(w));
    }
    auto await_resume() const {
        if constexpr (std::is_void_v<T>) return;
        else return task.Result();
    }
};
}  // namespace Detail

template <class T>
auto Routine::promise_type::await_transform(const Task<T>& task) {
    return Detail::TaskAwaiter<T>{task};
}

// Continue on the next frame.
Detail::WaitAwaiter NextFrame();
// Continue once this much game time has passed (never while the time scale is 0).
Detail::WaitAwaiter WaitForSeconds(double seconds);
// Continue once this much real time has passed, whatever the time scale.
Detail::WaitAwaiter WaitForSecondsRealtime(double seconds);
// Continue on the first frame at which the predicate holds (checked once per frame).
Detail::WaitAwaiter WaitUntil(std::function<bool()> predicate);
// Continue on the first frame at which the predicate no longer holds.
Detail::WaitAwaiter WaitWhile(std::function<bool()> predicate);

}  // namespace Tavolin::Engine

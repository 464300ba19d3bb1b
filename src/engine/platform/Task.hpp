// Results of asynchronous operations: completed at once (the local backend) or later
// (resource loads). A routine can co_await a task; anyone can attach a continuation with Then.
#pragma once

#include <cassert>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Tavolin::Engine {

namespace Detail {
// Links the producer of a result to its consumers through one shared state. A TaskSource creates
// the state and hands out Task copies that point to it; Then stores callbacks there until
// SetResult fills in the value and runs them in the order they were attached. Callbacks run on the
// thread that calls SetResult, or inside Then when the result is already there. Nothing here
// locks, so both sides belong on one thread.
template <class T>
struct TaskState {
    // An engaged optional means completed, so a null pointer is still a valid result: a failed
    // load completes with null and does not stay pending.
    std::optional<T> value;
    std::vector<std::function<void(const T&)>> continuations;
};
template <>
struct TaskState<void> {
    // With no value to store, a flag marks completion.
    bool done = false;
    std::vector<std::function<void()>> continuations;
};
}  // namespace Detail

template <class T>
class TaskSource;

template <class T = void>
class Task {
public:
    Task() = default;  // an empty task never completes
    static Task FromResult(T value) {
        Task t(std::make_shared<Detail::TaskState<T>>());
        t._state->value = std::move(value);
        return t;
    }

    bool IsValid() const { return _state != nullptr; }
    bool IsCompleted() const { return _state && _state->value.has_value(); }
    // Precondition: the task is completed. The assert vanishes in builds with NDEBUG. The
    // reference lives as long as the shared state does.
    const T& Result() const {
        assert(IsCompleted());
        return *_state->value;
    }

    // Calls f with the result on completion (at once when already completed).
    const Task& Then(std::function<void(const T&)> f) const {
        // On an empty task the callback is dropped without being called.
        if (!_state) return *this;
        if (_state->value) f(*_state->value);
        else _state->continuations.push_back(std::move(f));
        return *this;
    }

private:
    friend class TaskSource<T>;
    explicit Task(std::shared_ptr<Detail::TaskState<T>> s) : _state(std::move(s)) {}
    std::shared_ptr<Detail::TaskState<T>> _state;
};

template <>
class Task<void> {
public:
    Task() = default;
    static Task Completed() {
        Task t(std::make_shared<Detail::TaskState<void>>());
        t._state->done = true;
        return t;
    }
    bool IsValid() const { return _state != nullptr; }
    bool IsCompleted() const { return _state && _state->done; }
    // Does nothing and checks nothing; it gives Task<void> the same interface as the general
    // template.
    void Result() const {}
    const Task& Then(std::function<void()> f) const {
        if (!_state) return *this;
        if (_state->done) f();
        else _state->continuations.push_back(std::move(f));
        return *this;
    }

private:
    friend class TaskSource<void>;
    explicit Task(std::shared_ptr<Detail::TaskState<void>> s) : _state(std::move(s)) {}
    std::shared_ptr<Detail::TaskState<void>> _state;
};

// The producing side of a pending task. Completing twice is ignored.
template <class T>
class TaskSource {
public:
    TaskSource() : _state(std::make_shared<Detail::TaskState<T>>()) {}
    // Each call returns a handle to the same state, so any number of consumers see the one result.
    Task<T> GetTask() const { return Task<T>(_state); }
    void SetResult(T value) {
        if (_state->value) return;
        _state->value = std::move(value);
        // The list is moved out after the value is set: a callback that calls Then on this task
        // runs its new callback at once, and the vector being walked never grows.
        auto continuations = std::move(_state->continuations);
        for (auto& f : continuations) f(*_state->value);
    }

private:
    std::shared_ptr<Detail::TaskState<T>> _state;
};

template <>
class TaskSource<void> {
public:
    TaskSource() : _state(std::make_shared<Detail::TaskState<void>>()) {}
    Task<void> GetTask() const { return Task<void>(_state); }
    void SetResult() {
        if (_state->done) return;
        _state->done = true;
        // Same order as in the general template: done is set first, so a Then from inside a
        // callback runs directly and leaves this list alone.
        auto continuations = std::move(_state->continuations);
        for (auto& f : continuations) f();
    }

private:
    std::shared_ptr<Detail::TaskState<void>> _state;
};

}  // namespace Tavolin::Engine

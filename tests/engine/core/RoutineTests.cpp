// Routine timing on game and real time, stopping, nesting and awaiting tasks.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/host/TestHost.hpp"
#include "engine/platform/Log.hpp"

using namespace Tavolin::Engine;

namespace {

// Routines are started through a behaviour, so the tests need one that does nothing of its own.
struct Host : Behaviour {};

Host* MakeHost(const char* name = "Host") { return GameObject::Create(name)->AddComponent<Host>(); }

// Counts the frames a routine has been resumed on, with a flag set when it ends.
struct Progress {
    int steps = 0;
    bool finished = false;
    // Stays -1 until the routine has run to its end.
    int64_t endFrame = -1;
};

// Counts before it waits, so with three frames the start already makes one step, and the third
// resume only leaves the loop and sets the flag. The caller's Progress must outlive the routine,
// which keeps just the pointer.
Routine CountFrames(Progress* p, int frames) {
    for (int i = 0; i < frames; ++i) {
        ++p->steps;
        co_await NextFrame();
    }
    p->finished = true;
    p->endFrame = Time::FrameCount();
}

// Waits on scaled game time, so it stands still while the time scale is 0; the version below waits
// on real time instead.
Routine WaitGame(Progress* p, double seconds) {
    co_await WaitForSeconds(seconds);
    p->finished = true;
    p->endFrame = Time::FrameCount();
}

Routine WaitReal(Progress* p, double seconds) {
    co_await WaitForSecondsRealtime(seconds);
    p->finished = true;
    p->endFrame = Time::FrameCount();
}

}  // namespace

TEST(Routine, RunsAtOnceToItsFirstWaitThenOncePerFrame) {
    TestHost host;
    Progress p;
    MakeHost()->StartRoutine(CountFrames(&p, 3));
    EXPECT_EQ(p.steps, 1);
    host.Step();
    EXPECT_EQ(p.steps, 2);
    // The first of these frames makes the third step; the second finds the loop done and finishes,
    // so the count stays at 3.
    host.Step(2);
    EXPECT_EQ(p.steps, 3);
    EXPECT_TRUE(p.finished);
}

TEST(Routine, GameTimeWaitFollowsTheTimeScale) {
    struct Case {
        float scale;
        double wait;
        int framesToFinish;  // -1: never within 120 frames
    };
    // A host frame lasts 1/60 s, so half a second takes 30 frames, or 15 at double speed. At scale
    // 0 game time never advances, and a wait of zero still costs one frame.
    for (Case c : {Case{1, 0.5, 30}, Case{2, 0.5, 15}, Case{0, 0.5, -1}, Case{1, 0, 1}}) {
        TestHost host;
        Time::SetTimeScale(c.scale);
        Progress p;
        MakeHost()->StartRoutine(WaitGame(&p, c.wait));
        int frames = 0;
        // The cap ends the loop for the paused case, which would otherwise spin forever.
        while (!p.finished && frames < 120) {
            host.Step();
            ++frames;
        }
        EXPECT_EQ(p.finished ? frames : -1, c.framesToFinish) << "scale " << c.scale << " wait " << c.wait;
    }
}

TEST(Routine, RealtimeWaitIgnoresAPausedGame) {
    TestHost host;
    Time::SetTimeScale(0);
    Progress p;
    MakeHost()->StartRoutine(WaitReal(&p, 0.25));
    // 0.25 s is 15 frames of 1/60 s: after 14 the wait must still hold, and the next one ends it.
    host.Step(14);
    EXPECT_FALSE(p.finished);
    host.Step(1);
    EXPECT_TRUE(p.finished);
}

// Sixty frames of 1/60 s add up to one unscaled second, while game time and its delta stay at
// zero.
TEST(Routine, UnscaledDeltaKeepsCountingWhilePaused) {
    TestHost host;
    Time::SetTimeScale(0);
    host.Step(60);
    EXPECT_DOUBLE_EQ(Time::GameTime(), 0.0);
    EXPECT_NEAR(Time::UnscaledTime(), 1.0, 1e-6);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.f);
    EXPECT_NEAR(Time::UnscaledDeltaTime(), 1.0 / 60, 1e-6);
}

// Only the per-frame delta is capped; the time since startup still takes in the full five seconds.
TEST(Routine, LongFramesAreClampedToAThirdOfASecond) {
    TestHost host;
    World::RunFrame(5.0);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.f / 3.f);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 5.0, 1e-9);
}

TEST(Routine, WaitUntilAndWaitWhileCheckOncePerFrame) {
    TestHost host;
    bool open = false;
    int checks = 0;
    std::string log;
    // The lambda captures nothing and takes pointers as parameters: parameters are copied into the
    // coroutine's frame, while captures would stay in the lambda object and have to outlive the
    // routine there.
    auto body = [](bool* open, int* checks, std::string* log) -> Routine {
        co_await WaitUntil([=] { ++*checks; return *open; });
        *log += "opened;";
        co_await WaitWhile([=] { return *open; });
        *log += "closed;";
    };
    MakeHost()->StartRoutine(body(&open, &checks, &log));
    host.Step(3);
    // Three frames make three checks, so the condition is not tried at the start itself.
    EXPECT_EQ(checks, 3);
    open = true;
    host.Step();
    EXPECT_EQ(log, "opened;");
    // The door is still open in these frames, so the second wait has to hold until the flag is
    // cleared.
    host.Step(2);
    open = false;
    host.Step();
    EXPECT_EQ(log, "opened;closed;");
}

TEST(Routine, NestedRoutinesRunToTheirEndInsideTheCaller) {
    TestHost host;
    std::string log;
    auto inner = [](std::string* log) -> Routine {
        *log += "i1;";
        co_await NextFrame();
        *log += "i2;";
    };
    // The captured inner lives in this lambda object, not in the coroutine's frame. Naming the
    // lambda keeps it alive until the second co_await inner has run; a temporary would be gone
    // after the start.
    auto outer = [inner](std::string* log) -> Routine {
        *log += "o1;";
        co_await inner(log);
        *log += "o2;";
        co_await inner(log);
        *log += "o3;";
    };
    auto* h = MakeHost();
    RoutineHandle handle = h->StartRoutine(outer(&log));
    EXPECT_EQ(log, "o1;i1;");
    host.Step();
    // A single frame finishes the first inner routine, continues the caller and starts the second
    // one up to its wait, so nesting adds no frames of its own.
    EXPECT_EQ(log, "o1;i1;i2;o2;i1;");
    EXPECT_TRUE(h->IsRoutineRunning(handle));
    host.Step();
    EXPECT_EQ(log, "o1;i1;i2;o2;i1;i2;o3;");
    EXPECT_FALSE(h->IsRoutineRunning(handle));
    EXPECT_EQ(h->RunningRoutineCount(), 0u);
}

namespace {
// Counts live instances so a test can prove that stopped routines free their frames.
struct Tracked {
    // Shared by the tests below, each of which expects it to be back at zero when its routines are
    // gone.
    static inline int live = 0;
    Tracked() { ++live; }
    // Copies are counted too, because each copy is also destroyed; otherwise the count would drop
    // below zero.
    Tracked(const Tracked&) { ++live; }
    ~Tracked() { --live; }
};

// The loop never ends, so the guard can only be destroyed together with the coroutine's frame.
// That makes the live count a measure of frames still held.
Routine Forever(int* steps) {
    Tracked guard;
    for (;;) {
        ++*steps;
        co_await NextFrame();
    }
}

Routine NestedForever(int* steps) {
    Tracked guard;
    co_await Forever(steps);
}
}  // namespace

TEST(Routine, StoppingFreesEveryFrameAndLocal) {
    TestHost host;
    int steps = 0;
    auto* h = MakeHost();
    RoutineHandle a = h->StartRoutine(NestedForever(&steps));
    h->StartRoutine(Forever(&steps));
    // Two guards belong to the nested pair, the outer frame and the inner one, and one to the
    // routine started separately.
    EXPECT_EQ(Tracked::live, 3);
    host.Step(2);
    h->StopRoutine(a);
    // Stopping the outer handle must free the inner frame as well: 3 - 2 leaves the independent
    // routine.
    EXPECT_EQ(Tracked::live, 1);
    h->StopAllRoutines();
    EXPECT_EQ(Tracked::live, 0);
    int before = steps;
    host.Step(3);
    EXPECT_EQ(steps, before);
}

TEST(Routine, DeactivationAndDestructionStopRoutines) {
    TestHost host;
    int steps = 0;
    auto* h = MakeHost();
    h->StartRoutine(Forever(&steps));
    h->GetGameObject()->SetActive(false);
    EXPECT_EQ(Tracked::live, 0);
    h->GetGameObject()->SetActive(true);  // stopped routines do not come back
    host.Step();
    // The single step was made at the start; neither the deactivation nor the frame after waking
    // the object added another.
    EXPECT_EQ(steps, 1);

    h->StartRoutine(Forever(&steps));
    // Destroying the object frees the frame within the call, since no step runs before the count
    // is checked.
    Object::Destroy(h->GetGameObject());
    EXPECT_EQ(Tracked::live, 0);
}

// A refused start gives an empty handle and never enters the body, so neither the step counter nor
// the guard moves. The log entry names the object, so that the cause can be found.
TEST(Routine, StartOnAnInactiveObjectIsRefusedAndLogged) {
    TestHost host;
    LogCapture log;
    int steps = 0;
    auto* h = MakeHost("Sleeping");
    h->GetGameObject()->SetActive(false);
    RoutineHandle handle = h->StartRoutine(Forever(&steps));
    EXPECT_FALSE(handle);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(Tracked::live, 0);
    EXPECT_TRUE(log.Contains("Sleeping"));
}

TEST(Routine, ARoutineCanStopItselfAndDeactivateItsOwnObject) {
    TestHost host;
    auto* h = MakeHost();
    std::string log;
    auto selfStopping = [](Behaviour* owner, std::string* log) -> Routine {
        Tracked guard;
        co_await NextFrame();
        *log += "before;";
        // This stops the very routine that is executing. Its frame cannot be destroyed under
        // running code, so the teardown has to wait until it suspends again.
        owner->GetGameObject()->SetActive(false);
        *log += "after;";  // runs to the next wait, then the frame is torn down
        co_await NextFrame();
        *log += "never;";
    };
    h->StartRoutine(selfStopping(h, &log));
    host.Step(3);
    EXPECT_EQ(log, "before;after;");
    EXPECT_EQ(Tracked::live, 0);
}

TEST(Routine, AwaitsTasksCompletedOrPending) {
    TestHost host;
    TaskSource<int> pending;
    std::string log;
    // The tasks are passed by value, so the routine's frame holds its own and does not depend on
    // variables of the test.
    auto body = [](Task<int> done, Task<int> later, std::string* log) -> Routine {
        int a = co_await done;  // already complete: no frame passes
        *log += std::to_string(a) + ";";
        int b = co_await later;
        *log += std::to_string(b) + ";";
    };
    MakeHost()->StartRoutine(body(Task<int>::FromResult(7), pending.GetTask(), &log));
    EXPECT_EQ(log, "7;");
    host.Step(3);
    EXPECT_EQ(log, "7;");
    pending.SetResult(9);
    EXPECT_EQ(log, "7;");  // continues at its next resume, not inside SetResult
    host.Step();
    EXPECT_EQ(log, "7;9;");
}

TEST(Routine, AnExceptionEndsTheRoutineAndIsLogged) {
    TestHost host;
    LogCapture log;
    std::string trace;
    auto failing = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("boom");
    };
    // An exception in the inner routine travels out through co_await and ends the caller too, so
    // the text after it must never be added. Nothing reaches the test itself; the message goes to
    // the log.
    auto outer = [failing](std::string* trace) -> Routine {
        co_await failing();
        *trace += "continued;";
    };
    auto* h = MakeHost();
    h->StartRoutine(outer(&trace));
    host.Step(2);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(h->RunningRoutineCount(), 0u);
    EXPECT_TRUE(log.Contains("boom"));
}

// A callback added before completion runs inside SetResult; one added afterwards runs at once
// inside Then.
TEST(Task, ThenRunsOnCompletionOrAtOnce) {
    std::string log;
    TaskSource<std::string> source;
    Task<std::string> task = source.GetTask();
    task.Then([&](const std::string& v) { log += "a:" + v + ";"; });
    EXPECT_FALSE(task.IsCompleted());
    source.SetResult("x");
    // The first result stands: a second one neither replaces the value nor calls the callbacks
    // again, hence a single "a:x;" below.
    source.SetResult("ignored");
    EXPECT_EQ(task.Result(), "x");
    task.Then([&](const std::string& v) { log += "b:" + v + ";"; });
    EXPECT_EQ(log, "a:x;b:x;");

    TaskSource<void> voidSource;
    int calls = 0;
    voidSource.GetTask().Then([&] { ++calls; });
    voidSource.SetResult();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Task<void>::Completed().IsCompleted());
    // A default-made task has no result and counts as pending.
    EXPECT_FALSE(Task<int>().IsCompleted());
}

TEST(Routine, ARoutineThatEndsBeforeItsFirstWaitLeavesNothingBehind) {
    TestHost host;
    auto* h = MakeHost();
    int runs = 0;
    auto once = [](int* runs) -> Routine {
        ++*runs;
        co_return;
    };
    RoutineHandle handle = h->StartRoutine(once(&runs));
    // The handle tells that the start was accepted, not that the routine is still running, so it
    // is true here although the body has already returned.
    EXPECT_TRUE(handle);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(h->IsRoutineRunning(handle));
    EXPECT_EQ(h->RunningRoutineCount(), 0u);
    h->StopRoutine(handle);  // stopping a finished routine is harmless
}

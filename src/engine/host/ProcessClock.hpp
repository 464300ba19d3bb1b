// How long the process has been running, for start-up figures: on Linux counted from the
// kernel's record of when the process started, elsewhere from the first call (early in main).
#pragma once

#include <chrono>

namespace Tavolin::Engine {

class ProcessClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    // The process's start on the steady clock. Linux reads it from /proc/self/stat, which counts
    // in clock ticks (10 ms), cut down to the tick: figures measured from it may be up to one tick
    // long, never short. Fixed at the first call, so call it first thing in main.
    static TimePoint ProcessStart();
    // Whether ProcessStart came from the kernel (false: from the first call).
    static bool KnowsKernelStart();
    // When ProcessStart was first called: with the call first thing in main, when main began.
    static TimePoint FirstCall();
    // Milliseconds from the process's start to `when`.
    static double MillisecondsSinceStart(TimePoint when);
};

}  // namespace Tavolin::Engine

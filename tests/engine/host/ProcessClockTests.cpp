// The process clock behind the start-up figures of --stats: the kernel's start of the process,
// not the first call, where Linux says it.
#include "engine/host/ProcessClock.hpp"

#include <gtest/gtest.h>

#include <chrono>

using namespace Tavolin::Engine;

TEST(ProcessClock, CountsFromTheProcessStartNotFromItsFirstCall) {
    ProcessClock::ProcessStart();
    const auto now = std::chrono::steady_clock::now();
    const double sinceStart = ProcessClock::MillisecondsSinceStart(now);
    EXPECT_GE(ProcessClock::MillisecondsSinceStart(ProcessClock::FirstCall()), 0.0);
    EXPECT_LE(ProcessClock::FirstCall(), now);
    // A test run is minutes at most; a misread field would give days or a negative time.
    EXPECT_LT(sinceStart, 30.0 * 60 * 1000);
#if defined(__linux__)
    ASSERT_TRUE(ProcessClock::KnowsKernelStart());
    // The test binary's start-up (loading, discovery, earlier tests) lies before now.
    EXPECT_GT(sinceStart, 0.0);
    EXPECT_LT(ProcessClock::ProcessStart(), ProcessClock::FirstCall());
#endif
}

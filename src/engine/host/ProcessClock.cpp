// The start of the process on the steady clock, read once from the kernel where it says.
#include "engine/host/ProcessClock.hpp"

#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#if defined(__linux__)
#include <time.h>
#include <unistd.h>
#endif

namespace Tavolin::Engine {

namespace {

struct Start {
    ProcessClock::TimePoint point;
    ProcessClock::TimePoint firstCall;
    bool fromKernel = false;
};

#if defined(__linux__)
// Seconds since boot at which this process started: field 22 of /proc/self/stat, in ticks. The
// command name (field 2) may hold spaces and parentheses, so counting starts after its last ')'.
std::optional<double> KernelStartSinceBoot() {
    std::ifstream file("/proc/self/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const size_t close = stat.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    // After the name come the state (field 3) up to the start time (field 22).
    for (int index = 3; index < 22; ++index)
        if (!(fields >> field)) return std::nullopt;
    unsigned long long ticks = 0;
    if (!(fields >> ticks)) return std::nullopt;
    const long perSecond = sysconf(_SC_CLK_TCK);
    if (perSecond <= 0) return std::nullopt;
    return double(ticks) / double(perSecond);
}
#endif

Start FindStart() {
    const auto now = std::chrono::steady_clock::now();
#if defined(__linux__)
    // The kernel's start time counts on the boot clock, which runs through suspend like it.
    timespec boot{};
    if (auto started = KernelStartSinceBoot(); started && clock_gettime(CLOCK_BOOTTIME, &boot) == 0) {
        const double running = double(boot.tv_sec) + double(boot.tv_nsec) / 1e9 - *started;
        if (running >= 0)
            return {now - std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(running)),
                    now, true};
    }
#endif
    return {now, now, false};
}

const Start& TheStart() {
    static const Start start = FindStart();
    return start;
}

}  // namespace

ProcessClock::TimePoint ProcessClock::ProcessStart() { return TheStart().point; }

bool ProcessClock::KnowsKernelStart() { return TheStart().fromKernel; }

ProcessClock::TimePoint ProcessClock::FirstCall() { return TheStart().firstCall; }

double ProcessClock::MillisecondsSinceStart(TimePoint when) {
    return std::chrono::duration<double, std::milli>(when - ProcessStart()).count();
}

}  // namespace Tavolin::Engine

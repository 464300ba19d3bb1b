// The current clock and conversion to local calendar time.
#include "engine/core/Clock.hpp"

#include <ctime>

namespace Tavolin::Engine {

namespace {
std::shared_ptr<IClock>& CurrentClock() {
    static std::shared_ptr<IClock> clock = std::make_shared<SystemClock>();
    return clock;
}
}  // namespace

std::shared_ptr<IClock> Clock::Current() { return CurrentClock(); }

void Clock::SetCurrent(std::shared_ptr<IClock> clock) {
    CurrentClock() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

LocalDateTime Clock::ToLocal(std::chrono::system_clock::time_point time) {
    // Floor, not truncate: a moment just before 1970 belongs to the earlier second.
    auto seconds = std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    // localtime_r alone may keep a time zone read long ago; tzset rereads TZ (cheap when unchanged).
    ::tzset();
    localtime_r(&t, &local);
    return LocalDateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                         local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace Tavolin::Engine

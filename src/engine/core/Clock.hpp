// Wall-clock time behind an interface, so daily rewards and timers can be tested with a fake
// clock: game code asks Clock::UtcNow() / LocalNow(), tests install a FakeClock.
#pragma once

#include <chrono>
#include <memory>

namespace Tavolin::Engine {

class IClock {
public:
    virtual ~IClock() = default;
    virtual std::chrono::system_clock::time_point UtcNow() const = 0;
};

class SystemClock final : public IClock {
public:
    std::chrono::system_clock::time_point UtcNow() const override { return std::chrono::system_clock::now(); }
};

// Stands still until told otherwise.
class FakeClock final : public IClock {
public:
    FakeClock() = default;
    explicit FakeClock(std::chrono::system_clock::time_point now) : _now(now) {}
    std::chrono::system_clock::time_point UtcNow() const override { return _now; }
    void Set(std::chrono::system_clock::time_point now) { _now = now; }
    void Advance(std::chrono::system_clock::duration by) { _now += by; }

private:
    std::chrono::system_clock::time_point _now{};
};

// Calendar fields in the device's time zone: month 1–12, day 1–31.
struct LocalDateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    bool operator==(const LocalDateTime&) const = default;
};

class Clock {
public:
    // The process-wide clock; a SystemClock unless a test installed another.
    static std::shared_ptr<IClock> Current();
    static void SetCurrent(std::shared_ptr<IClock> clock);  // null = the system clock again

    static std::chrono::system_clock::time_point UtcNow() { return Current()->UtcNow(); }
    // Through localtime_r, so TZ is honoured.
    static LocalDateTime ToLocal(std::chrono::system_clock::time_point time);
    static LocalDateTime LocalNow() { return ToLocal(UtcNow()); }
};

}  // namespace Tavolin::Engine

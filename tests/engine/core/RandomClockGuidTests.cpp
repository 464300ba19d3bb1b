// Random (reproducible sequences, one draw per call), clocks (fake and local time) and Guids.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/core/Guid.hpp"
#include "engine/core/Random.hpp"

using namespace Tavolin::Engine;
using namespace std::chrono;

// --- Random ---

TEST(Random, SameSeedGivesTheSameSequence) {
    // Three generators advance in lockstep: a and b must agree on each draw, while c only has to
    // differ from a somewhere in 200 rounds, since two unlike seeds can still give the same number
    // now and then.
    Random a(12345), b(12345), c(54321);
    bool differs = false;
    for (int i = 0; i < 200; ++i) {
        int n = a.Next(1000);
        EXPECT_EQ(n, b.Next(1000));
        differs = differs || n != c.Next(1000);
        EXPECT_EQ(a.Next(-7, 7), b.Next(-7, 7));
        EXPECT_EQ(a.NextDouble(), b.NextDouble());
        // The result is thrown away, but the draw matters: it keeps c at the same position as a,
        // so the comparison above sets draws of equal index against each other.
        c.Next(-7, 7);
        c.NextDouble();
    }
    EXPECT_TRUE(differs);
}

// Pinned values: saved games and replays depend on these never changing, whatever the compiler.
TEST(Random, SequenceIsPinnedAcrossPlatforms) {
    Random standard(5489);  // mt19937's own reference seed: first draw 3499211612
    // Exact equality holds here: a 32-bit integer fits a double without loss, and dividing by a
    // power of two only changes the exponent.
    EXPECT_EQ(standard.NextDouble(), 3499211612.0 / 4294967296.0);
    // The engine's second draw is 581869302, about 0.1355 of 2^32. Scaled to 100 that gives 13,
    // where taking the remainder would give 2, so this line also pins how a draw is mapped to a
    // range.
    EXPECT_EQ(standard.Next(100), 13);

    // Eight calls share one generator, so the order of the loops is part of the pinned data:
    // swapping two calls shifts which draw each one gets.
    Random r(2024);
    std::vector<int> got;
    for (int i = 0; i < 4; ++i) got.push_back(r.Next(10));
    for (int i = 0; i < 3; ++i) got.push_back(r.Next(-50, 50));
    EXPECT_EQ(got, (std::vector<int>{5, 7, 6, 7, -32, 9, -46}));
    EXPECT_DOUBLE_EQ(r.NextDouble(), 0.89304737537167966);
}

// Keeps a raw engine beside the generator to count draws. If the number of draws depended on the
// arguments, an empty range in one place would shift all later results of a seeded run.
TEST(Random, EveryCallTakesExactlyOneDraw) {
    struct Case {
        const char* name;
        std::function<void(Random&)> call;
    };
    // The list includes ranges that leave nothing to choose, such as Next(1), Next(0), Next(5, 5)
    // and the reversed Next(5, 2); they must use up a draw like the rest.
    for (const Case& c : {Case{"Next(6)", [](Random& r) { r.Next(6); }},
                          Case{"Next(1)", [](Random& r) { r.Next(1); }},
                          Case{"Next(0)", [](Random& r) { r.Next(0); }},
                          Case{"Next(-3)", [](Random& r) { r.Next(-3); }},
                          Case{"Next(INT_MAX)", [](Random& r) { r.Next(INT_MAX); }},
                          Case{"Next(2, 9)", [](Random& r) { r.Next(2, 9); }},
                          Case{"Next(5, 5)", [](Random& r) { r.Next(5, 5); }},
                          Case{"Next(5, 2)", [](Random& r) { r.Next(5, 2); }},
                          Case{"Next(INT_MIN, INT_MAX)", [](Random& r) { r.Next(INT_MIN, INT_MAX); }},
                          Case{"NextDouble()", [](Random& r) { r.NextDouble(); }}}) {
        SCOPED_TRACE(c.name);
        Random r(99);
        // Same seed as r. After three calls on r and discard(3) here, both stand before the fourth
        // draw; a call that took two draws would leave r before the seventh.
        std::mt19937 raw(99);
        for (int i = 0; i < 3; ++i) c.call(r);
        raw.discard(3);
        // NextDouble is draw / 2^32, so it shows exactly which draw comes next.
        EXPECT_EQ(static_cast<std::uint32_t>(r.NextDouble() * 4294967296.0), raw());
    }
}

// The fixed seed makes the coverage checks repeatable: they pass or fail the same way on each run.
TEST(Random, ResultsStayInBoundsAndCoverTheRange) {
    Random r(7);
    for (int n : {1, 2, 3, 7, 1000, INT_MAX}) {
        SCOPED_TRACE(n);
        std::set<int> seen;
        for (int i = 0; i < 5000; ++i) {
            int v = r.Next(n);
            ASSERT_GE(v, 0);
            ASSERT_LT(v, n);
            seen.insert(v);
        }
        // Coverage is asked only of small ranges. With 5000 draws over 7 values a gap is
        // practically impossible, but over 1000 values about 1000 * e^-5, or 7, would be expected
        // to stay unseen.
        if (n <= 7) {
            EXPECT_EQ(seen.size(), static_cast<size_t>(n));
        }
    }
    // The upper bound is exclusive: {-3, -1} may give -3 and -2 only, and the last pair gives the
    // two values just below INT_MAX.
    for (auto [lo, hi] : {std::pair{-5, 5}, std::pair{-3, -1}, std::pair{0, 1}, std::pair{INT_MIN, INT_MAX},
                          std::pair{INT_MAX - 2, INT_MAX}}) {
        SCOPED_TRACE(std::to_string(lo) + ".." + std::to_string(hi));
        std::set<int> seen;
        for (int i = 0; i < 5000; ++i) {
            int v = r.Next(lo, hi);
            ASSERT_GE(v, lo);
            ASSERT_LT(v, hi);
            seen.insert(v);
        }
        // Widened before subtracting, because INT_MAX - INT_MIN is 4294967295 and overflows an
        // int. In the branch below the difference is at most 10, so plain int is enough.
        if (static_cast<long long>(hi) - lo <= 10) {
            EXPECT_EQ(seen.size(), static_cast<size_t>(hi - lo));
        } else {
            EXPECT_TRUE(*seen.begin() < 0 && *seen.rbegin() > 0);  // both halves of the full range
        }
    }
    // An empty or reversed range is not an error: the lower bound comes back, which is 0 for the
    // one-argument form and 3 for Next(3, -10).
    EXPECT_EQ(r.Next(0), 0);
    EXPECT_EQ(r.Next(-4), 0);
    EXPECT_EQ(r.Next(3, 3), 3);
    EXPECT_EQ(r.Next(3, -10), 3);
    for (int i = 0; i < 5000; ++i) {
        double d = r.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
}

// Compares up to eight pairs and stops at the first that differs, so one chance match between two
// default generators does not fail the test.
TEST(Random, EntropySeededGeneratorsDiffer) {
    Random a, b;
    bool differs = false;
    for (int i = 0; i < 8 && !differs; ++i) differs = a.NextDouble() != b.NextDouble();
    EXPECT_TRUE(differs);
}

// The run seed is shared by default-constructed generators, so what a generator yields depends on
// that seed and on its place in the order of construction.
TEST(Random, RunSeedRepeatsEveryDefaultGeneratorUntilCleared) {
    auto draws = [] {
        Random a, b;  // two generators of one run: different, but the same in every run
        return std::vector<double>{a.NextDouble(), a.NextDouble(), b.NextDouble(), b.NextDouble()};
    };
    Random::SetRunSeed(77);
    const std::vector<double> first = draws();
    // Setting the same seed again starts the run over, so the next a and b repeat the first pair
    // instead of continuing after it.
    Random::SetRunSeed(77);
    const std::vector<double> second = draws();
    // Cleared before the checks, so the generators made from here on, in this test or a later one,
    // are seeded from entropy again.
    Random::SetRunSeed(std::nullopt);
    EXPECT_EQ(first, second);
    EXPECT_NE(first[0], first[2]);
    const std::vector<double> entropy = draws();
    EXPECT_NE(entropy, first);
}

// --- Clock ---

namespace {

// Sets TZ for one scope, as a player changing the phone's zone would; no tzset here, noticing
// the change is Clock's job.
class ScopedTimeZone {
public:
    // The old value is copied into a string before setenv runs, since the pointer from getenv may
    // no longer be valid once the environment changes.
    explicit ScopedTimeZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) _old = old;
        ::setenv("TZ", tz, 1);
    }
    // Puts back exactly what was there: a variable that was absent is removed again, not left
    // behind with an empty value.
    ~ScopedTimeZone() {
        if (_old) ::setenv("TZ", _old->c_str(), 1);
        else ::unsetenv("TZ");
        ::tzset();  // for code outside Clock that reads local time
    }

private:
    // Holds no value when TZ was not set at all, which is a different state from TZ set to empty
    // text.
    std::optional<std::string> _old;
};

system_clock::time_point Utc(int y, unsigned m, unsigned d, int hh, int mm, int ss) {
    return sys_days{year{y} / month{m} / day{d}} + hours{hh} + minutes{mm} + seconds{ss};
}

}  // namespace

// Walks the shared clock through its three changes: install, Advance by a duration, Set to a
// moment. The test keeps its own pointer, so it can move the time after handing the clock over.
TEST(Clock, InstalledFakeClockDrivesTheCurrentTime) {
    auto fake = std::make_shared<FakeClock>(Utc(2001, 5, 6, 7, 8, 9));
    Clock::SetCurrent(fake);
    EXPECT_EQ(Clock::UtcNow(), Utc(2001, 5, 6, 7, 8, 9));
    fake->Advance(hours{25});
    EXPECT_EQ(Clock::UtcNow(), Utc(2001, 5, 7, 8, 8, 9));
    fake->Set(Utc(2030, 1, 1, 0, 0, 0));
    EXPECT_EQ(Clock::Current()->UtcNow(), Utc(2030, 1, 1, 0, 0, 0));
    {
        // Pins the zone so that local time equals UTC; otherwise the expected value would depend
        // on the machine running the test.
        ScopedTimeZone utc("UTC0");
        EXPECT_EQ(Clock::LocalNow(), (LocalDateTime{2030, 1, 1, 0, 0, 0}));
    }

    // Null stands for the real clock, so Current() still returns an object afterwards and later
    // tests are not left with the fake time.
    Clock::SetCurrent(nullptr);
    ASSERT_NE(Clock::Current(), nullptr);
    EXPECT_GT(Clock::UtcNow(), Utc(2024, 1, 1, 0, 0, 0));  // the real clock again
}

// In a POSIX TZ string the number is what must be added to local time to get UTC, so the signs
// look reversed: MSK-3 lies east of Greenwich and EST5 west.
TEST(Clock, LocalTimeFollowsTheTimeZone) {
    struct Case {
        const char* tz;
        system_clock::time_point utc;
        LocalDateTime local;
    };
    // The rows cross a date boundary where they can: 23:30 on 29 February plus three hours is 1
    // March 02:30, and 03:00 on 1 January minus five hours is 22:00 on 31 December of the year
    // before.
    for (const Case& c : {
             Case{"UTC0", Utc(2024, 2, 29, 23, 30, 15), {2024, 2, 29, 23, 30, 15}},
             Case{"MSK-3", Utc(2024, 2, 29, 23, 30, 15), {2024, 3, 1, 2, 30, 15}},  // Moscow, UTC+3
             Case{"EST5", Utc(2025, 1, 1, 3, 0, 0), {2024, 12, 31, 22, 0, 0}},
             // Half a second before 1970 is still in 1969's last second.
             Case{"UTC0", system_clock::time_point{} - milliseconds{500}, {1969, 12, 31, 23, 59, 59}},
         }) {
        SCOPED_TRACE(c.tz);
        ScopedTimeZone zone(c.tz);
        EXPECT_EQ(Clock::ToLocal(c.utc), c.local);
    }
}

// --- Guid ---

TEST(Guid, IsThirtyTwoLowerCaseHexDigitsAndUnique) {
    // Values and texts are collected separately: the first set relies on Guid's hash and equality,
    // the second on ToString, so a fault in one cannot hide behind the other.
    std::unordered_set<Guid> ids;
    std::unordered_set<std::string> texts;
    for (int i = 0; i < 2000; ++i) {
        Guid id = Guid::New();
        std::string text = id.ToString();
        ASSERT_EQ(text.size(), 32u);
        ASSERT_EQ(text.find_first_not_of("0123456789abcdef"), std::string::npos) << text;
        EXPECT_FALSE(id.IsEmpty());
        ids.insert(id);
        texts.insert(text);
    }
    EXPECT_EQ(ids.size(), 2000u);
    EXPECT_EQ(texts.size(), 2000u);

    Guid a = Guid::New();
    Guid copy = a;
    EXPECT_EQ(copy, a);
    EXPECT_FALSE(Guid::New() == a);
    // A default Guid prints as 32 zeros, so leading zeros are kept and the text has the same
    // length for any value.
    EXPECT_EQ(Guid{}.ToString(), std::string(32, '0'));
}

// The battle's pseudo-random generator: mt19937 with the game's own mapping to ranges, so one
// seed replays a battle exactly with every compiler and standard library. It draws exactly as the
// engine's generator does (one draw per call, multiply-and-shift), so a generator seeded alike
// gives the same numbers on either side of the battle's wall.
#pragma once

#include <cstdint>
#include <random>

namespace Tavolin::UI {

class BattleRandom {
public:
    BattleRandom() : BattleRandom(1) {}
    explicit BattleRandom(std::uint32_t seed) : _engine(seed) {}

    // In [0, n); 0 when n <= 0 (still one draw).
    int Next(int n) {
        const std::uint64_t draw = _engine();
        if (n <= 0) return 0;
        return static_cast<int>((draw * static_cast<std::uint64_t>(n)) >> 32);
    }
    // In [minInclusive, maxExclusive); minInclusive when the range is empty (still one draw).
    int Next(int minInclusive, int maxExclusive) {
        const std::uint64_t draw = _engine();
        if (maxExclusive <= minInclusive) return minInclusive;
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
        return static_cast<int>(minInclusive + static_cast<std::int64_t>((draw * span) >> 32));
    }
    // In [0, 1), in steps of 2^-32.
    double NextDouble() { return static_cast<double>(_engine()) / 4294967296.0; }

    bool operator==(const BattleRandom&) const = default;

private:
    std::mt19937 _engine;
};

}  // namespace Tavolin::UI

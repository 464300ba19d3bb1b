// The game's pseudo-random generator: mt19937 with our own mapping to ranges, so one seed gives
// the same sequence with every compiler and standard library (std distributions differ).
// Every call takes exactly one draw from the engine; battle rules depend on counting draws.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace Tavolin::Engine {

class Random {
public:
    // Seeded from the system's entropy, or from the run's fixed seed when one is set.
    Random();
    // A fixed seed for the whole run: every default-constructed generator from now on takes the
    // next number of a sequence started from it, so a scripted run repeats exactly. nullopt
    // returns to the system's entropy.
    static void SetRunSeed(std::optional<std::uint32_t> seed);
    explicit Random(std::uint32_t seed) : _engine(seed) {}
    // The seed a default-constructed generator would take now (and takes it from the run's
    // sequence), for generators of other types that must start as one of ours would.
    static std::uint32_t NextSeed();

    // In [0, n); 0 when n <= 0 (still one draw).
    int Next(int n);
    // In [minInclusive, maxExclusive); minInclusive when the range is empty (still one draw).
    int Next(int minInclusive, int maxExclusive);
    // In [0, 1), in steps of 2^-32.
    double NextDouble();

private:
    std::mt19937 _engine;
};

}  // namespace Tavolin::Engine

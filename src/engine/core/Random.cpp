// Range mapping for Random: multiply-and-shift of one 32-bit draw, no rejection loop.
#include "engine/core/Random.hpp"

#include <openssl/rand.h>

namespace Tavolin::Engine {

namespace {
std::optional<std::mt19937> runSeeds;

std::uint32_t EntropySeed() {
    if (runSeeds) return (*runSeeds)();
    std::uint32_t seed = 0;
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&seed), sizeof seed) == 1) return seed;
    return std::random_device{}();
}
}  // namespace

Random::Random() : _engine(EntropySeed()) {}

std::uint32_t Random::NextSeed() { return EntropySeed(); }

void Random::SetRunSeed(std::optional<std::uint32_t> seed) {
    if (seed) runSeeds.emplace(*seed);
    else runSeeds.reset();
}

int Random::Next(int n) {
    std::uint64_t draw = _engine();
    if (n <= 0) return 0;
    return static_cast<int>((draw * static_cast<std::uint64_t>(n)) >> 32);
}

int Random::Next(int minInclusive, int maxExclusive) {
    std::uint64_t draw = _engine();
    if (maxExclusive <= minInclusive) return minInclusive;
    // The span of two ints needs 64 bits (up to 2^32 - 1); draw × span still fits in 64.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>((draw * span) >> 32));
}

double Random::NextDouble() { return static_cast<double>(_engine()) / 4294967296.0; }

}  // namespace Tavolin::Engine

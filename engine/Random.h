#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace kb {

// A pseudo-random generator owned by the component that draws. Generators are seeded from the
// clock unless a run seed is set (the driver's --seed), in which case the n-th generator created
// gets a seed derived from the run seed and n, so the same scene draws the same numbers. The
// draws are the engine's own over std::mt19937_64, identical with every standard library.
class Random {
public:
    Random();
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    // Integer n with low <= n < high; returns low when the range is empty.
    int Next(int low, int high);
    // Float in [low, high].
    float Range(float low, float high);

    static void SetRunSeed(std::optional<std::uint64_t> seed);

private:
    std::mt19937_64 engine_;
};

}  // namespace kb

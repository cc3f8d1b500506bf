#include "engine/Random.h"

#include <algorithm>
#include <atomic>
#include <chrono>

namespace kb {

namespace {

struct SeedSource {
    std::optional<std::uint64_t> runSeed;
    std::atomic<std::uint64_t> created{0};
};

SeedSource& Seeds() {
    static SeedSource source;
    return source;
}

std::uint64_t NextSeed() {
    auto& s = Seeds();
    std::uint64_t n = s.created++;
    if (s.runSeed) return *s.runSeed * 0x9E3779B97F4A7C15ull + n;
    auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<std::uint64_t>(now) ^ (n << 32);
}

}  // namespace

Random::Random() : engine_(NextSeed()) {}

int Random::Next(int low, int high) {
    if (high <= low) return low;
    // Rejection of the few values past the last whole multiple of the span keeps every result
    // equally likely; the standard distributions are not used because each standard library
    // draws differently, and one seed must play the same game on every build.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low);
    std::uint64_t partial = (0 - span) % span;  // 2^64 mod span
    std::uint64_t x = engine_();
    while (x < partial) x = engine_();
    return static_cast<int>(static_cast<std::int64_t>(low) + static_cast<std::int64_t>(x % span));
}

float Random::Range(float low, float high) {
    if (high <= low) return low;
    // The top 24 bits make a float in [0, 1) exactly; the same on every build as above.
    float unit = static_cast<float>(engine_() >> 40) * 0x1p-24f;
    return std::min(low + (high - low) * unit, high);
}

void Random::SetRunSeed(std::optional<std::uint64_t> seed) {
    Seeds().runSeed = seed;
    Seeds().created = 0;
}

}  // namespace kb

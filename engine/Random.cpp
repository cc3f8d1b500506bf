#include "engine/Random.h"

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
    return std::uniform_int_distribution<int>(low, high - 1)(engine_);
}

float Random::Range(float low, float high) {
    if (high <= low) return low;
    return std::uniform_real_distribution<float>(low, high)(engine_);
}

void Random::SetRunSeed(std::optional<std::uint64_t> seed) {
    Seeds().runSeed = seed;
    Seeds().created = 0;
}

}  // namespace kb

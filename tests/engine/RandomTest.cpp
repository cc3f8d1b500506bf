/*
 * Pins the exact output of the generator for a fixed seed, then the range rules of its two draws:
 * Next excludes its upper bound, while the check on Range admits both ends. Each test builds its
 * own generators, so the draws of one cannot shift those of another.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

#include "engine/Random.h"

namespace kb {
namespace {

// The first draws of one seed, as every build (libstdc++, libc++, the browser's) must give them:
// the same seed plays the same game everywhere.
TEST(Random, OneSeedDrawsTheSameNumbersOnEveryBuild) {
    Random ints(7);
    std::vector<int> drawn;
    for (int i = 0; i < 8; ++i) drawn.push_back(ints.Next(0, 10));
    EXPECT_EQ(drawn, (std::vector<int>{5, 0, 8, 6, 1, 8, 9, 8}));
    // A second generator with the same seed, so the float draws start at the head of the sequence
    // and not after the eight int draws.
    Random floats(7);
    std::vector<float> ranged;
    for (int i = 0; i < 4; ++i) ranged.push_back(floats.Range(-1.0f, 3.0f));
    EXPECT_EQ(ranged, (std::vector<float>{2.01754117f, 2.79720473f, -0.530343056f, 2.5676527f}));
}

TEST(Random, DrawsStayInTheirRangeAndCoverItEvenly) {
    Random random(11);
    std::array<int, 6> counts{};
    for (int i = 0; i < 60'000; ++i) {
        int n = random.Next(-3, 3);
        ASSERT_GE(n, -3);
        ASSERT_LT(n, 3);
        ++counts[n + 3];
    }
    // Six values share 60,000 draws, so 10,000 of each are expected; n + 3 maps -3..2 onto slots
    // 0..5.
    for (int count : counts) EXPECT_NEAR(count, 10'000, 500);
    for (int i = 0; i < 10'000; ++i) {
        float f = random.Range(2.0f, 2.5f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 2.5f);
    }
}

TEST(Random, EmptyAndWholeRanges) {
    Random random(5);
    EXPECT_EQ(random.Next(4, 4), 4);
    // A reversed range counts as empty, like an equal one, and gives back the first argument.
    EXPECT_EQ(random.Next(4, 1), 4);
    EXPECT_EQ(random.Range(1.5f, 1.5f), 1.5f);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 1000; ++i) {
        // The width of this range does not fit in an int: max - min in plain int arithmetic would
        // overflow.
        int n = random.Next(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        sawLow |= n < 0;
        sawHigh |= n > 0;
    }
    EXPECT_TRUE(sawLow && sawHigh);
}

}  // namespace
}  // namespace kb

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/Json.h"

namespace kb {
namespace {

TEST(Json, WholeNumbersAreReadWithinRangeOrClampedWithoutWrapping) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    struct Case {
        const char* text;
        NumberFit fit;
        std::int32_t value;  // when read
    };
    const Case cases[] = {
        {"551", NumberFit::Exact, 551},
        {"551.0", NumberFit::Exact, 551},  // a whole number written with a fraction of zero
        {"-7", NumberFit::Exact, -7},
        {"2147483647", NumberFit::Exact, kMax},
        {"2147483648", NumberFit::Clamped, kMax},   // 2^31 wrapped to -2147483648 before
        {"10000000000", NumberFit::Clamped, kMax},  // 10^10 wrapped to 1410065408 before
        {"-10000000000", NumberFit::Clamped, kMin},
        {"18446744073709551615", NumberFit::Clamped, kMax},
        {"1e300", NumberFit::Clamped, kMax},
        {"-2147483648.0", NumberFit::Exact, kMin},
        {"551.5", NumberFit::NotNumber, 0},
        {"\"551\"", NumberFit::NotNumber, 0},
        {"true", NumberFit::NotNumber, 0},
        {"null", NumberFit::NotNumber, 0},
    };
    for (const Case& c : cases) {
        std::int32_t value = 0;
        EXPECT_EQ(ReadWholeNumber(Json::parse(c.text), value), c.fit) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    std::uint8_t small = 9;
    EXPECT_EQ(ReadWholeNumber(Json::parse("-1"), small), NumberFit::Clamped);
    EXPECT_EQ(small, 0) << "a negative number read into an unsigned type stops at 0";
}

TEST(Json, FloatsBeyondTheirRangeAreClamped) {
    float f = 0;
    EXPECT_EQ(ReadFloat(Json::parse("1e300"), f), NumberFit::Clamped);
    EXPECT_EQ(f, std::numeric_limits<float>::max());
    EXPECT_EQ(ReadFloat(Json::parse("1"), f), NumberFit::Exact);
    EXPECT_EQ(f, 1.0f);
    EXPECT_EQ(ReadFloat(Json::parse("\"1\""), f), NumberFit::NotNumber);
}

TEST(Json, DeepNestingIsRefusedWithAClearError) {
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(ParseJson(nested(kMaxJsonDepth)));
    std::string error;
    EXPECT_FALSE(ParseJson(nested(100'000), &error)) << "a stack overflow before";
    EXPECT_NE(error.find("nested deeper than 100"), std::string::npos) << error;
    EXPECT_TRUE(ParseJson(R"({"text": ")" + std::string(500, '[') + R"("})"))
        << "brackets inside texts are not nesting";
    EXPECT_FALSE(ParseJson("{\"a\": 1", &error));
    EXPECT_NE(error.find("not JSON"), std::string::npos) << error;
}

}  // namespace
}  // namespace kb

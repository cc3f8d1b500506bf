#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Number.h"

namespace kb {
namespace {

struct Case {
    std::string text;
    bool ok;
    double value;
};

// What both readers take: the standard's from_chars, and the strtod fallback of standard
// libraries without it (the browser build's), which must agree with it on every case.
const std::vector<Case> kCases = {
    {"12", true, 12},  {"-0.5", true, -0.5}, {"1e3", true, 1000}, {"0.25", true, 0.25},
    {"", false, 0},    {"-", false, 0},      {" 1", false, 0},    {"+1", false, 0},
    {"1 ", false, 0},  {"1.5x", false, 0},   {"0x10", false, 0},  {"-0x1", false, 0},
    {"--1", false, 0}, {"1e999", false, 0},  {"abc", false, 0},
};

TEST(Number, BothReadersTakeTheWholeTextOrNothing) {
    for (const Case& c : kCases) {
        double standard = -7, fallback = -7;
        EXPECT_EQ(ParseNumber(c.text, standard), c.ok) << c.text;
        EXPECT_EQ(detail::ParseFloatByStrtod(c.text, fallback), c.ok) << c.text;
        EXPECT_EQ(standard, c.ok ? c.value : -7) << c.text << ": untouched on failure";
        EXPECT_EQ(fallback, standard) << c.text;
        float single = -7, singleFallback = -7;
        EXPECT_EQ(ParseNumber(c.text, single), c.ok) << c.text;
        EXPECT_EQ(detail::ParseFloatByStrtod(c.text, singleFallback), c.ok) << c.text;
        EXPECT_EQ(singleFallback, single) << c.text;
    }
    int whole = 0;
    EXPECT_TRUE(ParseNumber("42", whole));
    EXPECT_EQ(whole, 42);
    EXPECT_FALSE(ParseNumber("4.2", whole));
}

}  // namespace
}  // namespace kb

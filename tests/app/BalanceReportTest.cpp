#include <gtest/gtest.h>

#include <regex>

#include "app/BalanceReport.h"

namespace kb::app {
namespace {

std::size_t CountOf(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(BalanceReport, DayLinesBecomeRowsAndTheSummaryIsLeftOut) {
    const char* lines[] = {
        R"({"completed":60,"day":1,"dayMoney":598,"failed":2,"level":3,"money":603,"payout":603,)"
        R"("wrong":0,"xp":640,"unlockedItemCount":8,"unlockedAdministratorCount":1})",
        R"({"completed":60,"days":1,"failed":0,"frames":13000,"level":3,"money":603})",
        "not json at all",
    };
    auto day = ParseDayLine(lines[0], 2, 17);
    ASSERT_TRUE(day);
    EXPECT_FALSE(ParseDayLine(lines[1], 2, 17)) << "the summary line is not a day";
    EXPECT_FALSE(ParseDayLine(lines[2], 2, 17));
    EXPECT_EQ(BalanceCsv({*day}),
              "run,seed,day,served,missed,takings,payout,xp,money,level,unlocked_items,"
              "unlocked_administrators\n"
              "2,17,1,60,2,598,603,640,603,3,8,1\n");
}

TEST(BalanceReport, TheChartDrawsEveryRunInEachPanel) {
    std::vector<DayResult> days;
    for (int run = 1; run <= 3; ++run)
        for (int day = 1; day <= 4; ++day)
            days.push_back({.run = run,
                            .seed = 40u + run,
                            .day = day,
                            .served = 50 + day,
                            .missed = day % 2,
                            .money = 500 * day,
                            .level = 2 * day});
    std::string svg = BalanceSvg(days);
    EXPECT_TRUE(svg.starts_with("<svg xmlns='http://www.w3.org/2000/svg'"));
    // Money, level, then orders served and missed: four lines for each run.
    EXPECT_EQ(CountOf(svg, "<polyline"), 3u * 4u);
    EXPECT_EQ(CountOf(svg, "stroke-dasharray"), 3u);
    for (const char* legend : {"seed 41", "seed 42", "seed 43"})
        EXPECT_NE(svg.find(legend), svg.npos);
    // Every point of a line lies inside the picture.
    std::regex point(R"((-?[0-9.]+),(-?[0-9.]+) )");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), point);
         it != std::sregex_iterator(); ++it) {
        double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
        EXPECT_TRUE(x >= 0 && x <= 960 && y >= 0 && y <= 770) << it->str();
    }
}

}  // namespace
}  // namespace kb::app

/*
 * Checks the balance report from parsing to page: day lines become DayResult values, and a
 * BalanceReport made from them gives CSV, charts and HTML. The first tests use small literal
 * inputs; the later ones share Games, whose figures follow simple formulas, so that the expected
 * medians, shares and unlock days can be worked out by hand. Outputs are mostly searched for
 * fragments, which leaves the rest of the markup free to change.
 */
#include <gtest/gtest.h>

#include <regex>

#include "app/BalanceReport.h"

namespace kb::app {
namespace {

// Moves on by one character after a hit, so overlapping hits count too: "aa" is found twice in
// "aaa". For the tags and names counted here this makes no difference.
std::size_t CountOf(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(BalanceReport, DayLinesBecomeRowsAndTheSummaryIsLeftOut) {
    // The first four literals have no commas between them and join into one line of JSON, so the
    // array has three entries: a day, a summary and plain text.
    const char* lines[] = {
        R"({"completed":60,"day":1,"dayMoney":598,"failed":2,"level":3,"money":603,"payout":603,)"
        R"("wrong":1,"xp":640,"unlockedItemCount":8,"unlockedAdministratorCount":1,)"
        R"("difficulty":"hard","forSale":20,"affordable":3,"foodForSale":4,"foodAffordable":0,)"
        R"("unlocked":{"foods":["Tomato","Dango"],"scenery":[],"menus":"Korean"}})",
        R"({"completed":60,"days":1,"failed":0,"frames":13000,"level":3,"money":603})",
        "not json at all",
    };
    // Profile, run and seed are not in the line but come from the caller; they reappear as
    // casual,2,17 at the head of the CSV row.
    auto day = ParseDayLine(lines[0], "casual", 2, 17);
    ASSERT_TRUE(day);
    EXPECT_FALSE(ParseDayLine(lines[1], "casual", 2, 17)) << "the summary line is not a day";
    EXPECT_FALSE(ParseDayLine(lines[2], "casual", 2, 17));
    EXPECT_EQ(day->unlocked["foods"], (std::vector<std::string>{"Tomato", "Dango"}));
    EXPECT_FALSE(day->unlocked.count("menus")) << "a list that is not one is left out";
    BalanceReport report({*day}, {"casual"});
    EXPECT_EQ(report.Csv(),
              "profile,run,seed,day,difficulty,served,missed,wrong,takings,payout,xp,money,level,"
              "unlocked_items,unlocked_administrators,for_sale,affordable,food_for_sale,"
              "food_affordable\n"
              "casual,2,17,1,hard,60,2,1,598,603,640,603,3,8,1,20,3,4,0\n");
    // Nearly all keys are absent here. Missing shop figures must read -1 rather than 0, since 0 is
    // a real result: nothing was for sale.
    auto perfect = ParseDayLine(R"({"day":4,"completed":61})", "perfect", 1, 1);
    ASSERT_TRUE(perfect);
    EXPECT_EQ(perfect->forSale, -1) << "a player who never shops has no shop figures";
    EXPECT_EQ(perfect->difficulty, "");
}

// The values fit a position of q times (n - 1) in the sorted list: for four values and 0.5 that is
// 1.5, halfway between 2 and 3. Unsorted input is given on purpose: {10, 0} at 0.25 lies a quarter
// of the way from 0 to 10. An empty list gives 0.
TEST(BalanceReport, QuantilesInterpolateBetweenNeighbours) {
    EXPECT_EQ(BalanceReport::Quantile({}, 0.5), 0);
    EXPECT_EQ(BalanceReport::Quantile({4}, 0.9), 4);
    EXPECT_EQ(BalanceReport::Quantile({3, 1, 2}, 0.5), 2);
    EXPECT_EQ(BalanceReport::Quantile({1, 2, 3, 4}, 0.5), 2.5);
    EXPECT_EQ(BalanceReport::Quantile({10, 0}, 0.25), 2.5);
    EXPECT_EQ(BalanceReport::Quantile({5, 1, 9}, 1), 9);
}

// Three games of four days for each of two profiles; in game r of profile p the food "Tomato"
// is unlocked on day r (for the second profile one day later) and "Sushi" only in game 3.
std::vector<DayResult> Games() {
    std::vector<DayResult> days;
    for (const char* profile : {"novice", "expert"})
        for (int run = 1; run <= 3; ++run)
            for (int day = 1; day <= 4; ++day) {
                // For example, the novice's game 2 on day 3 has seed 42, an easy day, 32 served, 1
                // missed, payout 300, money 1500 and level 6. The zeros in the shop figures are
                // placed by day, so every game stalls on the same days.
                DayResult d{.profile = profile,
                            .run = run,
                            .seed = 40u + run,
                            .day = day,
                            .difficulty = day % 2 ? "easy" : "hard",
                            .served = 10 * day + run,
                            .missed = day % 2,
                            .payout = 100 * day,
                            .money = 500 * day,
                            .level = 2 * day,
                            .forSale = day == 4 ? 0 : 5,
                            .affordable = day == 2 ? 0 : 1,
                            .foodForSale = day >= 3 ? 0 : 2,
                            .foodAffordable = day == 2 ? 0 : 2,
                            .unlocked = {}};
                int late = std::string(profile) == "expert";
                // The list is cumulative: once unlocked, Tomato is in every later day as well. The
                // expert's game 2 has it from day 3 on, as 2 + 1 = 3.
                if (day >= run + late) d.unlocked["foods"].push_back("Tomato");
                if (run == 3 && day == 4) d.unlocked["foods"].push_back("Sushi");
                days.push_back(d);
            }
    return days;
}

TEST(BalanceReport, TheChartsDrawABandAndAMedianPerProfile) {
    std::string svg = BalanceReport(Games(), {"novice", "expert"}).Svg();
    EXPECT_TRUE(svg.starts_with("<svg xmlns='http://www.w3.org/2000/svg'"));
    // Money, level, orders served and things unlocked, each with both profiles.
    EXPECT_EQ(CountOf(svg, "<polyline"), 4u * 2u);
    EXPECT_EQ(CountOf(svg, "<polygon"), 4u * 2u);
    for (const char* legend : {"novice (3 games)", "expert (3 games)"})
        EXPECT_NE(svg.find(legend), svg.npos);
    // Every point of a line lies inside the picture.
    std::regex point(R"((-?[0-9.]+),(-?[0-9.]+) )");
    // The pattern accepts a minus sign so that a point left of or above the picture is matched and
    // fails the check, instead of being read without its sign.
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), point);
         it != std::sregex_iterator(); ++it) {
        double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
        EXPECT_TRUE(x >= 0 && x <= 960 && y >= 0 && y <= 1020) << it->str();
    }
}

TEST(BalanceReport, UnlockDaysAreTheFirstDayEachGameShowsThem) {
    BalanceReport report(Games(), {"novice", "expert"});
    std::string csv = report.UnlocksCsv();
    EXPECT_NE(csv.find("novice,2,42,foods,Tomato,2\n"), csv.npos) << csv;
    EXPECT_NE(csv.find("expert,3,43,foods,Tomato,4\n"), csv.npos) << csv;
    EXPECT_NE(csv.find("novice,3,43,foods,Sushi,4\n"), csv.npos) << csv;
    // One row per game that unlocks it, and that is only game 3 of each profile. Tomato shows why
    // the first day matters, being listed on several days of the same game.
    EXPECT_EQ(CountOf(csv, "Sushi"), 2u);
    std::string html = report.Html();
    // Tomato: novice on days 1, 2 and 3 (median 2, spread 1.2 to 2.8), expert one day later.
    EXPECT_NE(html.find("<td>Tomato</td><td class='n'>2</td><td class='n'>1–3</td>"), html.npos);
    // The expert's days are 2, 3 and 4, so the median is 3; the ends of the spread, 2.2 and 3.8,
    // are printed as whole days.
    EXPECT_NE(html.find("<td>Tomato</td><td class='n'>3</td><td class='n'>2–4</td>"), html.npos);
    // A single game gives a single value, so the median and both ends of the spread are all 4.
    EXPECT_NE(html.find("<td>Sushi</td><td class='n'>4</td><td class='n'>4–4</td>"
                        "<td class='n'>4</td><td class='n'>1 of 3</td>"),
              html.npos);
}

TEST(BalanceReport, ThePageTellsStallsAndWhatEachDifficultyPays) {
    // Three games of four days make the 12 breaks per profile, so 3 of them are 25.0 % and 6 are
    // 50.0 %. For the easy days the served counts are 11, 12, 13, 31, 32 and 33, whose middle is
    // 22, and the payouts of 100 and 300 give 200.
    std::string html = BalanceReport(Games(), {"novice", "expert"}).Html();
    EXPECT_TRUE(html.starts_with("<!DOCTYPE html>"));
    EXPECT_NE(html.find("<svg"), html.npos);
    // Of 12 breaks a profile had 3 with nothing new (day 4) and 3 with nothing affordable
    // (day 2), 6 with no new food (days 3 and 4) and 3 with no food affordable (day 2); food
    // stalls from day 2 to the end, three days.
    EXPECT_NE(
        html.find("<td>novice</td><td class='n'>12</td><td class='n'>25.0 %</td>"
                  "<td class='n'>25.0 %</td><td class='n'>50.0 %</td><td class='n'>25.0 %</td>"
                  "<td class='n'>2</td><td class='n'>3</td>"),
        html.npos);
    // Easy days are days 1 and 3: payouts 100 and 300, served 10 + run and 30 + run.
    EXPECT_NE(html.find("<td>novice</td><td>easy</td><td class='n'>6</td><td class='n'>22</td>"
                        "<td class='n'>1</td><td class='n'>0</td><td class='n'>200</td>"),
              html.npos);
    // Hard days are days 2 and 4, which over three games makes 6 again.
    EXPECT_NE(html.find("<td>expert</td><td>hard</td><td class='n'>6</td>"), html.npos);
}

}  // namespace
}  // namespace kb::app

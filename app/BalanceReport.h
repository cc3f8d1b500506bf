#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kb::app {

// One bot day of one seeded game, as its day line tells it.
struct DayResult {
    std::string profile;
    int run = 0;
    std::uint64_t seed = 0;
    int day = 0;
    std::string difficulty;  // easy, normal or hard; empty when the line does not say
    int served = 0;          // orders completed
    int missed = 0;          // orders that timed out
    int wrong = 0;
    int takings = 0;
    int payout = 0;
    int xp = 0;
    int money = 0;
    int level = 0;
    int unlockedItems = 0;
    int unlockedAdministrators = 0;
    // What the shop offered for money as the day's break began, and how much of it the wallet
    // reached; -1 when the player does not shop.
    int forSale = -1;
    int affordable = -1;
    int foodForSale = -1;  // the same for food alone
    int foodAffordable = -1;
    // What the game has unlocked since it began, by kind (foods, administrators, outfits,
    // scenery, roomObjects, menus).
    std::map<std::string, std::vector<std::string>> unlocked;
};

// Reads one of the bot's day lines; nothing for the summary line or a line that is not one.
std::optional<DayResult> ParseDayLine(const std::string& line, const std::string& profile, int run,
                                      std::uint64_t seed);

// The balance report of many games by several profiles: what a designer asks of the economy.
// Per profile: the day each unlockable was unlocked (median and spread), money, level and orders
// per day, the days on which progress stalls, and what a day pays at each difficulty.
class BalanceReport {
public:
    // `profiles` gives the order in which the profiles are shown.
    BalanceReport(std::vector<DayResult> days, std::vector<std::string> profiles);

    // One row per game and day, with a header row.
    std::string Csv() const;
    // One row per game and thing unlocked: the day it was first seen unlocked.
    std::string UnlocksCsv() const;
    // The charts over the days, one colour per profile: the median line in a band from the
    // first to the third quartile of the games.
    std::string Svg() const;
    // One page: the charts and the tables.
    std::string Html() const;

    // The q-quantile (0 to 1) of the values, interpolated between neighbours; 0 for none.
    static double Quantile(std::vector<double> values, double q);

private:
    struct Unlock {
        std::string profile, kind, name;
        std::vector<double> days;  // one per game that unlocked it
    };
    std::vector<Unlock> Unlocks() const;
    std::vector<const DayResult*> DaysOf(const std::string& profile) const;
    int LastDay() const;
    int RunsOf(const std::string& profile) const;

    std::vector<DayResult> days_;
    std::vector<std::string> profiles_;
};

}  // namespace kb::app

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kb::app {

// One bot day of one seeded game, as its day line tells it.
struct DayResult {
    int run = 0;
    std::uint64_t seed = 0;
    int day = 0;
    int served = 0;  // orders completed
    int missed = 0;  // orders that timed out
    int takings = 0;
    int payout = 0;
    int xp = 0;
    int money = 0;
    int level = 0;
    int unlockedItems = 0;
    int unlockedAdministrators = 0;
};

// Reads one of the bot's day lines; nothing for the summary line or a line that is not one.
std::optional<DayResult> ParseDayLine(const std::string& line, int run, std::uint64_t seed);

// The days of every run as CSV, one row per run and day, with a header row.
std::string BalanceCsv(const std::vector<DayResult>& days);

// Three charts over the days, one line per run: money, level and orders served (missed orders
// dashed), for a designer to read at a glance.
std::string BalanceSvg(const std::vector<DayResult>& days);

}  // namespace kb::app

#include "app/BalanceReport.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>

#include "engine/Json.h"

namespace kb::app {

namespace {

// The chart's layout, in SVG pixels.
constexpr int kWidth = 960;
constexpr int kPanelHeight = 250;
constexpr int kLeft = 80;
constexpr int kRight = 170;  // room for the legend
constexpr int kTop = 40;
constexpr int kBottom = 40;
constexpr int kTicks = 5;
constexpr const char* kColours[] = {"#e4572e", "#1f77b4", "#2ca02c", "#9467bd",
                                    "#ff7f0e", "#17becf", "#8c564b", "#d62728"};
constexpr int kLegendRows = 12;  // runs beyond these are drawn but not named

int Field(const Json& line, const char* name) {
    auto it = line.find(name);
    return it != line.end() && it->is_number_integer() ? it->get<int>() : 0;
}

// A round step for about kTicks ticks up to `top`.
double TickStep(double top) {
    double raw = std::max(top, 1.0) / kTicks;
    double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (raw <= m * magnitude) return m * magnitude;
    return 10 * magnitude;
}

struct Series {
    std::function<int(const DayResult&)> value;
    bool dashed = false;
};

// One chart: a frame, value ticks, day ticks and one polyline per run and series.
void Panel(std::ostream& svg, int top, const std::string& title, const std::vector<Series>& series,
           const std::map<int, std::vector<DayResult>>& runs, int lastDay) {
    double highest = 0;
    for (const auto& [run, days] : runs)
        for (const DayResult& d : days)
            for (const Series& s : series) highest = std::max<double>(highest, s.value(d));
    double step = TickStep(highest);
    double ceiling = step * std::max(1.0, std::ceil(highest / step));
    const int plotWidth = kWidth - kLeft - kRight;
    const int plotHeight = kPanelHeight - kTop - kBottom;
    auto x = [&](int day) {
        return kLeft +
               (lastDay > 1 ? (day - 1) * plotWidth / double(lastDay - 1) : plotWidth / 2.0);
    };
    auto y = [&](double v) { return top + kTop + plotHeight * (1 - v / ceiling); };

    svg << "<text x='" << kLeft << "' y='" << top + kTop - 14
        << "' font-size='16' font-weight='bold'>" << title << "</text>\n";
    svg << "<rect x='" << kLeft << "' y='" << top + kTop << "' width='" << plotWidth << "' height='"
        << plotHeight << "' fill='none' stroke='#999'/>\n";
    for (double v = 0; v <= ceiling + step / 2; v += step)
        svg << "<line x1='" << kLeft << "' x2='" << kLeft + plotWidth << "' y1='" << y(v)
            << "' y2='" << y(v) << "' stroke='#eee'/><text x='" << kLeft - 8 << "' y='" << y(v) + 4
            << "' font-size='12' text-anchor='end'>" << v << "</text>\n";
    int dayStep = std::max(1, lastDay / 10);
    for (int day = 1; day <= lastDay; day += dayStep)
        svg << "<text x='" << x(day) << "' y='" << top + kTop + plotHeight + 18
            << "' font-size='12' text-anchor='middle'>" << day << "</text>\n";
    svg << "<text x='" << kLeft + plotWidth / 2 << "' y='" << top + kPanelHeight - 4
        << "' font-size='12' text-anchor='middle'>day</text>\n";
    for (const auto& [run, days] : runs) {
        const char* colour = kColours[run % std::size(kColours)];
        for (const Series& s : series) {
            svg << "<polyline fill='none' stroke='" << colour << "' stroke-width='2'"
                << (s.dashed ? " stroke-dasharray='6 4'" : "") << " points='";
            for (const DayResult& d : days) svg << x(d.day) << ',' << y(s.value(d)) << ' ';
            svg << "'/>\n";
        }
    }
}

}  // namespace

std::optional<DayResult> ParseDayLine(const std::string& line, int run, std::uint64_t seed) {
    auto json = ParseJson(line);
    if (!json || !json->is_object() || !json->contains("day")) return std::nullopt;
    const Json& j = *json;
    return DayResult{run,
                     seed,
                     Field(j, "day"),
                     Field(j, "completed"),
                     Field(j, "failed"),
                     Field(j, "dayMoney"),
                     Field(j, "payout"),
                     Field(j, "xp"),
                     Field(j, "money"),
                     Field(j, "level"),
                     Field(j, "unlockedItemCount"),
                     Field(j, "unlockedAdministratorCount")};
}

std::string BalanceCsv(const std::vector<DayResult>& days) {
    std::ostringstream csv;
    csv << "run,seed,day,served,missed,takings,payout,xp,money,level,unlocked_items,"
           "unlocked_administrators\n";
    for (const DayResult& d : days)
        csv << d.run << ',' << d.seed << ',' << d.day << ',' << d.served << ',' << d.missed << ','
            << d.takings << ',' << d.payout << ',' << d.xp << ',' << d.money << ',' << d.level
            << ',' << d.unlockedItems << ',' << d.unlockedAdministrators << '\n';
    return csv.str();
}

std::string BalanceSvg(const std::vector<DayResult>& days) {
    std::map<int, std::vector<DayResult>> runs;
    int lastDay = 1;
    for (const DayResult& d : days) {
        runs[d.run].push_back(d);
        lastDay = std::max(lastDay, d.day);
    }
    const int height = 3 * kPanelHeight + 20;
    std::ostringstream svg;
    svg << "<svg xmlns='http://www.w3.org/2000/svg' width='" << kWidth << "' height='" << height
        << "' font-family='sans-serif'>\n<rect width='100%' height='100%' fill='white'/>\n";
    Panel(svg, 0, "Money after each day", {{[](const DayResult& d) { return d.money; }}}, runs,
          lastDay);
    Panel(svg, kPanelHeight, "Level after each day", {{[](const DayResult& d) { return d.level; }}},
          runs, lastDay);
    Panel(svg, 2 * kPanelHeight, "Orders served per day (missed: dashed)",
          {{[](const DayResult& d) { return d.served; }},
           {[](const DayResult& d) { return d.missed; }, true}},
          runs, lastDay);
    int row = 0;
    for (const auto& [run, list] : runs) {
        if (row == kLegendRows) {
            svg << "<text x='" << kWidth - kRight + 20 << "' y='" << kTop + 20 * row + 4
                << "' font-size='12'>and " << runs.size() - kLegendRows << " more</text>\n";
            break;
        }
        int y = kTop + 20 * row++;
        svg << "<line x1='" << kWidth - kRight + 20 << "' x2='" << kWidth - kRight + 44 << "' y1='"
            << y << "' y2='" << y << "' stroke='" << kColours[run % std::size(kColours)]
            << "' stroke-width='3'/><text x='" << kWidth - kRight + 50 << "' y='" << y + 4
            << "' font-size='12'>seed " << list.front().seed << "</text>\n";
    }
    svg << "</svg>\n";
    return svg.str();
}

}  // namespace kb::app

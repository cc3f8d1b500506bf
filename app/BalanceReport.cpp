/*
 * Turns the day lines of many games into a balance report: two CSV tables, an SVG of charts and an
 * HTML page around it. ParseDayLine reads one line of JSON into a DayResult; the report keeps the
 * list of these with the profile names, and each output is worked out anew from it. DaysOf picks
 * the days of one profile, Quantile condenses a value over its games, and Unlocks finds when
 * things first appeared. The order of the profile names sets the order of bands, legend and HTML
 * tables.
 */
#include "app/BalanceReport.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iomanip>
#include <set>
#include <sstream>

#include "engine/Json.h"

namespace kb::app {

namespace {

// The chart's layout, in SVG pixels.
constexpr int kWidth = 960;
// A panel includes its margins, so the plot itself is 250 - 40 - 40 = 170 pixels high.
constexpr int kPanelHeight = 250;
constexpr int kLeft = 80;
constexpr int kRight = 170;  // room for the legend
// The top margin holds the chart's title, the bottom one the day numbers and the word below them.
constexpr int kTop = 40;
constexpr int kBottom = 40;
constexpr int kTicks = 5;
// Bands and legend both index this by the profile's position, modulo its length, so their colours
// agree; a ninth profile gets the first colour again.
constexpr const char* kColours[] = {"#e4572e", "#1f77b4", "#2ca02c", "#9467bd",
                                    "#ff7f0e", "#17becf", "#8c564b", "#d62728"};
// The order in which Unlocks lists the kinds; a kind not named here comes after all of these.
constexpr const char* kKinds[] = {"foods",   "administrators", "outfits",
                                  "scenery", "roomObjects",    "menus"};

// Gives `otherwise` for a missing field and also for one that is no integer, such as 3.5 or "3".
int Field(const Json& line, const char* name, int otherwise = 0) {
    auto it = line.find(name);
    return it != line.end() && it->is_number_integer() ? it->get<int>() : otherwise;
}

// A round step for about kTicks ticks up to `top`.
double TickStep(double top) {
    // For a top of 2300 the raw step is 460 and the magnitude 100; 100 and 200 are too small, so
    // the step is 500. Taking at least 1 keeps log10 away from zero when a chart holds nothing but
    // zeros.
    double raw = std::max(top, 1.0) / kTicks;
    double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (raw <= m * magnitude) return m * magnitude;
    // Reached only if rounding in log10 or pow leaves raw just above ten magnitudes.
    return 10 * magnitude;
}

// Works character by character in one pass, so the ampersand of an entity it has just written is
// not escaped again: a<b becomes a&lt;b.
std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '\'':
                out += "&#39;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Fixed notation keeps large amounts in full digits, where a stream's default would turn 1234567
// into 1.23457e+06.
std::string Fixed(double value, int decimals) {
    std::ostringstream s;
    s << std::fixed << std::setprecision(decimals) << value;
    return s.str();
}

// Per day: the first quartile, median and third quartile of a value over the games.
struct Band {
    std::vector<double> low, middle, high;
};

using Value = std::function<double(const DayResult&)>;

// Groups the value by day, then takes the quartiles of each group. Games with 100, 200 and 400 on
// a day give 150, 200 and 300. A day without results gives 0 in all three lists, so each list has
// exactly lastDay entries and entry i belongs to day i + 1.
Band BandOver(const std::vector<const DayResult*>& days, int lastDay, const Value& value) {
    // One slot more than there are days, so that a day number is its own index; slot 0 stays
    // empty.
    std::vector<std::vector<double>> perDay(lastDay + 1);
    for (const DayResult* d : days)
        if (d->day >= 1 && d->day <= lastDay) perDay[d->day].push_back(value(*d));
    Band band;
    for (int day = 1; day <= lastDay; ++day) {
        band.low.push_back(BalanceReport::Quantile(perDay[day], 0.25));
        band.middle.push_back(BalanceReport::Quantile(perDay[day], 0.5));
        band.high.push_back(BalanceReport::Quantile(perDay[day], 0.75));
    }
    return band;
}

// One chart: a frame, value ticks, day ticks and per profile a band and its median line.
void Panel(std::ostream& svg, int top, const std::string& title,
           const std::vector<std::pair<std::string, Band>>& bands, int lastDay) {
    // The third quartile is the highest thing drawn, since the median and first quartile cannot
    // exceed it; games above it do not stretch the scale.
    double highest = 0;
    for (const auto& [profile, band] : bands)
        for (double v : band.high) highest = std::max(highest, v);
    double step = TickStep(highest);
    // Rounds up to a whole number of steps, at least one, so the top tick lies on the frame: 2300
    // with a step of 500 gives 2500. It also keeps the ceiling above zero, which y divides by.
    double ceiling = step * std::max(1.0, std::ceil(highest / step));
    const int plotWidth = kWidth - kLeft - kRight;
    const int plotHeight = kPanelHeight - kTop - kBottom;
    // Spreads the days over the whole plot width of 710 pixels: with 30 days, day 1 lies at 80 and
    // day 30 at 790. A single day goes in the middle, as the formula would divide by zero.
    auto x = [&](int day) {
        return kLeft +
               (lastDay > 1 ? (day - 1) * plotWidth / double(lastDay - 1) : plotWidth / 2.0);
    };
    // SVG counts y downwards, so the value is turned over: 0 lies on the lower edge of the frame
    // and the ceiling on the upper one.
    auto y = [&](double v) { return top + kTop + plotHeight * (1 - v / ceiling); };

    svg << "<text x='" << kLeft << "' y='" << top + kTop - 14
        << "' font-size='16' font-weight='bold'>" << Escape(title) << "</text>\n";
    svg << "<rect x='" << kLeft << "' y='" << top + kTop << "' width='" << plotWidth << "' height='"
        << plotHeight << "' fill='none' stroke='#999'/>\n";
    // The extra half step keeps the top tick when repeated adding of a fractional step ends
    // slightly above the ceiling.
    for (double v = 0; v <= ceiling + step / 2; v += step)
        svg << "<line x1='" << kLeft << "' x2='" << kLeft + plotWidth << "' y1='" << y(v)
            << "' y2='" << y(v) << "' stroke='#eee'/><text x='" << kLeft - 8 << "' y='" << y(v) + 4
            << "' font-size='12' text-anchor='end'>" << v << "</text>\n";
    // About ten day numbers at most stay readable: 30 days give a step of 3, so 1, 4, 7 and on to
    // 28. Under ten days the division gives 0, and the step must be at least 1 for the loop to
    // end.
    int dayStep = std::max(1, lastDay / 10);
    for (int day = 1; day <= lastDay; day += dayStep)
        svg << "<text x='" << x(day) << "' y='" << top + kTop + plotHeight + 18
            << "' font-size='12' text-anchor='middle'>" << day << "</text>\n";
    svg << "<text x='" << kLeft + plotWidth / 2 << "' y='" << top + kPanelHeight - 4
        << "' font-size='12' text-anchor='middle'>day</text>\n";
    for (std::size_t p = 0; p < bands.size(); ++p) {
        const Band& band = bands[p].second;
        const char* colour = kColours[p % std::size(kColours)];
        // The outline runs along the third quartile from left to right and back along the first
        // quartile from right to left; with both in the same direction the shape would cross
        // itself.
        svg << "<polygon fill='" << colour << "' fill-opacity='0.18' stroke='none' points='";
        for (std::size_t i = 0; i < band.high.size(); ++i)
            svg << x(int(i) + 1) << ',' << y(band.high[i]) << ' ';
        // The index is unsigned, so it is tested before being lowered; a test for i >= 0 would
        // always hold.
        for (std::size_t i = band.low.size(); i-- > 0;)
            svg << x(int(i) + 1) << ',' << y(band.low[i]) << ' ';
        svg << "'/>\n<polyline fill='none' stroke='" << colour << "' stroke-width='2' points='";
        for (std::size_t i = 0; i < band.middle.size(); ++i)
            svg << x(int(i) + 1) << ',' << y(band.middle[i]) << ' ';
        svg << "'/>\n";
    }
}

// The text goes in as it is, so callers must escape names first. Class n is what the page's style
// aligns to the right.
std::string Cell(const std::string& text, bool number = true) {
    return std::string(number ? "<td class='n'>" : "<td>") + text + "</td>";
}

std::string Header(std::initializer_list<const char*> names) {
    std::string row = "<tr>";
    for (const char* name : names) row += std::string("<th>") + name + "</th>";
    return row + "</tr>\n";
}

}  // namespace

// Profile, run and seed come from the caller, as the line itself is not asked for them. Gives
// nothing for a line that does not parse, is no object or has no "day", so other lines of a log
// can be passed in and dropped.
std::optional<DayResult> ParseDayLine(const std::string& line, const std::string& profile, int run,
                                      std::uint64_t seed) {
    auto json = ParseJson(line);
    if (!json || !json->is_object() || !json->contains("day")) return std::nullopt;
    const Json& j = *json;
    // The values are matched by position, so their order here must follow that of DayResult. The
    // four shop counts fall back to -1 rather than 0, because 0 is a real answer, "nothing on
    // offer", and Html must tell the two apart.
    DayResult d{profile,
                run,
                seed,
                Field(j, "day"),
                j.value("difficulty", Json("")).is_string() ? j.value("difficulty", "") : "",
                Field(j, "completed"),
                Field(j, "failed"),
                Field(j, "wrong"),
                Field(j, "dayMoney"),
                Field(j, "payout"),
                Field(j, "xp"),
                Field(j, "money"),
                Field(j, "level"),
                Field(j, "unlockedItemCount"),
                Field(j, "unlockedAdministratorCount"),
                Field(j, "forSale", -1),
                Field(j, "affordable", -1),
                Field(j, "foodForSale", -1),
                Field(j, "foodAffordable", -1),
                {}};
    // Expects an object of arrays, kind to names; a kind without an array and an entry that is no
    // string are passed over, and the rest of the line still counts.
    if (auto it = j.find("unlocked"); it != j.end() && it->is_object())
        for (const auto& [kind, names] : it->items())
            if (names.is_array())
                for (const Json& name : names)
                    if (name.is_string()) d.unlocked[kind].push_back(name.get<std::string>());
    return d;
}

BalanceReport::BalanceReport(std::vector<DayResult> days, std::vector<std::string> profiles)
    : days_(std::move(days)), profiles_(std::move(profiles)) {}

// Interpolates between the two nearest sorted values: for 10, 20, 30, 40 and q = 0.25 the position
// is 0.75, which gives 10 + 10 * 0.75 = 17.5. The list is taken by value because it is sorted
// here. An empty list gives 0, and q must lie between 0 and 1.
double BalanceReport::Quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    double at = q * double(values.size() - 1);
    auto below = static_cast<std::size_t>(std::floor(at));
    // At q = 1, or with a single value, there is no next value, so the last one serves as both
    // neighbours.
    std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - double(below));
}

// The pointers lead into days_, so they hold only as long as the report does and its list is left
// alone.
std::vector<const DayResult*> BalanceReport::DaysOf(const std::string& profile) const {
    std::vector<const DayResult*> days;
    for (const DayResult& d : days_)
        if (d.profile == profile) days.push_back(&d);
    return days;
}

// At least 1 even without any results, so the charts have a day to draw.
int BalanceReport::LastDay() const {
    int last = 1;
    for (const DayResult& d : days_) last = std::max(last, d.day);
    return last;
}

// A game has many day lines, so the run numbers go through a set to be counted once each.
int BalanceReport::RunsOf(const std::string& profile) const {
    std::set<int> runs;
    for (const DayResult* d : DaysOf(profile)) runs.insert(d->run);
    return int(runs.size());
}

// Writes a row per result in the order they were handed in. The heading and the values are two
// separate lists, so a new column must go into the same place in both; shop counts that a line did
// not tell show as -1.
std::string BalanceReport::Csv() const {
    std::ostringstream csv;
    csv << "profile,run,seed,day,difficulty,served,missed,wrong,takings,payout,xp,money,level,"
           "unlocked_items,unlocked_administrators,for_sale,affordable,food_for_sale,food_"
           "affordable\n";
    for (const DayResult& d : days_)
        csv << d.profile << ',' << d.run << ',' << d.seed << ',' << d.day << ',' << d.difficulty
            << ',' << d.served << ',' << d.missed << ',' << d.wrong << ',' << d.takings << ','
            << d.payout << ',' << d.xp << ',' << d.money << ',' << d.level << ',' << d.unlockedItems
            << ',' << d.unlockedAdministrators << ',' << d.forSale << ',' << d.affordable << ','
            << d.foodForSale << ',' << d.foodAffordable << '\n';
    return csv.str();
}

std::vector<BalanceReport::Unlock> BalanceReport::Unlocks() const {
    // The first day on which each game showed each thing unlocked.
    std::map<std::tuple<std::string, std::string, std::string>, std::map<int, int>> first;
    for (const DayResult& d : days_)
        for (const auto& [kind, names] : d.unlocked)
            for (const std::string& name : names) {
                // Keyed by profile, kind and name, then by run, so each game adds one day to a
                // thing however many of its lines repeat it.
                auto& runs = first[{d.profile, kind, name}];
                auto [it, added] = runs.try_emplace(d.run, d.day);
                // Results may arrive in any order, so a later one can still hold an earlier day.
                if (!added) it->second = std::min(it->second, d.day);
            }
    std::vector<Unlock> unlocks;
    for (const auto& [key, runs] : first) {
        Unlock u{std::get<0>(key), std::get<1>(key), std::get<2>(key), {}};
        // Each entry of the map was made together with a run, so days is never empty.
        for (const auto& [run, day] : runs) u.days.push_back(day);
        unlocks.push_back(std::move(u));
    }
    auto kindIndex = [](const std::string& kind) {
        return std::find(std::begin(kKinds), std::end(kKinds), kind) - std::begin(kKinds);
    };
    std::sort(unlocks.begin(), unlocks.end(), [&](const Unlock& a, const Unlock& b) {
        // Orders by profile as given, then kind, then median day, so things unlocked early come
        // first; the name settles ties. Html relies on profile and kind leading here, since it
        // starts a table whenever either changes.
        auto rank = [&](const Unlock& u) {
            auto p = std::find(profiles_.begin(), profiles_.end(), u.profile) - profiles_.begin();
            return std::make_tuple(p, kindIndex(u.kind), Quantile(u.days, 0.5), u.name);
        };
        return rank(a) < rank(b);
    });
    return unlocks;
}

std::string BalanceReport::UnlocksCsv() const {
    // Keeps the run in the key, so unlike Unlocks it gives a row per game; the value is the seed
    // and the earliest day. The map's own order sorts the rows by profile name, run, kind and
    // name.
    std::map<std::tuple<std::string, int, std::string, std::string>, std::pair<std::uint64_t, int>>
        first;
    for (const DayResult& d : days_)
        for (const auto& [kind, names] : d.unlocked)
            for (const std::string& name : names) {
                auto [it, added] = first.try_emplace({d.profile, d.run, kind, name}, d.seed, d.day);
                if (!added) it->second.second = std::min(it->second.second, d.day);
            }
    std::ostringstream csv;
    csv << "profile,run,seed,kind,name,day\n";
    for (const auto& [key, value] : first)
        csv << std::get<0>(key) << ',' << std::get<1>(key) << ',' << value.first << ','
            << std::get<2>(key) << ',' << std::get<3>(key) << ',' << value.second << '\n';
    return csv.str();
}

std::string BalanceReport::Svg() const {
    // One last day for all profiles and charts, so that the same day lies at the same x
    // everywhere.
    const int lastDay = LastDay();
    struct Chart {
        const char* title;
        Value value;
    };
    const Chart charts[] = {
        {"Money after each day", [](const DayResult& d) { return double(d.money); }},
        {"Level after each day", [](const DayResult& d) { return double(d.level); }},
        {"Orders served per day", [](const DayResult& d) { return double(d.served); }},
        {"Things unlocked since the start",
         [](const DayResult& d) {
             // Adds up the names under each kind: three foods and two menus give 5.
             std::size_t n = 0;
             for (const auto& [kind, names] : d.unlocked) n += names.size();
             return double(n);
         }},
    };
    // Four panels of 250 pixels and a margin of 20 make 1020.
    const int height = int(std::size(charts)) * kPanelHeight + 20;
    std::ostringstream svg;
    svg << "<svg xmlns='http://www.w3.org/2000/svg' width='" << kWidth << "' height='" << height
        << "' font-family='sans-serif'>\n<rect width='100%' height='100%' fill='white'/>\n";
    int top = 0;
    for (const Chart& chart : charts) {
        std::vector<std::pair<std::string, Band>> bands;
        // Bands follow the order of profiles_, the same order the legend below uses to choose its
        // colours.
        for (const std::string& profile : profiles_)
            bands.emplace_back(profile, BandOver(DaysOf(profile), lastDay, chart.value));
        Panel(svg, top, chart.title, bands, lastDay);
        top += kPanelHeight;
    }
    // The legend is drawn once, in the right margin beside the first chart, with 20 pixels to a
    // profile.
    for (std::size_t p = 0; p < profiles_.size(); ++p) {
        int y = kTop + 20 * int(p);
        svg << "<line x1='" << kWidth - kRight + 20 << "' x2='" << kWidth - kRight + 44 << "' y1='"
            << y << "' y2='" << y << "' stroke='" << kColours[p % std::size(kColours)]
            << "' stroke-width='3'/><text x='" << kWidth - kRight + 50 << "' y='" << y + 4
            << "' font-size='12'>" << Escape(profiles_[p]) << " (" << RunsOf(profiles_[p])
            << " games)</text>\n";
    }
    svg << "<text x='" << kWidth - kRight + 20 << "' y='" << kTop + 20 * int(profiles_.size()) + 4
        << "' font-size='11' fill='#666'>line: median; band: quartiles</text>\n";
    svg << "</svg>\n";
    return svg.str();
}

// Writes the page from top to bottom with its style and charts inline, so it can be opened without
// other files. Profile, kind and thing names pass through Escape on their way in.
std::string BalanceReport::Html() const {
    const int lastDay = LastDay();
    std::ostringstream html;
    html << "<!DOCTYPE html>\n<html lang='en'><head><meta charset='utf-8'>"
            "<title>Kotori Bento balance report</title><style>"
            "body{font-family:sans-serif;margin:2em;max-width:1100px}"
            "table{border-collapse:collapse;margin:1em 0}"
            "td,th{border:1px solid #ccc;padding:3px 8px}td.n{text-align:right}"
            "th{background:#f4f0e8}h2{margin-top:2em}</style></head><body>\n"
            "<h1>Kotori Bento balance report</h1>\n<p>";
    for (const std::string& profile : profiles_)
        html << Escape(profile) << ": " << RunsOf(profile) << " games; ";
    html << lastDay
         << " days each. Medians over the games, with the spread between the "
            "first and the last tenth of them.</p>\n";

    html << "<h2>Over the days</h2>\n" << Svg();

    html << "<h2>Where the games stand</h2>\n<table>"
         << Header({"profile", "day", "money", "level", "served a day", "missed a day",
                    "things unlocked"});
    for (const std::string& profile : profiles_) {
        auto days = DaysOf(profile);
        // Only days that were reached get a row: with 30 days these are 1, 5, 10, 20 and 30. The
        // list must stay ascending, as the loop stops at the first day beyond the last.
        for (int day : {1, 5, 10, 20, 30, 50, 100}) {
            if (day > lastDay) break;
            std::vector<double> money, level, served, missed, things;
            for (const DayResult* d : days)
                if (d->day == day) {
                    money.push_back(d->money);
                    level.push_back(d->level);
                    served.push_back(d->served);
                    missed.push_back(d->missed);
                    std::size_t n = 0;
                    for (const auto& [kind, names] : d->unlocked) n += names.size();
                    things.push_back(double(n));
                }
            // Median with the first and last tenth in brackets: eleven games holding 0, 10, 20 and
            // on to 100 show as 50 (10–90).
            auto spread = [](const std::vector<double>& v) {
                return Fixed(Quantile(v, 0.5), 0) + " (" + Fixed(Quantile(v, 0.1), 0) + "–" +
                       Fixed(Quantile(v, 0.9), 0) + ")";
            };
            html << "<tr>" << Cell(Escape(profile), false) << Cell(std::to_string(day))
                 << Cell(spread(money)) << Cell(spread(level)) << Cell(spread(served))
                 << Cell(spread(missed)) << Cell(spread(things)) << "</tr>\n";
        }
    }
    html << "</table>\n";

    html << "<h2>What a day pays at each difficulty</h2>\n<table>"
         << Header({"profile", "difficulty", "days played", "served", "missed", "takings", "payout",
                    "payout per order served"});
    for (const std::string& profile : profiles_)
        for (const char* difficulty : {"easy", "normal", "hard", ""}) {
            std::vector<double> served, missed, takings, payout, perOrder;
            for (const DayResult* d : DaysOf(profile))
                if (d->difficulty == difficulty) {
                    served.push_back(d->served);
                    missed.push_back(d->missed);
                    takings.push_back(d->takings);
                    payout.push_back(d->payout);
                    // Days without an order served are left out, which avoids a division by zero;
                    // this list can therefore be shorter than the others.
                    if (d->served > 0) perOrder.push_back(double(d->payout) / d->served);
                }
            // A difficulty the profile never played gets no row instead of a row of zeros.
            if (served.empty()) continue;
            html << "<tr>" << Cell(Escape(profile), false)
                 << Cell(*difficulty ? difficulty : "not told", false)
                 << Cell(std::to_string(served.size())) << Cell(Fixed(Quantile(served, 0.5), 0))
                 << Cell(Fixed(Quantile(missed, 0.5), 0)) << Cell(Fixed(Quantile(takings, 0.5), 0))
                 << Cell(Fixed(Quantile(payout, 0.5), 0)) << Cell(Fixed(Quantile(perOrder, 0.5), 2))
                 << "</tr>\n";
        }
    html << "</table>\n";

    html << "<h2>Where progress stalls</h2>\n<p>Breaks between days (from the second day on) that "
            "offered nothing new to buy for money, or nothing the wallet reached (videos left "
            "aside): all things, and food alone, which is what makes a day pay more. A stall "
            "below is a break with no food to buy or none affordable.</p>\n<table>"
         << Header({"profile", "breaks", "nothing new", "nothing affordable", "no new food",
                    "no food affordable", "first stall (median day)",
                    "longest stall in a game (median days)"});
    for (const std::string& profile : profiles_) {
        int breaks = 0, nothingNew = 0, nothingAffordable = 0, noFood = 0, noFoodAffordable = 0;
        std::map<int, std::vector<const DayResult*>> byRun;
        for (const DayResult* d : DaysOf(profile)) {
            // A negative count means the line told nothing about the shop, so it is no break and
            // must not weigh on the shares.
            if (d->forSale < 0) continue;
            byRun[d->run].push_back(d);
            ++breaks;
            nothingNew += d->forSale == 0;
            // Counts only breaks that did offer something, so it never overlaps with nothingNew
            // and the two shares can be added. The food counts below are split in the same way.
            nothingAffordable += d->forSale > 0 && d->affordable == 0;
            noFood += d->foodForSale == 0;
            noFoodAffordable += d->foodForSale > 0 && d->foodAffordable == 0;
        }
        // Without breaks there is nothing to show, and share would divide by zero.
        if (breaks == 0) continue;
        std::vector<double> firstStall, longest;
        for (auto& [run, list] : byRun) {
            // Streaks and the first stall need the days in order, which the incoming list does not
            // promise.
            std::sort(list.begin(), list.end(),
                      [](const DayResult* a, const DayResult* b) { return a->day < b->day; });
            // Stalls on days 4, 5 and 7 of a game give a best streak of 2 and a first stall of 4.
            // A first of 0 stands for none yet.
            int streak = 0, best = 0, first = 0;
            for (const DayResult* d : list) {
                bool stalled = d->foodForSale == 0 || d->foodAffordable == 0;
                streak = stalled ? streak + 1 : 0;
                best = std::max(best, streak);
                if (stalled && !first) first = d->day;
            }
            // A game that never stalled has no first day to give, but it does count as 0 in the
            // longest stalls, so the two medians can rest on different numbers of games.
            if (first) firstStall.push_back(first);
            longest.push_back(best);
        }
        // Three of 40 breaks show as 7.5 %.
        auto share = [&](int n) { return Fixed(100.0 * n / breaks, 1) + " %"; };
        html << "<tr>" << Cell(Escape(profile), false) << Cell(std::to_string(breaks))
             << Cell(share(nothingNew)) << Cell(share(nothingAffordable)) << Cell(share(noFood))
             << Cell(share(noFoodAffordable))
             << Cell(firstStall.empty() ? "none" : Fixed(Quantile(firstStall, 0.5), 0))
             << Cell(Fixed(Quantile(longest, 0.5), 0)) << "</tr>\n";
    }
    html << "</table>\n";

    html << "<h2>When each thing is unlocked</h2>\n<p>Day of the first day line that shows it "
            "unlocked (bought or earned in the break before that day, or at its end); games "
            "that never unlocked it within the days are counted in the last column only.</p>\n";
    std::string shownProfile, shownKind;
    for (const Unlock& u : Unlocks()) {
        // Unlocks keeps a profile's things of one kind together, so a change of either opens a new
        // heading and table, after closing the one before.
        if (u.profile != shownProfile || u.kind != shownKind) {
            if (!shownProfile.empty()) html << "</table>\n";
            html << "<h3>" << Escape(u.profile) << ": " << Escape(u.kind) << "</h3>\n<table>"
                 << Header({"name", "median day", "spread (10 %–90 %)", "earliest", "games"});
            shownProfile = u.profile;
            shownKind = u.kind;
        }
        double lowest = *std::min_element(u.days.begin(), u.days.end());
        html << "<tr>" << Cell(Escape(u.name), false) << Cell(Fixed(Quantile(u.days, 0.5), 0))
             << Cell(Fixed(Quantile(u.days, 0.1), 0) + "–" + Fixed(Quantile(u.days, 0.9), 0))
             << Cell(Fixed(lowest, 0))
             << Cell(std::to_string(u.days.size()) + " of " + std::to_string(RunsOf(u.profile)))
             << "</tr>\n";
    }
    // The loop closes a table only when the next begins, so the last is closed here; with no
    // unlocks none was opened.
    if (!shownProfile.empty()) html << "</table>\n";
    html << "<p>The rows behind every figure: balance.csv (a row per game and day) and "
            "unlocks.csv (a row per game and thing unlocked).</p>\n</body></html>\n";
    return html.str();
}

}  // namespace kb::app

/*
 * Turns the command line into an Options value, or into one message saying why it cannot.
 * DescribeOptions holds the single table of options, which ParseOptions uses to parse and
 * UsageText to print the help. Bad values and bad combinations both go through Refuse, whose
 * exception ParseOptions catches and turns into the error text. Only after the whole line has
 * passed are the defaults that depend on other options, on the environment or on the disk filled
 * in.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string_view>
#include <system_error>

#include "rewards/AdService.h"

namespace kb::app {

namespace fs = std::filesystem;

namespace {

// More games than a machine has cores only queue up; a thousand is far beyond any report.
constexpr int kMaxRuns = 1000;
// A report's games run at this frame rate unless told otherwise: the bot's taps and the game's
// waits are in seconds, and half the frames play a month in half the time.
constexpr int kReportFps = 30;
// The refusal text of --fps spells this figure out by hand, so change both together.
constexpr int kMaxFps = 1000;

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    // from_chars stops at the first character it cannot use, so the end must be checked as well:
    // "12a" reads 12 but leaves the "a" and is refused. Empty text, a leading space or "+", and a
    // number too big for T fail too.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Window sizes from a thumbnail to beyond any screen.
constexpr int kMinWindowSide = 100;
constexpr int kMaxWindowSide = 16384;

// "WxH", each side within the limits above.
std::optional<WindowSize> ParseWindowSize(std::string_view text) {
    auto x = text.find('x');
    WindowSize size;
    // The test for a missing "x" comes first, as the substr calls rely on its position. "450x800"
    // splits into 450 and 800; "450x800x2" fails because "800x2" is no whole number.
    if (x == std::string_view::npos || !ParseNumber(text.substr(0, x), size.width) ||
        !ParseNumber(text.substr(x + 1), size.height))
        return std::nullopt;
    auto fits = [](int side) { return side >= kMinWindowSide && side <= kMaxWindowSide; };
    if (!fits(size.width) || !fits(size.height)) return std::nullopt;
    return size;
}

// A file every content folder holds: the scene the game starts with.
constexpr std::string_view kContentMark = "scenes/loader.json";

// Compares whole path parts, not characters: /a/bc is not inside /a/b, while /a/b/c and /a/b
// itself are.
bool IsInside(const fs::path& path, const fs::path& folder) {
    // Without this an empty folder, which is also what a failed weakly_canonical gives, would seem
    // to hold every path.
    if (folder.empty()) return false;
    auto [end, ignored] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return end == folder.end();
}

std::string ListFolders(const std::vector<fs::path>& folders) {
    std::string list;
    for (const auto& folder : folders) {
        if (!list.empty()) list += ", ";
        list += folder.string();
    }
    return list;
}

// A value or a combination the game cannot run with, and what the player is told.
[[noreturn]] void Refuse(const std::string& message) {
    throw CLI::ValidationError(message);
}

std::string Quoted(const std::string& value) {
    return "\"" + value + "\"";
}

// `value` as a number from `low` to `high`; `needs` says what was wanted.
template <class T>
T NumberFrom(const std::string& value, T low, T high, const std::string& needs) {
    // T comes from the type of the limits, so both must have the same one; --seed passes
    // std::uint64_t to get the full range.
    T number{};
    if (!ParseNumber(value, number) || number < low || number > high)
        Refuse(needs + ", not " + Quoted(value));
    return number;
}

WindowSize WindowSizeFrom(const std::string& value) {
    auto size = ParseWindowSize(value);
    if (!size)
        Refuse("--window needs a size WIDTHxHEIGHT, each from " + std::to_string(kMinWindowSide) +
               " to " + std::to_string(kMaxWindowSide) + " pixels, not " + Quoted(value));
    return *size;
}

// "a,b,c": the profiles the bot plays, none of them empty.
void AddProfiles(const std::string& value, std::vector<std::string>& profiles) {
    // The bound is <= so that an empty last name is still seen. "a,b" gives "a" and "b", then
    // start is 4, past the size of 3. "a," reaches start 2, equal to its size, finds nothing there
    // and is refused, as is an empty value.
    for (std::size_t start = 0; start <= value.size();) {
        std::size_t end = std::min(value.find(',', start), value.size());
        if (end == start) Refuse("--profile needs profile names or files, not " + Quoted(value));
        profiles.push_back(value.substr(start, end - start));
        start = end + 1;
    }
}

std::string AdsModeFrom(const std::string& value) {
    // The mode is parsed only to check it; the text itself is what gets stored.
    if (!AdService::ParseMode(value))
        Refuse("--ads needs reward, load-fails or show-fails, not " + Quoted(value));
    return value;
}

using Apply = std::function<void(const std::string&)>;

// The command line's table, in the order --help shows it: each option, the name of its value, its
// help, and where its value goes. Each value is taken where it stands on the line, so the first
// mistake is the one reported; `fpsGiven` tells a chosen frame rate from the default.
void DescribeOptions(CLI::App& app, Options& o, bool& fpsGiven) {
    // Removes the library's built-in help flag, which would otherwise hold -h and --help and clash
    // with the plain flag added at the end of the table.
    app.set_help_flag();
    // Unknown words are collected instead of thrown, so that ParseOptions can refuse them in its
    // own words.
    app.allow_extras();
    auto value = [&app](const std::string& name, const std::string& valueName,
                        const std::string& help, Apply apply) {
        // The stored callbacks refer to `o` and `fpsGiven`, so both must outlive the parse.
        app.add_option_function<std::string>(name, std::move(apply), help)
            ->option_text(valueName)
            ->trigger_on_parse();
    };
    constexpr int kAnyNumber = std::numeric_limits<int>::max();
    app.add_flag("--headless", o.headless, "run without a window, driven by --script or --bot");
    value("--script", "FILE|-", "with --headless: run the script FILE, or standard input for -",
          [&o](const std::string& v) { o.script = v; });
    app.add_flag("--bot", o.bot,
                 "let the bot play; in a window you watch it, with --headless it plays\n"
                 "whole days and prints a summary");
    value("--days", "N", "with --headless --bot: play N whole days (default 1)",
          [&o](const std::string& v) {
              o.days = NumberFrom(v, 1, kAnyNumber, "--days needs a number of days from 1");
          });
    value("--runs", "K",
          "with --headless --bot: play K games (seeds N, N+1, ...) side by\n"
          "side and write a balance report into the data folder\n"
          "(its games run at 30 frames a second unless --fps says)",
          [&o](const std::string& v) {
              o.runs = NumberFrom(
                  v, 1, kMaxRuns,
                  "--runs needs a number of games from 1 to " + std::to_string(kMaxRuns));
          });
    value("--profile", "P",
          "with --bot: play as novice, casual, expert or as the profile\n"
          "file P (default: perfect, who never spends); a report takes\n"
          "several, as novice,casual,expert",
          [&o](const std::string& v) { AddProfiles(v, o.profiles); });
    value("--data-dir", "DIR",
          "saves, preferences, screenshots and log\n(default $XDG_DATA_HOME/kotori-bento)",
          [&o](const std::string& v) { o.dataDir = v; });
    value("--seed", "N", "seed every random generator from N", [&o](const std::string& v) {
        o.seed = NumberFrom(v, std::uint64_t{0}, std::numeric_limits<std::uint64_t>::max(),
                            "--seed needs a whole number");
    });
    value("--fps", "N", "headless frames per second (default 60)",
          [&o, &fpsGiven](const std::string& v) {
              fpsGiven = true;
              o.fps = NumberFrom(v, 1, kMaxFps, "--fps needs a number from 1 to 1000");
          });
    value("--assets", "DIR",
          "the content folder (default: the installed one, or the\n"
          "source tree's when run from the build tree)",
          [&o](const std::string& v) { o.assets = v; });
    value("--scene", "FILE", "run this scene file instead of the game (for testing)",
          [&o](const std::string& v) { o.scene = v; });
    value("--ads", "MODE",
          "rewarded videos: reward (default), load-fails (no breaks)\nor show-fails",
          [&o](const std::string& v) { o.ads = AdsModeFrom(v); });
    // Set only when the flag is there: an empty value means that neither --fullscreen nor --window
    // was given, which a plain bool could not tell apart from "no".
    app.add_flag_callback(
        "--fullscreen", [&o] { o.fullscreen = true; }, "start in fullscreen");
    value("--window", "WxH",
          "start in a window W pixels wide and H high (default 450x800)\n"
          "(without either, the window opens as F11 left it)",
          [&o](const std::string& v) { o.window = WindowSizeFrom(v); });
    app.add_flag("--no-tutorials", o.noTutorials,
                 "mark every tutorial as done, as if the player had seen them");
    app.add_flag("-h,--help", o.help, "show this help");
    app.add_flag("--version", o.version, "show the version");
}

// The options that cannot run together, in the order they are checked.
void CheckCombinations(const Options& o) {
    struct Rule {
        bool broken;
        const char* message;
    };
    // The first rule is broken when script and bot are both missing (true == true) or both given
    // (false == false), so exactly one passes. The conditions are all worked out here, but only
    // the first broken one is reported, so the order decides the message.
    const Rule rules[] = {
        {o.headless && o.script.empty() == !o.bot,
         "--headless needs either --script FILE (or - for standard input) or --bot"},
        {o.runs > 0 && !(o.headless && o.bot),
         "--runs plays bot games side by side: it runs only with --headless --bot"},
        {o.fullscreen.has_value() && o.window.has_value(),
         "--fullscreen and --window exclude each other: choose one"},
        {o.headless && (o.fullscreen.has_value() || o.window.has_value()),
         "--fullscreen and --window shape the window: they do not run with --headless"},
        {!o.profiles.empty() && !o.bot,
         "--profile says how the bot plays: it runs only with --bot"},
        {o.profiles.size() > 1 && o.runs == 0,
         "several profiles play side by side: they need --runs"},
        {!o.headless && !o.script.empty(), "--script runs only with --headless"},
    };
    for (const Rule& rule : rules)
        if (rule.broken) Refuse(rule.message);
}

// The help's lines before the table of options and after it.
constexpr std::string_view kHelpHead =
    "Usage:\n"
    "  kotori-bento [options]                      play in a window\n"
    "  kotori-bento --headless --script FILE|-     run a script against the game scene\n"
    "  kotori-bento --headless --bot --days N      let the bot play N whole days\n"
    "\n"
    "Options:\n";
constexpr std::string_view kHelpFoot =
    "\n"
    "Settings are read from the assets' settings.json, then from settings.json in\n"
    "the data folder. Script commands, the state line and the settings are\n"
    "described in docs/headless.md.\n";
// Where each option's help starts on its line.
constexpr std::size_t kHelpColumn = 19;

// "--name VALUE", padded to the help's column.
std::string HelpName(const CLI::Option& option) {
    // Takes the first long name, so each option in the table must have one; -h is therefore listed
    // as --help.
    std::string name = "  --" + option.get_lnames().front();
    if (!option.get_option_text().empty()) name += " " + option.get_option_text();
    // "  --script FILE|-" is 17 characters and gets two spaces to reach column 19. A name of 19 or
    // more still gets one space, and its help starts further right.
    name.resize(std::max(name.size() + 1, kHelpColumn), ' ');
    return name;
}

// The option's help, its further lines indented to the help's column.
std::string HelpLines(const CLI::Option& option) {
    std::string help = option.get_description();
    // The search goes on behind each line break found, so the inserted spaces never make it find
    // the same one twice.
    for (auto end = help.find('\n'); end != std::string::npos; end = help.find('\n', end + 1))
        help.insert(end + 1, kHelpColumn, ' ');
    return help;
}

}  // namespace

// Builds the table only to read it back: nothing is parsed, and the two variables are there just
// for the callbacks to refer to.
std::string UsageText() {
    Options ignored;
    bool fpsGiven = false;
    CLI::App app;
    DescribeOptions(app, ignored, fpsGiven);
    std::string text(kHelpHead);
    for (const CLI::Option* option : app.get_options())
        text += HelpName(*option) + HelpLines(*option) + "\n";
    return text + std::string(kHelpFoot);
}

fs::path DefaultDataDir() {
    // A variable that is set but empty counts as not set, here and for HOME. With neither, the
    // data goes to a folder relative to the current one.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return fs::path(xdg) / "kotori-bento";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / "kotori-bento";
    return fs::path("kotori-bento-data");
}

fs::path ExecutablePath(const char* argv0) {
    std::error_code ec;
    // On Linux this link names the running program however it was started. The error code overload
    // keeps a system without it from throwing.
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) return self;
    fs::path given = argv0 ? fs::path(argv0) : fs::path();
    // A bare command name was found through PATH and says nothing about its folder, so it gives an
    // empty path, for which ContentFolders leaves out the folder beside the program.
    return given.has_parent_path() ? fs::weakly_canonical(fs::absolute(given, ec), ec) : fs::path();
}

// The order is the order of preference, as FindContent takes the first match: beside the program,
// then the source tree for a program inside the build folder, then the installed content.
std::vector<fs::path> ContentFolders(const fs::path& executable) {
    std::vector<fs::path> folders;
    if (executable.has_parent_path())
        folders.push_back((executable.parent_path() / KB_CONTENT_BESIDE_BINARY).lexically_normal());
#ifdef KB_BUILD_DIR
    std::error_code ec;
    if (IsInside(executable, fs::weakly_canonical(KB_BUILD_DIR, ec)))
        folders.emplace_back(KB_SOURCE_ASSETS);
#endif
    folders.emplace_back(KB_INSTALLED_CONTENT);
    return folders;
}

std::optional<fs::path> FindContent(const std::vector<fs::path>& folders) {
    std::error_code ec;
    // A folder that is missing or cannot be read counts as no match, and the search goes on.
    for (const auto& folder : folders)
        if (fs::is_regular_file(folder / kContentMark, ec)) return folder;
    return std::nullopt;
}

// On success `error` is left alone; on nullopt it holds the message. The catch for
// ArgumentMismatch must stay ahead of the one for ParseError, its base class, or it would never be
// reached.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options o;
    bool fpsGiven = false;
    CLI::App app;
    DescribeOptions(app, o, fpsGiven);
    try {
        app.parse(argc, argv);
        if (auto extras = app.remaining(); !extras.empty())
            Refuse("unknown option " + Quoted(extras.front()));
        // Leaves before the combination checks and the search for content, so help and version
        // work without any content. The data and assets folders may then still be empty.
        if (o.help || o.version) return o;
        CheckCombinations(o);
    } catch (const CLI::ArgumentMismatch&) {
        // Only the line's last word can be an option left without its value.
        error = std::string(argv[argc - 1]) + " needs a value";
        return std::nullopt;
    } catch (const CLI::ParseError& refused) {
        error = refused.what();
        return std::nullopt;
    }
    // --window also overrules a remembered fullscreen state. This has to follow CheckCombinations,
    // where a set fullscreen value beside a window size counts as a clash.
    if (o.window) o.fullscreen = false;
    // Asks whether --fps was given, not what it holds, so an explicit --fps 60 stays 60 in a
    // report.
    if (o.runs > 0 && !fpsGiven) o.fps = kReportFps;
    if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
    if (o.assets.empty()) {
        // Searched only without --assets; a folder given there is taken as it is, without looking
        // for the loader scene.
        auto folders = ContentFolders(ExecutablePath(argc > 0 ? argv[0] : nullptr));
        auto found = FindContent(folders);
        if (!found) {
            error = "cannot find the game's content (looked in " + ListFolders(folders) +
                    "); pass --assets DIR";
            return std::nullopt;
        }
        o.assets = *found;
    }
    return o;
}

}  // namespace kb::app

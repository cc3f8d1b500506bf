#include "app/Options.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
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

template <class T>
bool ParseNumber(std::string_view text, T& out) {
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
    if (x == std::string_view::npos || !ParseNumber(text.substr(0, x), size.width) ||
        !ParseNumber(text.substr(x + 1), size.height))
        return std::nullopt;
    auto fits = [](int side) { return side >= kMinWindowSide && side <= kMaxWindowSide; };
    if (!fits(size.width) || !fits(size.height)) return std::nullopt;
    return size;
}

// A file every content folder holds: the scene the game starts with.
constexpr std::string_view kContentMark = "scenes/loader.json";

bool IsInside(const fs::path& path, const fs::path& folder) {
    if (folder.empty()) return false;
    auto [end, ignored] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return end == folder.end();
}

std::string ListFolders(const std::vector<fs::path>& folders) {
    std::string list;
    for (const auto& folder : folders) list += (list.empty() ? "" : ", ") + folder.string();
    return list;
}

}  // namespace

std::string UsageText() {
    return "Usage:\n"
           "  kotori-bento [options]                      play in a window\n"
           "  kotori-bento --headless --script FILE|-     run a script against the game scene\n"
           "  kotori-bento --headless --bot --days N      let the bot play N whole days\n"
           "\n"
           "Options:\n"
           "  --data-dir DIR   saves, preferences, screenshots and log\n"
           "                   (default $XDG_DATA_HOME/kotori-bento)\n"
           "  --seed N         seed every random generator from N\n"
           "  --fps N          headless frames per second (default 60)\n"
           "  --runs K         with --headless --bot: play K games (seeds N, N+1, ...) side by\n"
           "                   side and write a balance report into the data folder\n"
           "                   (its games run at 30 frames a second unless --fps says)\n"
           "  --profile P      with --bot: play as novice, casual, expert or as the profile\n"
           "                   file P (default: perfect, who never spends); a report takes\n"
           "                   several, as novice,casual,expert\n"
           "  --assets DIR     the content folder (default: the installed one, or the\n"
           "                   source tree's when run from the build tree)\n"
           "  --scene FILE     run this scene file instead of the game (for testing)\n"
           "  --ads MODE       rewarded videos: reward (default), load-fails (no breaks)\n"
           "                   or show-fails\n"
           "  --fullscreen     start in fullscreen\n"
           "  --window WxH     start in a window W pixels wide and H high (default 450x800)\n"
           "                   (without either, the window opens as F11 left it)\n"
           "  --bot            in a window: let the bot play while you watch\n"
           "  --no-tutorials   mark every tutorial as done, as if the player had seen them\n"
           "  --help           show this help\n"
           "  --version        show the version\n"
           "\n"
           "Settings are read from the assets' settings.json, then from settings.json in\n"
           "the data folder. Script commands, the state line and the settings are\n"
           "described in docs/headless.md.\n";
}

fs::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return fs::path(xdg) / "kotori-bento";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / "kotori-bento";
    return fs::path("kotori-bento-data");
}

fs::path ExecutablePath(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) return self;
    fs::path given = argv0 ? fs::path(argv0) : fs::path();
    return given.has_parent_path() ? fs::weakly_canonical(fs::absolute(given, ec), ec) : fs::path();
}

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
    for (const auto& folder : folders)
        if (fs::is_regular_file(folder / kContentMark, ec)) return folder;
    return std::nullopt;
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options o;
    bool fpsGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--no-tutorials") {
            o.noTutorials = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--script") {
            if (!value(v)) return std::nullopt;
            o.script = v;
        } else if (arg == "--bot") {
            o.bot = true;
        } else if (arg == "--days") {
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, o.days) || o.days < 1) {
                error = "--days needs a number of days from 1, not \"" + std::string(v) + "\"";
                return std::nullopt;
            }
        } else if (arg == "--runs") {
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, o.runs) || o.runs < 1 || o.runs > kMaxRuns) {
                error = "--runs needs a number of games from 1 to " + std::to_string(kMaxRuns) +
                        ", not \"" + std::string(v) + "\"";
                return std::nullopt;
            }
        } else if (arg == "--profile") {
            if (!value(v)) return std::nullopt;
            for (std::size_t start = 0; start <= v.size();) {
                std::size_t end = std::min(v.find(',', start), v.size());
                if (end == start) {
                    error =
                        "--profile needs profile names or files, not \"" + std::string(v) + "\"";
                    return std::nullopt;
                }
                o.profiles.emplace_back(v.substr(start, end - start));
                start = end + 1;
            }
        } else if (arg == "--data-dir") {
            if (!value(v)) return std::nullopt;
            o.dataDir = v;
        } else if (arg == "--assets") {
            if (!value(v)) return std::nullopt;
            o.assets = v;
        } else if (arg == "--scene") {
            if (!value(v)) return std::nullopt;
            o.scene = v;
        } else if (arg == "--ads") {
            if (!value(v)) return std::nullopt;
            if (!AdService::ParseMode(v)) {
                error =
                    "--ads needs reward, load-fails or show-fails, not \"" + std::string(v) + "\"";
                return std::nullopt;
            }
            o.ads = v;
        } else if (arg == "--fullscreen") {
            o.fullscreen = true;
        } else if (arg == "--window") {
            if (!value(v)) return std::nullopt;
            o.window = ParseWindowSize(v);
            if (!o.window) {
                error = "--window needs a size WIDTHxHEIGHT, each from " +
                        std::to_string(kMinWindowSide) + " to " + std::to_string(kMaxWindowSide) +
                        " pixels, not \"" + std::string(v) + "\"";
                return std::nullopt;
            }
        } else if (arg == "--seed") {
            std::uint64_t seed = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, seed)) {
                error = "--seed needs a whole number, not \"" + std::string(v) + "\"";
                return std::nullopt;
            }
            o.seed = seed;
        } else if (arg == "--fps") {
            if (!value(v)) return std::nullopt;
            fpsGiven = true;
            if (!ParseNumber(v, o.fps) || o.fps < 1 || o.fps > 1000) {
                error = "--fps needs a number from 1 to 1000, not \"" + std::string(v) + "\"";
                return std::nullopt;
            }
        } else {
            error = "unknown option \"" + std::string(arg) + "\"";
            return std::nullopt;
        }
    }
    if (o.help || o.version) return o;
    if (o.headless && o.script.empty() == !o.bot) {
        error = "--headless needs either --script FILE (or - for standard input) or --bot";
        return std::nullopt;
    }
    if (o.runs > 0 && !(o.headless && o.bot)) {
        error = "--runs plays bot games side by side: it runs only with --headless --bot";
        return std::nullopt;
    }
    if (o.fullscreen && o.window) {
        error = "--fullscreen and --window exclude each other: choose one";
        return std::nullopt;
    }
    if (o.window) o.fullscreen = false;
    if (o.headless && o.fullscreen.has_value()) {
        error = "--fullscreen and --window shape the window: they do not run with --headless";
        return std::nullopt;
    }
    if (!o.profiles.empty() && !o.bot) {
        error = "--profile says how the bot plays: it runs only with --bot";
        return std::nullopt;
    }
    if (o.runs > 0 && !fpsGiven) o.fps = kReportFps;
    if (o.profiles.size() > 1 && o.runs == 0) {
        error = "several profiles play side by side: they need --runs";
        return std::nullopt;
    }
    if (!o.headless && !o.script.empty()) {
        error = "--script runs only with --headless";
        return std::nullopt;
    }
    if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
    if (o.assets.empty()) {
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

/*
 * Plays a set of bot games as child processes and turns their output into one balance report.
 * PlayRuns lays out a Run for each profile and seed, PlayAll starts them and waits for them, and
 * ReadDays then parses the day lines they left behind. Parent and children share no memory: a
 * child gets its orders through its arguments and answers through its standard output, its log and
 * its exit status. So the files may only be read after PlayAll has returned.
 */
#include "app/ParallelRuns.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "app/BalanceReport.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"

// POSIX leaves it to the program to declare this. The children are started with it and so inherit
// the parent's environment.
extern char** environ;

namespace kb::app {

namespace fs = std::filesystem;

namespace {

// Where one game of the report keeps its data, its day lines and its log.
struct Run {
    std::string profile;  // its name in the report
    std::string source;   // as the command line named it: a name or a file
    int index = 0;        // from 1, within its profile
    std::uint64_t seed = 0;
    // Passed as --data-dir, so games running side by side never share a save.
    fs::path data;
    // The child's standard output, which ReadDays parses.
    fs::path lines;
    // The child's standard error, named in the warning when a game fails.
    fs::path log;
};

// Starts this program on one game; its output goes to the run's files. Returns 0 on failure.
pid_t Start(const Run& run, const Options& options) {
    std::vector<std::string> args = {"kotori-bento",
                                     "--headless",
                                     "--bot",
                                     "--days",
                                     std::to_string(options.days),
                                     "--seed",
                                     std::to_string(run.seed),
                                     "--profile",
                                     run.source,
                                     "--fps",
                                     std::to_string(options.fps),
                                     "--assets",
                                     options.assets.string(),
                                     "--data-dir",
                                     run.data.string()};
    // These pointers lead into the strings of `args`, which must not change or go away before the
    // spawn. The list has to end in a null pointer.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Descriptors 1 and 2 are opened anew in the child only. O_TRUNC empties the files of an
    // earlier report, whose days would otherwise be counted again.
    posix_spawn_file_actions_addopen(&files, 1, run.lines.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&files, 2, run.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = 0;
    // /proc/self/exe is the running binary itself, so the child is found whatever the working
    // directory or PATH. The error comes back as the return value, not in errno.
    int error = posix_spawn(&pid, "/proc/self/exe", &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) {
        Log::Warning("Cannot start the game of seed " + std::to_string(run.seed) + ": " +
                     std::system_category().message(error));
        return 0;
    }
    return pid;
}

// Plays every run, as many at once as there are cores; true when all finished their days.
bool PlayAll(const std::vector<Run>& runs, const Options& options, unsigned parallel) {
    // Points into `runs`, which must stay unchanged while games are playing.
    std::map<pid_t, const Run*> playing;
    bool allFinished = true;
    auto next = runs.begin();
    // Fills the free places, then waits for one child to end, and so on. With 5 runs and
    // `parallel` 2, games 1 and 2 start, and each one that ends lets the next in. `parallel` must
    // be at least 1 when there are runs, or none would start.
    while (next != runs.end() || !playing.empty()) {
        while (next != runs.end() && playing.size() < parallel) {
            const Run& run = *next++;
            if (pid_t pid = Start(run, options))
                playing[pid] = &run;
            else
                allFinished = false;
        }
        int status = 0;
        pid_t done = ::waitpid(-1, &status, 0);
        if (done < 0) break;  // no children left to wait for
        auto it = playing.find(done);
        // Some other child of this process ended; it takes no place here.
        if (it == playing.end()) continue;
        // A child killed by a signal has no exit status, so WIFEXITED is asked first and a crash
        // counts as unfinished too.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            Log::Warning("The game of seed " + std::to_string(it->second->seed) +
                         " did not finish its days; see " + it->second->log.string());
            allFinished = false;
        }
        playing.erase(it);
    }
    return allFinished;
}

// Goes through the runs in their own order, not the order they ended in, so the result does not
// depend on timing. A file that cannot be read gives no days, and lines that ParseDayLine turns
// down are skipped. A game that broke off still adds the days it printed.
std::vector<DayResult> ReadDays(const std::vector<Run>& runs) {
    std::vector<DayResult> days;
    for (const Run& run : runs) {
        std::istringstream lines(ReadFile(run.lines).value_or(""));
        for (std::string line; std::getline(lines, line);)
            if (auto day = ParseDayLine(line, run.profile, run.index, run.seed))
                days.push_back(std::move(*day));
    }
    return days;
}

}  // namespace

int PlayRuns(const Options& options, const std::vector<BotProfile>& profiles, std::ostream& out) {
    auto started = std::chrono::steady_clock::now();
    const fs::path folder = options.dataDir / "balance";
    std::vector<Run> runs;
    const std::uint64_t firstSeed = options.seed.value_or(1);
    // Every profile plays the same seeds, so that they meet the same customers and orders.
    for (std::size_t p = 0; p < profiles.size(); ++p) {
        // When the command line named profiles, `profiles` must hold them in the same order, as
        // the two lists are matched by index.
        std::string source = options.profiles.empty() ? profiles[p].name : options.profiles[p];
        for (int i = 0; i < options.runs; ++i) {
            // With seed 7 and 3 runs, each profile gets run-1 with seed 7, run-2 with 8 and run-3
            // with 9. The profile's name in front keeps the files of different profiles apart.
            std::string name = profiles[p].name + "-run-" + std::to_string(i + 1);
            runs.push_back({profiles[p].name, source, i + 1,
                            firstSeed + static_cast<std::uint64_t>(i), folder / name,
                            folder / (name + ".jsonl"), folder / (name + ".log")});
        }
    }
    // The folder must be there before the first start: O_CREAT makes a file but not the folder
    // around it. With an error code these calls do not throw.
    std::error_code ec;
    fs::create_directories(folder, ec);
    // Each game starts new: a save left by an earlier report would carry its progress over.
    for (const Run& run : runs) fs::remove_all(run.data, ec);
    // hardware_concurrency may return 0 when the count is unknown, hence at least 1. The limit
    // passed on is also no more than the number of runs: 8 cores and 3 runs give 3.
    const unsigned parallel = std::max(1u, std::thread::hardware_concurrency());
    bool finished =
        PlayAll(runs, options, static_cast<unsigned>(std::min<std::size_t>(parallel, runs.size())));
    std::vector<DayResult> days = ReadDays(runs);
    std::vector<std::string> names;
    for (const BotProfile& profile : profiles) names.push_back(profile.name);
    BalanceReport report(days, names);
    // The first file that cannot be written stops the chain, and the function then returns 1.
    bool written = WriteFileAtomically(folder / "balance.csv", report.Csv()) &&
                   WriteFileAtomically(folder / "unlocks.csv", report.UnlocksCsv()) &&
                   WriteFileAtomically(folder / "balance.svg", report.Svg()) &&
                   WriteFileAtomically(folder / "balance.html", report.Html());
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // "daysPlayed" counts the lines parsed, so it falls short of the days asked for when games
    // broke off. 120 days in 30 seconds give a "daysPerMinute" of 240.
    Json summary = {{"runs", options.runs},
                    {"profiles", names},
                    {"days", options.days},
                    {"cores", parallel},
                    {"daysPlayed", days.size()},
                    {"wallSeconds", seconds},
                    {"daysPerMinute", seconds > 0 ? days.size() * 60.0 / seconds : 0.0},
                    {"csv", (folder / "balance.csv").string()},
                    {"svg", (folder / "balance.svg").string()},
                    {"html", (folder / "balance.html").string()}};
    out << JsonText(summary) << std::endl;
    return finished && written ? 0 : 1;
}

}  // namespace kb::app

// kotori-bento: plays the game in a window, or runs it headless under a script.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "app/Bot.h"
#include "app/Options.h"
#include "app/ParallelRuns.h"
#include "app/Runtime.h"
#include "app/ScriptRunner.h"
#include "app/StopSignal.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneError.h"
#include "platform/sdl/Platform.h"

namespace {

int Fail(const std::string& message, int status) {
    std::cerr << "kotori-bento: " << message << '\n';
    return status;
}

int RunHeadless(kb::app::Runtime& runtime, const kb::app::Options& options) {
    if (options.bot)
        return kb::app::PlayDays(runtime.engine(), options.days, options.fps, std::cout);
    kb::app::ScriptRunner runner(runtime.engine(), runtime.platform(), options.fps, std::cout,
                                 std::cerr);
    if (options.script == "-") return runner.Run(STDIN_FILENO);
    std::error_code ec;
    if (std::filesystem::is_directory(options.script, ec))
        return Fail("cannot read the script " + options.script + ": it is a folder", 2);
    int file = ::open(options.script.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return Fail("cannot read the script " + options.script, 2);
    int status = runner.Run(file);
    ::close(file);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = kb::app::ParseOptions(argc, argv, error);
    if (!options) return Fail(error + "\nTry 'kotori-bento --help'.", 2);
    if (options->help) {
        std::cout << kb::app::UsageText();
        return 0;
    }
    if (options->version) {
        std::cout << "kotori-bento " << KB_VERSION << '\n';
        return 0;
    }
    kb::DataDir data(options->dataDir);
    kb::Log::SetFile(options->dataDir / "kotori-bento.log");
    // The developer log's info lines go to the log file; standard error keeps the warnings.
    kb::Log::SetInfoToStderr(false);
    kb::Log::Info("Content folder: " + options->assets.string());
    kb::Random::SetRunSeed(options->seed);
    std::filesystem::path scene =
        options->scene.empty() ? options->assets / "scenes" / "loader.json" : options->scene;
    // A balance report plays its games in processes of their own.
    if (options->runs > 0) return kb::app::PlayRuns(*options, std::cout);
    try {
        kb::app::Runtime runtime(*options, !options->headless);
        runtime.LoadScene(scene);
        kb::app::StopSignal::Install();
        int status =
            options->headless ? RunHeadless(runtime, *options) : (runtime.Play(options->bot), 0);
        // Leaving in any orderly way (the end of a script or of the bot's days, a closed window,
        // SIGINT or SIGTERM) keeps the progress of the last seconds.
        runtime.SaveProgress();
        if (int signal = kb::app::StopSignal::Received())
            return Fail("stopped by signal " + std::to_string(signal) + "; the progress is saved",
                        128 + signal);
        if (const auto& stopped = runtime.engine().stopMessage()) return Fail(*stopped, 1);
        return status;
    } catch (const kb::SceneError& e) {
        return Fail(std::string("the scene cannot be built: ") + e.what(), 1);
    } catch (const std::runtime_error& e) {
        return Fail(e.what(), 1);
    }
}

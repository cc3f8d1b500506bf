// kotori-bento: plays the game in a window, or runs it headless under a script.
#include <fcntl.h>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "app/Bot.h"
#include "app/BotProfile.h"
#ifdef __EMSCRIPTEN__
#include "app/BrowserLoop.h"
#endif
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

int RunHeadless(kb::app::Runtime& runtime, const kb::app::Options& options,
                const kb::app::BotProfile& profile) {
    if (options.bot)
        return kb::app::PlayDays(runtime.engine(), options.days, options.fps, profile, options.seed,
                                 std::cout);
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
#ifdef __GLIBC__
    // The start builds the game scene's document of many small pieces and frees it again, where
    // glibc's fast bins spend more time merging their chunks than they save: without them the
    // start takes 0.9 of the time. The per-thread caches still serve the frames' small pieces.
    mallopt(M_MXFAST, 0);
#endif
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
    std::vector<kb::app::BotProfile> profiles;
    for (const std::string& wanted : options->profiles) {
        auto profile = kb::app::BotProfile::Load(wanted, error);
        if (!profile) return Fail(error, 2);
        profiles.push_back(std::move(*profile));
    }
    if (profiles.empty()) profiles.emplace_back();
    // A balance report plays its games in processes of their own.
    if (options->runs > 0) return kb::app::PlayRuns(*options, profiles, std::cout);
    try {
        auto runtime = std::make_unique<kb::app::Runtime>(*options, !options->headless);
        runtime->LoadScene(scene);
#ifdef __EMSCRIPTEN__
        // In a page the browser's frames play on after main has returned.
        if (!options->headless) {
            kb::app::PlayOnBrowserFrames(std::move(runtime), options->bot);
            return 0;
        }
#endif
        kb::app::StopSignal::Install();
        auto watched = options->bot ? std::optional(profiles.front()) : std::nullopt;
        int status = options->headless ? RunHeadless(*runtime, *options, profiles.front())
                                       : (runtime->Play(watched, options->seed), 0);
        // Leaving in any orderly way (the end of a script or of the bot's days, a closed window,
        // SIGINT or SIGTERM) keeps the progress of the last seconds.
        runtime->SaveProgress();
        if (int signal = kb::app::StopSignal::Received())
            return Fail("stopped by signal " + std::to_string(signal) + "; the progress is saved",
                        128 + signal);
        if (const auto& stopped = runtime->engine().stopMessage()) return Fail(*stopped, 1);
        return status;
    } catch (const kb::SceneError& e) {
        return Fail(std::string("the scene cannot be built: ") + e.what(), 1);
    } catch (const std::runtime_error& e) {
        return Fail(e.what(), 1);
    }
}

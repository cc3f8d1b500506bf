// The whole game, headless: a busy shop day's frames, one save, and loading the game scene.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/Bot.h"
#include "app/GameComponents.h"
#include "core/GameManager.h"
#include "engine/Assets.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneLoadJob.h"
#include "engine/SceneLoader.h"
#include "persistence/SaveHandler.h"
#include "platform/sdl/Platform.h"
#include "progression/PlayerHandler.h"
#include "support/TestWorld.h"

namespace kb {
namespace {

using Stopwatch = std::chrono::steady_clock;

// The game scene on a headless platform, as the driver runs it, in a data folder of its own.
struct HeadlessGame {
    test::TempDir data;
    SdlPlatform platform{{.window = false, .audio = false}};
    Assets assets{KB_SOURCE_ASSETS};
    Engine engine{platform, assets, DataDir(data.path())};
    app::Bot bot{engine};

    HeadlessGame() {
        RegisterEngineComponents();
        RegisterGameComponents();
        platform.Attach(engine);
        engine.AddScene(SceneLoader::Load(engine, assets.root() / "scenes" / "game.json")).Build();
    }
    void Frame() {
        bot.Step();
        engine.Frame(1.0f / 60);
        engine.EndOfFrame();
    }
    // Lets the bot play until the first order of a day is being filled.
    void PlayUntilTheShopIsBusy() {
        for (int i = 0; i < 60 * 60; ++i) {
            Frame();
            auto* gm = GameManager::Instance;
            if (gm && gm->currentState == GameManager::GameState::PREPARING) return;
        }
    }
};

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    auto at = values.begin() + static_cast<std::ptrdiff_t>(share * (values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

// Every frame of a shop day the bot plays (orders, customers, animations, autosaves), each timed
// on its own: the median frame and the 99th percentile.
void BusyShopDayFrame(benchmark::State& state) {
    Log::SetQuiet(true);
    HeadlessGame game;
    game.PlayUntilTheShopIsBusy();
    constexpr int kFrames = 60 * 200;  // about one day
    std::vector<double> micros;
    micros.reserve(kFrames);
    for (auto _ : state) {
        micros.clear();
        for (int i = 0; i < kFrames; ++i) {
            auto start = Stopwatch::now();
            game.Frame();
            micros.push_back(
                std::chrono::duration<double, std::micro>(Stopwatch::now() - start).count());
        }
    }
    state.counters["median_us"] = Percentile(micros, 0.5);
    state.counters["p99_us"] = Percentile(micros, 0.99);
    Log::SetQuiet(false);
}
BENCHMARK(BusyShopDayFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

// One autosave's file work as the save handler does it, for progress that changed since the last
// save (one write, one file sync, a rename, one folder sync) and for progress that did not (the
// text is compared with the one last written, nothing is read or written).
void SaveFile(benchmark::State& state) {
    Log::SetQuiet(true);
    HeadlessGame game;
    game.PlayUntilTheShopIsBusy();
    const bool changed = state.range(0) != 0;
    SaveHandler& saves = *SaveHandler::Of(GameManager::Instance);
    std::int32_t money = 0;
    for (auto _ : state) {
        if (changed) GameManager::Instance->playerHandler->SetMoney(++money);
        saves.WriteSave();
    }
    state.SetLabel(changed ? "changed" : "unchanged");
    Log::SetQuiet(false);
}
BENCHMARK(SaveFile)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The file work of a save written as a temporary file that is then copied over the save file and
// deleted, each whole-file write synced: the sequence the autosave used to run, for comparison.
void SaveFileThroughCopy(benchmark::State& state) {
    Log::SetQuiet(true);
    HeadlessGame game;
    game.PlayUntilTheShopIsBusy();
    SaveHandler& saves = *SaveHandler::Of(GameManager::Instance);
    DataDir& files = game.engine.files();
    for (auto _ : state) {
        files.Write(saves.tempSavePath, saves.CurrentSave().ToText());
        files.Copy(saves.tempSavePath, saves.path);
        files.Delete(saves.tempSavePath);
    }
    Log::SetQuiet(false);
}
BENCHMARK(SaveFileThroughCopy)->Unit(benchmark::kMicrosecond);

// Loading the game scene and building it, headless: the pictures' sizes read from their
// headers, their pixels left for their first use.
void LoadGameScene(benchmark::State& state) {
    Log::SetQuiet(true);
    RegisterEngineComponents();
    RegisterGameComponents();
    SdlPlatform platform({.window = false, .audio = false});
    for (auto _ : state) {
        test::TempDir data;
        Assets assets(KB_SOURCE_ASSETS);
        Engine engine(platform, assets, DataDir(data.path()));
        SceneLoadJob job = SceneLoadJob::Named(engine, "Game");
        while (!job.done()) job.Step();
        job.Activate();
    }
    Log::SetQuiet(false);
}
BENCHMARK(LoadGameScene)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kb

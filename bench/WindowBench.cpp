// The game in its window, drawn by SDL's software renderer as on a machine without a GPU. SDL's
// offscreen video driver stands in for the display unless SDL_VIDEODRIVER names another.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "app/Bot.h"
#include "app/Options.h"
#include "app/Runtime.h"
#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "platform/sdl/Platform.h"
#include "platform/sdl/Window.h"
#include "support/TestWorld.h"

namespace kb {
namespace {

constexpr float kFrame = 1.0f / 60;

app::Options WindowOptions(const test::TempDir& data) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    app::Options options;
    options.assets = KB_SOURCE_ASSETS;
    options.dataDir = data.path();
    return options;
}

double ProcessSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// From opening the window to the first frame shown: SDL, the window, the loading scene. The
// game's closing is not timed: it waits for the game scene, read ahead from the start.
void WindowStartToFirstFrame(benchmark::State& state) {
    Log::SetQuiet(true);
    for (auto _ : state) {
        test::TempDir data;
        const auto start = std::chrono::steady_clock::now();
        app::Runtime game(WindowOptions(data), true);
        game.LoadScene(game.engine().assets().root() / "scenes" / "loader.json");
        game.Frame(kFrame);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    Log::SetQuiet(false);
}
BENCHMARK(WindowStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// One frame of the window at rest, after the loading screen: 0 on a first start's language
// window, 1 in the closed shop of a player who has chosen a language, read the news and done the
// tutorials. `cores` is the process's CPU time at 60 frames a second; `redrawn` the share of the
// canvas drawn again per frame.
void WindowFrameAtRest(benchmark::State& state) {
    Log::SetQuiet(true);
    test::TempDir data;
    app::Options options = WindowOptions(data);
    options.noTutorials = state.range(0) == 1;
    app::Runtime game(options, true);
    if (state.range(0) == 1) {
        game.engine().prefs().SetString("CurrentLanguage", "English");
        game.engine().prefs().SetInt("dontShowNewsScreenAgain", 1);
    }
    game.LoadScene(game.engine().assets().root() / "scenes" / "loader.json");
    for (int i = 0; i < 8 * 60; ++i) game.Frame(kFrame);
    sdl::Window& window = *game.platform().window();
    double redrawn = 0;
    double cpu = ProcessSeconds();
    for (auto _ : state) {
        game.Frame(kFrame);
        for (const Rect& r : window.redrawn()) redrawn += r.Area();
    }
    auto frames = static_cast<double>(state.iterations());
    state.counters["cores"] = (ProcessSeconds() - cpu) / frames * 60;
    state.counters["redrawn"] = redrawn / frames / (Scene::kCanvas.x * Scene::kCanvas.y);
    state.SetLabel(state.range(0) == 0 ? "language window" : "closed shop");
    Log::SetQuiet(false);
}
BENCHMARK(WindowFrameAtRest)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Every frame of a shop day in the window while the bot plays it (seed 1, no tutorials), from
// the first order on: the time is a frame's wall time, `process_cpu_us` the process's CPU time per
// frame (the window's own work, the bot's taps and the game included), `cores` that CPU at 60
// frames a second, `redrawn` the share of the canvas drawn again per frame and `whole` the share of
// frames drawn whole.
void WindowShopDayFrame(benchmark::State& state) {
    Log::SetQuiet(true);
    test::TempDir data;
    app::Options options = WindowOptions(data);
    options.noTutorials = true;
    app::Runtime game(options, true);
    game.LoadScene(game.engine().assets().root() / "scenes" / "loader.json");
    app::Bot bot(game.engine(), app::BotProfile{}, 1);
    auto busy = [] {
        auto* gm = GameManager::Instance;
        return gm && gm->currentState == GameManager::GameState::PREPARING;
    };
    for (int i = 0; i < 60 * 60 && !busy(); ++i) game.Turn(&bot, kFrame);
    if (!busy()) {
        state.SkipWithError("the bot did not open the shop");
        return;
    }
    sdl::Window& window = *game.platform().window();
    const Rect canvas{0, 0, Scene::kCanvas.x, Scene::kCanvas.y};
    double redrawn = 0, whole = 0;
    const double cpu = ProcessSeconds();
    for (auto _ : state) {
        game.Turn(&bot, kFrame);
        const std::vector<Rect>& areas = window.redrawn();
        for (const Rect& r : areas) redrawn += r.Area();
        whole += areas.size() == 1 && areas.front() == canvas;
    }
    const auto frames = static_cast<double>(state.iterations());
    const double perFrame = (ProcessSeconds() - cpu) / frames;
    state.counters["process_cpu_us"] = perFrame * 1e6;
    state.counters["cores"] = perFrame * 60;
    state.counters["redrawn"] = redrawn / frames / canvas.Area();
    state.counters["whole"] = whole / frames;
    Log::SetQuiet(false);
}
BENCHMARK(WindowShopDayFrame)->Iterations(60 * 200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kb

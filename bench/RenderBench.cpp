#include <benchmark/benchmark.h>

#include "app/GameComponents.h"
#include "engine/Assets.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneLoader.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/Platform.h"
#include "support/TestWorld.h"

namespace kb {
namespace {

// One headless frame of the real game scene: update, then a full software drawing of the
// 720 x 1280 canvas, as the driver does for every `shot`.
void HeadlessFrameWithRendering(benchmark::State& state) {
    Log::SetQuiet(true);
    RegisterEngineComponents();
    RegisterGameComponents();
    test::TempDir data;
    SdlPlatform platform({.window = false, .audio = false});
    Assets assets(KB_SOURCE_ASSETS);
    Engine engine(platform, assets, DataDir(data.path()));
    platform.Attach(engine);
    engine.AddScene(SceneLoader::Load(engine, assets.root() / "scenes" / "game.json")).Build();

    sdl::Offscreen picture(720, 1280);
    for (auto _ : state) {
        engine.Frame(1.0f / 60);
        benchmark::DoNotOptimize(picture.DrawRegion(engine, {0, 0, 720, 1280}));
        engine.EndOfFrame();
    }
    Log::SetQuiet(false);
}
BENCHMARK(HeadlessFrameWithRendering)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kb

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "app/GameComponents.h"
#include "engine/Assets.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneLoader.h"
#include "platform/sdl/Platform.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/SdlHandles.h"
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

    sdl::SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGBA32));
    sdl::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    auto drawer = std::make_unique<sdl::Renderer>(renderer.get());
    for (auto _ : state) {
        engine.Frame(1.0f / 60);
        drawer->Draw(engine);
        engine.EndOfFrame();
    }
    drawer.reset();  // its textures belong to the renderer
    Log::SetQuiet(false);
}
BENCHMARK(HeadlessFrameWithRendering)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kb

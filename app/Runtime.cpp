#include "app/Runtime.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/Bot.h"
#include "app/GameComponents.h"
#include "app/StopSignal.h"
#include "core/GameManager.h"
#include "engine/Assets.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneLoadJob.h"
#include "engine/SceneLoader.h"
#include "persistence/SaveHandler.h"
#include "platform/sdl/Platform.h"
#include "platform/sdl/Window.h"
#include "records/PreferenceKeys.h"
#include "tutorial/Tutorial.h"

namespace kb::app {

namespace {

// The stored flags of a player who has seen every tutorial.
void MarkTutorialsDone(Preferences& prefs) {
    for (const char* key : kTutorialFlags) prefs.SetInt(key, 1);
}

sdl::WindowShape ShapeOf(const Options& options) {
    sdl::WindowShape shape;
    if (options.window) {
        shape.width = options.window->width;
        shape.height = options.window->height;
    }
    shape.fullscreen = options.fullscreen.value_or(false);
    return shape;
}

// F11's choice is stored, and the next start opens the same way unless the command line shapes
// the window.
void KeepFullscreenChoice(sdl::Window& window, const Options& options, Preferences& prefs) {
    if (!options.fullscreen && prefs.HasKey(PreferenceKeys::fullscreen))
        window.SetFullscreen(prefs.GetInt(PreferenceKeys::fullscreen) == 1);
    Log::Info(std::string("The window opens ") +
              (window.fullscreen() ? "in fullscreen" : "as a window"));
    window.SetFullscreenHandler([&prefs](bool fullscreen) {
        prefs.SetInt(PreferenceKeys::fullscreen, fullscreen ? 1 : 0);
    });
}

}  // namespace

Runtime::Runtime(const Options& options, bool windowed) {
    // The loader scene loads the game scene, whose large file is read and parsed beside the rest
    // of the start (the window, the content's lists).
    std::unique_ptr<SceneReadAhead> gameScene;
    if (options.scene.empty())
        gameScene = std::make_unique<SceneReadAhead>(SceneLoadJob::FileOf(options.assets, "Game"));
    RegisterEngineComponents();
    RegisterGameComponents();
    platform_ = std::make_unique<SdlPlatform>(
        SdlPlatform::Options{.window = windowed, .audio = windowed}, ShapeOf(options));
    assets_ = std::make_unique<Assets>(options.assets);
    engine_ = std::make_unique<Engine>(*platform_, *assets_, DataDir(options.dataDir));
    if (gameScene) engine_->ReadAhead(std::move(gameScene));
    // The shipped settings, then the player's own, then the command line.
    engine_->settings().LoadFile(options.assets / "settings.json");
    engine_->settings().LoadFile(options.dataDir / "settings.json");
    if (!options.ads.empty()) engine_->settings().Set("ads", options.ads);
    platform_->Attach(*engine_);
    if (sdl::Window* window = platform_->window())
        KeepFullscreenChoice(*window, options, engine_->prefs());
    if (options.noTutorials) MarkTutorialsDone(engine_->prefs());
}

Runtime::~Runtime() {
    // Scenes stop their sounds and let go of pictures before the platform closes; the window
    // stores no more choices in the engine's preferences.
    if (sdl::Window* window = platform_->window()) window->SetFullscreenHandler(nullptr);
    engine_.reset();
}

Scene& Runtime::LoadScene(const std::filesystem::path& file) {
    Scene& scene = engine_->AddScene(SceneLoader::Load(*engine_, file));
    scene.Build();
    return scene;
}

void Runtime::SaveProgress() {
    if (auto* saves = SaveHandler::Of(GameManager::Instance)) saves->SaveNow();
    engine_->prefs().SaveNow();
}

void Runtime::Frame(float dt) {
    engine_->Frame(dt);
    platform_->window()->Present(*engine_);
    engine_->EndOfFrame();
}

void Runtime::Play(const std::optional<BotProfile>& bot, std::optional<std::uint64_t> seed) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kFrame = std::chrono::microseconds(1'000'000 / 60);
    auto last = Clock::now();
    std::unique_ptr<Bot> player = bot ? std::make_unique<Bot>(*engine_, *bot, seed) : nullptr;
    for (;;) {
        auto now = Clock::now();
        float dt = std::min(std::chrono::duration<float>(now - last).count(), kLongestStep);
        last = now;
        if (!Turn(player.get(), dt)) return;
        // Without vsync the loop would spin; keep to about 60 frames a second.
        if (auto spent = Clock::now() - now; spent < kFrame)
            std::this_thread::sleep_for(kFrame - spent);
    }
}

bool Runtime::Turn(Bot* player, float dt) {
    sdl::Window& window = *platform_->window();
    if (!window.PumpEvents() || engine_->stopMessage() || StopSignal::Received()) return false;
    if (window.TakeWentToBackground()) SaveProgress();
    if (player) player->Step();
    Frame(dt);
    return true;
}

}  // namespace kb::app

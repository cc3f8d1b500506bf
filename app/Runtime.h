#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/BotProfile.h"
#include "app/Options.h"

namespace kb {
class Assets;
class Engine;
class Scene;
class SdlPlatform;
}  // namespace kb

namespace kb::app {

class Bot;

// One running game: platform, assets, engine and the loaded scene, windowed or headless.
class Runtime {
public:
    // The longest step of play one frame makes: a long stall (a dragged window, a debugger, a
    // tab in the background) must not become one giant step.
    static constexpr float kLongestStep = 0.1f;

    // Throws std::runtime_error when SDL or the window cannot start.
    Runtime(const Options& options, bool windowed);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Engine& engine() { return *engine_; }
    SdlPlatform& platform() { return *platform_; }

    // Loads a scene file and builds it. Throws SceneError naming the file, node and field.
    Scene& LoadScene(const std::filesystem::path& file);

    // One frame in the window: the game moves on by `dt` seconds and is shown.
    void Frame(float dt);

    // Plays in the window until the player closes it, on the wall clock; with a bot profile the
    // bot plays so (seeded with `seed`) and the player watches.
    void Play(const std::optional<BotProfile>& bot, std::optional<std::uint64_t> seed);

    // One turn of play in the window: its events, a save when it went to the background, the
    // bot's move (when there is one) and a frame of `dt` seconds. False, and nothing done, once
    // the game should stop.
    bool Turn(Bot* player, float dt);

    // Writes the progress and the preferences now, as the game leaves (or goes to the
    // background): nothing of the last seconds of play is lost.
    void SaveProgress();

private:
    std::unique_ptr<SdlPlatform> platform_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace kb::app

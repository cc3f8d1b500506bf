#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Clock.h"
#include "engine/ContentStore.h"
#include "engine/Event.h"
#include "engine/Files.h"
#include "engine/Input.h"
#include "engine/Platform.h"
#include "engine/PointerRouter.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/SceneLoadJob.h"
#include "engine/Settings.h"

namespace kb {

// Everything a running game has once: clock, input, assets, data folder, preferences, platform
// services and the loaded scenes (drawn in order, the last one on top and first for input).
class Engine {
public:
    Engine(Platform& platform, Assets& assets, DataDir dataDir);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Input& input() { return input_; }
    Assets& assets() { return assets_; }
    // The authored records under the assets' records folder.
    ContentStore& records() { return records_; }
    DataDir& files() { return files_; }
    Preferences& prefs() { return prefs_; }
    // Hands the engine a scene file being read ahead, for the loading of that scene to take.
    void ReadAhead(std::unique_ptr<SceneReadAhead> ahead) { readAhead_ = std::move(ahead); }
    // The description of `file`, once, when it was read ahead.
    std::optional<SceneDescription> TakeReadAhead(const std::filesystem::path& file);
    // Frees a large document (a scene's description, once built) on a thread of its own, so that
    // its many small pieces are not freed within a frame.
    void FreeBehind(Json document);
    // Returns once the files being written behind the frames (saves, preferences) are on disk.
    void SettleFiles() {
        files_.Settle();
        prefs_.Settle();
    }
    Platform& platform() { return platform_; }
    Settings& settings() { return settings_; }
    const Settings& settings() const { return settings_; }
    // Counts the changes that a control's look depends on (its or a group's interactable switch,
    // a press, a control or group switched on or off): the scenes work the looks out again only
    // after one.
    std::uint64_t& lookChanges() { return lookChanges_; }

    // Raised with true when the application goes to the background (the window loses focus) and
    // with false when it comes back.
    Event<bool> onApplicationPause;
    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return paused_; }

    Scene& AddScene(std::unique_ptr<Scene> scene);
    // Unloads at the end of the frame.
    void UnloadScene(Scene& scene);
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    // Changes whenever a search by path from the scenes' roots may find another node: a scene
    // added or unloaded, or a node in any scene added, removed, renamed or destroyed.
    std::uint64_t pathVersion() const { return pathVersion_; }
    // A scene's paths changed (Scene::PathsChanged).
    void PathsChanged() { ++pathVersion_; }
    Scene* FindScene(const std::string& name) const;

    // Advances the clock by realDelta, routes input and runs every scene's frame.
    void Frame(float realDelta);
    // After drawing: end-of-frame sequences, destruction, unloading, preferences written.
    void EndOfFrame();

    // Ends the run with a message for the player (a scene that cannot be built, say); the front
    // end stops at the end of the frame and reports it.
    void Stop(std::string message) { stopMessage_ = std::move(message); }
    const std::optional<std::string>& stopMessage() const { return stopMessage_; }

    // Scenes call this before a component goes away.
    void ComponentDestroyed(const Component& component);

    // Routes this frame's pointer events: a press goes to the topmost scene with something under
    // the pointer; moves and releases follow their press.
    void RoutePointer(const std::vector<PointerEvent>& events);
    // The topmost scene with a node that takes the pointer at p and that node (the top scene and
    // null when none has one).
    PointerRouter::Hit HitAt(Vec2 p) const;

private:
    Platform& platform_;
    Assets& assets_;
    ContentStore records_;
    DataDir files_;
    Preferences prefs_;
    Settings settings_;
    bool paused_ = false;
    std::uint64_t lookChanges_ = 1;
    Clock clock_;
    Input input_;
    PointerRouter router_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<Scene*> unloadQueue_;
    std::uint64_t pathVersion_ = 0;
    std::optional<std::string> stopMessage_;
    std::unique_ptr<SceneReadAhead> readAhead_;
    std::future<void> freeing_;
};

}  // namespace kb

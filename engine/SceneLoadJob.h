#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Json.h"

namespace kb {

class Engine;
class Scene;

// Loads a scene file a slice at a time, so a loading screen can show its progress: the file is
// read, then every picture it names is looked up (its size read); Activate builds the scene and
// adds it.
class SceneLoadJob {
public:
    SceneLoadJob(Engine& engine, std::filesystem::path file);
    // The job for a scene by name: scene files are named like their scenes, in lower case
    // ("Game" is scenes/game.json under the assets).
    static SceneLoadJob Named(Engine& engine, const std::string& sceneName);

    // Does one slice of the work; call once per frame until done().
    void Step();
    bool done() const { return read_ && next_ >= pictures_.size(); }
    // 0 to 1; the part before activation reaches 0.9 at most.
    float progress() const;
    // Builds the loaded scene and adds it to the engine. Throws SceneError for a broken file.
    Scene& Activate();

    static constexpr int kPicturesPerStep = 12;

private:
    void CollectPictures(const Json& node);

    Engine& engine_;
    std::filesystem::path file_;
    bool read_ = false;
    Json description_;
    std::vector<std::string> pictures_;
    std::size_t next_ = 0;
};

}  // namespace kb

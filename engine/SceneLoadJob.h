#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"

namespace kb {

class Engine;
class Scene;

// A scene file read and parsed, with the pictures it names (sorted, each once); no description
// when the file cannot be read or parsed.
struct SceneDescription {
    std::optional<Json> json;
    std::vector<std::string> pictures;

    static SceneDescription Read(const std::filesystem::path& file);
};

// A scene file read on a thread of its own while the game starts, for the loading of that scene
// to take: the parse of the game scene's large file then overlaps the start's other work. In the
// browser, which has no threads, the file is read when it is taken.
class SceneReadAhead {
public:
    explicit SceneReadAhead(std::filesystem::path file);

    const std::filesystem::path& file() const { return file_; }
    // The description, once read (waiting for it).
    SceneDescription Take();

private:
    std::filesystem::path file_;
    std::future<SceneDescription> description_;
};

// Loads a scene file a slice at a time, so a loading screen can show its progress: the file is
// read, then every picture it names is looked up (its size read); Activate builds the scene and
// adds it.
class SceneLoadJob {
public:
    SceneLoadJob(Engine& engine, std::filesystem::path file);
    // The file of a scene by name: scene files are named like their scenes, in lower case
    // ("Game" is scenes/game.json under the assets).
    static std::filesystem::path FileOf(const std::filesystem::path& assets,
                                        const std::string& sceneName);
    // The job for a scene by name.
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
    Engine& engine_;
    std::filesystem::path file_;
    bool read_ = false;
    Json description_;
    std::vector<std::string> pictures_;
    std::size_t next_ = 0;
};

}  // namespace kb

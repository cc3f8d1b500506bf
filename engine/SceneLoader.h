#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Json.h"

namespace kb {

class Engine;
class Node;
class Scene;

// Builds scenes from scene files (JSON under assets/scenes/): the node tree, each node's rect,
// its components with their scene-set fields, and references to nodes and components by path.
// A node may "include" another scene file as its subtree. Errors throw SceneError naming the
// file, the node and the field.
class SceneLoader {
public:
    // Loads the file into a new scene (not yet built: call Scene::Build once it is added).
    static std::unique_ptr<Scene> Load(Engine& engine, const std::filesystem::path& file);
    // The same from a description already read from `file` (named in messages).
    static std::unique_ptr<Scene> FromDescription(Engine& engine, const Json& description,
                                                  const std::filesystem::path& file);
    // Reads a scene description into an existing scene's root.
    static void Read(Scene& scene, const Json& description, const std::filesystem::path& file);
};

}  // namespace kb

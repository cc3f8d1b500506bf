#pragma once

#include <string>

#include "engine/Component.h"

namespace kb {

class Scene;

// Replaces the current scene with another at once (bound to buttons by the scene).
class LoadScene : public Component {
public:
    void LoadSceneWithName(const std::string& sceneName);
};

// Builds the scene of that name and unloads `current` at the end of the frame; a scene that
// cannot be built leaves `current` as it is (logged) and gives false.
bool ReplaceScene(Scene& current, const std::string& sceneName);

}  // namespace kb

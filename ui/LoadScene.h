#pragma once

#include <string>

#include "engine/Component.h"

namespace kb {

// Replaces the current scene with another at once (bound to buttons by the scene).
class LoadScene : public Component {
public:
    void LoadSceneWithName(const std::string& sceneName);
};

}  // namespace kb

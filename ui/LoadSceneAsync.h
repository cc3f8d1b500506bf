#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace kb {

class Image;
class Node;
class SceneLoadJob;

// The loader scene's one job: load the shop in the background behind a progress bar, then
// replace the loader scene with it.
class LoadSceneAsync : public Component {
public:
    Node* mainCanvas = nullptr;    // scene-set
    Image* progressBar = nullptr;  // scene-set, filled with the progress
    float progressValue = 0;
    std::string sceneName = "Game";  // scene-set: the scene loaded at start

    LoadSceneAsync();
    ~LoadSceneAsync() override;
    void Start() override { LoadScene(sceneName); }
    void Update(float dt) override;

    void LoadScene(const std::string& name);

private:
    Routine Loading(std::string name);
};

}  // namespace kb

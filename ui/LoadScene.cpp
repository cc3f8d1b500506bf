#include "ui/LoadScene.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneError.h"
#include "engine/SceneLoadJob.h"

namespace kb {

void LoadScene::LoadSceneWithName(const std::string& sceneName) {
    SceneLoadJob job = SceneLoadJob::Named(engine(), sceneName);
    Scene& current = scene();
    try {
        job.Activate();
    } catch (const SceneError& error) {
        Log::Warning(std::string("The scene \"") + sceneName +
                     "\" cannot be built: " + error.what());
        return;
    }
    engine().UnloadScene(current);
}

}  // namespace kb

/*
 * Swaps one scene for another within a single call: the new scene is activated first, and the
 * current one is unloaded only once that has succeeded.
 */
#include "ui/LoadScene.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneError.h"
#include "engine/SceneLoadJob.h"

namespace kb {

void LoadScene::LoadSceneWithName(const std::string& sceneName) {
    ReplaceScene(scene(), sceneName);
}

bool ReplaceScene(Scene& current, const std::string& sceneName) {
    Engine& engine = current.engine();
    SceneLoadJob job = SceneLoadJob::Named(engine, sceneName);
    try {
        // A SceneError must be caught before the unload below, or the game would be left with no
        // scene to show.
        job.Activate();
    } catch (const SceneError& error) {
        Log::Warning(std::string("The scene \"") + sceneName +
                     "\" cannot be built: " + error.what());
        return false;
    }
    engine.UnloadScene(current);
    return true;
}

}  // namespace kb

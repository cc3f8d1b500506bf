/*
 * Loads a scene in small steps from a routine while Update copies the progress to the bar each
 * frame. The two share only progressValue.
 */
#include "ui/LoadSceneAsync.h"

#include "engine/Engine.h"
#include "engine/SceneError.h"
#include "engine/SceneLoadJob.h"
#include "engine/widgets/Image.h"

namespace kb {

LoadSceneAsync::LoadSceneAsync() = default;
LoadSceneAsync::~LoadSceneAsync() = default;

void LoadSceneAsync::Update(float) {
    if (progressBar) progressBar->fillAmount = progressValue;
}

void LoadSceneAsync::LoadScene(const std::string& name) {
    StartRoutine(Loading(name));
}

// The name is taken by value because the routine outlives the call that started it, and a
// reference could dangle after the first wait.
Routine LoadSceneAsync::Loading(std::string name) {
    SceneLoadJob job = SceneLoadJob::Named(engine(), name);
    while (!job.done()) {
        co_await WaitRealSeconds(0.1);
        job.Step();
        // The bar stops at 0.9 even when the job reports 1.0, which leaves the rest for activating
        // the scene.
        progressValue = std::min(job.progress(), 0.9f);
    }
    co_await WaitRealSeconds(0.1);
    Engine& e = engine();
    Scene& loader = scene();
    try {
        job.Activate();
    } catch (const SceneError& error) {
        e.Stop(std::string("the scene cannot be built: ") + error.what());
        co_return;
    }
    e.UnloadScene(loader);
}

}  // namespace kb

#include "engine/Engine.h"

#include <algorithm>
#include <system_error>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/Log.h"

namespace kb {

Engine::Engine(Platform& platform, Assets& assets, DataDir dataDir)
    : platform_(platform),
      assets_(assets),
      records_(assets.root() / "records"),
      files_(std::move(dataDir)),
      prefs_(files_.root() / "preferences.json") {
    assets_.SetPlatform(&platform_);
}

Engine::~Engine() {
    // Top scene first, as it was loaded last and may refer to the ones below.
    while (!scenes_.empty()) scenes_.pop_back();
}

std::optional<SceneDescription> Engine::TakeReadAhead(const std::filesystem::path& file) {
    if (!readAhead_ || readAhead_->file() != file) return std::nullopt;
    SceneDescription description = readAhead_->Take();
    readAhead_.reset();
    return description;
}

void Engine::FreeBehind([[maybe_unused]] Json document) {
#ifndef __EMSCRIPTEN__  // without threads it is freed here; an earlier one is waited for
    try {
        freeing_ = std::async(std::launch::async, [document = std::move(document)]() mutable {
            document = Json();
#ifdef __GLIBC__
            // The document was built on the thread that read it ahead, in a heap of that
            // thread's own, whose free pages glibc would otherwise keep for good.
            malloc_trim(0);
#endif
        });
    } catch (const std::system_error&) {
        // No thread to be had: the document went with the task that could not start.
    }
#endif
}

Scene& Engine::AddScene(std::unique_ptr<Scene> scene) {
    scenes_.push_back(std::move(scene));
    ++pathVersion_;
    return *scenes_.back();
}

void Engine::UnloadScene(Scene& scene) {
    if (std::find(unloadQueue_.begin(), unloadQueue_.end(), &scene) == unloadQueue_.end())
        unloadQueue_.push_back(&scene);
}

Scene* Engine::FindScene(const std::string& name) const {
    for (auto& s : scenes_)
        if (s->name() == name) return s.get();
    return nullptr;
}

void Engine::SetApplicationPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    onApplicationPause.Raise(nullptr, paused);
}

void Engine::ComponentDestroyed(const Component& component) {
    router_.Forget(&component);
}

void Engine::RoutePointer(const std::vector<PointerEvent>& events) {
    if (scenes_.empty()) return;
    // A move follows its press wherever the pointer is: no need to look what is under it.
    for (auto& e : events)
        router_.Route(e.type == PointerEvent::Type::Move ? PointerRouter::Hit{} : HitAt(e.position),
                      e);
}

PointerRouter::Hit Engine::HitAt(Vec2 p) const {
    for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it)
        if (Node* hit = PointerRouter::HitTest(**it, p)) return {it->get(), hit};
    return {scenes_.back().get(), nullptr};
}

void Engine::Frame(float realDelta) {
    clock_.Advance(realDelta);
    RoutePointer(input_.BeginFrame());
    // A scene may load another during its frame: index, as the list can grow.
    for (std::size_t i = 0; i < scenes_.size(); ++i) scenes_[i]->Frame();
}

void Engine::EndOfFrame() {
    for (std::size_t i = 0; i < scenes_.size(); ++i) scenes_[i]->EndOfFrame();
    for (Scene* s : std::exchange(unloadQueue_, {})) {
        router_.Forget(*s);
        std::erase_if(scenes_, [s](auto& p) { return p.get() == s; });
        ++pathVersion_;
    }
    prefs_.LookForTheFile(clock_.unscaledDeltaTime);
    if (prefs_.dirty() || prefs_.writing()) prefs_.SaveBehind();
    Log::FlushWhenDue(clock_.unscaledDeltaTime);
}

}  // namespace kb

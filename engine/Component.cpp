/*
 * Links a component to its scene: it reaches the scene and engine through the node, runs OnEnable
 * and OnDisable only when a flag change takes effect, and lets routines start only while visible
 * and enabled. scene(), engine() and clock() need a node that is in a scene; the other methods
 * check for that themselves.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace kb {

Component::~Component() = default;

Scene& Component::scene() const {
    return *node_->scene();
}
Engine& Component::engine() const {
    return scene().engine();
}
const Clock& Component::clock() const {
    return engine().clock();
}

void Component::ResumeUpdates() {
    if (updates_) return;
    updates_ = true;
    // Listed again with its node, at its place in scene order.
    if (node_ && node_->scene()) node_->scene()->ListLater(*node_);
}

void Component::LookChanged() {
    if (node_ && node_->scene()) ++engine().lookChanges();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && node_ && !node_->destroyed() && node_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (roles_ & (kSelectableRole | kCanvasGroupRole)) LookChanged();
    // Outside a scene, before Awake or on a hidden node, only the flag changes.
    if (!node_ || !node_->scene() || !awoken_ || !node_->activeInHierarchy()) return;
    if (enabled && !enableNotified_) {
        // Set before the hook runs, so a SetEnabled(false) made inside OnEnable still gets its
        // OnDisable.
        enableNotified_ = true;
        OnEnable();
    } else if (!enabled && enableNotified_) {
        enableNotified_ = false;
        OnDisable();
    }
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!node_ || !node_->scene() || !isActiveAndEnabled()) {
        Log::Warning("A timed sequence cannot start on a hidden or disabled object" +
                     (node_ ? " (" + node_->Path() + ")" : std::string()));
        return 0;
    }
    return scene().routines().Start(this, std::move(routine), clock());
}

void Component::StopRoutine(RoutineId id) {
    // Id 0, which a refused StartRoutine returns, stops nothing.
    if (node_ && node_->scene() && id) scene().routines().Stop(id);
}

void Component::StopAllRoutines() {
    if (node_ && node_->scene()) scene().routines().StopAll(this);
}

}  // namespace kb

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Routine.h"

namespace kb {

class Node;
class Scene;
class Engine;
class PointerHandler;
struct Clock;

// The kinds of component that the pointer hit test and the drawing pass look for on every node
// they visit: each such class names its role once, so that those passes need no dynamic_cast.
enum ComponentRole : std::uint8_t {
    kGraphicRole = 1,
    kCanvasGroupRole = 2,
    kRectMaskRole = 4,
    kOutlineRole = 8,
    kImageRole = 16,  // with kGraphicRole
    kTextRole = 32,   // with kGraphicRole
    kSelectableRole = 64,
};
// The role a class and its subclasses carry; 0 for a class that names none.
template <class T>
inline constexpr std::uint8_t kRoleOf = 0;

// Behaviour attached to a node. The scene calls Awake once when the component is created (for a
// built scene: every component in scene order before any Start), Start before its first Update,
// Update once per frame while it is enabled and its node visible, OnEnable / OnDisable whenever
// that changes, and OnDestroy when its node is destroyed.
class Component {
public:
    Component() = default;
    Component(const Component& other) : enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    virtual void Awake() {}
    virtual void Start() {}
    // Most components have nothing to do each frame: when this one, which does nothing, runs, the
    // scene stops calling it. An override therefore never calls Component::Update.
    virtual void Update(float /*dt*/) { updates_ = false; }
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    Node& node() const { return *node_; }
    Scene& scene() const;
    Engine& engine() const;
    const Clock& clock() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on a visible node: the state in which it updates and runs routines.
    bool isActiveAndEnabled() const;

    // Runs the routine up to its first wait and hands it to the scheduler. A component that is not
    // active and enabled cannot start routines (a warning is logged and 0 returned).
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Something a control's look depends on changed (see Engine::lookChanges).
    void LookChanged();

    // The ComponentRole bits of this component's class.
    virtual std::uint8_t Roles() const { return 0; }
    // This component as a pointer handler, or null: found once when it is attached to a node.
    PointerHandler* pointerHandler() const { return pointerHandler_; }

protected:
    // For an Update with nothing to do until something else happens: the scene stops calling it
    // after this frame, until ResumeUpdates.
    void PauseUpdates() { updates_ = false; }
    // The scene calls Update every frame again, from the next frame's start.
    void ResumeUpdates();

private:
    friend class Node;
    friend class Scene;
    Node* node_ = nullptr;
    PointerHandler* pointerHandler_ = nullptr;
    std::uint8_t roles_ = 0;  // Roles(), kept when attached
    bool enabled_ = true;
    bool updates_ = true;  // false once the do-nothing Update has run, or paused
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;  // OnEnable has run without a matching OnDisable
    bool leaving_ = false;         // the scene is taking it out of its lists
};

}  // namespace kb

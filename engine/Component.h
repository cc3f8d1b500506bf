#pragma once

#include <memory>
#include <vector>

#include "engine/Routine.h"

namespace kb {

class Node;
class Scene;
class Engine;
struct Clock;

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
    virtual void Update(float /*dt*/) {}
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

private:
    friend class Node;
    friend class Scene;
    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;  // OnEnable has run without a matching OnDisable
};

}  // namespace kb

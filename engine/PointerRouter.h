#pragma once

#include <map>

#include "engine/Input.h"
#include "engine/PointerHandler.h"

namespace kb {

class Node;
class Scene;
class Component;

// Sends pointer events to the topmost node under the pointer that accepts input.
class PointerRouter {
public:
    static constexpr float kDragThreshold = 10;  // canvas pixels before a press becomes a drag

    // Where a pointer is: the topmost scene with a node that takes it there and that node, or
    // the top scene and null when none has one.
    struct Hit {
        Scene* scene = nullptr;
        Node* node = nullptr;
    };
    // Routes an event at the place `at` the pointer is (for a move, any: it follows its press).
    void Route(const Hit& at, const PointerEvent& event);
    // Forgets presses into a scene that is going away.
    void Forget(const Scene& scene);
    // Drops presses that refer to a component about to be destroyed.
    void Forget(const Component* component);

    // The topmost node whose graphic takes the pointer at p, or null.
    static Node* HitTest(Scene& scene, Vec2 p);
    enum class Kind { Press, Click, Drag, Scroll };
    // The nearest handler of that kind from the node up through its ancestors.
    static PointerHandler* FindHandler(Node* node, Kind kind, Component** owner = nullptr);

private:
    struct Press {
        Scene* scene = nullptr;
        Node* node = nullptr;
        Component* press = nullptr;
        Component* click = nullptr;
        Component* drag = nullptr;
        bool dragging = false;
        PointerEventData data;
    };
    void Down(const Hit& at, const PointerEvent& e);
    void Move(const PointerEvent& e);
    void Up(const Hit& at, const PointerEvent& e);
    static void Scroll(const Hit& at, const PointerEvent& e);
    static bool Alive(Component* c);

    std::map<int, Press> presses_;
};

}  // namespace kb

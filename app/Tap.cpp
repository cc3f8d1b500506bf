#include "app/Tap.h"

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/PointerHandler.h"
#include "engine/PointerRouter.h"

namespace kb::app {

namespace {
bool IsWithin(const Node* inner, const Node* outer) {
    for (const Node* n = inner; n; n = n->parent())
        if (n == outer) return true;
    return false;
}
}  // namespace

std::string TapProblem(Engine& engine, Node& node) {
    if (!node.activeInHierarchy()) return "it is hidden";
    Vec2 centre = node.WorldCenter();
    Scene& scene = engine.SceneAt(centre);
    Node* hit = PointerRouter::HitTest(scene, centre);
    if (!hit) return "nothing there takes the pointer";
    Component* owner = nullptr;
    PointerHandler* handler = PointerRouter::FindHandler(hit, PointerRouter::Kind::Click, &owner);
    if (!handler) handler = PointerRouter::FindHandler(hit, PointerRouter::Kind::Press, &owner);
    if (!handler) return "it does not accept input";
    Node* control = &owner->node();
    if (!IsWithin(control, &node) && !IsWithin(&node, control))
        return "it is covered by \"" + hit->Path() + "\"";
    if (!handler->AcceptsInput()) return "it does not accept input (not interactable)";
    return {};
}

}  // namespace kb::app

/*
 * Says in words why a scripted tap or drag would miss a node. Both public functions hand their
 * pointer kinds to one check, which asks the engine what lies at the node's centre and looks for a
 * handler from there. The first test that fails gives the reason.
 */
#include "app/Tap.h"

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/PointerHandler.h"
#include "engine/PointerRouter.h"
#include "engine/Scene.h"

namespace kb::app {

namespace {
// Walks up through the parents starting at `inner` itself, so a node counts as within itself.
bool IsWithin(const Node* inner, const Node* outer) {
    for (const Node* n = inner; n; n = n->parent())
        if (n == outer) return true;
    return false;
}

// Why a pointer at the node's centre would not reach a handler of the first of `kinds` found.
std::string PointerProblem(Engine& engine, Node& node,
                           std::initializer_list<PointerRouter::Kind> kinds) {
    if (!node.activeInHierarchy()) return "it is hidden";
    Vec2 centre = node.WorldCenter();
    // No finger reaches beyond the screen, so neither does a scripted tap.
    if (centre.x < 0 || centre.y < 0 || centre.x >= Scene::kCanvas.x ||
        centre.y >= Scene::kCanvas.y)
        return "its centre (" + std::to_string(centre.x) + ", " + std::to_string(centre.y) +
               ") is outside the " + std::to_string(static_cast<int>(Scene::kCanvas.x)) + " x " +
               std::to_string(static_cast<int>(Scene::kCanvas.y)) + " screen";
    Node* hit = engine.HitAt(centre).node;
    if (!hit) return "nothing there takes the pointer";
    Component* owner = nullptr;
    PointerHandler* handler = nullptr;
    // The kinds are tried in the order given and the first handler found is kept, so a tap prefers
    // Click to Press.
    for (auto kind : kinds)
        if (!handler) handler = PointerRouter::FindHandler(hit, kind, &owner);
    if (!handler) return "it does not accept input";
    Node* control = &owner->node();
    // Either direction passes: the handler may sit below the node, or on an ancestor that takes
    // the pointer for it.
    if (!IsWithin(control, &node) && !IsWithin(&node, control))
        return "it is covered by \"" + hit->Path() + "\"";
    if (!handler->AcceptsInput()) return "it does not accept input (not interactable)";
    return {};
}

}  // namespace

std::string TapProblem(Engine& engine, Node& node) {
    return PointerProblem(engine, node, {PointerRouter::Kind::Click, PointerRouter::Kind::Press});
}

std::string DragProblem(Engine& engine, Node& node) {
    return PointerProblem(engine, node, {PointerRouter::Kind::Drag});
}

}  // namespace kb::app

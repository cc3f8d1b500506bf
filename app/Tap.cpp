#include "app/Tap.h"

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/PointerHandler.h"
#include "engine/PointerRouter.h"
#include "engine/Scene.h"

namespace kb::app {

namespace {
bool IsWithin(const Node* inner, const Node* outer) {
    for (const Node* n = inner; n; n = n->parent())
        if (n == outer) return true;
    return false;
}

enum class Reach { Reaches, Hidden, OffScreen, NothingThere, NoHandler, Covered, NotInteractable };

struct PointerCheck {
    Reach reach;
    Vec2 centre;
    Node* hit = nullptr;
};

// Whether a pointer at the node's centre would reach a handler of the first of `kinds` found,
// and if not, what stops it.
PointerCheck CheckPointer(Engine& engine, Node& node,
                          std::initializer_list<PointerRouter::Kind> kinds) {
    if (!node.activeInHierarchy()) return {Reach::Hidden, {}};
    Vec2 centre = node.WorldCenter();
    // No finger reaches beyond the screen, so neither does a scripted tap.
    if (centre.x < 0 || centre.y < 0 || centre.x >= Scene::kCanvas.x ||
        centre.y >= Scene::kCanvas.y)
        return {Reach::OffScreen, centre};
    Node* hit = engine.HitAt(centre).node;
    if (!hit) return {Reach::NothingThere, centre};
    Component* owner = nullptr;
    PointerHandler* handler = nullptr;
    for (auto kind : kinds)
        if (!handler) handler = PointerRouter::FindHandler(hit, kind, &owner);
    if (!handler) return {Reach::NoHandler, centre, hit};
    Node* control = &owner->node();
    if (!IsWithin(control, &node) && !IsWithin(&node, control))
        return {Reach::Covered, centre, hit};
    if (!handler->AcceptsInput()) return {Reach::NotInteractable, centre, hit};
    return {Reach::Reaches, centre, hit};
}

std::string Describe(const PointerCheck& check) {
    switch (check.reach) {
        case Reach::Reaches:
            return {};
        case Reach::Hidden:
            return "it is hidden";
        case Reach::OffScreen:
            return "its centre (" + std::to_string(check.centre.x) + ", " +
                   std::to_string(check.centre.y) + ") is outside the " +
                   std::to_string(static_cast<int>(Scene::kCanvas.x)) + " x " +
                   std::to_string(static_cast<int>(Scene::kCanvas.y)) + " screen";
        case Reach::NothingThere:
            return "nothing there takes the pointer";
        case Reach::NoHandler:
            return "it does not accept input";
        case Reach::Covered:
            return "it is covered by \"" + check.hit->Path() + "\"";
        case Reach::NotInteractable:
            return "it does not accept input (not interactable)";
    }
    return {};
}

constexpr std::initializer_list<PointerRouter::Kind> kTap = {PointerRouter::Kind::Click,
                                                             PointerRouter::Kind::Press};

}  // namespace

std::string TapProblem(Engine& engine, Node& node) {
    return Describe(CheckPointer(engine, node, kTap));
}

bool CanTap(Engine& engine, Node& node) {
    return CheckPointer(engine, node, kTap).reach == Reach::Reaches;
}

std::string DragProblem(Engine& engine, Node& node) {
    return Describe(CheckPointer(engine, node, {PointerRouter::Kind::Drag}));
}

}  // namespace kb::app

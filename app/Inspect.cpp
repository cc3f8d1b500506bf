#include "app/Inspect.h"

#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/StateReporter.h"

namespace kb::app {

Node* FindNode(Engine& engine, std::string_view path) {
    const auto& scenes = engine.scenes();
    for (auto it = scenes.rbegin(); it != scenes.rend(); ++it)
        if (Node* n = (*it)->FindPath(path)) return n;
    return nullptr;
}

void PrintTree(const Node& node, std::ostream& out, int depth) {
    out << std::string(2 * depth, ' ') << node.name();
    if (!node.activeSelf()) out << " (hidden)";
    std::string types;
    for (const auto& c : node.components()) {
        if (!types.empty()) types += ", ";
        types += ComponentRegistry::Instance().NameOf(*c);
        if (!c->enabled()) types += " off";
    }
    if (!types.empty()) out << " [" << types << "]";
    out << '\n';
    for (std::size_t i = 0; i < node.childCount(); ++i) PrintTree(*node.child(i), out, depth + 1);
}

namespace {

void Report(const Node& node, Json& state) {
    for (const auto& c : node.components())
        if (auto* reporter = dynamic_cast<const StateReporter*>(c.get()))
            reporter->ReportState(state);
    for (std::size_t i = 0; i < node.childCount(); ++i) Report(*node.child(i), state);
}

}  // namespace

Json CollectState(const Engine& engine) {
    Json state = Json::object();
    state["frame"] = engine.clock().frameCount;
    state["time"] = engine.clock().time;
    state["realtime"] = engine.clock().realtime;
    state["timeScale"] = engine.clock().timeScale;
    Json scenes = Json::array();
    for (const auto& s : engine.scenes()) scenes.push_back(s->name());
    state["scenes"] = scenes;
    for (const auto& s : engine.scenes()) Report(s->root(), state);
    return state;
}

}  // namespace kb::app

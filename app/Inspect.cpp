/*
 * Looks up nodes by path and describes the running scenes, as text or as JSON. FindNode walks the
 * scenes afresh each time; NodeFinder puts two caches before it, a map keyed by the path's text
 * and a table keyed by a literal's address, both tied to the engine's path version. PrintTree and
 * CollectState walk nodes depth first, parents before children.
 */
#include "app/Inspect.h"

#include <cstdint>
#include <utility>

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

Node* NodeFinder::Find(const std::string& path) {
    CatchUp();
    // A null answer is stored as well, so a path that is missing is searched for only once per
    // version.
    auto [at, added] = found_.try_emplace(path, nullptr);
    if (added) at->second = FindNode(engine_, path);
    return at->second;
}

namespace {

// The mask works as a remainder only while the table's size is a power of two. The shift takes
// higher bits of the product, since its lowest bits depend on the address's lowest bits alone.
std::size_t SlotOf(const char* path, std::size_t mask) {
    return static_cast<std::size_t>(
               (reinterpret_cast<std::uintptr_t>(path) * 0x9E3779B97F4A7C15ull) >> 32) &
           mask;
}

}  // namespace

bool NodeFinder::Current(const Slot& slot) const {
    return slot.path && slot.version == version_;
}

Node* NodeFinder::Find(const char* path) {
    // Most asks are answered by the first slot looked at: that is all this part does, small
    // enough to be worked into its callers.
    const Slot& first = foundAt_[SlotOf(path, foundAt_.size() - 1)];
    // Comparing with the engine's own version makes this right even before CatchUp has run.
    if (first.path == path && first.version == engine_.pathVersion()) return first.node;
    return LookFor(path);
}

Node* NodeFinder::LookFor(const char* path) {
    CatchUp();
    const std::size_t mask = foundAt_.size() - 1;
    std::size_t at = SlotOf(path, mask);
    for (; Current(foundAt_[at]); at = (at + 1) & mask)
        if (foundAt_[at].path == path) return foundAt_[at].node;
    Node* node = FindNode(engine_, path);
    foundAt_[at] = {path, node, version_};
    // With 256 slots the 129th answer makes 258 > 256 and doubles the table. The free slots left
    // over are what ends the search above.
    if (2 * ++foundAtCount_ > foundAt_.size()) Grow();
    return node;
}

void NodeFinder::Grow() {
    std::vector<Slot> kept(2 * foundAt_.size());
    std::swap(kept, foundAt_);
    const std::size_t mask = foundAt_.size() - 1;
    for (const Slot& slot : kept)
        if (Current(slot)) {
            // The mask has changed, so every answer needs a new place; the count stays the same.
            std::size_t to = SlotOf(slot.path, mask);
            while (foundAt_[to].path) to = (to + 1) & mask;
            foundAt_[to] = slot;
        }
}

void NodeFinder::CatchUp() {
    if (version_ == engine_.pathVersion()) return;
    // The table's answers of an older version read as empty slots: nothing needs clearing.
    version_ = engine_.pathVersion();
    found_.clear();
    foundAtCount_ = 0;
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
    // Hidden nodes and disabled components report too, all into one object, so their keys must
    // differ.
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

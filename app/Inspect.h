#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Json.h"

namespace kb {
class Engine;
class Node;
}  // namespace kb

namespace kb::app {

// Finds a node by path from a scene root, looking through the scenes from the topmost down.
Node* FindNode(Engine& engine, std::string_view path);

// FindNode for a caller that asks for the same paths over and over (the bot, every frame): the
// answers, found or not, are kept until a scene is loaded or unloaded or a node anywhere is
// added, removed, renamed or destroyed.
class NodeFinder {
public:
    explicit NodeFinder(Engine& engine) : engine_(engine) {}
    Node* Find(const std::string& path);
    // A path that lasts as long as the finder (a string literal), known by its address alone.
    Node* Find(const char* path);

private:
    struct Slot {
        const char* path = nullptr;  // null: an empty slot
        Node* node = nullptr;
        std::uint64_t version = 0;  // the engine's path version it was found at
    };
    // Drops the answers kept before the engine's paths last changed.
    void CatchUp();
    // Find's way past its first slot, kept out of line so that Find stays small enough to be
    // worked into the bot's code (about 3 % of a bot run).
    [[gnu::noinline]] Node* LookFor(const char* path);
    bool Current(const Slot& slot) const;
    void Grow();

    Engine& engine_;
    std::uint64_t version_ = 0;  // the engine's path version the answers are for
    std::unordered_map<std::string, Node*> found_;
    // The answers for paths known by their address, in an open-addressed table at most half
    // full: the bot asks a few dozen of them every frame, and at this size few of them share a
    // slot, so that most asks look at their first slot alone.
    std::vector<Slot> foundAt_ = std::vector<Slot>(256);
    std::size_t foundAtCount_ = 0;
};

// One line per node: indentation, name, "(hidden)" when inactive, and its component types.
void PrintTree(const Node& node, std::ostream& out, int depth = 0);

// The `state` object: the clock plus what every reporting component adds.
Json CollectState(const Engine& engine);

}  // namespace kb::app

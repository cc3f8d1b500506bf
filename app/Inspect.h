#pragma once

#include <ostream>
#include <string_view>

#include "engine/Json.h"

namespace kb {
class Engine;
class Node;
}  // namespace kb

namespace kb::app {

// Finds a node by path from a scene root, looking through the scenes from the topmost down.
Node* FindNode(Engine& engine, std::string_view path);

// One line per node: indentation, name, "(hidden)" when inactive, and its component types.
void PrintTree(const Node& node, std::ostream& out, int depth = 0);

// The `state` object: the clock plus what every reporting component adds.
Json CollectState(const Engine& engine);

}  // namespace kb::app

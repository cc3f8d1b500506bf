#pragma once

#include <string>

namespace kb {
class Engine;
class Node;
}  // namespace kb

namespace kb::app {

// Why a tap at the node's centre would not reach it, or empty when it would: the same test a
// player's finger passes, through the real pointer routing.
std::string TapProblem(Engine& engine, Node& node);
// The same for a drag that starts at the node's centre.
std::string DragProblem(Engine& engine, Node& node);

}  // namespace kb::app

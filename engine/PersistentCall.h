#pragma once

#include <string>

#include "engine/Json.h"

namespace kb {

class Node;
class Component;
struct MethodInfo;

// An action bound in a scene file: a registered method of a component (or SetActive of a node),
// with a fixed argument, or with the control's own value when `dynamic` is set.
struct PersistentCall {
    Node* node = nullptr;
    Component* component = nullptr;
    const MethodInfo* method = nullptr;
    Json argument;
    bool dynamic = false;

    void Invoke(const Json& value) const;
};

}  // namespace kb

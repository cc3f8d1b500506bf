#pragma once

#include <vector>

#include "engine/Component.h"

namespace kb {

class Node;

// Shows or hides a list of objects together.
class HideObjectList : public Component {
public:
    std::vector<Node*> list;  // scene-set

    // Shows (true) or hides (false) every object of the list, in list order.
    void HideObjects(bool value);
};

}  // namespace kb

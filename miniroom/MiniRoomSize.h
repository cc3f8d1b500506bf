#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace kb {

// The rectangle of the room node that holds the placed objects, as (min, max) per axis in the
// coordinates its objects are placed in.
class MiniRoomSize : public Component {
public:
    Vec2 xSize;  // (min, max)
    Vec2 ySize;

    // Taken from the node's anchored position and size when it is created.
    void Awake() override;
};

}  // namespace kb

#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace kb {

// The rectangle of the room node that holds the placed objects, as (min, max) per axis in the
// coordinates its objects are placed in.
class Node;

class MiniRoomSize : public Component {
public:
    Vec2 xSize;  // (min, max)
    Vec2 ySize;

    // Taken from the node's anchored position and size when it is created.
    void Awake() override;

    // The largest scale at which a picture of `size` fits in the room.
    float LargestScale(Vec2 size) const;
    // Moves `object` (one of the room's objects) the least so that all of it lies in the room.
    void KeepInside(Node& object) const;
    // Moves `object`, the room's newest one, to its place beside those placed before it, then
    // keeps it inside the room.
    void PlaceNew(Node& object) const;

private:
    // Where the next placed object goes: `first` for the first one, then a step around it for
    // each object already there, so that new objects do not hide one another.
    static Vec2 PlaceFor(int objectsPlaced, Vec2 first);
};

}  // namespace kb

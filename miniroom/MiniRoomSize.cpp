#include "miniroom/MiniRoomSize.h"

#include "engine/Node.h"

namespace kb {

void MiniRoomSize::Awake() {
    Vec2 at = node().rect().anchoredPosition;
    Vec2 size = node().Size();
    xSize = {at.x - size.x / 2, at.x + size.x / 2};
    ySize = {at.y - size.y / 2, at.y + size.y / 2};
}

}  // namespace kb

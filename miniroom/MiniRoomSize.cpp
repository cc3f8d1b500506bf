#include "miniroom/MiniRoomSize.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Node.h"

namespace kb {

void MiniRoomSize::Awake() {
    Vec2 at = node().rect().anchoredPosition;
    Vec2 size = node().Size();
    xSize = {at.x - size.x / 2, at.x + size.x / 2};
    ySize = {at.y - size.y / 2, at.y + size.y / 2};
}

float MiniRoomSize::LargestScale(Vec2 size) const {
    float largest = std::numeric_limits<float>::max();
    if (size.x > 0) largest = std::min(largest, (xSize.y - xSize.x) / size.x);
    if (size.y > 0) largest = std::min(largest, (ySize.y - ySize.x) / size.y);
    return largest;
}

namespace {
// The centre's place on one axis for an object reaching `half` either side of it.
float Inside(float centre, float half, Vec2 limits) {
    float low = limits.x + half, high = limits.y - half;
    if (low > high) return (limits.x + limits.y) / 2;
    return std::clamp(centre, low, high);
}
}  // namespace

void MiniRoomSize::KeepInside(Node& object) const {
    RectTransform& rect = object.rect();
    Vec2 size = object.Size();
    Vec2 half{size.x * std::abs(rect.scale.x) / 2, size.y * std::abs(rect.scale.y) / 2};
    rect.anchoredPosition = {Inside(rect.anchoredPosition.x, half.x, xSize),
                             Inside(rect.anchoredPosition.y, half.y, ySize)};
}

Vec2 MiniRoomSize::PlaceFor(int objectsPlaced) const {
    constexpr int kColumns = 5, kRows = 3;
    constexpr float kStep = 70;
    int n = std::max(objectsPlaced, 0) % (kColumns * kRows);
    float column = static_cast<float>(n % kColumns) - (kColumns - 1) / 2.0f;
    float row = static_cast<float>(n / kColumns) - (kRows - 1) / 2.0f;
    return {(xSize.x + xSize.y) / 2 + column * kStep, (ySize.x + ySize.y) / 2 + row * kStep};
}

}  // namespace kb

/*
 * Works out where a room's objects may lie and how large they may grow. Awake measures the room's
 * node once into a (min, max) pair per axis; scaling and placing read those pairs, so they need
 * Awake to have run first.
 */
#include "miniroom/MiniRoomSize.h"

#include <algorithm>
#include <cmath>
#include <iterator>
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
    // An axis on which the picture has no extent sets no limit; with neither axis, the result is
    // the largest float.
    if (size.x > 0) largest = std::min(largest, (xSize.y - xSize.x) / size.x);
    if (size.y > 0) largest = std::min(largest, (ySize.y - ySize.x) / size.y);
    return largest;
}

namespace {
// The centre's place on one axis for an object reaching `half` either side of it.
float Inside(float centre, float half, Vec2 limits) {
    float low = limits.x + half, high = limits.y - half;
    // An object larger than the room would give std::clamp a low above its high, which is
    // undefined, so it is centred: limits 0 to 100 with half 60 give 60 and 40, hence 50.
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

void MiniRoomSize::PlaceNew(Node& object) const {
    RectTransform& rect = object.rect();
    // The new object is already a child here, so the count less one is the number placed before
    // it.
    rect.anchoredPosition =
        PlaceFor(static_cast<int>(node().childCount()) - 1, rect.anchoredPosition);
    KeepInside(object);
}

Vec2 MiniRoomSize::PlaceFor(int objectsPlaced, Vec2 first) {
    // The first place, then the eight around it; then round again.
    constexpr float kStep = 80;
    constexpr Vec2 kSteps[] = {{0, 0},   {1, 0}, {-1, 0}, {0, -1}, {1, -1},
                               {-1, -1}, {0, 1}, {1, 1},  {-1, 1}};
    constexpr int kCount = static_cast<int>(std::size(kSteps));
    // The tenth object, with 9 before it, wraps to step 0 and lands on the first place again.
    Vec2 step = kSteps[std::max(objectsPlaced, 0) % kCount];
    return {first.x + step.x * kStep, first.y + step.y * kStep};
}

}  // namespace kb

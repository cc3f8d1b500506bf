#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"

namespace kb {

class Image;

// Scrolls the repeated pattern of the image on its object, behind the windows that use one.
class AnimatePattern : public Component {
public:
    enum class xDirection : std::int32_t { Left = 0, Right = 1 };
    enum class yDirection : std::int32_t { Up = 0, Down = 1 };

    // The pattern comes back to its start here, so the offsets stay small.
    static constexpr float kWrap = 360;

    float speed = 0;  // scene-set: picture sizes per second
    bool scrollX = false;
    bool scrollY = false;
    xDirection horizontalDirection = xDirection::Left;
    yDirection verticalDirection = yDirection::Up;
    Image* scrollableImage = nullptr;  // the image on the same object, taken when it starts

    void Start() override;
    void Update(float dt) override;

    // One frame of scrolling applied to a texture rectangle.
    Rect Scrolled(Rect uv, float dt) const;
};

}  // namespace kb

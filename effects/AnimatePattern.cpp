/*
 * Shifts the image's texture rectangle a little each frame along the enabled axes.
 */
#include "effects/AnimatePattern.h"

#include "engine/Node.h"
#include "engine/widgets/Image.h"

namespace kb {

namespace {
float Wrapped(float offset) {
    // An offset reaching 360 either way restarts at 0 and drops any excess: 360.2 becomes 0, not
    // 0.2.
    return offset <= -AnimatePattern::kWrap || offset >= AnimatePattern::kWrap ? 0 : offset;
}
}  // namespace

void AnimatePattern::Start() {
    scrollableImage = node().GetComponent<Image>();
}

Rect AnimatePattern::Scrolled(Rect uv, float dt) const {
    // Lowering x moves the picture right, hence the minus sign.
    if (scrollX) uv.x += horizontalDirection == xDirection::Right ? -speed * dt : speed * dt;
    if (scrollY) uv.y += verticalDirection == yDirection::Down ? -speed * dt : speed * dt;
    uv.x = Wrapped(uv.x);
    uv.y = Wrapped(uv.y);
    return uv;
}

void AnimatePattern::Update(float dt) {
    if (scrollableImage) scrollableImage->uvRect = Scrolled(scrollableImage->uvRect, dt);
}

}  // namespace kb

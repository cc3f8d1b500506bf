/*
 * Finds an image's sprite by name and decides whether a point on it counts as a hit.
 */
#include "engine/widgets/Image.h"

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Node.h"

namespace kb {

const Sprite* Image::GetSprite() const {
    if (sprite.empty() || !node().scene()) return nullptr;
    return engine().assets().GetSprite(sprite);
}

bool Image::HitAt(float u, float v) const {
    if (!raycastTarget) return false;
    if (alphaHitTestMinimumThreshold <= 0) return true;
    const Sprite* s = GetSprite();
    // With no sprite to sample, the whole rectangle counts.
    return !s || s->AlphaAt(u, v) >= alphaHitTestMinimumThreshold;
}

}  // namespace kb

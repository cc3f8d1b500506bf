/*
 * Sets the image's hit threshold whenever enabled; 0.0001 lies below 1/255, the faintest nonzero
 * 8-bit alpha.
 */
#include "effects/ImageRaycastAlphaLimit.h"

#include "engine/Node.h"
#include "engine/widgets/Image.h"

namespace kb {

void ImageRaycastAlphaLimit::OnEnable() {
    if (auto* image = node().GetComponent<Image>()) image->alphaHitTestMinimumThreshold = 0.0001f;
}

}  // namespace kb

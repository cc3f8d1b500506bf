#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace kb {

// Something drawn in its node's rectangle: the base of Image and Text.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    Color tint = Color::White();  // set by a control's colour transition, multiplies color

    // Whether a point (in local uv of the node's rectangle) counts as a hit.
    virtual bool HitAt(float /*u*/, float /*v*/) const { return raycastTarget; }
    std::uint8_t Roles() const override { return kGraphicRole; }
};
template <>
inline constexpr std::uint8_t kRoleOf<Graphic> = kGraphicRole;

}  // namespace kb

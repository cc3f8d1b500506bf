#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace kb {

// Draws the node's graphic a second time behind itself, offset in four directions, as an outline.
class Outline : public Component {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{2, 2};
    std::uint8_t Roles() const override { return kOutlineRole; }
};
template <>
inline constexpr std::uint8_t kRoleOf<Outline> = kOutlineRole;

}  // namespace kb

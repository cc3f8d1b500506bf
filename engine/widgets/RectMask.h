#pragma once

#include "engine/Component.h"

namespace kb {

// Clips the drawing of its node's children to its rectangle, and pointer hits likewise.
class RectMask : public Component {
public:
    std::uint8_t Roles() const override { return kRectMaskRole; }
};
template <>
inline constexpr std::uint8_t kRoleOf<RectMask> = kRectMaskRole;

}  // namespace kb

#pragma once

#include "engine/Component.h"

namespace kb {

// Clips the drawing of its node's children to its rectangle, and pointer hits likewise.
class RectMask : public Component {};

}  // namespace kb

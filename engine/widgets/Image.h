#pragma once

#include <string>

#include "engine/widgets/Graphic.h"

namespace kb {

struct Sprite;

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::string sprite;  // asset name; empty draws a plain coloured rectangle
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 top
    bool fillClockwise = true;
    float fillAmount = 1;
    bool preserveAspect = false;
    float border = 0;  // corner size in pixels for sliced pictures
    // Minimum pixel alpha for a pointer hit; 0 makes the whole rectangle hittable.
    float alphaHitTestMinimumThreshold = 0;
    // The part of the picture a simple image shows, in picture sizes: {0, 0, 1, 1} is the whole
    // picture once; a larger or shifted rectangle repeats it (a scrolling pattern).
    Rect uvRect{0, 0, 1, 1};

    // The picture, looked up by name (null when the name is empty or unknown).
    const Sprite* GetSprite() const;
    void SetSprite(std::string name) { sprite = std::move(name); }
    bool HitAt(float u, float v) const override;
    std::uint8_t Roles() const override { return kGraphicRole | kImageRole; }
};
template <>
inline constexpr std::uint8_t kRoleOf<Image> = kImageRole;

}  // namespace kb

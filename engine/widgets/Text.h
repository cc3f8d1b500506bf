#pragma once

#include <string>

#include "engine/widgets/Graphic.h"

namespace kb {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// A UTF-8 label. With bestFit the size shrinks down to minSize until the text fits its rectangle.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    std::string font = "Quicksand-Bold";
    int fontSize = 32;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    bool bestFit = false;
    int minSize = 12;
    std::uint8_t Roles() const override { return kGraphicRole | kTextRole; }
};
template <>
inline constexpr std::uint8_t kRoleOf<Text> = kTextRole;

// Sets a label's text; a missing label is skipped, as scene references may be left empty.
inline void SetLabel(Text* label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace kb

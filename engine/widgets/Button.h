/*
 * A selectable control that takes pointer clicks and answers them with its action list.
 */
#pragma once

#include "engine/widgets/ActionList.h"
#include "engine/widgets/Selectable.h"

namespace kb {

class Button : public Selectable {
public:
    ActionList<> onClick;

    bool HandlesClick() const override { return true; }
    void OnPointerClick(const PointerEventData&) override;
};

}  // namespace kb

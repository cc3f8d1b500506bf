#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/PointerHandler.h"
#include "records/MiniRoomObjectFactory.h"

namespace kb {

// The room's background picture; a click on it clears the room's selection.
class MiniRoomBackground : public Component, public PointerHandler {
public:
    std::string backgroundName;  // scene-set, as "background": the default record, by name

    void Awake() override;

    const std::shared_ptr<MiniRoomObjectFactory>& Background() const { return background_; }
    // Ignores none; otherwise keeps the record and shows its picture on the node's image.
    void SetBackground(std::shared_ptr<MiniRoomObjectFactory> background);

    bool HandlesClick() const override { return true; }
    void OnPointerClick(const PointerEventData&) override;

private:
    std::shared_ptr<MiniRoomObjectFactory> background_;
};

}  // namespace kb

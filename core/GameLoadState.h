#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace kb {

// What the hub holds of the save handler: whether the player's progress has been restored, and
// the event that says so. The save handler stands above the hub, so the day cycle and the folders
// that reach it through the hub wait for its news through this.
class GameLoadState : public Component {
public:
    bool gameLoaded = false;
    Event<EmptyRecord> onGameLoadedEvent;
};

}  // namespace kb

#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace kb {

// What the rest of the game sees of the save handler: whether the player's progress has been
// restored, and the event that says so. The save handler, which knows every subsystem's part of
// the progress, stands above them all; they wait for its news through this.
class GameLoadState : public Component {
public:
    bool gameLoaded = false;
    Event<EmptyRecord> onGameLoadedEvent;
};

}  // namespace kb

#include "core/EndGameNotificationsDisableCheck.h"

#include "core/EndGameNotificationsQueue.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace kb {

void EndGameNotificationsDisableCheck::OnDisable() {
    // A window going away with its scene is not a window the player closed.
    if (scene().tearingDown() || node().destroyed()) return;
    if (auto* queue = EndGameNotificationsQueue::Instance) queue->PopNotification();
}

}  // namespace kb

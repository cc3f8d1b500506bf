/*
 * Runs queued actions oldest first, removing each before its call so it may queue more.
 */
#include "core/EndGameNotificationsQueue.h"

namespace kb {

void EndGameNotificationsQueue::PopNotification() {
    if (notifications.empty()) return;
    auto action = std::move(notifications.front());
    notifications.pop_front();
    if (action) action();
}

}  // namespace kb

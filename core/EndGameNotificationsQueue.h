#pragma once

#include <deque>
#include <functional>

#include "engine/Component.h"
#include "engine/SingleInstance.h"

namespace kb {

// Windows to show one after another once the end-of-day screen is dismissed (the level-up
// window, for one). Kept across days until popped.
class EndGameNotificationsQueue : public Component,
                                  public SingleInstance<EndGameNotificationsQueue> {
public:
    std::deque<std::function<void()>> notifications;

    ~EndGameNotificationsQueue() override { UnregisterInstance(this); }
    void Awake() override { RegisterInstance(this); }

    void AddNotification(std::function<void()> action) {
        notifications.push_back(std::move(action));
    }
    void PopNotification();
};

}  // namespace kb

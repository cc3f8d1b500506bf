#pragma once

#include "engine/Component.h"

namespace kb {

// Placed on end-of-day windows: hiding one shows the next queued notification.
class EndGameNotificationsDisableCheck : public Component {
public:
    void OnDisable() override;
};

}  // namespace kb

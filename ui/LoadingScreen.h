#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace kb {

// Covers the shop until the save game is restored, then hides itself two seconds later.
class LoadingScreen : public Component {
public:
    void Start() override;

private:
    Subscription loaded_;
};

}  // namespace kb

#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace kb {

class AdministratorHandler;
class Image;
class Node;

// The administrator on duty as the shop shows it: the portrait on the side button, and the full
// figure beside the shop while it is closed.
class AdministratorPicture : public Component {
public:
    Image* portraitImage = nullptr;  // scene-set
    Image* fullImage = nullptr;      // its node shows only while the day is STOPPED

    void Start() override;

private:
    void Refresh();
    Subscription changed_, stateChanged_;
};

}  // namespace kb

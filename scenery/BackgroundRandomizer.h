#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Random.h"

namespace kb {

class Image;

// Shows a picture drawn at random from its list at the start of every shop day.
class BackgroundRandomizer : public Component {
public:
    std::vector<std::string> backgrounds;  // scene-set: the pictures to choose from
    Image* backgroundImage = nullptr;      // scene-set: where the chosen one is shown
    Random random;

    // Listens to the beginning of each day.
    void Start() override;
    // Shows one of the pictures, drawn uniformly; nothing without an image or pictures.
    void GameManager_onBeginDay();

private:
    Subscription beginDay_;
};

}  // namespace kb

#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace kb {

class Image;

// Covers the shop until the save game is restored, then hides itself two seconds later. Its bar
// goes on from where the loader scene's stopped, so that something moves all the way.
class LoadingScreen : public Component {
public:
    Image* progressBar = nullptr;  // scene-set, may be absent: a filled image
    float startFill = 0.9f;        // the loader scene's last fill

    void Start() override;
    void Update(float dt) override;

private:
    static constexpr float kHideSeconds = 2;
    float waited_ = 0;        // seconds before the save was restored
    float sinceLoaded_ = -1;  // seconds since; negative while the save is being restored
    Subscription loaded_;
};

}  // namespace kb

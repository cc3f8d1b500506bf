#include "ui/LoadingScreen.h"

#include <algorithm>
#include <cmath>

#include "core/GameLoadState.h"
#include "core/GameManager.h"
#include "effects/DisableSelf.h"
#include "engine/Node.h"
#include "engine/widgets/Image.h"

namespace kb {

void LoadingScreen::Start() {
    if (progressBar) progressBar->fillAmount = startFill;
    auto* gm = GameManager::Instance;
    if (!gm || !gm->saveHandler) return;
    loaded_ = gm->saveHandler->onGameLoadedEvent.Subscribe([this](Component*, const EmptyRecord&) {
        sinceLoaded_ = 0;
        auto& countdown = node().AddComponent<DisableSelf>();
        countdown.timeToDisable = kHideSeconds;
        countdown.timerDisableSelf = true;
    });
}

// The first half of what is left creeps on while the save is restored (its length is not known),
// the second half fills as the cover's last seconds run out.
void LoadingScreen::Update(float dt) {
    if (!progressBar) return;
    float half = (1 - startFill) / 2;
    float fill;
    if (sinceLoaded_ < 0) {
        waited_ += dt;
        fill = startFill + half * (1 - std::exp(-waited_));
    } else {
        sinceLoaded_ += dt;
        fill = startFill + half + half * std::min(1.0f, sinceLoaded_ / kHideSeconds);
    }
    progressBar->fillAmount = std::max(progressBar->fillAmount, fill);
}

}  // namespace kb

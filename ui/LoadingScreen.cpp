#include "ui/LoadingScreen.h"

#include "core/GameLoadState.h"
#include "core/GameManager.h"
#include "effects/DisableSelf.h"
#include "engine/Node.h"

namespace kb {

void LoadingScreen::Start() {
    auto* gm = GameManager::Instance;
    if (!gm || !gm->saveHandler) return;
    loaded_ = gm->saveHandler->onGameLoadedEvent.Subscribe([this](Component*, const EmptyRecord&) {
        auto& countdown = node().AddComponent<DisableSelf>();
        countdown.timeToDisable = 2;
        countdown.timerDisableSelf = true;
    });
}

}  // namespace kb

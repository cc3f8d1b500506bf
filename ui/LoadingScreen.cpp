#include "ui/LoadingScreen.h"

#include "core/GameManager.h"
#include "engine/Node.h"
#include "persistence/SaveHandler.h"
#include "effects/DisableSelf.h"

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

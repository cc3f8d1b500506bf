#include "core/DayTimeTrigger.h"

#include "core/GameManager.h"

namespace kb {

void DayTimeTrigger::Update(float) {
    auto* gm = GameManager::Instance;
    if (!gm) return;
    bool reached = gm->gameTimer <= fraction * gm->dayLenght;
    // A new day starts with a full timer, which arms the trigger again.
    if (!reached) armed_ = true;
    if (reached && armed_ && gm->currentState == GameManager::GameState::PREPARING) {
        armed_ = false;
        onReached.Invoke();
    }
}

}  // namespace kb

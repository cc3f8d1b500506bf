/*
 * Swaps the background picture for a randomly drawn one each time the game manager announces a new
 * day.
 */
#include "scenery/BackgroundRandomizer.h"

#include "core/GameManager.h"
#include "engine/widgets/Image.h"

namespace kb {

void BackgroundRandomizer::Start() {
    if (auto* gm = GameManager::Instance)
        beginDay_ = gm->onBeginDay.Subscribe(
            [this](Component*, const EmptyRecord&) { GameManager_onBeginDay(); });
}

void BackgroundRandomizer::GameManager_onBeginDay() {
    if (!backgroundImage || backgrounds.empty()) return;
    // The index must stay below the size, so the drawn range has to exclude its upper bound.
    int index = random.Next(0, static_cast<int>(backgrounds.size()));
    backgroundImage->SetSprite(backgrounds[static_cast<std::size_t>(index)]);
}

}  // namespace kb

#pragma once

#include "core/GameManager.h"

namespace kb {

class Button;

// A button that may be pressed in one state of the day cycle only.
class DisableInteractionGameState : public Component {
public:
    GameManager::GameState gameState = GameManager::GameState::STOPPED;  // scene-set

    void Start() override;

private:
    void Apply(GameManager::GameState state);
    Subscription stateChanged_;
};

}  // namespace kb

/*
 * Follows the day cycle's state changes and sets the button on the same node to match.
 */
#include "core/DisableInteractionGameState.h"

#include "engine/Node.h"
#include "engine/widgets/Button.h"

namespace kb {

void DisableInteractionGameState::Start() {
    auto* gm = GameManager::Instance;
    if (!gm) return;
    stateChanged_ = gm->onGameStateChanged.Subscribe(
        [this](Component*, const GameManager::GameStateChanged& e) { Apply(e.state); });
    // When the states already match, the button keeps the interactable value it has; later changes
    // always go through Apply.
    if (gm->currentState != gameState) Apply(gm->currentState);
}

void DisableInteractionGameState::Apply(GameManager::GameState state) {
    if (auto* button = node().GetComponent<Button>()) button->interactable = state == gameState;
}

}  // namespace kb

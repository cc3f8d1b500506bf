/*
 * Writes the balance into the Text on its own node, once at the start and again at each change.
 */
#include "progression/WalletText.h"

#include <string>

#include "core/GameManager.h"
#include "engine/Node.h"
#include "engine/widgets/Text.h"
#include "progression/PlayerHandler.h"

namespace kb {

void WalletText::Start() {
    label_ = node().GetComponent<Text>();
    auto* gm = GameManager::Instance;
    PlayerHandler* player = gm ? gm->playerHandler : nullptr;
    if (!player) return;
    SetLabel(label_, std::to_string(player->GetMoney()));
    money_ =
        player->onMoneyChanged.Subscribe([this](Component*, const PlayerHandler::MoneyChange& e) {
            // The event carries the balance after the change, not the difference, so nothing is
            // added up here.
            SetLabel(label_, std::to_string(e.value));
        });
}

}  // namespace kb

/*
 * Redraws all three labels from the wallet's current state on any of its events, ignoring what the
 * event carries.
 */
#include "progression/WalletLabels.h"

#include "core/GameManager.h"
#include "engine/widgets/Text.h"
#include "progression/PlayerHandler.h"

namespace kb {

void WalletLabels::Start() {
    auto* gm = GameManager::Instance;
    PlayerHandler* player = gm ? gm->playerHandler : nullptr;
    if (!player) return;
    money_ = player->onMoneyChanged.Subscribe([this](Component*, const PlayerHandler::MoneyChange&) { Refresh(); });
    // Needed beside onXpChanged, which is raised before the level is recomputed and would leave
    // the old level on screen.
    level_ = player->onLevelUp.Subscribe([this](Component*, const EmptyRecord&) { Refresh(); });
    xp_ = player->onXpChanged.Subscribe([this](Component*, const EmptyRecord&) { Refresh(); });
    Refresh();
}

void WalletLabels::Refresh() {
    PlayerHandler* player = GameManager::Instance->playerHandler;
    if (moneyText) moneyText->text = std::to_string(player->GetMoney());
    if (levelText) levelText->text = "Lv " + std::to_string(player->Level());
    // Total experience against the next level's threshold, such as "200 / 304 xp" at level 1.
    if (xpText)
        xpText->text = std::to_string(player->XP()) + " / " + std::to_string(player->GetXpForNextLevel()) + " xp";
}

}  // namespace kb

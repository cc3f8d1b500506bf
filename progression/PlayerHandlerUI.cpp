/*
 * Draws the wallet from the events of PlayerHandler and opens the level-up window. Start
 * subscribes to money and experience and draws the first values; the level-up subscription waits
 * for the save to be loaded. From then on a level-up puts a notification in the end-of-day queue,
 * and when the queue runs it, the pictures are gathered, the labels redrawn and the tiles laid
 * out. unlockedItems carries the pictures from the gathering step to the layout step, so the two
 * must run in that order.
 */
#include "progression/PlayerHandlerUI.h"

#include <algorithm>

#include "core/EndGameNotificationsQueue.h"
#include "core/GameLoadState.h"
#include "core/GameManager.h"
#include "engine/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "progression/Inventory.h"
#include "progression/PlayerHandler.h"
#include "records/ContentLoader.h"

namespace kb {

void PlayerHandlerUI::Start() {
    auto* gm = GameManager::Instance;
    if (!gm || !gm->playerHandler) return;
    playerHandler = gm->playerHandler;
    money_ = playerHandler->onMoneyChanged.Subscribe(
        [this](Component*, const PlayerHandler::MoneyChange& e) {
            SetLabel(moneyText, std::to_string(e.value));
        });
    xp_ = playerHandler->onXpChanged.Subscribe([this](Component*, const EmptyRecord&) {
        UpdateXPBar();
        UpdateLevelText();
    });
    if (gm->saveHandler)
        loaded_ = gm->saveHandler->onGameLoadedEvent.Subscribe(
            [this](Component*, const EmptyRecord&) { OnGameLoaded(); });
    // The events report later changes, so the present values are drawn by hand.
    SetLabel(moneyText, std::to_string(playerHandler->GetMoney()));
    UpdateLevelText();
    UpdateXPBar();
}

// Levels gained while the save is restored open no window: only now does the view listen.
void PlayerHandlerUI::OnGameLoaded() {
    // Restoring raises onXpChanged before the level is recomputed, so the level and the bar are
    // drawn again here.
    UpdateXPBar();
    UpdateLevelText();
    levelUp_ = playerHandler->onLevelUp.Subscribe([this](Component*, const EmptyRecord&) {
        if (auto* queue = EndGameNotificationsQueue::Instance)
            queue->AddNotification([this] { HandleLevelUpWindow(); });
    });
}

void PlayerHandlerUI::UpdateLevelText() {
    if (playerHandler) SetLabel(levelText, std::to_string(playerHandler->Level()));
}

void PlayerHandlerUI::UpdateXPBar() {
    if (!playerHandler || !xpSlider) return;
    float current = static_cast<float>(playerHandler->GetCurrentLevelXp());
    float next = static_cast<float>(playerHandler->GetXpForNextLevel());
    // Progress counts from the current level's threshold, not from zero: at level 1 with 200 xp it
    // is (200 - 123) / (304 - 123), about 0.43. From maxLevel on both thresholds are the same
    // entry, and the bar is full instead of dividing by zero.
    float progress = next > current
                         ? (static_cast<float>(playerHandler->XP()) - current) / (next - current)
                         : 1.0f;
    xpSlider->SetValue(progress);  // the slider keeps it within 0 to 1
}

void PlayerHandlerUI::HandleLevelUpWindow() {
    GetAllItemsOfLevelUp();
    UpdateLevelText();
    UpdateXPBar();
    EnableLevelUpWindow();
}

void PlayerHandlerUI::GetAllItemsOfLevelUp() {
    unlockedItems.clear();
    if (!playerHandler) return;
    // Read when the queue runs the notification, so it is the level of that moment. Records match
    // on exactly this level, and the order of the blocks below is the order of the tiles.
    std::int32_t level = playerHandler->Level();
    auto* gm = GameManager::Instance;
    auto* loader = ContentLoader::Instance;
    if (gm && gm->inventory && gm->inventory->itemsList)
        for (const auto& item : *gm->inventory->itemsList)
            if (item && item->levelToUnlock == level) unlockedItems.push_back(item->Icon());
    if (loader && loader->customerItems)
        for (const auto& c : *loader->customerItems)
            if (c && c->levelToShow == level) unlockedItems.push_back(c->happy);
    if (loader && loader->scenaryItems)
        for (const auto& s : *loader->scenaryItems)
            if (s && s->levelToUnlock == level) unlockedItems.push_back(s->Icon());
    playerHandler->CollectLevelUnlocks(level, unlockedItems);
    if (loader && loader->miniRoomObjects)
        for (const auto& m : *loader->miniRoomObjects)
            if (m && m->levelToUnlock == level) unlockedItems.push_back(m->objectIconSprite);
}

void PlayerHandlerUI::EnableLevelUpWindow() {
    auto* gm = GameManager::Instance;
    if (!gm || !gm->saveHandler || !gm->saveHandler->gameLoaded) return;
    if (unlockedItemsPlace) {
        for (std::size_t i = 0; i < unlockedItemsPlace->childCount(); ++i)
            unlockedItemsPlace->child(i)->Destroy();
        if (unlockedItemsTemplate)
            for (std::size_t i = 0; i < unlockedItems.size(); ++i) {
                const std::string& picture = unlockedItems[i];
                Node& tile = unlockedItemsPlace->AddChild(unlockedItemsTemplate->Clone());
                // At least 1, as it divides the index below.
                int perRow = std::max(1, tilesPerRow);
                int row = static_cast<int>(i) / perRow, col = static_cast<int>(i) % perRow;
                // The last row may be short and is centred by its own count. With 6 tiles, 4 per
                // row and a spacing of 120, row 0 stands at x -180, -60, 60 and 180, and row 1 at
                // -60 and 60 with y 120.
                int inRow = std::min(perRow, static_cast<int>(unlockedItems.size()) - row * perRow);
                tile.rect().anchoredPosition = {(col - (inRow - 1) / 2.0f) * tileSpacing,
                                                row * tileSpacing};
                tile.SetActive(true);
                if (tile.childCount() > 0)
                    if (auto* image = tile.child(0)->GetComponent<Image>()) image->sprite = picture;
            }
    }
    SetLabel(levelUpWindowNewLevelText, std::to_string(playerHandler->Level()));
    if (levelUpWindow) levelUpWindow->SetActive(true);
}

}  // namespace kb

namespace kb {

void PlayerHandlerUI::ReportState(Json& state) const {
    state["windows"]["levelUp"] = levelUpWindow && levelUpWindow->activeInHierarchy();
}

}  // namespace kb

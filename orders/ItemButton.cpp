/*
 * Decides what a tap on a food does and keeps the button's lock, price tag and interactability in
 * line with that. Awake finds the button and the item's definition; Start subscribes to the day,
 * the inventory, the player's level and the menu. Day and scene changes go through
 * ChangeCurrentState to StateHandle, while item changes go through UpdateItem and
 * CheckLockedStatus to LockItem or UnlockItem. A tap enters at HandleClick, which chooses between
 * adding the item, a level hint and an unlock offer.
 */
#include "orders/ItemButton.h"

#include <charconv>
#include <string_view>

#include "core/GameManager.h"
#include "effects/Toast.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "i18n/TranslatedLabels.h"
#include "orders/BentoHandlerUI.h"
#include "orders/OrderHandler.h"
#include "progression/FoodMenuHandler.h"
#include "progression/Inventory.h"
#include "progression/ItemDisplayName.h"
#include "progression/PlayerHandler.h"
#include "records/ContentLoader.h"

namespace kb {

using GameState = GameManager::GameState;

namespace {

// Whether `text` is `head` followed by `tail`, compared by hand: they are a few characters.
bool IsJoined(std::string_view text, std::string_view head, std::string_view tail) {
    // Equal lengths keep both loops inside text, and they tell "Lv: 12" from "Lv: " joined with
    // "1".
    if (text.size() != head.size() + tail.size()) return false;
    for (std::size_t i = 0; i < head.size(); ++i)
        if (text[i] != head[i]) return false;
    for (std::size_t i = 0; i < tail.size(); ++i)
        if (text[head.size() + i] != tail[i]) return false;
    return true;
}

// The text becomes the prefix and the number, written in place: every change of the day labels
// each locked button again, mostly with the text it already has, which is then left as it is.
void WriteNumber(std::string& text, std::string_view prefix, std::int32_t number) {
    // The longest value, -2147483648, takes 11 characters, so the conversion always fits and its
    // error code need not be read.
    char digits[12];
    char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    const std::string_view written(digits, static_cast<std::size_t>(end - digits));
    if (!IsJoined(text, prefix, written)) text.assign(prefix).append(written);
}

}  // namespace

void ItemButton::Awake() {
    thisButton = node().GetComponent<Button>();
    if (auto* loader = ContentLoader::Instance)
        itemSOBuilder = loader->catalog().Definition<ItemSOBuilder>(item);
}

void ItemButton::Start() {
    auto* gm = GameManager::Instance;
    if (!gm) return;
    if (gm->bentoHandlerUI) gm->bentoHandlerUI->AddItemButton(this);
    FollowTheDay(*gm);
    FollowTheItem(*gm);
    translated_ = OnTranslationUpdated([this] { ChangePriceTag(); });
    if (thisButton) thisButton->onClick.AddListener([this] { HandleClick(); });
}

// The day and the scene say whether a tap fills the bento, buys, or does nothing.
void ItemButton::FollowTheDay(GameManager& gm) {
    stateChanged_ =
        gm.onGameStateChanged.Subscribe([this](Component*, const GameManager::GameStateChanged& e) {
            // Any state other than PREPARING counts as STOPPED here. This also ends the DISABLED
            // that a finished order sets, at the next change of state.
            ChangeCurrentState(e.state == GameState::PREPARING ? State::PREPARING : State::STOPPED);
        });
    sceneChanged_ = gm.onGameSceneChanged.Subscribe([this](Component*,
                                                           const GameManager::GameScene& s) {
        // Outside GAME the button takes the PREPARING state, which makes unlocked items tappable
        // there whatever the day's state.
        ChangeCurrentState(s == GameManager::GameScene::GAME ? State::STOPPED : State::PREPARING);
    });
    if (!gm.orderHandler) return;
    orderSuccess_ = gm.orderHandler->onOrderSucessfull.Subscribe(
        [this](Component*, const EmptyRecord&) { ChangeCurrentState(State::DISABLED); });
    // A failed order has had its bento emptied: a late tap must not start the next one.
    orderFailed_ = gm.orderHandler->onOrderFailed.Subscribe(
        [this](Component*, const EmptyRecord&) { ChangeCurrentState(State::DISABLED); });
}

// The inventory, the menu and the player's level say whether the item is locked and at what.
void ItemButton::FollowTheItem(GameManager& gm) {
    if (Inventory* inventory = gm.inventory) {
        inventoryLoaded_ = inventory->onInventoryLoaded.Subscribe(
            [this](Component*, const EmptyRecord&) { Reread(); });
        itemUnlocked_ = inventory->onInventoryItemUnlocked.Subscribe(
            [this](Component*, const Inventory::InventoryItemUnlocked& e) {
                // Each button hears of every unlock and drops those of other items. For its own,
                // the new record must be in place before CheckLockedStatus, which reads isUnlocked
                // from it.
                if (!Inventory::CheckIfItemsMatch(e.itemSOBuilder.get(), itemSOBuilder.get()))
                    return;
                itemSOBuilder = e.itemSOBuilder;
                CheckLockedStatus();
            });
    }
    if (gm.playerHandler)
        levelUp_ = gm.playerHandler->onLevelUp.Subscribe(
            [this](Component*, const EmptyRecord&) { UpdateItem(); });
    if (gm.foodMenuHandler)
        menuChanged_ = gm.foodMenuHandler->onFoodMenuChanged.Subscribe(
            [this](Component*, const FoodMenuHandler::FoodMenuChanged& e) {
                // A menu change concerns just the buttons whose item has the same menu type.
                if (itemSOBuilder && e.type == itemSOBuilder->foodMenuType) Reread();
            });
}

void ItemButton::Reread() {
    // The record is fetched first, because the lock flags and the interactability set next are
    // derived from it.
    UpdateItem();
    CheckLockedConditions();
    ChangeCurrentState(State::STOPPED);
}

bool ItemButton::BelowLevel() const {
    auto* gm = GameManager::Instance;
    std::int32_t level = gm && gm->playerHandler ? gm->playerHandler->level : 0;
    // The level that unlocks is itself enough: with levelToUnlock 5, level 4 is below and level 5
    // is not. Items without isLevelLocked are never below, and a missing player handler counts as
    // level 0.
    return itemSOBuilder && itemSOBuilder->isLevelLocked && level < itemSOBuilder->levelToUnlock;
}

void ItemButton::HandleClick() {
    if (!itemSOBuilder) return;
    // The level is tested before any offer is made, so a food the level still closes gives the
    // hint and not a purchase.
    if (isUnlocked) return HandleUnlockedItems();
    if (BelowLevel()) return ShowLevelHint();
    HandleLockedItems();
}

// A tap on a food the player's level does not open yet says which level opens it.
void ItemButton::ShowLevelHint() {
    if (toast)
        toast->Show(
            Translate("levelLockedHintText", {std::to_string(itemSOBuilder->levelToUnlock)}));
}

void ItemButton::HandleUnlockedItems() {
    auto* gm = GameManager::Instance;
    if (!gm) return;
    // In the relaxed window the item goes to the bento being made there, whatever the day does.
    if (gm->currentScene == GameManager::GameScene::CHILL)
        return onChosenInChill.Raise(this, {itemSOBuilder});
    // The day's own state is asked too, because Reread puts the button in STOPPED at any time,
    // even while an order is being prepared.
    if ((currentState != State::STOPPED || gm->currentState == GameState::PREPARING) &&
        gm->bentoHandler)
        gm->bentoHandler->AddItemToPart(itemSOBuilder);
}

void ItemButton::HandleLockedItems() {
    auto* gm = GameManager::Instance;
    if (!gm) return;
    // Offers are made in the relaxed scene at any time, but elsewhere only while the day is
    // STOPPED.
    if (gm->currentScene != GameManager::GameScene::CHILL && gm->currentState != GameState::STOPPED)
        return;
    if (isPriceLocked)
        purchase_.Ask({UnlockOffer::Way::COINS, itemSOBuilder->buyPrice,
                       ItemDisplayName(*itemSOBuilder), itemSOBuilder->itemSprite},
                      [this] { PurchaseItem(); });
    if (isADsLocked)
        video_.Ask({UnlockOffer::Way::VIDEO, 0, ItemDisplayName(*itemSOBuilder), {}},
                   [this] { PurchaseItem(); });
}

void ItemButton::PurchaseItem() {
    auto* gm = GameManager::Instance;
    // Both the coin offer and the video offer end here. The record is then read back from the
    // inventory, so the button follows what the inventory holds: if the item is still locked, the
    // overlay stays. An item unlocked while the button is STOPPED stops being tappable until
    // PREPARING.
    if (gm && gm->inventory) gm->inventory->PurchaseItem(itemSOBuilder.get());
    UpdateItem();
    StateHandle();
}

void ItemButton::UpdateItem() {
    auto* gm = GameManager::Instance;
    if (!gm || !gm->inventory) return;
    // The inventory's answer replaces the record even when it is null, which is why the other
    // methods check itemSOBuilder before they use it. Without an inventory the definition from
    // Awake stays.
    itemSOBuilder = gm->inventory->GetItem(itemSOBuilder.get());
    if (itemSOBuilder) CheckLockedStatus();
}

void ItemButton::CheckLockedConditions() {
    if (!itemSOBuilder) return;
    // The flags are only raised, not copied: a later record without the lock leaves them as they
    // were.
    if (itemSOBuilder->isPriceLocked) isPriceLocked = true;
    if (itemSOBuilder->isADsLocked) isADsLocked = true;
}

void ItemButton::CheckLockedStatus() {
    // A missing record counts as locked.
    if (itemSOBuilder && itemSOBuilder->isUnlocked)
        UnlockItem();
    else
        LockItem();
}

void ItemButton::LockItem() {
    if (!thisButton) return;
    isUnlocked = false;
    if (Node* overlay = Lock().overlay) overlay->SetActive(true);
    ChangePriceTag();
}

void ItemButton::UnlockItem() {
    if (!thisButton) return;
    isUnlocked = true;
    if (Node* overlay = Lock().overlay) overlay->SetActive(false);
}

const ItemButton::LockParts& ItemButton::Lock() {
    const Node& button = node();
    // The overlay is looked at only while the button's children are as they were: it is alive.
    if (&button != lockOwner_ || button.childrenVersion() != lockVersion_ ||
        (lock_.overlay && lock_.overlay->childrenVersion() != overlayVersion_)) {
        // A missing overlay is remembered as null too, so a button without one is not searched
        // again until its children change. The price is looked for under the overlay, so it is
        // null whenever the overlay is.
        lock_.overlay = button.Find(kLockName);
        lock_.price = lock_.overlay ? lock_.overlay->Find(kPriceName) : nullptr;
        lockOwner_ = &button;
        lockVersion_ = button.childrenVersion();
        overlayVersion_ = lock_.overlay ? lock_.overlay->childrenVersion() : 0;
    }
    return lock_;
}

void ItemButton::ChangePriceTag() {
    Node* price = Lock().price;
    Text* label = price ? price->GetComponent<Text>() : nullptr;
    // The first matching case below wins: the rate-us lock, then a video without a coin price,
    // then the level, then the price. A food costing 50 that opens at level 4 shows "Lv: 4" to a
    // player at level 2; reaching level 4 runs UpdateItem, which leads back here and writes "50"
    // if it is still locked.
    if (!itemSOBuilder || !label) return;
    if (itemSOBuilder->isRateUsLocked) {
        WriteNumber(label->text, "", itemSOBuilder->buyPrice);
        SetLabels({{label, &GameText::rateUsTitleText}});
    } else if (itemSOBuilder->isADsLocked && !itemSOBuilder->isPriceLocked) {
        label->text = Translate("miniRoomAdText");  // a video earns it, not coins
    } else if (BelowLevel()) {
        WriteNumber(label->text, "Lv: ", itemSOBuilder->levelToUnlock);
    } else {
        WriteNumber(label->text, "", itemSOBuilder->buyPrice);
    }
}

void ItemButton::StateHandle() {
    // STOPPED is the time to unlock, so just the locked items respond; PREPARING is the time to
    // fill the bento, so just the unlocked ones do. DISABLED turns off both.
    bool interactable = false;
    switch (currentState) {
        case State::STOPPED:
            interactable = !isUnlocked;
            break;
        case State::PREPARING:
            interactable = isUnlocked;
            break;
        case State::DISABLED:
            interactable = false;
            break;
    }
    // Locks again even when already locked, since this also rewrites the price tag, whose text may
    // have changed with the player's level.
    if (!isUnlocked) LockItem();
    DisableInteraction(!interactable);
}

void ItemButton::ChangeCurrentState(State state) {
    currentState = state;
    StateHandle();
}

void ItemButton::DisableInteraction(bool value) {
    if (thisButton) thisButton->interactable = !value;
}

void ItemButton::UpdateItemInteractable() {
    // Goes by the record and not by currentState, so it can turn on a button that StateHandle
    // turned off. It does nothing for a locked item.
    if (itemSOBuilder && itemSOBuilder->isUnlocked) DisableInteraction(false);
}

}  // namespace kb

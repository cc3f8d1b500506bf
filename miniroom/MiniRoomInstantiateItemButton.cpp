/*
 * Turns a click on a palette button into a placed object, a new background or a request to unlock
 * the record. Start finds the child nodes and wires the click, then CheckItemStatus swaps the
 * scene's record for the handler's catalogue copy. That copy's isUnlocked decides both what the
 * overlay shows and what a click does. A granted request ends in Unlocked, which sets the flag, so
 * the next click places or shows the item.
 */
#include "miniroom/MiniRoomInstantiateItemButton.h"

#include <initializer_list>

#include "core/GameManager.h"
#include "effects/Toast.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "i18n/TranslatedLabels.h"
#include "miniroom/MiniRoomHandler.h"
#include "miniroom/MiniRoomObject.h"
#include "miniroom/MiniRoomSize.h"
#include "progression/ItemDisplayName.h"
#include "progression/PlayerHandler.h"
#include "records/ContentLoader.h"
#include "rewards/UnlockRequest.h"

namespace kb {

namespace {

// The node reached from `from` through the children at these positions, or null.
Node* ChildAt(Node* from, std::initializer_list<std::size_t> path) {
    for (std::size_t i : path) {
        // A null start or a position past the last child gives null, so lookups can be chained:
        // without an overlay, the price, ad and label nodes all come out null.
        if (!from || i >= from->childCount()) return nullptr;
        from = from->child(i);
    }
    return from;
}

void Show(Node* n, bool shown) {
    if (n) n->SetActive(shown);
}

}  // namespace

void MiniRoomInstantiateItemButton::Awake() {
    // A record that is already set wins over the name.
    if (recordName.empty() || miniRoomObjectFactory) return;
    if (auto* loader = ContentLoader::Instance)
        miniRoomObjectFactory = loader->catalog().Definition<MiniRoomObjectFactory>(recordName);
    if (!miniRoomObjectFactory)
        Log::Warning("The room button " + node().Path() + " names no room record \"" + recordName +
                     "\"");
}

void MiniRoomInstantiateItemButton::Start() {
    lockedScreen = ChildAt(&node(), {1});
    objectPrice = ChildAt(lockedScreen, {0});
    objectAds = ChildAt(lockedScreen, {1});
    Node* label = ChildAt(objectPrice, {0, 1});
    priceText = label ? label->GetComponent<Text>() : nullptr;
    miniRoomHandler = MiniRoomHandler::Instance;
    if (auto* button = node().GetComponent<Button>())
        button->onClick.AddListener([this] { HandleClick(); });
    // Set only after the nodes and handler are found, so an OnEnable that comes before Start does
    // not check the status with null pointers.
    started_ = true;
    CheckItemStatus();
}

void MiniRoomInstantiateItemButton::OnEnable() {
    // Levels and unlocks may have changed while the palette was hidden.
    if (started_) CheckItemStatus();
}

int MiniRoomInstantiateItemButton::PlayerLevel() const {
    auto* gm = GameManager::Instance;
    // Without a game manager or player the level counts as 0, so a record that needs level 1 or
    // more stays closed.
    return gm && gm->playerHandler ? gm->playerHandler->Level() : 0;
}

void MiniRoomInstantiateItemButton::CheckItemStatus() {
    // The scene's record is kept apart, so that a button shown before the catalogue arrived finds
    // its copy when it is shown again.
    if (!definition_) definition_ = miniRoomObjectFactory;
    if (miniRoomHandler) miniRoomObjectFactory = miniRoomHandler->GetUpdateObject(definition_);
    auto* gm = GameManager::Instance;
    // Unlocking before HandleLocked runs keeps the overlay from being put up for this record.
    if (miniRoomHandler && gm && gm->debuggingUnlock)
        miniRoomHandler->UnlockItem(miniRoomObjectFactory);
    HandleLocked();
}

void MiniRoomInstantiateItemButton::HandleLocked() {
    const auto& record = miniRoomObjectFactory;
    if (!record || record->isUnlocked) return;
    Show(lockedScreen, true);
    if (priceText) {
        RectTransform& rect = priceText->node().rect();
        rect.anchoredPosition = {0, 0};
        rect.SetSize({90, 30},
                     priceText->node().parent() ? priceText->node().parent()->Size() : Vec2{0, 0});
        priceText->wrap = false;
    }
    Node* coin = ChildAt(objectPrice, {0, 0});
    if (record->isPriceLocked) {
        Show(objectPrice, true);
        Show(coin, true);
        SetLabel(priceText, std::to_string(record->price));
    }
    // The level is tested after the price and overwrites its label: at level 3, a record with
    // price 200 and level 5 reads "Level: 5" without the coin. From level 5 on it shows the coin
    // and 200.
    if (PlayerLevel() < record->levelToUnlock) {
        Show(objectPrice, true);
        Show(coin, false);
        SetLabel(priceText, kLevelText + std::to_string(record->levelToUnlock));
        return;
    }
    // Comes last, so the ad mark replaces the price when a record carries both locks.
    if (record->isAdsLocked) {
        Show(objectPrice, false);
        Show(objectAds, true);
    }
}

void MiniRoomInstantiateItemButton::HandleClick() {
    const auto& record = miniRoomObjectFactory;
    // The level is tested before the lock, so a player below it can neither unlock the record nor
    // place one that is already unlocked.
    if (!record || PlayerLevel() < record->levelToUnlock || !miniRoomHandler) return;
    if (!record->isUnlocked)
        HandleUnlocking();
    else if (record->roomCategory != MiniRoomCategories::Background)
        Place(record);
    else
        miniRoomHandler->SetBackground(record);
}

void MiniRoomInstantiateItemButton::Place(const std::shared_ptr<MiniRoomObjectFactory>& record) {
    MiniRoomObject* placed = miniRoomHandler->InstantiateItem(record);
    // The new object's parent is the room node, whose MiniRoomSize picks the spot. If nothing was
    // placed, or the room has no such component, the object's position is left alone.
    Node* room = placed ? placed->node().parent() : nullptr;
    if (auto* size = room ? room->GetComponent<MiniRoomSize>() : nullptr)
        size->PlaceNew(placed->node());
}

void MiniRoomInstantiateItemButton::HandleUnlocking() {
    const MiniRoomObjectFactory& object = *miniRoomObjectFactory;
    // Nothing is unlocked here: the record changes only when a request calls back into Unlocked. A
    // record with neither lock flag asks for nothing.
    if (object.isAdsLocked)
        video_.Ask({UnlockOffer::Way::VIDEO, 0, DisplayName(object.name), {}},
                   [this] { Unlocked(); });
    if (object.isPriceLocked)
        purchase_.Ask({UnlockOffer::Way::COINS, object.price, DisplayName(object.name),
                       object.objectIconSprite},
                      [this] { Unlocked(); });
}

void MiniRoomInstantiateItemButton::Unlocked() {
    // The overlay is hidden by hand because HandleLocked returns early for an unlocked record and
    // would leave it showing.
    if (miniRoomHandler) miniRoomHandler->UnlockItem(miniRoomObjectFactory);
    Show(lockedScreen, false);
    // Bought, not placed: the player is told so, and how to place it.
    if (toast)
        toast->Show(Translate("miniRoomBoughtText", {DisplayName(miniRoomObjectFactory->name)}));
}

}  // namespace kb

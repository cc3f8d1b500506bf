/*
 * Keeps the unlock state of the food catalogue and sorts its items by bento part and menu. The
 * loader's event hands over the shared list, from which BuildLists derives the four part lists,
 * again at every menu change. Unlocks are flags on the catalogue's own items, found by name with
 * "(Clone)" marks ignored, and those flags are what the save stores. Until the catalogue has
 * arrived, saving and restoring do nothing and lookups find nothing.
 */
#include "progression/Inventory.h"

#include <optional>
#include <string_view>

#include "core/GameManager.h"
#include "progression/FoodMenuHandler.h"
#include "records/ContentLoader.h"

namespace kb {

namespace {

constexpr std::string_view kClone = "(Clone)";

// The name without the marks that copies add at its end, when it has no other brackets:
// `WithoutClone` then gives the same, without a copy.
std::optional<std::string_view> PlainName(std::string_view name) {
    while (name.ends_with(kClone)) name.remove_suffix(kClone.size());
    // A bracket still left may belong to a mark inside the name, which a view cannot cut out.
    // "Rice(Clone)(Clone)" gives "Rice", but "Rice(Clone) 2" gives nothing and takes the copying
    // path.
    if (name.find('(') != std::string_view::npos) return std::nullopt;
    return name;
}

}  // namespace

std::string WithoutClone(std::string name) {
    // The search starts from the front after each removal, so a mark formed by joining the two
    // sides is removed as well: "(Cl(Clone)one)" ends up empty.
    for (auto at = name.find(kClone); at != std::string::npos; at = name.find(kClone))
        name.erase(at, kClone.size());
    return name;
}

void Inventory::Awake() {
    // The loader raises the food event during its own start step, before this one starts.
    if (auto* loader = ContentLoader::Instance)
        foodLoaded_ = loader->onLoadedFoodObjects.Subscribe(
            [this](Component*, const EmptyRecord&) { Instance_onLoadedFoodObjects(); });
}

void Inventory::Start() {
    auto* gm = GameManager::Instance;
    if (gm && gm->foodMenuHandler)
        menuChanged_ = gm->foodMenuHandler->onFoodMenuChanged.Subscribe(
            [this](Component*, const FoodMenuHandler::FoodMenuChanged& e) { BuildLists(e.type); });
    saved_ = SaveHandler::Keep(
        gm, SaveHandler::RestorePhase::Items, [this](Save& save) { WriteSave(save); },
        [this](const Save& save) { ReadSave(save); });
}

void Inventory::WriteSave(Save& save) const {
    if (!itemsList) return;
    for (const auto& item : *itemsList)
        if (item && item->isUnlocked)
            save.itemsUnlocked.push_back(ItemInfo{item->itemName, true}.ToText());
}

// Entries are written by item name and read against the record's name: the catalogue keeps the
// two equal, "(Clone)" aside.
void Inventory::ReadSave(const Save& save) {
    if (!itemsList) return;
    auto flags = EntryFlags(save.itemsUnlocked, WithoutClone);
    // An item with no entry in the save keeps the flag it already has, so dishes unlocked from the
    // start stay so.
    for (const auto& item : *itemsList)
        if (auto it = item ? flags.find(WithoutClone(item->name)) : flags.end(); it != flags.end())
            item->isUnlocked = it->second;
}

void Inventory::Instance_onLoadedFoodObjects() {
    // The pointer is shared with the loader, so an unlock made here shows to everyone who holds
    // the list.
    itemsList = ContentLoader::Instance->foodItems;
    auto* gm = GameManager::Instance;
    FoodMenuTypes menu =
        gm && gm->foodMenuHandler ? gm->foodMenuHandler->currentType : FoodMenuTypes::Japanese;
    // The menu handler may not have announced a menu yet, so the first lists are built from its
    // currentType.
    BuildLists(menu);
    StartRoutine(InvokeInitializedEvent());
    if (isDebugMode) StartRoutine(UnlockAll());
}

// Locked items are included, as only part and menu are compared. An unlock therefore needs no
// rebuild.
void Inventory::BuildLists(FoodMenuTypes menu) {
    carbsList = GetListOfItemsInCategoryOnMenu(BentoParts::Carbs, menu);
    proteinList = GetListOfItemsInCategoryOnMenu(BentoParts::Protein, menu);
    vegetableList = GetListOfItemsInCategoryOnMenu(BentoParts::Vegetables, menu);
    drinkList = GetListOfItemsInCategoryOnMenu(BentoParts::Drink, menu);
}

std::optional<ItemList> Inventory::GetListOfItemsInCategory(BentoParts bentoParts) const {
    ItemList found;
    if (itemsList)
        for (const auto& item : *itemsList)
            if (item && item->bentoCategory == bentoParts) found.push_back(item);
    // An empty result becomes nullopt, so callers test for absence and never receive an empty
    // list.
    if (found.empty()) return std::nullopt;
    return found;
}

std::optional<ItemList> Inventory::GetListOfItemsInCategoryOnMenu(
    BentoParts bentoParts, FoodMenuTypes foodMenuType) const {
    auto inPart = GetListOfItemsInCategory(bentoParts);
    if (!inPart) return std::nullopt;
    ItemList found;
    // No null check is needed here: GetListOfItemsInCategory has already dropped null entries.
    for (const auto& item : *inPart)
        if (item->foodMenuType == foodMenuType) found.push_back(item);
    if (found.empty()) return std::nullopt;
    return found;
}

bool Inventory::CheckIfItemsMatch(const ItemSOBuilder* item1, const ItemSOBuilder* item2) {
    // Null matches nothing, not even another null, so GetItem with a null item finds nothing.
    if (!item1 || !item2) return false;
    auto plain1 = PlainName(item1->name);
    auto plain2 = PlainName(item2->name);
    // The usual case compares views without allocating, which matters because GetItem runs this
    // for the whole catalogue.
    if (plain1 && plain2) return *plain1 == *plain2;
    return WithoutClone(item1->name) == WithoutClone(item2->name);
}

ItemRef Inventory::GetItem(const ItemSOBuilder* item) const {
    // The loop runs to the end, so among items with equal names the last one wins.
    ItemRef last;
    if (itemsList)
        for (const auto& candidate : *itemsList)
            if (CheckIfItemsMatch(candidate.get(), item)) last = candidate;
    return last;
}

// Compares itemName exactly, unlike the other overload, which uses the record's name and ignores
// clone marks.
ItemRef Inventory::GetItem(const std::string& itemName) const {
    ItemRef last;
    if (itemsList)
        for (const auto& candidate : *itemsList)
            if (candidate && candidate->itemName == itemName) last = candidate;
    return last;
}

void Inventory::UnlockItem(const ItemSOBuilder* item) {
    // The caller may pass a different copy of the record; the flag has to go on the catalogue's
    // own item, since that is what gets saved. An unknown item raises no event.
    ItemRef copy = GetItemNoNameCompare(item);
    if (!copy) return;
    copy->isUnlocked = true;
    onInventoryItemUnlocked.Raise(this, {copy});
}

// Listeners hear of the unlock first, then of the purchase. The purchase is announced with the
// caller's pointer even when the catalogue has no such item.
void Inventory::PurchaseItem(const ItemSOBuilder* item) {
    UnlockItem(item);
    onInventoryItemPurchased.Raise(this, {item});
}

void Inventory::UnlockItemNoEvent(const ItemSOBuilder* item) {
    if (ItemRef copy = GetItem(item)) copy->isUnlocked = true;
}

Routine Inventory::UnlockAll() {
    co_await WaitRealSeconds(2);
    if (!itemsList) co_return;
    for (const auto& item : *itemsList) UnlockItemNoEvent(item.get());
}

Routine Inventory::InvokeInitializedEvent() {
    // Waits for the end of 60 frames, about a second at 60 frames per second, before announcing
    // that the inventory is loaded.
    for (int i = 0; i < 60; ++i) co_await WaitEndOfFrame();
    onInventoryLoaded.Raise(this, {});
}

const ItemList* Inventory::ListOfPart(BentoParts part) const {
    const std::optional<ItemList>* lists[] = {&carbsList, &proteinList, &vegetableList, &drinkList};
    // The part's value is used as an index without a range check, so the array order must match
    // BentoParts.
    const auto& list = *lists[static_cast<int>(part)];
    // Points into the member itself, so the result must not be kept across a menu change, which
    // rebuilds the lists.
    return list ? &*list : nullptr;
}

void Inventory::ReportState(Json& state) const {
    Json unlocked = Json::array();
    if (itemsList)
        for (const auto& item : *itemsList)
            if (item && item->isUnlocked) unlocked.push_back(item->itemName);
    state["unlockedItems"] = unlocked;
}

}  // namespace kb

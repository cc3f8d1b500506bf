/*
 * Runs the window where the player fills bentos, decorates them and leaves them in slots to be
 * sold. MakeBento and DoneMakingBento enclose an edit of currentBento, and taps on item buttons
 * and chosen decorations act on that bento. slotsWithBentos collects the slots offered for sale,
 * from which one may be drawn when the game state becomes END. SaveBentos writes the slots as
 * JSON, and LoadBentos fills them again through ApplySlot. The file must be loaded before the
 * first write, which SaveBentos sees to itself.
 */
#include "relaxed/RelaxedBentoHandler.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/widgets/Image.h"
#include "orders/BentoHandlerUI.h"
#include "orders/ItemButton.h"
#include "progression/Inventory.h"
#include "progression/PlayerHandler.h"
#include "relaxed/RelaxedBentoObject.h"
#include "relaxed/RelaxedBentoSlot.h"
#include "scenery/ScenaryCustomizableObject.h"
#include "scenery/ScenaryCustomizationHandler.h"
#include "scenery/ScenaryCustomizationUI.h"

namespace kb {

namespace {

// Size of a bento standing in its slot; while it is being made it is shown at 1.
constexpr float kSlotScale = 0.6f;
constexpr int kLoadFrameEnds = 3;
constexpr int kIndent = 2;

// Null stands both for a missing decoration and for one without a record, so callers need a single
// test.
std::shared_ptr<SCSOBuilder> HeldBy(ScenaryCustomizableObject* decoration) {
    return decoration ? decoration->GetSCSOBuilder() : nullptr;
}

}  // namespace

// Writes an entry for each slot; a Protein food in slot 2 gives "slotID": 2 and a food with
// "bentoCategory": 1. FromText looks for the same keys, so a key renamed here has to change there
// too.
std::string RelaxedBentoHandler::BentoSlotSctruct::ToText() const {
    OrderedJson slots = OrderedJson::array();
    for (const auto& slot : bentoSlots) {
        OrderedJson foods = OrderedJson::array();
        for (const auto& f : slot.foodsInBento)
            foods.push_back({{"itemName", f.itemName}, {"bentoCategory", f.bentoCategory}});
        OrderedJson looks = OrderedJson::array();
        for (const auto& c : slot.customizationInBento)
            looks.push_back({{"itemName", c.itemName}, {"category", c.category}});
        slots.push_back(
            {{"slotID", slot.slotID}, {"foodsInBento", foods}, {"customizationInBento", looks}});
    }
    return JsonFileText(OrderedJson{{"bentoSlots", slots}}, kIndent, kMaxFileBytes);
}

// Returns nothing only when the text is not a JSON object with a "bentoSlots" list; smaller damage
// costs just the entry concerned. lossy is written only on success, so the caller gives it a value
// beforehand.
std::optional<RelaxedBentoHandler::BentoSlotSctruct>
RelaxedBentoHandler::BentoSlotSctruct::FromText(const std::string& text, bool* lossy) {
    bool repaired = false;
    auto j = ParseJson(text, nullptr, &repaired);
    if (!j || !j->is_object() || !j->contains("bentoSlots") || !(*j)["bentoSlots"].is_array())
        return std::nullopt;
    // Each warning names something of the file that the next write will not keep.
    bool lost = false;
    auto warn = [&lost](const std::string& line) {
        Log::Warning(line);
        lost = true;
    };
    if (repaired) warn("The relaxed bentos' file has bytes that are not UTF-8, read as U+FFFD");
    auto whole = [](const Json& o, const char* key, std::int32_t& out) {
        return o.contains(key) && ReadWholeNumber(o[key], out) == NumberFit::Exact;
    };
    auto name = [](const Json& o) { return o.contains("itemName") && o["itemName"].is_string(); };
    // A food's own category decides its part; the stored one only needs to be a number when given.
    auto category = [&](const Json& o, const char* key, std::int32_t& out) {
        return !o.contains(key) || whole(o, key, out);
    };
    BentoSlotSctruct out;
    for (const Json& s : (*j)["bentoSlots"]) {
        BentoSlot slot;
        // Without its ID an entry cannot be matched to a slot of the window, so its foods and
        // decorations are dropped with it.
        if (!s.is_object() || !whole(s, "slotID", slot.slotID)) {
            warn("Skipped a relaxed bento slot without a whole \"slotID\": " + JsonText(s));
            continue;
        }
        // An absent list counts as empty without a warning. A value of another kind also gives an
        // empty list, but marks the file as lossy.
        auto list = [&](const char* key) {
            if (s.contains(key) && !s[key].is_array())
                warn("The relaxed bento slot " + std::to_string(slot.slotID) + "'s \"" + key +
                     "\" is not a list; skipped");
            return s.contains(key) && s[key].is_array() ? s[key] : Json::array();
        };
        for (const Json& f : list("foodsInBento")) {
            ItemsInBento food;
            if (f.is_object() && name(f) && category(f, "bentoCategory", food.bentoCategory))
                slot.foodsInBento.push_back({f["itemName"].get<std::string>(), food.bentoCategory});
            else
                warn("Skipped a food of relaxed bento slot " + std::to_string(slot.slotID) +
                     " without a text \"itemName\" and a whole \"bentoCategory\": " + JsonText(f));
        }
        for (const Json& c : list("customizationInBento")) {
            // kOwnCategory stays in place when the file gives no category, and ApplySlot then
            // takes the category of the record it finds by name.
            CustomizationInBento look{{}, kOwnCategory};
            if (c.is_object() && name(c) && category(c, "category", look.category))
                slot.customizationInBento.push_back(
                    {c["itemName"].get<std::string>(), look.category});
            else
                warn("Skipped a decoration of relaxed bento slot " + std::to_string(slot.slotID) +
                     " without a text \"itemName\" and a whole \"category\": " + JsonText(c));
        }
        out.bentoSlots.push_back(std::move(slot));
    }
    if (lossy) *lossy = lost;
    return out;
}

// The real file and the temporary one lie in the same folder, which is created here, before
// anything is read or written.
void RelaxedBentoHandler::Awake() {
    RegisterInstance(this);
    tempPath = kFolder;
    tempSavePath = tempPath + "/" + tempSaveName;
    path = tempPath + "/" + saveName;
    engine().files().CreateFolder(tempPath);
}

void RelaxedBentoHandler::Start() {
    // The template's decorations have resolved their records by now.
    if (auto* bento = defaultBentoTemplate
                          ? defaultBentoTemplate->GetComponent<RelaxedBentoObject>()
                          : nullptr) {
        // The template's look is remembered as the default that ResetDecorations gives back to a
        // bento after a sale or before a reload. Without a template all four stay as they were.
        bentoDefault = HeldBy(bento->Decoration(bento->BentoImage()));
        napkinDefault = HeldBy(bento->Decoration(bento->NapkinImage()));
        hashiDefault = HeldBy(bento->Decoration(bento->HashiImage()));
        drinkHolderDefault = HeldBy(bento->Decoration(bento->DrinkHolderImage()));
    }
    auto* gm = GameManager::Instance;
    if (!gm) return;
    stateChanged_ = gm->onGameStateChanged.Subscribe(
        [this](Component* sender, const GameManager::GameStateChanged& e) {
            Instance_onGameStateChanged(sender, e);
        });
    if (auto* scenery = gm->scenaryCustomizationUI) {
        scenery->SetChillIconsPlace(customizationContent);
        decorationChosen_ = scenery->onChosenInChill.Subscribe(
            [this](Component*, const ScenaryCustomizationUI::ChosenInChill& e) {
                // A choice without a record is ignored, so it cannot strip a decoration from the
                // bento being made.
                if (e.record) CustomizeRelaxedBento(e.record->category, e.record);
            });
    }
}

void RelaxedBentoHandler::Update(float) {
    if (engine().input().GetKeyDown(Key::F5)) SaveBentos();
    if (engine().input().GetKeyDown(Key::F7)) LoadBentos();
    if (!file_.watching()) return;  // nothing written or read yet, so nothing to miss
    auto file = engine().files().Resolve(path);
    // If the file disappears during play, the bentos in memory are written again.
    if (file && file_.Gone(*file, engine().clock().unscaledDeltaTime)) SaveBentos();
}

// Brings the slots back to the state a load starts from: no food, default look, hidden. The sale
// list can be cleared whole because no bento in a slot has food left.
void RelaxedBentoHandler::EmptySlots() {
    for (RelaxedBentoSlot* slot : bentoSlots) {
        RelaxedBentoObject* bento = slot ? slot->BentoObject() : nullptr;
        if (!bento) continue;
        bento->ClearBento();
        bento->ClearBentoTransform();
        ResetDecorations(*bento);
        bento->node().SetActive(false);
    }
    slotsWithBentos.clear();
}

// The item buttons window is moved, not copied: opening places it here, and closing returns it to
// its old parent at its old child index, so its place among its siblings is kept.
void RelaxedBentoHandler::ChangeRelaxedBentoWindowState(bool open) {
    if (relaxedBentoWindow) relaxedBentoWindow->SetActive(open);
    if (auto* gm = GameManager::Instance)
        gm->SetCurrentScene(open ? GameManager::GameScene::CHILL : GameManager::GameScene::GAME);
    ListenToItemButtons(open);
    if (itemsButtonsWindow) {
        if (open && childWindowItemsButtonsPlace)
            itemsButtonsWindow->SetParent(*childWindowItemsButtonsPlace);
        if (!open && originalItemsButtonsPlace)
            itemsButtonsWindow->SetParent(*originalItemsButtonsPlace,
                                          originalItemsButtonsPlaceChildIndex);
    }
    // Once loaded, the slots are shown as they are in memory; opening the window again does not
    // read the file.
    if (open && !hasAlreadyLoaded) StartRoutine(LoadBentosRoutine());
}

// The item buttons have all started once the window can be opened; their taps go to the bento
// being made only while it is open.
void RelaxedBentoHandler::ListenToItemButtons(bool listen) {
    // Dropping the old subscriptions is all that closing needs, and on opening it keeps a tap from
    // adding the same food twice.
    itemButtons_.clear();
    auto* gm = GameManager::Instance;
    if (!listen || !gm || !gm->bentoHandlerUI) return;
    for (ItemButton* button : gm->bentoHandlerUI->itemsButtons)
        itemButtons_.push_back(button->onChosenInChill.Subscribe(
            [this](Component*, const ItemButton::ChosenInChill& e) {
                // currentBento is looked up at the tap, not when subscribing, so the same
                // subscriptions serve one bento after another.
                if (currentBento) currentBento->AddItemToPart(e.item);
            }));
}

// Starts an edit that DoneMakingBento ends, using the bento and the slot ID kept here. The slot's
// own bento is moved into the making window, so changes made there need no copying back.
void RelaxedBentoHandler::MakeBento(RelaxedBentoObject* bento, int slotID) {
    currentBento = bento;
    currentSlotID = slotID;
    if (makeBentoWindow) makeBentoWindow->SetActive(true);
    if (!bento || !bentoPosition) return;
    Node& shown = bento->node();
    shown.SetParent(*bentoPosition);
    // A bento coming from its slot may still have the smaller slot scale and must be set back to
    // full size.
    shown.rect().scale = {1, 1};
    shown.rect().anchoredPosition = {0, 0};
    shown.SetActive(true);
}

// Food decides the outcome: with food the slot goes on sale, without it the bento is hidden and
// the slot leaves the sale list. In both cases the bento returns to its slot at the smaller scale,
// and the collection is saved.
void RelaxedBentoHandler::DoneMakingBento() {
    RelaxedBentoSlot* slot = GetBentoSlot(currentSlotID);
    if (currentBento) {
        if (HasItemsInBento()) {
            if (slot) slot->ChangeItemsInFoodSlotsButtonState(false);
            RecordSlot(slot);
        } else {
            currentBento->node().SetActive(false);
            // An emptied bento is no longer for sale.
            ForgetSlot(slot);
        }
        if (slot) {
            Node& shown = currentBento->node();
            shown.SetParent(slot->node(), 1);
            shown.rect().scale = {kSlotScale, kSlotScale};
            shown.rect().anchoredPosition = {0, 0};
        }
    }
    if (makeBentoWindow) makeBentoWindow->SetActive(false);
    SaveBentos();
}

bool RelaxedBentoHandler::HasItemsInBento(const RelaxedBentoObject* bento) {
    return bento && bento->Contents().HasItems();
}

// Slots are matched by ID and not by position in the list; null entries are passed over, and the
// first match wins.
RelaxedBentoSlot* RelaxedBentoHandler::GetBentoSlot(int slotID) const {
    auto it =
        std::find_if(bentoSlots.begin(), bentoSlots.end(),
                     [slotID](const RelaxedBentoSlot* s) { return s && s->slotID == slotID; });
    return it == bentoSlots.end() ? nullptr : *it;
}

// Only four of the thirteen categories have a picture on a bento; the other nine give null.
Image* RelaxedBentoHandler::ImageFor(ScenaryObjectCategory category,
                                     const RelaxedBentoObject& bento) {
    switch (category) {
        case ScenaryObjectCategory::Bento:
            return bento.BentoImage();
        case ScenaryObjectCategory::Napkin:
            return bento.NapkinImage();
        case ScenaryObjectCategory::Hashi:
            return bento.HashiImage();
        case ScenaryObjectCategory::CupHolder:
            return bento.DrinkHolderImage();
        default:
            return nullptr;
    }
}

void RelaxedBentoHandler::CustomizeRelaxedBento(ScenaryObjectCategory category,
                                                const std::shared_ptr<SCSOBuilder>& sCSOBuilder) {
    if (currentBento) SetBentoImages(sCSOBuilder, category, *currentBento);
}

// When no decoration is found for the category, the bento keeps its look.
void RelaxedBentoHandler::SetBentoImages(const std::shared_ptr<SCSOBuilder>& sCSOBuilder,
                                         ScenaryObjectCategory category,
                                         RelaxedBentoObject& bento) {
    if (auto* decoration = bento.Decoration(ImageFor(category, bento)))
        decoration->SetSCSOBuilder(sCSOBuilder);
}

void RelaxedBentoHandler::Instance_onGameStateChanged(Component*,
                                                      const GameManager::GameStateChanged& e) {
    // Each change to END gives one chance of a sale.
    if (e.state == GameManager::GameState::END) SellRandomBento();
}

void RelaxedBentoHandler::SellRandomBento() {
    // The upper bound is exclusive, as the index draw below requires, so draw lies between 0 and
    // 99. The number is drawn even when nothing is for sale.
    int draw = random.Next(0, 100);
    if (!SaleDrawSells(chancesToSell, draw) || slotsWithBentos.empty()) return;
    // Three slots on sale give an index from 0 to 2. RecordSlot lists a slot only once, so editing
    // a bento often does not raise its chance.
    int index = random.Next(0, static_cast<int>(slotsWithBentos.size()));
    RelaxedBentoSlot* slot = slotsWithBentos[static_cast<std::size_t>(index)];
    // Taken off the list before its bento is looked at, so a slot without one is not drawn again.
    slotsWithBentos.erase(slotsWithBentos.begin() + index);
    RelaxedBentoObject* bento = slot ? slot->BentoObject() : nullptr;
    if (!bento) return;
    auto* gm = GameManager::Instance;
    // The price comes from the contents, so it must be read before ClearBento.
    std::int32_t price = bento->Contents().GetBentoPrice();
    if (gm && gm->playerHandler) gm->playerHandler->AddMoney(price);
    // Raised after the money is credited and before the bento is cleared.
    if (gm) gm->onBentoSold.Raise(this, {price});
    Log::Info("Sold the relaxed bento of slot " + std::to_string(slot->slotID) + " for " +
              std::to_string(price));
    bento->node().SetActive(false);
    bento->ClearBento();
    bento->ClearBentoTransform();
    ResetDecorations(*bento);
    // Written at once: a restart must not bring back a bento whose money was paid.
    SaveBentos();
}

// Pairs each picture with the default that Start remembered. A null default is handed on as well,
// as happens when there was no template.
void RelaxedBentoHandler::ResetDecorations(RelaxedBentoObject& bento) const {
    const std::pair<Image*, const std::shared_ptr<SCSOBuilder>*> defaults[] = {
        {bento.BentoImage(), &bentoDefault},
        {bento.NapkinImage(), &napkinDefault},
        {bento.HashiImage(), &hashiDefault},
        {bento.DrinkHolderImage(), &drinkHolderDefault}};
    for (const auto& [image, record] : defaults)
        if (auto* decoration = bento.Decoration(image)) decoration->SetSCSOBuilder(*record);
}

// Compares asset names over all four pictures, whatever category the file gave. ApplySlot uses
// this to tell the template's own look, which is already showing, from a decoration that is really
// lost.
bool RelaxedBentoHandler::Shows(const RelaxedBentoObject& bento, const CustomizationInBento& look) {
    for (Image* image :
         {bento.BentoImage(), bento.NapkinImage(), bento.HashiImage(), bento.DrinkHolderImage()}) {
        auto shown = HeldBy(bento.Decoration(image));
        if (shown && shown->name == look.itemName) return true;
    }
    return false;
}

void RelaxedBentoHandler::RecordSlot(RelaxedBentoSlot* slot) {
    // A slot stands for sale once, however often it is edited.
    if (slot &&
        std::find(slotsWithBentos.begin(), slotsWithBentos.end(), slot) == slotsWithBentos.end())
        slotsWithBentos.push_back(slot);
}

// Null or a slot that is not listed changes nothing, so DoneMakingBento may call this for a bento
// that was never on sale.
void RelaxedBentoHandler::ForgetSlot(RelaxedBentoSlot* slot) {
    std::erase(slotsWithBentos, slot);
}

// Foods are stored by itemName, the text ApplySlot gives to the inventory to find them again, and
// not by asset name as decorations are.
std::vector<RelaxedBentoHandler::ItemsInBento> RelaxedBentoHandler::GetItemsInBento(
    const RelaxedBentoObject& bento) {
    std::vector<ItemsInBento> items;
    for (const auto& item : bento.Contents().GetItemsInBento())
        items.push_back({item->itemName, static_cast<std::int32_t>(item->bentoCategory)});
    return items;
}

// The asset name is stored as it stands, with the "(Clone)" of a working copy, because loading
// looks the decoration up by this same text. No record gives an empty name, which ApplySlot does
// not count as a loss.
RelaxedBentoHandler::CustomizationInBento RelaxedBentoHandler::GetCustomizationInBento(
    const SCSOBuilder* sCSOBuilder) {
    if (!sCSOBuilder) return {};
    return {sCSOBuilder->name, static_cast<std::int32_t>(sCSOBuilder->category)};
}

// A slot without a bento still gets an entry with its ID and two empty lists. Otherwise there are
// four decorations in fixed order: bento, napkin, hashi, drink holder, with an empty name where
// none is held.
RelaxedBentoHandler::BentoSlot RelaxedBentoHandler::SlotRecord(const RelaxedBentoSlot& slot) const {
    BentoSlot record{slot.slotID, {}, {}};
    const RelaxedBentoObject* bento = slot.BentoObject();
    if (!bento) return record;
    record.foodsInBento = GetItemsInBento(*bento);
    // The raw pointer handed over below comes from a temporary that lives just until the entry has
    // been made, so the entry must hold copies.
    for (Image* image : {bento->BentoImage(), bento->NapkinImage(), bento->HashiImage(),
                         bento->DrinkHolderImage()})
        record.customizationInBento.push_back(
            GetCustomizationInBento(HeldBy(bento->Decoration(image)).get()));
    return record;
}

// Writes empty slots too, so a bento sold or emptied since the last write is gone from the file as
// well.
void RelaxedBentoHandler::SaveBentos() {
    // Until the kept bentos are loaded the slots are empty: writing them would lose the file.
    if (!hasAlreadyLoaded) LoadBentos();
    BentoSlotSctruct all;
    for (const RelaxedBentoSlot* slot : bentoSlots)
        if (slot) all.bentoSlots.push_back(SlotRecord(*slot));
    DataDir& files = engine().files();
    // The file as it was read holds what this write leaves out: it is kept aside once.
    if (keepOriginal_ && files.Exists(path)) files.CopyAside(path, ".unreadable");
    // Cleared here so that one lossy load leads to one copy, not to a new one at each save.
    keepOriginal_ = false;
    // Only a successful write is reported to file_, which Update uses to notice a vanished file.
    if (files.WriteThrough(path, tempSavePath, all.ToText())) file_.Kept();
}

// Lets three frame ends pass after the window opens. If a save or F7 has loaded the file in the
// meantime, LoadBentos empties the slots and reads it again.
Routine RelaxedBentoHandler::LoadBentosRoutine() {
    for (int i = 0; i < kLoadFrameEnds; ++i) co_await WaitEndOfFrame();
    LoadBentos();
}

void RelaxedBentoHandler::LoadBentos() {
    // Loading again (F7) replaces the bentos in the slots instead of adding to them.
    if (hasAlreadyLoaded) EmptySlots();
    // Set before reading and kept even when nothing can be read, so that SaveBentos does not load
    // again and a first collection can be written.
    hasAlreadyLoaded = true;
    // A complete temporary file is the newest collection; an unreadable file is kept aside.
    std::optional<BentoSlotSctruct> collection;
    bool lossy = false;
    bool readable = engine()
                        .files()
                        .ReadRecovering(path, tempSavePath,
                                        [&](const std::string& t) {
                                            // Parsing is itself the test of whether a text is
                                            // usable, and the result is kept for filling the slots
                                            // below.
                                            collection = BentoSlotSctruct::FromText(t, &lossy);
                                            return collection.has_value();
                                        })
                        .has_value();
    for (RelaxedBentoSlot* slot : bentoSlots)
        if (slot && slot->BentoObject()) {
            // Each bento is switched on and off once before any record is applied, even when no
            // file was readable. All are hidden afterwards, and ApplySlot shows those that get
            // food.
            slot->BentoObject()->node().SetActive(true);
            slot->BentoObject()->node().SetActive(false);
        }
    if (!readable) return;
    file_.Kept();
    // A loss can arise in two places: entries FromText dropped, and names ApplySlot finds no
    // record for. Either one makes the next save copy the file aside before replacing it.
    keepOriginal_ = lossy;
    for (const BentoSlot& record : collection->bentoSlots)
        if (!ApplySlot(record)) keepOriginal_ = true;
}

// Returns false when part of the record could not be placed. The rest is still applied, so one
// unknown food does not cost the others in the slot.
bool RelaxedBentoHandler::ApplySlot(const BentoSlot& record) {
    RelaxedBentoSlot* slot = GetBentoSlot(record.slotID);
    RelaxedBentoObject* bento = slot ? slot->BentoObject() : nullptr;
    const std::string where = "relaxed bento slot " + std::to_string(record.slotID);
    if (!bento) {
        // An entry without food is not counted as a loss; SlotRecord writes such entries for slots
        // that have no bento.
        bool empty = record.foodsInBento.empty();
        if (!empty) Log::Warning("Skipped the " + where + ": the relaxed window has no such slot");
        return empty;
    }
    auto* gm = GameManager::Instance;
    auto* scenery = gm ? gm->scenaryCustomizationHandler : nullptr;
    bool whole = true;
    auto skipped = [&](const char* what, const std::string& name) {
        Log::Warning("Skipped the " + std::string(what) + " \"" + name + "\" of the " + where +
                     ": this game has no such record");
        whole = false;
    };
    for (const auto& look : record.customizationInBento) {
        auto object = scenery ? scenery->GetScenaryObject(look.itemName) : nullptr;
        // The template's own decorations are no catalogue records, but the bento shows them
        // already: only another name is lost.
        if (!object && !look.itemName.empty() && !Shows(*bento, look))
            skipped("decoration", look.itemName);
        if (!object) continue;
        // A stored 7 puts the decoration on the napkin picture; with no category in the file, the
        // found record's own one decides.
        auto category = look.category == kOwnCategory
                            ? object->category
                            : static_cast<ScenaryObjectCategory>(look.category);
        SetBentoImages(object, category, *bento);
    }
    for (const auto& food : record.foodsInBento) {
        auto item = gm && gm->inventory ? gm->inventory->GetItem(food.itemName) : nullptr;
        if (item)
            bento->AddItemToPart(item);
        else
            skipped("food", food.itemName);
    }
    // A bento with decorations alone keeps its look but stays hidden and is not put up for sale.
    // The same holds when none of its foods were found.
    if (!bento->Contents().HasItems()) return whole;
    slot->ChangeItemsInFoodSlotsButtonState(false);
    RecordSlot(slot);
    bento->node().SetActive(true);
    return whole;
}

// Decorations are taken from SlotRecord, so the report shows the names a save would write. Slots
// without a bento are left out here, though a save lists them.
void RelaxedBentoHandler::ReportState(Json& state) const {
    Json slots = Json::array();
    for (const RelaxedBentoSlot* slot : bentoSlots) {
        if (!slot || !slot->BentoObject()) continue;
        const RelaxedBentoObject& bento = *slot->BentoObject();
        Json looks = Json::array();
        for (const auto& look : SlotRecord(*slot).customizationInBento)
            looks.push_back(look.itemName);
        slots.push_back({{"slotID", slot->slotID},
                         {"items", bento.Contents().ItemNamesByPart()},
                         {"customization", looks}});
    }
    Json forSale = Json::array();
    for (const RelaxedBentoSlot* slot : slotsWithBentos)
        if (slot) forSale.push_back(slot->slotID);
    state["relaxed"] = {{"windowOpen", relaxedBentoWindow && relaxedBentoWindow->activeSelf()},
                        {"editing", makeBentoWindow && makeBentoWindow->activeSelf()},
                        {"currentSlotID", currentSlotID},
                        {"loaded", hasAlreadyLoaded},
                        {"slots", slots},
                        {"slotsWithBentos", forSale}};
}

}  // namespace kb

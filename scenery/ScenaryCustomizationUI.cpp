/*
 * Drives the customization window and ties it to the catalogue, the shop's slots and the save.
 * Start subscribes to the handler's events, registers the save callbacks and follows translations.
 * When the catalogue arrives, slots exchange their default definitions for its copies, so that a
 * slot's choice can be matched by pointer and its unlock flag is current. Opening a category
 * rebuilds the buttons from the unlocked records, and a purchase in the open category rebuilds
 * them again. Category tabs and buy buttons add themselves to the lists used for tinting and
 * reporting.
 */
#include "scenery/ScenaryCustomizationUI.h"

#include <algorithm>

#include "core/GameManager.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "i18n/TranslatedLabels.h"
#include "i18n/TranslationHandler.h"
#include "persistence/SaveHandler.h"
#include "scenery/BackgroundRandomizer.h"
#include "scenery/ScenaryCustomizableButton.h"
#include "scenery/ScenaryCustomizableObject.h"
#include "scenery/ScenaryCustomizationCategoryButton.h"
#include "scenery/ScenaryCustomizationHandler.h"
#include "scenery/ScenaryCustomizationPurchaseButton.h"
#include "scenery/ScenaryCustomizationPurchaseCategoryWindow.h"

namespace kb {

namespace {

// A missing translation leaves the label with the text it already has.
void SetLabel(Text* label, const char* key) {
    if (!label || !TranslationHandler::Instance) return;
    std::string text = TranslationHandler::Instance->GetText(key);
    if (!text.empty()) label->text = text;
}

}  // namespace

void ScenaryCustomizationUI::Start() {
    auto* gm = GameManager::Instance;
    if (!gm) return;
    scenaryCustomizationHandler = gm->scenaryCustomizationHandler;
    if (scenaryCustomizationHandler) {
        listUpdated_ = scenaryCustomizationHandler->onObjectListUpdated.Subscribe(
            [this](Component*, const EmptyRecord&) { AdoptCatalogueCopies(); });
        // A record bought while its category is open joins the choices at once.
        unlocked_ = scenaryCustomizationHandler->onScenaryObjectUnlocked.Subscribe(
            [this](Component*, const ScenaryCustomizationHandler::ScenaryObjectUnlocked& e) {
                // The raised record is the one the buyer held, perhaps a definition, so only its
                // category is compared; EnableCategory then reads the flags from the catalogue.
                if (openCategory_ && e.scenaryObject && e.scenaryObject->category == *openCategory_)
                    EnableCategory(*openCategory_);
            });
    }
    saved_ = SaveHandler::Keep(
        gm, SaveHandler::RestorePhase::Rest, [this](Save& save) { WriteSave(save); },
        [this](const Save& save) { ReadSave(save); });
    translated_ = OnTranslationUpdated([this] { UpdateTexts(); });
}

void ScenaryCustomizationUI::UpdateTexts() {
    SetLabel(customizationTitleText, "scenaryCustomizationTitleText");
    SetLabel(purchaseTitleText, "scenaryPurchaseTitleText");
    SetLabel(shopButtonText, "scenaryShopButtonText");
    SetLabel(emptyCategoryText, "scenaryEmptyCategoryText");
}

// Uses the same containing-name match as the handler, first in catalogue order. Without this
// exchange WriteSave would test the unlock flag of a definition, and EnableCategory would not
// recognise the current choice, since both work on the slot's own pointer.
void ScenaryCustomizationUI::AdoptCatalogueCopies() {
    if (!scenaryCustomizationHandler || !scenaryCustomizationHandler->scenaryObjects) return;
    for (ScenaryCustomizableObject* slot : scenaryCustomizableObjects) {
        if (!slot || !slot->GetSCSOBuilder()) continue;
        const std::string& name = slot->GetSCSOBuilder()->name;
        for (const auto& record : *scenaryCustomizationHandler->scenaryObjects)
            if (record->name.find(name) != std::string::npos) {
                // Replacing the record may free the one that owns name, so the loop must end right
                // after without using it again.
                if (record != slot->GetSCSOBuilder()) slot->SetSCSOBuilder(record);
                break;
            }
    }
}

// The relaxed scene's container is used only when one is set; otherwise its buttons go to the
// shop's container.
Node* ScenaryCustomizationUI::ButtonsContainer() const {
    auto* gm = GameManager::Instance;
    bool chill = gm && gm->currentScene == GameManager::GameScene::CHILL;
    return chill && chillIconsPlace ? chillIconsPlace : iconsPlace;
}

void ScenaryCustomizationUI::CleanCategory() {
    Node* container = ButtonsContainer();
    if (!container) return;
    for (std::size_t i = 0; i < container->childCount(); ++i) container->child(i)->Destroy();
}

void ScenaryCustomizationUI::AddCategoryButton(ScenaryCustomizationCategoryButton* button) {
    if (button) categoryButtons_.push_back(button);
}

// Rebuilds the whole button list on each call, so it also serves to refresh the open category
// after a choice or a purchase. The category is remembered and the tabs are tinted before the
// checks, so both happen even when no buttons can be made.
void ScenaryCustomizationUI::EnableCategory(ScenaryObjectCategory category) {
    CleanCategory();
    openCategory_ = category;
    for (ScenaryCustomizationCategoryButton* tab : categoryButtons_)
        if (auto* background = tab->node().GetComponent<Image>())
            background->color = tab->category == category ? shownChoiceColor : Color::White();
    Node* container = ButtonsContainer();
    if (!container || !scenaryObjectCustomizationButtonTemplate || !scenaryCustomizationHandler)
        return;
    ScenaryCustomizableObject* slot = GetScenaryCustomizableObject(category);
    RecordList<SCSOBuilder> offered;
    for (const auto& record : scenaryCustomizationHandler->GetItemsInCategory(category))
        if (scenaryCustomizationHandler->CheckIfIsUnlocked(record.get())) offered.push_back(record);
    // At least one per row, as a zero from the scene would divide by zero below.
    const int perRow = std::max(1, iconsPerRow);
    const int count = static_cast<int>(offered.size());
    for (int i = 0; i < count; ++i) {
        const auto& record = offered[static_cast<std::size_t>(i)];
        Node& copy = container->AddChild(scenaryObjectCustomizationButtonTemplate->Clone());
        copy.SetName(record->name);
        // Each row is centred by its own length. With 3 per row and 5 records, row 0 holds 3 at x
        // steps -1, 0 and 1; row 1 holds min(3, 5 - 3) = 2 at -0.5 and 0.5, each times
        // iconSpacing.x.
        const int row = i / perRow, inRow = std::min(perRow, count - row * perRow);
        copy.rect().anchoredPosition = {
            (static_cast<float>(i % perRow) - static_cast<float>(inRow - 1) / 2) * iconSpacing.x,
            static_cast<float>(row) * iconSpacing.y};
        auto* button = copy.GetComponent<ScenaryCustomizableButton>();
        if (!button) button = &copy.AddComponent<ScenaryCustomizableButton>();
        button->sCSOBuilder = record;
        button->customizableObject = slot;
        button->SetIcon();
        // Compares pointers, so only the very catalogue copy held by the slot is tinted, not an
        // equal record elsewhere.
        if (slot && slot->GetSCSOBuilder() == record)
            if (auto* background = copy.GetComponent<Image>()) background->color = shownChoiceColor;
        copy.SetActive(true);
    }
    if (emptyCategoryText) emptyCategoryText->node().SetActive(offered.empty());
}

// A slot is known by the category of the record it shows, so a slot without a record is not found,
// and the first of several slots for one category is taken.
ScenaryCustomizableObject* ScenaryCustomizationUI::GetScenaryCustomizableObject(
    ScenaryObjectCategory category) const {
    for (ScenaryCustomizableObject* slot : scenaryCustomizableObjects)
        if (slot && slot->GetSCSOBuilder() && slot->GetSCSOBuilder()->category == category)
            return slot;
    return nullptr;
}

void ScenaryCustomizationUI::AddToCustomizationButtonPurchaseList(
    ScenaryCustomizationPurchaseButton* button) {
    if (button) purchaseAbleItemsButtons.push_back(button);
}

// Unlocked records are stored by name; locked ones are left out. A slot is stored as category and
// name, such as "Bento,Oak", and only if its record is unlocked, so a default that is still locked
// is not written.
void ScenaryCustomizationUI::WriteSave(Save& save) const {
    if (scenaryCustomizationHandler && scenaryCustomizationHandler->scenaryObjects)
        for (const auto& record : *scenaryCustomizationHandler->scenaryObjects)
            if (record->isUnlocked)
                save.scenaryCustomizationUnlocked.push_back(ItemInfo{record->name, true}.ToText());
    for (const ScenaryCustomizableObject* slot : scenaryCustomizableObjects) {
        if (!slot || !slot->GetSCSOBuilder() || !slot->GetSCSOBuilder()->isUnlocked) continue;
        const SCSOBuilder& record = *slot->GetSCSOBuilder();
        save.scenaryCustomizationSelectedObjects.push_back(
            ScenaryCustomizationHandler::CategoryName(record.category) + "," + record.name);
    }
}

void ScenaryCustomizationUI::ReadSave(const Save& save) {
    if (!scenaryCustomizationHandler || !scenaryCustomizationHandler->scenaryObjects) return;
    RestoreUnlocks(save);
    RestoreSlots(save);
}

// Names must match exactly here. Records the save does not mention keep their flag, so those
// unlocked from the start stay so; of several entries for one name, the last decides.
void ScenaryCustomizationUI::RestoreUnlocks(const Save& save) {
    std::vector<ItemInfo> unlocked;
    for (const auto& e : save.scenaryCustomizationUnlocked) unlocked.push_back(ParseItemInfo(e));
    for (const auto& record : *scenaryCustomizationHandler->scenaryObjects)
        for (const auto& entry : unlocked)
            if (record->name == entry.itemName) record->isUnlocked = entry.unlocked;
}

// Where several entries name one slot's category, the last one decides.
void ScenaryCustomizationUI::RestoreSlots(const Save& save) {
    for (const auto& e : save.scenaryCustomizationSelectedObjects) {
        auto parts = Split(e, ',');
        if (parts.size() < 2) continue;
        // An unknown category name turns into Bento here; the category check below then rejects a
        // record from elsewhere.
        ScenaryObjectCategory category = ScenaryCustomizationHandler::ConvertStringToEnum(parts[0]);
        for (ScenaryCustomizableObject* slot : scenaryCustomizableObjects) {
            if (!slot || !slot->GetSCSOBuilder() || slot->GetSCSOBuilder()->category != category)
                continue;
            auto record = scenaryCustomizationHandler->GetScenaryObject(parts[1]);
            // A record of another category would change what the slot counts as, and
            // GetScenaryCustomizableObject would no longer find this slot for its category.
            if (!record || record->category != category) {
                Log::Warning("The save shows \"" + parts[1] + "\" in the " + parts[0] +
                             " slot, but the catalogue has no such record of that category; the "
                             "slot keeps " +
                             slot->GetSCSOBuilder()->name);
                continue;
            }
            slot->SetSCSOBuilder(std::move(record));
        }
    }
}

void ScenaryCustomizationUI::ReportState(Json& state) const {
    Json& scenery = state["scenery"];
    Json slots = Json::object();
    for (const ScenaryCustomizableObject* slot : scenaryCustomizableObjects)
        if (slot && slot->GetSCSOBuilder())
            slots[ScenaryCustomizationHandler::CategoryName(slot->GetSCSOBuilder()->category)] =
                slot->GetSCSOBuilder()->name;
    scenery["slots"] = slots;
    Json unlocked = Json::array();
    if (scenaryCustomizationHandler && scenaryCustomizationHandler->scenaryObjects)
        for (const auto& record : *scenaryCustomizationHandler->scenaryObjects)
            if (record->isUnlocked) unlocked.push_back(record->name);
    scenery["unlocked"] = unlocked;
    scenery["background"] = backgroundRandomizer && backgroundRandomizer->backgroundImage
                                ? Json(backgroundRandomizer->backgroundImage->sprite)
                                : Json(nullptr);
    bool customizing = customizationWindow && customizationWindow->activeInHierarchy();
    bool buying = purchaseWindow && purchaseWindow->activeInHierarchy();
    // With both windows active the purchase window is reported, while the category entry still
    // follows the customization window.
    scenery["window"] = buying        ? Json("purchase")
                        : customizing ? Json("customization")
                                      : Json(nullptr);
    scenery["category"] = customizing && openCategory_
                              ? Json(ScenaryCustomizationHandler::CategoryName(*openCategory_))
                              : Json(nullptr);
    Json tags = Json::object();
    // Buttons on hidden pages are left out. Entries are used without a null check because
    // AddToCustomizationButtonPurchaseList turns null away.
    for (const ScenaryCustomizationPurchaseButton* button : purchaseAbleItemsButtons)
        if (button->node().activeInHierarchy() && button->sCSO && button->priceText)
            tags[button->sCSO->name] = button->priceText->text;
    scenery["tags"] = tags;
    scenery["page"] = buying && purchaseCategoryWindow ? Json(purchaseCategoryWindow->CurrentPage())
                                                       : Json(nullptr);
}

}  // namespace kb

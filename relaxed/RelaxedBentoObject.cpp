#include "relaxed/RelaxedBentoObject.h"

#include <algorithm>

#include "core/GameManager.h"
#include "engine/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "orders/BentoHandlerUI.h"
#include "scenery/ScenaryCustomizableObject.h"

namespace kb {

namespace {

constexpr BentoParts kParts[] = {BentoParts::Carbs, BentoParts::Protein, BentoParts::Vegetables,
                                 BentoParts::Drink};

}  // namespace

RelaxedBentoObject::RelaxedBentoObject()
    : bentoPartsLimits{{BentoParts::Carbs, 3},
                       {BentoParts::Protein, 2},
                       {BentoParts::Vegetables, 2},
                       {BentoParts::Drink, 1}} {
    for (BentoParts part : kParts) bentoPartsItemsList.push_back({part, {}});
}

void RelaxedBentoObject::AddItemToPart(const ItemRef& item) {
    if (!item) return;
    auto* list = GetBentoPartsItemsStruct(item->bentoCategory);
    if (!list) return;
    if (static_cast<int>(list->itemStruct.size()) >= GetBentoPartsItemLimit(item->bentoCategory))
        return;
    list->itemStruct.push_back(item);
    ItemAddedEvent(item);
}

void RelaxedBentoObject::RemoveItemOfPart(const ItemRef& item) {
    if (!item) return;
    auto* list = GetBentoPartsItemsStruct(item->bentoCategory);
    if (!list) return;
    auto& items = list->itemStruct;
    auto it = std::find_if(items.begin(), items.end(),
                           [&](const ItemRef& i) { return i && i->itemName == item->itemName; });
    if (it != items.end()) items.erase(it);
}

std::int32_t RelaxedBentoObject::GetBentoPrice() const {
    std::int64_t price = 0;
    for (const auto& part : bentoPartsItemsList)
        for (const auto& item : part.itemStruct)
            if (item) price += item->sellPrice;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(price, 0, INT32_MAX));
}

void RelaxedBentoObject::ClearBento() {
    for (auto& part : bentoPartsItemsList) part.itemStruct.clear();
}

void RelaxedBentoObject::ClearBentoTransform() {
    for (BentoParts part : kParts) ClearTransform(PlaceOf(part));
}

RelaxedBentoObject::BentoPartsItemsStruct* RelaxedBentoObject::GetBentoPartsItemsStruct(
    BentoParts part) {
    auto it = std::find_if(bentoPartsItemsList.begin(), bentoPartsItemsList.end(),
                           [part](const auto& entry) { return entry.bentoParts == part; });
    return it == bentoPartsItemsList.end() ? nullptr : &*it;
}

int RelaxedBentoObject::GetBentoPartsItemLimit(BentoParts part) const {
    auto it = bentoPartsLimits.find(part);
    return it == bentoPartsLimits.end() ? 0 : it->second;
}

bool RelaxedBentoObject::HasItems() const {
    return std::any_of(bentoPartsItemsList.begin(), bentoPartsItemsList.end(),
                       [](const auto& part) { return !part.itemStruct.empty(); });
}

ScenaryCustomizableObject* RelaxedBentoObject::Decoration(Image* image) const {
    return image ? image->node().GetComponent<ScenaryCustomizableObject>() : nullptr;
}

void RelaxedBentoObject::ItemAddedEvent(const ItemRef& item) {
    if (item) InstantiateItem(item, PlaceOf(item->bentoCategory));
}

void RelaxedBentoObject::InstantiateItem(const ItemRef& item, Node* position) {
    auto* gm = GameManager::Instance;
    BentoHandlerUI* view = gm ? gm->bentoHandlerUI : nullptr;
    Node* picture = view && position ? view->MakeItemPicture(*position, item) : nullptr;
    if (!picture) return;
    picture->rect().sizeDelta = {itemSize, itemSize};
    picture->GetComponent<Button>()->onClick.AddListener([this, item, picture, position] {
        RemoveItemOfPart(item);
        picture->Destroy();
        BentoHandlerUI::LayOut(*position, itemSpacing);
    });
    BentoHandlerUI::LayOut(*position, itemSpacing);
}

std::vector<Node*> RelaxedBentoObject::GetItemsInParts() const {
    std::vector<Node*> pictures;
    for (BentoParts part : kParts)
        if (Node* place = PlaceOf(part))
            for (std::size_t i = 0; i < place->childCount(); ++i)
                if (!place->child(i)->destroyed()) pictures.push_back(place->child(i));
    return pictures;
}

Node* RelaxedBentoObject::PlaceOf(BentoParts part) const {
    switch (part) {
        case BentoParts::Carbs:
            return carbsTransform;
        case BentoParts::Protein:
            return proteinTransform;
        case BentoParts::Vegetables:
            return vegetableTransform;
        case BentoParts::Drink:
            return drinkTransform;
    }
    return nullptr;
}

void RelaxedBentoObject::ClearTransform(Node* node) {
    if (!node) return;
    for (std::size_t i = 0; i < node->childCount(); ++i) node->child(i)->Destroy();
}

}  // namespace kb

/*
 * Keeps a relaxed bento's contents and pictures in step: an accepted item is stored first and then
 * drawn, and tapping its picture takes both out.
 */
#include "relaxed/RelaxedBentoObject.h"

#include "core/GameManager.h"
#include "engine/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "orders/BentoHandlerUI.h"
#include "scenery/ScenaryCustomizableObject.h"

namespace kb {

void RelaxedBentoObject::AddItemToPart(const ItemRef& item) {
    // With 3 carbs held, a fourth is refused and gets no picture.
    if (bento_.AddItemToPart(item)) ItemAddedEvent(item);
}

ScenaryCustomizableObject* RelaxedBentoObject::Decoration(Image* image) const {
    return image ? image->node().GetComponent<ScenaryCustomizableObject>() : nullptr;
}

void RelaxedBentoObject::ItemAddedEvent(const ItemRef& item) {
    if (item) InstantiateItem(item, Pictures().PlaceOf(item->bentoCategory));
}

void RelaxedBentoObject::InstantiateItem(const ItemRef& item, Node* position) {
    auto* gm = GameManager::Instance;
    BentoHandlerUI* view = gm ? gm->bentoHandlerUI : nullptr;
    Node* picture =
        view ? BentoPictures::ShowUnder(position, view->EmptyObject(), item, itemSpacing) : nullptr;
    if (!picture) return;
    picture->rect().sizeDelta = {itemSize, itemSize};
    // The lambda keeps its own item reference. With two equal items, the first entry leaves the
    // contents while the tapped picture goes; removal is by name, so both still match.
    picture->GetComponent<Button>()->onClick.AddListener([this, item, picture] {
        RemoveItemOfPart(item);
        BentoPictures::TakeOut(*picture, itemSpacing);
    });
}

}  // namespace kb

/*
 * Publishes the relaxed window's components to the registry, pairing string names with member
 * pointers. The strings are separate from the C++ names: renaming a member leaves its string
 * unchanged, and whatever looks it up by name depends on that spelling.
 */
#include "relaxed/RelaxedComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "relaxed/RelaxedBentoHandler.h"
#include "relaxed/RelaxedBentoObject.h"
#include "relaxed/RelaxedBentoSlot.h"
#include "relaxed/RelaxedBentoUI.h"

namespace kb {

void RegisterRelaxedComponents(ComponentRegistry& r) {
    // No methods are named here, because InstantiateItem attaches the tap handling of item
    // pictures in code.
    r.Register<RelaxedBentoObject>("RelaxedBentoObject")
        .Field("carbsTransform", &RelaxedBentoObject::carbsTransform)
        .Field("proteinTransform", &RelaxedBentoObject::proteinTransform)
        .Field("vegetableTransform", &RelaxedBentoObject::vegetableTransform)
        .Field("drinkTransform", &RelaxedBentoObject::drinkTransform)
        .Field("bentoImage", &RelaxedBentoObject::bentoImage)
        .Field("napkinImage", &RelaxedBentoObject::napkinImage)
        .Field("hashiImage", &RelaxedBentoObject::hashiImage)
        .Field("drinkHolderImage", &RelaxedBentoObject::drinkHolderImage)
        .Field("itemSize", &RelaxedBentoObject::itemSize)
        .Field("itemSpacing", &RelaxedBentoObject::itemSpacing);
    // bentoObject and thisButton are left out since Awake finds them from the slot's node. Start
    // already attaches HandleClick to the button, so binding it there by name as well would run it
    // twice per click.
    r.Register<RelaxedBentoSlot>("RelaxedBentoSlot")
        .Field("slotID", &RelaxedBentoSlot::slotID)
        .Method("HandleClick", &RelaxedBentoSlot::HandleClick)
        .Method("HandleDoneBento", &RelaxedBentoSlot::HandleDoneBento);
    // tempSaveName can be set by name, and a value given that way must still differ from the other
    // temporary files in the folder. saveName is not registered, so its value comes from code.
    // MakeBento is reached through a slot's HandleClick, which supplies the bento and id.
    r.Register<RelaxedBentoHandler>("RelaxedBentoHandler")
        .Field("chancesToSell", &RelaxedBentoHandler::chancesToSell)
        .Field("defaultBentoTemplate", &RelaxedBentoHandler::defaultBentoTemplate)
        .Field("relaxedBentoWindow", &RelaxedBentoHandler::relaxedBentoWindow)
        .Field("makeBentoWindow", &RelaxedBentoHandler::makeBentoWindow)
        .Field("bentoPosition", &RelaxedBentoHandler::bentoPosition)
        .Field("customizationContent", &RelaxedBentoHandler::customizationContent)
        .Field("bentoSlots", &RelaxedBentoHandler::bentoSlots)
        .Field("itemsButtonsWindow", &RelaxedBentoHandler::itemsButtonsWindow)
        .Field("originalItemsButtonsPlace", &RelaxedBentoHandler::originalItemsButtonsPlace)
        .Field("originalItemsButtonsPlaceChildIndex",
               &RelaxedBentoHandler::originalItemsButtonsPlaceChildIndex)
        .Field("childWindowItemsButtonsPlace", &RelaxedBentoHandler::childWindowItemsButtonsPlace)
        .Field("tempSaveName", &RelaxedBentoHandler::tempSaveName)
        .Method("ChangeRelaxedBentoWindowState",
                &RelaxedBentoHandler::ChangeRelaxedBentoWindowState)
        .Method("DoneMakingBento", &RelaxedBentoHandler::DoneMakingBento)
        .Method("SaveBentos", &RelaxedBentoHandler::SaveBentos)
        .Method("LoadBentos", &RelaxedBentoHandler::LoadBentos);
    r.Register<RelaxedBentoUI>("RelaxedBentoUI").Field("windowTitle", &RelaxedBentoUI::windowTitle);
}

}  // namespace kb

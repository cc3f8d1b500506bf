/*
 * Ties the order components to the names scene files use: a type name, the fields a scene may set
 * and the methods it may call. The strings are the contract with existing scenes, so renaming a
 * C++ member should leave its string alone. A member left out here cannot be set from a scene
 * through this registration.
 */
#include "orders/OrdersComponents.h"

#include "effects/Toast.h"
#include "engine/ComponentRegistry.h"
#include "engine/widgets/AudioSource.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "orders/AnimationsEnabler.h"
#include "orders/BentoHandler.h"
#include "orders/BentoHandlerUI.h"
#include "orders/ComboHandler.h"
#include "orders/CustomerHandler.h"
#include "orders/CustomerHandlerUI.h"
#include "orders/DaySummaryUI.h"
#include "orders/ItemButton.h"
#include "orders/MissedOrderCue.h"
#include "orders/OrderHandler.h"
#include "orders/OrderHandlerUI.h"
#include "orders/OrderSlot.h"

namespace kb {

void RegisterOrdersComponents(ComponentRegistry& r) {
    // Seven figures, each a text with its caption; a new figure needs both entries.
    r.Register<DaySummaryUI>("DaySummaryUI")
        .Field("servedText", &DaySummaryUI::servedText)
        .Field("soldText", &DaySummaryUI::soldText)
        .Field("soldCaption", &DaySummaryUI::soldCaption)
        .Field("missedText", &DaySummaryUI::missedText)
        .Field("takingsText", &DaySummaryUI::takingsText)
        .Field("bonusText", &DaySummaryUI::bonusText)
        .Field("xpText", &DaySummaryUI::xpText)
        .Field("payoutText", &DaySummaryUI::payoutText)
        .Field("servedCaption", &DaySummaryUI::servedCaption)
        .Field("missedCaption", &DaySummaryUI::missedCaption)
        .Field("takingsCaption", &DaySummaryUI::takingsCaption)
        .Field("bonusCaption", &DaySummaryUI::bonusCaption)
        .Field("xpCaption", &DaySummaryUI::xpCaption)
        .Field("payoutCaption", &DaySummaryUI::payoutCaption)
        .Field("countUpSeconds", &DaySummaryUI::countUpSeconds);
    // The list gives names without values, so a name can be matched to its state only by position:
    // a state added or moved in the enum needs the same change here.
    RegisterEnum<ItemButton::State>({"STOPPED", "PREPARING", "DISABLED"});
    r.Register<ItemButton>("ItemButton")
        .Field("item", &ItemButton::item)
        .Field("currentState", &ItemButton::currentState)
        .Field("toast", &ItemButton::toast);
    r.Register<MissedOrderCue>("MissedOrderCue")
        .Field("cue", &MissedOrderCue::cue)
        .Field("caption", &MissedOrderCue::caption)
        .Field("sound", &MissedOrderCue::sound);
    // The spelling "Limt" is part of the field names, and a scene has to use it exactly.
    r.Register<BentoHandler>("BentoHandler")
        .Field("carbsLimt", &BentoHandler::carbsLimt)
        .Field("proteinLimt", &BentoHandler::proteinLimt)
        .Field("vegetablesLimt", &BentoHandler::vegetablesLimt)
        .Field("drinkLimt", &BentoHandler::drinkLimt)
        .Method("ClearBento", &BentoHandler::ClearBento);
    // Only the timer length comes from the scene; Start fetches the inventory and the bento, and
    // the rest is order state. DeliverOrder resolves the order even when the bento is wrong,
    // CheckForMatch only when it matches, so the two are not interchangeable.
    r.Register<OrderHandler>("OrderHandler")
        .Field("orderDefaultTimer", &OrderHandler::orderDefaultTimer)
        .Method("DeliverOrder", &OrderHandler::DeliverOrder)
        .Method("CheckForMatch", &OrderHandler::CheckForMatch);
    r.Register<CustomerHandler>("CustomerHandler");
    // placedMark may be left out, as OrderSlot tests it before use; without slotImage the slot
    // counts as empty and takes no item.
    r.Register<OrderSlot>("OrderSlot")
        .Field("slotImage", &OrderSlot::slotImage)
        .Field("placedMark", &OrderSlot::placedMark);
    // orderHandler is not listed because Start takes it from the game manager. The order of
    // orderSlots decides which slot an item gets.
    r.Register<OrderHandlerUI>("OrderHandlerUI")
        .Field("orderTimerSlider", &OrderHandlerUI::orderTimerSlider)
        .Field("orderSlots", &OrderHandlerUI::orderSlots)
        .Field("deliveryTimerFilledImage", &OrderHandlerUI::deliveryTimerFilledImage);
    r.Register<BentoHandlerUI>("BentoHandlerUI")
        .Field("emptyItemObject", &BentoHandlerUI::emptyItemObject)
        .Field("carbsPlace", &BentoHandlerUI::carbsPlace)
        .Field("proteinPlace", &BentoHandlerUI::proteinPlace)
        .Field("vegetablePlace", &BentoHandlerUI::vegetablePlace)
        .Field("drinkPlace", &BentoHandlerUI::drinkPlace)
        .Field("itemSpacing", &BentoHandlerUI::itemSpacing);
    r.Register<CustomerHandlerUI>("CustomerHandlerUI")
        .Field("customerImage", &CustomerHandlerUI::customerImage);
    // currentStreak is listed beside the settings, so a scene can give it a starting value.
    r.Register<ComboHandler>("ComboHandler")
        .Field("streakForCombo", &ComboHandler::streakForCombo)
        .Field("currentStreak", &ComboHandler::currentStreak)
        .Field("timeLooseStreak", &ComboHandler::timeLooseStreak)
        .Field("adminComboAnimation", &ComboHandler::adminComboAnimation)
        .Field("comboText", &ComboHandler::comboText)
        .Field("comboTextSizeIncrease", &ComboHandler::comboTextSizeIncrease);
    // Only the angry animation has methods a scene can call; the other three are fields alone.
    r.Register<AnimationsEnabler>("AnimationsEnabler")
        .Field("angryAnimation", &AnimationsEnabler::angryAnimation)
        .Field("heartAnimation", &AnimationsEnabler::heartAnimation)
        .Field("bentoClosingAnimation", &AnimationsEnabler::bentoClosingAnimation)
        .Field("coinReceivingAnimation", &AnimationsEnabler::coinReceivingAnimation)
        .Method("PlayAngryAnimation", &AnimationsEnabler::PlayAngryAnimation)
        .Method("StopAngryAnimation", &AnimationsEnabler::StopAngryAnimation);
}

}  // namespace kb

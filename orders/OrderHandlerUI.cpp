/*
 * Mirrors the current order in the window by listening to the order handler and the bento. A
 * generated order fills the slots, each bento change works out the ticks afresh, and the clear
 * event empties the slots. shownItems_ runs parallel to orderSlots and must change with them,
 * since ticking compares items and not pictures. A success opens the delivery window, which Update
 * then fills and closes by its own count.
 */
#include "orders/OrderHandlerUI.h"

#include "core/GameManager.h"
#include "effects/AnimateWindowOpenClose.h"
#include "engine/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "orders/BentoHandler.h"
#include "orders/OrderHandler.h"
#include "orders/OrderSlot.h"

namespace kb {

namespace {
Node* DeliveryWindow(Image* bar) {
    Node* parent = bar ? bar->node().parent() : nullptr;
    return parent ? parent->parent() : nullptr;
}
}  // namespace

// The game manager must know the order handler by now: without it nothing is subscribed.
void OrderHandlerUI::Start() {
    if (auto* gm = GameManager::Instance) orderHandler = gm->orderHandler;
    if (!orderHandler) return;
    if (orderTimerSlider) orderTimerSlider->maxValue = orderHandler->orderDefaultTimer;
    generated_ = orderHandler->onOrderGenerated.Subscribe(
        [this](Component*, const OrderHandler::OrderGenerated&) { ShowOrder(); });
    cleared_ = orderHandler->onOrderClear.Subscribe(
        [this](Component*, const EmptyRecord&) { ClearOderTransform(); });
    success_ = orderHandler->onOrderSucessfull.Subscribe([this](Component*, const EmptyRecord&) {
        enableDeliveryTimer = true;
        if (Node* window = DeliveryWindow(deliveryTimerFilledImage)) window->SetActive(true);
    });
    if (BentoHandler* bento = GameManager::Instance->bentoHandler) {
        added_ = bento->onItemAddedEvent.Subscribe(
            [this](Component*, const BentoHandler::ItemAddedEvent&) { TickOffPlaced(); });
        removed_ = bento->onItemRemovedEvent.Subscribe(
            [this](Component*, const BentoHandler::ItemRemovedEvent&) { TickOffPlaced(); });
        bentoCleared_ = bento->onBentoClearedEvent.Subscribe(
            [this](Component*, const EmptyRecord&) { TickOffPlaced(); });
    }
}

void OrderHandlerUI::ClearOderTransform() {
    for (OrderSlot* slot : orderSlots)
        if (slot) slot->SetSlotImage("");
    // Sized to the slots here, so before the first call it is empty and TickOffPlaced finds
    // nothing to do.
    shownItems_.assign(orderSlots.size(), nullptr);
}

void OrderHandlerUI::ShowOrder() {
    ClearOderTransform();
    for (const auto& item : orderHandler->orderItems) {
        if (!item) continue;
        // Each item takes the first free slot; items beyond the last slot are not shown.
        for (std::size_t i = 0; i < orderSlots.size(); ++i)
            if (orderSlots[i] && orderSlots[i]->IsEmpty()) {
                orderSlots[i]->SetSlotImage(item->Icon());
                shownItems_[i] = item.get();
                break;
            }
    }
    // The bento may already hold items when the order appears.
    TickOffPlaced();
}

// Each item in the bento ticks off one slot of that item, in slot order; the same working copy
// is the same item, as the match test has it.
void OrderHandlerUI::TickOffPlaced() {
    auto* gm = GameManager::Instance;
    if (!gm || !gm->bentoHandler) return;
    ItemTally inBento = TallyItems(gm->bentoHandler->GetItemsInBento());
    for (std::size_t i = 0; i < orderSlots.size() && i < shownItems_.size(); ++i) {
        if (!orderSlots[i]) continue;
        // The tally is a local copy, used up slot by slot. With slots A, A, B and a bento of A, B,
        // the first A and the B are ticked. A null item adds an entry of 0, and the reference is
        // used before the next look-up can move the entries.
        int& left = inBento[shownItems_[i]];
        bool placed = shownItems_[i] && left > 0;
        if (placed) --left;
        orderSlots[i]->SetPlaced(placed);
    }
}

void OrderHandlerUI::ReportState(Json& state) const {
    Json slots = Json::array();
    for (const OrderSlot* slot : orderSlots)
        if (slot)
            slots.push_back({{"picture", slot->IsEmpty() ? Json() : Json(slot->slotImage->sprite)},
                             {"placed", slot->IsPlaced()}});
    state["orderView"] = slots;
}

void OrderHandlerUI::Update(float dt) {
    auto* gm = GameManager::Instance;
    // Outside PREPARING the slider keeps its last value.
    if (gm && orderHandler && orderTimerSlider &&
        gm->currentState == GameManager::GameState::PREPARING)
        orderTimerSlider->SetValue(orderHandler->orderCurrentTimer);
    if (enableDeliveryTimer) UpdateDeliveryTimer(dt);
}

void OrderHandlerUI::UpdateDeliveryTimer(float dt) {
    auto* gm = GameManager::Instance;
    float length = gm ? gm->bentoDeliveryAnimationTimer : 2;
    // The fill uses the time before this frame: 0.5 of 2 seconds shows 0.25. A length of 0 shows
    // full and ends at once, without a division.
    if (deliveryTimerFilledImage)
        deliveryTimerFilledImage->fillAmount = length > 0 ? deliveryTimerValue / length : 1;
    deliveryTimerValue += dt;
    if (deliveryTimerValue < length) return;
    enableDeliveryTimer = false;
    if (Node* window = DeliveryWindow(deliveryTimerFilledImage))
        if (auto* animation = window->GetComponent<AnimateWindowOpenClose>())
            animation->DisableObject();
    // The next success counts from 0 again.
    deliveryTimerValue = 0;
}

}  // namespace kb

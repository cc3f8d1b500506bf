#include "orders/OrderHandlerUI.h"

#include "core/GameManager.h"
#include "engine/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "orders/OrderHandler.h"
#include "orders/OrderSlot.h"
#include "effects/AnimateWindowOpenClose.h"

namespace kb {

namespace {
Node* DeliveryWindow(Image* bar) {
    Node* parent = bar ? bar->node().parent() : nullptr;
    return parent ? parent->parent() : nullptr;
}
}  // namespace

void OrderHandlerUI::Start() {
    if (auto* gm = GameManager::Instance) orderHandler = gm->orderHandler;
    if (!orderHandler) return;
    if (orderTimerSlider) orderTimerSlider->maxValue = orderHandler->orderDefaultTimer;
    generated_ = orderHandler->onOrderGenerated.Subscribe(
        [this](Component*, const OrderHandler::OrderGenerated&) { ShowOrder(); });
    cleared_ = orderHandler->onOrderClear.Subscribe([this](Component*, const EmptyRecord&) { ClearOderTransform(); });
    success_ = orderHandler->onOrderSucessfull.Subscribe([this](Component*, const EmptyRecord&) {
        enableDeliveryTimer = true;
        if (Node* window = DeliveryWindow(deliveryTimerFilledImage)) window->SetActive(true);
    });
}

void OrderHandlerUI::ClearOderTransform() {
    for (OrderSlot* slot : orderSlots)
        if (slot) slot->SetSlotImage("");
}

void OrderHandlerUI::ShowOrder() {
    ClearOderTransform();
    for (const auto& item : orderHandler->orderItems) {
        if (!item) continue;
        for (OrderSlot* slot : orderSlots)
            if (slot && slot->IsEmpty()) {
                slot->SetSlotImage(item->Icon());
                break;
            }
    }
}

void OrderHandlerUI::Update(float dt) {
    auto* gm = GameManager::Instance;
    if (gm && orderHandler && orderTimerSlider && gm->currentState == GameManager::GameState::PREPARING)
        orderTimerSlider->SetValue(orderHandler->orderCurrentTimer);
    if (enableDeliveryTimer) UpdateDeliveryTimer(dt);
}

void OrderHandlerUI::UpdateDeliveryTimer(float dt) {
    auto* gm = GameManager::Instance;
    float length = gm ? gm->bentoDeliveryAnimationTimer : 2;
    if (deliveryTimerFilledImage) deliveryTimerFilledImage->fillAmount = length > 0 ? deliveryTimerValue / length : 1;
    deliveryTimerValue += dt;
    if (deliveryTimerValue < length) return;
    enableDeliveryTimer = false;
    if (Node* window = DeliveryWindow(deliveryTimerFilledImage))
        if (auto* animation = window->GetComponent<AnimateWindowOpenClose>()) animation->DisableObject();
    deliveryTimerValue = 0;
}

}  // namespace kb

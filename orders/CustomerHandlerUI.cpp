#include "orders/CustomerHandlerUI.h"

#include "core/GameManager.h"
#include "engine/widgets/Image.h"
#include "orders/OrderHandler.h"

namespace kb {

void CustomerHandlerUI::Start() {
    auto* gm = GameManager::Instance;
    if (!gm) return;
    orderHandler = gm->orderHandler;
    customerHandler = gm->customerHandler;
    // The delivery cue's length arrives with the delivery animations; until then the face hides
    // as soon as the order is cleared.
    timerWaitDeliveryBento = 0;
    if (customerHandler)
        changed_ = customerHandler->onCustomerChanged.Subscribe(
            [this](Component*, const CustomerHandler::CustomerChange& e) {
                Show(e.customer != nullptr);
                if (!e.customer) return;
                customerSO = e.customer;
                SetCustomerSprite(customerSO->normal);
            });
    if (!orderHandler) return;
    auto face = [this](std::string CustomerSOBuilder::*which) {
        return [this, which](Component*, const EmptyRecord&) {
            if (customerSO) SetCustomerSprite((*customerSO).*which);
        };
    };
    late_ = orderHandler->onOrderLate.Subscribe(face(&CustomerSOBuilder::sad));
    success_ = orderHandler->onOrderSucessfull.Subscribe(face(&CustomerSOBuilder::happy));
    failed_ = orderHandler->onOrderFailed.Subscribe(face(&CustomerSOBuilder::sad));
    cleared_ = orderHandler->onOrderClear.Subscribe(
        [this](Component*, const EmptyRecord&) { StartRoutine(HideAfterDelivery()); });
}

void CustomerHandlerUI::SetCustomerSprite(const std::string& image) {
    if (customerImage) customerImage->sprite = image;
}

void CustomerHandlerUI::Show(bool visible) {
    if (customerImage) customerImage->color = Color{1, 1, 1, visible ? 1.0f : 0.0f};
}

Routine CustomerHandlerUI::HideAfterDelivery() {
    co_await WaitRealSeconds(timerWaitDeliveryBento);
    Show(false);
}

}  // namespace kb

/*
 * Shows the current customer's face by swapping one image's sprite and alpha. The customer
 * handler's change event brings the record, which is kept in customerSO; the order events then
 * choose a picture from it. Failure and clearing also start routines that wait in real time before
 * they stop the angry cue or hide the face.
 */
#include "orders/CustomerHandlerUI.h"

#include "core/GameManager.h"
#include "engine/widgets/Image.h"
#include "orders/AnimationsEnabler.h"
#include "orders/OrderHandler.h"

namespace kb {

void CustomerHandlerUI::Start() {
    auto* gm = GameManager::Instance;
    if (!gm) return;
    orderHandler = gm->orderHandler;
    customerHandler = gm->customerHandler;
    // The face leaves 0.3 of the delivery cue's length after the order is cleared.
    const float cue = AnimationsEnabler::Instance
                          ? AnimationsEnabler::Instance->GetDeliveryAnimationsLenght()
                          : 0;
    // Worked out once, at Start: a cue of 2 seconds gives 2 - 1.4 = 0.6 seconds.
    timerWaitDeliveryBento = cue + cue * -0.7f;
    if (customerHandler)
        changed_ = customerHandler->onCustomerChanged.Subscribe(
            [this](Component*, const CustomerHandler::CustomerChange& e) {
                // A null customer hides the face but leaves customerSO at the last one, so the
                // record stays available to the order events that follow.
                Show(e.customer != nullptr);
                if (!e.customer) return;
                customerSO = e.customer;
                SetCustomerSprite(customerSO->normal);
            });
    if (!orderHandler) return;
    // Builds a handler for one picture field. The record is looked up when the event comes, not
    // when the handler is made, so one subscription serves every later customer.
    auto face = [this](std::string CustomerSOBuilder::*which) {
        return [this, which](Component*, const EmptyRecord&) {
            if (customerSO) SetCustomerSprite((*customerSO).*which);
        };
    };
    late_ = orderHandler->onOrderLate.Subscribe(face(&CustomerSOBuilder::sad));
    success_ = orderHandler->onOrderSucessfull.Subscribe(
        [happy = face(&CustomerSOBuilder::happy)](Component* sender, const EmptyRecord& e) {
            happy(sender, e);
            if (AnimationsEnabler::Instance) AnimationsEnabler::Instance->StopAngryAnimation();
        });
    failed_ = orderHandler->onOrderFailed.Subscribe(
        [this, sad = face(&CustomerSOBuilder::sad)](Component* sender, const EmptyRecord& e) {
            sad(sender, e);
            StartRoutine(AngryWhileFailed());
        });
    cleared_ = orderHandler->onOrderClear.Subscribe(
        [this](Component*, const EmptyRecord&) { StartRoutine(HideAfterDelivery()); });
}

void CustomerHandlerUI::SetCustomerSprite(const std::string& image) {
    if (customerImage) customerImage->sprite = image;
}

void CustomerHandlerUI::Show(bool visible) {
    // Visibility is the alpha alone: the image stays active and keeps its sprite while hidden.
    if (customerImage) customerImage->color = Color{1, 1, 1, visible ? 1.0f : 0.0f};
}

Routine CustomerHandlerUI::AngryWhileFailed() {
    auto* cues = AnimationsEnabler::Instance;
    if (!cues) co_return;
    cues->PlayAngryAnimation();
    co_await WaitRealSeconds(cues->GetAngryAnimationLenght());
    // Instance is read again because the enabler may have gone during the wait.
    if (AnimationsEnabler::Instance) AnimationsEnabler::Instance->StopAngryAnimation();
}

Routine CustomerHandlerUI::HideAfterDelivery() {
    co_await WaitRealSeconds(timerWaitDeliveryBento);
    Show(false);
}

}  // namespace kb

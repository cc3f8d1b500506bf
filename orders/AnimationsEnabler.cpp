/*
 * Shows an order's visual cues in answer to events. Start tells the game manager how long the
 * delivery cue lasts and subscribes to the order and customer handlers; a success then starts a
 * routine that waits, shows the delivery cues and empties the bento, while lateness and a customer
 * change switch the angry cue on and off. Start needs the game manager and its handlers to be in
 * place, as it does not look for them again.
 */
#include "orders/AnimationsEnabler.h"

#include "core/GameManager.h"
#include "effects/PlayAudio.h"
#include "engine/Node.h"
#include "engine/widgets/Animator.h"
#include "orders/BentoHandler.h"
#include "orders/CustomerHandler.h"
#include "orders/OrderHandler.h"

namespace kb {

namespace {

void Show(Node* cue, bool visible) {
    if (cue) cue->SetActive(visible);
}

bool Visible(const Node* cue) {
    return cue && cue->activeSelf();
}

}  // namespace

void AnimationsEnabler::Start() {
    auto* gm = GameManager::Instance;
    if (!gm) return;
    // Handed over once, so clips added to the animator after Start do not change the length the
    // game manager holds.
    gm->SetDeliveryCueLength(GetDeliveryAnimationsLenght());
    if (auto* orders = gm->orderHandler) {
        success_ = orders->onOrderSucessfull.Subscribe(
            [this](Component*, const EmptyRecord&) { StartRoutine(DeliverySequence()); });
        late_ = orders->onOrderLate.Subscribe(
            [this](Component*, const EmptyRecord&) { PlayAngryAnimation(); });
    }
    if (auto* customers = gm->customerHandler)
        customerChanged_ = customers->onCustomerChanged.Subscribe(
            [this](Component*, const CustomerHandler::CustomerChange&) { StopAngryAnimation(); });
}

void AnimationsEnabler::PlayAngryAnimation() {
    Show(angryAnimation, true);
}

void AnimationsEnabler::StopAngryAnimation() {
    Show(angryAnimation, false);
}

// The number of clips stands in for seconds: an animator with 2 clips gives 2.0, whatever the
// clips' real durations.
float AnimationsEnabler::ClipCount(const Node* cue) {
    const Animator* animator = cue ? cue->GetComponent<Animator>() : nullptr;
    return animator ? static_cast<float>(animator->clips.size()) : 0.0f;
}

float AnimationsEnabler::GetDeliveryAnimationsLenght() const {
    return ClipCount(bentoClosingAnimation);
}

float AnimationsEnabler::GetAngryAnimationLenght() const {
    return ClipCount(angryAnimation);
}

Routine AnimationsEnabler::DeliverySequence() {
    auto* gm = GameManager::Instance;
    co_await WaitRealSeconds(gm ? gm->bentoDeliveryAnimationTimer : 0);
    // Fetched again because the manager may have changed or gone during the wait; the pointer from
    // before it must not be used.
    gm = GameManager::Instance;
    onBentoDelivered.Raise(this, {});
    Show(bentoClosingAnimation, true);
    Show(heartAnimation, true);
    Show(coinReceivingAnimation, true);
    if (PlayAudio::Instance) PlayAudio::Instance->PlayCashSFX();
    // Emptying comes last, after the cues are shown, and raises the bento's cleared event, on
    // which the bento's pictures are removed.
    if (gm && gm->bentoHandler) gm->bentoHandler->ClearBento();
}

void AnimationsEnabler::ReportState(Json& state) const {
    state["cues"] = {{"angry", Visible(angryAnimation)},
                     {"heart", Visible(heartAnimation)},
                     {"bentoClosing", Visible(bentoClosingAnimation)},
                     {"coins", Visible(coinReceivingAnimation)}};
}

}  // namespace kb

#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/StateReporter.h"

namespace kb {

class Image;
struct ItemSOBuilder;
class OrderHandler;
class OrderSlot;
class Slider;

// The order window: the ordered items in their slots, ticked off as they go into the bento, the
// order timer, and after a success the short delivery timer.
class OrderHandlerUI : public Component, public StateReporter {
public:
    OrderHandler* orderHandler = nullptr;
    Slider* orderTimerSlider = nullptr;         // scene-set
    std::vector<OrderSlot*> orderSlots;         // scene-set, in display order
    Image* deliveryTimerFilledImage = nullptr;  // its grandparent is the delivery-timer window
    bool enableDeliveryTimer = false;
    float deliveryTimerValue = 0;

    void Start() override;
    void Update(float dt) override;
    void ClearOderTransform();

    void ReportState(Json& state) const override;

private:
    void ShowOrder();
    void TickOffPlaced();
    void UpdateDeliveryTimer(float dt);

    std::vector<const ItemSOBuilder*> shownItems_;  // the item of each slot, null when empty
    Subscription generated_, cleared_, success_, added_, removed_, bentoCleared_;
};

}  // namespace kb

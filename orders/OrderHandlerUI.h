#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"

namespace kb {

class Image;
class OrderHandler;
class OrderSlot;
class Slider;

// The order window: the ordered items in their slots, the order timer, and after a success the
// short delivery timer.
class OrderHandlerUI : public Component {
public:
    OrderHandler* orderHandler = nullptr;
    Slider* orderTimerSlider = nullptr;     // scene-set
    std::vector<OrderSlot*> orderSlots;     // scene-set, in display order
    Image* deliveryTimerFilledImage = nullptr;  // its grandparent is the delivery-timer window
    bool enableDeliveryTimer = false;
    float deliveryTimerValue = 0;

    void Start() override;
    void Update(float dt) override;
    void ClearOderTransform();

private:
    void ShowOrder();
    void UpdateDeliveryTimer(float dt);

    Subscription generated_, cleared_, success_;
};

}  // namespace kb

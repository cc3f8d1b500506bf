#pragma once

#include "engine/Routine.h"
#include "orders/CustomerHandler.h"

namespace kb {

class Image;

// The customer's face at the counter: normal while waiting, sad when late or failed, happy on
// success, hidden a moment after the order is cleared.
class CustomerHandlerUI : public Component {
public:
    Image* customerImage = nullptr;  // scene-set
    CustomerRef customerSO;
    float timerWaitDeliveryBento = 0;
    OrderHandler* orderHandler = nullptr;
    CustomerHandler* customerHandler = nullptr;

    void Start() override;
    void SetCustomerSprite(const std::string& image);

private:
    void Show(bool visible);
    Routine HideAfterDelivery();
    Routine AngryWhileFailed();  // the angry cue for its clip count in seconds

    Subscription changed_, late_, success_, failed_, cleared_;
};

}  // namespace kb

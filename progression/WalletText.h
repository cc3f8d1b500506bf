#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace kb {

class Text;

// A label on its node that shows the balance and follows it: the wallet of a window that covers
// the shop's.
class WalletText : public Component {
public:
    void Start() override;

private:
    Text* label_ = nullptr;
    Subscription money_;
};

}  // namespace kb

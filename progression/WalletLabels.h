#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace kb {

class Text;

// Money, level and experience as plain labels, following the wallet's events.
class WalletLabels : public Component {
public:
    Text* moneyText = nullptr;  // scene-set
    Text* levelText = nullptr;
    Text* xpText = nullptr;

    void Start() override;

private:
    void Refresh();
    Subscription money_, level_, xp_;
};

}  // namespace kb

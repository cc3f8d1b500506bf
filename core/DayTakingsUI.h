#pragma once

#include <cstdint>

#include "core/GameManager.h"

namespace kb {

class Node;
class Text;

// The day's takings beside the wallet while the shop is open: the wallet itself only moves at
// the payout, so every delivery's coins show here, with a small pop.
class DayTakingsUI : public Component {
public:
    Node* badge = nullptr;        // scene-set: shown while the shop is open
    Text* takingsText = nullptr;  // scene-set
    float popScale = 1.3f;        // scene-set: how far the badge swells when the takings grow
    float popSeconds = 0.35f;

    void Start() override;
    void Update(float dt) override;

private:
    void Show(std::int32_t takings);

    std::int32_t shown_ = -1;
    Subscription translated_;
};

}  // namespace kb

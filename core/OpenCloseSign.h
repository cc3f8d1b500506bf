#pragma once

#include "core/GameManager.h"
#include "engine/Tween.h"

namespace kb {

class Node;

// The sign hanging in the shop: tapped while the shop is closed it opens the start-day window;
// it swings away while a day runs and comes back when the day is over.
class OpenCloseSign : public Component, public StateReporter {
public:
    Node* sign = nullptr;  // scene-set, holds the button
    Node* startDayWindow = nullptr;
    Node* clickIndicator = nullptr;
    bool signState = true;
    bool canClick = false;
    float rotateSpeed = 0.5f;     // seconds
    float moveSpeed = 0.7f;       // seconds
    float visiblePosition = 40;   // local height of the shown sign
    float hiddenPosition = -175;  // local height of the put-away sign

    void Start() override;
    void Update(float dt) override;

    void OnSignClicked();
    void ShowSign();
    void HideSign();

    void ReportState(Json& state) const override;

private:
    // Heights grow upwards; the canvas's y grows downwards.
    TweenId MoveTo(float height);
    Subscription stateChanged_, endDay_;
};

}  // namespace kb

#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/SingleInstance.h"
#include "engine/StateReporter.h"

namespace kb {

class Node;

// The visual cues of an order. After a success, bentoDeliveryAnimationTimer real seconds later:
// the administrator's happy line, the bento closing, a heart and coins, the till, and the bento
// emptied. An order running late shows the angry cue over the customer until the customer
// changes. The cue objects start hidden; the delivery cues hide themselves through their own
// animations.
class AnimationsEnabler : public Component,
                          public SingleInstance<AnimationsEnabler>,
                          public StateReporter {
public:
    Node* angryAnimation = nullptr;  // scene-set
    Node* heartAnimation = nullptr;
    Node* bentoClosingAnimation = nullptr;
    Node* coinReceivingAnimation = nullptr;

    // A delivered bento, as its cues begin: the administrator's happy line plugs in here.
    Event<EmptyRecord> onBentoDelivered;

    ~AnimationsEnabler() override { UnregisterInstance(this); }
    void Awake() override { RegisterInstance(this); }
    void Start() override;

    void PlayAngryAnimation();
    void StopAngryAnimation();
    // Clip counts of the bento-closing and angry cues' animators (0 without one), used by the
    // day cycle and the customer view as lengths in seconds.
    float GetDeliveryAnimationsLenght() const;
    float GetAngryAnimationLenght() const;

    void ReportState(Json& state) const override;

private:
    Routine DeliverySequence();
    static float ClipCount(const Node* cue);

    Subscription success_, late_, customerChanged_;
};

}  // namespace kb

#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace kb {

class AudioSource;
class Node;
class Text;

// Tells the player an order was lost: when an order times out or is delivered wrong, a "missed"
// cue pops over the customer (its own animation hides it) with a sad sound.
class MissedOrderCue : public Component {
public:
    Node* cue = nullptr;           // scene-set
    Text* caption = nullptr;       // scene-set
    AudioSource* sound = nullptr;  // scene-set

    void Start() override;

    // Shows the cue from the start and plays its sound.
    void Play();

private:
    Subscription failed_, translated_;
};

}  // namespace kb

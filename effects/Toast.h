#pragma once

#include <string>

#include "engine/Component.h"

namespace kb {

class Node;
class Text;

// Shows a node whose animation plays each time it is shown, restarting it when it already shows.
void Replay(Node* node);

// A short message that pops up over the shop and fades by its own animation: hints and
// confirmations that need no window.
class Toast : public Component {
public:
    Text* messageText = nullptr;  // scene-set

    // Shows `message`, restarting the animation when a message is already up.
    void Show(const std::string& message);
};

}  // namespace kb

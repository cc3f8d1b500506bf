#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"

namespace kb {

class Button;
class Node;

// The "back" of the game: Escape (and whatever else is bound to the "Back" action) presses the
// back button of the topmost window shown, as a tap on it would, so that a window whose exits are
// locked stays open. Lives on the canvas, whose children are the windows.
class CloseTopWindow : public Component {
public:
    static constexpr const char* kAction = "Back";

    // Scene-set: each window's back button, a window's inner panels before the window's own.
    std::vector<Button*> backButtons;
    // Scene-set: while one of these shows (the host talking, a sponsor break, the loading
    // cover), back does nothing.
    std::vector<Node*> blockers;

    void Start() override;
    // Presses the back button of the topmost window shown, if it takes a tap; true when pressed.
    bool Back();

private:
    Node* WindowOf(const Node& control) const;
    Subscription performed_;
};

}  // namespace kb

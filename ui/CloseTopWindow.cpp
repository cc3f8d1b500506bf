/*
 * Makes the Escape key press the exit of the topmost open window. Back finds that window from its
 * listed back buttons and invokes the button's own onClick, so closing this way runs the same
 * actions as a tap.
 */
#include "ui/CloseTopWindow.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/widgets/Button.h"

namespace kb {

void CloseTopWindow::Start() {
    InputAction& back = engine().input().BindAction(kAction, Key::Escape);
    performed_ =
        back.performed.Subscribe([this](Component*, const InputActionContext&) { Back(); });
}

// The canvas child that holds `control`: the window it belongs to.
Node* CloseTopWindow::WindowOf(const Node& control) const {
    const Node* at = &control;
    while (at->parent() && at->parent() != &node()) at = at->parent();
    // Null when the climb reaches a root without meeting this node, so controls outside this
    // canvas are ignored.
    return at->parent() ? const_cast<Node*>(at) : nullptr;
}

bool CloseTopWindow::Back() {
    for (Node* blocker : blockers)
        if (blocker && blocker->activeInHierarchy()) return false;
    Node* top = nullptr;
    // The higher sibling index wins: of open windows at 2 and 5, the one at 5 is chosen.
    for (Button* button : backButtons)
        if (Node* window = button ? WindowOf(button->node()) : nullptr;
            window && window->activeInHierarchy() &&
            (!top || window->siblingIndex() > top->siblingIndex()))
            top = window;
    if (!top) return false;
    for (Button* button : backButtons) {
        if (!button || WindowOf(button->node()) != top || !button->node().activeInHierarchy())
            continue;
        // Stops here instead of trying another button, so a locked window is not passed over.
        if (!button->AcceptsInput()) return false;  // its exits are locked
        button->onClick.Invoke();
        return true;
    }
    return false;
}

}  // namespace kb

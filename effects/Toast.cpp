/*
 * Replays a node's animation by hiding and showing it; Toast sets its text first, so the new run
 * starts with it.
 */
#include "effects/Toast.h"

#include "engine/Node.h"
#include "engine/widgets/Text.h"

namespace kb {

void Replay(Node* node) {
    if (!node) return;
    node->SetActive(false);
    node->SetActive(true);
}

void Toast::Show(const std::string& message) {
    SetLabel(messageText, message);
    Replay(&node());
}

}  // namespace kb

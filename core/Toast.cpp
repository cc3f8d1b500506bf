/*
 * Sets the message, then switches the object off and on so that a toast already showing starts
 * over.
 */
#include "core/Toast.h"

#include "engine/Node.h"
#include "engine/widgets/Text.h"

namespace kb {

void Toast::Show(const std::string& message) {
    SetLabel(messageText, message);
    node().SetActive(false);
    node().SetActive(true);
}

}  // namespace kb

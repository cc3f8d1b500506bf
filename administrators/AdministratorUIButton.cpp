/*
 * Opens an administrator's details on a click and covers the button while that administrator is
 * locked. OnEnable rewires the click and rereads the lock state from the handler.
 */
#include "administrators/AdministratorUIButton.h"

#include "administrators/AdministratorHandler.h"
#include "administrators/AdministratorHandlerUI.h"
#include "engine/Node.h"
#include "engine/widgets/Button.h"

namespace kb {

void AdministratorUIButton::OnEnable() {
    if (auto* button = node().GetComponent<Button>()) {
        // Enabling can happen repeatedly; without this, listeners would pile up and one click
        // would open the details several times.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { SelectAdministrator(); });
    }
    if (Node* locked = node().Find("locked")) lockedOverlay = locked;
    CheckLock();
}

void AdministratorUIButton::SelectAdministrator() {
    if (administrator && window) window->EnableAdminDetails(administrator);
}

void AdministratorUIButton::CheckLock() {
    if (lockedOverlay) lockedOverlay->SetActive(!CheckIfIsUnlocked());
}

bool AdministratorUIButton::CheckIfIsUnlocked() const {
    return administratorHandler && administrator &&
           administratorHandler->IsAdminUnlocked(administrator);
}

}  // namespace kb

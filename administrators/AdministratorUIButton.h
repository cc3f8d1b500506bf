#pragma once

#include "engine/Component.h"

namespace kb {

class Administrator;
class AdministratorHandler;
class AdministratorHandlerUI;
class Node;

// One roster button of the administrator window; its child named "locked" covers a locked one.
class AdministratorUIButton : public Component {
public:
    AdministratorHandler* administratorHandler = nullptr;  // scene-set
    Administrator* administrator = nullptr;                // scene-set
    AdministratorHandlerUI* window = nullptr;              // scene-set: the window it opens
    Node* lockedOverlay = nullptr;

    void OnEnable() override;
    void SelectAdministrator();
    void CheckLock();
    bool CheckIfIsUnlocked() const;
};

}  // namespace kb

#pragma once

#include "engine/Component.h"

namespace kb {

class Administrator;
class AdministratorHandlerUI;

// One outfit button of the details, made per outfit when the details open.
class SelectOutfitAdminButton : public Component {
public:
    AdministratorHandlerUI* administratorHandlerUI = nullptr;
    int outfitIndex = 0;
    Administrator* administrator = nullptr;
    bool isUnlocked = false;

    void Start() override;
    void OnClick();
    void HandleLocked();
};

}  // namespace kb

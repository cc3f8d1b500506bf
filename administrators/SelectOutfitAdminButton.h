#pragma once

#include "engine/Component.h"
#include "rewards/UnlockRequest.h"

namespace kb {

class Administrator;
class AdministratorHandlerUI;

// One outfit button of the details, made per outfit when the details open; a locked outfit is
// earned by watching a rewarded video.
class SelectOutfitAdminButton : public Component {
public:
    AdministratorHandlerUI* administratorHandlerUI = nullptr;
    int outfitIndex = 0;
    Administrator* administrator = nullptr;
    bool isUnlocked = false;

    void Start() override;
    // Previews an unlocked outfit; offers a rewarded video for a locked one.
    void OnClick();
    void HandleLocked();

private:
    // The video was watched: the outfit becomes the administrator's, previewed.
    void Earn();

    UnlockRequest video_;
};

}  // namespace kb

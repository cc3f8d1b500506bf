#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"

namespace kb {

class Administrator;
class AdministratorHandler;
class AdministratorUIButton;
class Button;
class Image;
class Node;
class Text;

// The administrator window: every administrator's details with their outfits, choosing the one
// on duty, the window that congratulates on an unlock, and the pictures of the administrator on
// duty on the shop screen.
class AdministratorHandlerUI : public Component {
public:
    AdministratorHandler* administratorHandler = nullptr;
    Image* administratorUIImage = nullptr;   // scene-set: portrait on the side button
    Image* adminGameStoppedImage = nullptr;  // full figure beside the shop while STOPPED
    Node* adminGalleryDetails = nullptr;
    Text* adminNameText = nullptr;
    Text* rewardText = nullptr;
    Image* adminPicture = nullptr;
    Image* unlockedItem = nullptr;
    Text* unlockedItemText = nullptr;  // scene-set: that food's name, price and level
    Button* activationButton = nullptr;
    Node* outfitsButtonsPlace = nullptr;
    Node* selectOutfitButtonTemplate = nullptr;  // child 0: picture, child 1: lock cover
    std::int32_t selectedOutfitIndex = 0;
    Node* adminUnlockedWindow = nullptr;
    Image* adminUnlockedImage = nullptr;
    Text* titleUnlockedAdminWindow = nullptr;
    Text* descriptionUnlockedAdminWindow = nullptr;
    Text* closeUnlockedAdminWindow = nullptr;
    std::vector<AdministratorUIButton*> administratorButtons;
    Event<EmptyRecord> onSelectAdminWindowEnabled, onSelectAdminWindowDisabled,
        onGalleryWindowEnabled;

    void Start() override;

    void EnableAdminDetails(Administrator* administrator);
    void SelectAdmin(Administrator* administrator);
    void SetOutfitAdmin(int index, Administrator* administrator);
    void UpdateAdminSprite(Administrator* administrator);
    void SetStoppedAdminImage();
    void EnableUnlockedAdminWindow(Administrator* administrator);
    void InstatiateOutfitButtons(Administrator* administrator);
    void ClearAdminOutfitsPlace();
    bool CheckIfIsUnlocked(const Administrator* administrator) const;
    void UpdateText();
    void AdminDetailsWindowDisabled() { onSelectAdminWindowDisabled.Raise(this, {}); }
    void GalleryWindowEnabled() { onGalleryWindowEnabled.Raise(this, {}); }

    static int CheckForOutfitIndex(const Administrator* administrator);
    int CheckForOutfitIndexCurrentAdmin() const;

private:
    // The activation button of the shown administrator: "On duty" and at rest when it is the
    // administrator on duty in the outfit shown, else "Activate" when unlocked.
    void UpdateActivationButton();
    Administrator* joined_ = nullptr;  // shown in the window of a newly unlocked administrator
    void UpdateUnlockText();

    Administrator* shownAdministrator_ = nullptr;  // whose details are open
    Subscription changed_, unlocked_, stateChanged_, translated_;
};

}  // namespace kb

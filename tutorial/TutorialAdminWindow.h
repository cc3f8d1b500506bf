#pragma once

#include <cstdint>

#include "tutorial/WindowTutorial.h"

namespace kb {

class AdministratorHandlerUI;

// The staff window's first opening: the host shows the roster, has one administrator's details
// opened and closed, then has the gallery opened; the window's exits stay locked until then.
class TutorialAdminWindow : public WindowTutorial {
public:
    enum class TutorialState : std::int32_t {
        ShowAdmin = 0,
        HowToUnlockAdmin = 1,
        SelectGallery = 2,
        ShowGallery = 3,
    };
    TutorialState currentState = TutorialState::ShowAdmin;
    AdministratorHandlerUI* administratorHandlerUI = nullptr;  // scene-set: raises the steps
    Button* showAdminWindowButton = nullptr;                   // scene-set: the opening controls
    Button* showAdminWindowButtonAdminIcon = nullptr;
    // Scene-set: the controls inside the window.
    Button* showAdminProfilesButton = nullptr;
    Button* showGalleryButton = nullptr;
    Button* closeAdminWindowButton = nullptr;
    Button* closeAdminWindowButton2 = nullptr;
    Button* showFoodMenuButton = nullptr;
    std::vector<Button*> adminsButtons;  // scene-set: one per administrator
    std::vector<std::string> firstIntroduction, aboutAdminWindow, selectGalleryWindow,
        aboutGalleryWindow;

    TutorialAdminWindow();

    void SetTutorialState(TutorialState state) { currentState = state; }
    void InitializeTutorial() override;
    void UpdateText(const GameText& text) override;

    void ReportState(Json& state) const override;

protected:
    const char* FlagKey() const override;
    std::vector<Button*> OpeningControls() const override;

private:
    void OnDetailsOpened();
    void OnDetailsClosed();
    void OnGalleryOpened();
    void SetExitsInteractable(bool interactable);

    Subscription detailsOpened_, detailsClosed_, galleryOpened_;
};

}  // namespace kb

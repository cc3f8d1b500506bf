/*
 * Leads the player through the staff window in four states, moved on by events of
 * administratorHandlerUI. InitializeTutorial, run by a click on an opening control, locks the
 * exits and waits for the details to open. Each handler then sets the state, drops the
 * subscription that called it and, except for the last, subscribes to the next event, so the steps
 * can only follow in order. OnGalleryOpened ends the chain by unlocking the exits and storing the
 * flag.
 */
#include "tutorial/TutorialAdminWindow.h"

#include <array>

#include "administrators/AdministratorHandlerUI.h"
#include "engine/Node.h"
#include "engine/widgets/Button.h"
#include "records/PreferenceKeys.h"
#include "tutorial/TutorialHelper.h"
#include "tutorial/TutorialText.h"

namespace kb {

using State = TutorialAdminWindow::TutorialState;

namespace {

// StateName indexes this by the enum's number, so the order must follow TutorialState:
// SelectGallery is 2 and gives the third name.
constexpr std::array<const char*, 4> kStateNames{"ShowAdmin", "HowToUnlockAdmin", "SelectGallery",
                                                 "ShowGallery"};

// The number of keys sets the number of lines: RebuildDialogues resizes each dialogue to it, so a
// line added in the constructor needs a key here or it is cut.
const std::array<DialogueKeys<TutorialAdminWindow>, 4> kDialogues{{
    {&TutorialAdminWindow::firstIntroduction, {"firstIntroduction1", "firstIntroduction2"}},
    {&TutorialAdminWindow::aboutAdminWindow, {"aboutAdminWindow1", "aboutAdminWindow2"}},
    {&TutorialAdminWindow::selectGalleryWindow, {"selectGalleryWindow"}},
    {&TutorialAdminWindow::aboutGalleryWindow, {"aboutGalleryWindow1", "aboutGalleryWindow2"}},
}};

}  // namespace

// These lines stay in use wherever the translation tables have no text, or an empty one, for the
// matching key.
TutorialAdminWindow::TutorialAdminWindow()
    : firstIntroduction{"Welcome to the admin window, here you can see the admins you have "
                        "unlocked, choose your admin and see what you need to unlock others.",
                        "Go ahead, click in any admin to see what takes to unlock."},
      aboutAdminWindow{"Here you can see what it takes to unlock an admin, also can active your "
                       "aquired admins.",
                       "Each admin has a bonus that you can see on this window."},
      selectGalleryWindow{
          "Now please, select the 'Memories' button to see about gallery pictures."},
      aboutGalleryWindow{"Here you can see what what pictures you have unlocked.",
                         "Remember that each admin unlocks different pictures."} {}

const char* TutorialAdminWindow::FlagKey() const {
    return PreferenceKeys::tutorialAdminWindow;
}

std::vector<Button*> TutorialAdminWindow::OpeningControls() const {
    return {showAdminWindowButton, showAdminWindowButtonAdminIcon};
}

// The dialogue box holds its own copy of the lines, so a dialogue already open keeps its old
// language until the next UpdateDialogue.
void TutorialAdminWindow::UpdateText(const GameText& text) {
    RebuildDialogues(*this, kDialogues, text);
}

// The gallery button is left out because it is unlocked one step before the exits.
void TutorialAdminWindow::SetExitsInteractable(bool interactable) {
    SetInteractable({showAdminProfilesButton, closeAdminWindowButton, closeAdminWindowButton2,
                     showFoodMenuButton},
                    interactable);
}

void TutorialAdminWindow::InitializeTutorial() {
    UpdateDialogue(firstIntroduction);
    if (helper)
        for (Button* button : adminsButtons)
            if (button) helper->PlacePointingHand(button->node(), false);
    SetExitsInteractable(false);
    // Locked so that the gallery cannot be opened before the details have been seen and closed.
    SetInteractable({showGalleryButton}, false);
    if (helper) helper->ChangeTutorialCharacterState(true);
    if (administratorHandlerUI)
        detailsOpened_ = administratorHandlerUI->onSelectAdminWindowEnabled.Subscribe(
            [this](Component*, const EmptyRecord&) { OnDetailsOpened(); });
}

// Runs only from a subscription to administratorHandlerUI, which is why the pointer is used here
// without a check.
void TutorialAdminWindow::OnDetailsOpened() {
    SetTutorialState(State::HowToUnlockAdmin);
    detailsOpened_.Reset();
    detailsClosed_ = administratorHandlerUI->onSelectAdminWindowDisabled.Subscribe(
        [this](Component*, const EmptyRecord&) { OnDetailsClosed(); });
    UpdateDialogue(aboutAdminWindow);
    for (Button* button : adminsButtons)
        if (button) TutorialHelper::RemovePointingHands(button->node());
}

void TutorialAdminWindow::OnDetailsClosed() {
    SetTutorialState(State::SelectGallery);
    detailsClosed_.Reset();
    galleryOpened_ = administratorHandlerUI->onGalleryWindowEnabled.Subscribe(
        [this](Component*, const EmptyRecord&) { OnGalleryOpened(); });
    UpdateDialogue(selectGalleryWindow);
    // The next step waits for the gallery, so its button must work from here on while the exits
    // stay locked.
    SetInteractable({showGalleryButton}, true);
    if (helper && showGalleryButton) helper->PlacePointingHand(showGalleryButton->node(), false);
}

void TutorialAdminWindow::OnGalleryOpened() {
    SetTutorialState(State::ShowGallery);
    galleryOpened_.Reset();
    if (showGalleryButton) TutorialHelper::RemovePointingHands(showGalleryButton->node());
    UpdateDialogue(aboutGalleryWindow);
    SetExitsInteractable(true);
    MarkDone();
}

void TutorialAdminWindow::ReportState(Json& state) const {
    state["tutorial"]["adminWindow"] = StateName(currentState, kStateNames);
}

}  // namespace kb

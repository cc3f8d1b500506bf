/*
 * Ties the type and field names used in scene files to C++ members of the tutorial components. The
 * strings are separate from the member names: renaming a member leaves scene files valid, while
 * changing a string cuts off the scenes that use it. State that the tutorials build for
 * themselves, such as currentState, the dialogue lines and the helper pointer, is not registered.
 */
#include "tutorial/TutorialComponents.h"

#include "administrators/AdministratorHandlerUI.h"
#include "engine/ComponentRegistry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialAdminWindow.h"
#include "tutorial/TutorialHelper.h"
#include "tutorial/TutorialPurchaseCustomization.h"
#include "tutorial/TutorialSelectCustomization.h"

namespace kb {

void RegisterTutorialComponents(ComponentRegistry& r) {
    // TutorialHelper::Start attaches the tap listener to dialogueBoxButton once, so that field
    // must be set before Start runs. The pointingHand node is a template that PlacePointingHand
    // clones.
    r.Register<TutorialHelper>("TutorialHelper")
        .Field("tutorialWindow", &TutorialHelper::tutorialWindow)
        .Field("dialogueBoxWindow", &TutorialHelper::dialogueBoxWindow)
        .Field("dialogueBox", &TutorialHelper::dialogueBox)
        .Field("dialogueBoxButton", &TutorialHelper::dialogueBoxButton)
        .Field("tutorialTalkCharacter", &TutorialHelper::tutorialTalkCharacter)
        .Field("pointingHand", &TutorialHelper::pointingHand)
        .Field("overlayDim", &TutorialHelper::overlayDim);
    // The two staff window buttons are registered here and again for TutorialAdminWindow. Each
    // component holds its own pointers, so a scene sets them on both.
    r.Register<Tutorial>("Tutorial")
        .Field("orderItemsWindow", &Tutorial::orderItemsWindow)
        .Field("orderTimerSlider", &Tutorial::orderTimerSlider)
        .Field("dayTimer", &Tutorial::dayTimer)
        .Field("showMenuButton", &Tutorial::showMenuButton)
        .Field("showAdminWindowButton", &Tutorial::showAdminWindowButton)
        .Field("showAdminWindowButtonAdminIcon", &Tutorial::showAdminWindowButtonAdminIcon)
        .Field("showStoreWindowButton", &Tutorial::showStoreWindowButton)
        .Field("showCustomizationWindowButton", &Tutorial::showCustomizationWindowButton)
        .Field("showMiniRoomButton", &Tutorial::showMiniRoomButton)
        .Field("showGalleryWindowButton", &Tutorial::showGalleryWindowButton)
        .Field("adminNearBentoImage", &Tutorial::adminNearBentoImage)
        .Field("startDayWindow", &Tutorial::startDayWindow)
        .Field("dialogueBoxCentrePosition", &Tutorial::dialogueBoxCentrePosition)
        .Field("dialogueBoxAsidePosition", &Tutorial::dialogueBoxAsidePosition);
    // dialogueBoxPosition is inherited from WindowTutorial, which is abstract and has no entry of
    // its own, so each window tutorial registers it again. It starts at (0, -15) until a scene
    // value replaces it. adminsButtons is a list, unlike the single pointers beside it, and its
    // null entries are skipped.
    r.Register<TutorialAdminWindow>("TutorialAdminWindow")
        .Field("dialogueBoxPosition", &TutorialAdminWindow::dialogueBoxPosition)
        .Field("administratorHandlerUI", &TutorialAdminWindow::administratorHandlerUI)
        .Field("showAdminWindowButton", &TutorialAdminWindow::showAdminWindowButton)
        .Field("showAdminWindowButtonAdminIcon",
               &TutorialAdminWindow::showAdminWindowButtonAdminIcon)
        .Field("showAdminProfilesButton", &TutorialAdminWindow::showAdminProfilesButton)
        .Field("showGalleryButton", &TutorialAdminWindow::showGalleryButton)
        .Field("closeAdminWindowButton", &TutorialAdminWindow::closeAdminWindowButton)
        .Field("closeAdminWindowButton2", &TutorialAdminWindow::closeAdminWindowButton2)
        .Field("showFoodMenuButton", &TutorialAdminWindow::showFoodMenuButton)
        .Field("adminsButtons", &TutorialAdminWindow::adminsButtons);
    // showPurchaseItemButton starts the tutorial when clicked; the two close buttons are the ones
    // locked when the gift is given.
    r.Register<TutorialPurchaseCustomization>("TutorialPurchaseCustomization")
        .Field("dialogueBoxPosition", &TutorialPurchaseCustomization::dialogueBoxPosition)
        .Field("showPurchaseItemButton", &TutorialPurchaseCustomization::showPurchaseItemButton)
        .Field("showCloseButton", &TutorialPurchaseCustomization::showCloseButton)
        .Field("showCloseButton2", &TutorialPurchaseCustomization::showCloseButton2);
    // Without showCustomizeButton this tutorial has no control to start from, as it is the only
    // one OpeningControls returns.
    r.Register<TutorialSelectCustomization>("TutorialSelectCustomization")
        .Field("dialogueBoxPosition", &TutorialSelectCustomization::dialogueBoxPosition)
        .Field("showCustomizeButton", &TutorialSelectCustomization::showCustomizeButton)
        .Field("showCloseButton", &TutorialSelectCustomization::showCloseButton);
}

}  // namespace kb

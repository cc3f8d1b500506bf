#include "tutorial/TutorialComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialHelper.h"

namespace kb {

void RegisterTutorialComponents(ComponentRegistry& r) {
    r.Register<TutorialHelper>("TutorialHelper")
        .Field("tutorialWindow", &TutorialHelper::tutorialWindow)
        .Field("dialogueBoxWindow", &TutorialHelper::dialogueBoxWindow)
        .Field("dialogueBox", &TutorialHelper::dialogueBox)
        .Field("dialogueBoxButton", &TutorialHelper::dialogueBoxButton)
        .Field("tutorialTalkCharacter", &TutorialHelper::tutorialTalkCharacter)
        .Field("pointingHand", &TutorialHelper::pointingHand);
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
        .Field("dialogueBoxCentrePosition", &Tutorial::dialogueBoxCentrePosition)
        .Field("dialogueBoxAsidePosition", &Tutorial::dialogueBoxAsidePosition);
}

}  // namespace kb

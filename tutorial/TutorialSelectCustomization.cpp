/*
 * Explains the customization window in a single step. The first click on its opening control shows
 * the introduction and stores the flag straight away, so nothing waits for the lines to be read
 * and no events are subscribed to here.
 */
#include "tutorial/TutorialSelectCustomization.h"

#include <array>

#include "records/PreferenceKeys.h"
#include "tutorial/TutorialHelper.h"
#include "tutorial/TutorialText.h"

namespace kb {

namespace {

// Three keys for the three lines of the constructor; RebuildDialogues resizes the dialogue to this
// count.
const std::array<DialogueKeys<TutorialSelectCustomization>, 1> kDialogues{{
    {&TutorialSelectCustomization::firstIntroduction,
     {"firstIntroductionCustomizationSelect1", "firstIntroductionCustomizationSelect2",
      "firstIntroductionCustomizationSelect3"}},
}};

}  // namespace

TutorialSelectCustomization::TutorialSelectCustomization()
    : firstIntroduction{
          "Hey, here you can select objects you have purchased to customize to your liking.",
          "The buttons at the top are the categories of items, and the ones below are the items "
          "you have from that category.",
          "If you need any more items to customize then you must check the shop for the items."} {}

const char* TutorialSelectCustomization::FlagKey() const {
    return PreferenceKeys::tutorialCustomizeWindow;
}

std::vector<Button*> TutorialSelectCustomization::OpeningControls() const {
    return {showCustomizeButton};
}

void TutorialSelectCustomization::UpdateText(const GameText& text) {
    RebuildDialogues(*this, kDialogues, text);
}

void TutorialSelectCustomization::InitializeTutorial() {
    UpdateDialogue(firstIntroduction);
    SetTutorialState(TutorialState::HowToCustomize);
    SetInteractable({showCloseButton}, true);  // the lines may be left unread
    // Done even if the player leaves at the first line: the next opening shows no introduction.
    MarkDone();
}

void TutorialSelectCustomization::ReportState(Json& state) const {
    // A fixed name is enough, as TutorialState has a single value.
    state["tutorial"]["customizeWindow"] = "HowToCustomize";
}

}  // namespace kb

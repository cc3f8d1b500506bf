/*
 * Gives window tutorials their common life: Start hooks the opening controls, a click runs
 * InitializeTutorial, and MarkDone stores the flag that keeps later runs from hooking them.
 */
#include "tutorial/WindowTutorial.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "i18n/TranslatedLabels.h"
#include "i18n/TranslationHandler.h"
#include "tutorial/TutorialHelper.h"

namespace kb {

void WindowTutorial::Start() {
    helper = TutorialHelper::Instance;
    // Subscribed before the IsDone check, so the texts follow the language even for a finished
    // tutorial.
    translated_ = OnTranslationUpdated([this] {
        if (auto* translations = TranslationHandler::Instance) UpdateText(translations->gameText);
    });
    if (IsDone()) return;
    bound_ = true;
    // Runs after the control's own actions, so the window is already open.
    for (Button* control : OpeningControls())
        if (control)
            control->onClick.AddListener([this] {
                // The listener stays attached after MarkDone, so bound_ is what silences it; until
                // then each opening starts again from the first step.
                if (bound_) InitializeTutorial();
            });
}

void WindowTutorial::UpdateDialogue(const std::vector<std::string>& dialogue) {
    if (!helper) return;
    helper->ChangeDialogueBoxPosition(dialogueBoxPosition.x, dialogueBoxPosition.y);
    helper->UpdateDialogue(dialogue);
}

bool WindowTutorial::IsDone() const {
    return engine().prefs().HasKey(FlagKey());
}

void WindowTutorial::MarkDone() {
    bound_ = false;
    engine().prefs().SetInt(FlagKey(), 1);
    Log::Info(std::string("Tutorial done: ") + FlagKey());
}

}  // namespace kb

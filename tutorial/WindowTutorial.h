#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/StateReporter.h"
#include "i18n/GameText.h"

namespace kb {

class Button;
class TutorialHelper;

// What the three window tutorials share: each runs the first time its window is opened, talks
// through the shared dialogue box, and stores its flag when done so that it never runs again.
class WindowTutorial : public Component, public StateReporter {
public:
    TutorialHelper* helper = nullptr;
    // Scene-set: where the dialogue box stands while this window is explained.
    Vec2 dialogueBoxPosition{0, -15};

    void Start() override;

    // The window was opened: the tutorial's first step.
    virtual void InitializeTutorial() = 0;
    // Rebuilds the dialogues from the current language's texts.
    virtual void UpdateText(const GameText& text) = 0;
    void UpdateDialogue(const std::vector<std::string>& dialogue);
    // Whether this tutorial has been done, now or in an earlier run.
    bool IsDone() const;

protected:
    // The stored flag of this tutorial.
    virtual const char* FlagKey() const = 0;
    // The controls that open the window.
    virtual std::vector<Button*> OpeningControls() const = 0;
    // Stores the flag and stops running at the next opening of the window.
    void MarkDone();

private:
    bool bound_ = false;
    Subscription translated_;
};

}  // namespace kb

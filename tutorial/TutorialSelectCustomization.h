#pragma once

#include <cstdint>

#include "tutorial/WindowTutorial.h"

namespace kb {

// The customization window's first opening: the host explains it in three lines; it counts as
// done at once, so the window may be closed at any time.
class TutorialSelectCustomization : public WindowTutorial {
public:
    enum class TutorialState : std::int32_t { HowToCustomize = 0 };

    TutorialState currentState = TutorialState::HowToCustomize;
    Button* showCustomizeButton = nullptr;  // scene-set: opens the window
    Button* showCloseButton = nullptr;      // scene-set: its close control, never locked
    std::vector<std::string> firstIntroduction;

    TutorialSelectCustomization();

    void SetTutorialState(TutorialState state) { currentState = state; }
    void InitializeTutorial() override;
    void UpdateText(const GameText& text) override;

    void ReportState(Json& state) const override;

protected:
    const char* FlagKey() const override;
    std::vector<Button*> OpeningControls() const override;
};

}  // namespace kb

#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"

namespace kb {

struct InputActionContext;

// Saves pictures of the game as ScreenShots/ScreenShot<N>.png in the data folder, numbered by a
// stored counter that keeps rising across runs: from the screenshot button, F8 (on release) and
// the End, F9 and F10 developer keys (4, 8 and 16 times the screen size).
class ScreenShotHandler : public Component {
public:
    struct ScreenShotTaken {
        int number = 0;
    };

    static inline ScreenShotHandler* instance = nullptr;  // the most recently created
    static constexpr const char* kFolder = "ScreenShots";
    // Larger captures would need gigabytes; they are drawn at most this many pixels a side.
    static constexpr int kMaxSide = 8192;

    bool takeScreenshotNextFrame = false;
    std::string screenShotPPName = "ScreenShotNumber";
    int screenShotNumber = 0;
    Event<ScreenShotTaken> onScreenShotTaken;

    ~ScreenShotHandler() override;
    void Awake() override;
    void Update(float dt) override;

    void TakeScreenshot(int width, int height);
    static void TakeScreenshot_Static(int width, int height);
    void TakeScreenShotF8(const InputActionContext& context);
    Routine TakeScreenShotRoutine(int multiplier);
    void UpdatePPScreenshotNumber();

private:
    Routine OffscreenCapture(int width, int height);
    std::string NextFile() const;
    void Scaled(int multiplier);

    Subscription f8_;
};

}  // namespace kb

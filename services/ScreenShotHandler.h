#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"

namespace kb {

struct InputActionContext;

// Saves pictures of the game as ScreenShots/ScreenShot<N>.png in the data folder, numbered by a
// stored counter that keeps rising across runs: from the screenshot button, F8 (on release) and
// the End, F9 and F10 developer keys (4, 8 and 16 times the screen size). Off-screen captures
// asked for while one is pending are taken in turn, one per frame.
class ScreenShotHandler : public Component {
public:
    struct ScreenShotTaken {
        int number = 0;
    };

    static inline ScreenShotHandler* instance = nullptr;  // the most recently created
    static constexpr const char* kFolder = "ScreenShots";

    bool takeScreenshotNextFrame = false;
    std::string screenShotPPName = "ScreenShotNumber";
    int screenShotNumber = 0;
    Event<ScreenShotTaken> onScreenShotTaken;

    ~ScreenShotHandler() override;
    void Awake() override;
    void Update(float dt) override;

    // Asks for an off-screen capture of the next frame at this size, after those already asked.
    void TakeScreenshot(int width, int height);
    static void TakeScreenshot_Static(int width, int height);
    // Off-screen captures asked for and not yet taken.
    std::size_t pendingCaptures() const { return pending_.size(); }
    void TakeScreenShotF8(const InputActionContext& context);
    Routine TakeScreenShotRoutine(int multiplier);
    void UpdatePPScreenshotNumber();

private:
    struct Request {
        int width = 0;
        int height = 0;
    };

    Routine OffscreenCaptures();
    void OffscreenCapture(Request request);
    std::string NextFile() const;
    void Scaled(int multiplier);

    std::deque<Request> pending_;
    RoutineId capturing_ = 0;  // the OffscreenCaptures sequence, while it runs
    Subscription f8_;
};

}  // namespace kb

/*
 * Turns key presses and requests from other components into numbered PNG files. Off-screen
 * requests go into a queue that a single routine empties, one at the end of each frame, while F8
 * starts its own routine that captures the screen directly. Both ways take their file name from
 * NextFile and advance the stored counter only after a successful write, so a failed picture
 * leaves its number for the next. Awake has to run before the rest, since it loads the counter and
 * sets the shared instance.
 */
#include "services/ScreenShotHandler.h"

#include <limits>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Scene.h"

namespace kb {

// A newer handler may have taken over the shared pointer in its Awake; clearing it only when it is
// still this one keeps the newer handler reachable.
ScreenShotHandler::~ScreenShotHandler() {
    if (instance == this) instance = nullptr;
}

void ScreenShotHandler::Awake() {
    instance = this;
    DataDir& files = engine().files();
    if (!files.Exists(kFolder)) files.CreateFolder(kFolder);
    Preferences& prefs = engine().prefs();
    if (!prefs.HasKey(screenShotPPName)) prefs.SetInt(screenShotPPName, 0);
    screenShotNumber = prefs.GetInt(screenShotPPName);
    if (screenShotNumber < 0) {
        Log::Warning("The stored screenshot number " + std::to_string(screenShotNumber) +
                     " is below 0; numbering goes on from 0");
        screenShotNumber = 0;
    }
    // An action already known under this name is reused, so its own key binding stands; F8 is
    // bound only when there is none.
    InputAction* action = engine().input().FindAction("Screenshot");
    if (!action) action = &engine().input().BindAction("Screenshot", Key::F8);
    f8_ = action->ended.Subscribe(
        [this](Component*, const InputActionContext& c) { TakeScreenShotF8(c); });
}

void ScreenShotHandler::Update(float) {
    Input& input = engine().input();
    if (input.GetKeyDown(Key::End)) {
        Log::Info("TAKING SCREENSHOT");
        Scaled(4);
    }
    if (input.GetKeyDown(Key::F9)) Scaled(8);
    if (input.GetKeyDown(Key::F10)) Scaled(16);
}

// The size is cut to whole pixels before multiplying: a 1920 by 1080 screen at 4 asks for 7680 by
// 4320.
void ScreenShotHandler::Scaled(int multiplier) {
    Vec2 screen = engine().platform().ScreenSize();
    TakeScreenshot(static_cast<int>(screen.x) * multiplier,
                   static_cast<int>(screen.y) * multiplier);
}

// An empty result means that no picture can be taken, either because the numbers have run out or
// because the path does not resolve; both callers test for it before capturing.
std::string ScreenShotHandler::NextFile() const {
    std::string name =
        std::string(kFolder) + "/ScreenShot" + std::to_string(screenShotNumber) + ".png";
    // The counter stops at the largest number: the picture taken under it is never replaced.
    if (screenShotNumber == std::numeric_limits<std::int32_t>::max() &&
        engine().files().Exists(name)) {
        Log::Warning("No screenshot number is left: " + name +
                     " stands already and is not replaced");
        return {};
    }
    auto path = engine().files().Resolve(name);
    return path ? path->string() : std::string();
}

void ScreenShotHandler::TakeScreenshot(int width, int height) {
    pending_.push_back({width, height});
    takeScreenshotNextFrame = true;
    // A running sequence takes it in turn; one ended with a hidden handler is started again.
    if (capturing_ && scene().routines().IsRunning(capturing_)) return;
    // The id is kept so that later requests can tell whether a sequence is still emptying the
    // queue and need not start a second one.
    capturing_ = StartRoutine(OffscreenCaptures());
}

void ScreenShotHandler::TakeScreenshot_Static(int width, int height) {
    if (instance) instance->TakeScreenshot(width, height);
}

void ScreenShotHandler::TakeScreenShotF8(const InputActionContext& context) {
    if (context.ended) StartRoutine(TakeScreenShotRoutine(1));
}

Routine ScreenShotHandler::OffscreenCaptures() {
    while (!pending_.empty()) {
        co_await WaitEndOfFrame();
        // The request is copied before pop_front, which destroys the queue's element. Requests
        // added during the wait are picked up by the loop's next test.
        Request request = pending_.front();
        pending_.pop_front();
        takeScreenshotNextFrame = !pending_.empty();
        OffscreenCapture(request);
    }
}

void ScreenShotHandler::OffscreenCapture(Request request) {
    // A failed write is logged with its reason by the platform; the counter stays for the next.
    std::string file = NextFile();
    if (file.empty() || !engine().platform().CaptureOffscreen(file, request.width, request.height))
        return;
    // The counter moves on before the event is raised, so listeners to ScreenShot7.png receive 8.
    UpdatePPScreenshotNumber();
    Log::Info("Saved ScreenShot");
    onScreenShotTaken.Raise(this, {screenShotNumber});
}

Routine ScreenShotHandler::TakeScreenShotRoutine(int multiplier) {
    co_await WaitEndOfFrame();
    Vec2 screen = engine().platform().ScreenSize();
    Log::Info(std::to_string(static_cast<int>(screen.x) * multiplier) + " " +
              std::to_string(static_cast<int>(screen.y) * multiplier));
    std::string file = NextFile();
    if (!file.empty() && engine().platform().CaptureScreen(file)) UpdatePPScreenshotNumber();
}

void ScreenShotHandler::UpdatePPScreenshotNumber() {
    // At the largest number the counter stays rather than wrap to a negative file name.
    screenShotNumber = SaturatingAdd(screenShotNumber, 1);
    engine().prefs().SetInt(screenShotPPName, screenShotNumber);
}

}  // namespace kb

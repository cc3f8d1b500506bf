#include "services/TakeScreenshot.h"

#include <string>

#include "effects/Toast.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/widgets/AudioSource.h"
#include "i18n/TranslatedLabels.h"
#include "services/ScreenShotHandler.h"

namespace kb {

void TakeScreenshot::Start() {
    if (auto* handler = ScreenShotHandler::instance)
        taken_ = handler->onScreenShotTaken.Subscribe(
            [this](Component*, const ScreenShotHandler::ScreenShotTaken& e) { Saved(e.number); });
}

void TakeScreenshot::DoIt() {
    Vec2 screen = engine().platform().ScreenSize();
    ScreenShotHandler::TakeScreenshot_Static(static_cast<int>(screen.x),
                                             static_cast<int>(screen.y));
}

// The event carries the counter after the save: the picture took the number before it.
void TakeScreenshot::Saved(int number) {
    Replay(flash);
    if (shutter) shutter->Play();
    if (toast)
        toast->Show(
            Translate("screenshotSavedText", {"ScreenShot" + std::to_string(number - 1) + ".png"}));
}

}  // namespace kb

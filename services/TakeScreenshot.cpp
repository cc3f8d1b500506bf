/*
 * Asks the shared handler for a picture at screen size and, when the handler reports one saved,
 * answers with flash, sound and message. Request and answer are joined only by the handler's
 * event, so a capture that fails stays without an answer.
 */
#include "services/TakeScreenshot.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "effects/Toast.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/widgets/AudioSource.h"
#include "i18n/TranslatedLabels.h"
#include "services/ScreenShotHandler.h"

namespace kb {

void TakeScreenshot::Start() {
    // The handler must have run its Awake by now; without an instance nothing is subscribed, and
    // this is not tried again later.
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
    if (!toast) return;
    std::string file = std::string(ScreenShotHandler::kFolder) + "/ScreenShot" +
                       std::to_string(number - 1) + ".png";
    auto resolved = engine().files().Resolve(file);
    toast->Show(Translate("screenshotSavedText", {resolved ? ShownPath(*resolved) : file}));
}

std::string ShownPath(const std::filesystem::path& where) {
    std::string path = where.string();
    const char* home = std::getenv("HOME");
    // The closing slash keeps the match to whole folder names: with HOME as /home/me,
    // /home/me/a.png becomes ~/a.png, while /home/me2/a.png stays as it is.
    std::string prefix = home ? std::string(home) + "/" : std::string();
    if (!prefix.empty() && path.rfind(prefix, 0) == 0) return "~/" + path.substr(prefix.size());
    return path;
}

}  // namespace kb

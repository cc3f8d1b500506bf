#include "services/TakeScreenshot.h"

#include "engine/Engine.h"
#include "services/ScreenShotHandler.h"

namespace kb {

void TakeScreenshot::DoIt() {
    Vec2 screen = engine().platform().ScreenSize();
    ScreenShotHandler::TakeScreenshot_Static(static_cast<int>(screen.x),
                                             static_cast<int>(screen.y));
}

}  // namespace kb

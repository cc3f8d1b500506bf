/*
 * Makes the screenshot handler and the screenshot button known to scene files; the button takes
 * its flash, toast and sound from the scene and can be triggered there through DoIt.
 */
#include "services/ServicesComponents.h"

#include "effects/Toast.h"
#include "engine/ComponentRegistry.h"
#include "engine/widgets/AudioSource.h"
#include "services/ScreenShotHandler.h"
#include "services/TakeScreenshot.h"

namespace kb {

void RegisterServicesComponents(ComponentRegistry& r) {
    r.Register<ScreenShotHandler>("ScreenShotHandler");
    r.Register<TakeScreenshot>("TakeScreenshot")
        .Field("flash", &TakeScreenshot::flash)
        .Field("toast", &TakeScreenshot::toast)
        .Field("shutter", &TakeScreenshot::shutter)
        .Method("DoIt", &TakeScreenshot::DoIt);
}

}  // namespace kb

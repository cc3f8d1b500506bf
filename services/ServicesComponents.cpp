#include "services/ServicesComponents.h"

#include "engine/ComponentRegistry.h"
#include "services/ScreenShotHandler.h"
#include "services/TakeScreenshot.h"

namespace kb {

void RegisterServicesComponents(ComponentRegistry& r) {
    r.Register<ScreenShotHandler>("ScreenShotHandler");
    r.Register<TakeScreenshot>("TakeScreenshot").Method("DoIt", &TakeScreenshot::DoIt);
}

}  // namespace kb

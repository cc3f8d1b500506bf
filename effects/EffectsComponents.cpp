/*
 * Registers the effect components by name, together with the fields and methods that are reachable
 * by name. The names are plain strings, so renaming a C++ member does not change the name
 * registered for it.
 */
#include "effects/EffectsComponents.h"

#include "effects/AnimatePattern.h"
#include "effects/AnimateWindowOpenClose.h"
#include "effects/DisableSelf.h"
#include "effects/HideObjectList.h"
#include "effects/ImageRaycastAlphaLimit.h"
#include "effects/PlayAudio.h"
#include "engine/ComponentRegistry.h"
#include "engine/widgets/AudioSource.h"

namespace kb {

void RegisterEffectsComponents(ComponentRegistry& r) {
    // Of the sounds, just the button's is registered as a method; the window sounds are played by
    // direct calls from AnimateWindowOpenClose.
    r.Register<PlayAudio>("PlayAudio")
        .Field("voiceSource", &PlayAudio::voiceSource)
        .Field("buttonSource", &PlayAudio::buttonSource)
        .Field("cashSource", &PlayAudio::cashSource)
        .Field("closeWindowSource", &PlayAudio::closeWindowSource)
        .Field("openWindowSource", &PlayAudio::openWindowSource)
        .Method("PlayButtonSFX", &PlayAudio::PlayButtonSFX);
    r.Register<AnimateWindowOpenClose>("AnimateWindowOpenClose")
        .Field("windowToAnimate", &AnimateWindowOpenClose::windowToAnimate)
        .Field("speed", &AnimateWindowOpenClose::speed)
        .Method("DisableObject", &AnimateWindowOpenClose::DisableObject);
    r.Register<DisableSelf>("DisableSelf")
        .Field("timerDisableSelf", &DisableSelf::timerDisableSelf)
        .Field("timeToDisable", &DisableSelf::timeToDisable)
        .Method("DisableInstant", &DisableSelf::DisableInstant)
        .Method("DisableInstantObject", &DisableSelf::DisableInstantObject);
    // Registered by name alone, with no fields or methods.
    r.Register<ImageRaycastAlphaLimit>("ImageRaycastAlphaLimit");
    // The names stand in the order of the enumerators' values, Left 0 and Right 1; swapping them
    // would reverse the scrolling wherever a direction is given by name.
    RegisterEnum<AnimatePattern::xDirection>({"Left", "Right"});
    RegisterEnum<AnimatePattern::yDirection>({"Up", "Down"});
    // scrollableImage is left out because Start fetches it from the component's own node.
    r.Register<AnimatePattern>("AnimatePattern")
        .Field("speed", &AnimatePattern::speed)
        .Field("scrollX", &AnimatePattern::scrollX)
        .Field("scrollY", &AnimatePattern::scrollY)
        .Field("horizontalDirection", &AnimatePattern::horizontalDirection)
        .Field("verticalDirection", &AnimatePattern::verticalDirection);
    r.Register<HideObjectList>("HideObjectList")
        .Field("list", &HideObjectList::list)
        .Method("HideObjects", &HideObjectList::HideObjects);
}

}  // namespace kb

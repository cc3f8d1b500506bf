/*
 * Starts a scale tween on each listed window when the object is enabled or told to close, and
 * plays the matching sound if the walk succeeds.
 */
#include "effects/AnimateWindowOpenClose.h"

#include "effects/PlayAudio.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace kb {

bool AnimateWindowOpenClose::Animate(float from, float to) {
    for (Node* window : windowToAnimate) {
        if (!window) return false;
        window->rect().scale = {from, from};
        scene().tweens().Scale(*window, {to, to}, speed, Ease::OutCubic);
    }
    return !windowToAnimate.empty();
}

void AnimateWindowOpenClose::OnEnable() {
    if (Animate(0, 1) && PlayAudio::Instance) PlayAudio::Instance->PlayOpenWindow();
}

void AnimateWindowOpenClose::DisableObject() {
    if (!Animate(1, 0)) return;
    StartRoutine(HideAfterClosing());
    if (PlayAudio::Instance) PlayAudio::Instance->PlayCloseWindow();
}

Routine AnimateWindowOpenClose::HideAfterClosing() {
    // The wait equals the tween's length; deactivating the node sooner would cut the closing
    // short.
    co_await WaitRealSeconds(speed);
    node().SetActive(false);
}

}  // namespace kb

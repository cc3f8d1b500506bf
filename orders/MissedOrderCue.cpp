/*
 * Plays a visual cue, with a sound if one is set, each time the order handler reports a failed
 * order, and rewrites the cue's caption whenever the translation is updated.
 */
#include "orders/MissedOrderCue.h"

#include "core/GameManager.h"
#include "effects/Toast.h"
#include "engine/Node.h"
#include "engine/widgets/AudioSource.h"
#include "engine/widgets/Text.h"
#include "i18n/TranslatedLabels.h"
#include "orders/OrderHandler.h"

namespace kb {

void MissedOrderCue::Start() {
    auto* gm = GameManager::Instance;
    if (gm && gm->orderHandler)
        failed_ = gm->orderHandler->onOrderFailed.Subscribe(
            [this](Component*, const EmptyRecord&) { Play(); });
    translated_ = OnTranslationUpdated([this] { SetLabel(caption, Translate("orderMissedText")); });
}

void MissedOrderCue::Play() {
    Replay(cue);
    if (sound) sound->Play();
}

}  // namespace kb

/*
 * Polls the game manager every update and rewrites the label only when the day's money or the
 * language changes.
 */
#include "core/DayTakingsUI.h"

#include <string>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/widgets/Text.h"
#include "i18n/TranslatedLabels.h"

namespace kb {

void DayTakingsUI::Start() {
    translated_ = OnTranslationUpdated([this] {
        if (shown_ >= 0) Show(shown_);
    });
}

void DayTakingsUI::Update(float) {
    auto* gm = GameManager::Instance;
    if (!gm || !badge) return;
    bool open = gm->currentState != GameManager::GameState::STOPPED;
    if (badge->activeSelf() != open) badge->SetActive(open);
    if (!open || gm->dayMoney == shown_) return;
    // The initial -1 makes the first reading appear without a pop. Going from 40 to 65 pops; a
    // reset from 65 to 0 only rewrites the text.
    bool grew = shown_ >= 0 && gm->dayMoney > shown_;
    Show(gm->dayMoney);
    if (!grew) return;
    auto& tweens = scene().tweens();
    tweens.CancelAll(badge);
    badge->rect().scale = {popScale, popScale};
    tweens.Scale(*badge, {1, 1}, popSeconds, Ease::OutBack);
}

void DayTakingsUI::Show(std::int32_t takings) {
    shown_ = takings;
    SetLabel(takingsText, Translate("dayTakingsText", {std::to_string(takings)}));
}

}  // namespace kb

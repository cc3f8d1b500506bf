/*
 * Follows the day cycle in two ways: state changes start the slides and open the end screen, while
 * Update polls the manager for the time bar and the sign's caption. BEGGINING slides the menu out
 * and locks its buttons, and STOPPED brings menu, bar and sky back. The texts are set again on a
 * translation update. If no GameManager instance exists at Start, state changes go unheard.
 */
#include "core/GameManagerUI.h"

#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "i18n/TranslatedLabels.h"

namespace kb {

using State = GameManager::GameState;

void GameManagerUI::Start() {
    if (auto* gm = GameManager::Instance)
        stateChanged_ = gm->onGameStateChanged.Subscribe(
            [this](Component*, const GameManager::GameStateChanged& e) {
                OnStateChanged(e.state);
            });
    translated_ = OnTranslationUpdated([this] { UpdateTexts(); });
}

void GameManagerUI::OnStateChanged(State state) {
    auto& tweens = scene().tweens();
    switch (state) {
        // This comes round again with each order of the day, so the slides aim at fixed positions:
        // repeating them leaves the menu where it already is.
        case State::BEGGINING:
            SetMenuReachable(false);
            if (menuButtonParent) tweens.MoveX(*menuButtonParent, -700, 2, Ease::InQuad);
            SlideRightButtons(rightButtonsShift, Ease::InQuad);
            break;
        case State::END:
            if (endDayScreen) endDayScreen->SetActive(true);
            break;
        case State::STOPPED:
            if (dayPassingImage) {
                // The bar refills as a 2 second tween. Update keeps off fillAmount while the state
                // is STOPPED, otherwise it would overwrite the tween each frame.
                dayPassingImage->fillAmount = 0;
                tweens.Fill(dayPassingImage->node(), 1, 2);
            }
            SetMenuReachable(true);
            if (menuButtonParent) tweens.MoveX(*menuButtonParent, 80, 2, Ease::OutQuad);
            SlideRightButtons(0, Ease::OutQuad);
            ResetSky();
            break;
        default:
            break;
    }
}

void GameManagerUI::SlideRightButtons(float shift, Ease ease) {
    // Home positions are recorded at the first slide, and again only if the list changes length.
    // Targets count from home, not from the current place: a button at 300 with a shift of 400
    // goes to 700 each time, never on to 1100.
    if (rightHome_.size() != rightMenuButtons.size()) {
        rightHome_.clear();
        for (Node* button : rightMenuButtons)
            rightHome_.push_back(button ? button->rect().anchoredPosition.x : 0);
    }
    for (std::size_t i = 0; i < rightMenuButtons.size(); ++i)
        if (Node* button = rightMenuButtons[i])
            scene().tweens().MoveX(*button, rightHome_[i] + shift, 2, ease);
}

void GameManagerUI::SetMenuReachable(bool reachable) {
    if (menuButton)
        if (auto* button = menuButton->GetComponent<Button>()) button->interactable = reachable;
    if (admIconButton) admIconButton->interactable = reachable;
}

void GameManagerUI::Update(float) {
    auto* gm = GameManager::Instance;
    if (!gm) return;
    bool closed = gm->currentState == State::STOPPED || gm->currentState == State::END;
    // The sign that comes down when the day runs out must not read as "stop serving" while the
    // last customer still waits.
    if (bool lastOrder = gm->endDay && !closed; lastOrder != lastOrder_) {
        // Remembering the flag limits the caption update to the frame in which it flips.
        lastOrder_ = lastOrder;
        UpdateSignCaption();
    }
    if (!dayPassingImage || closed) return;
    // With 14 of 35 seconds left the bar stands at 0.4; a day length of zero shows an empty bar
    // instead of dividing by it.
    dayPassingImage->fillAmount = gm->dayLenght > 0 ? gm->gameTimer / gm->dayLenght : 0;
}

void GameManagerUI::UpdateSignCaption() {
    if (lastOrder_)
        SetLabel(openCloseSignText, Translate("lastOrderText"));
    else
        SetLabels({{openCloseSignText, &GameText::closedText}});
}

Button* GameManagerUI::GetEndDayButton() const {
    // The button is looked up on the text's parent node, so the result depends on that nesting in
    // the scene; callers have to expect null.
    if (!endDayButtonText || !endDayButtonText->node().parent()) return nullptr;
    return endDayButtonText->node().parent()->GetComponent<Button>();
}

void GameManagerUI::ChangeSKyColor() {
    auto* gm = GameManager::Instance;
    // Nothing happens while more than 30% of the day is left: for a 35 second day, dusk can begin
    // at 10.5 seconds or less. The fade then lasts as many seconds as the timer shows.
    if (!gm || !skyImage || gm->gameTimer > 0.3f * gm->dayLenght) return;
    Image* sky = skyImage;
    Color from = normalSkyColor, to = nightSkyColor;
    scene().tweens().Value(&sky->node(), 0, 1, gm->gameTimer, [sky, from, to](float t) {
        sky->color = Lerp(from, to, t);
        sky->color.a = 1;
    });
}

void GameManagerUI::ReportState(Json& state) const {
    state["windows"]["endOfDay"] = endDayScreen && endDayScreen->activeInHierarchy();
}

// A new morning: the evening sky of the last day clears again.
void GameManagerUI::ResetSky() {
    if (!skyImage) return;
    // The dusk fade runs on this same node; left alive, it would keep writing its own colour
    // against the morning one.
    scene().tweens().CancelAll(&skyImage->node());
    scene().tweens().Colour(skyImage->node(), normalSkyColor, 2);
}

void GameManagerUI::UpdateTexts() {
    SetLabels({{startDayTitleText, &GameText::startDayTitleText},
               {startDayDescriptionText, &GameText::startDayDescriptionText},
               {buttonText, &GameText::letsGoText},
               {endDayTitleText, &GameText::endDayTitleText},
               {endDayDescriptionText, &GameText::endDayDescriptionText},
               {endDayButtonText, &GameText::niceText},
               {endDayClosedSign, &GameText::closedText}});
    UpdateSignCaption();
}

}  // namespace kb

/*
 * Shows the sign while the shop is closed and puts it away in the other states, driven by the
 * manager's state changes and by the end of the day. signState flips as soon as a movement starts,
 * so repeated events during or after it do nothing. A tap opens the start-day window only in
 * STOPPED.
 */
#include "core/OpenCloseSign.h"

#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/widgets/Button.h"

namespace kb {

void OpenCloseSign::Start() {
    if (auto* gm = GameManager::Instance) {
        stateChanged_ = gm->onGameStateChanged.Subscribe(
            [this](Component*, const GameManager::GameStateChanged& e) {
                e.state == GameManager::GameState::STOPPED ? ShowSign() : HideSign();
            });
        endDay_ = gm->onEndDay.Subscribe([this](Component*, const EmptyRecord&) { ShowSign(); });
    }
    if (sign)
        if (auto* button = sign->GetComponent<Button>())
            button->onClick.AddListener([this] { OnSignClicked(); });
    signState = true;
}

void OpenCloseSign::Update(float) {
    auto* gm = GameManager::Instance;
    // Polling covers a scene that begins in STOPPED, where no state change would announce it.
    if (gm && gm->currentState == GameManager::GameState::STOPPED && !canClick) {
        canClick = true;
        if (clickIndicator) clickIndicator->SetActive(true);
    }
}

void OpenCloseSign::OnSignClicked() {
    auto* gm = GameManager::Instance;
    if (gm && gm->currentState == GameManager::GameState::STOPPED && startDayWindow)
        startDayWindow->SetActive(true);
}

TweenId OpenCloseSign::MoveTo(float height) {
    // The minus sign turns heights into canvas y: 40 becomes -40, and -175 becomes 175, lower on
    // the screen.
    return scene().tweens().MoveY(*sign, -height, moveSpeed, Ease::InCubic);
}

void OpenCloseSign::ShowSign() {
    if (signState || !sign) return;
    signState = true;
    // The sign moves into place first and then straightens; HideSign runs the reverse, tilting to
    // 50 before it drops.
    TweenId move = MoveTo(visiblePosition);
    scene().tweens().OnComplete(move, [this] {
        if (sign) scene().tweens().Turn(*sign, 0, rotateSpeed, Ease::InCubic);
    });
}

void OpenCloseSign::HideSign() {
    if (!signState || !sign) return;
    signState = false;
    canClick = false;
    if (clickIndicator) clickIndicator->SetActive(false);
    TweenId turn = scene().tweens().Turn(*sign, 50, rotateSpeed, Ease::InCubic);
    scene().tweens().OnComplete(turn, [this] {
        if (sign) MoveTo(hiddenPosition);
    });
}

void OpenCloseSign::ReportState(Json& state) const {
    state["sign"] = signState ? "shown" : "away";
    state["windows"]["startDay"] = startDayWindow && startDayWindow->activeInHierarchy();
}

}  // namespace kb

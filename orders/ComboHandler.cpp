/*
 * Turns order events into a streak count and a combo announcement. A success in time raises the
 * streak; the next generated order reads it and announces once it has reached streakForCombo, so
 * counting and showing happen on different events. Update runs the clock that ends a slow streak,
 * and failures, STOPPED and END go through the same ResetStreak. Listeners learn both outcomes
 * from onCombo.
 */
#include "orders/ComboHandler.h"

#include "core/GameManager.h"
#include "effects/DisableSelf.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "orders/OrderHandler.h"

namespace kb {

using State = GameManager::GameState;

// Copies the text between placeholders and puts the number in place of each: "x{0}!" with 3 gives
// "x3!". Without a placeholder the last append starts at 0 and returns the format unchanged.
std::string FormatStreak(const std::string& format, std::int32_t value) {
    static constexpr std::string_view kPlaceholder = "{0}";
    const std::string number = std::to_string(value);
    std::string out;
    std::size_t from = 0;
    for (std::size_t at; (at = format.find(kPlaceholder, from)) != std::string::npos;
         from = at + kPlaceholder.size())
        out.append(format, from, at - from).append(number);
    return out.append(format, from);
}

void ComboHandler::Start() {
    if (comboText) comboDefaultString = comboText->text;
    auto* gm = GameManager::Instance;
    if (!gm) return;
    if (auto* orders = gm->orderHandler) {
        generated_ = orders->onOrderGenerated.Subscribe(
            [this](Component*, const OrderHandler::OrderGenerated&) {
                OrderHandler_onOrderGenerated();
            });
        success_ = orders->onOrderSucessfull.Subscribe(
            [this](Component*, const EmptyRecord&) { OrderHandler_onOrderSucessfull(); });
        failed_ = orders->onOrderFailed.Subscribe(
            [this](Component*, const EmptyRecord&) { ResetStreak(); });
    }
    stateChanged_ = gm->onGameStateChanged.Subscribe(
        [this](Component*, const GameManager::GameStateChanged& e) {
            if (e.state == State::STOPPED || e.state == State::END) ResetStreak();
        });
}

void ComboHandler::Update(float dt) {
    // The check comes before the clock moves, so a timer that passes the limit in this frame
    // resets the streak in the next one.
    if (currentTimer >= timeLooseStreak) ResetStreak();
    if (currentStreak > 0 && InState(State::PREPARING)) currentTimer += dt;
}

bool ComboHandler::InState(State state) {
    auto* gm = GameManager::Instance;
    return gm && gm->currentState == state;
}

void ComboHandler::OnDestroy() {
    scene().tweens().Cancel(grow_);
    scene().tweens().Cancel(shrink_);
}

void ComboHandler::OrderHandler_onOrderSucessfull() {
    // Covers a success that arrives after the limit was passed but before Update resets: with a
    // limit of 10, a timer at 10.1 does not count and one at exactly 10 does.
    if (currentTimer > timeLooseStreak) return;
    currentTimer = 0;
    ++currentStreak;
}

void ComboHandler::ResetStreak() {
    currentTimer = 0;
    currentStreak = 0;
    announced_ = false;
    if (Node* holder = CaptionHolder()) holder->SetActive(false);
    onCombo.Raise(this, {false});
}

void ComboHandler::OrderHandler_onOrderGenerated() {
    if (currentStreak < streakForCombo) return;
    announced_ = true;
    // Raised before ShowCue, so that a listener can set the picture through SetComboPicture before
    // the cue appears. Outside BEGGINING the event still goes out, but nothing is shown here.
    onCombo.Raise(this, {true});
    if (!InState(State::BEGGINING)) return;
    ShowCue();
    ShowCaption();
}

void ComboHandler::ShowCue() {
    if (!adminComboAnimation) return;
    adminComboAnimation->SetActive(true);
    if (auto* animator = adminComboAnimation->GetComponent<Animator>())
        animator->SetTrigger("Combo");
    if (auto* ender = adminComboAnimation->GetComponent<DisableSelf>())
        cueDisabled_ = ender->onDisable.Subscribe([this](Component*, const EmptyRecord&) {
            cueDisabled_.Reset();
            if (adminComboAnimation) adminComboAnimation->SetActive(false);
        });
}

void ComboHandler::SetComboPicture(const std::string& sprite) {
    if (!adminComboAnimation) return;
    if (auto* image = adminComboAnimation->GetComponent<Image>()) image->sprite = sprite;
}

void ComboHandler::ShowCaption() {
    if (!comboText) return;
    Node& caption = comboText->node();
    auto& tweens = scene().tweens();
    // A caption still growing or shrinking from the previous order starts over.
    tweens.Cancel(grow_);
    tweens.Cancel(shrink_);
    caption.rect().scale = {0, 0};
    if (Node* holder = CaptionHolder()) holder->SetActive(true);
    // Formats the text kept at Start, not the label's present one, which has lost its "{0}" after
    // the first caption.
    comboText->text = FormatStreak(comboDefaultString, currentStreak);
    const float size = comboTextSizeIncrease;
    grow_ = tweens.Scale(caption, {size, size}, 1, Ease::InBounce);
    // The second tween's id is kept as well, so that the next caption or OnDestroy can cancel
    // either half.
    tweens.OnComplete(grow_, [this, &caption] {
        shrink_ = scene().tweens().Scale(caption, {1, 1}, 1, Ease::OutExpo);
    });
}

Node* ComboHandler::CaptionHolder() const {
    if (!comboText) return nullptr;
    Node& caption = comboText->node();
    return caption.parent() ? caption.parent() : &caption;
}

void ComboHandler::ReportState(Json& state) const {
    state["streak"] = currentStreak;
    state["combo"] = announced_;
}

}  // namespace kb

#pragma once

#include <cstdint>
#include <string>

#include "core/GameManager.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/StateReporter.h"
#include "engine/Tween.h"

namespace kb {

class Node;
class Text;

// Counts the streak of quick successes and, from streakForCombo on, announces a combo at every
// new order: the current administrator's full figure, its "Combo" animation and a growing
// caption showing the streak. A success counts when it comes within timeLooseStreak seconds of
// preparing time after the previous one; the clock runs on scaled time, only in PREPARING and
// only once a streak exists. A failure, a slow success window, STOPPED and END reset it.
class ComboHandler : public Component, public StateReporter {
public:
    struct Combo {
        bool isCombo = false;  // true: announced; false: the streak was reset
    };

    std::int32_t streakForCombo = 0;  // scene-set
    std::int32_t currentStreak = 0;   // scene-set
    float timeLooseStreak = 0;        // scene-set
    float currentTimer = 0;
    // The cue: an Image, an Animator with the trigger "Combo" and a DisableSelf whose
    // DisableInstant ends it.
    Node* adminComboAnimation = nullptr;  // scene-set
    Text* comboText = nullptr;            // scene-set; its parent is shown and hidden with it
    std::string comboDefaultString;       // the caption's text at start; "{0}" takes the streak
    float comboTextSizeIncrease = 1.3f;   // scene-set

    Event<Combo> onCombo;

    // The picture of the combo cue: the administrator on duty, set as the combo is announced.
    void SetComboPicture(const std::string& sprite);

    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

    std::int32_t CurrentStreak() const { return currentStreak; }
    void SetCurrentStreak(std::int32_t value) { currentStreak = value; }

    void ReportState(Json& state) const override;

private:
    void OrderHandler_onOrderSucessfull();
    void OrderHandler_onOrderGenerated();
    void ResetStreak();
    void ShowCue();
    void ShowCaption();
    Node* CaptionHolder() const;
    static bool InState(GameManager::GameState state);

    bool announced_ = false;  // a combo was announced and not reset since
    TweenId grow_ = 0, shrink_ = 0;
    Subscription generated_, success_, failed_, stateChanged_, cueDisabled_;
};

// `format` with every "{0}" replaced by `value`.
std::string FormatStreak(const std::string& format, std::int32_t value);

}  // namespace kb

#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/StateReporter.h"

namespace kb {

class Button;

// The three difficulty presets that scale the day timer, the order timer and the day's reward.
class GameDifficulty : public Component, public StateReporter {
public:
    enum class GameDifficulties : std::int32_t { easy = 0, normal = 1, hard = 2 };

    struct Difficulty {
        GameDifficulties difficulty = GameDifficulties::normal;
        float orderTimerMultiplier = 1;
        float rewardMultiplier = 1;
        float dayTimerMultiplier = 1;
    };

    static constexpr std::array<Difficulty, 3> kPresets{{
        {GameDifficulties::easy, 0.4f, 0.8f, 0.4f},
        {GameDifficulties::normal, 0.8f, 1.0f, 0.8f},
        {GameDifficulties::hard, 1.2f, 1.7f, 1.0f},
    }};

    std::array<Difficulty, 3> difficulties = kPresets;
    Difficulty currentDifficulty = difficulties[1];
    std::vector<Button*> difficultyButtons;  // scene-set, indexed by GameDifficulties

    void Start() override;

    // "easy", "normal" or "hard" (anything else is ignored); also colours the buttons.
    void SetGameDifficulty(const std::string& name);
    void SetGameDifficulty(GameDifficulties difficulty);

    void ReportState(Json& state) const override;

private:
    void ColourButtons(GameDifficulties selected);
};

}  // namespace kb

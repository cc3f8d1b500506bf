/*
 * Turns a difficulty name or enum value into the set of multipliers in force, and saves the choice
 * as an integer preference. The name overload looks the name up, hands the value to the enum
 * overload and then recolours the buttons; the enum overload called directly leaves the colours
 * alone.
 */
#include "core/GameDifficulty.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "records/PreferenceKeys.h"

namespace kb {

namespace {

constexpr const char* kNames[] = {"easy", "normal", "hard"};
constexpr Color kSelected{1, 0.92156863f, 0.015686275f, 1};

}  // namespace

void GameDifficulty::Start() {
    SetGameDifficulty("normal");
}

void GameDifficulty::SetGameDifficulty(const std::string& name) {
    // The index doubles as the enum value, so kNames has to keep the enum's order: "hard" is found
    // at 2 and becomes GameDifficulties::hard.
    for (int i = 0; i < 3; ++i)
        if (name == kNames[i]) {
            auto value = static_cast<GameDifficulties>(i);
            SetGameDifficulty(value);
            ColourButtons(value);
            return;
        }
}

void GameDifficulty::SetGameDifficulty(GameDifficulties difficulty) {
    currentDifficulty = difficulties[static_cast<std::size_t>(difficulty)];
    engine().prefs().SetInt(PreferenceKeys::gameDifficulty, static_cast<int>(difficulty));
}

void GameDifficulty::ColourButtons(GameDifficulties selected) {
    for (std::size_t i = 0; i < difficultyButtons.size(); ++i) {
        Button* button = difficultyButtons[i];
        if (!button) continue;
        if (auto* image = button->node().GetComponent<Image>())
            image->color = i == static_cast<std::size_t>(selected) ? kSelected : Color::White();
    }
}

void GameDifficulty::ReportState(Json& state) const {
    state["difficulty"] = kNames[static_cast<std::size_t>(currentDifficulty.difficulty)];
}

}  // namespace kb

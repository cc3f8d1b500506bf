/*
 * Keeps the description in step with the chosen difficulty by comparing it on each update, and
 * refreshes it on enabling and on a language change too.
 */
#include "core/DifficultyDescriptionUI.h"

#include <cstdio>
#include <string>

#include "core/GameManager.h"
#include "engine/widgets/Text.h"
#include "i18n/TranslatedLabels.h"

namespace kb {

namespace {
// Indexed by the numeric value of the difficulty, so the keys must stay in enumerator order;
// Refresh leaves the label alone for a value past the end.
constexpr const char* kDescriptionKeys[] = {
    "difficultyEasyDescription", "difficultyNormalDescription", "difficultyHardDescription"};

// "0.8", "1", "1.7": the multiplier as a player reads it.
std::string Multiplier(float value) {
    // Rounding comes before trimming: 0.96 becomes "1.0" and then "1", while 1.74 becomes "1.7".
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    std::string s = text;
    if (s.ends_with(".0")) s.resize(s.size() - 2);
    return s;
}
}  // namespace

void DifficultyDescriptionUI::Start() {
    translated_ = OnTranslationUpdated([this] { Refresh(); });
}

GameDifficulty::GameDifficulties DifficultyDescriptionUI::Chosen() const {
    auto* gm = GameManager::Instance;
    return gm && gm->gameDifficulty ? gm->gameDifficulty->currentDifficulty.difficulty
                                    : GameDifficulty::GameDifficulties::normal;
}

void DifficultyDescriptionUI::Update(float) {
    if (Chosen() != shown_) Refresh();
}

void DifficultyDescriptionUI::Refresh() {
    shown_ = Chosen();
    auto* gm = GameManager::Instance;
    if (!gm) return;
    auto index = static_cast<std::size_t>(shown_);
    if (index >= std::size(kDescriptionKeys)) return;
    SetLabel(descriptionText,
             Translate(kDescriptionKeys[index], {Multiplier(gm->Difficulty().rewardMultiplier)}));
}

}  // namespace kb

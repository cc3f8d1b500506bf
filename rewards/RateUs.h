#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Random.h"
#include "engine/StateReporter.h"

namespace kb {

class Button;
class Node;
class Text;
class Toast;

// Now and then, between days, asks the player to rate the game in the store; rating opens the
// store page and unlocks the food item reserved for raters.
class RateUs : public Component, public StateReporter {
public:
    static constexpr int kDrawLimit = 100;  // draws run from 0 to 99

    float chanceToOpenRateUsWindow = 20;  // scene-set: percent chance at each occasion
    std::string objectToUnlock;           // scene-set: asset name of the reserved food item
    Node* rateUsWindow = nullptr;
    Toast* toast = nullptr;    // scene-set, may be absent: names the food the rating brought
    Button* goRate = nullptr;  // may be absent
    Text* rateUsTitleText = nullptr;
    Text* rateUsDescriptionText = nullptr;
    Text* rateUsSureText = nullptr;
    Text* rateUsCancelText = nullptr;
    Text* rateUsNewFoodText = nullptr;
    bool showingLevel = false;  // a level was gained during the current day

    void Start() override;
    void OnEnable() override { UpdateText(); }

    // Whether a draw from 0 to 99 opens the prompt at the given chance.
    static bool DrawOpensPrompt(float chance, int draw) {
        return chance > static_cast<float>(draw);
    }
    // The game's page: the "storePage" setting when it is an https address (desktops have no
    // store app), otherwise "market://details?id=" and the "packageId" setting.
    std::string StoreAddress() const;

    // The occasion check, on every change of the day's state.
    void Instance_onGameStateChanged();
    void PlayerHandler_onLevelUp() { showingLevel = true; }
    void Instance_onBeginDay() { showingLevel = false; }
    void RateButton();
    void UpdateText();

    void ReportState(Json& state) const override;

private:
    bool Rated() const;

    Random random_;
    Subscription stateChanged_, beginDay_, levelUp_, translated_;
};

}  // namespace kb

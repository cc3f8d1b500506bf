#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/StateReporter.h"

namespace kb {

class Node;
class PlayerHandler;
class Slider;
class Text;

// The wallet on the shop screen: balance, level and experience bar; after a level-up, once the
// end-of-day windows are closed, a window with everything the new level brings.
class PlayerHandlerUI : public Component, public StateReporter {
public:
    PlayerHandler* playerHandler = nullptr;
    Text* moneyText = nullptr;  // scene-set
    Text* levelText = nullptr;
    Slider* xpSlider = nullptr;
    Node* levelUpWindow = nullptr;
    Text* levelUpWindowNewLevelText = nullptr;
    Node* unlockedItemsPlace = nullptr;
    Node* unlockedItemsTemplate = nullptr;   // a tile; its first child holds the picture
    std::vector<std::string> unlockedItems;  // pictures of the last level-up
    float tileSpacing = 120;                 // scene-set: tiles stand in rows, centred
    int tilesPerRow = 4;

    void Start() override;

    void UpdateLevelText();
    void UpdateXPBar();
    void HandleLevelUpWindow();
    void GetAllItemsOfLevelUp();
    void EnableLevelUpWindow();

    void ReportState(Json& state) const override;

private:
    void OnGameLoaded();
    Subscription money_, xp_, loaded_, levelUp_;
};

}  // namespace kb

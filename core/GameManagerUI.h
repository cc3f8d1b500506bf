#pragma once

#include <vector>
#include "core/GameManager.h"

#include "engine/Math.h"
#include "engine/Tween.h"

namespace kb {

class Button;
class Image;
class Node;
class Text;

// The day as the player sees it: the bar of day time left, the evening sky, the menu sliding
// away during a day, the end-of-day screen and the texts of the day windows.
class GameManagerUI : public Component, public StateReporter {
public:
    Image* dayPassingImage = nullptr;  // scene-set
    Image* skyImage = nullptr;
    Color normalSkyColor = Color::White();
    Color nightSkyColor{0.45f, 0.35f, 0.6f, 1};
    Node* menuWindow = nullptr;
    Node* menuButtonParent = nullptr;
    // Scene-set: the buttons of the menu's right-hand column, and how far each moves within the
    // menu while it slides away, so that they leave to the right instead of crossing the shop.
    std::vector<Node*> rightMenuButtons;
    float rightButtonsShift = 0;
    Node* menuButton = nullptr;
    Button* admIconButton = nullptr;
    Text* startDayTitleText = nullptr;
    Text* startDayDescriptionText = nullptr;
    Text* buttonText = nullptr;
    Node* endDayScreen = nullptr;
    Text* endDayTitleText = nullptr;
    Text* endDayDescriptionText = nullptr;
    Text* endDayButtonText = nullptr;
    Text* endDayClosedSign = nullptr;
    Text* openCloseSignText = nullptr;

    void Start() override;
    void Update(float dt) override;

    // The end-of-day screen's button, for others to attach their actions to.
    Button* GetEndDayButton() const;
    void ChangeSKyColor();

    void ReportState(Json& state) const override;

private:
    void SlideRightButtons(float shift, Ease ease);
    std::vector<float> rightHome_;  // where the right-hand buttons stand while the shop is closed
    void OnStateChanged(GameManager::GameState state);
    void SetMenuReachable(bool reachable);
    void ResetSky();
    void UpdateTexts();
    void UpdateSignCaption();

    bool lastOrder_ = false;  // the sign reads "last order" rather than "closed"
    Subscription stateChanged_, translated_;
};

}  // namespace kb

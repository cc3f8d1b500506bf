#pragma once

#include <cstdint>

#include "engine/Routine.h"
#include "tutorial/WindowTutorial.h"

namespace kb {

class Node;
class ScenaryCustomizationPurchaseButton;

// The scenery shop's first opening: the host explains it and gives a gift of money for a first
// decoration; the shop cannot be closed until something is bought or earned with a break.
class TutorialPurchaseCustomization : public WindowTutorial {
public:
    enum class TutorialState : std::int32_t {
        ShowAdmin = 0,
        HowToPurchase = 1,
        OnItemPurchased = 2
    };
    static constexpr std::int32_t kGift = 150;
    // Where each pointing hand stands on a buy control, anchored to its top-right corner: placed
    // first, then moved down a frame later.
    static constexpr Vec2 kHandPlaced{92.8f, 102.6f};
    static constexpr Vec2 kHandMoved{92.8f, -17};

    TutorialState currentState = TutorialState::ShowAdmin;
    Button* showPurchaseItemButton = nullptr;  // scene-set: opens the shop
    Button* showCloseButton = nullptr;         // scene-set: the shop's close controls
    Button* showCloseButton2 = nullptr;
    std::vector<std::string> firstIntroduction, itemPurchased;
    std::vector<Node*> tempPurchaseableItems;

    TutorialPurchaseCustomization();

    void Start() override;
    void SetTutorialState(TutorialState state) { currentState = state; }
    void InitializeTutorial() override;
    void UpdateText(const GameText& text) override;

    void ReportState(Json& state) const override;

protected:
    const char* FlagKey() const override;
    std::vector<Button*> OpeningControls() const override;

private:
    void GiveGift();
    void OnIntroductionRead();
    Routine PlaceHands(std::vector<ScenaryCustomizationPurchaseButton*> buttons);
    void OnItemObtained();

    Subscription dialogueActive_, purchased_, rewarded_;
};

}  // namespace kb

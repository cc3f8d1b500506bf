#pragma once

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/StateReporter.h"
#include "persistence/SaveHandler.h"
#include "records/SCSOBuilder.h"

namespace kb {

class BackgroundRandomizer;
class Node;
class ScenaryCustomizableObject;
class ScenaryCustomizationCategoryButton;
class ScenaryCustomizationHandler;
class ScenaryCustomizationPurchaseButton;
class ScenaryCustomizationPurchaseCategoryWindow;
class Text;

// The scenery view: the shop's slots, the customization window's selection buttons per category,
// the buy buttons of the purchase window, and the slots' and unlocks' entries of the save game.
class ScenaryCustomizationUI : public Component, public StateReporter {
public:
    ScenaryCustomizationHandler* scenaryCustomizationHandler = nullptr;  // from the hub
    std::vector<ScenaryCustomizableObject*> scenaryCustomizableObjects;  // scene-set, scene order
    Node* scenaryObjectCustomizationButtonTemplate = nullptr;            // scene-set
    Node* iconsPlace = nullptr;  // scene-set: container of the selection buttons
    // The selection buttons' container in the relaxed scene, given by the relaxed bentos.
    Node* chillIconsPlace = nullptr;
    // The relaxed bentos give the container of the selection buttons in their scene.
    void SetChillIconsPlace(Node* place) { chillIconsPlace = place; }
    // A selection pressed in the relaxed scene: the relaxed bento being made takes the record.
    struct ChosenInChill {
        std::shared_ptr<SCSOBuilder> record;
    };
    Event<ChosenInChill> onChosenInChill;
    Vec2 iconSpacing{150, 150};          // scene-set: distance between selection buttons
    int iconsPerRow = 4;                 // scene-set
    Color shownChoiceColor{1, 1, 1, 1};  // scene-set: tint of the button of the record shown
    std::vector<ScenaryCustomizationPurchaseButton*> purchaseAbleItemsButtons;
    // Scene-set, for the window titles and the state line; any may be absent.
    Node* customizationWindow = nullptr;
    Node* purchaseWindow = nullptr;
    ScenaryCustomizationPurchaseCategoryWindow* purchaseCategoryWindow = nullptr;
    BackgroundRandomizer* backgroundRandomizer = nullptr;
    Text* customizationTitleText = nullptr;
    Text* purchaseTitleText = nullptr;
    Text* shopButtonText = nullptr;
    Text* emptyCategoryText = nullptr;  // shown while the open category offers nothing

    // Takes the catalogue from the hub and joins the save game.
    void Start() override;

    // Fills the selection buttons of a category with its unlocked records.
    void EnableCategory(ScenaryObjectCategory category);
    // The first slot, in list order, whose current record has that category, or none.
    ScenaryCustomizableObject* GetScenaryCustomizableObject(ScenaryObjectCategory category) const;
    // Removes every selection button.
    void CleanCategory();
    // A category tab joins the view, which tints the tab of the open category.
    void AddCategoryButton(ScenaryCustomizationCategoryButton* button);
    void AddToCustomizationButtonPurchaseList(ScenaryCustomizationPurchaseButton* button);
    const std::vector<ScenaryCustomizationPurchaseButton*>& GetCustozimationPurchaseButtons()
        const {
        return purchaseAbleItemsButtons;
    }

    // The save's scenery lists: unlocked records, and the record each slot shows.
    void WriteSave(Save& save) const;
    void ReadSave(const Save& save);

    void ReportState(Json& state) const override;

private:
    // The container of the selection buttons for the scene being played.
    Node* ButtonsContainer() const;
    // Slots still showing their scene default take its catalogue copy, which carries the
    // run-time unlock flag and the name the save game writes.
    void AdoptCatalogueCopies();
    void UpdateTexts();
    void RestoreUnlocks(const Save& save);
    void RestoreSlots(const Save& save);

    std::optional<ScenaryObjectCategory> openCategory_;
    std::vector<ScenaryCustomizationCategoryButton*> categoryButtons_;
    Subscription listUpdated_, unlocked_, translated_;
    SaveHandler::Entries saved_;
};

}  // namespace kb

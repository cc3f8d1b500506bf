#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/StateReporter.h"
#include "i18n/GameText.h"
#include "records/PreferenceKeys.h"

namespace kb {

// The stored flag of every tutorial: the first day's, then the three windows'.
inline constexpr std::array<const char*, 4> kTutorialFlags{
    PreferenceKeys::tutorial, PreferenceKeys::tutorialAdminWindow,
    PreferenceKeys::tutorialPurchaseWindow, PreferenceKeys::tutorialCustomizeWindow};

class Button;
class GameManager;
class Image;
class Node;
class TutorialHelper;

// The guided first day: the host greets the player, plays the first customer, has an item added
// and taken out again, points out both timers, lets her bento be finished and then leaves the
// player to the rest of the day. While she talks neither timer runs and the side buttons are
// locked; at the day's end the tutorial is stored as done.
class Tutorial : public Component, public StateReporter {
public:
    enum class TutorialState : std::int32_t {
        BeginDay = 0,
        PreparingBento = 1,
        ItemAddedToBento = 2,
        ItemRemovedBento = 3,
        LeaveToUser = 4,
        UserPlay = 5,
        EndOfDay = 6,
    };
    // Name of the highlight child of each timer bar.
    static constexpr const char* kSelectedName = "Selected";

    TutorialHelper* helper = nullptr;
    TutorialState currentState = TutorialState::BeginDay;
    Image* orderItemsWindow = nullptr;  // scene-set: carries the outline highlight
    Node* orderTimerSlider = nullptr;   // scene-set: has a "Selected" child
    Node* dayTimer = nullptr;           // scene-set: has a "Selected" child
    // Scene-set: the shop's side buttons, locked while the host guides the player.
    Button* showMenuButton = nullptr;
    Button* showAdminWindowButton = nullptr;
    Button* showAdminWindowButtonAdminIcon = nullptr;
    Button* showStoreWindowButton = nullptr;
    Button* showCustomizationWindowButton = nullptr;
    Button* showMiniRoomButton = nullptr;
    Button* showGalleryWindowButton = nullptr;
    Image* adminNearBentoImage = nullptr;  // scene-set: its picture is also the first customer's
    Node* startDayWindow = nullptr;        // scene-set: opened by the sign the greeting asks for
    // Scene-set: where the dialogue box stands while the bento is explained, and where it moves
    // out of the way of the bento when the player is to tap the added item.
    Vec2 dialogueBoxCentrePosition{0, -15};
    Vec2 dialogueBoxAsidePosition{0, 600};
    int dialogueIndex = 0;
    std::vector<std::string> adminSayHiText, adminPreparingBento, adminItemAddedToBento,
        adminItemRemoved, adminLetThePlayerPlay, adminEndOFDay;

    Tutorial();

    void Start() override;
    void Update(float dt) override;

    // Sets the state; BeginDay also runs the greeting.
    void SetTutorialState(TutorialState state);
    // Shows a dialogue; from line `handOverFrom` on it asks for a tap in the shop (see
    // TutorialHelper::UpdateDialogue).
    void UpdateDialogue(const std::vector<std::string>& dialogue, int handOverFrom = -1);
    // Rebuilds the six dialogues from the current language's texts.
    void UpdateText(const GameText& text);

    void ReportState(Json& state) const override;

private:
    void Begin();
    void Greet();
    void SetTimersRunning(bool running);
    void SetSideButtonsInteractable(bool interactable);
    void SetOrderOutline(bool on);
    void ShowSelected(Node* bar, bool shown);
    void ShowHostAsCustomer();
    void OnDialogueChanged(int index);
    void OnDialogueClosed();
    void OnBeginDay();
    void OnFirstCustomer();
    void OnItemAdded();
    void OnItemRemoved();
    void OnHerBentoDelivered();
    void OnNextCustomer();
    void OnDayStopped();
    Routine ClearShownOrder();
    void UnlockItemButtons();
    void RemoveBentoPointingHands();

    GameManager* gm_ = nullptr;
    Subscription translated_, dialogueActive_, dialogueChanged_, beginDay_, customerChanged_,
        itemAdded_, itemRemoved_, orderSuccess_, stateChanged_;
};

}  // namespace kb

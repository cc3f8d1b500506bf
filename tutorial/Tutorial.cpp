/*
 * Drives the guided first day as a state machine fed by events from the game manager, its order,
 * bento and customer handlers, and the dialogue box. A handler first checks currentState or relies
 * on a subscription that exists just for its step, then shows the next dialogue, subscribes to
 * what the player must do next and moves the state on. Subscriptions live in members and are reset
 * once their step is over, so a later event of the same kind cannot replay a step. Start decides
 * between this sequence and the finished state by looking for the stored tutorial flag. Nearly
 * every collaborator is null-checked, so a scene without one skips that effect.
 */
#include "tutorial/Tutorial.h"

#include <array>
#include <utility>

#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Outline.h"
#include "i18n/TranslatedLabels.h"
#include "i18n/TranslationHandler.h"
#include "orders/BentoHandlerUI.h"
#include "orders/CustomerHandler.h"
#include "orders/CustomerHandlerUI.h"
#include "orders/ItemButton.h"
#include "orders/OrderHandler.h"
#include "orders/OrderHandlerUI.h"
#include "tutorial/TutorialHelper.h"
#include "tutorial/TutorialText.h"

namespace kb {

using State = Tutorial::TutorialState;

namespace {

// Indexed by the numeric value of TutorialState, so the order must match the enum: UserPlay is 5
// and its name sits at index 5. A new state needs its name at the same position.
constexpr std::array<const char*, 7> kStateNames{
    "BeginDay",    "PreparingBento", "ItemAddedToBento", "ItemRemovedBento",
    "LeaveToUser", "UserPlay",       "EndOfDay"};

// Each dialogue with its translated keys, one key per line.
const std::array<DialogueKeys<Tutorial>, 6> kDialogues{{
    {&Tutorial::adminSayHiText, {"adminSayHiText1", "adminSayHiText2", "adminSayHiText3"}},
    {&Tutorial::adminPreparingBento,
     {"adminPreparingBento1", "adminPreparingBento2", "adminPreparingBento3"}},
    {&Tutorial::adminItemAddedToBento, {"adminItemAddedToBento1", "adminItemAddedToBento2"}},
    {&Tutorial::adminItemRemoved,
     {"adminItemRemoved1", "adminItemRemoved2", "adminItemRemoved3", "adminItemRemoved4"}},
    {&Tutorial::adminLetThePlayerPlay, {"adminLetThePlayerPlay"}},
    {&Tutorial::adminEndOFDay, {"adminEndOFDay1", "adminEndOFDay2", "adminEndOFDay3"}},
}};

// The first line of each dialogue that asks the player to tap something in the shop.
constexpr int kTapTheSign = 2;       // "Go ahead, tap the 'Closed' sign."
// These indexes count from zero within one dialogue: 3 in kFinishTheBento is the fourth and last
// line of adminItemRemoved. Adding or removing a line, in the constructor or in kDialogues, means
// checking them again.
constexpr int kTapTheFood = 1;       // "Tap the food items down here..."
constexpr int kTapTheAddedItem = 1;  // "Tap the one you added..."
constexpr int kFinishTheBento = 3;   // "Now go ahead and finish my bento..."

}  // namespace

// These English lines stay in place until UpdateText replaces them. Each dialogue has as many
// lines here as it has keys in kDialogues (3, 3, 2, 4, 1 and 3), which keeps the hand-over indexes
// and the index checks in OnDialogueChanged valid for both sets.
Tutorial::Tutorial()
    : adminSayHiText{"Hi, my name is <b>Amiru</b>. I am a Administrator here, since you are the "
                     "new owner, I tought I could show you a few things around here.",
                     "First lets see how we prepare a bento, I will be your first customer so "
                     "you can get the hang of it.",
                     "Go ahead, click on the 'Closed' sign."},
      adminPreparingBento{"If you can see on the right upper corner, thats the order I am asking "
                          "for you to prepare to me.",
                          "You can touch on the food items down here to select what I want.",
                          "Go ahead please, select the food in the order."},
      adminItemAddedToBento{"If you added a Item that I have not asked for, you can click on the "
                            "item in the bento and it will be removed.",
                            "Click on the one you added so you can pratice."},
      adminItemRemoved{"Excellent! Now if you need to select items from other categories, just "
                       "click on the arrow buttons, they you direct you to the next categories.",
                       "On the order window, you can see a bar, it is the time left before the "
                       "client goes away, mind your time doing bentos.",
                       "On the left there is the day time, you have limited time per session, so "
                       "try to make as many bentos as fast that is possible.",
                       "Now, go ahead and finish my bento. Once you have put all the correct "
                       "items, the bento will automatically be delivered."},
      adminLetThePlayerPlay{"Now I will leave you to it, give your best, I will be right here for "
                            "you. Good Luck!"},
      adminEndOFDay{"Congratulations, you ended your first day, you have gotten money for the "
                    "bentos you done, and got a new memory from your first day.",
                    "Every day you play you can get new memories or revisit one you already "
                    "seen.",
                    "Now I strongly advise you to look into the options to the left, that way I "
                    "can show you more about other windows."} {}

// The presence of the stored flag decides, not its value. With it set, the timers run at once, the
// tutorial window is hidden and no subscription is made, so none of the handlers below can run.
void Tutorial::Start() {
    helper = TutorialHelper::Instance;
    gm_ = GameManager::Instance;
    if (engine().prefs().HasKey(PreferenceKeys::tutorial)) {
        SetTimersRunning(true);
        if (helper && helper->tutorialWindow) helper->tutorialWindow->SetActive(false);
        currentState = State::EndOfDay;
        return;
    }
    // The texts are rebuilt before Greet because Greet shows adminSayHiText. In later states
    // nothing is shown again here; the new language appears with the next UpdateDialogue call.
    translated_ = OnTranslationUpdated([this] {
        if (auto* translations = TranslationHandler::Instance) UpdateText(translations->gameText);
        // A new language restarts the greeting; once the day is open the host goes on.
        if (currentState == State::BeginDay) Greet();
    });
    Begin();
}

// Puts the shop into its guided condition and subscribes to the dialogue box before entering
// BeginDay, so that events raised by the greeting already reach the handlers.
void Tutorial::Begin() {
    if (gm_) gm_->SetTutorialTime(true);
    // Alpha 0 hides the picture without disabling it or touching its sprite, which
    // ShowHostAsCustomer still needs. OnDayStopped makes it visible again.
    if (adminNearBentoImage) adminNearBentoImage->color = Color{1, 1, 1, 0};
    SetSideButtonsInteractable(false);
    SetTimersRunning(false);
    if (helper) {
        dialogueActive_ = helper->onDialogueActive.Subscribe(
            [this](Component*, const TutorialHelper::DialogueActive& e) {
                if (!e.isActive) OnDialogueClosed();
            });
        dialogueChanged_ = helper->onDialogueChanged.Subscribe(
            [this](Component*, const TutorialHelper::DialogueChanged& e) {
                OnDialogueChanged(e.dialogueIndex);
            });
    }
    SetTutorialState(State::BeginDay);
}

void Tutorial::SetTutorialState(State state) {
    currentState = state;
    if (state == State::BeginDay) Greet();
}

void Tutorial::Greet() {
    UpdateDialogue(adminSayHiText, kTapTheSign);
    // Greet can run again after a language change, so the subscription is made just once, while
    // none is active.
    if (gm_ && !beginDay_.active())
        beginDay_ =
            gm_->onBeginDay.Subscribe([this](Component*, const EmptyRecord&) { OnBeginDay(); });
}

void Tutorial::UpdateDialogue(const std::vector<std::string>& dialogue, int handOverFrom) {
    if (helper) helper->UpdateDialogue(dialogue, handOverFrom);
}

// The greeting's last line asks for the sign: once its tap has opened the start-day window, the
// box makes way for that window.
void Tutorial::Update(float) {
    // IsShowing keeps CloseDialogue from being called on every frame that the window stays open,
    // since the state remains BeginDay until the day actually begins.
    if (currentState == State::BeginDay && startDayWindow && startDayWindow->activeInHierarchy() &&
        helper && helper->IsShowing())
        helper->CloseDialogue();
}

void Tutorial::UpdateText(const GameText& text) {
    RebuildDialogues(*this, kDialogues, text);
}

void Tutorial::SetTimersRunning(bool running) {
    if (!gm_) return;
    gm_->SetDayTimerRunning(running);
    if (gm_->orderHandler) gm_->orderHandler->SetOrderTimerRunning(running);
}

// Buttons that the scene left unset are skipped.
void Tutorial::SetSideButtonsInteractable(bool interactable) {
    for (Button* button : {showMenuButton, showAdminWindowButton, showAdminWindowButtonAdminIcon,
                           showStoreWindowButton, showCustomizationWindowButton, showMiniRoomButton,
                           showGalleryWindowButton})
        if (button) button->interactable = interactable;
}

void Tutorial::SetOrderOutline(bool on) {
    // The order window's outline stands for the keyword's material switch.
    if (!orderItemsWindow) return;
    if (auto* outline = orderItemsWindow->node().GetComponent<Outline>()) outline->SetEnabled(on);
}

void Tutorial::ShowSelected(Node* bar, bool shown) {
    if (!bar) return;
    if (Node* selected = bar->Find(kSelectedName)) selected->SetActive(shown);
}

void Tutorial::ShowHostAsCustomer() {
    if (gm_ && gm_->customerHandlerUI && adminNearBentoImage)
        gm_->customerHandlerUI->SetCustomerSprite(adminNearBentoImage->sprite);
}

// Runs for each line the box reports. The state tells which dialogue is on screen, and the index
// is the line within it, counted from zero.
void Tutorial::OnDialogueChanged(int index) {
    dialogueIndex = index;
    // This state spans two dialogues, adminPreparingBento and adminItemAddedToBento, so the second
    // line of either one moves the box aside and turns the order outline off.
    if (currentState == State::ItemAddedToBento && index == 1) {
        helper->ChangeDialogueBoxPosition(dialogueBoxAsidePosition.x, dialogueBoxAsidePosition.y);
        SetOrderOutline(false);
    }
    if (currentState != State::ItemRemovedBento) return;
    ShowSelected(orderTimerSlider, index == 1);
    ShowSelected(dayTimer, index == 2);
}

// Closing any dialogue raises this event, including the greeting that Update closes, so the state
// check lets just the farewell through. Moving on to UserPlay keeps a later close from requesting
// another order.
void Tutorial::OnDialogueClosed() {
    if (currentState != State::LeaveToUser) return;
    // The host's last line is read: from now on the day is the player's.
    if (gm_) gm_->SetTutorialTime(false);
    SetTimersRunning(true);
    if (gm_ && gm_->orderHandler) gm_->orderHandler->RequestNewOrder();
    SetTutorialState(State::UserPlay);
}

void Tutorial::OnBeginDay() {
    if (currentState != State::BeginDay) return;
    beginDay_.Reset();
    if (gm_ && gm_->customerHandler)
        customerChanged_ = gm_->customerHandler->onCustomerChanged.Subscribe(
            [this](Component*, const CustomerHandler::CustomerChange&) { OnFirstCustomer(); });
    if (gm_ && gm_->bentoHandler) {
        itemAdded_ = gm_->bentoHandler->onItemAddedEvent.Subscribe(
            [this](Component*, const BentoHandler::ItemAddedEvent&) { OnItemAdded(); });
        // An order of one item is served by its first item; the lesson of taking an item out
        // then has nothing to work on, so the host goes on with her delivered bento.
        orderSuccess_ = gm_->orderHandler
                            ? gm_->orderHandler->onOrderSucessfull.Subscribe(
                                  [this](Component*, const EmptyRecord&) { OnHerBentoDelivered(); })
                            : Subscription();
    }
    if (helper) helper->ChangeTutorialCharacterState(false);
    SetTutorialState(State::PreparingBento);
}

// The subscription stays alive until the first item is added; further customer changes before that
// find the state already moved on and are ignored.
void Tutorial::OnFirstCustomer() {
    if (currentState != State::PreparingBento) return;
    ShowHostAsCustomer();
    UpdateDialogue(adminPreparingBento, kTapTheFood);
    SetOrderOutline(true);
    // Entered before any item is in the bento: this one state covers both waiting for the first
    // item and waiting for its removal.
    SetTutorialState(State::ItemAddedToBento);
}

// Resetting itemAdded_ makes this react to the first item alone. The state is left unchanged,
// because OnItemRemoved and OnHerBentoDelivered both expect ItemAddedToBento.
void Tutorial::OnItemAdded() {
    if (currentState != State::ItemAddedToBento) return;
    UpdateDialogue(adminItemAddedToBento, kTapTheAddedItem);
    if (helper)
        helper->ChangeDialogueBoxPosition(dialogueBoxCentrePosition.x, dialogueBoxCentrePosition.y);
    customerChanged_.Reset();
    itemAdded_.Reset();
    if (gm_ && gm_->bentoHandler)
        itemRemoved_ = gm_->bentoHandler->onItemRemovedEvent.Subscribe(
            [this](Component*, const BentoHandler::ItemRemovedEvent&) { OnItemRemoved(); });
    if (!gm_ || !gm_->bentoHandlerUI) return;
    // With the item buttons locked, the player cannot add more food before taking an item out.
    // UnlockItemButtons undoes this on both ways out of the step.
    for (ItemButton* button : gm_->bentoHandlerUI->itemsButtons) button->DisableInteraction(true);
    if (helper)
        for (Node* item : gm_->bentoHandlerUI->GetItemsInBento()) helper->PlacePointingHand(*item);
}

// Runs for the first removal alone, so items taken out later, while the bento is being finished,
// do not restart the dialogue. The order success subscription stays, as it ends this step.
void Tutorial::OnItemRemoved() {
    if (currentState != State::ItemAddedToBento) return;
    itemRemoved_.Reset();
    UnlockItemButtons();
    UpdateDialogue(adminItemRemoved, kFinishTheBento);
    SetTutorialState(State::ItemRemovedBento);
}

// Reached in two ways. Normally the state is already ItemRemovedBento and the first block is
// skipped; with a one-item order it is still ItemAddedToBento, and that block clears up the
// removal lesson, then falls through to the shared part.
void Tutorial::OnHerBentoDelivered() {
    if (currentState == State::ItemAddedToBento) {
        // Served by its first item: nothing is left to take out.
        itemRemoved_.Reset();
        customerChanged_.Reset();
        // Still active if the success event comes before the item-added event; dropping it keeps
        // OnItemAdded from locking the buttons again for a bento that is already gone.
        itemAdded_.Reset();
        RemoveBentoPointingHands();
        UnlockItemButtons();
        SetOrderOutline(false);
        SetTutorialState(State::ItemRemovedBento);
    }
    if (currentState != State::ItemRemovedBento) return;
    orderSuccess_.Reset();
    ShowHostAsCustomer();
    if (gm_ && gm_->customerHandler)
        customerChanged_ = gm_->customerHandler->onCustomerChanged.Subscribe(
            [this](Component*, const CustomerHandler::CustomerChange&) { OnNextCustomer(); });
}

// Has no state check, since its subscription is made just after the host's delivery and is reset
// here on the first call. The host's picture is put over the newly announced customer so that she
// can say goodbye.
void Tutorial::OnNextCustomer() {
    customerChanged_.Reset();
    ShowHostAsCustomer();
    StartRoutine(ClearShownOrder());
    if (helper)
        helper->ChangeDialogueBoxPosition(dialogueBoxCentrePosition.x, dialogueBoxCentrePosition.y);
    // No hand-over line is given, so the default of -1 applies: this dialogue asks for no tap in
    // the shop. Closing it is what starts the player's own day, through OnDialogueClosed.
    UpdateDialogue(adminLetThePlayerPlay);
    if (gm_)
        stateChanged_ = gm_->onGameStateChanged.Subscribe(
            [this](Component*, const GameManager::GameStateChanged& e) {
                if (e.state == GameManager::GameState::STOPPED) OnDayStopped();
            });
    SetTutorialState(State::LeaveToUser);
}

Routine Tutorial::ClearShownOrder() {
    // The order view fills its slots from the same announcement that brought the customer.
    co_await WaitEndOfFrame();
    if (!orderItemsWindow) co_return;
    if (auto* orderView = orderItemsWindow->node().GetComponent<OrderHandlerUI>())
        orderView->ClearOderTransform();
}

// Ends the sequence. Storing the flag makes the next Start take the short path, and dropping the
// dialogue and translation subscriptions leaves the closing dialogue with no handlers here.
void Tutorial::OnDayStopped() {
    stateChanged_.Reset();
    UpdateDialogue(adminEndOFDay);
    if (helper) helper->ChangeTutorialCharacterState(false);
    if (adminNearBentoImage) adminNearBentoImage->color = Color::White();
    engine().prefs().SetInt(PreferenceKeys::tutorial, 1);
    Log::Info("First-day tutorial done.");
    dialogueActive_.Reset();
    dialogueChanged_.Reset();
    translated_.Reset();
    SetSideButtonsInteractable(true);
    SetTutorialState(State::EndOfDay);
}

// Calls each button's own UpdateItemInteractable instead of forcing it on, so the button settles
// its state itself.
void Tutorial::UnlockItemButtons() {
    if (!gm_ || !gm_->bentoHandlerUI) return;
    for (ItemButton* button : gm_->bentoHandlerUI->itemsButtons) button->UpdateItemInteractable();
}

void Tutorial::RemoveBentoPointingHands() {
    if (!gm_ || !gm_->bentoHandlerUI) return;
    for (Node* item : gm_->bentoHandlerUI->GetItemsInBento())
        TutorialHelper::RemovePointingHands(*item);
}

// Adds a "tutorial" object to the report. Its "stored" array lists the keys from kTutorialFlags
// present in the preferences, in that order, and is empty when none has been saved.
void Tutorial::ReportState(Json& state) const {
    Json& tutorial = state["tutorial"];
    tutorial["firstDay"] = StateName(currentState, kStateNames);
    tutorial["isTutorialTime"] = gm_ && gm_->isTutorialTime;
    Json stored = Json::array();
    for (const char* key : kTutorialFlags)
        if (engine().prefs().HasKey(key)) stored.push_back(key);
    tutorial["stored"] = stored;
}

}  // namespace kb

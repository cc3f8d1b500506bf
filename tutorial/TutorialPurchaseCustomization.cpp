/*
 * Teaches the first purchase in the scenery shop. InitializeTutorial shows the introduction,
 * subscribes to purchases and ad rewards, and gives the gift; closing the introduction then puts
 * pointing hands on the buy controls through a routine. Whichever of the two events succeeds first
 * leads to OnItemObtained, which removes the hands, unlocks the close controls and stores the
 * flag.
 */
#include "tutorial/TutorialPurchaseCustomization.h"

#include <array>

#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/widgets/Button.h"
#include "progression/PlayerHandler.h"
#include "progression/PurchaseScreen.h"
#include "records/PreferenceKeys.h"
#include "rewards/WatchAdsScreen.h"
#include "scenery/ScenaryCustomizationPurchaseButton.h"
#include "scenery/ScenaryCustomizationUI.h"
#include "tutorial/TutorialHelper.h"
#include "tutorial/TutorialText.h"

namespace kb {

using State = TutorialPurchaseCustomization::TutorialState;

namespace {

// In the order of TutorialState, whose number StateName uses as the index.
constexpr std::array<const char*, 3> kStateNames{"ShowAdmin", "HowToPurchase", "OnItemPurchased"};

const std::array<DialogueKeys<TutorialPurchaseCustomization>, 2> kDialogues{{
    {&TutorialPurchaseCustomization::firstIntroduction,
     {"firstIntroductionCustomization1", "firstIntroductionCustomization2",
      "firstIntroductionCustomization3"}},
    {&TutorialPurchaseCustomization::itemPurchased, {"itemPurchased1", "itemPurchased2"}},
}};

}  // namespace

TutorialPurchaseCustomization::TutorialPurchaseCustomization()
    : firstIntroduction{"Hello there again, this is the place where you can purchase items to "
                        "decorate your place.",
                        "The categories are on the left, and the items on the right.",
                        "Here is some money to help you purchase your first item. Go on, purchase "
                        "something you like."},
      itemPurchased{"Such a nice choice. Now, the item you bought is in the customization menu.",
                    "Once you are done here I suggest your look for your item there."} {}

const char* TutorialPurchaseCustomization::FlagKey() const {
    return PreferenceKeys::tutorialPurchaseWindow;
}

std::vector<Button*> TutorialPurchaseCustomization::OpeningControls() const {
    return {showPurchaseItemButton};
}

void TutorialPurchaseCustomization::UpdateText(const GameText& text) {
    RebuildDialogues(*this, kDialogues, text);
}

// The base Start must come first, since it sets the helper that is tested and subscribed to here.
void TutorialPurchaseCustomization::Start() {
    WindowTutorial::Start();
    if (IsDone() || !helper) return;
    dialogueActive_ = helper->onDialogueActive.Subscribe(
        [this](Component*, const TutorialHelper::DialogueActive& e) {
            // The dialogue box is shared, so it also reports other tutorials' dialogues closing;
            // the state check ignores those that close before this shop has been opened.
            if (!e.isActive && currentState == State::HowToPurchase) OnIntroductionRead();
        });
}

void TutorialPurchaseCustomization::InitializeTutorial() {
    UpdateDialogue(firstIntroduction);
    SetTutorialState(State::HowToPurchase);
    auto obtained = [this] { OnItemObtained(); };
    // The shop can be opened again before anything is bought, which runs this method again; the
    // active() checks keep one purchase from being handled twice.
    if (auto* screen = PurchaseScreen::Instance; screen && !purchased_.active())
        purchased_ = screen->onPurchased.Subscribe(
            [obtained](Component*, const PurchaseScreen::Purchased& e) {
                if (e.purchased) obtained();
            });
    if (auto* offer = WatchAdsScreen::Instance; offer && !rewarded_.active())
        rewarded_ = offer->onAdRewarded.Subscribe(
            [obtained](Component*, const WatchAdsScreen::AdRewarded& e) {
                if (e.rewarded) obtained();
            });
    GiveGift();
}

void TutorialPurchaseCustomization::GiveGift() {
    // The gift comes once: a restart before the first purchase would otherwise credit it again
    // and again. Without it the shop needs not hold the player, so its exits stay usable.
    auto& prefs = engine().prefs();
    // A stored key returns before the lock below, so a player who restarts with the gift already
    // spent can still leave the shop.
    if (prefs.HasKey(PreferenceKeys::tutorialPurchaseGift)) return;
    SetInteractable({showCloseButton, showCloseButton2}, false);
    auto* gm = GameManager::Instance;
    if (gm && gm->playerHandler) gm->playerHandler->AddMoney(kGift);
    prefs.SetInt(PreferenceKeys::tutorialPurchaseGift, 1);
}

// Keeps only the buttons whose GetPurchaseButtonStatus is true, so the rest get no hand.
void TutorialPurchaseCustomization::OnIntroductionRead() {
    auto* gm = GameManager::Instance;
    if (!gm || !gm->scenaryCustomizationUI) return;
    std::vector<ScenaryCustomizationPurchaseButton*> usable;
    for (auto* button : gm->scenaryCustomizationUI->purchaseAbleItemsButtons)
        if (button && button->GetPurchaseButtonStatus()) usable.push_back(button);
    StartRoutine(PlaceHands(std::move(usable)));
}

// Takes the list by value because the routine goes on over later frames, after OnIntroductionRead
// has returned. The wait inside the loop means the hands appear one after another, a frame apart.
Routine TutorialPurchaseCustomization::PlaceHands(
    std::vector<ScenaryCustomizationPurchaseButton*> buttons) {
    for (auto* button : buttons) {
        Button* buy = button->GetPurchaseButton();
        if (!buy || !helper) continue;
        Node* hand = helper->PlacePointingHand(buy->node(), false);
        // No hand means the helper has no template, so the remaining buttons could not get one
        // either.
        if (!hand) co_return;
        hand->rect().anchorMin = hand->rect().anchorMax = {1, 0};  // the top-right corner
        // The y values are negated: kHandPlaced gives -102.6, and kHandMoved, whose y is -17,
        // gives +17 a frame later. With y = 0 as the top edge, the hand starts above the control
        // and ends just below its top.
        hand->rect().anchoredPosition = {kHandPlaced.x, -kHandPlaced.y};
        co_await WaitEndOfFrame();
        hand->rect().anchoredPosition = {kHandMoved.x, -kHandMoved.y};
        tempPurchaseableItems.push_back(hand);
    }
}

// Both subscriptions go first, so a later purchase or reward cannot run this again. The routines
// are stopped before the hands are destroyed, or PlaceHands could go on adding hands to the list
// being cleared.
void TutorialPurchaseCustomization::OnItemObtained() {
    purchased_.Reset();
    rewarded_.Reset();
    StopAllRoutines();
    for (Node* hand : tempPurchaseableItems) hand->Destroy();
    tempPurchaseableItems.clear();
    SetTutorialState(State::OnItemPurchased);
    // Dropped before the closing dialogue, whose end needs no reaction here.
    dialogueActive_.Reset();
    UpdateDialogue(itemPurchased);
    SetInteractable({showCloseButton, showCloseButton2}, true);
    MarkDone();
}

void TutorialPurchaseCustomization::ReportState(Json& state) const {
    state["tutorial"]["purchaseWindow"] = StateName(currentState, kStateNames);
}

}  // namespace kb

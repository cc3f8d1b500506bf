/*
 * Plays the game as a player would: it looks at which nodes are visible, picks one and queues
 * pointer events on it. PlayDays runs the loop, calling Bot::Step before each engine frame and
 * printing a report as a day closes. Step waits out the thinking time and asks Decide for a
 * target; Decide goes through dialogs and game states in a fixed order and hands over to the shop,
 * order or day screens. Between days Shop works through errands one at a time, and the sets and
 * flags they share are emptied by NoteDayStart, so each break starts afresh. The handlers keep
 * little memory of where they are and read it from the open windows at each call.
 */
#include "app/Bot.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <utility>
#include <vector>

#include "administrators/Administrator.h"
#include "administrators/AdministratorHandler.h"
#include "administrators/SelectOutfitAdminButton.h"
#include "app/Inspect.h"
#include "app/StopSignal.h"
#include "app/Tap.h"
#include "core/GameDifficulty.h"
#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "miniroom/MiniRoomInstantiateItemButton.h"
#include "orders/BentoHandler.h"
#include "orders/BentoHandlerUI.h"
#include "orders/ItemButton.h"
#include "orders/OrderHandler.h"
#include "progression/FoodMenuHandler.h"
#include "progression/Inventory.h"
#include "progression/ItemButtonsHandlerUI.h"
#include "progression/PlayerHandler.h"
#include "progression/PurchaseScreen.h"
#include "relaxed/RelaxedBentoHandler.h"
#include "relaxed/RelaxedBentoObject.h"
#include "relaxed/RelaxedBentoSlot.h"
#include "scenery/ScenaryCustomizableButton.h"
#include "scenery/ScenaryCustomizationHandler.h"
#include "scenery/ScenaryCustomizationPurchaseButton.h"
#include "tutorial/TutorialHelper.h"

namespace kb::app {

using State = GameManager::GameState;

namespace {

// Indexed by the number of an item's category or bento part, so the order has to match those
// enums. The names are pieces of node paths: index 1 gives "ProteinPlace" in the bento and
// "Protein/Buttons" in the item panel.
constexpr const char* kPartNames[] = {"Carbs", "Protein", "Vegetables", "Drink"};
// Frame times add up in single precision: a pause ends within this of its exact length.
constexpr double kTimeTolerance = 1e-4;
// Both difficulty lists share one index, 0 to 2, which StartDay also compares with the game's own
// difficulty number. The first holds node names, the second the words written to the day report.
constexpr const char* kDifficultyButtons[] = {"Easy", "Normal", "Hard"};
constexpr const char* kDifficultyNames[] = {"easy", "normal", "hard"};
// Mixes a run seed into a seed of the bot's own, far from the game's generators' seeds.
constexpr std::uint64_t kBotSeedFactor = 0xD1B54A32D192ED03ull;
// Added after the multiplication, so run seed 0 still gives the bot a seed other than 0.
constexpr std::uint64_t kBotSeedOffset = 0xB07;
// The windows a player may leave open between days, each with its way out, front to back.
constexpr const char* kWindowExits[][2] = {
    {"Canvas/GalleryWindow", "Canvas/GalleryWindow/Panel/Close"},
    {"Canvas/AdminWindow/Panel/Details", "Canvas/AdminWindow/Panel/Details/Back"},
    {"Canvas/AdminWindow", "Canvas/AdminWindow/Panel/Close"},
    {"Canvas/SceneryShopWindow", "Canvas/SceneryShopWindow/Panel/Close"},
    {"Canvas/CustomizationWindow", "Canvas/CustomizationWindow/Panel/Close"},
    {"Canvas/MiniRoomWindow", "Canvas/MiniRoomWindow/Panel/Close"},
    {"Canvas/SettingsWindow", "Canvas/SettingsWindow/Panel/Close"},
    {"Canvas/RelaxedWindow/Panel/MakeBentoWindow",
     "Canvas/RelaxedWindow/Panel/MakeBentoWindow/Panel/Done"},
    {"Canvas/RelaxedWindow", "Canvas/RelaxedWindow/Panel/Close"},
};

// A null node gives an empty list, so callers can pass the result of a lookup that found nothing.
// Buttons on hidden pages are wanted too: the shop errands look them up first and then open the
// page they are on.
template <class T>
std::vector<T*> ComponentsUnder(Node* node) {
    std::vector<T*> found;
    if (node) node->GetComponentsInChildren(found, true);
    return found;
}

// Null until both the game manager and its player exist; Money and Level turn that into 0.
PlayerHandler* Player() {
    auto* gm = GameManager::Instance;
    return gm ? gm->playerHandler : nullptr;
}

int Money() {
    return Player() ? Player()->GetMoney() : 0;
}

int Level() {
    return Player() ? Player()->Level() : 0;
}

// The bound is inclusive: an item with levelToUnlock 5 is admitted at level 5. Without the lock
// flag the level number is ignored.
bool LevelAdmits(bool levelLocked, int levelToUnlock) {
    return !levelLocked || Level() >= levelToUnlock;
}

}  // namespace

namespace {

// A node that exists under a hidden parent counts as absent, which lets a window's path serve as
// the test for whether the window is open.
Node* Shown(Node* node) {
    return node && node->activeInHierarchy() ? node : nullptr;
}

}  // namespace

Node* Bot::FindVisible(const char* path) const {
    return Shown(nodes_.Find(path));
}

Node* Bot::FindVisible(const std::string& path) const {
    return Shown(nodes_.Find(path));
}

// Null covers three cases alike: no such node, a hidden one, and one that a tap would not reach at
// present. Callers mostly answer all three by trying again at a later step.
Node* Bot::Tappable(const char* path) const {
    return IfTappable(FindVisible(path));
}

Node* Bot::Tappable(const std::string& path) const {
    return IfTappable(FindVisible(path));
}

// TapProblem describes what is in the way of a tap; an empty text means that nothing is.
Node* Bot::IfTappable(Node* node) const {
    return node && TapProblem(engine_, *node).empty() ? node : nullptr;
}

// The one clock for the bot's pauses, reading times and errand limits, so these can be compared
// with each other.
double Bot::Now() const {
    return engine_.clock().realtime;
}

// Without a seed the steady clock supplies one, so two runs differ; with a seed the bot's choices
// can be repeated. Run seed 1, for example, becomes 0xD1B54A32D192F80A. The dice are built from
// the profile_ member because the parameter has been moved from by then, so profile_ has to be
// declared before dice_.
Bot::Bot(Engine& engine, BotProfile profile, std::optional<std::uint64_t> seed)
    : engine_(engine),
      nodes_(engine),
      profile_(std::move(profile)),
      // The bot's generator stands apart from the game's numbered ones, so that a bot playing
      // along never changes what the game draws.
      dice_(profile_,
            Random(seed ? *seed * kBotSeedFactor + kBotSeedOffset
                        : static_cast<std::uint64_t>(
                              std::chrono::steady_clock::now().time_since_epoch().count()))) {}

// Queues at most one pointer event a call. A tap therefore takes two calls, Down in one and Up in
// the next, with an engine frame between them when PlayDays drives it.
void Bot::Step() {
    // The release comes before the pause check and before any new decision, at the position of the
    // press: the node itself may have moved or gone since, and a press left hanging would spoil
    // the next tap.
    if (releasePending_) {
        engine_.input().QueuePointer({PointerEvent::Type::Up, 0, releaseAt_});
        releasePending_ = false;
        return;
    }
    // With a tap due at 2.0 s, a clock that has summed up to 1.99995 s counts as there; without
    // the tolerance the tap would slip by a whole frame.
    if (Now() + kTimeTolerance < nextTapAt_) return;
    Node* target = Decide();
    if (!target) {
        // With nothing to tap, the bot looks again after glanceSeconds; at 0 it decides anew at
        // every step.
        if (profile_.glanceSeconds > 0) nextTapAt_ = Now() + profile_.glanceSeconds;
        return;
    }
    // Taps keep their rhythm on any frame rate: a tap that the frame grid made late shortens the
    // next pause, while a tap after a wait for the game starts a new rhythm.
    double late = Now() - nextTapAt_;
    // Say a tap was due at 2.00 s, the thinking time is 0.50 s and a frame lasts 0.017 s. Made at
    // 2.01 s, it is followed by one due at 2.50 s, not 2.51 s; made at 3.00 s after a wait, by one
    // due at 3.50 s.
    nextTapAt_ =
        (late < engine_.clock().unscaledDeltaTime ? nextTapAt_ : Now()) + dice_.ThinkingTime();
    // Kept as a member because the release in the next call needs the same point.
    releaseAt_ = target->WorldCenter();
    // BuyRoomObject sets scroll_ together with the node it returns, which turns this tap into a
    // turn of the wheel over that node. A scroll has no release, so releasePending_ stays false.
    if (scroll_) {
        engine_.input().QueuePointer({PointerEvent::Type::Scroll, 0, releaseAt_, *scroll_});
        scroll_.reset();
        return;
    }
    if (trace_) Log::Info("Bot taps " + target->name());
    engine_.input().QueuePointer({PointerEvent::Type::Down, 0, releaseAt_});
    releasePending_ = true;
}

// Returns the node to tap now, or null to wait. The order of the checks is what matters: the first
// window found open settles the answer, even when that answer is null, so nothing behind a dialog
// is tapped while the dialog is up.
Node* Bot::Decide() {
    auto* gm = GameManager::Instance;
    if (!gm) return nullptr;
    if (FindVisible("Canvas/LanguageWindow")) {
        if (Node* english = Tappable("Canvas/LanguageWindow/Panel/English");
            english && !languageChosen_) {
            // English is tapped once; from then on the window is left through Close.
            languageChosen_ = true;
            return english;
        }
        return Tappable("Canvas/LanguageWindow/Panel/Close");
    }
    // A sponsor break plays out by itself (no time lost on an errand); the bot declines rating
    // and reads the news.
    if (FindVisible("Canvas/AdBreak")) {
        // Moves the errand's start forward for as long as the break lasts, so the kErrandSeconds
        // limit in Shop does not run out meanwhile.
        errandSince_ = Now();
        return nullptr;
    }
    if (FindVisible("Canvas/WatchAdsWindow")) return AnswerVideoOffer();
    // Reached only when neither the break nor the offer is showing, so the count of tries survives
    // a break that returns to the same offer, while a later offer is decided afresh.
    videoTries_ = 0;
    watchOffer_.reset();
    if (FindVisible("Canvas/RateUsWindow")) return Tappable("Canvas/RateUsWindow/Panel/Cancel");
    if (FindVisible("Canvas/NewsWindow")) return Tappable("Canvas/NewsWindow/Panel/Close");
    // The host talks: her line is read and tapped away.
    if (FindVisible("Canvas/Tutorial/DialogueBox")) {
        errandSince_ = Now();  // reading her lines is no time lost on an errand
        return Tappable("Canvas/Tutorial/DialogueBox");
    }
    if (FindVisible("Canvas/AdminUnlockedWindow"))
        return Tappable("Canvas/AdminUnlockedWindow/Panel/Close");
    if (FindVisible("Canvas/PurchaseWindow")) return AnswerPurchase();
    // A tap that was to open a dialog and did not (the button would not sell) is forgotten.
    if ((askedPurchase_ || askedVideo_) && Now() > askedAt_ + kDialogSeconds)
        askedPurchase_ = askedVideo_ = false;
    if (FindVisible("Canvas/LevelUpWindow")) return Tappable("Canvas/LevelUpWindow/Panel/Close");
    if (FindVisible("Canvas/EndDayScreen")) return CloseDay();
    // The end screen is gone, so its reading time and its one tap are made ready for the next
    // day's end.
    endSeenAt_.reset();
    closeTapped_ = false;
    if (FindVisible("Canvas/StartDayWindow")) return StartDay();
    // Before the first day there is no shopping, as days_ is still 0. Once Shop has neither a tap
    // nor an errand left, open windows are closed and only then is the sign tapped to open the
    // day.
    if (gm->currentState == State::STOPPED) {
        // An errand waits for its window (or the side menu sliding in) rather than open the day.
        if (profile_.spends && !shopped_ && days_ > 0)
            if (Node* tap = Shop(); tap || errand_ != Errand::None) return tap;
        if (Node* open = CloseWindows()) return open;
        return Tappable("Canvas/SignHolder/Sign");
    }
    if (gm->currentState == State::PREPARING) return FillOrder();
    return nullptr;
}

// Works over several calls: it draws a difficulty, taps its button until the game reports that
// difficulty, then taps Go.
Node* Bot::StartDay() {
    auto* gm = GameManager::Instance;
    // -1 means not drawn yet. The draw is kept until NoteDayStart clears it; drawing at each call
    // could make the bot hop between the buttons.
    if (difficulty_ < 0) difficulty_ = dice_.Difficulty();
    auto* difficulty = gm->gameDifficulty;
    if (difficulty && static_cast<int>(difficulty->currentDifficulty.difficulty) != difficulty_)
        return Tappable(std::string("Canvas/StartDayWindow/Panel/Difficulty/") +
                        kDifficultyButtons[difficulty_]);
    Node* go = Tappable("Canvas/StartDayWindow/Panel/Go");
    // The starting figures are taken before the tap on Go is queued, so nothing the day brings is
    // already in them.
    if (go) NoteDayStart();
    return go;
}

// Says yes only to a purchase that an errand announced through Ask and that the wallet covers;
// other purchase dialogs are declined.
Node* Bot::AnswerPurchase() {
    if (FindVisible("Canvas/PurchaseWindow/NotEnough")) {
        // The refusal lies inside the purchase window, so it is handled first and the request
        // dropped; otherwise the dialog beneath would be answered with Yes again.
        askedPurchase_ = false;
        return Tappable("Canvas/PurchaseWindow/NotEnough/Panel/Close");
    }
    // The dialog shows the price: what the wallet does not reach is declined.
    auto* screen = PurchaseScreen::Instance;
    // With a price of 120 and a wallet of 100 the request is dropped here and the call goes on to
    // No; a price equal to the wallet is accepted.
    if (askedPurchase_ && screen && screen->itemPrice > Money()) askedPurchase_ = false;
    if (askedPurchase_) {
        Node* yes = Tappable("Canvas/PurchaseWindow/Panel/Yes");
        // The request stays set until Yes can be tapped. While the dialog is still opening this
        // returns null rather than falling through to No.
        if (yes) askedPurchase_ = false;
        return yes;
    }
    return Tappable("Canvas/PurchaseWindow/Panel/No");
}

// Taps Yes up to kVideoTries times for one offer and then No, so an offer that keeps coming back
// cannot hold the bot for good.
Node* Bot::AnswerVideoOffer() {
    // Whether to watch is settled when the offer first shows: always for an offer the bot asked
    // for, or when told to watch.
    if (videoTries_ == 0 && !watchOffer_) watchOffer_ = watchAds_ || askedVideo_;
    // The wish now lives in watchOffer_. Left set, it would make the bot watch a later offer it
    // had not asked for.
    askedVideo_ = false;
    if (*watchOffer_ && videoTries_ < kVideoTries) {
        Node* yes = Tappable("Canvas/WatchAdsWindow/Panel/Yes");
        if (yes) ++videoTries_;
        return yes;
    }
    return Tappable("Canvas/WatchAdsWindow/Panel/No");
}

// Waits kReadingSeconds from the first sight of the screen, then takes the day's report and taps
// the screen away.
Node* Bot::CloseDay() {
    // The screen stays a moment while it closes; tapping it again would skip the start window.
    if (closeTapped_) return nullptr;
    if (!endSeenAt_) endSeenAt_ = Now();
    if (Now() + kTimeTolerance < *endSeenAt_ + kReadingSeconds) return nullptr;
    Node* nice = Tappable("Canvas/EndDayScreen/Panel/Nice");
    // dayOpen_ makes this happen once a day. The report comes before the counter goes up, since
    // DayReport numbers the day as days_ + 1.
    if (nice && dayOpen_) {
        report_ = DayReport();
        dayOpen_ = false;
        ++days_;
    }
    // Set only when there was a button to tap, so a blocked button is tried again at a later step.
    closeTapped_ = nice != nullptr;
    return nice;
}

// Makes one correction a call by comparing the order with the bento: first what the tutorial
// marks, then what is too much, then what is missing. Null means that the bento matches, the order
// is already resolved, or the next node cannot be tapped yet.
Node* Bot::FillOrder() {
    auto* gm = GameManager::Instance;
    OrderHandler* orders = gm->orderHandler;
    BentoHandler* bento = gm->bentoHandler;
    if (!orders || !bento || orders->resolved() || !gm->foodMenuHandler) return nullptr;
    if (Node* marked = MarkedBentoItem()) return marked;
    // Counts per item, so duplicates are handled: with two of an item ordered and three in the
    // bento, 3 > 2 sends one back out. An item that was not ordered has a wanted count of 0.
    auto wanted = TallyItems(orders->orderItems);
    auto inBento = TallyItems(bento->GetItemsInBento());
    // Something that does not belong comes out first, as its picture is in the way.
    for (const auto& [item, count] : inBento)
        if (count > wanted[item]) {
            Node* place = FindVisible(std::string("Canvas/Bento/") +
                                      kPartNames[static_cast<int>(item->bentoCategory)] + "Place");
            // If the picture cannot be tapped the call ends with null, so no further food is added
            // on top of a surplus item.
            Node* picture = place ? place->Find(item->name) : nullptr;
            return picture && TapProblem(engine_, *picture).empty() ? picture : nullptr;
        }
    // An item ordered twice appears twice here. With one of the two in the bento the first entry
    // already gives 1 < 2 and returns the button; once both are in, both entries are skipped.
    for (const auto& item : orders->orderItems) {
        if (!item || inBento[item.get()] >= wanted[item.get()]) continue;
        // This may be the panel's Next button instead of the food. The name check that follows
        // keeps slips to taps on the food itself, so page turns do not roll the dice.
        Node* button = ButtonFor(*item);
        // A finger that slips lands on a neighbour, which then has to come out again.
        if (button && button->name() == item->itemName && dice_.Chance(profile_.wrongTapChance))
            if (Node* wrong = WrongButton(*item)) return wrong;
        return button;
    }
    return nullptr;
}

// Picks a random button from the same category that is unlocked, can be tapped and is not part of
// the order. An ordered item would be no mistake, so those are left out.
Node* Bot::WrongButton(const ItemSOBuilder& item) {
    auto* orders = GameManager::Instance->orderHandler;
    std::vector<Node*> neighbours;
    for (ItemButton* button : ComponentsUnder<ItemButton>(FindVisible(
             ItemPanel() + "/" + kPartNames[static_cast<int>(item.bentoCategory)] + "/Buttons"))) {
        const auto& other = button->itemSOBuilder;
        if (!other || !button->isUnlocked) continue;
        bool ordered = std::any_of(orders->orderItems.begin(), orders->orderItems.end(),
                                   [&](const auto& o) { return o && o->name == other->name; });
        if (!ordered && TapProblem(engine_, button->node()).empty())
            neighbours.push_back(&button->node());
    }
    // With no such neighbour the result is null and FillOrder uses the right button after all. The
    // test also keeps the dice from being asked for a choice among zero.
    return neighbours.empty() ? nullptr : neighbours[dice_.Below(int(neighbours.size()))];
}

// Finds a picture in the bento that carries the tutorial's indicator as a child node. FillOrder
// obeys it ahead of its own comparison, so the bot follows the lesson.
Node* Bot::MarkedBentoItem() const {
    auto* view = GameManager::Instance->bentoHandlerUI;
    if (!view) return nullptr;
    for (Node* picture : view->GetItemsInBento())
        if (picture->Find(TutorialHelper::kIndicatorName) && TapProblem(engine_, *picture).empty())
            return picture;
    return nullptr;
}

// Needs foodMenuHandler to exist, as the panel's name comes from the current menu; FillOrder and
// FoodOffers check this before they ask. The Korean menu gives "Canvas/ItemPanel/Korean", or
// "Canvas/RelaxedWindow/ItemsPlace/ItemPanel/Korean" while the relaxed window is open.
std::string Bot::ItemPanel() const {
    // The relaxed window borrows the shop's item panel while it is open.
    const char* place =
        FindVisible("Canvas/RelaxedWindow") ? "Canvas/RelaxedWindow/ItemsPlace/" : "Canvas/";
    return std::string(place) + "ItemPanel/" +
           FoodMenuName(GameManager::Instance->foodMenuHandler->currentType);
}

// The part's number doubles as the page number. A hidden panel is on no page, so the answer is
// false.
bool Bot::OnPage(int part) const {
    Node* pages = FindVisible(ItemPanel());
    auto* handler = pages ? pages->GetComponent<ItemButtonsHandlerUI>() : nullptr;
    return handler && handler->currentWindowCount == part;
}

// Gives the Next button while another category is showing. Repeated calls thus turn the pages one
// by one until the food's own page is up, and then give the food's button.
Node* Bot::ButtonFor(const ItemSOBuilder& item) {
    int part = static_cast<int>(item.bentoCategory);
    if (!FindVisible(ItemPanel())) return nullptr;
    if (!OnPage(part)) return Tappable(ItemPanel() + "/Next");
    return Tappable(ItemPanel() + "/" + kPartNames[part] + "/Buttons/" + item.itemName);
}

// ---- Between days ----

Node* Bot::Shop() {
    // The state before the bot's first purchase; DayReport subtracts it to find what was gained.
    if (!initial_) initial_ = Unlocked();
    // Runs once a break, since NoteDayStart clears stallsNoted_. The offers are counted before
    // anything is bought and also when the bot then skips the shop.
    if (!stallsNoted_) {
        NoteStalls();
        // Not every player looks through the shop before every day.
        shopped_ = !dice_.Chance(profile_.shoppingChance);
        if (shopped_) return nullptr;
    }
    // The limit keeps a window that does not open from stopping the game. What was tried stays in
    // tried_, so the break moves on to something else.
    if (errand_ != Errand::None && Now() - errandSince_ > kErrandSeconds) {
        Log::Info("Bot: gave up on " + target_ + " for today");
        errand_ = Errand::None;
    }
    // An errand that ends without a tap hands over to the next at once; each errand and target
    // is gone after once a break, so this ends.
    while (true) {
        if (errand_ == Errand::None) {
            // A window left over from the last errand is closed before the next errand is chosen,
            // as the errands start from the side menu or the item panel.
            if (Node* open = CloseWindows()) return open;
            errand_ = NextErrand();
            errandSince_ = Now();
            // An unanswered request from the last errand must not approve a dialog opened by the
            // next one.
            askedPurchase_ = false;
            if (errand_ == Errand::None) {
                shopped_ = true;
                return nullptr;
            }
        }
        Node* tap = RunErrand();
        // Three outcomes meet here. A tap is returned; null with waiting_ set keeps the errand for
        // a later step; null without it means that the errand is over, and the loop picks another.
        // The flag is cleared while being read, so it cannot carry over to a later errand.
        bool waiting = std::exchange(waiting_, false);
        if (tap || waiting) return tap;
        errand_ = Errand::None;
    }
}

// Each errand gives its next tap or null. They are called again and again and find their place
// from the open windows and the step names in tried_.
Node* Bot::RunErrand() {
    switch (errand_) {
        case Errand::Food:
            return BuyFood();
        case Errand::Menu:
            return SwitchMenu();
        case Errand::Administrator:
            return PutOnDuty();
        case Errand::Scenery:
            return BuyScenery();
        case Errand::Room:
            return BuyRoomObject();
        case Errand::Relaxed:
            return FillRelaxedBento();
        case Errand::Coins:
            return WatchForCoins();
        case Errand::None:
            break;
    }
    return nullptr;
}

// The dice are rolled once per name and break and the answer is kept. The offers are looked at
// over and over, and a new roll each time would sooner or later turn a small chance into a yes.
bool Bot::WantsVideo(const std::string& what) {
    auto [it, added] = videoChoices_.try_emplace(what, false);
    if (added) it->second = dice_.Chance(profile_.videoChance);
    return it->second;
}

// Lists the locked foods of the current menu that the player's level admits and that money or a
// video would unlock.
std::vector<Bot::Want> Bot::FoodOffers() {
    std::vector<Want> offers;
    auto* gm = GameManager::Instance;
    if (!profile_.spends || !gm->foodMenuHandler) return offers;
    // The foods tied to administrators who are still locked. NextErrand puts them first for
    // profiles with favouritesFirst.
    std::set<std::string> favourites;
    if (gm->administratorHandler)
        for (const Administrator* admin : gm->administratorHandler->administrators)
            if (admin->administratorSO && admin->administratorSO->unlockableItem &&
                !gm->administratorHandler->IsAdminUnlocked(admin))
                favourites.insert(admin->administratorSO->unlockableItem->itemName);
    // Looks the panel up whether it is visible or not, so offers can be counted while it is out of
    // sight.
    for (ItemButton* button : ComponentsUnder<ItemButton>(nodes_.Find(ItemPanel()))) {
        const auto& item = button->itemSOBuilder;
        if (!item || item->isUnlocked || !LevelAdmits(item->isLevelLocked, item->levelToUnlock))
            continue;
        // A food with neither lock but still not unlocked has nothing the bot could pay or watch,
        // so it is no offer.
        if (!item->isPriceLocked && !item->isADsLocked) continue;
        // A food locked by both price and video counts as priced. A video offer carries price 0,
        // which matters for sorting and for checks against the wallet.
        Want want{Errand::Food, item->itemName, item->isPriceLocked ? item->buyPrice : 0,
                  !item->isPriceLocked, favourites.count(item->itemName) > 0};
        offers.push_back(want);
    }
    return offers;
}

// Like FoodOffers, but here the video lock wins when a record also has a price. The name is the
// record's, which BuyScenery uses to find the button again.
std::vector<Bot::Want> Bot::SceneryOffers() {
    std::vector<Want> offers;
    auto* handler = GameManager::Instance->scenaryCustomizationHandler;
    if (!profile_.spends || !profile_.buysScenery || !handler) return offers;
    for (auto* button : ComponentsUnder<ScenaryCustomizationPurchaseButton>(
             nodes_.Find("Canvas/SceneryShopWindow"))) {
        const auto& record = button->sCSO;
        if (!record || handler->CheckIfIsUnlocked(record.get()) ||
            !LevelAdmits(record->isLevelLocked, record->levelToUnlock))
            continue;
        offers.push_back({Errand::Scenery, record->name, record->isADsLocked ? 0 : record->price,
                          record->isADsLocked, false});
    }
    return offers;
}

std::vector<Bot::Want> Bot::RoomOffers() {
    std::vector<Want> offers;
    if (!profile_.spends || !profile_.buysRoomObjects) return offers;
    for (auto* button : ComponentsUnder<MiniRoomInstantiateItemButton>(
             nodes_.Find("Canvas/MiniRoomWindow/Panel/Controls/Palette"))) {
        const auto& record = button->miniRoomObjectFactory;
        if (!record || record->isUnlocked || record->levelToUnlock > Level()) continue;
        if (!record->isPriceLocked && !record->isAdsLocked) continue;
        // Named after the button's node, not the record, because BuyRoomObject searches the
        // palette by that name. As with food, a price takes precedence over a video.
        offers.push_back({Errand::Room, button->node().name(),
                          record->isPriceLocked ? record->price : 0, !record->isPriceLocked,
                          false});
    }
    return offers;
}

// A video offer does not look at the budget; the kept roll of WantsVideo decides it. A priced one
// may use up the budget to the last coin.
bool Bot::Affords(const Want& want, int budget) {
    return want.video ? WantsVideo(want.name) : want.price <= budget;
}

// Counts what is for sale and what the wallet reaches, leaving video offers out. With foods at 50
// and 80, scenery at 200 and 100 coins in hand, it notes 3 for sale, 2 affordable, and 2 of 2 for
// food. The whole wallet counts here, without the reserve held back from decoration.
void Bot::NoteStalls() {
    stallsNoted_ = true;
    forSale_ = affordable_ = foodForSale_ = foodAffordable_ = 0;
    int money = Money();
    for (const auto& list : {FoodOffers(), SceneryOffers(), RoomOffers()})
        for (const Want& want : list)
            if (!want.video) {
                bool food = want.errand == Errand::Food;
                ++forSale_;
                foodForSale_ += food;
                affordable_ += want.price <= money;
                foodAffordable_ += food && want.price <= money;
            }
}

// With 300 coins and keepCoins at 100, decoration may cost up to 200. A wallet below the reserve
// gives a negative budget, which no price of 0 or more fits.
int Bot::DecorationBudget() const {
    return Money() - profile_.keepCoins;
}

// Chooses in a fixed order: the menu, the administrator, purchases, a relaxed bento, the coins
// video. Sets target_ for the errand it returns; None ends the break's shopping.
Bot::Errand Bot::NextErrand() {
    auto* gm = GameManager::Instance;
    // Using a key also spends it for the break. That is why once stands last in the conditions
    // below: an errand that is not possible yet keeps its key.
    auto once = [&](const std::string& key) { return tried_.insert(key).second; };
    if (auto* menus = gm->foodMenuHandler;
        menus && profile_.switchesMenus && menus->currentType == FoodMenuTypes::Japanese &&
        Level() >= menus->GetFoodMenuLevel(FoodMenuTypes::Korean) && once("menu")) {
        target_ = "Korean";
        return Errand::Menu;
    }
    if (auto* admins = gm->administratorHandler; admins && profile_.putsAdministratorsOnDuty) {
        // The newest face: of the unlocked administrators, the one the latest level brings.
        const Administrator* newest = nullptr;
        // The comparison is strict, so of two administrators with the same level the first in the
        // list stays the newest.
        for (const Administrator* admin : admins->administrators)
            if (admin->administratorSO && admins->IsAdminUnlocked(admin) &&
                (!newest ||
                 admin->administratorSO->levelToUnlock > newest->administratorSO->levelToUnlock))
                newest = admin;
        if (newest && newest != admins->currentAdministrator && once("administrator")) {
            target_ = newest->administratorSO->administratorName;
            return Errand::Administrator;
        }
    }
    // The wanted things the wallet allows, cheapest first; food before decoration for players
    // who put the shop first, and the administrators' favourites before other food.
    std::vector<Want> wants;
    // Food may use the whole wallet, decoration only DecorationBudget. Foods are ticked off by
    // name, so one break can buy several; a decoration shop is ticked off as a whole and visited
    // once.
    for (const Want& want : FoodOffers())
        if (Affords(want, Money()) && !tried_.count(want.name)) wants.push_back(want);
    bool foodLeft = !wants.empty();
    // For a profile with foodFirst, decoration is not even considered while a wanted food is
    // within reach.
    if (!(foodLeft && profile_.foodFirst)) {
        for (const auto& list : {SceneryOffers(), RoomOffers()})
            for (const Want& want : list)
                if (Affords(want, DecorationBudget()) && !tried_.count(ErrandKey(want.errand)))
                    wants.push_back(want);
    }
    auto rank = [&](const Want& w) {
        // False sorts before true, so favourites lead, then priced offers before videos, then the
        // lower price. The name breaks ties, so the order does not depend on the order of the
        // buttons: a favourite at 90 comes before another food at 40.
        return std::make_tuple(!(profile_.favouritesFirst && w.favourite), w.video, w.price,
                               w.name);
    };
    std::sort(wants.begin(), wants.end(),
              [&](const Want& a, const Want& b) { return rank(a) < rank(b); });
    if (!wants.empty()) {
        // A player without a plan takes whatever catches the eye.
        const Want& chosen =
            profile_.foodFirst ? wants.front() : wants[dice_.Below(int(wants.size()))];
        target_ = chosen.name;
        // Spends the shop's key at once. Foods need none, as BuyFood records the food's own name.
        if (chosen.errand != Errand::Food) tried_.insert(ErrandKey(chosen.errand));
        return chosen.errand;
    }
    // The shopping done, a bento of the food at hand goes into an empty relaxed slot, for
    // sale at a day's end.
    if (auto* relaxed = RelaxedBentoHandler::Instance;
        relaxed && profile_.fillsRelaxedBentos && once("relaxed")) {
        for (const RelaxedBentoSlot* slot : relaxed->bentoSlots)
            if (slot && !RelaxedBentoHandler::HasItemsInBento(slot->BentoObject())) {
                target_ = "relaxed bento";
                return Errand::Relaxed;
            }
    }
    // The key comes first, so the dice are rolled once a break at most.
    if (once("coins") && dice_.Chance(profile_.coinsVideoChance)) {
        target_ = "coins";
        return Errand::Coins;
    }
    return Errand::None;
}

// The keys under which NextErrand remembers that a decoration shop has had its visit; only Scenery
// and Room have keys of their own.
std::string Bot::ErrandKey(Errand errand) {
    switch (errand) {
        case Errand::Scenery:
            return "scenery shop";
        case Errand::Room:
            return "mini room";
        default:
            return "errand";
    }
}

// Turns the item panel to the food's page and taps its button. The dialog this may open is left to
// AnswerPurchase or AnswerVideoOffer.
Node* Bot::BuyFood() {
    // Noted before anything else, so a food that turns out to be blocked is not chosen again in
    // the same break.
    tried_.insert(target_);
    for (ItemButton* button : ComponentsUnder<ItemButton>(nodes_.Find(ItemPanel()))) {
        const auto& item = button->itemSOBuilder;
        if (!item || item->itemName != target_ || item->isUnlocked) continue;
        if (!OnPage(static_cast<int>(item->bentoCategory)))
            return Wait(Tappable(ItemPanel() + "/Next"));
        // Null without Wait ends the errand at once, and Shop goes on to the next want.
        if (!TapProblem(engine_, button->node()).empty()) return nullptr;
        Ask(!item->isPriceLocked);
        // The errand is over with this tap. Ask has left the request set, so Decide can still
        // answer the dialog.
        errand_ = Errand::None;
        return &button->node();
    }
    return nullptr;
}

// Goes through the gallery: open it, turn to the menus tab, press Choose, close it. With the
// gallery closed again, the switch made or the "gallery" step already used ends the errand.
Node* Bot::SwitchMenu() {
    auto* menus = GameManager::Instance->foodMenuHandler;
    bool switched = FoodMenuName(menus->currentType) == target_;
    if (!FindVisible("Canvas/GalleryWindow")) {
        if (switched || tried_.count("gallery")) return nullptr;
        return Once("gallery", Tappable("Canvas/SideMenu/Gallery"));
    }
    if (switched) return Wait(Tappable("Canvas/GalleryWindow/Panel/Close"));
    if (!FindVisible("Canvas/GalleryWindow/Panel/Menus"))
        return Wait(Tappable("Canvas/GalleryWindow/Panel/MenusTab"));
    // The button is pressed once a break: a menu without a dish of its own sells its first one
    // through the purchase dialog (the bot says yes when the wallet reaches the price), and the
    // purchase switches. Otherwise the menu waits for a richer break.
    if (tried_.count("choose")) return Wait(Tappable("Canvas/GalleryWindow/Panel/Close"));
    // Only a target menu without dishes leads to a purchase, so only then is a dialog announced;
    // false asks for money, not a video.
    for (FoodMenuTypes type : {FoodMenuTypes::Korean, FoodMenuTypes::Chinese})
        if (FoodMenuName(type) == target_ && !menus->HasDishes(type)) Ask(false);
    return Once("choose", Tappable("Canvas/GalleryWindow/Panel/Menus/" + target_ + "/Choose"));
}

// Opens the administrator window, then the details of the target, earns outfits, activates the
// administrator and goes back out.
Node* Bot::PutOnDuty() {
    auto* admins = GameManager::Instance->administratorHandler;
    bool onDuty = admins->currentAdministrator && admins->currentAdministrator->administratorSO &&
                  admins->currentAdministrator->administratorSO->administratorName == target_;
    // A closed window means either the start or the end of the visit. The "admin window" step
    // tells which: once it is used, null ends the errand.
    if (!FindVisible("Canvas/AdminWindow")) {
        if (onDuty || tried_.count("admin window")) return nullptr;
        return Once("admin window", Tappable("Canvas/SideMenu/Administrators"));
    }
    // The window's first visit ends with a look at the memories, which opens the gallery.
    if (FindVisible("Canvas/GalleryWindow"))
        return Wait(Tappable("Canvas/GalleryWindow/Panel/Close"));
    if (FindVisible("Canvas/AdminWindow/Panel/Details")) {
        // The new face's other outfits are earned with videos, by players who watch them.
        for (auto* outfit : ComponentsUnder<SelectOutfitAdminButton>(
                 FindVisible("Canvas/AdminWindow/Panel/Details/Outfits"))) {
            // The index is part of the key, as in "outfit Name:1", so each outfit gets its own
            // roll of the dice and one attempt a break.
            std::string key = "outfit " + target_ + ":" + std::to_string(outfit->outfitIndex);
            if (outfit->isUnlocked || tried_.count(key) || !WantsVideo(key) ||
                !TapProblem(engine_, outfit->node()).empty())
                continue;
            Ask(true);
            return Once(key, &outfit->node());
        }
        // Once activation has taken effect onDuty turns true, and the next call leaves through
        // Back.
        if (!onDuty)
            if (Node* activate = Tappable("Canvas/AdminWindow/Panel/Details/Activate"))
                return Wait(activate);
        return Wait(Tappable("Canvas/AdminWindow/Panel/Details/Back"));
    }
    // The details are opened once. After Back this no longer applies, and the window is closed.
    if (!onDuty && !tried_.count("details"))
        return Once("details", Tappable("Canvas/AdminWindow/Panel/" + target_));
    if (Node* close = Tappable("Canvas/AdminWindow/Panel/Close")) return Wait(close);
    return Wait(Tappable("Canvas/AdminWindow/Panel/Memories"));
}

// The route is side menu, customization window, shop, back to the customization window to put up
// what was bought, and out. The steps kept in tried_ stop it from going round again.
Node* Bot::BuyScenery() {
    if (FindVisible("Canvas/SceneryShopWindow")) {
        // On the first visit the shop stays open until something is bought, with a gift for it.
        bool mustBuy = !Tappable("Canvas/SceneryShopWindow/Panel/Close");
        // Normally the decoration budget decides. When the shop will not close before a purchase,
        // anything the whole wallet reaches is taken as well, including videos the dice had
        // declined, since their price is 0.
        std::vector<Want> wants;
        for (const Want& want : SceneryOffers())
            if (!tried_.count(want.name) &&
                (Affords(want, DecorationBudget()) || (mustBuy && want.price <= Money())))
                wants.push_back(want);
        // Cheapest first, priced offers before videos, names to break ties.
        std::sort(wants.begin(), wants.end(), [](const Want& a, const Want& b) {
            return std::tie(a.video, a.price, a.name) < std::tie(b.video, b.price, b.name);
        });
        // Acts on the first want whose button is found: each way past the name check returns, and
        // the list is built anew at the next call.
        for (const Want& want : wants)
            for (auto* button : ComponentsUnder<ScenaryCustomizationPurchaseButton>(
                     nodes_.Find("Canvas/SceneryShopWindow"))) {
                if (!button->sCSO || button->sCSO->name != want.name) continue;
                // A tab has the same name as the page it opens, so a button on a hidden page leads
                // to its tab first.
                Node* page = button->node().parent();
                if (!page->activeInHierarchy())
                    return Wait(Tappable("Canvas/SceneryShopWindow/Panel/Tabs/" + page->name()));
                Node* buy = button->node().Find("Buy");
                // Marked before the Buy button is checked. A blocked piece is thus passed over at
                // the next call instead of being tried until the time runs out.
                tried_.insert(want.name);
                if (!buy || !TapProblem(engine_, *buy).empty()) return Wait(nullptr);
                Ask(want.video);
                // Holds what was asked for, whether or not the purchase goes through;
                // ChooseScenery drops the pieces that did not unlock.
                bought_.insert(want.name);
                return Wait(buy);
            }
        return Wait(Tappable("Canvas/SceneryShopWindow/Panel/Close"));
    }
    if (FindVisible("Canvas/CustomizationWindow")) {
        if (!tried_.count("scenery shop visit"))
            return Once("scenery shop visit", Tappable("Canvas/CustomizationWindow/Panel/Shop"));
        if (Node* choice = ChooseScenery()) return Wait(choice);
        return Wait(Tappable("Canvas/CustomizationWindow/Panel/Close"));
    }
    if (tried_.count("scenery window")) return nullptr;
    return Once("scenery window", Tappable("Canvas/SideMenu/Scenery"));
}

// Gives the next tap that puts a bought piece on show, or null when none is left. Each round of
// the loop either returns or removes a name, so it ends.
Node* Bot::ChooseScenery() {
    auto* handler = GameManager::Instance->scenaryCustomizationHandler;
    while (!bought_.empty()) {
        // A copy, because erasing the entry from the set would destroy a referenced name while it
        // is still in use.
        const std::string name = *bought_.begin();
        for (auto* button : ComponentsUnder<ScenaryCustomizationPurchaseButton>(
                 nodes_.Find("Canvas/SceneryShopWindow"))) {
            if (!button->sCSO || button->sCSO->name != name) continue;
            // The purchase was declined or failed, so the piece is dropped below without a tap.
            if (!handler->CheckIfIsUnlocked(button->sCSO.get())) break;
            // The new piece goes up in its slot: its category's tab, then its choice.
            for (auto* choice : ComponentsUnder<ScenaryCustomizableButton>(
                     FindVisible("Canvas/CustomizationWindow/Panel/Choices")))
                if (choice->sCSOBuilder && choice->sCSOBuilder->name.find(name) == 0 &&
                    TapProblem(engine_, choice->node()).empty()) {
                    // A choice matches when its name begins with the record's name, which allows
                    // for a suffix such as "(Clone)". The piece is forgotten before its tap, so it
                    // is chosen once.
                    bought_.erase(name);
                    return &choice->node();
                }
            std::string tab =
                "Canvas/CustomizationWindow/Panel/Tabs/" + button->node().parent()->name();
            // The category's tab is tapped once per piece. If the choice still cannot be tapped
            // after that, the piece is given up.
            if (tried_.insert("tab " + name).second)
                if (Node* category = Tappable(tab)) return category;
            break;
        }
        bought_.erase(name);
    }
    return nullptr;
}

// Buys objects from the palette and places each one before looking for the next. The visit ends by
// closing the window, after which the used "room visit" step ends the errand.
Node* Bot::BuyRoomObject() {
    const std::string palette = "Canvas/MiniRoomWindow/Panel/Controls/Palette";
    if (!FindVisible("Canvas/MiniRoomWindow")) {
        if (tried_.count("room visit")) return nullptr;
        return Once("room visit", Tappable("Canvas/SideMenu/MiniRoom"));
    }
    // A piece just bought goes into the room.
    if (!placing_.empty()) {
        for (auto* button : ComponentsUnder<MiniRoomInstantiateItemButton>(nodes_.Find(palette)))
            if (button->node().name() == placing_ && button->miniRoomObjectFactory &&
                button->miniRoomObjectFactory->isUnlocked &&
                !FindVisible("Canvas/PurchaseWindow")) {
                // The purchase has gone through, so tapping the same button again now places the
                // object instead of asking for its price. The name is cleared first, to place it
                // once.
                placing_.clear();
                if (TapProblem(engine_, button->node()).empty()) return Wait(&button->node());
            }
        // With no dialog open and no request pending the purchase has come to nothing. Until then
        // the wait goes on; Decide drops a request without a dialog after kDialogSeconds.
        if (!FindVisible("Canvas/PurchaseWindow") && !askedPurchase_) placing_.clear();
        if (!placing_.empty()) return Wait(nullptr);
    }
    std::vector<Want> wants;
    for (const Want& want : RoomOffers())
        if (!tried_.count(want.name) && Affords(want, DecorationBudget())) wants.push_back(want);
    std::sort(wants.begin(), wants.end(), [](const Want& a, const Want& b) {
        return std::tie(a.video, a.price, a.name) < std::tie(b.video, b.price, b.name);
    });
    for (const Want& want : wants)
        for (auto* button : ComponentsUnder<MiniRoomInstantiateItemButton>(nodes_.Find(palette))) {
            if (button->node().name() != want.name) continue;
            Node* page = button->node().parent();
            // As in the scenery shop a hidden page needs its tab first, but here the tab is named
            // after the page with "Tab" added.
            if (!page->activeInHierarchy())
                return Wait(
                    Tappable("Canvas/MiniRoomWindow/Panel/Controls/" + page->name() + "Tab"));
            // A button out of the palette's view is scrolled to (a few turns of the wheel at
            // most), as a finger would swipe the list.
            if (!TapProblem(engine_, button->node()).empty()) {
                Node* view = FindVisible(palette);
                if (view && scrolls_ < kPaletteScrolls) {
                    // The count is shared by the objects of a break and starts again at 0 when one
                    // is tapped, so scrolling cannot go on without end.
                    ++scrolls_;
                    // The list moves against the side the button lies on.
                    Vec2 off = button->node().WorldCenter() - view->WorldCenter();
                    // A distance of up to 1 either way counts as aligned and gives no movement. A
                    // button 40 to the right of the view's centre gives -kScrollStep for x; one 40
                    // to the left gives +kScrollStep.
                    auto step = [](float d) {
                        return d > 1 ? -kScrollStep : d < -1 ? kScrollStep : 0;
                    };
                    scroll_ = Vec2{step(off.x), step(off.y)};
                    return Wait(view);
                }
                // Out of reach even after the scrolling, so this object is left for the break and
                // the next cheapest is tried.
                tried_.insert(want.name);
                continue;
            }
            tried_.insert(want.name);
            scrolls_ = 0;
            Ask(want.video);
            // Remembers the object to place; the next calls deal with it before any other want.
            placing_ = want.name;
            return Wait(&button->node());
        }
    return Wait(Tappable("Canvas/MiniRoomWindow/Panel/Close"));
}

// Opens the relaxed window, taps one empty slot, fills the bento part by part and leaves through
// Done and Close.
Node* Bot::FillRelaxedBento() {
    auto* relaxed = RelaxedBentoHandler::Instance;
    if (!FindVisible("Canvas/RelaxedWindow")) {
        if (tried_.count("relaxed window")) return nullptr;
        return Once("relaxed window", Tappable("Canvas/SideMenu/Relaxed"));
    }
    // The kept bentos are read when the window first opens.
    if (!relaxed->hasAlreadyLoaded) return Wait(nullptr);
    if (FindVisible("Canvas/RelaxedWindow/Panel/MakeBentoWindow")) {
        if (Node* food = RelaxedFood()) return Wait(food);
        return Wait(Tappable("Canvas/RelaxedWindow/Panel/MakeBentoWindow/Panel/Done"));
    }
    // One bento a break, in the first empty slot.
    if (!tried_.count("relaxed slot"))
        for (RelaxedBentoSlot* slot : relaxed->bentoSlots)
            if (slot && !RelaxedBentoHandler::HasItemsInBento(slot->BentoObject()) &&
                TapProblem(engine_, slot->node()).empty())
                return Once("relaxed slot", &slot->node());
    // Also reached after Done, when the "relaxed slot" step is used, and when no empty slot can be
    // tapped.
    return Wait(Tappable("Canvas/RelaxedWindow/Panel/Close"));
}

// Gives the next tap towards a full bento. Null means that there is nothing more to add or that
// the chosen food cannot be tapped, and FillRelaxedBento then taps Done.
Node* Bot::RelaxedFood() {
    RelaxedBentoObject* bento = RelaxedBentoHandler::Instance->CurrentBento();
    if (!bento) return nullptr;
    // Every part is filled to its limit with its dearest food, for the best price.
    for (const auto& part : bento->Contents().bentoPartsItemsList()) {
        if (bento->Contents().IsFull(part.bentoParts)) continue;
        int index = static_cast<int>(part.bentoParts);
        ItemButton* dearest = nullptr;
        for (ItemButton* button : ComponentsUnder<ItemButton>(
                 nodes_.Find(ItemPanel() + "/" + kPartNames[index] + "/Buttons"))) {
            const auto& item = button->itemSOBuilder;
            if (item && item->isUnlocked &&
                (!dearest || item->sellPrice > dearest->itemSOBuilder->sellPrice))
                dearest = button;
        }
        // No unlocked food for this part, so it stays as it is and the next part gets its turn.
        if (!dearest) continue;
        if (!OnPage(index)) return Tappable(ItemPanel() + "/Next");
        return TapProblem(engine_, dearest->node()).empty() ? &dearest->node() : nullptr;
    }
    return nullptr;
}

// The errand is cleared before the button is looked for, so it is over whether or not there is
// one.
Node* Bot::WatchForCoins() {
    // The offer of coins is taken when the button is there; no waiting for it.
    errand_ = Errand::None;
    Node* coins = Tappable("Canvas/WatchForCoins");
    if (coins) Ask(true);
    return coins;
}

// Sets the flag that Shop reads after RunErrand: a null passed through here means "not yet", while
// a bare null means "finished".
Node* Bot::Wait(Node* tap) {
    // An errand whose window has nothing to tap yet (it is opening) waits for it.
    waiting_ = tap == nullptr;
    return tap;
}

// Announces the dialog that the coming tap should open. AnswerPurchase and AnswerVideoOffer say
// yes on the strength of these flags, and Decide lets them lapse after kDialogSeconds.
void Bot::Ask(bool video) {
    (video ? askedVideo_ : askedPurchase_) = true;
    askedAt_ = Now();
}

// The step counts as done only when there is something to tap, so a button still sliding into
// place is waited for and not skipped.
Node* Bot::Once(const std::string& step, Node* tap) {
    if (tap) tried_.insert(step);
    return Wait(tap);
}

// Closes one window a call, the frontmost first. Null means that none of the listed windows is
// open or that the front one cannot be left at the moment.
Node* Bot::CloseWindows() {
    for (const auto& [window, exit] : kWindowExits)
        if (FindVisible(window)) {
            if (Node* close = Tappable(exit)) return close;
            // The administrator window's first visit is left through the memories.
            if (std::string(window) == "Canvas/AdminWindow")
                return Tappable("Canvas/AdminWindow/Panel/Memories");
            return nullptr;
        }
    return nullptr;
}

// Takes the figures that DayReport later subtracts and clears what the break between days had
// collected.
void Bot::NoteDayStart() {
    auto* gm = GameManager::Instance;
    // If Go is tapped more than once for the same day, the first figures stand.
    if (dayOpen_ || !gm || !gm->playerHandler || !gm->orderHandler) return;
    dayOpen_ = true;
    // Taken after the break's shopping, so what was spent there does not lower the day's payout:
    // from 250 at the start to 430 at the end gives 180.
    moneyAtStart_ = gm->playerHandler->GetMoney();
    completedAtStart_ = gm->orderHandler->ordersCompleted;
    failedAtStart_ = gm->orderHandler->ordersFailed;
    wrongAtStart_ = gm->orderHandler->ordersWrong;
    // Before the first day the wallet is empty by design: no shop figures for it.
    if (!stallsNoted_ && days_ > 0) NoteStalls();
    // Shop has not run before the first day, so the snapshot is taken here. DayReport relies on it
    // being there.
    if (!initial_) initial_ = Unlocked();
    // Kept for the day's report before the choice is reset; 1, normal, stands in when none was
    // drawn.
    dayDifficulty_ = difficulty_ < 0 ? 1 : difficulty_;
    // The next break between days begins afresh.
    difficulty_ = -1;
    shopped_ = stallsNoted_ = false;
    errand_ = Errand::None;
    scrolls_ = 0;
    // Errand keys, step names and names of foods and pieces share this one set, so clearing it
    // allows them all to be tried again in the next break.
    tried_.clear();
    videoChoices_.clear();
    bought_.clear();
    placing_.clear();
}

// Lists what is unlocked now, by kind. The keys have to be the same at each call, as DayReport
// compares two such lists kind by kind.
Json Bot::Unlocked() const {
    Json state = CollectState(engine_);
    // A missing or odd entry in the state becomes an empty list, so the callers can always loop
    // over it.
    auto list = [&](const Json& j) { return j.is_array() ? j : Json::array(); };
    // Starts at index 1, so an administrator's first outfit is not listed. The second one appears
    // as "Name:1".
    Json outfits = Json::array();
    if (auto* admins = GameManager::Instance->administratorHandler)
        for (const Administrator* admin : admins->administrators)
            if (admin->administratorSO)
                for (std::size_t k = 1; k < admin->administratorSO->adminOutfits.size(); ++k)
                    if (admin->administratorSO->adminOutfits[k].isUnlocked)
                        outfits.push_back(admin->administratorSO->administratorName + ":" +
                                          std::to_string(k));
    // A menu counts as unlocked from the level that opens it, whether or not the player has
    // switched to it.
    Json menus = Json::array();
    if (auto* handler = GameManager::Instance->foodMenuHandler)
        for (FoodMenuTypes type : {FoodMenuTypes::Korean, FoodMenuTypes::Chinese})
            if (Level() >= handler->GetFoodMenuLevel(type)) menus.push_back(FoodMenuName(type));
    // Scenery by its record's name, room objects by their palette button's.
    Json scenery = Json::array();
    for (const Json& name : list(state["scenery"].value("unlocked", Json())))
        if (name.is_string()) {
            std::string text = name.get<std::string>();
            if (auto clone = text.find("(Clone)"); clone != std::string::npos) text.erase(clone);
            scenery.push_back(text);
        }
    Json room = Json::array();
    for (auto* button : ComponentsUnder<MiniRoomInstantiateItemButton>(
             nodes_.Find("Canvas/MiniRoomWindow/Panel/Controls/Palette")))
        if (button->miniRoomObjectFactory && button->miniRoomObjectFactory->isUnlocked)
            room.push_back(button->node().name());
    return {{"foods", list(state.value("unlockedItems", Json()))},
            {"administrators", list(state["admin"].value("unlocked", Json()))},
            {"outfits", outfits},
            {"scenery", scenery},
            {"roomObjects", room},
            {"menus", menus}};
}

// Has to run while the day's starting figures still stand and before days_ goes up; CloseDay sees
// to both. Orders and payout are differences over the day, while XP, money and level are the
// totals at its end.
Json Bot::DayReport() {
    auto* gm = GameManager::Instance;
    const PlayerHandler& player = *gm->playerHandler;
    const OrderHandler& orders = *gm->orderHandler;
    int items = 0, administrators = 0;
    if (gm->inventory && gm->inventory->itemsList)
        for (const auto& item : *gm->inventory->itemsList) items += item && item->isUnlocked;
    if (gm->administratorHandler)
        for (const Administrator* admin : gm->administratorHandler->administrators)
            administrators += gm->administratorHandler->IsAdminUnlocked(admin);
    Json report = {{"day", days_ + 1},
                   {"completed", orders.ordersCompleted - completedAtStart_},
                   {"failed", orders.ordersFailed - failedAtStart_},
                   {"wrong", orders.ordersWrong - wrongAtStart_},
                   {"dayMoney", gm->dayMoney},
                   {"payout", player.GetMoney() - moneyAtStart_},
                   {"xp", player.XP()},
                   {"money", player.GetMoney()},
                   {"level", player.Level()},
                   {"unlockedItemCount", items},
                   {"unlockedAdministratorCount", administrators}};
    // Players who do not spend get the short report, without difficulty, menu and shop figures.
    if (!profile_.spends) return report;
    // What a spending player has gained since the game began, and what the shop offered them.
    Json unlocked = Unlocked();
    // Keeps the names missing from the first snapshot: with foods A and B at the start and A, B
    // and C now, C remains. The list covers the whole game so far, so C is reported again on later
    // days.
    for (auto& [kind, names] : unlocked.items()) {
        Json gained = Json::array();
        for (const Json& name : names)
            if (std::find((*initial_)[kind].begin(), (*initial_)[kind].end(), name) ==
                (*initial_)[kind].end())
                gained.push_back(name);
        names = gained;
    }
    report["difficulty"] = kDifficultyNames[dayDifficulty_];
    report["menu"] = gm->foodMenuHandler ? FoodMenuName(gm->foodMenuHandler->currentType) : "";
    // These four were counted in the break before this day, not at its end.
    report["forSale"] = forSale_;
    report["affordable"] = affordable_;
    report["foodForSale"] = foodForSale_;
    report["foodAffordable"] = foodAffordable_;
    report["unlocked"] = unlocked;
    return report;
}

// Returns 0 when all the days were played and 1 when the run ended early. Writes one line per
// finished day and a summary at the end.
int PlayDays(Engine& engine, int days, int fps, const BotProfile& profile,
             std::optional<std::uint64_t> seed, std::ostream& out) {
    using WallClock = std::chrono::steady_clock;
    auto started = WallClock::now();
    // Ten minutes of game time per day is far beyond any day's length.
    const std::int64_t limit = static_cast<std::int64_t>(days) * 600 * fps;
    Bot bot(engine, profile, seed);
    std::int64_t frames = 0;
    // For 2 days at 60 frames a second the limit is 2 * 600 * 60 = 72000 frames, so a game that
    // gets stuck still ends. A stop message from the engine or a stop signal ends the run between
    // two frames.
    while (bot.daysPlayed() < days && frames < limit && !engine.stopMessage() &&
           !StopSignal::Received()) {
        // The bot goes first, so the event it queues is waiting when the frame runs.
        bot.Step();
        engine.Frame(1.0f / static_cast<float>(fps));
        engine.EndOfFrame();
        ++frames;
        // The line is flushed at once, so days already played are not lost if the run breaks off.
        if (auto report = bot.TakeDayReport()) out << JsonText(*report) << std::endl;
    }
    auto* gm = GameManager::Instance;
    // The summary is written after an early end as well. Its order counts are the game's running
    // totals, not the differences given in the day lines.
    Json summary = {
        {"days", bot.daysPlayed()},
        {"frames", frames},
        {"wallSeconds", std::chrono::duration<double>(WallClock::now() - started).count()}};
    if (gm && gm->orderHandler && gm->playerHandler) {
        summary["completed"] = gm->orderHandler->ordersCompleted;
        summary["failed"] = gm->orderHandler->ordersFailed;
        summary["wrong"] = gm->orderHandler->ordersWrong;
        summary["money"] = gm->playerHandler->GetMoney();
        summary["level"] = gm->playerHandler->Level();
    }
    out << JsonText(summary) << std::endl;
    return bot.daysPlayed() < days ? 1 : 0;
}

// Hands the report over and empties it in one go, so the loop prints each day once although it
// asks after each frame.
std::optional<Json> Bot::TakeDayReport() {
    return std::exchange(report_, std::nullopt);
}

}  // namespace kb::app

#include "app/Bot.h"

#include <chrono>
#include <map>

#include "administrators/AdministratorHandler.h"
#include "app/Inspect.h"
#include "app/StopSignal.h"
#include "app/Tap.h"
#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "orders/BentoHandler.h"
#include "orders/BentoHandlerUI.h"
#include "orders/OrderHandler.h"
#include "progression/FoodMenuHandler.h"
#include "progression/Inventory.h"
#include "progression/ItemButtonsHandlerUI.h"
#include "progression/PlayerHandler.h"
#include "tutorial/TutorialHelper.h"

namespace kb::app {

using State = GameManager::GameState;

namespace {

constexpr const char* kPartNames[] = {"Carbs", "Protein", "Vegetables", "Drink"};
// Frame times add up in single precision: a pause ends within this of its exact length.
constexpr double kTimeTolerance = 1e-4;

}  // namespace

Node* Bot::FindVisible(const std::string& path) const {
    Node* node = FindNode(engine_, path);
    return node && node->activeInHierarchy() ? node : nullptr;
}

Node* Bot::Tappable(const std::string& path) const {
    Node* node = FindVisible(path);
    return node && TapProblem(engine_, *node).empty() ? node : nullptr;
}

double Bot::Now() const {
    return engine_.clock().realtime;
}

void Bot::Step() {
    if (releasePending_) {
        engine_.input().QueuePointer({PointerEvent::Type::Up, 0, releaseAt_});
        releasePending_ = false;
        return;
    }
    if (Now() + kTimeTolerance < nextTapAt_) return;
    Node* target = Decide();
    if (!target) return;
    // Taps keep their rhythm on any frame rate: a tap that the frame grid made late shortens the
    // next pause, while a tap after a wait for the game starts a new rhythm.
    double late = Now() - nextTapAt_;
    nextTapAt_ = (late < engine_.clock().unscaledDeltaTime ? nextTapAt_ : Now()) + kTapSeconds;
    releaseAt_ = target->WorldCenter();
    engine_.input().QueuePointer({PointerEvent::Type::Down, 0, releaseAt_});
    releasePending_ = true;
}

Node* Bot::Decide() {
    auto* gm = GameManager::Instance;
    if (!gm) return nullptr;
    if (FindVisible("Canvas/LanguageWindow")) {
        if (Node* english = Tappable("Canvas/LanguageWindow/Panel/English");
            english && !languageChosen_) {
            languageChosen_ = true;
            return english;
        }
        return Tappable("Canvas/LanguageWindow/Panel/Close");
    }
    // A sponsor break plays out by itself; the bot declines rating and reads the news.
    if (FindVisible("Canvas/AdBreak")) return nullptr;
    if (FindVisible("Canvas/WatchAdsWindow")) return AnswerVideoOffer();
    videoTries_ = 0;
    if (FindVisible("Canvas/RateUsWindow")) return Tappable("Canvas/RateUsWindow/Panel/Cancel");
    if (FindVisible("Canvas/NewsWindow")) return Tappable("Canvas/NewsWindow/Panel/Close");
    // The host talks: her line is read and tapped away.
    if (FindVisible("Canvas/Tutorial")) return Tappable("Canvas/Tutorial/DialogueBox");
    if (FindVisible("Canvas/AdminUnlockedWindow"))
        return Tappable("Canvas/AdminUnlockedWindow/Panel/Close");
    if (FindVisible("Canvas/PurchaseWindow")) return Tappable("Canvas/PurchaseWindow/Panel/No");
    if (FindVisible("Canvas/LevelUpWindow")) return Tappable("Canvas/LevelUpWindow/Panel/Close");
    if (FindVisible("Canvas/EndDayScreen")) return CloseDay();
    endSeenAt_.reset();
    closeTapped_ = false;
    if (FindVisible("Canvas/StartDayWindow")) {
        Node* go = Tappable("Canvas/StartDayWindow/Panel/Go");
        if (go) NoteDayStart();
        return go;
    }
    if (gm->currentState == State::STOPPED) return Tappable("Canvas/SignHolder/Sign");
    if (gm->currentState == State::PREPARING) return FillOrder();
    return nullptr;
}

Node* Bot::AnswerVideoOffer() {
    if (watchAds_ && videoTries_ < kVideoTries) {
        Node* yes = Tappable("Canvas/WatchAdsWindow/Panel/Yes");
        if (yes) ++videoTries_;
        return yes;
    }
    return Tappable("Canvas/WatchAdsWindow/Panel/No");
}

Node* Bot::CloseDay() {
    // The screen stays a moment while it closes; tapping it again would skip the start window.
    if (closeTapped_) return nullptr;
    if (!endSeenAt_) endSeenAt_ = Now();
    if (Now() + kTimeTolerance < *endSeenAt_ + kReadingSeconds) return nullptr;
    Node* nice = Tappable("Canvas/EndDayScreen/Panel/Nice");
    if (nice && dayOpen_) {
        report_ = DayReport();
        dayOpen_ = false;
        ++days_;
    }
    closeTapped_ = nice != nullptr;
    return nice;
}

Node* Bot::FillOrder() {
    auto* gm = GameManager::Instance;
    OrderHandler* orders = gm->orderHandler;
    BentoHandler* bento = gm->bentoHandler;
    if (!orders || !bento || orders->resolved() || !gm->foodMenuHandler) return nullptr;
    if (Node* marked = MarkedBentoItem()) return marked;
    auto wanted = TallyItems(orders->orderItems);
    auto inBento = TallyItems(bento->GetItemsInBento());
    // Something that does not belong comes out first, as its picture is in the way.
    for (const auto& [item, count] : inBento)
        if (count > wanted[item]) {
            Node* place = FindVisible(std::string("Canvas/Bento/") +
                                      kPartNames[static_cast<int>(item->bentoCategory)] + "Place");
            Node* picture = place ? place->Find(item->name) : nullptr;
            return picture && TapProblem(engine_, *picture).empty() ? picture : nullptr;
        }
    for (const auto& item : orders->orderItems) {
        if (!item || inBento[item.get()] >= wanted[item.get()]) continue;
        return ButtonFor(*item);
    }
    return nullptr;
}

Node* Bot::MarkedBentoItem() const {
    auto* view = GameManager::Instance->bentoHandlerUI;
    if (!view) return nullptr;
    for (Node* picture : view->GetItemsInBento())
        if (picture->Find(TutorialHelper::kIndicatorName) && TapProblem(engine_, *picture).empty())
            return picture;
    return nullptr;
}

Node* Bot::ButtonFor(const ItemSOBuilder& item) {
    std::string menu = FoodMenuName(GameManager::Instance->foodMenuHandler->currentType);
    std::string panel = "Canvas/ItemPanel/" + menu;
    Node* pages = FindVisible(panel);
    auto* handler = pages ? pages->GetComponent<ItemButtonsHandlerUI>() : nullptr;
    if (!handler) return nullptr;
    int part = static_cast<int>(item.bentoCategory);
    if (handler->currentWindowCount != part) return Tappable(panel + "/Next");
    return Tappable(panel + "/" + kPartNames[part] + "/Buttons/" + item.itemName);
}

void Bot::NoteDayStart() {
    auto* gm = GameManager::Instance;
    if (dayOpen_ || !gm || !gm->playerHandler || !gm->orderHandler) return;
    dayOpen_ = true;
    moneyAtStart_ = gm->playerHandler->GetMoney();
    completedAtStart_ = gm->orderHandler->ordersCompleted;
    failedAtStart_ = gm->orderHandler->ordersFailed;
    wrongAtStart_ = gm->orderHandler->ordersWrong;
}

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
    return {{"day", days_ + 1},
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
}

int PlayDays(Engine& engine, int days, int fps, std::ostream& out) {
    using WallClock = std::chrono::steady_clock;
    auto started = WallClock::now();
    // Ten minutes of game time per day is far beyond any day's length.
    const std::int64_t limit = static_cast<std::int64_t>(days) * 600 * fps;
    Bot bot(engine);
    std::int64_t frames = 0;
    while (bot.daysPlayed() < days && frames < limit && !engine.stopMessage() &&
           !StopSignal::Received()) {
        bot.Step();
        engine.Frame(1.0f / static_cast<float>(fps));
        engine.EndOfFrame();
        ++frames;
        if (auto report = bot.TakeDayReport()) out << JsonText(*report) << std::endl;
    }
    auto* gm = GameManager::Instance;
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

std::optional<Json> Bot::TakeDayReport() {
    return std::exchange(report_, std::nullopt);
}

}  // namespace kb::app

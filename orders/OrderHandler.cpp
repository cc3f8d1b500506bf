/*
 * Takes one order from its draw to its clearing, driven by game states, frames and bento changes.
 * The BEGGINING state draws and prices an order, Update counts its timer down during PREPARING,
 * and a bento change delivers it as soon as the contents match. Succeed, Wrong and Fail end alike:
 * they set resolved_, raise their event and start Clearing, which after two seconds asks for
 * ADMIN_END. resolved_ stays set until the next RequestNewOrder, so an order has one outcome.
 */
#include "orders/OrderHandler.h"

#include <algorithm>
#include <functional>

#include "engine/Log.h"
#include "engine/Math.h"
#include "orders/CustomerHandler.h"
#include "progression/Inventory.h"

namespace kb {

namespace {
// RequestNewOrder pairs this order with its counts by index; Carbs must stay first, as counts[0]
// has a minimum of one.
constexpr BentoParts kParts[] = {BentoParts::Carbs, BentoParts::Protein, BentoParts::Vegetables,
                                 BentoParts::Drink};

}  // namespace

int& ItemTally::operator[](const ItemSOBuilder* item) {
    auto at = std::lower_bound(entries_.begin(), entries_.end(), item,
                               [](const Entry& e, const ItemSOBuilder* i) {
                                   // The built-in < gives no dependable order for pointers to
                                   // unrelated objects; std::less does.
                                   return std::less<const ItemSOBuilder*>()(e.first, i);
                               });
    // Inserting at the search position keeps the entries sorted, so equal contents give equal
    // vectors. The returned reference lasts only until the next insertion.
    if (at == entries_.end() || at->first != item) at = entries_.insert(at, {item, 0});
    return at->second;
}

ItemTally TallyItems(const std::vector<ItemRef>& items) {
    ItemTally tally;
    for (const auto& item : items)
        if (item) ++tally[item.get()];
    return tally;
}

void OrderHandler::Start() {
    if (auto* gm = GameManager::Instance) {
        inventory = gm->inventory;
        bentoHandler = gm->bentoHandler;
        stateChanged_ = gm->onGameStateChanged.Subscribe(
            [this](Component*, const GameManager::GameStateChanged& e) {
                if (e.state == GameManager::GameState::PREPARING) canPassTime = true;
                if (e.state == GameManager::GameState::DELIVERING) canPassTime = false;
            });
        stateReached_ = gm->onGameStateReached.Subscribe(
            [this, gm](Component*, const GameManager::GameStateChanged& e) {
                // Only the handler that the game manager holds draws orders and adds money.
                if (gm->orderHandler != this) return;
                if (e.state == GameManager::GameState::BEGGINING) RequestNewOrder();
                if (e.state == GameManager::GameState::DELIVERING)
                    gm->SetDayMoney(SaturatingAdd(gm->GetDayMoney(), GetOrderPrice()));
            });
    }
    if (bentoHandler) {
        itemAdded_ = bentoHandler->onItemAddedEvent.Subscribe(
            [this](Component*, const BentoHandler::ItemAddedEvent&) { OnBentoChanged(); });
        itemRemoved_ = bentoHandler->onItemRemovedEvent.Subscribe(
            [this](Component*, const BentoHandler::ItemRemovedEvent&) { OnBentoChanged(); });
    }
}

void OrderHandler::RequestNewOrder() {
    orderFail = false;
    isOrderLate = false;
    resolved_ = false;
    orderCurrentTimer = orderDefaultTimer;
    orderItems = {};
    auto limit = [this](BentoParts p) {
        return bentoHandler ? bentoHandler->GetBentoPartsItemLimit(p) : 0;
    };
    int counts[4];
    counts[0] = random.Next(1, limit(BentoParts::Carbs) + 1);
    if (limit(BentoParts::Carbs) <= 0) counts[0] = 1;
    // The upper bound is exclusive: a limit of 2 gives 0, 1 or 2 items.
    for (int p = 1; p < 4; ++p) counts[p] = random.Next(0, limit(kParts[p]) + 1);
    // A part with nothing unlocked puts nulls in the list; pricing and matching skip them.
    for (int p = 0; p < 4; ++p)
        for (int i = 0; i < counts[p]; ++i) orderItems.push_back(DrawItem(kParts[p]));
    orderPrice = 0;
    for (const auto& item : orderItems)
        if (item) orderPrice = SaturatingAdd(orderPrice, item->sellPrice);
    onOrderGenerated.Raise(this, {&orderItems});
}

ItemRef OrderHandler::DrawItem(BentoParts part) {
    const auto* list = inventory ? inventory->ListOfPart(part) : nullptr;
    if (!list) return nullptr;
    std::vector<ItemRef> unlocked;
    for (const auto& item : *list)
        if (item && item->isUnlocked) unlocked.push_back(item);
    if (unlocked.empty()) return nullptr;
    return unlocked[static_cast<std::size_t>(random.Next(0, static_cast<int>(unlocked.size())))];
}

void OrderHandler::Update(float dt) {
    auto* gm = GameManager::Instance;
    if (!gm || gm->currentState != GameManager::GameState::PREPARING || orderFail || resolved_)
        return;
    // With a default of 60 the order turns late at about 18 seconds left. The flag stays set if
    // time is added later, so the event comes once per order.
    if (orderCurrentTimer <= 0.3f * orderDefaultTimer && !isOrderLate) {
        isOrderLate = true;
        onOrderLate.Raise(this, {});
    }
    // Tested before the subtraction, so an order that runs out in this frame fails in a later one.
    if (orderCurrentTimer <= 0) return Fail();
    if (canPassTime && !gm->isTutorialTime)
        orderCurrentTimer -= dt * gm->Difficulty().orderTimerMultiplier;
}

bool OrderHandler::IsMatch() const {
    if (!bentoHandler) return false;
    return TallyItems(bentoHandler->GetItemsInBento()) == TallyItems(orderItems);
}

// A mismatch does nothing here, as the bento may be unfinished; only a direct DeliverOrder call
// can end in Wrong.
void OrderHandler::OnBentoChanged() {
    if (IsMatch()) DeliverOrder();
}

void OrderHandler::CheckForMatch() {
    OnBentoChanged();
}

void OrderHandler::DeliverOrder() {
    // Each order resolves once: while it clears, further deliveries are ignored.
    if (resolved_) return;
    if (IsMatch())
        Succeed();
    else
        Wrong();
}

void OrderHandler::Succeed() {
    ++ordersCompleted;
    ++ordersTotal;
    // Set before the event, so a listener that changes the bento cannot resolve the order again.
    resolved_ = true;
    auto* gm = GameManager::Instance;
    if (gm && gm->customerHandler && gm->customerHandler->currentCustomer)
        gm->OrderHandler_onOrderSucessfull(gm->customerHandler->currentCustomer->xpToGive);
    onOrderSucessfull.Raise(this, {});
    StartClearing();
}

void OrderHandler::Fail() {
    orderFail = true;
    resolved_ = true;
    ++ordersFailed;
    ++ordersTotal;
    // A time-out also costs a twentieth of the game timer: at 200 it adds -10.
    if (auto* gm = GameManager::Instance) gm->AddToTimer(gm->GetTimer() * -0.05f);
    orderPrice = 0;
    onOrderFailed.Raise(this, {});
    StartClearing();
}

void OrderHandler::Wrong() {
    ++ordersWrong;
    ++ordersTotal;
    resolved_ = true;
    // The price drops by 20, so 50 becomes 30. orderFail stays false, which tells this case from a
    // time-out though both raise onOrderFailed.
    orderPrice = SaturatingAdd(orderPrice, -20);
    onOrderFailed.Raise(this, {});
    StartClearing();
}

void OrderHandler::StartClearing() {
    StartRoutine(Clearing());
}

Routine OrderHandler::Clearing() {
    Log::Info("Bento done!");
    canPassTime = false;
    co_await WaitRealSeconds(2);
    // Listeners clear the old order before the state moves on.
    onOrderClear.Raise(this, {});
    Log::Info("Order cleared");
    if (auto* gm = GameManager::Instance) gm->ChangeGameState(GameManager::GameState::ADMIN_END);
}

void OrderHandler::ReportState(Json& state) const {
    Json items = Json::array();
    for (const auto& item : orderItems) items.push_back(item ? Json(item->itemName) : Json());
    state["order"] = {{"items", items},
                      {"price", orderPrice},
                      {"timer", orderCurrentTimer},
                      {"timerMax", orderDefaultTimer},
                      {"late", isOrderLate},
                      {"failed", orderFail}};
    state["stats"] = {{"completed", ordersCompleted},
                      {"failed", ordersFailed},
                      {"wrong", ordersWrong},
                      {"total", ordersTotal}};
}

}  // namespace kb

/*
 * Keeps the current customer in step with the orders. Nothing but the load event is followed at
 * first; once the content is loaded, the handler takes the customer list and subscribes to new
 * orders and to the day's state. A new order draws a customer, STOPPED and END send the customer
 * away, and both paths end in SetCustomer, which tells the listeners.
 */
#include "orders/CustomerHandler.h"

#include "core/GameManager.h"
#include "engine/Log.h"
#include "orders/OrderHandler.h"
#include "records/ContentLoader.h"
#include "progression/PlayerHandler.h"

namespace kb {

void CustomerHandler::Start() {
    if (auto* loader = ContentLoader::Instance)
        loaded_ = loader->onLoadedCustomerObjects.Subscribe(
            [this](Component*, const EmptyRecord&) { Instance_onLoadedCustomerObjects(); });
}

void CustomerHandler::Instance_onLoadedCustomerObjects() {
    customers = ContentLoader::Instance->customerItems;
    auto* gm = GameManager::Instance;
    if (!gm) return;
    orderHandler = gm->orderHandler;
    if (orderHandler)
        orderGenerated_ = orderHandler->onOrderGenerated.Subscribe(
            [this](Component*, const OrderHandler::OrderGenerated&) { SelectRandomCustomer(); });
    stateChanged_ = gm->onGameStateChanged.Subscribe(
        [this](Component*, const GameManager::GameStateChanged& e) {
            if (e.state == GameManager::GameState::STOPPED ||
                e.state == GameManager::GameState::END)
                SetCustomer(nullptr);
        });
}

void CustomerHandler::SetCustomer(CustomerRef customer) {
    // Stored before the event is raised, so a listener that reads currentCustomer sees the new
    // one. The event goes out even when the same customer is drawn twice running.
    currentCustomer = std::move(customer);
    onCustomerChanged.Raise(this, {currentCustomer});
}

std::int32_t CustomerHandler::PlayerLevel() const {
    auto* gm = GameManager::Instance;
    // Without a player handler the level is 0, which admits just the customers whose levelToShow
    // is 0 or less.
    return gm && gm->playerHandler ? gm->playerHandler->level : 0;
}

// A uniform choice among the admissible customers. Redrawing until one fits would never end when
// none fits, so the admissible ones are gathered first.
void CustomerHandler::SelectRandomCustomer() {
    // The level bound is inclusive: at level 3, customers with levelToShow 1, 3 and 5 leave the
    // first two to draw from.
    std::vector<CustomerRef> admissible;
    std::int32_t level = PlayerLevel();
    if (customers)
        for (const auto& c : *customers)
            if (c && c->levelToShow <= level) admissible.push_back(c);
    if (admissible.empty()) {
        Log::Warning("No customer can come at level " + std::to_string(level) +
                     ": the order has no customer");
        SetCustomer(nullptr);
        return;
    }
    SetCustomer(
        admissible[static_cast<std::size_t>(random.Next(0, static_cast<int>(admissible.size())))]);
}

void CustomerHandler::ReportState(Json& state) const {
    state["customer"] = currentCustomer ? Json(currentCustomer->name) : Json();
}

}  // namespace kb

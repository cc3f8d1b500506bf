#pragma once

#include <utility>
#include <vector>

#include "core/GameManager.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/StateReporter.h"
#include "orders/BentoHandler.h"

namespace kb {

class Inventory;

// Occurrences of each working copy, in the copies' address order: a few entries in one block
// rather than a tree, as an order or a bento holds a handful of items.
class ItemTally {
public:
    using Entry = std::pair<const ItemSOBuilder*, int>;

    // The item's count, made 0 when it has none.
    int& operator[](const ItemSOBuilder* item);
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }
    bool operator==(const ItemTally&) const = default;

private:
    std::vector<Entry> entries_;
};

// The tally of a list of items, empty entries left out: orders and bentos match when their
// tallies are equal.
ItemTally TallyItems(const std::vector<ItemRef>& items);

// Draws the customer's order for every BEGGINING, prices it, runs the order timer, compares the
// bento with it after every change and resolves it once: success, wrong delivery or time-out.
class OrderHandler : public Component, public StateReporter {
public:
    struct OrderGenerated {
        const std::vector<ItemRef>* orderItems = nullptr;  // the handler's current list itself
    };

    Inventory* inventory = nullptr;
    BentoHandler* bentoHandler = nullptr;
    std::vector<ItemRef> orderItems;  // empty entries are null
    float orderDefaultTimer = 0;      // scene-set
    float orderCurrentTimer = 0;
    std::int32_t orderPrice = 0;
    bool isOrderLate = false;
    bool canPassTime = false;
    bool orderFail = false;
    std::int32_t ordersCompleted = 0;
    std::int32_t ordersFailed = 0;
    std::int32_t ordersWrong = 0;
    std::int32_t ordersTotal = 0;
    Random random;

    Event<OrderGenerated> onOrderGenerated;
    Event<EmptyRecord> onOrderSucessfull;
    Event<EmptyRecord> onOrderFailed;
    Event<EmptyRecord> onOrderLate;
    Event<EmptyRecord> onOrderClear;

    void Start() override;
    void Update(float dt) override;

    void RequestNewOrder();
    void CheckForMatch();
    void DeliverOrder();
    // The order timer runs or holds still (the first-day tutorial holds it while the host talks).
    void SetOrderTimerRunning(bool running) { canPassTime = running; }
    void AddOrderTime(float seconds) { orderCurrentTimer += seconds; }
    float GetOrderTimer() const { return orderCurrentTimer; }
    float GetOrderTimerMax() const { return orderDefaultTimer; }
    std::int32_t GetOrderPrice() const { return orderPrice; }
    void SetOrderPrice(std::int32_t value) { orderPrice = value; }

    bool IsMatch() const;
    // The order is resolved and being cleared: it takes no further outcome.
    bool resolved() const { return resolved_; }

    void ReportState(Json& state) const override;

private:
    ItemRef DrawItem(BentoParts part);
    void Succeed();
    void Fail();
    void Wrong();
    void StartClearing();
    Routine Clearing();
    void OnBentoChanged();

    bool resolved_ = false;
    Subscription itemAdded_, itemRemoved_, stateChanged_, stateReached_;
};

}  // namespace kb

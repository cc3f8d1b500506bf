#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Random.h"
#include "engine/StateReporter.h"
#include "records/CustomerSOBuilder.h"

namespace kb {

class OrderHandler;
using CustomerRef = std::shared_ptr<CustomerSOBuilder>;

// Picks the customer of every new order among those the player's level admits.
class CustomerHandler : public Component, public StateReporter {
public:
    struct CustomerChange {
        CustomerRef customer;  // null when the customer leaves
    };

    std::shared_ptr<std::vector<CustomerRef>> customers;  // the content loader's list itself
    CustomerRef currentCustomer;
    OrderHandler* orderHandler = nullptr;
    Random random;

    Event<CustomerChange> onCustomerChanged;

    void Start() override;

    void SetCustomer(CustomerRef customer);
    void SelectRandomCustomer();

    void ReportState(Json& state) const override;

private:
    void Instance_onLoadedCustomerObjects();
    std::int32_t PlayerLevel() const;

    Subscription loaded_, orderGenerated_, stateChanged_;
};

}  // namespace kb

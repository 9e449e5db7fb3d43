#pragma once
#include "app/dashboards/CustomerAccountDashboard.h"

// The home dashboard of the wholesale edition: the shared customer account home with the
// account summary rows, the customer's unshipped order lines and payments on account.
class App_Dashboard_Wholesale : public CustomerAccountDashboard {
public:
    App_Dashboard_Wholesale();
    ~App_Dashboard_Wholesale() override;

    void onCustomerChanged(const tyxString& customerId, const tyxString& name, int isWalkIn) override;
};

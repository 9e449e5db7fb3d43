#pragma once
#include "app/dashboards/CustomerAccountDashboard.h"

// The home dashboard of the rental edition: the shared customer account home with the
// customer's summary cards and the titles the customer has out.
class App_Dashboard_TitleRental : public CustomerAccountDashboard {
public:
    App_Dashboard_TitleRental();
    ~App_Dashboard_TitleRental() override;

    void onCustomerChanged(const tyxString& customerId, const tyxString& name, int isWalkIn) override;
};

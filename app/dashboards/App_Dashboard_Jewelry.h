#pragma once
#include "app/dashboards/CustomerAccountDashboard.h"

// The home dashboard of the jewelry edition: the shared customer account home with the
// customer's summary cards and open repairs.
class App_Dashboard_Jewelry : public CustomerAccountDashboard {
public:
    App_Dashboard_Jewelry();
    ~App_Dashboard_Jewelry() override;

    void onCustomerChanged(const tyxString& customerId, const tyxString& name, int isWalkIn) override;
};

#pragma once
#include "app/dashboards/IDashboard.h"
#include "app/sales/App_SaleListener.h"
#include "framework/ui/tyxTablePanel.h"

// The home dashboard of the salon edition: the appointment book of the stylists, by day or by stylist over a week.
class App_Dashboard_Salon : public tyxTablePanel, public App_SaleListener, public IDashboard {
public:
    App_Dashboard_Salon();
    ~App_Dashboard_Salon() override;

    tyxComponent* getPanel() override { return this; }
    void setCustomerDashboard(ICustomerDashboard* dashboard) override { customerDashboard = dashboard; }
    int getCurrentCustomer(tyxString& outId) override;

private:
    ICustomerDashboard* customerDashboard = nullptr;
};

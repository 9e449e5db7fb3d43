#pragma once
#include "app/dashboards/IDashboard.h"
#include "app/sales/App_SaleListener.h"
#include "framework/ui/tyxTablePanel.h"

// The home dashboard of the cellular-store edition: the service desk's two queues, airtime payments to pass on to the carrier and repair orders, with lookups by IMEI and telephone.
class App_Dashboard_Cellphone : public tyxTablePanel, public App_SaleListener, public IDashboard {
public:
    App_Dashboard_Cellphone();
    ~App_Dashboard_Cellphone() override;

    tyxComponent* getPanel() override { return this; }
    void setCustomerDashboard(ICustomerDashboard* dashboard) override { customerDashboard = dashboard; }
    int getCurrentCustomer(tyxString& outId) override;

private:
    ICustomerDashboard* customerDashboard = nullptr;
};

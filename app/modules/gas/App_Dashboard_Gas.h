#pragma once
#include "app/dashboards/IDashboard.h"
#include "framework/ui/tyxTablePanel.h"

// The gas-station edition's home: one day's fuel, store, income, price-adjustment and
// expense figures, with the entries that write them.
class App_Dashboard_Gas : public tyxTablePanel, public IDashboard {
public:
    App_Dashboard_Gas();
    ~App_Dashboard_Gas() override;

    // IDashboard
    tyxComponent* getPanel() override { return this; }
    void setCustomerDashboard(ICustomerDashboard* dashboard) override { customerDashboard = dashboard; }
    void showHome() override {}
    // Rebuilds the fuel cards from the fuel types, then reloads the day.
    void refresh() override;
    bool canClose() override { return true; }

private:
    ICustomerDashboard* customerDashboard = nullptr;
};

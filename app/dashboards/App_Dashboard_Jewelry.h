#pragma once
#include "app/dashboards/CustomerCardsDashboard.h"

// The home dashboard of the jewelry edition: the shared customer account home with the
// customer's summary cards beside the customer's open repairs. A repair card's "Details"
// and the "Repair" command open the repair entry of the service desk (ServiceScreens.h),
// after which both columns are read again.
class App_Dashboard_Jewelry : public CustomerCardsDashboard {
public:
    App_Dashboard_Jewelry();
    ~App_Dashboard_Jewelry() override;

    int getRepairsColumnId() const { return getListColumnId(); }

    // The repairs not yet back with their owner that are queued ("Not Started" or "In
    // Progress"), the latest entry first; the customer key and the statuses are bound.
    static tyxString openRepairsStatement();

protected:
    bool runOwnCommand(const tyxString& commandId) override;
    void fillList(const tyxString& customerId) override;
    void onListCommand(const tyxString& fieldName, int row) override;
};

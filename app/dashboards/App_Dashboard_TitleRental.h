#pragma once
#include "app/dashboards/CustomerCardsDashboard.h"

// The home dashboard of the rental edition: the shared customer account home with the
// customer's summary cards beside the titles the customer has out, each with a "Return"
// link. Registered last of the dashboards, it is the container's customer listener in every
// edition, so its cards also follow the container's selection.
class App_Dashboard_TitleRental : public CustomerCardsDashboard {
public:
    App_Dashboard_TitleRental();
    ~App_Dashboard_TitleRental() override;

    int getTitlesColumnId() const { return getListColumnId(); }

protected:
    void fillList(const tyxString& customerId) override;
    void onListCommand(const tyxString& fieldName, int row) override;
};

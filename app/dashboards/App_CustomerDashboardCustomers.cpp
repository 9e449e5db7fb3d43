// The home dashboard's "New Customer" and "Edit Customer".
#include "app/dashboards/App_CustomerDashboard.h"

void App_CustomerDashboard::newCustomer()
{
    // FIXME: the customer form.
}

void App_CustomerDashboard::editCustomer()
{
    if (selectedCustomerId.isEmpty()) {
        showErrorMessage(u"Please select a customer first, and then click Edit Customer again to update the customer "
                         u"information",
                         u"No selected customer");
        return;
    }
    if (isWalkIn(selectedCustomerId)) {
        showErrorMessage(u"You cannot update the Walk-in customer information", u"No valid customer is selected");
        return;
    }
    // FIXME: the customer form.
}

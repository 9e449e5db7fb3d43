// The home dashboard's "New Customer" and "Edit Customer".
#include "app/dashboards/App_CustomerDashboard.h"

#include "app/dashboards/CustomerChangeListener.h"
#include "app/dashboards/CustomerDialog.h"

void App_CustomerDashboard::newCustomer()
{
    CustomerDialog dialog(false, true, false);
    dialog.showModal(this);
    tyxString savedId, savedName;
    if (dialog.isSaved() && dialog.getSelectedCustomer(savedId, savedName))
        showCustomer(savedId);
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
    bool saved = false;
    {
        CustomerDialog dialog(false, true, false);
        saved = dialog.showForCustomer(this, selectedCustomerId);
    }
    if (!saved)
        return;
    // Emptied first, so the same customer is read again and put on the card.
    const tyxString edited = selectedCustomerId;
    selectedCustomerId = tyxString();
    showCustomer(edited);
    // A row that can no longer be read keeps the customer selected as before.
    if (selectedCustomerId.isEmpty())
        selectedCustomerId = edited;
    notifyCustomerChanged(tyxString());
}

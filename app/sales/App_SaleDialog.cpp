/*
 * Runs the sale panel in a modal window and turns the way the window ended into a return value. An
 * opening method prepares the order, sets the titles and waits in showModal; meanwhile the
 * buttons, or the panel through finish, set changed and savedOrderId, which are read once the
 * window has closed. The panel reaches the dialog through a listener pointer that is set in
 * windowOpened and removed in the destructor.
 */
#include "app/sales/App_SaleDialog.h"

#include "framework/core/App_Software.h"
#include "framework/core/tyxApplication.h"
#include "framework/ui/tyxTablePanel.h"

App_SaleDialog::App_SaleDialog(const tyxString& customerId)
{
    setTitle(u"Order Entry");
    if (!customerId.isEmpty())
        sale.setCustomer(customerId);
}

// The sale member is destroyed after this body has run, so the pointer is cleared first and the
// panel cannot call back into a dialog that is already half gone.
App_SaleDialog::~App_SaleDialog() { sale.setDialogListener(nullptr); }

void App_SaleDialog::windowOpened(WindowEvent&)
{
    setSize(2800, 2200);
    setMaximized();
    setCentered(1);
    // Cleared on opening, so the result of an earlier showing is not reported again.
    changed = 0;
    saveButton.setText(u"Save");
    saveButton.setImage(theApplication().getImagePath(u"save.gif"), 0);
    saveAndCloseButton.setText(u"Save and Close");
    saveAndCloseButton.setImage(theApplication().getImagePath(u"save.gif"), 0);
    closeButton.setText(u"Close");
    closeButton.setImage(theApplication().getImagePath(u"close.gif"), 0);
    for (tyxButton* button : {&saveButton, &saveAndCloseButton, &closeButton})
        button->setActionHandler(this);
    statusLabel.setAlignment(0);
    statusLabel.setFont(u"", 14, 1, 0);
    statusLabel.setForeground(tyxColor(128, 0, 0));
    tyxTablePanel* panel = getContentPanel();
    // The layout is added once; a second pass would append the same columns and rows again.
    if (panel != nullptr && !built) {
        built = 1;
        panel->setInsets(20, 20, 20, 20);
        panel->addColumn(tyxTablePanel::fillMarker);
        panel->addColumn(120);
        panel->addColumn(180);
        panel->addColumn(120);
        panel->addRow(tyxTablePanel::fillMarker);
        panel->addRow(15);
        panel->addRow(30);
        panel->add(&sale, 0, 0, 4, 1);
        panel->add(&statusLabel, 0, 2);
        panel->add(&saveButton, 1, 2);
        panel->add(&saveAndCloseButton, 2, 2);
        panel->add(&closeButton, 3, 2);
    }
    sale.setDialogListener(this);
}

int App_SaleDialog::newOrder(tyxComponent* opener, const tyxString& orderType, tyxString& orderId,
                             const tyxString& customerId)
{
    sale.startNewOrder(orderType, customerId);
    setTitle(u"New Order");
    if (App_Software::instance()->isRestaurant())
        statusLabel.setText(orderType + u" Order Entry");
    else
        statusLabel.setText(u"Order Entry");
    showModal(opener);
    if (changed != 1)
        return 0;
    orderId = savedOrderId;
    return 1;
}

int App_SaleDialog::newPickupOrder(tyxComponent* opener, tyxString& orderId)
{
    return newOrder(opener, u"Pickup", orderId, tyxString());
}

int App_SaleDialog::showOrder(tyxComponent* opener, const tyxString& key)
{
    // Loading comes before showModal, so an order that cannot be loaded returns 0 without a
    // window.
    if (sale.loadOrder(key) != 1)
        return 0;
    setTitle(u"Order Number: " + sale.getOrderNumber());
    statusLabel.setText(u"Order Number: " + sale.getOrderNumber());
    showModal(opener);
    return changed;
}

int App_SaleDialog::convertQuote(tyxComponent* opener, const tyxString& quoteKey)
{
    if (sale.loadFromQuote(quoteKey) != 1)
        return 0;
    setTitle(u"Order Entry");
    showModal(opener);
    return changed;
}

void App_SaleDialog::save(int closeAfter)
{
    if (sale.saveAndOfferPrint() != 1)
        return;
    // Read after the save, because a new order has no key before it is stored.
    savedOrderId = sale.getOrderUid();
    if (closeAfter == 1) {
        changed = 1;
        close();
        return;
    }
    showInfoMessage(u"Saved Successfully!", u"");
}

void App_SaleDialog::closeUnchanged()
{
    changed = 0;
    close();
}

void App_SaleDialog::finish(int saved, const tyxString& orderKey)
{
    // With saved at 0, changed keeps the value it had.
    if (saved != 0) {
        savedOrderId = orderKey;
        changed = 1;
    }
    close();
}

// Gives 0 only when the user asked to save and that save failed; declining the question lets the
// window close.
int App_SaleDialog::mayClose(WindowEvent&) { return sale.confirmSaveChanges(); }

void App_SaleDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == saveButton.getId())
        save(0);
    else if (event.sourceId == saveAndCloseButton.getId())
        save(1);
    else if (event.sourceId == closeButton.getId())
        closeUnchanged();
}

/*
 * Puts the account panel in a dialog with Save and Cancel. windowOpened builds the layout once,
 * Enter and the Save button lead to onAccept, and the panel's own save decides whether the dialog
 * may close with result 1.
 */
#include "app/sales/App_PaymentGatewaySetupDialog.h"

#include "framework/core/tyxApplication.h"
#include "framework/ui/tyxTablePanel.h"

App_PaymentGatewaySetupDialog::App_PaymentGatewaySetupDialog()
{
    saveButton.setText(u"Save");
    saveButton.setImage(theApplication().getImagePath(u"save.gif"), 0);
    cancelButton.setText(u"Cancel");
    cancelButton.setImage(theApplication().getImagePath(u"cancel.gif"), 0);
    saveButton.setActionHandler(this);
    cancelButton.setActionHandler(this);
    setEnterAccepts(1);
    setEscapeCancels(1);
}

void App_PaymentGatewaySetupDialog::windowOpened(WindowEvent&)
{
    setTitle(u"Payment Gateway Account Setup");
    setSize(400, 470);
    setCentered(1);
    // Cleared at every opening, ahead of the built check. onCancel relies on this, since it closes
    // without touching result.
    result = 0;
    tyxTablePanel* panel = getContentPanel();
    if (panel == nullptr || built)
        return;
    built = 1;
    panel->setInsets(20, 20, 20, 20);
    for (int width : {-1, 100, 100, -1})
        panel->addColumn(width);
    for (int height : {-1, 10, 30})
        panel->addRow(height);
    panel->add(&accountPanel, 0, 0, 4, 1);
    panel->add(&saveButton, 1, 2);
    panel->add(&cancelButton, 2, 2);
}

void App_PaymentGatewaySetupDialog::onAccept()
{
    // A save that returns false keeps the dialog open with its entries, and result stays 0.
    if (!accountPanel.save())
        return;
    result = 1;
    close();
}

void App_PaymentGatewaySetupDialog::onCancel() { close(); }

void App_PaymentGatewaySetupDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == saveButton.getId())
        onAccept();
    else if (event.sourceId == cancelButton.getId())
        onCancel();
}

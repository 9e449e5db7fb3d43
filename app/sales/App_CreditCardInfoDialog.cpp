#include "app/sales/App_CreditCardInfoDialog.h"

#include "framework/ui/tyxTablePanel.h"

App_CreditCardInfoDialog::App_CreditCardInfoDialog()
{
    amountCaption.setText(u"Amount:");
    cardNumberCaption.setText(u"Credit Card#:");
    expiryCaption.setText(u"Expiration Date:");
    zipCodeCaption.setText(u"Zipcode: (Optional)");
    ccvCaption.setText(u"CCV: (Optional)");
    amountField.setNumeric(2, false);
    setEnterAccepts(1);
    setEscapeCancels(1);
}

void App_CreditCardInfoDialog::windowOpened(WindowEvent&)
{
    setTitle(u"Credit Card Info");
    setSize(400, 250);
    setCentered(1);
    accepted = 0;
    okButton.setText(u"OK");
    okButton.setActionHandler(this);
    cancelButton.setText(u"Cancel");
    cancelButton.setActionHandler(this);
    tyxTablePanel* panel = getContentPanel();
    if (panel == nullptr || built)
        return;
    built = 1;
    panel->setInsets(20, 20, 20, 20);
    for (int width : {-1, 150, 110, 110, -1})
        panel->addColumn(width);
    for (int height : {25, 25, 25, 25, 25, 10, 25})
        panel->addRow(height);
    int row = 0;
    for (tyxLabel* caption : {&amountCaption, &cardNumberCaption, &expiryCaption, &zipCodeCaption, &ccvCaption}) {
        caption->setAlignment(2);
        panel->add(caption, 1, row++);
    }
    panel->add(&amountField, 2, 0);
    panel->add(&cardNumberField, 2, 1, 2, 1);
    panel->add(&expiryField, 2, 2);
    panel->add(&zipCodeField, 2, 3);
    panel->add(&ccvField, 2, 4);
    panel->add(&okButton, 2, 6);
    panel->add(&cancelButton, 3, 6);
}

void App_CreditCardInfoDialog::onAccept()
{
    accepted = 1;
    close();
}

void App_CreditCardInfoDialog::onCancel()
{
    accepted = 0;
    close();
}

void App_CreditCardInfoDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == okButton.getId())
        onAccept();
    else if (event.sourceId == cancelButton.getId())
        onCancel();
}

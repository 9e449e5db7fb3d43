#include "app/sales/App_CreditCardScannerReaderDialog.h"

#include "app/records/PaymentData.h"
#include "app/sales/CardSwipe.h"
#include "framework/ui/tyxTablePanel.h"

App_CreditCardScannerReaderDialog::App_CreditCardScannerReaderDialog()
{
    scanCaption.setText(u"Scan Credit Card:");
    cardNumberCaption.setText(u"Credit Card#:");
    nameCaption.setText(u"Name:");
    expiryCaption.setText(u"Expiration Date:");
    swipeField.setPasswordMode();
    setEnterAccepts(1);
    setEscapeCancels(1);
}

void App_CreditCardScannerReaderDialog::windowOpened(WindowEvent&)
{
    setTitle(u"Credit Card Scanner");
    setSize(350, 330);
    setCentered(1);
    accepted = 0;
    okButton.setText(u"OK");
    okButton.setActionHandler(this);
    cancelButton.setText(u"Cancel");
    cancelButton.setActionHandler(this);
    cardNumberField.setEnabled(0);
    nameField.setEnabled(0);
    expiryField.setEnabled(0);
    for (tyxLabel* caption : {&scanCaption, &cardNumberCaption, &nameCaption, &expiryCaption})
        caption->setAlignment(0);
    tyxTablePanel* panel = getContentPanel();
    if (panel != nullptr && !built) {
        built = 1;
        panel->setInsets(20, 20, 20, 20);
        panel->addColumn(-1);
        panel->addColumn(100);
        panel->addColumn(100);
        for (int row = 0; row < 9; ++row)
            panel->addRow(25);
        panel->add(&scanCaption, 0, 0, 3, 1);
        panel->add(&swipeField, 0, 1, 3, 1);
        panel->add(&separator, 0, 2, 3, 1);
        panel->add(&cardNumberCaption, 0, 3, 3, 1);
        panel->add(&cardNumberField, 0, 4, 3, 1);
        panel->add(&nameCaption, 0, 5, 3, 1);
        panel->add(&nameField, 0, 6, 3, 1);
        panel->add(&expiryCaption, 0, 7, 3, 1);
        panel->add(&expiryField, 0, 8, 1, 1);
        panel->add(&okButton, 1, 8, 1, 1);
        panel->add(&cancelButton, 2, 8, 1, 1);
    }
    setFocusTo(&swipeField);
}

void App_CreditCardScannerReaderDialog::readOrAccept()
{
    if (!okButton.getText().equalsIgnoreCase(u"Accept")) {
        const tyxString swipe = swipeField.getText();
        if (swipe.isEmpty()) {
            showErrorMessage(u"Please run the credit card through the card reader.", u"Nothing has been scanned yet");
            return;
        }
        tyxString number, expiry, name;
        if (parseCardSwipe(swipe, number, expiry, name) != 1) {
            showErrorMessage(u"Scanned credit card information could not be parsed, please try again.",
                             u"Invalid scan detected.");
            return;
        }
        parsedCardNumber = number;
        cardNumberField.setText(PaymentData::maskCardNumber(number));
        nameField.setText(name);
        expiryField.setText(expiry);
        okButton.setText(u"Accept");
        return;
    }
    if (parsedCardNumber.isEmpty() || cardNumberField.getText().isEmpty() || nameField.getText().isEmpty() ||
        expiryField.getText().isEmpty()) {
        showErrorMessage(u"Scanned credit card information could not be parsed, please try again.",
                         u"Invalid scan detected.");
        return;
    }
    acceptedCardNumber = parsedCardNumber;
    acceptedHolderName = nameField.getText();
    acceptedExpiry = expiryField.getText();
    accepted = 1;
    close();
}

void App_CreditCardScannerReaderDialog::onAccept()
{
    readOrAccept();
    if (!accepted)
        setFocusTo(&swipeField);
}

void App_CreditCardScannerReaderDialog::onCancel()
{
    accepted = 0;
    close();
}

void App_CreditCardScannerReaderDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == okButton.getId())
        readOrAccept();
    else if (event.sourceId == cancelButton.getId()) {
        onCancel();
        return;
    }
    if (!accepted)
        setFocusTo(&swipeField);
}

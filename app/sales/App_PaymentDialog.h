#pragma once
#include "app/records/PaymentData.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxComboBox.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxSelectionHandler.h"
#include "framework/ui/tyxTextField.h"

// One payment typed in: the amount, an active payment method, its reference and, for
// cards, the card's expiry and an authorisation at the gateway ("Authorize and Save").
// It writes nothing to the database. A swiped card number is shown masked and kept whole;
// typing into the reference replaces it. The security code is never handed out.
class App_PaymentDialog : public tyxDialog, public tyxSelectionHandler {
public:
    App_PaymentDialog();

    void setBalance(double amount) { balance = amount; }
    int getResult() const { return result; }
    const PaymentData& getPayment() const { return payment; }
    PaymentData& editPayment() { return payment; }

    // Save (0) and Authorize and Save (1).
    void validateAndSave(int authorize);
    // Fills the card fields as an accepted swipe does (the expiry given in track form).
    void applySwipe(const tyxString& cardNumber, const tyxString& holderName, const tyxString& trackExpiry);

    tyxLabel& getBalanceLabel() { return balanceLabel; }
    tyxLabel& getReferenceCaption() { return referenceCaption; }
    tyxTextField& getAmountField() { return amountField; }
    tyxTextField& getReferenceField() { return referenceField; }
    tyxTextField& getExpiryField() { return expiryField; }
    tyxTextField& getSecurityCodeField() { return securityCodeField; }
    tyxTextField& getNameField() { return nameField; }
    tyxComboBox& getTypeBox() { return typeBox; }
    tyxButton& getAuthorizeButton() { return authorizeButton; }
    tyxButton& getSaveButton() { return saveButton; }
    tyxButton& getCancelButton() { return cancelButton; }
    tyxButton& getScanButton() { return scanButton; }

    void windowOpened(WindowEvent& event) override;
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override;
    void selectionChanged(SelectionEvent& event) override;

private:
    void showTypeControls(const tyxString& type, const tyxString& methodName);
    void scanCard();
    // The reference as the cashier means it: the whole swiped number while the field
    // still shows it masked, else the field's text.
    tyxString referenceNumber() const;

    tyxLabel balanceLabel;
    tyxLabel amountCaption;
    tyxLabel referenceCaption;
    tyxLabel expiryCaption;
    tyxLabel securityCodeCaption;
    tyxLabel typeCaption;
    tyxLabel nameCaption;
    tyxTextField amountField;
    tyxTextField referenceField;
    tyxTextField expiryField;
    tyxTextField securityCodeField;
    tyxTextField nameField;
    tyxComboBox typeBox;
    tyxButton authorizeButton;
    tyxButton saveButton;
    tyxButton cancelButton;
    tyxButton scanButton;
    int result = 0;
    double balance = 0;
    PaymentData payment;
    tyxString swipedCardNumber;
    tyxString swipedDisplay;
    int built = 0;
};

class tyxComponent;

// Runs the payment dialog over parent for a balance due. True with the entered payment's
// amount, type, method name, reference, card and gateway fields copied into payment (the
// security code handed back empty); false and payment untouched when cancelled.
bool runPaymentDialog(tyxComponent* parent, double balance, PaymentData& payment);

#pragma once
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxTextField.h"

// The card of a trial authorisation: amount, number, expiry (MMYY), zip code and CCV,
// all as typed; nothing is checked.
class App_CreditCardInfoDialog : public tyxDialog {
public:
    App_CreditCardInfoDialog();

    int getAccepted() const { return accepted; }
    tyxTextField& getAmountField() { return amountField; }
    tyxTextField& getCardNumberField() { return cardNumberField; }
    tyxTextField& getExpiryField() { return expiryField; }
    tyxTextField& getZipCodeField() { return zipCodeField; }
    tyxTextField& getCcvField() { return ccvField; }
    const tyxButton& getOkButton() const { return okButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }

    void windowOpened(WindowEvent& event) override;
    void onAccept() override;
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override;

private:
    tyxLabel amountCaption;
    tyxLabel cardNumberCaption;
    tyxLabel expiryCaption;
    tyxLabel zipCodeCaption;
    tyxLabel ccvCaption;
    tyxButton okButton;
    tyxButton cancelButton;
    tyxTextField amountField;
    tyxTextField cardNumberField;
    tyxTextField expiryField;
    tyxTextField zipCodeField;
    tyxTextField ccvField;
    int accepted = 0;
    int built = 0;
};

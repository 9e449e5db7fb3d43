#pragma once
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxSeparator.h"
#include "framework/ui/tyxTextField.h"

// A field of its own for a keyboard card reader's swipe. Enter (or OK) parses the swipe
// and shows its parts, the number masked; a second Enter (the button now reads "Accept")
// hands them back. The swipe field shows only "*" and is never copied.
class App_CreditCardScannerReaderDialog : public tyxDialog {
public:
    App_CreditCardScannerReaderDialog();

    int getAccepted() const { return accepted; }
    // The whole card number, the holder's name and the track expiry (YYMM), after Accept.
    tyxString getCardNumber() const { return acceptedCardNumber; }
    tyxString getHolderName() const { return acceptedHolderName; }
    tyxString getExpiry() const { return acceptedExpiry; }

    tyxTextField& getSwipeField() { return swipeField; }
    const tyxTextField& getCardNumberField() const { return cardNumberField; }
    const tyxTextField& getNameField() const { return nameField; }
    const tyxTextField& getExpiryField() const { return expiryField; }
    const tyxButton& getOkButton() const { return okButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }

    void windowOpened(WindowEvent& event) override;
    void onAccept() override;
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override;

private:
    void readOrAccept();

    tyxLabel scanCaption;
    tyxLabel cardNumberCaption;
    tyxLabel nameCaption;
    tyxLabel expiryCaption;
    tyxTextField swipeField;
    tyxTextField cardNumberField;
    tyxTextField nameField;
    tyxTextField expiryField;
    tyxSeparator separator;
    tyxButton okButton;
    tyxButton cancelButton;
    tyxString acceptedHolderName;
    tyxString acceptedCardNumber;
    tyxString acceptedExpiry;
    int accepted = 0;
    // The whole number of the parsed swipe; the field shows it masked.
    tyxString parsedCardNumber;
    int built = 0;
};

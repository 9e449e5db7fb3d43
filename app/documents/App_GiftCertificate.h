#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDataChangeHandler.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxGiftCertificate.h"
#include "framework/ui/tyxMaskedField.h"
#include "framework/ui/tyxTextField.h"

// "Gift Certificate Entry": issues a certificate, finds one by list or number, prints it
// and deletes one nobody has spent from. A stored certificate is never changed; the
// balance is the one the payment dialog checks (getGiftCertificateAmountUsed).
//
// Opened with a certificate number to show and a customer's key, either may be empty.
class App_GiftCertificate : public tyxDialog, public tyxDataChangeHandler {
public:
    App_GiftCertificate(const tyxString& number, const tyxString& customerId);

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;
    void dataChanged(ChangeEvent& event) override;
    void onCancel() override;

    // 1 when the stored certificate with that number is shown, else 0 with the form as it was.
    int loadCertificate(const tyxString& number);
    void saveCertificate();
    void deleteCertificate();
    void clearForm();
    void selectCertificate();
    void findCertificate();
    void selectCustomer();
    void print();
    void refreshPreview();
    void updatePrintEnabled();

    const tyxString& getCertificateKey() const { return certificateKey; }
    const tyxString& getCustomerKey() const { return customerKey; }
    tyxTextField& getNumberField() { return numberField; }
    tyxTextField& getCustomerField() { return customerField; }
    tyxTextField& getIssuedToField() { return issuedToField; }
    tyxMaskedField& getPurchaseValueField() { return purchaseValueField; }
    tyxMaskedField& getRenderValueField() { return renderValueField; }
    tyxTextField& getBalanceField() { return balanceField; }
    tyxMaskedField& getExpirationField() { return expirationField; }
    tyxGiftCertificate& getPreview() { return preview; }
    const tyxButton& getNewButton() const { return newButton; }
    const tyxButton& getSelectButton() const { return selectButton; }
    const tyxButton& getFindButton() const { return findButton; }
    const tyxButton& getCustomerButton() const { return customerButton; }
    const tyxButton& getDeleteButton() const { return deleteButton; }
    const tyxButton& getPrintButton() const { return printButton; }
    const tyxButton& getSaveButton() const { return saveButton; }
    const tyxButton& getCloseButton() const { return closeButton; }

    // 1 after a certificate was saved (the dialog then closes).
    int result = 0;

private:
    void createControls();
    void showCertificateFound(const tyxString& number);
    void showCustomerName(const tyxString& key);
    tyxString issuerName() const;

    tyxString companyName;
    tyxString issueDate;
    tyxString issuer;
    tyxString requestedNumber;
    tyxString certificateKey;
    tyxString customerKey;

    tyxTextField numberField;
    tyxTextField customerField;
    tyxTextField issuedToField;
    tyxMaskedField purchaseValueField;
    tyxMaskedField renderValueField;
    tyxTextField balanceField;
    tyxMaskedField expirationField;
    tyxButton newButton;
    tyxButton selectButton;
    tyxButton findButton;
    tyxButton customerButton;
    tyxButton deleteButton;
    tyxButton printButton;
    tyxButton saveButton;
    tyxButton closeButton;
    tyxGiftCertificate preview;
    tyxFormLayout form;
};

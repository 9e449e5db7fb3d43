#pragma once
#include "app/dashboards/CardOnFileField.h"
#include "app/dashboards/KeptChoice.h"
#include "app/dashboards/TrackedSelector.h"
#include "app/records/CustomerRecord.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxCheckBox.h"
#include "framework/ui/tyxComboBox.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxMaskedField.h"
#include "framework/ui/tyxPicture.h"
#include "framework/ui/tyxTextField.h"

// "Customer Setup": creates or edits one customer. Three flags fixed at construction
// decide the buttons and what "Save" does:
//   (false, true, false)  "Save" stores and closes; "Close".      New and Edit Customer.
//   (true, false, false)  "Find Customer"; "Save and Close"; "Save" stores and empties the
//                         form for the next customer; "Close".    Administration.
//   (true, false, true)   "Find Customer"; "Save/Select"; "Cancel". Picking for a screen.
// Callers run it modally, read isSaved and then getSelectedCustomer. A "Save" that kept
// the dialog open does not count as saved: "Save" then "Close" reports not saved.
//
// What the form cannot show is kept as stored unless the user changes it: the card on
// file (shown masked), an empty birth or anniversary date (the selector shows today), a
// card type, marketing method or SMS carrier that matches no item of its list, and the
// middle name, which has no place on the form.
class CustomerDialog : public tyxDialog {
public:
    CustomerDialog(bool showFindButton, bool closeOnSave, bool selectMode);
    ~CustomerDialog() override;

    // Loads the customer with that key (none found, or an empty key: an empty form), runs
    // the dialog over parent and returns the saved flag.
    bool showForCustomer(tyxComponent* parent, const tyxString& uid);
    bool isSaved() const { return saved; }
    // False while no stored customer was shown or saved; else its key and "First Last".
    bool getSelectedCustomer(tyxString& outId, tyxString& outName) const;

    // Reads the form and stores the customer; 1 when stored. With closeAfter the dialog
    // then closes as saved, else it shows an empty form for the next customer. A refused
    // save shows the reason under "Error saving the customer" and keeps what was typed.
    int save(bool closeAfter);

    void windowOpened(WindowEvent& event) override;
    void onAccept() override;
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override;

    // The controls, for the screens' tests.
    tyxTextField& getFirstNameField() { return firstNameField; }
    tyxTextField& getLastNameField() { return lastNameField; }
    tyxTextField& getCompanyNameField() { return companyNameField; }
    tyxTextField& getAddressLine1Field() { return addressLine1Field; }
    tyxTextField& getAddressLine2Field() { return addressLine2Field; }
    tyxTextField& getShipToLine1Field() { return shipToLine1Field; }
    tyxTextField& getShipToLine2Field() { return shipToLine2Field; }
    tyxTextField& getWebsiteField() { return websiteField; }
    tyxMaskedField& getTelephoneField() { return telephoneField; }
    tyxMaskedField& getMobilePhoneField() { return mobilePhoneField; }
    tyxMaskedField& getSmsNumberField() { return smsNumberField; }
    tyxComboBox& getSmsCarrierBox() { return smsCarrierBox; }
    tyxTextField& getEmailField() { return emailField; }
    TrackedDateSelector& getBirthDateSelector() { return birthDateSelector; }
    TrackedDateSelector& getAnniversarySelector() { return anniversarySelector; }
    tyxTextField& getCustomerSinceField() { return customerSinceField; }
    tyxCheckBox& getMarketingBox() { return marketingBox; }
    tyxTextField& getLastActivityField() { return lastActivityField; }
    tyxComboBox& getMarketingMethodBox() { return marketingMethodBox; }
    tyxMaskedField& getBalanceField() { return balanceField; }
    tyxMaskedField& getCreditLimitField() { return creditLimitField; }
    tyxCheckBox& getWholesaleBox() { return wholesaleBox; }
    CardOnFileField& getCardNumberField() { return cardNumberField; }
    tyxComboBox& getCardTypeBox() { return cardTypeBox; }
    tyxTextField& getCardExpiryField() { return cardExpiryField; }
    tyxTextField& getCardOwnerField() { return cardOwnerField; }
    tyxTextField& getNoteField() { return noteField; }
    tyxPicture& getPicture() { return picture; }
    const tyxButton& getSaveButton() const { return saveButton; }
    // "Save and Close", or "Save/Select" in select mode.
    const tyxButton& getSaveAndCloseButton() const { return saveAndCloseButton; }
    // "Close", or "Cancel" in select mode.
    const tyxButton& getCloseButton() const { return closeButton; }
    const tyxButton& getFindButton() const { return findButton; }
    const CustomerRecord& getRecord() const { return record; }

private:
    void setupControls();
    void recordToForm();
    // False, with the reason in error, when the form holds a value that cannot be stored.
    bool formToRecord(tyxString& error);
    void findCustomer();
    void closeNotSaved();

    CustomerRecord record;
    bool showFindButton = false;
    bool closeOnSave = false;
    bool selectMode = false;
    bool saved = false;
    bool built = false;
    tyxString selectedId;
    tyxString selectedName;
    KeptChoice keptCardType;
    KeptChoice keptMarketingMethod;
    KeptChoice keptSmsCarrier;

    tyxLabel firstNameLabel;
    tyxLabel lastNameLabel;
    tyxLabel companyNameLabel;
    tyxLabel middleNameLabel;
    tyxLabel addressLine1Label;
    tyxLabel addressLine2Label;
    tyxLabel shipToLine1Label;
    tyxLabel shipToLine2Label;
    tyxLabel websiteLabel;
    tyxLabel telephoneLabel;
    tyxLabel mobilePhoneLabel;
    tyxLabel smsNumberLabel;
    tyxLabel smsCarrierLabel;
    tyxLabel emailLabel;
    tyxLabel birthDateLabel;
    tyxLabel anniversaryLabel;
    tyxLabel customerSinceLabel;
    tyxLabel lastActivityLabel;
    tyxLabel marketingMethodLabel;
    tyxLabel balanceLabel;
    tyxLabel creditLimitLabel;
    tyxLabel cardNumberLabel;
    tyxLabel cardTypeLabel;
    tyxLabel cardExpiryLabel;
    tyxLabel cardOwnerLabel;
    tyxLabel noteLabel;

    tyxTextField firstNameField;
    tyxTextField lastNameField;
    tyxTextField companyNameField;
    // Never placed: the stored middle name passes through.
    tyxTextField middleNameField;
    tyxTextField addressLine1Field;
    tyxTextField addressLine2Field;
    tyxTextField shipToLine1Field;
    tyxTextField shipToLine2Field;
    tyxTextField websiteField;
    tyxMaskedField telephoneField;
    tyxMaskedField mobilePhoneField;
    tyxMaskedField smsNumberField;
    tyxComboBox smsCarrierBox;
    tyxTextField emailField;
    TrackedDateSelector birthDateSelector;
    TrackedDateSelector anniversarySelector;
    tyxTextField customerSinceField;
    tyxCheckBox marketingBox;
    tyxTextField lastActivityField;
    tyxComboBox marketingMethodBox;
    tyxMaskedField balanceField;
    tyxMaskedField creditLimitField;
    tyxCheckBox wholesaleBox;
    CardOnFileField cardNumberField;
    tyxComboBox cardTypeBox;
    tyxTextField cardExpiryField;
    tyxTextField cardOwnerField;
    tyxTextField noteField;
    tyxPicture picture;

    tyxButton saveButton;
    tyxButton saveAndCloseButton;
    tyxButton closeButton;
    tyxButton findButton;
};

// Installs the customer form as the pickers' "New Customer" form (RecordFormOpeners.h):
// the dialog in its add mode, run modally, handing back the customer it saved.
void installCustomerForm();

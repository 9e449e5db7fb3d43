#pragma once
#include "app/records/SupplierRecord.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxComboBox.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxMaskedField.h"
#include "framework/ui/tyxTextField.h"

// "Supplier Setup" ("Supplier and Carriers Setup" in the cellular edition): creates or
// edits one supplier. The flag fixed at construction decides the buttons:
//   not select mode  "Save and Close"; "Save" stores and empties the form for the next
//                    supplier; "Close".                       Administration, add buttons.
//   select mode      "Save/Select"; "Cancel".                 A picker's new supplier.
// "Find Supplier" loads a stored supplier, which a save then updates. Callers run it
// modally and read isSaved and getSelectedSupplier: a "Save" that kept the dialog open does
// not count as saved, but its supplier stays the selected one.
class SupplierDialog : public tyxDialog {
public:
    explicit SupplierDialog(bool selectMode);
    ~SupplierDialog() override;

    bool isSaved() const { return saved; }
    // False while no stored supplier was shown or saved; else its key and name.
    bool getSelectedSupplier(tyxString& outId, tyxString& outName) const;

    // Reads the form and stores the supplier; 1 when stored. With closeAfter the dialog then
    // closes as saved, else it shows an empty form for the next supplier. A refused save
    // shows the reason under "Error saving the supplier" and keeps what was typed.
    int save(bool closeAfter);

    void windowOpened(WindowEvent& event) override;
    void onAccept() override;
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override;

    // The controls, for the screens' tests.
    tyxTextField& getNameField() { return nameField; }
    tyxMaskedField& getTelephoneField() { return telephoneField; }
    tyxTextField& getContactNameField() { return contactNameField; }
    tyxTextField& getAddressLine1Field() { return addressLine1Field; }
    tyxTextField& getAddressLine2Field() { return addressLine2Field; }
    tyxTextField& getWebsiteField() { return websiteField; }
    tyxTextField& getEmailField() { return emailField; }
    tyxComboBox& getPaymentTermBox() { return paymentTermBox; }
    tyxTextField& getAccountNumberField() { return accountNumberField; }
    const tyxButton& getSaveButton() const { return saveButton; }
    // "Save and Close", or "Save/Select" in select mode.
    const tyxButton& getSaveAndCloseButton() const { return saveAndCloseButton; }
    // "Close", or "Cancel" in select mode.
    const tyxButton& getCloseButton() const { return closeButton; }
    const tyxButton& getFindButton() const { return findButton; }
    const tyxFormLayout& getLayout() const { return layout; }
    const SupplierRecord& getRecord() const { return record; }

private:
    void recordToForm();
    void formToRecord();
    void findSupplier();
    void closeNotSaved();

    SupplierRecord record;
    bool selectMode = false;
    bool saved = false;
    tyxString selectedId;
    tyxString selectedName;
    // A stored payment term the list lacks: kept as it is until the user picks an item.
    tyxString unmatchedTerm;

    tyxTextField nameField;
    tyxMaskedField telephoneField;
    tyxTextField contactNameField;
    tyxTextField addressLine1Field;
    tyxTextField addressLine2Field;
    tyxTextField websiteField;
    tyxTextField emailField;
    tyxComboBox paymentTermBox;
    tyxTextField accountNumberField;
    tyxButton saveButton;
    tyxButton saveAndCloseButton;
    tyxButton closeButton;
    tyxButton findButton;
    tyxFormLayout layout;
};

// Installs the supplier form as the pickers' "New Supplier" form (RecordFormOpeners.h): the
// dialog in select mode, run modally, handing back the supplier that Save/Select stored.
void installSupplierForm();

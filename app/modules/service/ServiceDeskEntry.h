#pragma once
#include "app/records/CustomerRecord.h"
#include "app/records/SupplierRecord.h"
#include "framework/core/tyxApplication.h"
#include "framework/core/tyxString.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDateSelector.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxTextArea.h"
#include "framework/ui/tyxTextField.h"

#include <vector>

// What the service desk's entry dialogs share: a document found by its number, its
// customer (and for the cellular ones its carrier) chosen from the pickers, a date, a
// telephone and a note, a print by number, and two states. A new entry edits everything;
// a loaded or saved one keeps what was taken in and edits only what may still change.
// Save asks whether to print and closes; saved tells the opener a save went through.
// Enter saves (the note keeps its line breaks), Escape and Close close.
//
// A dialog names its fields, its rows and its record; nothing is read from the database
// before the window opens.
class ServiceDeskEntry : public tyxDialog {
public:
    ~ServiceDeskEntry() override;

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;
    void keyEnter(KeyEvent& event) override;
    void onAccept() override;
    void onCancel() override;

    // True for a new entry; Print is enabled only when a document is held.
    void setEditable(bool editable);
    // The typed number's document fills the fields; the state and Print stay as they are.
    void find();
    // The receipt of whatever number the field holds, loaded or not.
    void print();
    void save();
    void cancel();
    void selectCustomer();
    void selectCarrier();

    tyxTextField& getNumberField() { return numberField; }
    tyxTextField& getCarrierField() { return carrierField; }
    tyxTextField& getCustomerField() { return customerField; }
    tyxTextField& getTelephoneField() { return telephoneField; }
    tyxDateSelector& getDateField() { return dateField; }
    tyxTextArea& getNoteArea() { return noteArea; }
    const tyxButton& getFindButton() const { return findButton; }
    const tyxButton& getCarrierButton() const { return carrierButton; }
    const tyxButton& getCustomerButton() const { return customerButton; }
    const tyxButton& getPrintButton() const { return printButton; }
    const tyxButton& getSaveButton() const { return saveButton; }
    const tyxButton& getCloseButton() const { return closeButton; }
    const tyxFormLayout& getForm() const { return form; }
    const tyxString& getRecordKey() const { return recordKey; }
    const tyxString& getCustomerKey() const { return customerKey; }
    const tyxString& getCarrierKey() const { return carrierKey; }

    bool saved = false;

    // How one dialog differs in its words and size.
    struct Traits {
        const char16_t* title;
        const char16_t* findCaption;
        const char16_t* emptyNumberMessage;
        const char16_t* notFoundTitle;
        int width;
        int height;
        int heightBeforeOpening;
        bool withCarrier;
        // The chosen customer's own telephone fills the telephone field.
        bool telephoneFromCustomer;
    };

protected:
    ServiceDeskEntry(const tyxString& number, const tyxString& customer, const Traits& traits);

    // The rows of the dialog's form; it is applied once.
    virtual void layOut(tyxFormLayout& layout) = 0;
    // Fills the fields from the document with that number; false (fields untouched) when
    // there is none.
    virtual bool loadDocument(const tyxString& number) = 0;
    enum class Stored { saved, notReloaded, refused };
    // Writes the fields into the held document (a new one without a record key).
    virtual Stored storeDocument(tyxString& error) = 0;
    virtual void printReceipt(const tyxString& number) = 0;
    // The controls a new entry may change and a loaded one may not.
    virtual std::vector<tyxComponent*> entryControls() = 0;
    // A click the base does not handle.
    virtual void otherAction(ActionEvent&) {}

    // The fields every document has, from the row found by number.
    template <class Record>
    bool loadShared(const tyxString& number, Record& record)
    {
        if (record.findByNativeID(number) != 1)
            return false;
        numberField.setText(number);
        recordKey = record.getUid();
        if (traits.withCarrier)
            showCarrier(record.CarrierID);
        showCustomer(record.CustomerID);
        telephoneField.setText(record.Telephone);
        noteArea.setText(record.Description);
        dateField.setDate(record.EntryDate);
        return true;
    }
    // The held row (or a new one) with the fields every document has set; false when the
    // held key no longer loads.
    template <class Record>
    bool prepareShared(Record& record)
    {
        if (!recordKey.isEmpty() && record.findByUid(recordKey) != 1)
            return false;
        if (traits.withCarrier)
            record.CarrierID = carrierKey;
        record.CustomerID = customerKey;
        record.EmployeeID = theApplication().getCurrentEmployeeId();
        record.Telephone = telephoneField.getText();
        record.Description = noteArea.getText();
        record.EntryDate = dateField.getDate();
        return true;
    }
    template <class Record>
    Stored saveShared(Record& record, tyxString& error)
    {
        if (record.save(error) != 1)
            return Stored::refused;
        recordKey = record.getUid();
        numberField.setText(record.getNativeId());
        return Stored::saved;
    }

    void showCustomer(const tyxString& key);
    void showCarrier(const tyxString& key);

    tyxTextField numberField;
    tyxTextField carrierField;
    tyxTextField customerField;
    tyxTextField telephoneField;
    tyxDateSelector dateField;
    tyxTextArea noteArea;
    tyxButton findButton;
    tyxButton carrierButton;
    tyxButton customerButton;
    tyxButton printButton;
    tyxButton saveButton;
    tyxButton closeButton;

private:
    void createControls();

    Traits traits;
    tyxString documentNumber;
    tyxString recordKey;
    tyxString customerKey;
    tyxString carrierKey;
    tyxFormLayout form;
};

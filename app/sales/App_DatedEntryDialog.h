#pragma once
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxTextField.h"

// An entry dialog with OK, Cancel and "Select Date": OK and Enter run accept, Cancel and
// Escape close it with result 0, the date button asks a date through the calendar. It
// keeps the entry's date (YYYYMMDD) and shows it in the disabled date field; the entry
// itself lays out the field and the buttons.
class App_DatedEntryDialog : public tyxDialog {
public:
    App_DatedEntryDialog();

    void onAccept() override;
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override;

    // Checks the fields; when they hold, sets result 1 and closes.
    virtual void accept() = 0;
    void closeWithCancel();

    int getResult() const { return result; }
    const tyxButton& getOkButton() const { return okButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }
    const tyxButton& getDateButton() const { return dateButton; }
    const tyxTextField& getDateField() const { return dateField; }

protected:
    const tyxString& getEntryDate() const { return entryDate; }
    // Keeps the date and shows it in display form.
    void setEntryDate(const tyxString& date);
    // Shows a date kept before the field was laid out.
    void showEntryDate();
    // The date the calendar opens on; false while the date cannot be changed. By default
    // the entry's date, which a picked date replaces.
    virtual bool dateToPick(tyxString& date) const;
    virtual void datePicked(const tyxString& date) { setEntryDate(date); }
    // A button of the entry's own.
    virtual void otherAction(ActionEvent& event) {}

    tyxButton okButton;
    tyxButton cancelButton;
    tyxButton dateButton;
    tyxTextField dateField;
    int result = 0;

private:
    tyxString entryDate;
};

#pragma once
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"

// An entry dialog with OK, Cancel and "Select Date": OK and Enter run accept, Cancel and
// Escape close it with result 0, the date button asks a date through the calendar. The
// entry itself lays out the buttons and owns the date.
class App_DatedEntryDialog : public tyxDialog {
public:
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

protected:
    // The date the calendar opens on (YYYYMMDD); false while the date cannot be changed.
    virtual bool dateToPick(tyxString& date) const = 0;
    virtual void datePicked(const tyxString& date) = 0;
    // A button of the entry's own.
    virtual void otherAction(ActionEvent& event) {}

    tyxButton okButton;
    tyxButton cancelButton;
    tyxButton dateButton;
    int result = 0;
};

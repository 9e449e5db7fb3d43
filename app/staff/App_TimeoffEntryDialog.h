#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxCheckBox.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxTextArea.h"
#include "framework/ui/tyxTextField.h"

// One period of time off: the opener presets the values, shows the form and, when accepted
// is 1, reads them back checked (an employee, both dates, the start before the return and
// at least one leave day). The leave days are typed, never worked out from the dates.
class App_TimeoffEntryDialog : public tyxDialog {
public:
    App_TimeoffEntryDialog();
    ~App_TimeoffEntryDialog() override;

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;

    // OK: checks the entry in order and closes accepted, or shows the first fault.
    void checkEntry();
    void cancel();

    tyxTextField& getEmployeeField() { return employeeField; }
    tyxTextField& getStartDateField() { return startDateField; }
    tyxTextField& getReturnDateField() { return returnDateField; }
    tyxTextField& getDaysField() { return daysField; }
    tyxCheckBox& getTakenBox() { return takenBox; }
    tyxTextArea& getNoteArea() { return noteArea; }
    const tyxButton& getSelectEmployeeButton() const { return selectEmployeeButton; }
    const tyxButton& getStartDateButton() const { return startDateButton; }
    const tyxButton& getReturnDateButton() const { return returnDateButton; }
    const tyxButton& getOkButton() const { return okButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }
    const tyxFormLayout& getForm() const { return form; }

    // 1 after a successful OK, 0 after Cancel.
    int accepted = 0;
    tyxString EmployeeID;
    tyxString StartDate;
    tyxString ReturnDate;
    int VacationDays = 0;
    int IsTaken = 0;
    tyxString Note;

private:
    void buildUi();
    void selectEmployee();

    tyxTextField employeeField;
    tyxTextField startDateField;
    tyxTextField returnDateField;
    tyxTextField daysField;
    tyxCheckBox takenBox;
    tyxTextArea noteArea;
    tyxButton selectEmployeeButton;
    tyxButton startDateButton;
    tyxButton returnDateButton;
    tyxButton okButton;
    tyxButton cancelButton;
    tyxFormLayout form;
};

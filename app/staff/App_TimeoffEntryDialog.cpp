/*
 * Lets the user enter or change one period of time off and checks it before the form closes as
 * accepted. Opening the window copies the preset public values into the controls. The pickers then
 * write the chosen employee and dates straight back into those values, while the days, the taken
 * mark and the note are read from their controls on OK. Values may therefore have changed even
 * when the form ends without acceptance, so the opener must look at accepted first.
 */
#include "app/staff/App_TimeoffEntryDialog.h"

#include "app/records/EmployeeRecord.h"
#include "app/search/EmployeeSearchDialog.h"
#include "app/staff/WorkedTime.h"
#include "framework/core/DateTimeText.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/widgets/PickDialogs.h"

namespace {

constexpr int fill = tyxFormLayout::fill;
constexpr int centred = 4;
constexpr int dateLength = 8;

} // namespace

App_TimeoffEntryDialog::App_TimeoffEntryDialog()
{
    setUpButtons({{&selectEmployeeButton, u"Select Employee", u"select.gif"},
                  {&startDateButton, u"Select Start Date", u"calendar.gif"},
                  {&returnDateButton, u"Select End Date", u"calendar.gif"},
                  {&okButton, u"OK", u"ok.gif"},
                  {&cancelButton, u"Cancel", u"cancel.gif"}},
                 this);
    // Filled through the search and the date pickers, not by typing; the key and dates behind them
    // are held in the public values, which checkEntry tests.
    for (tyxTextField* field : {&employeeField, &startDateField, &returnDateField})
        field->setEnabled(0);
    startDateField.setAlignment(centred);
    returnDateField.setAlignment(centred);
    takenBox.setText(u"Already Taken");
    // The length of the stored column, so what is typed is what is kept.
    noteArea.setMaxLength(256);
    // Enter belongs to the focused control.
    setEnterAccepts(0);
}

App_TimeoffEntryDialog::~App_TimeoffEntryDialog() = default;

void App_TimeoffEntryDialog::windowOpened(WindowEvent&) { buildUi(); }

void App_TimeoffEntryDialog::buildUi()
{
    setTitle(u"Timeoff Entry");
    setSize(500, 340);
    setCentered(1);
    // Cleared on each opening and before the panel check, so an earlier OK cannot count for this
    // run.
    accepted = 0;
    tyxTablePanel* content = getContentPanel();
    if (content == nullptr)
        return;
    if (!form.isApplied())
        form.insets(20)
            .columns({180, 120, fill, 80, 80})
            .rows({30, 30, 30, 30, 30, 60, 15, 30})
            .fields({{0, u"Employee:", &employeeField, 2},
                     {1, u"Start Date:", &startDateField},
                     {2, u"Return Date:", &returnDateField},
                     {3, u"Number of Days:", &daysField},
                     {5, u"Note:", &noteArea, 4}})
            .cells({{&selectEmployeeButton, 3, 0, 2},
                    {&startDateButton, 2, 1, 3},
                    {&returnDateButton, 2, 2, 3},
                    {&takenBox, 1, 4, 4},
                    {&okButton, 3, 7},
                    {&cancelButton, 4, 7}})
            .applyTo(*content);
    if (!StartDate.isEmpty())
        startDateField.setText(formatDateForDisplay(StartDate));
    if (!ReturnDate.isEmpty())
        returnDateField.setText(formatDateForDisplay(ReturnDate));
    // EmployeeID holds a key, so the name to show is looked up; when no record is found the field
    // is left as it is.
    EmployeeRecord employee;
    if (!EmployeeID.isEmpty() && employee.findByUid(EmployeeID) == 1)
        employeeField.setText(employee.FirstName + u" " + employee.LastName);
    // A new entry shows 0 here, which checkEntry refuses, so a number has to be typed.
    daysField.setText(tyxString::fromInt(VacationDays));
    takenBox.setChecked(IsTaken != 0);
    noteArea.setText(Note);
    setFocusTo(&daysField);
}

void App_TimeoffEntryDialog::selectEmployee()
{
    EmployeeSearchDialog search;
    search.showModal(this);
    tyxString key, display;
    if (search.getSelection(key, display) != 1 || key.isEmpty())
        return;
    EmployeeID = key;
    employeeField.setText(display);
}

void App_TimeoffEntryDialog::checkEntry()
{
    if (EmployeeID.isEmpty()) {
        showErrorMessage(u"Employee not selected", u"");
        return;
    }
    // YYYYMMDD has eight characters, so this turns away an empty date as well as one of another
    // length.
    if (StartDate.length() != dateLength) {
        showErrorMessage(u"Start date is not set", u"");
        return;
    }
    if (ReturnDate.length() != dateLength) {
        showErrorMessage(u"Return date is not set", u"");
        return;
    }
    // As numbers, YYYYMMDD dates sort by day: 20240630 before 20240701 passes, while 20240630 to
    // 20240630 is refused because equal dates fail too.
    if (!(StartDate.toLong() < ReturnDate.toLong())) {
        showErrorMessage(u"Return date must be later than the Start date", u"");
        return;
    }
    VacationDays = timeOffDayCount(daysField.getText());
    if (VacationDays <= 0) {
        showErrorMessage(u"Number of Days is not set", u"");
        return;
    }
    IsTaken = takenBox.isChecked() != 0 ? 1 : 0;
    Note = noteArea.getText();
    accepted = 1;
    dismiss();
}

void App_TimeoffEntryDialog::cancel()
{
    // An employee or dates picked meanwhile are not put back; the 0 tells the opener to ignore
    // them.
    accepted = 0;
    dismiss();
}

void App_TimeoffEntryDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == okButton.getId())
        checkEntry();
    else if (event.sourceId == cancelButton.getId())
        cancel();
    else if (event.sourceId == startDateButton.getId())
        askDateForField(this, StartDate, startDateField);
    else if (event.sourceId == returnDateButton.getId())
        askDateForField(this, ReturnDate, returnDateField);
    else if (event.sourceId == selectEmployeeButton.getId())
        selectEmployee();
}

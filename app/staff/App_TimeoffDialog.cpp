/*
 * Lists stored time off in a grid filtered by start date and, once chosen, by employee, and lets
 * the user add, change and delete rows. The constructor sets the date range; opening the window
 * lays out the form, builds the columns and loads the rows; button presses arrive in
 * actionPerformed. Adding and editing share one path: the entry form's values are copied into a
 * record, saved and followed by a reload. The filter lives in employeeId, startDate and endDate,
 * which loadRows reads afresh each time.
 */
#include "app/staff/App_TimeoffDialog.h"

#include "app/records/EmployeeRecord.h"
#include "app/records/EmployeeTimeOffRecord.h"
#include "app/search/EmployeeSearchDialog.h"
#include "app/staff/App_TimeoffEntryDialog.h"
#include "framework/core/DateTimeText.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/widgets/PickDialogs.h"
#include "framework/widgets/tyxGridColumn.h"

namespace {

constexpr int fill = tyxFormLayout::fill;
constexpr int left = 0;
constexpr int centred = 4;
constexpr int answerYes = 1;
constexpr int yesNo = 5;
constexpr int rangeDays = 180;

} // namespace

App_TimeoffDialog::App_TimeoffDialog()
{
    setUpButtons({{&startDateButton, u"Start Date", u"calendar.gif"},
                  {&endDateButton, u"End Date", u"calendar.gif"},
                  {&filterButton, u"Filter", u"filter.gif"},
                  {&selectEmployeeButton, u"Select Employee", u"select.gif"},
                  {&addButton, u"Add", u"add.gif"},
                  {&editButton, u"Edit", u"edit.gif"},
                  {&deleteButton, u"Delete", u"delete.gif"},
                  {&closeButton, u"Close", u"close.gif"}},
                 this);
    employeeLabel.setBorderShown(1);
    employeeLabel.setAlignment(left);
    // Disabled because these fields just display the dates: loadRows filters by startDate and
    // endDate, so text typed here would have no effect.
    for (tyxTextField* field : {&startDateField, &endDateField}) {
        field->setEnabled(0);
        field->setAlignment(centred);
    }
    // Enter belongs to the focused control.
    setEnterAccepts(0);
    // Set here and not on opening, so a dialog shown again keeps the range picked earlier.
    initDateRange();
}

App_TimeoffDialog::~App_TimeoffDialog() = default;

void App_TimeoffDialog::initDateRange()
{
    startDate = todayYYYYMMDD();
    // endDate is copied before startDate moves, so both are counted from today: for 20240615 the
    // range runs from 20231218 to 20241212.
    endDate = startDate;
    addDays(endDate, rangeDays);
    subtractDays(startDate, rangeDays);
    startDateField.setText(formatDateForDisplay(startDate));
    endDateField.setText(formatDateForDisplay(endDate));
}

void App_TimeoffDialog::windowOpened(WindowEvent&)
{
    setTitle(u"Employees Vacation/Time-off");
    setSize(1000, 600);
    setCentered(1);
    result = 0;
    tyxTablePanel* content = getContentPanel();
    if (content == nullptr)
        return;
    // The layout is applied once per dialog; a second opening keeps the placed controls and goes
    // straight on to the grid.
    if (!form.isApplied())
        form.insets(10)
            .columns({120, 120, 120, 120, 120, 120, fill, 120})
            .rows({30, 30, 5, fill, 5, 30})
            .fields({{0, u"Start Date:", &startDateField, 1, 0}, {0, u"End Date:", &endDateField, 1, 3}})
            .cells({{&startDateButton, 2, 0},
                    {&endDateButton, 5, 0},
                    {&filterButton, 7, 0},
                    {&employeeLabel, 0, 1, 2},
                    {&selectEmployeeButton, 2, 1, 2},
                    {&grid, 0, 3, 8},
                    {&addButton, 0, 5},
                    {&editButton, 1, 5},
                    {&deleteButton, 2, 5},
                    {&closeButton, 7, 5}})
            .applyTo(*content);
    buildGrid();
    loadRows();
}

void App_TimeoffDialog::buildGrid()
{
    grid.reset();
    grid.setCaption(u"Vacations/Time-off");
    grid.setRowNumbersVisible(false);
    grid.addColumn(u"EmployeeID", u"Employee", 150, left, false, tyxGridColumn::lookup);
    // The row holds the employee's key, so the lookup matches it against tyxuid in Employee and
    // shows first and last name in its place.
    grid.setLookupColumn(u"EmployeeID", u"Employee", u"tyxuid", u"FirstName+LastName");
    grid.addColumn(u"StartDate", u"Start Date", 100, centred, false, tyxGridColumn::date);
    grid.addColumn(u"ReturnDate", u"Return Date", 100, centred, false, tyxGridColumn::date);
    grid.addColumn(u"VacationDays", u"Leave Days", 100, centred, false, tyxGridColumn::text);
    grid.addColumn(u"IsTaken", u"Already<br>Taken", 100, centred, false, tyxGridColumn::text);
    grid.addColumn(u"Note", u"Note", 300, left, false, tyxGridColumn::text);
}

void App_TimeoffDialog::loadRows()
{
    // Dropped first because the conditions are added anew on each load; otherwise those of an
    // earlier range or employee would still apply.
    grid.clearFilters();
    // Bound values; YYYYMMDD texts compare in date order and both ends count.
    if (!employeeId.isEmpty())
        grid.addFilter(u"EmployeeID", u"=", employeeId);
    // Both bounds test StartDate, so with a range from 20240110 a leave from 20240105 to 20240115
    // is not listed, although it reaches into the range.
    if (!startDate.isEmpty())
        grid.addFilter(u"StartDate", u">=", startDate);
    if (!endDate.isEmpty())
        grid.addFilter(u"StartDate", u"<=", endDate);
    grid.openTable(u"EmployeeTimeOff", tyxString(), false);
}

// Narrows the list to one employee and reloads at once, which also puts into effect dates picked
// since the last load. A cancelled search changes nothing, and nothing here clears the choice
// again.
void App_TimeoffDialog::selectEmployee()
{
    EmployeeSearchDialog search;
    search.showModal(this);
    tyxString key, display;
    if (search.getSelection(key, display) != 1)
        return;
    // Read before employeeId is touched, so a missing record leaves the earlier filter, label and
    // list as they were.
    EmployeeRecord employee;
    if (key.isEmpty() || employee.findByUid(key) != 1) {
        showErrorMessage(u"Selected Employee Record not Found", u"");
        return;
    }
    employeeId = employee.tyxuid;
    employeeLabel.setText(employee.FirstName + u" " + employee.LastName);
    loadRows();
}

namespace {

void presetEntry(App_TimeoffEntryDialog& entry, const EmployeeTimeOffRecord& record)
{
    entry.EmployeeID = record.EmployeeID;
    entry.StartDate = record.StartDate;
    entry.ReturnDate = record.ReturnDate;
    entry.VacationDays = record.VacationDays;
    entry.IsTaken = record.IsTaken;
    entry.Note = record.Note;
}

// The reverse of presetEntry. The record's key is not among the copied fields, so an edited record
// keeps the identity it was loaded with.
void takeEntry(EmployeeTimeOffRecord& record, const App_TimeoffEntryDialog& entry)
{
    record.IsTaken = entry.IsTaken;
    record.EmployeeID = entry.EmployeeID;
    record.StartDate = entry.StartDate;
    record.ReturnDate = entry.ReturnDate;
    record.VacationDays = entry.VacationDays;
    record.Note = entry.Note;
}

} // namespace

void App_TimeoffDialog::addEntry()
{
    EmployeeTimeOffRecord record;
    App_TimeoffEntryDialog entry;
    enterAndSave(entry, record);
}

// Runs the entry form and saves what it accepts into the record; the list then reloads.
void App_TimeoffDialog::enterAndSave(App_TimeoffEntryDialog& entry, EmployeeTimeOffRecord& record)
{
    entry.showModal(this);
    if (entry.accepted != 1)
        return;
    takeEntry(record, entry);
    tyxString error;
    // A failed save shows its error and skips the reload, so the grid keeps the rows it had.
    if (record.save(error) != 1) {
        showErrorMessage(error, u"");
        return;
    }
    loadRows();
}

void App_TimeoffDialog::editEntry()
{
    tyxString key;
    if (grid.getSelectedRow() < 0 || !grid.getSelectedRowCellText(u"tyxuid", key)) {
        showErrorMessage(u"Please select the record you wish to modify", u"");
        return;
    }
    // The record is read again by its key, so the form starts from the stored values and not from
    // the grid's texts, and a row deleted meanwhile is reported here.
    EmployeeTimeOffRecord record;
    if (key.isEmpty() || record.findByUid(key) != 1) {
        showErrorMessage(u"Error fetching the selected record from the database", u"");
        return;
    }
    App_TimeoffEntryDialog entry;
    presetEntry(entry, record);
    enterAndSave(entry, record);
}

void App_TimeoffDialog::deleteEntry()
{
    tyxString key;
    if (grid.getSelectedRow() < 0 || !grid.getSelectedRowCellText(u"tyxuid", key)) {
        showErrorMessage(u"Please select the record you wish to delete", u"");
        return;
    }
    // Asked after a row is known to be selected and before anything is removed; an answer other
    // than yes ends here.
    if (askQuestion(u"Are you sure you want to delete the selected record?", u"Confirm Deletion", yesNo) !=
        answerYes)
        return;
    if (key.isEmpty() || EmployeeTimeOffRecord::remove(key) != 1) {
        showErrorMessage(u"Error deleting the selected record", u"");
        return;
    }
    loadRows();
}

void App_TimeoffDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == selectEmployeeButton.getId())
        selectEmployee();
    else if (event.sourceId == startDateButton.getId())
        askDateForField(this, startDate, startDateField);
    else if (event.sourceId == endDateButton.getId())
        askDateForField(this, endDate, endDateField);
    else if (event.sourceId == filterButton.getId())
        loadRows();
    else if (event.sourceId == addButton.getId())
        addEntry();
    else if (event.sourceId == editButton.getId())
        editEntry();
    else if (event.sourceId == deleteButton.getId())
        deleteEntry();
    else if (event.sourceId == closeButton.getId()) {
        result = 0;
        dismiss();
    }
}

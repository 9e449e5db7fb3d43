/*
 * Shows weekly start and end times in one grid that serves two views, and writes each edited row
 * straight to the database. The constructor reads the employees and sets up the days; opening the
 * window lays out the controls and loads the grid. Changing the view, the employee or the day
 * leads to loadSchedule, which rebuilds columns and rows from stored data. An edit arrives in
 * dataChanged, goes through saveRow and, if refused, through restoreStoredTimes. Hidden grid
 * columns carry the employee and schedule keys from loading to saving, so each row can be stored
 * by itself.
 */
#include "app/staff/EmployeeScheduleDialog.h"

#include "app/records/DepartmentRecord.h"
#include "app/records/EmployeeRecord.h"
#include "app/records/EmployeeScheduleRecord.h"
#include "app/search/EmployeeSearchDialog.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/ui/tyxFont.h"
#include "framework/ui/tyxPaintPause.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/widgets/tyxGridColumn.h"

namespace {

constexpr int fill = tyxFormLayout::fill;
constexpr int leftAligned = 0;
constexpr int centred = 4;
constexpr bool hidden = false;

// The position gives the day number, index 0 being 1 for Sunday. The same texts are stored as
// DayName and compared with stored rows, so a changed spelling would no longer match rows already
// saved.
const char16_t* const dayNames[] = {u"Sunday",   u"Monday", u"Tuesday", u"Wednesday",
                                    u"Thursday", u"Friday", u"Saturday"};

const char16_t* const allEmployeesTitle = u"All Employees";
const char16_t* const errorTitle = u"Error saving the selected employee schedule";

// Used for the keys that saveRow and restoreStoredTimes read back from the row.
void addHiddenColumn(tyxGrid& grid, const char16_t* name)
{
    grid.addColumn(name, name, 10, leftAligned, false, tyxGridColumn::text, tyxString(), 9, 2, tyxColor(), tyxColor(),
                   hidden);
}

// The active rows of table matching filters (no order unless given); none when they
// cannot be read, which the dialog shows as rows without times.
std::vector<std::vector<tyxString>> activeRows(const tyxString& table, const std::vector<RecordsetFilter>& filters,
                                               const std::vector<tyxString>& columns,
                                               const tyxString& orderColumn = tyxString())
{
    std::vector<std::vector<tyxString>> rows;
    IDatabase* db = theApplication().getDatabase();
    // A missing database and a failed read end the same way; the clear also drops rows that
    // arrived before a failure.
    if (db == nullptr || db->selectRows(table, filters, columns, orderColumn, 1, 0, rows) != 1)
        rows.clear();
    return rows;
}

// The columns read of a schedule row, in this order.
const std::vector<tyxString>& scheduleColumns()
{
    // The ScheduleColumn values index rows by these positions, so both lists must change together.
    static const std::vector<tyxString> columns{u"tyxuid", u"EmployeeID", u"DayName", u"StartTime", u"EndTime"};
    return columns;
}
enum ScheduleColumn { scheduleKey, scheduleEmployee, scheduleDay, scheduleStart, scheduleEnd };

} // namespace

EmployeeScheduleDialog::EmployeeScheduleDialog() { createControls(); }

EmployeeScheduleDialog::~EmployeeScheduleDialog() = default;

int EmployeeScheduleDialog::dayNumberOf(const tyxString& dayName)
{
    // "monday" matches index 1 and returns 2.
    for (int i = 0; i < 7; ++i)
        if (dayName.equalsIgnoreCase(dayNames[i]))
            return i + 1;
    return 0;
}

void EmployeeScheduleDialog::createControls()
{
    view = allEmployees;
    setUpButtons({{&allEmployeesButton, u"All Employees", u"showall.gif"},
                  {&selectEmployeeButton, u"Select Employee", u"select.gif"},
                  {&closeButton, u"Close", u"close.gif"}},
                 this);
    titleLabel.setText(allEmployeesTitle);
    titleLabel.setFont(defaultFontName(), 14, 1, 0);
    titleLabel.setAlignment(leftAligned);
    days.clear();
    for (int i = 0; i < 7; ++i) {
        // The day name is both caption and value, so selectedDay returns text that can be compared
        // with DayName directly.
        daySelector.addOption(dayNames[i], dayNames[i]);
        ScheduleDayEntry day;
        day.dayNumber = i + 1;
        day.dayName = dayNames[i];
        // All seven days are created once and stay in this order; loading changes just their keys
        // and times.
        days.push_back(day);
    }
    daySelector.setActionHandler(this);
    readEmployees();
}

// Read once: the list and its department names stay as they were when the dialog was made.
void EmployeeScheduleDialog::readEmployees()
{
    employees.clear();
    const std::vector<std::vector<tyxString>> stored =
        activeRows(EmployeeRecord::getTableName(), {}, {u"tyxuid", u"FirstName", u"LastName", u"DepartmentID"});
    // Runs parallel to employees: index i in both belongs to the same person. The key is needed
    // only until its name is found, so the entry does not hold it.
    std::vector<tyxString> departmentIds;
    for (const std::vector<tyxString>& employee : stored) {
        ScheduleEmployeeEntry entry;
        entry.employeeId = employee[0];
        entry.name = employee[1] + u" " + employee[2];
        employees.push_back(entry);
        departmentIds.push_back(employee[3]);
    }
    // Without employees there is nothing to look up, so the department query is skipped.
    if (employees.empty())
        return;
    const std::vector<std::vector<tyxString>> departments =
        activeRows(DepartmentRecord::getTableName(), {}, {u"tyxuid", u"Name"});
    // A key that names no active department shows nothing rather than the bare key.
    for (std::size_t i = 0; i < employees.size(); ++i) {
        if (departmentIds[i].isEmpty())
            continue;
        for (const std::vector<tyxString>& department : departments) {
            if (departmentIds[i].equalsIgnoreCase(department[0])) {
                employees[i].department = department[1];
                break;
            }
        }
    }
}

void EmployeeScheduleDialog::windowOpened(WindowEvent&) { buildUi(); }

void EmployeeScheduleDialog::buildUi()
{
    setTitle(u"Employee Schedule");
    setSize(800, 600);
    setCentered(1);
    setEscapeCancels(1);
    result = 0;
    tyxTablePanel* panel = getContentPanel();
    if (panel == nullptr)
        return;
    // The layout is applied once, while the title, size, result and schedule are set again on each
    // call.
    if (!form.isApplied()) {
        form.insets(20)
            .columns({100, 100, fill, 140, 120, 120})
            .rows({30, 30, 25, 30, fill, 10, 30})
            .cells({{&titleLabel, 0, 0, 4, 2},
                    {&allEmployeesButton, 4, 0, 2},
                    {&selectEmployeeButton, 4, 1, 2},
                    {&daySelector, 0, 3, 6},
                    {&grid, 0, 4, 6},
                    {&closeButton, 5, 6}});
        form.applyTo(*panel);
    }
    loadSchedule();
}

tyxString EmployeeScheduleDialog::selectedDay() const
{
    tyxString caption, value;
    daySelector.getSelected(caption, value);
    return value;
}

void EmployeeScheduleDialog::loadSchedule()
{
    // A shown grid repaints on every cell set: it paints once, when the rows are all in.
    const tyxPaintPause pause(grid);
    if (view == allEmployees)
        loadAllEmployees();
    else
        loadOneEmployee();
}

void EmployeeScheduleDialog::loadAllEmployees()
{
    daySelector.setVisible(1);
    // The two views use different columns, so the grid is emptied and its columns are added anew
    // on every load.
    grid.reset();
    grid.setCaption(u"Employee Schedule");
    grid.setRowNumbersVisible(false);
    grid.addColumn(u"EmployeeName", u"Employee Name", 40, leftAligned, false, tyxGridColumn::text);
    grid.addColumn(u"Department", u"Department", 30, leftAligned, false, tyxGridColumn::text);
    grid.addColumn(u"StartTime", u"Start Time", 15, centred, true, tyxGridColumn::time);
    grid.addColumn(u"EndTime", u"End Time", 15, centred, true, tyxGridColumn::time);
    addHiddenColumn(grid, u"employeeid");
    addHiddenColumn(grid, u"scheduleentryid");
    grid.setDataChangeHandler(this);
    const tyxString day = selectedDay();
    // With no day picked the grid keeps its headings and has no rows, so there is nothing to edit
    // that would lack a day.
    if (day.isEmpty())
        return;
    // The entries outlive a change of day. Without this reset, an employee with times on Monday
    // and none on Tuesday would show Monday's times under Tuesday, and the old key would make an
    // edit overwrite Monday's row.
    for (ScheduleEmployeeEntry& entry : employees) {
        entry.scheduleId = tyxString();
        entry.startTime = tyxString();
        entry.endTime = tyxString();
    }
    // Unreadable rows leave the times empty; the last row read for an employee wins.
    const std::vector<std::vector<tyxString>> rows = activeRows(
        EmployeeScheduleRecord::getTableName(), {RecordsetFilter(u"DayName", u"=", day)}, scheduleColumns());
    for (const std::vector<tyxString>& row : rows) {
        // A schedule row whose employee is not in the list matches no entry and is skipped.
        for (ScheduleEmployeeEntry& entry : employees) {
            if (entry.employeeId.equalsIgnoreCase(row[scheduleEmployee])) {
                entry.scheduleId = row[scheduleKey];
                entry.startTime = row[scheduleStart];
                entry.endTime = row[scheduleEnd];
                break;
            }
        }
    }
    // Each employee gets a row even without stored times, so that times can be entered for the
    // first time.
    for (const ScheduleEmployeeEntry& entry : employees) {
        const std::int64_t row = grid.addRow();
        // A negative number means no row was added, so there are no cells to fill.
        if (row < 0)
            continue;
        grid.setCellText(row, u"EmployeeName", entry.name);
        grid.setCellText(row, u"Department", entry.department);
        grid.setCellText(row, u"StartTime", entry.startTime);
        grid.setCellText(row, u"EndTime", entry.endTime);
        // Goes with the row so that saveRow knows whose times it stores.
        grid.setCellText(row, u"employeeid", entry.employeeId);
        grid.setCellText(row, u"scheduleentryid", entry.scheduleId);
    }
    // Comes after the last cell is filled, so that filling the grid does not count as a change.
    grid.clearModified();
}

void EmployeeScheduleDialog::loadOneEmployee()
{
    daySelector.setVisible(0);
    grid.reset();
    grid.setCaption(u"Employee Schedule");
    grid.setRowNumbersVisible(false);
    grid.addColumn(u"DayName", u"Day", 50, leftAligned, false, tyxGridColumn::text);
    grid.addColumn(u"StartTime", u"Start Time", 25, centred, true, tyxGridColumn::time);
    grid.addColumn(u"EndTime", u"End Time", 25, centred, true, tyxGridColumn::time);
    addHiddenColumn(grid, u"employeeid");
    addHiddenColumn(grid, u"scheduleentryid");
    grid.setDataChangeHandler(this);
    // The entries are shared by all employees shown in turn, so the previous person's keys and
    // times must go before the new rows are merged in.
    for (ScheduleDayEntry& day : days) {
        day.scheduleId = tyxString();
        day.startTime = tyxString();
        day.endTime = tyxString();
    }
    // Without a chosen employee no query runs, and the seven days appear without times.
    std::vector<std::vector<tyxString>> rows;
    if (!chosenEmployeeId.isEmpty())
        rows = activeRows(EmployeeScheduleRecord::getTableName(),
                          {RecordsetFilter(u"EmployeeID", u"=", chosenEmployeeId)}, scheduleColumns(), u"DayNumber");
    // A later row of a day replaces an earlier one.
    for (const std::vector<tyxString>& row : rows) {
        for (ScheduleDayEntry& day : days) {
            if (day.dayName.equalsIgnoreCase(row[scheduleDay])) {
                day.scheduleId = row[scheduleKey];
                day.startTime = row[scheduleStart];
                day.endTime = row[scheduleEnd];
                break;
            }
        }
    }
    // Always walks all seven days, so stored rows for Monday and Friday alone still give seven
    // grid rows, five of them without times.
    for (const ScheduleDayEntry& day : days) {
        const std::int64_t row = grid.addRow();
        if (row < 0)
            continue;
        grid.setCellText(row, u"DayName", day.dayName);
        grid.setCellText(row, u"StartTime", day.startTime);
        grid.setCellText(row, u"EndTime", day.endTime);
        // Taken from the chosen employee rather than the stored row, so days without a stored row
        // carry it too.
        grid.setCellText(row, u"employeeid", chosenEmployeeId);
        grid.setCellText(row, u"scheduleentryid", day.scheduleId);
    }
    grid.clearModified();
}

void EmployeeScheduleDialog::dataChanged(ChangeEvent& event)
{
    // Changes reported by anything but this grid are ignored.
    if (event.sourceId != grid.getId())
        return;
    tyxString error;
    if (saveRow(event.row, error) == 1)
        return;
    // The message comes first, while the refused text is still in the cell; the stored times
    // return once it has been shown.
    showErrorMessage(error, errorTitle);
    restoreStoredTimes(event);
}

void EmployeeScheduleDialog::restoreStoredTimes(const ChangeEvent& event)
{
    // saveRow refuses such a row as well, so an invalid index can reach this point.
    if (event.row < 0 || event.row >= grid.getRowCount())
        return;
    tyxString key;
    grid.getCellText(event.row, u"scheduleentryid", key);
    if (key.isEmpty()) {
        // Nothing is stored for this row yet.
        grid.setCellText(event.row, u"StartTime", tyxString());
        grid.setCellText(event.row, u"EndTime", tyxString());
    } else {
        EmployeeScheduleRecord stored;
        // Both times are put back from the record, not just the edited one, so the row matches
        // what is stored.
        if (stored.findByUid(key) == 1) {
            grid.setCellText(event.row, u"StartTime", stored.StartTime);
            grid.setCellText(event.row, u"EndTime", stored.EndTime);
        } else if (const tyxGridColumn* column = grid.getColumn(event.column)) {
            // The event knows the old text of the edited cell alone, so the other time is left as
            // it stands.
            grid.setCellText(event.row, column->name, event.oldText);
        }
    }
    grid.repaint();
}

int EmployeeScheduleDialog::saveRow(std::int64_t row, tyxString& error)
{
    if (row < 0 || row >= grid.getRowCount()) {
        error = u"Invalid Row Index";
        return 0;
    }
    tyxString startTime, endTime, employeeId, scheduleId, day;
    grid.getCellText(row, u"StartTime", startTime);
    grid.getCellText(row, u"EndTime", endTime);
    grid.getCellText(row, u"employeeid", employeeId);
    grid.getCellText(row, u"scheduleentryid", scheduleId);
    // The all-employees grid has no day column; there the day comes from the selector and applies
    // to every row.
    if (view == oneEmployee)
        grid.getCellText(row, u"DayName", day);
    else
        day = selectedDay();
    EmployeeScheduleRecord schedule;
    // A row with a key starts from its stored record, and one without a key from a new record.
    if (!scheduleId.isEmpty())
        schedule.findByUid(scheduleId);
    schedule.DayName = day;
    // Derived from the name so the two agree; loadOneEmployee sorts by this number. "Wednesday" is
    // stored with 4.
    schedule.DayNumber = dayNumberOf(day);
    schedule.EmployeeID = employeeId;
    schedule.StartTime = startTime;
    schedule.EndTime = endTime;
    // Must be asked before save, because a new record has its key afterwards and could no longer
    // be told from an updated one.
    const bool inserting = schedule.getUid().isEmpty();
    tyxString reason;
    if (schedule.save(reason) != 1) {
        // The caller shows this text to the user, so a refusal without a reason gets a general
        // one.
        error = reason.isEmpty() ? tyxString(u"The schedule could not be stored") : reason;
        return 0;
    }
    // The next change of this row updates the row just made.
    if (inserting)
        grid.setCellText(row, u"scheduleentryid", schedule.getUid());
    return 1;
}

void EmployeeScheduleDialog::actionPerformed(ActionEvent& event) { onAction(event); }

void EmployeeScheduleDialog::onAction(ActionEvent& event)
{
    if (event.sourceId == allEmployeesButton.getId())
        showAllEmployees();
    else if (event.sourceId == selectEmployeeButton.getId())
        selectEmployee();
    else if (event.sourceId == daySelector.getId()) {
        // The selector is hidden in the one-employee view, where the day does not affect the rows.
        if (view == allEmployees)
            loadSchedule();
    } else if (event.sourceId == closeButton.getId())
        cancel();
}

void EmployeeScheduleDialog::showAllEmployees()
{
    // Already in this view, so the grid and its day stay as they are without another read.
    if (view == allEmployees)
        return;
    view = allEmployees;
    chosenEmployeeId = tyxString();
    titleLabel.setText(allEmployeesTitle);
    loadSchedule();
}

void EmployeeScheduleDialog::selectEmployee()
{
    EmployeeSearchDialog search;
    search.showModal(this);
    tyxString picked, display;
    // A search closed without a pick leaves the current view, title and rows untouched.
    if (search.getSelection(picked, display) != 1 || picked.isEmpty())
        return;
    // Picking the employee already shown changes nothing, so the reload is skipped.
    if (view == oneEmployee && picked.equalsIgnoreCase(chosenEmployeeId))
        return;
    // The view and the key must both be set before loadSchedule, which chooses the loader by one
    // and filters by the other.
    view = oneEmployee;
    chosenEmployeeId = picked;
    EmployeeRecord employee;
    if (employee.findByUid(picked) == 1)
        titleLabel.setText(u"Schedule of " + employee.FirstName + u" " + employee.LastName);
    loadSchedule();
}

void EmployeeScheduleDialog::onAccept() { accept(); }

void EmployeeScheduleDialog::onCancel() { cancel(); }

void EmployeeScheduleDialog::accept()
{
    // Set before dismiss, so the result is in place when the dialog closes.
    result = 1;
    dismiss();
}

// The Close button ends here too. A result of 0 undoes nothing, since saveRow has already stored
// each accepted time.
void EmployeeScheduleDialog::cancel()
{
    result = 0;
    dismiss();
}

/*
 * Lists labour records by clock-in date and lets the user add, change and delete them, with an
 * accepted change written to the database at once. The constructor gives the base class its table
 * and date column, defines the grid and then opens the list. Adding and editing share one path: a
 * modal entry dialog, copyEntry to move its values into a record, save, and refresh after success.
 * The worked time is not read from a stored column; the grid asks computeColumnValue for it, which
 * derives it from the other cells of the row.
 */
#include "app/staff/ClockInOutPanel.h"

#include "app/records/ClockInOutRecord.h"
#include "app/staff/ClockInOutEntryDialog.h"
#include "app/staff/WorkedTime.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/LastDatabaseError.h"
#include "framework/widgets/tyxGridColumn.h"

namespace {

constexpr int leftAligned = 0;
constexpr int centred = 1;

// Leaves the record's key alone, so a record that editEntry loaded is still the same row when it
// is saved, while the blank one from addEntry becomes a new row.
void copyEntry(const ClockInOutEntryDialog& entry, ClockInOutRecord& record)
{
    record.ClockedInEmployeeID = entry.employeeId;
    record.ClockInDate = entry.clockInDate;
    record.ClockInTime = entry.clockInTime;
    record.ClockOutDate = entry.clockOutDate;
    record.ClockOutTime = entry.clockOutTime;
    // Who last wrote the record through this screen.
    record.ClockedOutEmployeeID = theApplication().getCurrentEmployeeId();
}

} // namespace

ClockInOutPanel::ClockInOutPanel()
    : DatedRecordsPanel({u"ClockInOutRecord", u"ClockInDate", true, u"L A B O R   R E C O R D S"})
{
    startButton.setText(u"Select Start Date");
    endButton.setText(u"Select End Date");
    for (tyxButton* button : {&startButton, &endButton}) {
        button->setBackground(tyxColor(0, 128, 128));
        button->setForeground(tyxColor(255, 255, 255));
    }
    grid.setCaption(u"L A B O R   R E C O R D S");
    // Needed for the TotalMinutes column below: its computed type makes the grid turn to this
    // listener for the text.
    grid.setComputedColumnListener(this);
    grid.addColumn(u"ClockedInEmployeeID", u"Employee", 40, leftAligned, false, tyxGridColumn::lookup);
    // The record holds the employee's key; the lookup shows the FirstName of the Employee row
    // whose tyxuid equals it.
    grid.setLookupColumn(u"ClockedInEmployeeID", u"Employee", u"tyxuid", u"FirstName");
    grid.addColumn(u"ClockInDate", u"In-Date", 15, centred, false, tyxGridColumn::date);
    grid.addColumn(u"ClockInTime", u"In-Time", 15, centred, false, tyxGridColumn::time);
    grid.addColumn(u"ClockOutDate", u"Out-Date", 15, centred, false, tyxGridColumn::date);
    grid.addColumn(u"ClockOutTime", u"Out-Time", 15, centred, false, tyxGridColumn::time);
    grid.addColumn(u"TotalMinutes", u"Total Minutes", 15, centred, false, tyxGridColumn::computed);
    // Ten widths for columns 0 to 9. The fill in column 6 pushes the filter button in column 7 to
    // the right, column 8 is a gap of 10, and column 9 is the command menu.
    openOnThisMonth({120, 120, 140, 120, 120, 140, tyxFormLayout::fill, 120, 10, 140});
}

// Reads the grid's own cells by column name, so the four date and time columns must stay in the
// grid for the total to work. The grid id is ignored because the panel has one grid, and a column
// other than TotalMinutes gets an empty text.
tyxString ClockInOutPanel::computeColumnValue(int, std::int64_t row, const tyxString& column)
{
    if (!column.equalsIgnoreCase(u"TotalMinutes"))
        return tyxString();
    tyxString inDate, inTime, outDate, outTime;
    grid.getCellText(row, u"ClockInDate", inDate);
    grid.getCellText(row, u"ClockInTime", inTime);
    grid.getCellText(row, u"ClockOutDate", outDate);
    grid.getCellText(row, u"ClockOutTime", outTime);
    return workedTimeText(inDate, inTime, outDate, outTime);
}

void ClockInOutPanel::addEntry()
{
    ClockInOutEntryDialog entry;
    entry.showModal(this);
    // The flag starts at 0 in a fresh dialog, so a cancelled entry returns before a record is
    // made.
    if (!entry.accepted)
        return;
    ClockInOutRecord record;
    copyEntry(entry, record);
    tyxString error;
    if (!record.save(error)) {
        showErrorMessage(u"Error adding entry to the database: " + error, tyxString());
        return;
    }
    // Reloaded whatever the date: a record outside the range is saved but not listed.
    refresh();
}

void ClockInOutPanel::editEntry()
{
    tyxString key;
    if (!keyToEdit(u"Please select the labor record you wish to modify", key))
        return;
    // Read again from the database by key, not rebuilt from the grid's cells, so fields that the
    // entry dialog does not show keep their stored values through the save.
    ClockInOutRecord record;
    if (!record.findByUid(key)) {
        showErrorMessage(u"Error retrieving the selected labor record from the database", tyxString());
        return;
    }
    ClockInOutEntryDialog entry;
    entry.employeeId = record.ClockedInEmployeeID;
    entry.clockInDate = record.ClockInDate;
    entry.clockInTime = record.ClockInTime;
    entry.clockOutDate = record.ClockOutDate;
    entry.clockOutTime = record.ClockOutTime;
    entry.showModal(this);
    if (!entry.accepted)
        return;
    copyEntry(entry, record);
    tyxString error;
    if (record.save(error))
        refresh();
    else
        showErrorMessage(u"Error updating the labor record: " + error, tyxString());
}

// The base class does the work; this supplies the prompts and the function that removes a labour
// record.
void ClockInOutPanel::deleteEntry()
{
    deleteSelectedRow(u"Please select the labor record you wish to delete",
                      u"Are you sure you want to delete the selected labor record?", ClockInOutRecord::remove,
                      u"Error deleting the labor record");
}

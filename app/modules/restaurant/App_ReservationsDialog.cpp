/*
 * Runs the day view of reservations. Opening the window or picking a day on the strip calls
 * reload, which refills the grid from the database, and the command menu starts an add, an edit or
 * a delete. Adds and edits gather their values in a modal ReservationDialog, move them into a
 * record with takeEntry and touch the grid only after the save has returned 1. The grid is also
 * working state: a hidden key cell ties a row to its stored record, and an edit presets its form
 * from the row's cells.
 */
#include "app/modules/restaurant/App_ReservationsDialog.h"

#include "app/modules/restaurant/ReservationDialog.h"
#include "app/records/RecordsetHandle.h"
#include "app/records/ReservationRecord.h"
#include "framework/core/App_Software.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/MessageHook.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/LastDatabaseError.h"
#include "framework/ui/tyxPaintPause.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/widgets/tyxGridColumn.h"

namespace {

constexpr int fill = tyxFormLayout::fill;
constexpr int left = 0;
constexpr int yesNo = 5;

// Id of the hidden column that showRecord fills with the record's uid and selectedKey reads back;
// it has to match the id given in buildList.
constexpr const char16_t* keyColumn = u"reservationid";
// These three keys are given to the menu items in the constructor and compared again in
// actionPerformed, so both places must use the same constants.
constexpr const char16_t* addKey = u"AddReservation";
constexpr const char16_t* editKey = u"EditReservation";
constexpr const char16_t* deleteKey = u"DeleteReservation";

// Moves over only the six values the form holds. The day, ReservedOn and ReservedBy stay
// untouched, which is why an edit keeps them and addReservation has to set them itself.
void takeEntry(ReservationRecord& record, const ReservationDialog& entry)
{
    record.ReservationCount = entry.count.toInt();
    record.ReservationName = entry.name;
    record.ReservationTelephone = entry.telephone;
    record.ReservationStatus = entry.status;
    record.ReservationTime = entry.time;
    record.ReservedObject = entry.table;
}

} // namespace

App_ReservationsDialog::App_ReservationsDialog()
{
    setUpButtons({{&closeButton, u"Close", u"close.gif"}}, this);
    const tyxColor black(0, 0, 0), white(255, 255, 255), teal(158, 226, 226), red(158, 0, 0);
    commandMenu.addItem(u"Add Reservation", addKey, tyxString(), teal, black);
    commandMenu.addItem(u"Edit Reservation", editKey, tyxString(), teal, black);
    commandMenu.addItem(u"Delete Reservation", deleteKey, tyxString(), red, white);
    // Menu choices arrive in actionPerformed and day changes in selectionChanged.
    commandMenu.setActionHandler(this);
    dayStrip.setSelectionHandler(this);
    setEnterAccepts(1);
    setEscapeCancels(1);
    buildList();
}

App_ReservationsDialog::~App_ReservationsDialog() = default;

void App_ReservationsDialog::buildList()
{
    // Only the caption varies with the kind of business; the column id stays ReservationCount, so
    // the code that writes and reads the cells needs no such test.
    const tyxString guests = App_Software::instance()->isRestaurant() ? u"#Guests" : u"Guests";
    list.addColumns({
        {u"ReservationDate", u"Date", 1, left, tyxGridColumn::date},
        {u"ReservationTime", u"Time", 1, left, tyxGridColumn::time},
        {u"ReservationName", u"Name", 2, left, tyxGridColumn::text},
        {u"ReservationCount", guests, 1, left, tyxGridColumn::text},
        {u"ReservedObject", u"Table", 1, left, tyxGridColumn::text},
        {u"ReservationStatus", u"Status", 1, left, tyxGridColumn::text},
        {u"reservationid", u"Hidden", 1, left, tyxGridColumn::text, false},
        {u"reservationTelephone", u"Hidden", 1, left, tyxGridColumn::text, false},
    });
    list.setCaption(u"Reservations");
}

void App_ReservationsDialog::windowOpened(WindowEvent&)
{
    setTitle(u"Reservations");
    setSize(1200, 700);
    setCentered(1);
    result = 0;
    tyxTablePanel* content = getContentPanel();
    if (content == nullptr)
        return;
    // The layout is applied on the first opening only, while reload below runs on each one. Column
    // 1 and rows 1 and 3 are 10 wide or high and hold nothing, so they act as gaps: the strip
    // spans all three columns of row 0, the list and the menu share row 2, and Close sits in row
    // 4.
    if (!form.isApplied())
        form.insets(20)
            .columns({fill, 10, 140})
            .rows({120, 10, fill, 10, 30})
            .cells({{&dayStrip, 0, 0, 3}, {&list, 0, 2}, {&commandMenu, 2, 2}, {&closeButton, 2, 4}})
            .applyTo(*content);
    reload();
}

void App_ReservationsDialog::reload()
{
    // Held until the method returns, on the early exits as well, so it covers both the clearing
    // and the refilling.
    tyxPaintPause pause(list);
    // Emptied before the read, so that a failed read cannot leave another day's rows under the
    // newly chosen day.
    list.removeAllRows();
    IDatabase* db = theApplication().getDatabase();
    // The tests below run left to right and stop at the first failure: the day filter needs a
    // valid set and must be in place before the set is opened.
    RecordsetHandle set(db);
    // A recordset, for its order: the latest changed first, by day and then time of day.
    if (!set.isValid() ||
        db->RecordsetAddFilterColumn(set.get(), u"ReservationDate", u"=", dayStrip.getSelectedDate()) != 1 ||
        db->RecordsetOpen(set.get(), ReservationRecord::getTableName(), tyxString(), 1) != 1)
        return;
    std::int64_t count = 0;
    if (db->RecordsetGetRecordCount(set.get(), count) != 1)
        return;
    ReservationRecord record;
    // Rows are numbered from 0: a count of 3 visits 0, 1 and 2.
    for (std::int64_t row = 0; row < count; ++row) {
        // The first row that cannot be reached or loaded ends the loop; the rows already added
        // stay in the list.
        if (db->RecordsetMoveTo(set.get(), row) != 1 || record.load(set.get()) != 1)
            break;
        showRecord(list.addRow(), record);
    }
}

// Serves new rows and changed ones alike. It also writes the hidden cells, because a later edit or
// delete works from what the row holds.
void App_ReservationsDialog::showRecord(std::int64_t row, const ReservationRecord& record)
{
    list.setCellValue(row, keyColumn, record.tyxuid);
    list.setCellValue(row, u"ReservationDate", record.ReservationDate);
    list.setCellValue(row, u"ReservationTime", record.ReservationTime);
    list.setCellValue(row, u"ReservationName", record.ReservationName);
    list.setCellValue(row, u"ReservationTelephone", record.ReservationTelephone);
    list.setCellValue(row, u"ReservationCount", tyxString::fromInt(record.ReservationCount));
    list.setCellValue(row, u"ReservedObject", record.ReservedObject);
    list.setCellValue(row, u"ReservationStatus", record.ReservationStatus);
}

void App_ReservationsDialog::addReservation()
{
    ReservationDialog entry;
    entry.showModal(this);
    // Anything but a completed OK ends here, before a record exists.
    if (entry.saved != 1)
        return;
    ReservationRecord record;
    takeEntry(record, entry);
    // The day the strip shows: a reservation is rarely for the day it is taken.
    record.ReservationDate = dayStrip.getSelectedDate();
    record.ReservedOn = todayYYYYMMDD();
    record.ReservedBy = theApplication().getCurrentEmployeeId();
    tyxString error;
    if (record.save(error) != 1) {
        showErrorMessage(error, u"");
        return;
    }
    // The new row goes where addRow puts it; the sorted order applies again at the next reload.
    showRecord(list.addRow(), record);
    list.repaint();
}

// The row test comes first, so the key cell is read only with a row selected. The key is meant for
// use only after true, and editReservation still checks it for being empty.
bool App_ReservationsDialog::selectedKey(const char16_t* message, tyxString& key)
{
    if (list.getSelectedRow() < 0 || !list.getSelectedRowCellText(keyColumn, key)) {
        showErrorMessage(message, u"Reservation selection missing");
        return false;
    }
    return true;
}

void App_ReservationsDialog::editReservation()
{
    // Kept from before the form opens, so that the result is written back to the row the edit
    // started from.
    const std::int64_t row = list.getSelectedRow();
    tyxString key;
    if (!selectedKey(u"Please select the reservation you wish to edit.", key))
        return;
    ReservationRecord record;
    // The stored record is loaded first so that the save carries the fields the form does not
    // show, such as the day and who took the reservation.
    if (key.isEmpty() || record.findByUid(key) != 1) {
        showErrorMessage(u"Error retrieving the reservation record", u"");
        return;
    }
    ReservationDialog entry;
    list.getCellText(row, u"ReservationTime", entry.time);
    list.getCellText(row, u"ReservationName", entry.name);
    list.getCellText(row, u"ReservationTelephone", entry.telephone);
    list.getCellText(row, u"ReservationCount", entry.count);
    list.getCellText(row, u"ReservedObject", entry.table);
    list.getCellText(row, u"ReservationStatus", entry.status);
    entry.showModal(this);
    if (entry.saved != 1)
        return;
    takeEntry(record, entry);
    tyxString error;
    if (record.save(error) != 1) {
        showErrorMessage(error, u"");
        return;
    }
    showRecord(row, record);
    list.repaint();
}

void App_ReservationsDialog::deleteReservation()
{
    const std::int64_t row = list.getSelectedRow();
    tyxString key;
    if (!selectedKey(u"Please select the reservation you wish to delete.", key))
        return;
    if (askQuestion(u"Are you sure you want to delete the selected reservation?", u"Confirm Deletion", yesNo) !=
        AnswerYes)
        return;
    IDatabase* db = theApplication().getDatabase();
    // Deleting only sets isactive to 'N'; the row stays in the table. The key is passed as the
    // value for the question mark instead of being joined into the SQL text.
    if (db == nullptr ||
        db->executeSql(u"UPDATE " + ReservationRecord::getTableName() + u" SET isactive = 'N' WHERE tyxuid = ?", {key}) !=
            1) {
        showErrorMessage(lastDatabaseError(u"Error deleting the reservation"), u"");
        return;
    }
    // Reached only after the update returned 1, so a failed delete leaves the reservation visible.
    list.deleteRow(row);
    list.repaint();
}

void App_ReservationsDialog::selectionChanged(SelectionEvent& event)
{
    if (event.sourceId == dayStrip.getId())
        reload();
}

void App_ReservationsDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == closeButton.getId()) {
        onAccept();
        return;
    }
    // Close was dealt with above; the command text is looked at only for events that come from the
    // menu.
    if (event.sourceId != commandMenu.getId())
        return;
    if (event.actionCommand.equalsIgnoreCase(addKey))
        addReservation();
    else if (event.actionCommand.equalsIgnoreCase(editKey))
        editReservation();
    else if (event.actionCommand.equalsIgnoreCase(deleteKey))
        deleteReservation();
}

void App_ReservationsDialog::onAccept()
{
    // Set before dismiss, so the value is in place by the time the window closes.
    result = 1;
    dismiss();
}

void App_ReservationsDialog::onCancel()
{
    result = 0;
    dismiss();
}

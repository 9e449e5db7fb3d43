/*
 * Lists the waiting appointment requests in a grid and lets the user book, edit or delete the
 * selected one. Each of these actions gets its row through selectedRow, and a request that was
 * booked or deleted leaves the list through removeRequest. An edit runs an
 * AppointmentRequestDialog filled from the row's cells; afterwards the row is either removed,
 * because the dialog booked it, or written back through an AppointmentRequestRecord and the list
 * loaded again.
 */
#include "app/modules/service/RequestedAppointmentsDialog.h"

#include "app/modules/service/AppointmentRequestColumns.h"
#include "app/modules/service/AppointmentRequestDialog.h"
#include "app/modules/service/TimeSlotBooking.h"
#include "app/records/AppointmentRequestRecord.h"
#include "framework/database/LastDatabaseError.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/widgets/tyxGridColumn.h"

#include <cmath>

namespace {

constexpr int fill = tyxFormLayout::fill;
// The button choice passed to askQuestion, and below it the one answer that lets deleteRequest go
// on.
constexpr int yesNo = 5;
constexpr int answerYes = 1;

constexpr const char16_t* keyColumn = u"tyxuid";
constexpr const char16_t* lengthColumn = u"AppointmentLengthInMinutes";

} // namespace

RequestedAppointmentsDialog::RequestedAppointmentsDialog()
{
    setUpButtons({{&slotsButton, u"Show Available Time Slots", u"view.gif"},
                  {&editButton, u"Edit", u"edit.gif"},
                  {&deleteButton, u"Delete", u"delete.gif"},
                  {&closeButton, u"Close", u"close.gif"}},
                 this);
    grid.setMouseHandler(this);
    // Registered before buildGrid adds the computed columns, whose texts come from
    // computeColumnValue.
    grid.setComputedColumnListener(this);
    setEnterAccepts(1);
    setEscapeCancels(1);
    buildGrid();
}

RequestedAppointmentsDialog::~RequestedAppointmentsDialog() = default;

void RequestedAppointmentsDialog::buildGrid()
{
    grid.setCaption(u"Requested Appointments");
    grid.setRowNumbersVisible(false);
    // The table's other columns (key, customer and stylist keys, service, note) are read by name.
    // A decimal column on some engines ("60.00"): shown and read as whole minutes.
    grid.addColumns(appointmentRequestColumns(tyxGridColumn::computed));
}

void RequestedAppointmentsDialog::windowOpened(WindowEvent&)
{
    setTitle(u"Requested Appointments");
    setSize(1200, 500);
    setCentered(1);
    // Stands until onAccept sets 1, so a dialog opened again does not keep its earlier result.
    result = 0;
    tyxTablePanel* content = getContentPanel();
    if (content == nullptr)
        return;
    // The layout is applied once, while loadRows below reads the rows at each opening. The grid
    // spans all seven columns, and the filling fourth one pushes Close to the right edge.
    if (!form.isApplied())
        form.insets(10, 20, 10, 10)
            .columns({220, 100, 100, fill, 80, 5, 80})
            .rows({fill, 10, 30})
            .cells({{&grid, 0, 0, 7},
                    {&slotsButton, 0, 2},
                    {&editButton, 1, 2},
                    {&deleteButton, 2, 2},
                    {&closeButton, 6, 2}})
            .applyTo(*content);
    loadRows();
}

void RequestedAppointmentsDialog::loadRows()
{
    grid.openTable(AppointmentRequestRecord::getTableName(), u"CreatedDate", true);
}

// Gives the selected row, or -1 after showing the warning, so a caller only has to test for a
// negative value and return.
std::int64_t RequestedAppointmentsDialog::selectedRow(const char16_t* warning)
{
    const std::int64_t row = grid.getSelectedRow();
    // The upper bound also turns away a row number that is past the rows now in the grid.
    if (row < 0 || row >= grid.getRowCount()) {
        showWarningMessage(warning, u"");
        return -1;
    }
    return row;
}

// Shows its own error with the database's reason, so callers may ignore the result.
bool RequestedAppointmentsDialog::removeRequest(std::int64_t row)
{
    if (!grid.removeRow(row)) {
        showErrorMessage(withDatabaseReason(u"Error deleting the selected appointment request"), u"");
        return false;
    }
    grid.repaint();
    return true;
}

void RequestedAppointmentsDialog::editRequest()
{
    const std::int64_t row = selectedRow(u"Please select an appointment request your wish to edit");
    if (row < 0)
        return;
    // A new dialog starts with empty texts, a length of 15 and both result flags false. The inputs
    // must be filled before showModal, and the flags are read after it.
    AppointmentRequestDialog entry;
    grid.getCellText(row, u"CustomerID", entry.customerKey);
    grid.getCellText(row, u"CustomerName", entry.customerName);
    grid.getCellText(row, u"StylistID", entry.stylistKey);
    grid.getCellText(row, u"StylistName", entry.stylistName);
    grid.getCellText(row, u"Telephone", entry.telephone);
    grid.getCellText(row, u"RequestedService", entry.requestedService);
    grid.getCellText(row, u"Note", entry.note);
    grid.getCellText(row, u"FromDate", entry.fromDate);
    grid.getCellText(row, u"ToDate", entry.toDate);
    grid.getCellText(row, u"FromTime", entry.fromTime);
    grid.getCellText(row, u"ToTime", entry.toTime);
    grid.getCellInt(row, lengthColumn, &entry.length);
    entry.showModal(this);
    // Booked at once: the request is served, as a booking from the list serves it.
    if (entry.booked) {
        // The list has not been loaded again since the selection, so row still names the same
        // request.
        removeRequest(row);
        return;
    }
    // With neither flag set, the stored request stays as it was.
    if (!entry.saveRequest)
        return;
    // The row as read, written back through the record: an edit keeps to the rules a new
    // request keeps to, and a refused write leaves nothing pending in the grid's set.
    AppointmentRequestRecord request;
    tyxString key, error;
    // The tests run from left to right and stop at the first that fails. The last one compares the
    // loaded record's tyxuid with the key shown in the row, so that the assignments below cannot
    // overwrite a different request.
    bool written = grid.getCellText(row, keyColumn, key) && !key.isEmpty() && request.load(grid.getHandle()) == 1 &&
                   request.tyxuid == key;
    if (written) {
        // Only the values that the dialog edits are replaced; the record's other fields, tyxuid
        // among them, keep what load put there.
        request.CustomerID = entry.customerKey;
        request.CustomerName = entry.customerName;
        request.StylistID = entry.stylistKey;
        request.StylistName = entry.stylistName;
        request.Telephone = entry.telephone;
        request.RequestedService = entry.requestedService;
        request.Note = entry.note;
        request.FromDate = entry.fromDate;
        request.ToDate = entry.toDate;
        request.FromTime = entry.fromTime;
        request.ToTime = entry.toTime;
        request.AppointmentLengthInMinutes = entry.length;
        written = request.save(error) == 1;
    }
    // Covers a row that could not be loaded as well as a refused save. The entered values are lost
    // with entry, and the grid is not loaded again.
    if (!written) {
        showErrorMessage(u"Error updating the selected appointment request", u"");
        return;
    }
    loadRows();
    // Selects by number, not by key. CreatedDate, the column that openTable is given, is not among
    // the fields set above.
    grid.setSelectedRow(row);
}

void RequestedAppointmentsDialog::deleteRequest()
{
    const std::int64_t row = selectedRow(u"Please select an appointment request your wish to delete");
    if (row < 0)
        return;
    // Any answer other than answerYes leaves the request in the list.
    if (askQuestion(u"Are you sure you want to delete the selected request?", u"Confirm Deletion", yesNo) != answerYes)
        return;
    removeRequest(row);
}

void RequestedAppointmentsDialog::bookRequest()
{
    const std::int64_t row = selectedRow(u"Please select an appointment request first");
    if (row < 0)
        return;
    tyxString stylistKey, fromDate, toDate, fromTime, toTime, lengthText, customerKey, customerName, telephone, note;
    grid.getCellText(row, u"StylistID", stylistKey);
    grid.getCellText(row, u"FromDate", fromDate);
    grid.getCellText(row, u"ToDate", toDate);
    grid.getCellText(row, u"FromTime", fromTime);
    grid.getCellText(row, u"ToTime", toTime);
    grid.getCellText(row, lengthColumn, lengthText);
    grid.getCellText(row, u"CustomerID", customerKey);
    grid.getCellText(row, u"CustomerName", customerName);
    grid.getCellText(row, u"Telephone", telephone);
    grid.getCellText(row, u"Note", note);
    // False leaves the request on the list, so it can be tried again later.
    if (!showAvailableTimeSlots(this, stylistKey, fromDate, toDate, fromTime, toTime, lengthText, customerKey,
                                customerName, telephone, note))
        return;
    // The appointment stands whether or not the request could be taken off the list.
    removeRequest(row);
    showInfoMessage(u"Appointment booked successfully", u"");
}

// Rounds the stored text to whole minutes, so "60.00" gives 60 and "44.6" gives 45. A missing or
// blank value gives an empty text, not 0.
tyxString RequestedAppointmentsDialog::computeColumnValue(int, std::int64_t row, const tyxString& column)
{
    tyxString stored;
    if (!grid.getCellValue(row, column, stored))
        return tyxString();
    stored.trim();
    return stored.isEmpty() ? tyxString() : tyxString::fromInt(static_cast<int>(std::lround(stored.toDouble())));
}

void RequestedAppointmentsDialog::mouseEvent(MouseEvent& event)
{
    // A double click edits the selected row; when no row is selected, it ends in the warning from
    // selectedRow.
    if (event.sourceId == grid.getId() && event.clickCount > 1)
        editRequest();
}

void RequestedAppointmentsDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == slotsButton.getId())
        bookRequest();
    else if (event.sourceId == editButton.getId())
        editRequest();
    else if (event.sourceId == deleteButton.getId())
        deleteRequest();
    else if (event.sourceId == closeButton.getId())
        onAccept();
}

// The Close button ends here too, with result 1, while onCancel gives 0. Neither saves or undoes
// anything, as each booking, edit and deletion is carried out when it is made.
void RequestedAppointmentsDialog::onAccept()
{
    result = 1;
    dismiss();
}

void RequestedAppointmentsDialog::onCancel()
{
    result = 0;
    dismiss();
}

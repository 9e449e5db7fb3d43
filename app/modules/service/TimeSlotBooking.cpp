#include "app/modules/service/TimeSlotBooking.h"

#include "app/dashboards/CreateAppointment.h"
#include "app/modules/service/AppointmentRequestColumns.h"
#include "app/modules/service/FreeTimeSlots.h"
#include "app/records/AppointmentRequestRecord.h"
#include "app/records/EmployeeRecord.h"
#include "app/search/MemoryGridSelectionDialog.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/ReadOnlyCursor.h"
#include "framework/widgets/tyxGridColumn.h"

#include <cstdint>

namespace {

constexpr int left = 0;
constexpr int centred = 4;
constexpr int answerYes = 1;
constexpr int yesNo = 5;

// The confirmation read to the client before anything is booked.
bool confirmedWithClient(tyxComponent* owner, const tyxString& date, const tyxString& time,
                         const tyxString& stylistName, const tyxString& customerName, const tyxString& telephone)
{
    const tyxString text =
        tyxString(u"Please confirm the selected appointment date/time with the client, and then click Yes to go ahead "
                  u"and book this appointment.") +
        u"\n\nAppointment Date: " + formatDateForDisplay(date) + u"\nAppointment Time: " + formatHHMM(time) +
        u"\nStylist: " + stylistName + u"\n\nCustomer Name: " + customerName + u"\nCustomer Telephone: " + telephone;
    return owner->askQuestion(text, u"Confirm booking", yesNo) == answerYes;
}

// Books the appointment from the start time for length minutes; a refusal is shown.
bool book(tyxComponent* owner, const tyxString& date, const tyxString& stylistKey, const tyxString& customerKey,
          const tyxString& customerName, const tyxString& note, const tyxString& time, int length)
{
    int hour = 0, minute = 0, endHour = 0, endMinute = 0;
    splitHHMM(time, hour, minute);
    addMinutesToTime(hour, minute, length, endHour, endMinute);
    tyxString uid, error;
    if (createAppointment(date, stylistKey, customerKey, customerName, note, hour, minute, endHour, endMinute,
                          u"ACTIVE", uid, error) == 1)
        return true;
    owner->showErrorMessage(error, tyxString());
    return false;
}

// The picked row of a chooser run over parent; false after Cancel.
bool pickRow(tyxComponent* parent, MemoryGridSelectionDialog& chooser, std::int64_t& row)
{
    chooser.showModal(parent);
    return chooser.getSelectedRow(row) == 1;
}

} // namespace

bool showAvailableTimeSlots(tyxComponent* parent, const tyxString& stylistKey, const tyxString& fromDate,
                            const tyxString& toDate, const tyxString& fromTime, const tyxString& toTime,
                            const tyxString& lengthText, const tyxString& customerKey, const tyxString& customerName,
                            const tyxString& telephone, const tyxString& note)
{
    const std::vector<FreeTimeSlot> slots =
        findFreeTimeSlots(theApplication().getDatabase(), {stylistKey, fromDate, toDate, fromTime, toTime, lengthText});
    if (slots.empty())
        return false;

    MemoryGridSelectionDialog chooser;
    chooser.setTitle(u"Please select one of the available time slots shown below...");
    chooser.getGrid().addColumns({
        {u"StylistName", u"Stylist", 2, left, tyxGridColumn::text},
        {u"Date", u"Availability<br>Date", 1, centred, tyxGridColumn::date},
        {u"Time", u"Availability<br>Time", 1, centred, tyxGridColumn::time},
        {u"AvailableLengthInMinutes", u"Available<br>Length", 1, centred, tyxGridColumn::text, false},
        {u"StylistID", u"StylistID", 1, centred, tyxGridColumn::text, false},
    });
    for (const FreeTimeSlot& slot : slots) {
        const std::int64_t row = chooser.addRow();
        chooser.setCellValue(row, u"StylistName", slot.stylistName);
        chooser.setCellValue(row, u"Date", slot.date);
        chooser.setCellValue(row, u"Time", makeHHMM(slot.startHour, slot.startMinute));
        chooser.setCellValue(row, u"AvailableLengthInMinutes", tyxString::fromInt(slot.lengthMinutes));
        chooser.setCellValue(row, u"StylistID", slot.stylistKey);
    }

    std::int64_t row = -1;
    if (!pickRow(parent, chooser, row))
        return false;
    tyxComponent* owner = parent ? parent : &chooser;
    const tyxString date = chooser.getCellText(row, u"Date");
    const tyxString time = chooser.getCellText(row, u"Time");
    if (!confirmedWithClient(owner, date, time, chooser.getCellText(row, u"StylistName"), customerName, telephone))
        return false;
    return book(owner, date, chooser.getCellText(row, u"StylistID"), customerKey, customerName, note, time,
                chooser.getCellText(row, u"AvailableLengthInMinutes").toLong());
}

bool bookRequestForSlot(tyxComponent* parent, const tyxString& stylistKey, const tyxString& date,
                        const tyxString& startHHMM, const tyxString& lengthText)
{
    IDatabase* db = theApplication().getDatabase();
    const int spotLength = lengthText.toLong();
    if (db == nullptr || spotLength <= 0)
        return false;

    MemoryGridSelectionDialog chooser;
    chooser.setTitle(u"Please select one of the following appointment requests to book for the available spot...");
    chooser.setSize(1000, 400);
    std::vector<tyxGrid::ColumnSpec> columns = appointmentRequestColumns(tyxGridColumn::text);
    columns.insert(columns.end(), {{u"StylistID", u"StylistID", 2, left, tyxGridColumn::text, false},
                                   {u"CustomerID", u"CustomerID", 2, left, tyxGridColumn::text, false},
                                   {u"Note", u"Note", 1, centred, tyxGridColumn::text, false},
                                   {u"RequestID", u"RequestID", 1, left, tyxGridColumn::text, false}});
    chooser.getGrid().addColumns(columns);

    ReadOnlyCursor cursor;
    if (!cursor.execute(db->getNativeConnection(), db->getDatabaseType(),
                        u"SELECT tyxuid, CustomerID, CustomerName, Telephone, StylistID, StylistName, FromDate, ToDate, "
                        u"FromTime, ToTime, AppointmentLengthInMinutes, Note FROM " +
                            AppointmentRequestRecord::getTableName() +
                            u" WHERE (isActive IS NULL OR isActive <> ?) AND FromDate <= ? ORDER BY NativeID",
                        {tyxString(u"N"), date}))
        return false;
    int kept = 0;
    while (cursor.next()) {
        const tyxString requestStylist = cursor.getFieldValueAt(4);
        const tyxString fromDate = cursor.getFieldValueAt(6);
        const tyxString toDate = cursor.getFieldValueAt(7);
        const tyxString fromTime = cursor.getFieldValueAt(8);
        const tyxString toTime = cursor.getFieldValueAt(9);
        const int length = static_cast<int>(cursor.getFieldValueAt(10).toDouble());
        // A request longer than the spot would run into the next appointment.
        const bool fits = fromDate.compareIgnoreCase(date) <= 0 && date.compareIgnoreCase(toDate) <= 0 &&
                          fromTime.compareIgnoreCase(startHHMM) <= 0 && startHHMM.compareIgnoreCase(toTime) <= 0 &&
                          (requestStylist.isEmpty() || requestStylist.equalsIgnoreCase(stylistKey)) && length > 0 &&
                          length <= spotLength;
        if (!fits)
            continue;
        const std::int64_t row = chooser.addRow();
        chooser.setCellValue(row, u"RequestID", cursor.getFieldValueAt(0));
        chooser.setCellValue(row, u"CustomerID", cursor.getFieldValueAt(1));
        chooser.setCellValue(row, u"CustomerName", cursor.getFieldValueAt(2));
        chooser.setCellValue(row, u"Telephone", cursor.getFieldValueAt(3));
        chooser.setCellValue(row, u"StylistID", requestStylist);
        chooser.setCellValue(row, u"StylistName", cursor.getFieldValueAt(5));
        chooser.setCellValue(row, u"FromDate", fromDate);
        chooser.setCellValue(row, u"ToDate", toDate);
        chooser.setCellValue(row, u"FromTime", fromTime);
        chooser.setCellValue(row, u"ToTime", toTime);
        chooser.setCellValue(row, u"AppointmentLengthInMinutes", tyxString::fromInt(length));
        chooser.setCellValue(row, u"Note", cursor.getFieldValueAt(11));
        ++kept;
    }
    cursor.close();
    if (kept == 0)
        return false;

    std::int64_t row = -1;
    if (!pickRow(parent, chooser, row))
        return false;
    tyxComponent* owner = parent ? parent : &chooser;
    const tyxString customerName = chooser.getCellText(row, u"CustomerName");
    // A request for any stylist is booked on the spot's: the client hears that name.
    tyxString stylistName = chooser.getCellText(row, u"StylistName");
    if (chooser.getCellText(row, u"StylistID").isEmpty()) {
        EmployeeRecord stylist;
        if (stylist.findByUid(stylistKey) == 1)
            stylistName = stylist.FirstName + u" " + stylist.LastName;
    }
    if (!confirmedWithClient(owner, date, startHHMM, stylistName, customerName, chooser.getCellText(row, u"Telephone")))
        return false;
    if (!book(owner, date, stylistKey, chooser.getCellText(row, u"CustomerID"), customerName,
              chooser.getCellText(row, u"Note"), startHHMM, chooser.getCellText(row, u"AppointmentLengthInMinutes").toLong()))
        return false;
    // Booked: the request leaves the waiting list, removed as the list's own delete does.
    AppointmentRequestRecord::remove(chooser.getCellText(row, u"RequestID"));
    return true;
}

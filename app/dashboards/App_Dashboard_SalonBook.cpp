/*
 * Fills the salon's appointment book and stores the changes it asks for. selectedScheduleeId
 * decides the view: empty gives one column per service employee for the shown day, otherwise one
 * column per day for seven days of that employee. loadColumns must run before loadAppointments,
 * because bookings are attached to columns by id, and placeOf turns such an id back into an
 * employee and a day when a change is stored. A move spans several calls: beginMoveAppointment
 * remembers the booking, and freeSpotClicked later writes its new place, with moveInProgress
 * linking the two.
 */
#include "app/dashboards/App_Dashboard_Salon.h"

#include "app/dashboards/CreateAppointment.h"
#include "app/dashboards/CustomerDialog.h"
#include "app/dashboards/ServiceScreens.h"
#include "app/records/BusinessSettingsRecord.h"
#include "app/records/CustomerRecord.h"
#include "app/records/EmployeeRecord.h"
#include "app/records/EmployeeScheduleRecord.h"
#include "app/sales/App_SaleDialog.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/MessageHook.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"

#include <string>

namespace {

constexpr int daysInEmployeeView = 7;
constexpr int minutesPerDay = 24 * 60;

using Settings = BusinessSettingsRecord;

// The four business-hours texts of one weekday, Sunday first.
struct WeekdayHours {
    // The members below are pointers to fields of the settings record, which lets setBusinessHours
    // read any weekday through one expression such as settings.*hours.startHour.
    const char16_t* day;
    tyxString Settings::*startHour;
    tyxString Settings::*startMinute;
    tyxString Settings::*endHour;
    tyxString Settings::*endMinute;
};
// The day names are compared with what dayOfWeekName returns, and the first entry also serves as
// the fallback in hoursOf, so Sunday's position matters.
const WeekdayHours weekdayHours[7] = {
    {u"Sunday", &Settings::SundayStartHour, &Settings::SundayStartMinute, &Settings::SundayEndHour,
     &Settings::SundayEndMinute},
    {u"Monday", &Settings::MondayStartHour, &Settings::MondayStartMinute, &Settings::MondayEndHour,
     &Settings::MondayEndMinute},
    {u"Tuesday", &Settings::TuesdayStartHour, &Settings::TuesdayStartMinute, &Settings::TuesdayEndHour,
     &Settings::TuesdayEndMinute},
    {u"Wednesday", &Settings::WednesdayStartHour, &Settings::WednesdayStartMinute, &Settings::WednesdayEndHour,
     &Settings::WednesdayEndMinute},
    {u"Thursday", &Settings::ThursdayStartHour, &Settings::ThursdayStartMinute, &Settings::ThursdayEndHour,
     &Settings::ThursdayEndMinute},
    {u"Friday", &Settings::FridayStartHour, &Settings::FridayStartMinute, &Settings::FridayEndHour,
     &Settings::FridayEndMinute},
    {u"Saturday", &Settings::SaturdayStartHour, &Settings::SaturdayStartMinute, &Settings::SaturdayEndHour,
     &Settings::SaturdayEndMinute},
};

// The name is a key twice over: for the business hours in this table and for an employee's
// schedule record.
tyxString weekdayOf(const tyxString& date)
{
    int year = 0, month = 0, day = 0;
    splitDate(date, year, month, day);
    return dayOfWeekName(year, month, day);
}

// The reference points into the constant table, so it stays valid after the call. A name that
// matches no entry gets the first one, Sunday.
const WeekdayHours& hoursOf(const tyxString& date)
{
    const tyxString name = weekdayOf(date);
    for (const WeekdayHours& hours : weekdayHours)
        if (name.equalsIgnoreCase(hours.day))
            return hours;
    return weekdayHours[0];
}

// addDays changes its argument in place, so the work is done on a copy. A count of 3 from the 30th
// of a 31-day month gives the 2nd of the next, and loops start with a count of 0 for the day
// itself.
tyxString dayAfter(const tyxString& date, int count)
{
    tyxString later = date;
    addDays(later, count);
    return later;
}

// A stored length as whole minutes, kept within two days so the end cannot overflow.
int storedLength(const tyxString& text)
{
    const double value = text.toDouble();
    // Written as a negation so that NaN counts as no length too, along with zero and negative
    // values.
    if (!(value > 0))
        return 0;
    // The limit is tested before the cast, since converting a double too large for int is
    // undefined. "45.9" gives 45, and "5000" gives 2880.
    return value >= 2 * minutesPerDay ? 2 * minutesPerDay : static_cast<int>(value);
}

// The column and the employee are passed separately because they differ in the stylist's view,
// where the column id also holds the day. An employee without a schedule for that weekday gets the
// whole day, 0000 to 2359.
void setWorkingHours(tyxCalendarScheduler& book, const tyxString& columnId, const tyxString& employeeId,
                     const tyxString& date)
{
    EmployeeScheduleRecord schedule;
    if (schedule.findByEmployeeAndDay(employeeId, weekdayOf(date)) == 1)
        book.setScheduleeHours(columnId, schedule.StartTime, schedule.EndTime);
    else
        book.setScheduleeHours(columnId, u"0000", u"2359");
}

} // namespace

// Callers only need to stop on false, because the message has already been shown by then.
bool App_Dashboard_Salon::saveShowingError(AppointmentRecord& appointment)
{
    tyxString error;
    if (appointment.save(error) == 1)
        return true;
    if (!error.isEmpty())
        showErrorMessage(error, tyxString());
    return false;
}

// loadColumns and loadAppointments both build their ids here, and the two must agree or a booking
// would name a column that does not exist. placeOf takes the id apart again at the bar.
tyxString App_Dashboard_Salon::dayColumnId(const tyxString& employeeId, const tyxString& date)
{
    return employeeId + u"|" + date;
}

void App_Dashboard_Salon::placeOf(const tyxString& columnId, tyxString& employeeId, tyxString& date) const
{
    // The bar is searched for only in the stylist's view; with all staff shown, the whole id is
    // the employee's key. For "E7|" followed by a day, bar is 2: the first two characters are the
    // employee and everything from position 3 is the day.
    const int bar = selectedScheduleeId.isEmpty() ? -1 : columnId.indexOf(u"|", 0, 1);
    if (bar < 0) {
        employeeId = columnId;
        date = shownDate;
        return;
    }
    employeeId = columnId.left(bar);
    date = columnId.substring(bar + 1);
}

// Dates as YYYYMMDD have a fixed width, so comparing them as text also orders them in time. Today
// is not past. In the stylist's view the first of the seven days decides for the whole book.
bool App_Dashboard_Salon::isShownDayPast() const { return shownDate.compareIgnoreCase(todayYYYYMMDD()) < 0; }

void App_Dashboard_Salon::setBusinessHours()
{
    Settings settings;
    settings.loadActive();
    // The widest open span of the days shown, so that no booking of any of them is hidden.
    int first = -1;
    // Both bounds start at -1 because 0 is a real time, midnight, and could not mean "no open day
    // found yet".
    int last = -1;
    const int days = selectedScheduleeId.isEmpty() ? 1 : daysInEmployeeView;
    for (int i = 0; i < days; ++i) {
        const WeekdayHours& hours = hoursOf(dayAfter(shownDate, i));
        // Times are compared as minutes since midnight, so a start of hour 9 and minute 30 becomes
        // 570.
        const int start = static_cast<int>((settings.*hours.startHour).toLong()) * 60 +
                          static_cast<int>((settings.*hours.startMinute).toLong());
        const int end = static_cast<int>((settings.*hours.endHour).toLong()) * 60 +
                        static_cast<int>((settings.*hours.endMinute).toLong());
        // A day whose end is not later than its start adds nothing to the span, as with 9:00 to
        // 9:00.
        if (end <= start)
            continue;
        // The span only grows. One day open from 540 to 1020 and another from 600 to 1200 give 540
        // to 1200, shown as 9:00 to 20:00.
        if (first < 0 || start < first)
            first = start;
        if (end > last)
            last = end;
    }
    // No day had open hours, so the book gets an empty range instead of one computed from -1.
    if (first < 0) {
        appointmentBook.setDayRange(0, 0, 0, 0);
        return;
    }
    appointmentBook.setDayRange(first / 60, first % 60, last / 60, last % 60);
}

void App_Dashboard_Salon::loadColumns()
{
    // Painting stays off while the book is rebuilt. It is turned on again in the last line, so an
    // early return added in between would leave the book unpainted.
    appointmentBook.setPaintEnabled(0);
    appointmentBook.clear();
    setBusinessHours();
    if (selectedScheduleeId.isEmpty()) {
        appointmentBook.setTitle(u"Appointments for the day of " + formatDateForDisplay(shownDate));
        IDatabase* database = theApplication().getDatabase();
        std::vector<std::vector<tyxString>> staff;
        if (database != nullptr &&
            database->selectRows(u"Employee", {RecordsetFilter(u"IsServiceStaff", u"=", u"Y")},
                                 {u"tyxuid", u"FirstName", u"LastName"}, tyxString(), 1, 0, staff) == 1) {
            for (const std::vector<tyxString>& row : staff) {
                // Values come in the order of the requested fields, so row[0] is the employee's
                // key. It serves as the column id, which is what placeOf expects in this view.
                appointmentBook.addSchedulee(row[0], row[1] + u" " + row[2]);
                setWorkingHours(appointmentBook, row[0], row[0], shownDate);
            }
        }
    } else {
        EmployeeRecord employee;
        // If the stylist's record is not found, the book keeps the title it had and gets no
        // columns.
        if (employee.findByUid(selectedScheduleeId) == 1) {
            appointmentBook.setTitle(employee.FirstName + u" " + employee.LastName);
            for (int i = 0; i < daysInEmployeeView; ++i) {
                const tyxString date = dayAfter(shownDate, i);
                const tyxString columnId = dayColumnId(selectedScheduleeId, date);
                appointmentBook.addSchedulee(columnId, formatDateForDisplay(date));
                setWorkingHours(appointmentBook, columnId, selectedScheduleeId, date);
            }
        }
    }
    appointmentBook.setPaintEnabled(1);
}

void App_Dashboard_Salon::loadAppointments(const tyxString& date)
{
    appointmentBook.setPaintEnabled(0);
    // Only bookings are removed here, so this method can run alone after a change that leaves the
    // columns valid.
    appointmentBook.removeAllAppointments();
    std::vector<RecordsetFilter> filters;
    const bool employeeView = !selectedScheduleeId.isEmpty();
    if (employeeView) {
        // Eight dates, both ends included; the eighth has no column and is not drawn.
        filters = {RecordsetFilter(u"ScheduleeID", u"=", selectedScheduleeId),
                   RecordsetFilter(u"AppointmentDate", u">=", date),
                   RecordsetFilter(u"AppointmentDate", u"<=", dayAfter(date, daysInEmployeeView))};
    } else {
        filters = {RecordsetFilter(u"AppointmentDate", u"=", date)};
    }
    // These positions must follow the order of the field list below: readTime is 6, and
    // "AppointmentTime" stands at index 6. A field inserted in one place must be inserted at the
    // same place in the other.
    enum {
        readUid,
        readSchedulee,
        readCustomer,
        readName,
        readDescription,
        readDay,
        readTime,
        readLength,
        readStatus
    };
    const std::vector<tyxString> read = {u"tyxuid",          u"ScheduleeID",     u"CustomerID",
                                            u"Name",            u"Description",     u"AppointmentDate",
                                            u"AppointmentTime", u"AppointmentLengthInMinutes",
                                            u"AppointmentStatus"};
    IDatabase* database = theApplication().getDatabase();
    std::vector<std::vector<tyxString>> bookings;
    // The filters do not look at the status, so cancelled bookings are read and passed to the book
    // along with it. A failed read leaves the book without bookings.
    if (database != nullptr && database->selectRows(u"Appointment", filters, read, tyxString(), 1, 0, bookings) == 1) {
        for (const std::vector<tyxString>& row : bookings) {
            int startHour = 0;
            int startMinute = 0;
            // Only a four-character time is split; any other text leaves the booking starting at
            // 0:00.
            if (row[readTime].length() == 4)
                splitHHMM(row[readTime], startHour, startMinute);
            int endHour = 0;
            int endMinute = 0;
            // The table stores a length while the book wants an end: 10:30 with 45 minutes ends at
            // 11:15.
            addMinutesToTime(startHour, startMinute, storedLength(row[readLength]), endHour, endMinute);
            // In the stylist's view the column comes from the row's own day, not from the date
            // argument, which is only the first day read.
            const tyxString columnId =
                employeeView ? dayColumnId(selectedScheduleeId, row[readDay]) : row[readSchedulee];
            appointmentBook.addAppointment(row[readUid], columnId, row[readCustomer], row[readName],
                                           row[readDescription], startHour, startMinute, endHour, endMinute,
                                           row[readStatus], tyxColor(52, 102, 153), tyxColor(255, 255, 255));
        }
    }
    appointmentBook.setPaintEnabled(1);
}

void App_Dashboard_Salon::selectionChanged(SelectionEvent& event)
{
    if (event.sourceId != dayStrip.getId())
        return;
    shownDate = dayStrip.getSelectedDate();
    appointmentBook.setTitle(u"Appointments for the day of " + formatDateForDisplay(shownDate));
    // In the stylist's view the picked day becomes the first of the seven columns, so the columns
    // have to be rebuilt along with the bookings.
    loadColumns();
    loadAppointments(shownDate);
}

// No booking of a past day is added, edited, dragged, cancelled or deleted.
int App_Dashboard_Salon::canCreateAppointments() { return isShownDayPast() ? 0 : 1; }
int App_Dashboard_Salon::canEditAppointments() { return isShownDayPast() ? 0 : 1; }
int App_Dashboard_Salon::canCancelAppointments() { return isShownDayPast() ? 0 : 1; }
int App_Dashboard_Salon::canDeleteAppointments() { return isShownDayPast() ? 0 : 1; }
// Allowed on a past day too, since freeSpotClicked tests the day being moved to rather than the
// day being shown.
int App_Dashboard_Salon::canMoveAppointments() { return 1; }

int App_Dashboard_Salon::lookupCustomer(tyxString& customerId, tyxString& customerName)
{
    CustomerDialog dialog(true, false, true);
    dialog.showModal(this);
    tyxString chosenId;
    tyxString name;
    // The caller's two strings are written only after this test, so a cancelled dialog leaves them
    // unchanged.
    if (!dialog.isSaved() || !dialog.getSelectedCustomer(chosenId, name))
        return 0;
    customerId = chosenId;
    customerName = name;
    // The stored first and last name take precedence; the dialog's own text remains only when the
    // record cannot be read.
    CustomerRecord customer;
    if (customer.findByUid(chosenId) == 1)
        customerName = customer.FirstName + u" " + customer.LastName;
    return 1;
}

int App_Dashboard_Salon::insertAppointment(const tyxAppointmentValues& values, tyxString& newId)
{
    // Making a booking ends a pending move, so a later click on a free spot does not move the
    // earlier one.
    moveInProgress = 0;
    tyxString employeeId;
    tyxString date;
    // In the stylist's view the column may stand for a later day than shownDate, so the date has
    // to come from the column.
    placeOf(values.scheduleeId, employeeId, date);
    tyxString error;
    if (createAppointment(date, employeeId, values.customerId, values.customerName, values.description,
                          values.startHour, values.startMinute, values.endHour, values.endMinute, values.status, newId,
                          error) != 1) {
        showErrorMessage(error, tyxString());
        return 0;
    }
    return 1;
}

int App_Dashboard_Salon::updateAppointment(const tyxAppointmentValues& values)
{
    moveInProgress = 0;
    AppointmentRecord appointment;
    // The stored row is loaded first so that fields not assigned below keep their values when it
    // is saved.
    if (appointment.findByUid(values.appointmentId) != 1)
        return 0;
    tyxString employeeId;
    tyxString date;
    placeOf(values.scheduleeId, employeeId, date);
    // The row holds the plain employee key; the raw column id would carry the day with it in the
    // stylist's view.
    appointment.ScheduleeID = employeeId;
    // A day column of the stylist's view is a day: a box dragged into it moves there.
    if (!selectedScheduleeId.isEmpty())
        appointment.AppointmentDate = date;
    appointment.CustomerID = values.customerId;
    appointment.Name = values.customerName;
    appointment.Description = values.description;
    appointment.AppointmentTime = makeHHMM(values.startHour, values.startMinute);
    // Writes the length straight into the record, the reverse of the sum in loadAppointments:
    // 10:30 to 11:15 is stored as 45.
    minutesBetween(values.startHour, values.startMinute, values.endHour, values.endMinute,
                   appointment.AppointmentLengthInMinutes);
    appointment.AppointmentStatus = values.status;
    if (!saveShowingError(appointment))
        return 0;
    return 1;
}

int App_Dashboard_Salon::cancelAppointment(const tyxAppointmentValues& values)
{
    moveInProgress = 0;
    AppointmentRecord appointment;
    if (appointment.findByUid(values.appointmentId) != 1)
        return 0;
    // Cancelling keeps the row and changes only its status, unlike deleteAppointment, which
    // removes it.
    appointment.AppointmentStatus = values.status;
    if (!saveShowingError(appointment))
        return 0;
    int length = 0;
    minutesBetween(values.startHour, values.startMinute, values.endHour, values.endMinute, length);
    // The freed time is offered to the waiting list only once the cancellation is stored, and only
    // when it has a positive length.
    if (length > 0) {
        tyxString employeeId;
        tyxString date;
        placeOf(values.scheduleeId, employeeId, date);
        // A waiting request booked into the freed spot must show, or the spot looks free.
        if (serviceBookRequestForSlot(this, employeeId, date, makeHHMM(values.startHour, values.startMinute),
                                      tyxString::fromInt(length)))
            loadAppointments(shownDate);
    }
    // The cancellation succeeded whether or not a waiting request took the spot.
    return 1;
}

int App_Dashboard_Salon::deleteAppointment(const tyxAppointmentValues& values)
{
    moveInProgress = 0;
    // The record's result is passed on as it is, and the freed time is not offered to the waiting
    // list as it is after a cancellation.
    return AppointmentRecord::remove(values.appointmentId);
}

void App_Dashboard_Salon::beginMoveAppointment(const tyxAppointmentValues& values)
{
    // The row is read into a member because the move finishes in a later call. freeSpotClicked
    // uses only its key and reads the row again.
    if (appointmentToMove.findByUid(values.appointmentId) != 1)
        return;
    showInfoMessage(u"You can now change to the date that you want to move this appointment to, and then click on any "
                    u"available spot to move the appointment to that spot",
                    tyxString());
    // From here a free spot click completes the move. Picking another day or stylist keeps the
    // flag, while a button command or a booking added, edited, cancelled or deleted clears it.
    moveInProgress = 1;
}

std::vector<tyxString> App_Dashboard_Salon::getAppointmentMenuItems(const tyxAppointmentValues& values)
{
    // A cancelled booking has nothing to check out, and on a past day the menu stays empty as
    // well.
    if (values.status.equalsIgnoreCase(u"CANCELLED") || isShownDayPast())
        return {};
    return {tyxString(u"Checkout")};
}

int App_Dashboard_Salon::appointmentMenuItemChosen(const tyxString& item, const tyxAppointmentValues& values)
{
    if (item.equalsIgnoreCase(u"Checkout")) {
        // Unlike the Sale button, this opens the sale with the booking's customer. The booking
        // itself is not changed here.
        App_SaleDialog dialog{values.customerId};
        tyxString orderId;
        dialog.newPickupOrder(this, orderId);
    }
    return 0;
}

void App_Dashboard_Salon::scheduleeFilterChanged(const tyxString& scheduleeId)
{
    // A day column's heading in the stylist's view names that same stylist.
    const int bar = scheduleeId.indexOf(u"|", 0, 1);
    // An empty id returns to the view of all staff. Without cutting at the bar, a day heading
    // would be kept as the employee's key, and dayColumnId would then append a second day to it.
    selectedScheduleeId = bar < 0 ? scheduleeId : scheduleeId.left(bar);
    // Switching views changes the form of the column ids, so the columns must be rebuilt before
    // the bookings are placed.
    loadColumns();
    loadAppointments(shownDate);
}

int App_Dashboard_Salon::isWaitingForFreeSpot() { return moveInProgress; }

void App_Dashboard_Salon::freeSpotClicked(const tyxString& scheduleeId, int hour, int minute)
{
    // Both are needed: the flag says a move is pending, and the key says which booking it
    // concerns.
    if (moveInProgress != 1 || appointmentToMove.getUid().isEmpty())
        return;
    tyxString employeeId;
    tyxString date;
    // The target day comes from the clicked column, so a move within the stylist's view can land
    // on any of its days from today on.
    placeOf(scheduleeId, employeeId, date);
    // The book reports free cells of past days as well; a move lands only today or later.
    if (date.compareIgnoreCase(todayYYYYMMDD()) < 0)
        return;
    if (askQuestion(u"Are you sure you want to move the appointment to this new spot?", u"Confirm appointment move",
                    static_cast<int>(MessageBoxKind::YesNo)) != AnswerYes)
        return;
    // The row as stored now: only the place and the time change.
    AppointmentRecord appointment;
    // Reading again by key keeps changes stored since the move began, which saving the remembered
    // copy would overwrite.
    if (appointment.findByUid(appointmentToMove.getUid()) != 1)
        return;
    appointment.ScheduleeID = employeeId;
    appointment.AppointmentDate = date;
    // The stored length is left alone, so a 45-minute booking moved to 14:00 runs until 14:45.
    appointment.AppointmentTime = makeHHMM(hour, minute);
    if (!saveShowingError(appointment))
        return;
    // Cleared only after the save. A declined question, a past day or a failed save leaves the
    // move pending, and another spot can be clicked.
    moveInProgress = 0;
    loadAppointments(shownDate);
}

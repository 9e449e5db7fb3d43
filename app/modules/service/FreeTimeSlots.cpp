/*
 * Finds the free start times for a waiting-list request. The stylists and their schedule rows are
 * loaded once; then the request's days are walked one by one, and each day's bookings are laid on
 * a quarter-hour grid that tyxAppointmentUtil searches. findFreeTimeSlots supplies the database
 * reads, while searchFreeTimeSlots touches no database itself and gets each day's bookings through
 * a callback. One finder serves the whole search, so its bookings are cleared and its stylists set
 * up anew before each day's free periods are computed.
 */
#include "app/modules/service/FreeTimeSlots.h"

#include "app/records/AppointmentRecord.h"
#include "app/records/EmployeeRecord.h"
#include "app/records/EmployeeScheduleRecord.h"
#include "framework/core/DateTimeText.h"
#include "framework/database/IDatabase.h"
#include "framework/database/ReadOnlyCursor.h"
#include "framework/widgets/tyxAppointmentUtil.h"

#include <algorithm>

namespace {

constexpr int minutesPerDay = 24 * 60;
constexpr int quarter = 15;

// A stored length as a whole number of minutes, kept within two days so that nothing
// past the day's end can overflow.
int wholeMinutes(const tyxString& text)
{
    const double value = text.toDouble();
    // Written as a negation so that NaN, for which each comparison is false, also gives 0.
    if (!(value > 0))
        return 0;
    // The cap comes before the cast, as converting a double too large for int is undefined. The
    // cast cuts fractions: 45.9 gives 45.
    return value >= 2 * minutesPerDay ? 2 * minutesPerDay : static_cast<int>(value);
}

// Integer division drops the remainder, so 50 becomes (50 + 14) / 15 * 15 = 60, while 45 stays 45.
int roundedUpToQuarters(int minutes) { return (minutes + quarter - 1) / quarter * quarter; }

// The booking as whole quarter-hours covering all of its time: a stored time off the
// quarter grid, or a length that is not a multiple of 15, still blocks every quarter it
// touches. false when it lies outside the day.
bool quarterSpan(const SlotBooking& booking, int& firstSlot, int& slotCount)
{
    if (booking.timeHHMM.length() != 4)
        return false;
    const long long start = static_cast<long long>(booking.timeHHMM.left(2).toLong()) * 60 +
                            booking.timeHHMM.right(2).toLong();
    const long long end = start + wholeMinutes(booking.lengthText);
    // A length of zero makes end equal to start, so such a booking blocks nothing.
    if (end <= start || end <= 0 || start >= minutesPerDay)
        return false;
    // A booking at 1010 for 25 minutes runs from minute 610 to 635: first is 610 / 15 = 40 and
    // last is (635 + 14) / 15 = 43, so three quarters are blocked, 1000 to 1045.
    const long long first = std::max<long long>(0, start / quarter);
    const long long last = std::min<long long>(tyxAppointmentUtil::slotCount, (end + quarter - 1) / quarter);
    firstSlot = static_cast<int>(first);
    slotCount = static_cast<int>(last - first);
    return slotCount > 0;
}

// The stylist's hours on the weekday: false when the stylist has a schedule but not for
// this day; true with empty times when there is no schedule at all.
bool workingHours(const SlotStylist& stylist, const tyxString& dayName, tyxString& start, tyxString& end)
{
    start = tyxString();
    end = tyxString();
    if (stylist.schedule.empty())
        return true;
    // The first row for the weekday wins. loadSlotStylists appends the newest rows first, so an
    // older row for the same day has no effect.
    for (const SlotWorkingDay& day : stylist.schedule)
        if (day.dayName.equalsIgnoreCase(dayName)) {
            start = day.startTime;
            end = day.endTime;
            return true;
        }
    return false;
}

} // namespace

std::vector<FreeTimeSlot> searchFreeTimeSlots(const std::vector<SlotStylist>& stylists,
                                              const FreeTimeSlotRequest& request, const SlotDayBookings& dayBookings)
{
    std::vector<FreeTimeSlot> slots;
    const int length = wholeMinutes(request.lengthText);
    if (stylists.empty() || length <= 0 || !isCalendarDate(request.fromDate))
        return slots;
    // The search needs whole quarters; the slot keeps the requested length.
    const int searchedLength = roundedUpToQuarters(length);

    tyxAppointmentUtil finder;
    for (const SlotStylist& stylist : stylists)
        finder.addSchedulee(stylist.key, stylist.name);

    tyxString day = request.fromDate;
    std::vector<SlotBooking> bookings;
    // YYYYMMDD texts sort as dates, so comparing the texts is enough to stop after ToDate. An
    // empty ToDate sorts before the first day, and then no day is searched.
    for (int done = 0; done < maximumSlotSearchDays && day.compareIgnoreCase(request.toDate) <= 0; ++done) {
        finder.clearBookings();
        int year = 0, month = 0, dayOfMonth = 0;
        splitDate(day, year, month, dayOfMonth);
        const tyxString dayName = dayOfWeekName(year, month, dayOfMonth);

        std::vector<const SlotStylist*> working;
        for (const SlotStylist& stylist : stylists) {
            tyxString start, end;
            // Done ahead of the day-off test, so a stylist who is off today gets the zero values
            // too.
            finder.setScheduleeValues(stylist.key, 0, 0, 0, 0);
            if (!workingHours(stylist, dayName, start, end))
                continue;
            working.push_back(&stylist);
            // With both times empty no working period is added, which is how a stylist without a
            // schedule is searched over the whole day.
            if (!start.isEmpty() || !end.isEmpty())
                finder.addWorkingPeriod(stylist.key, start, end);
        }

        bookings.clear();
        // Going on without the bookings could offer times that are taken. The slots of the days
        // before are still returned.
        if (!dayBookings(day, bookings))
            break;
        for (const SlotBooking& booking : bookings) {
            int first = 0, count = 0;
            // Quarter numbers turn back into a time: first 41 is hour 41 / 4 = 10 and minute 41 %
            // 4 * 15 = 15, and a count of 3 is 45 minutes.
            if (quarterSpan(booking, first, count))
                finder.addBookingEntry(booking.scheduleeId, first / 4, first % 4 * quarter, day, count * quarter);
        }

        finder.computeFreePeriods(day);
        for (const tyxAppointmentUtil::CFreePeriod& offer :
             finder.findAvailableSlots(request.stylistKey, request.fromTime, request.toTime, searchedLength)) {
            // A stylist with the day off and one without a schedule look the same to the finder,
            // as neither has a working period. Only this check against the working list keeps
            // offers for the day off out of the result.
            const bool worksToday = std::any_of(working.begin(), working.end(), [&](const SlotStylist* stylist) {
                return stylist->key.equalsIgnoreCase(offer.scheduleeId);
            });
            if (!worksToday)
                continue;
            FreeTimeSlot slot;
            slot.stylistKey = offer.scheduleeId;
            slot.stylistName = offer.scheduleeName;
            slot.date = day;
            slot.startHour = offer.startHour;
            slot.startMinute = offer.startMinute;
            // A request for 50 minutes is searched as 60 but offered as 50.
            slot.lengthMinutes = length;
            slots.push_back(std::move(slot));
        }

        // Should nextDay leave the text as it was, the same day would be searched again and its
        // slots added twice.
        const tyxString previous = day;
        nextDay(day);
        if (day == previous)
            break;
    }
    return slots;
}

std::vector<SlotStylist> loadSlotStylists(IDatabase* db, const tyxString& stylistKey)
{
    std::vector<SlotStylist> stylists;
    if (db == nullptr)
        return stylists;
    EmployeeRecord named;
    // A key that matches no employee falls to the query for all service stylists, but the search
    // still asks the finder for that key.
    if (!stylistKey.isEmpty() && named.findByUid(stylistKey) == 1) {
        stylists.push_back({named.tyxuid, named.FirstName + u" " + named.LastName, {}});
    } else {
        ReadOnlyCursor cursor;
        // In SQL a comparison with NULL is not true, so the IS NULL test is what keeps employees
        // with no isActive value.
        if (!cursor.execute(db->getNativeConnection(), db->getDatabaseType(),
                            u"SELECT tyxuid, FirstName, LastName FROM " + EmployeeRecord::getTableName() +
                                u" WHERE (isActive IS NULL OR isActive <> ?) AND IsServiceStaff = ? ORDER BY NativeID",
                            {tyxString(u"N"), tyxString(u"Y")}))
            return stylists;
        while (cursor.next())
            stylists.push_back({cursor.getFieldValueAt(0), cursor.getFieldValueAt(1) + u" " + cursor.getFieldValueAt(2), {}});
    }
    if (stylists.empty())
        return stylists;

    // Newest row first, as a look-up of one employee's day takes it.
    ReadOnlyCursor schedule;
    if (!schedule.execute(db->getNativeConnection(), db->getDatabaseType(),
                          u"SELECT EmployeeID, DayName, StartTime, EndTime FROM " +
                              EmployeeScheduleRecord::getTableName() +
                              u" WHERE (isActive IS NULL OR isActive <> ?)"
                              u" ORDER BY lastupdatedate DESC, lastupdatetime DESC, NativeID DESC",
                          {tyxString(u"N")}))
        return stylists;
    // One pass shares the rows out among the stylists; a row of an employee who is not in the list
    // is dropped. Appending keeps the newest-first order that workingHours depends on.
    while (schedule.next()) {
        const tyxString employee = schedule.getFieldValueAt(0);
        for (SlotStylist& stylist : stylists)
            if (stylist.key.equalsIgnoreCase(employee))
                stylist.schedule.push_back(
                    {schedule.getFieldValueAt(1), schedule.getFieldValueAt(2), schedule.getFieldValueAt(3)});
    }
    return stylists;
}

std::vector<FreeTimeSlot> findFreeTimeSlots(IDatabase* db, const FreeTimeSlotRequest& request)
{
    if (db == nullptr)
        return {};
    const std::vector<SlotStylist> stylists = loadSlotStylists(db, request.stylistKey);
    const tyxString dayStatement = u"SELECT ScheduleeID, AppointmentTime, AppointmentLengthInMinutes FROM " +
                                   AppointmentRecord::getTableName() +
                                   u" WHERE AppointmentDate = ? AND (isActive IS NULL OR isActive <> ?)";
    // The lambda holds db and dayStatement by reference, which is enough because the search calls
    // it only before it returns.
    return searchFreeTimeSlots(stylists, request, [&](const tyxString& date, std::vector<SlotBooking>& out) {
        ReadOnlyCursor cursor;
        if (!cursor.execute(db->getNativeConnection(), db->getDatabaseType(), dayStatement,
                            {date, tyxString(u"N")}))
            return false;
        while (cursor.next())
            out.push_back({cursor.takeFieldValueAt(0), cursor.takeFieldValueAt(1), cursor.takeFieldValueAt(2)});
        // The loop also ends when a read fails, so a partly read day must be reported as
        // unreadable; its missing bookings would otherwise look like free time.
        return !cursor.hasFailed();
    });
}

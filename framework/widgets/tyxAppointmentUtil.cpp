/*
 * Finds free appointment times by cutting a day into 96 quarter-hour slots. Marking a date fills
 * the busy flags and free runs of the schedulees, and the search for start times reads both, so it
 * answers for the date marked last. Bookings added afterwards do not count until a date is marked
 * again.
 */
#include "framework/widgets/tyxAppointmentUtil.h"

#include "framework/core/DateTimeText.h"

namespace {

// The two halves of an HHMM text as numbers (a half without leading digits reads 0).
void readHHMM(const tyxString& text, int& hours, int& minutes)
{
    hours = text.left(2).toLong();
    minutes = text.right(2).toLong();
}

// Rounds down to the quarter hour holding the time: 9:50 gives 9 * 4 + 50 / 15 = 39, the slot of
// 9:45. The hour is not checked, so a result can lie outside 0 to 95 and must be bounded before it
// indexes busy.
int slotOf(int hour, int minute) { return hour * 4 + minute / 15; }

// First and last slot a schedulee may be booked in; the whole day without a period.
void workingSlots(const tyxAppointmentUtil::CScheduleeDay& day, int& first, int& last)
{
    first = 0;
    last = tyxAppointmentUtil::slotCount - 1;
    if (day.fromHour == 0 && day.fromMinute == 0 && day.toHour == 0 && day.toMinute == 0)
        return;
    // 8:00 to 17:00 gives slots 32 to 67, the last one starting at 16:45. An end at or before the
    // start leaves last below first, and then no slot is free.
    first = slotOf(day.fromHour, day.fromMinute);
    last = slotOf(day.toHour, day.toMinute) - 1; // the end time itself is not worked, as a day's end
    if (first < 0)
        first = 0;
    if (last > tyxAppointmentUtil::slotCount - 1)
        last = tyxAppointmentUtil::slotCount - 1;
}

} // namespace

// The pointer goes into the schedulees vector, so a later addSchedulee may leave it dangling; use
// it at once and do not keep it.
tyxAppointmentUtil::CScheduleeDay* tyxAppointmentUtil::findSchedulee(const tyxString& id)
{
    for (CScheduleeDay& day : schedulees)
        if (day.id.equalsIgnoreCase(id))
            return &day;
    return nullptr;
}

// A repeated id, even in other case, is ignored and the first name stays.
void tyxAppointmentUtil::addSchedulee(const tyxString& id, const tyxString& name)
{
    if (findSchedulee(id) != nullptr)
        return;
    CScheduleeDay day;
    day.id = id;
    day.name = name;
    schedulees.push_back(std::move(day));
}

void tyxAppointmentUtil::setScheduleeValues(const tyxString& id, int fromHour, int fromMinute, int toHour,
                                            int toMinute)
{
    CScheduleeDay* day = findSchedulee(id);
    if (day == nullptr)
        return;
    // Four zeros put the schedulee back to the whole day.
    day->fromHour = fromHour;
    day->fromMinute = fromMinute;
    day->toHour = toHour;
    day->toMinute = toMinute;
}

void tyxAppointmentUtil::addWorkingPeriod(const tyxString& id, const tyxString& fromHHMM, const tyxString& toHHMM)
{
    if (fromHHMM.length() != 4 || toHHMM.length() != 4)
        return;
    int fromHour = 0, fromMinute = 0, toHour = 0, toMinute = 0;
    readHHMM(fromHHMM, fromHour, fromMinute);
    readHHMM(toHHMM, toHour, toMinute);
    setScheduleeValues(id, fromHour, fromMinute, toHour, toMinute);
}

// The schedulee need not exist yet: ids are looked up when a date is marked, and a booking whose
// id is unknown then is passed over.
void tyxAppointmentUtil::addBookingEntry(const tyxString& scheduleeId, int hour, int minute, const tyxString& date,
                                         int lengthMinutes)
{
    CBooking booking;
    booking.scheduleeId = scheduleeId;
    booking.startHour = hour;
    booking.startMinute = minute;
    booking.date = date;
    booking.lengthMinutes = lengthMinutes;
    bookings.push_back(std::move(booking));
}

void tyxAppointmentUtil::addBooking(const tyxString& scheduleeId, const tyxString& timeHHMM, const tyxString& date,
                                    int lengthMinutes)
{
    if (timeHHMM.length() != 4 || date.length() != 8)
        return;
    int hour = 0, minute = 0;
    readHHMM(timeHHMM, hour, minute);
    addBookingEntry(scheduleeId, hour, minute, date, lengthMinutes);
}

int tyxAppointmentUtil::quarterHourSlot(const tyxString& hhmm)
{
    if (hhmm.length() != 4)
        return -1;
    int hour = 0, minute = 0;
    readHHMM(hhmm, hour, minute);
    return slotOf(hour, minute);
}

int tyxAppointmentUtil::computeFreePeriods(const tyxString& date)
{
    for (CScheduleeDay& day : schedulees) {
        day.freePeriods.clear();
        day.busy.fill(0);
    }
    for (const CBooking& booking : bookings) {
        if (!booking.date.equalsIgnoreCase(date))
            continue;
        const int start = slotOf(booking.startHour, booking.startMinute);
        // A negative slot would index before the array; one past the day needs no test, as the
        // loop below stops at slotCount.
        if (start < 0)
            continue;
        CScheduleeDay* day = findSchedulee(booking.scheduleeId);
        if (day == nullptr)
            continue;
        const int last = start + booking.lengthMinutes / 15 - 1;
        for (int slot = start; slot <= last && slot < slotCount; ++slot)
            day->busy[static_cast<std::size_t>(slot)] = 1;
    }
    for (CScheduleeDay& day : schedulees) {
        int first = 0, last = 0;
        workingSlots(day, first, last);
        int runStart = -1;
        // Goes one step past the last slot, where free is false, so a run lasting to midnight is
        // closed too. With work from 8:00 to 12:00 and 45 minutes booked at 9:30, slots 38 to 40
        // are busy and the runs are 32 to 37 (8:00, 90 minutes) and 41 to 47 (10:15, 105 minutes).
        for (int slot = 0; slot <= slotCount; ++slot) {
            const bool free = slot < slotCount && slot >= first && slot <= last && day.busy[static_cast<std::size_t>(slot)] == 0;
            if (free && runStart < 0)
                runStart = slot;
            if (!free && runStart >= 0) {
                CFreePeriod period;
                period.scheduleeId = day.id;
                period.scheduleeName = day.name;
                period.startHour = runStart / 4;
                period.startMinute = (runStart % 4) * 15;
                period.lengthMinutes = (slot - runStart) * 15;
                day.freePeriods.push_back(std::move(period));
                runStart = -1;
            }
        }
    }
    return 1;
}

// Each offer is one possible start, so offers may overlap. An empty id asks for all schedulees.
// toHHMM bounds the start, not the end, and a start equal to it is left out.
std::vector<tyxAppointmentUtil::CFreePeriod> tyxAppointmentUtil::findAvailableSlots(const tyxString& scheduleeId,
                                                                                     const tyxString& fromHHMM,
                                                                                     const tyxString& toHHMM,
                                                                                     int lengthMinutes) const
{
    std::vector<CFreePeriod> offers;
    // A malformed fromHHMM gives -1 and sets no lower bound; a malformed toHHMM gives -1 and
    // yields no offers.
    const int fromSlot = quarterHourSlot(fromHHMM);
    const int toSlot = quarterHourSlot(toHHMM);
    const int needed = lengthMinutes / 15;
    for (const CScheduleeDay& day : schedulees) {
        if (!scheduleeId.isEmpty() && !day.id.equalsIgnoreCase(scheduleeId))
            continue;
        int first = 0, last = 0;
        workingSlots(day, first, last);
        // Slots outside the working period count as busy, as past the day's end.
        auto isBusy = [&](int slot) {
            return slot >= slotCount || slot < first || slot > last || day.busy[static_cast<std::size_t>(slot)] != 0;
        };
        for (const CFreePeriod& period : day.freePeriods) {
            if (period.lengthMinutes < lengthMinutes)
                continue;
            const int periodStart = slotOf(period.startHour, period.startMinute);
            int endHour = 0, endMinute = 0;
            addMinutesToTime(period.startHour, period.startMinute, period.lengthMinutes, endHour, endMinute);
            const int periodEnd = slotOf(endHour, endMinute);
            for (int v = periodStart > fromSlot ? periodStart : fromSlot; v < periodEnd; ++v) {
                if (v >= toSlot || v >= slotCount)
                    break;
                bool reachesBusy = false;
                for (int s = v; s < v + needed; ++s)
                    if (isBusy(s)) {
                        reachesBusy = true;
                        break;
                    }
                // Later starts in this run would reach the same busy slot. With 10:15 to 12:00
                // free, work ending at 12:00 and 60 minutes asked, starts 41 to 44 pass and 45
                // (11:15) reaches slot 48.
                if (reachesBusy)
                    break;
                CFreePeriod offer;
                offer.scheduleeId = day.id;
                offer.scheduleeName = day.name;
                offer.startHour = (v * 15) / 60;
                offer.startMinute = (v * 15) % 60;
                offer.lengthMinutes = lengthMinutes;
                offers.push_back(std::move(offer));
            }
        }
    }
    return offers;
}

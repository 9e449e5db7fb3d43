// The stylists' free-slot search over arbitrary request texts, schedules and stored
// bookings: no crash, at most 21 days read, in order and never past ToDate; each slot
// starts on a quarter inside its window and inside the stylist's hours of that weekday,
// ends by 24:00 and overlaps no booking of its stylist on its day.
#include "FuzzInput.h"

#include "app/modules/service/FreeTimeSlots.h"
#include "framework/core/DateTimeText.h"
#include "framework/widgets/tyxAppointmentUtil.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace {

// Builds stylists and a request from the input, runs the search, and checks each returned slot
// against limits worked out here again. The search asks for bookings through a callback, which
// draws them from the same input stream and records each day with its bookings. The checks
// afterwards rely on those records. Since all draws share one stream, adding or moving one changes
// how the rest of a saved input is decoded.
const char16_t* const dayNames[] = {u"Sunday", u"Monday", u"Tuesday", u"Wednesday", u"Thursday", u"Friday", u"Saturday"};

// A date: mostly a real one near the start of a month, sometimes any text.
tyxString dateText(FuzzInput& in)
{
    if (in.byte() % 4 == 0)
        return in.text();
    return makeYYYYMMDD(in.number(2020, 2030), in.number(1, 12), in.number(1, 31));
}

// A time: mostly a quarter of the day, sometimes any text.
tyxString timeText(FuzzInput& in)
{
    if (in.byte() % 3 == 0)
        return in.text();
    // Hour 24 can come with any quarter, and one time in eight 7 minutes push the time off the
    // grid, as in 45 + 7 = 52.
    return makeHHMM(in.number(0, 24), in.number(0, 3) * 15 + (in.byte() % 8 == 0 ? 7 : 0));
}

tyxString lengthText(FuzzInput& in)
{
    if (in.byte() % 4 == 0)
        return in.text();
    // The range takes in zero and negative lengths, for which no slot may be returned.
    return tyxString::fromInt(in.number(-15, 400));
}

long long clockMinutes(const tyxString& hhmm)
{
    // Reads the first two and last two characters, so callers must make sure of four: "0930" gives
    // 9 * 60 + 30 = 570.
    return static_cast<long long>(hhmm.left(2).toLong()) * 60 + hhmm.right(2).toLong();
}

// A stored length as the search reads it.
long long storedMinutes(const tyxString& text)
{
    // The negated test also turns NaN into 0. Capping at two days keeps the cast in range, and the
    // cast drops fractions, so 45.9 counts as 45.
    const double value = text.toDouble();
    if (!(value > 0))
        return 0;
    return value >= 2880 ? 2880 : static_cast<long long>(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    std::vector<SlotStylist> stylists;
    const int stylistCount = in.number(0, 3);
    for (int i = 0; i < stylistCount; ++i) {
        SlotStylist stylist;
        stylist.key = tyxString(u"S") + tyxString::fromInt(i);
        stylist.name = in.text();
        const int rows = in.number(0, 3);
        for (int r = 0; r < rows; ++r) {
            // 7 * 32 = 224 of the 256 values pick a weekday, 32 for each name; the rest give free
            // text. Rows may repeat a weekday.
            const std::uint8_t pick = in.byte();
            stylist.schedule.push_back(
                {pick < 7 * 32 ? tyxString(dayNames[pick % 7]) : in.text(), timeText(in), timeText(in)});
        }
        stylists.push_back(std::move(stylist));
    }

    FreeTimeSlotRequest request;
    const std::uint8_t who = in.byte() % 6;
    // Stylists are keyed "S0" to "S2" but asked for in lower case, so the search must ignore case.
    // An empty key asks for everyone, and "s3" matches nobody.
    request.stylistKey = who == 0 ? tyxString() : who <= 4 ? tyxString(u"s") + tyxString::fromInt(who - 1) : in.text();
    request.fromDate = dateText(in);
    // The fixed date lies after every year drawn for fromDate, which lets the search run up to its
    // day limit.
    request.toDate = in.byte() % 2 == 0 ? dateText(in) : makeYYYYMMDD(2031, 1, 1);
    request.fromTime = timeText(in);
    request.toTime = timeText(in);
    request.lengthText = lengthText(in);

    std::vector<tyxString> days;
    std::map<std::size_t, std::vector<SlotBooking>> bookingsOfDay;
    const std::vector<FreeTimeSlot> slots =
        searchFreeTimeSlots(stylists, request, [&](const tyxString& date, std::vector<SlotBooking>& out) {
            // Checked before the day is added, so the limit itself is still allowed.
            FUZZ_CHECK(days.size() < maximumSlotSearchDays);
            FUZZ_CHECK(date.compareIgnoreCase(request.toDate) <= 0);
            if (days.empty()) {
                FUZZ_CHECK(date == request.fromDate);
            } else {
                tyxString expected = days.back();
                nextDay(expected);
                FUZZ_CHECK(date == expected);
            }
            days.push_back(date);
            const int count = in.number(0, 6);
            for (int b = 0; b < count; ++b) {
                const std::uint8_t pick = in.byte() % 5;
                out.push_back({pick < 3 ? tyxString(u"s") + tyxString::fromInt(pick) : in.text(), timeText(in),
                               lengthText(in)});
            }
            // Filed under the day's index in days, and before the return, so a day answered with
            // false is still known to the checks below.
            bookingsOfDay[days.size() - 1] = out;
            return in.byte() != 0xff;
        });

    const long long length = storedMinutes(request.lengthText);
    const int fromSlot = tyxAppointmentUtil::quarterHourSlot(request.fromTime);
    const int toSlot = tyxAppointmentUtil::quarterHourSlot(request.toTime);
    for (const FreeTimeSlot& slot : slots) {
        std::size_t day = 0;
        // A slot on a date the callback was never asked for runs off the end and fails.
        while (day < days.size() && !(days[day] == slot.date))
            ++day;
        FUZZ_CHECK(day < days.size());
        FUZZ_CHECK(request.stylistKey.isEmpty() || slot.stylistKey.equalsIgnoreCase(request.stylistKey));
        FUZZ_CHECK(slot.lengthMinutes == length && length > 0);
        FUZZ_CHECK(slot.startMinute % 15 == 0 && slot.startMinute >= 0 && slot.startHour >= 0);
        const int startSlot = slot.startHour * 4 + slot.startMinute / 15;
        // The window limits the start only: toSlot is exclusive, and a slot may end after it.
        FUZZ_CHECK(startSlot >= fromSlot && startSlot < toSlot);
        const long long start = slot.startHour * 60LL + slot.startMinute;
        const long long end = start + length;
        FUZZ_CHECK(end <= 24 * 60);

        const SlotStylist* stylist = nullptr;
        for (const SlotStylist& s : stylists)
            if (s.key.equalsIgnoreCase(slot.stylistKey))
                stylist = &s;
        FUZZ_CHECK(stylist != nullptr);
        // A stylist without any schedule rows has no limit on hours.
        if (!stylist->schedule.empty()) {
            int year = 0, month = 0, dayOfMonth = 0;
            splitDate(slot.date, year, month, dayOfMonth);
            const tyxString weekday = dayOfWeekName(year, month, dayOfMonth);
            const SlotWorkingDay* hours = nullptr;
            // The first row for the weekday counts; later duplicates are ignored.
            for (const SlotWorkingDay& row : stylist->schedule)
                if (hours == nullptr && row.dayName.equalsIgnoreCase(weekday))
                    hours = &row;
            FUZZ_CHECK(hours != nullptr); // a weekday without a row is a day off
            if (hours->startTime.length() == 4 && hours->endTime.length() == 4) {
                // 0000 to 0000 stands for the whole day, so the hours check is skipped.
                const bool wholeDay = hours->startTime.left(2).toLong() == 0 && hours->startTime.right(2).toLong() == 0 &&
                                      hours->endTime.left(2).toLong() == 0 && hours->endTime.right(2).toLong() == 0;
                // The hours on the quarter grid, as the book keeps them.
                const long long firstQuarter = hours->startTime.left(2).toLong() * 4LL + hours->startTime.right(2).toLong() / 15;
                const long long endQuarter = hours->endTime.left(2).toLong() * 4LL + hours->endTime.right(2).toLong() / 15;
                if (!wholeDay) {
                    FUZZ_CHECK(startSlot >= firstQuarter);
                    // The length is rounded up to quarters and the end of hours down. With hours
                    // ending 17:50 (quarter 71), 50 minutes take 4 quarters, so 16:45 (quarter 67)
                    // is the last start that passes.
                    FUZZ_CHECK(startSlot + (length + 14) / 15 <= endQuarter);
                }
            }
        }

        for (const SlotBooking& booking : bookingsOfDay[day]) {
            if (!booking.scheduleeId.equalsIgnoreCase(slot.stylistKey) || booking.timeHHMM.length() != 4)
                continue;
            const long long bookedStart = clockMinutes(booking.timeHHMM);
            const long long bookedEnd = bookedStart + storedMinutes(booking.lengthText);
            // Touching ends are no overlap: a slot may start at 10:30 when a booking ends then.
            // The last test lets bookings of zero length block nothing.
            FUZZ_CHECK(end <= bookedStart || bookedEnd <= start || bookedEnd <= bookedStart);
        }
    }
    return 0;
}

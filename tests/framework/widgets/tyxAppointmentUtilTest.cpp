/*
 * Feeds schedulees, bookings and working periods into the finder and checks which quarter-hour
 * start times come back. Setup has to come first: computeFreePeriods turns the bookings of one
 * date into free periods, and findAvailableSlots then reads those, so a query before computing
 * yields an empty list. Results are flattened to short texts so that a failing case prints
 * readable times. Lengths count in whole quarters, with any remainder dropped, which many of the
 * expected lists depend on.
 */
#include "framework/widgets/tyxAppointmentUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The arguments of one addBooking call: time as HHMM, date as YYYYMMDD, length in minutes. Times
// and dates stay plain text so that a case can hold a malformed one.
struct Booking {
    const char16_t* schedulee;
    const char16_t* time;
    const char16_t* date;
    int length;
};

// "S1 09:00" per offer, in the order given.
std::vector<std::string> offersOf(const std::vector<tyxAppointmentUtil::CFreePeriod>& offers)
{
    std::vector<std::string> texts;
    char buffer[32];
    for (const auto& offer : offers) {
        // The leading space parts the id from the time, and the zero padding makes 9:5 come out as
        // 09:05, the spelling series() uses.
        std::snprintf(buffer, sizeof buffer, " %02d:%02d", offer.startHour, offer.startMinute);
        texts.push_back(offer.scheduleeId.toUtf8() + buffer);
    }
    return texts;
}

// Builds the expected list for a single schedulee. A case that mixes schedulees has to spell its
// list out.
std::vector<std::string> series(const char* schedulee, const std::vector<const char*>& times)
{
    std::vector<std::string> texts;
    for (const char* time : times)
        texts.push_back(std::string(schedulee) + " " + time);
    return texts;
}

// The date being computed. A case that wants a booking to be left out uses the day after.
constexpr const char16_t* day = u"20270315";

TEST(FreeIntervalFinder, OffersStartTimesAroundTheBookings)
{
    struct Case {
        const char* name;
        std::vector<Booking> bookings;
        const char16_t* schedulee;
        const char16_t* from;
        const char16_t* to;
        int length;
        std::vector<std::string> offers;
    };
    // Worked example for the second case: 30 minutes need two free quarters, and the booking takes
    // 10:00 to 11:00. A start at 09:30 uses 09:30 and 09:45 and fits; 09:45 would need 10:00 too,
    // so the next offer is 11:00. With 20 minutes, 20 / 15 gives one quarter, so 09:45 is offered.
    // Near midnight 23:30 is the last start for 30 minutes, as 23:45 would need a quarter of the
    // next day.
    const std::vector<Case> cases = {
        {"no bookings",
         {},
         u"S1",
         u"0900",
         u"1000",
         30,
         series("S1", {"09:00", "09:15", "09:30", "09:45"})},
        {"a booking at 10:00 for an hour blocks 09:45 for half an hour",
         {{u"S1", u"1000", day, 60}},
         u"s1",
         u"0900",
         u"1200",
         30,
         series("S1", {"09:00", "09:15", "09:30", "11:00", "11:15", "11:30", "11:45"})},
        {"a 20-minute request needs one quarter",
         {{u"S1", u"1000", day, 60}},
         u"S1",
         u"0930",
         u"1200",
         20,
         series("S1", {"09:30", "09:45", "11:00", "11:15", "11:30", "11:45"})},
        {"a booking of 20 minutes blocks its first quarter only",
         {{u"S1", u"0915", day, 20}},
         u"S1",
         u"0900",
         u"1000",
         15,
         series("S1", {"09:00", "09:30", "09:45"})},
        {"a booking of 10 minutes blocks nothing",
         {{u"S1", u"0915", day, 10}},
         u"S1",
         u"0900",
         u"0930",
         15,
         series("S1", {"09:00", "09:15"})},
        {"a booking on another date changes nothing",
         {{u"S1", u"0900", u"20270316", 60}},
         u"S1",
         u"0900",
         u"0930",
         15,
         series("S1", {"09:00", "09:15"})},
        {"a booking of another or unknown schedulee changes nothing",
         {{u"S2", u"0900", day, 60}, {u"S9", u"0900", day, 60}},
         u"S1",
         u"0900",
         u"0930",
         15,
         series("S1", {"09:00", "09:15"})},
        {"the window's end is exclusive, the appointment may run past it",
         {},
         u"S1",
         u"1630",
         u"1700",
         60,
         series("S1", {"16:30", "16:45"})},
        {"nothing runs past the day's end", {}, u"S1", u"2300", u"2359", 30, series("S1", {"23:00", "23:15", "23:30"})},
        {"an invalid window end offers nothing", {}, u"S1", u"0900", u"170", 30, {}},
        {"all schedulees in order",
         {{u"S1", u"0900", day, 15}},
         u"",
         u"0900",
         u"0930",
         15,
         {"S1 09:15", "S2 09:00", "S2 09:15"}},
        {"a malformed booking time or date is ignored",
         {{u"S1", u"900", day, 60}, {u"S1", u"0900", u"2027031", 60}},
         u"S1",
         u"0900",
         u"0930",
         15,
         series("S1", {"09:00", "09:15"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new finder per case, so no booking carries over into the next one.
        tyxAppointmentUtil finder;
        finder.addSchedulee(u"S1", u"Ana");
        finder.addSchedulee(u"S2", u"Ben");
        for (const Booking& b : c.bookings)
            finder.addBooking(b.schedulee, b.time, b.date, b.length);
        EXPECT_TRUE(finder.findAvailableSlots(c.schedulee, c.from, c.to, c.length).empty()) << "nothing before computing";
        // The result is 1 for every case, including those whose bookings are malformed or name an
        // unknown schedulee.
        EXPECT_EQ(finder.computeFreePeriods(day), 1);
        EXPECT_EQ(offersOf(finder.findAvailableSlots(c.schedulee, c.from, c.to, c.length)), c.offers);
    }
}

TEST(FreeIntervalFinder, OffersOnlyInsideTheWorkingPeriod)
{
    struct Case {
        const char* name;
        const char16_t* workFrom;
        const char16_t* workTo;
        const char16_t* from;
        const char16_t* to;
        int length;
        std::vector<std::string> offers;
    };
    // Unlike the end of the search window, the end of the working period limits the whole
    // appointment. In 10:00 to 11:00 a 30-minute request can start at 10:30 but not at 10:45,
    // which would end at 11:15.
    const std::vector<Case> cases = {
        {"a window around the hours", u"1000", u"1100", u"0900", u"1200", 30,
         series("S1", {"10:00", "10:15", "10:30"})},
        {"the end time itself is not worked", u"1000", u"1100", u"1045", u"1200", 15, series("S1", {"10:45"})},
        {"an appointment must end by the period's end", u"1000", u"1100", u"1000", u"1200", 60, series("S1", {"10:00"})},
        {"a malformed period is ignored (whole day)", u"100", u"1100", u"0900", u"0930", 15,
         series("S1", {"09:00", "09:15"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tyxAppointmentUtil finder;
        finder.addSchedulee(u"S1", u"Ana");
        finder.setScheduleeValues(u"S1", 0, 0, 0, 0);
        finder.addWorkingPeriod(u"S1", c.workFrom, c.workTo);
        // Runs after the working period is added, because the offers come from what is computed
        // here.
        finder.computeFreePeriods(day);
        EXPECT_EQ(offersOf(finder.findAvailableSlots(u"S1", c.from, c.to, c.length)), c.offers);
    }
}

TEST(FreeIntervalFinder, FreePeriodsAndSchedulees)
{
    tyxAppointmentUtil finder;
    finder.addSchedulee(u"S1", u"Ana");
    // Ids match without regard to case, so this is a duplicate: no second entry appears and the
    // first name stays.
    finder.addSchedulee(u"s1", u"Other");
    ASSERT_EQ(finder.getSchedulees().size(), 1u);
    EXPECT_EQ(finder.getSchedulees()[0].name.toUtf8(), "Ana");
    finder.computeFreePeriods(day);
    ASSERT_EQ(finder.getSchedulees()[0].freePeriods.size(), 1u);
    // With no booking the day is one period of 24 * 60 minutes.
    EXPECT_EQ(finder.getSchedulees()[0].freePeriods[0].lengthMinutes, 1440);

    finder.addBookingEntry(u"S1", 10, 0, day, 40); // two slots
    finder.addBookingEntry(u"S1", 23, 30, day, 120); // stops at the day's end
    // Computing again must replace the earlier result. If it appended, the 1440-minute period
    // would still be in the list.
    finder.computeFreePeriods(day);
    const auto& periods = finder.getSchedulees()[0].freePeriods;
    ASSERT_EQ(periods.size(), 2u);
    // Midnight to 10:00 is 600 minutes. The 40-minute booking blocks two quarters, so the next
    // period starts at 10:30 and runs to 23:30, 780 minutes. Nothing follows, as the last booking
    // reaches midnight.
    EXPECT_EQ(periods[0].lengthMinutes, 600);
    EXPECT_EQ(periods[1].startHour, 10);
    EXPECT_EQ(periods[1].startMinute, 30);
    EXPECT_EQ(periods[1].lengthMinutes, 780);

    finder.clearBookings();
    EXPECT_TRUE(finder.getBookings().empty());
    // 9 * 4 + 59 / 15 = 39, so minutes are cut down to their quarter. A text without four digits
    // gives -1.
    EXPECT_EQ(tyxAppointmentUtil::quarterHourSlot(u"0959"), 39);
    EXPECT_EQ(tyxAppointmentUtil::quarterHourSlot(u"959"), -1);
}

} // namespace

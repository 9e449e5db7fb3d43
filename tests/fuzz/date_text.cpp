// Date and time texts: every helper taking a date or time text takes any text (the
// sanitizers catch a read outside it); a real calendar date steps a day forward and back
// to itself, counts the days it was moved, and survives its display form.
#include "FuzzInput.h"

#include "framework/core/DateTimeText.h"

namespace {

void anyText(const tyxString& a, const tyxString& b, int count)
{
    (void)formatDateForDisplay(a);
    (void)formatTimestampForDisplay(a);
    (void)parseDisplayDate(a);
    (void)parseDateText(a);
    (void)formatTime(a, b);
    (void)formatHHMM(a);
    int year = 0, month = 0, day = 0, hours = 0, minutes = 0, seconds = 0, days = 0;
    splitDate(a, year, month, day);
    splitHHMM(a, hours, minutes);
    parseTimeText(a, hours, minutes);
    tyxString stepped = a;
    previousDay(stepped);
    nextDay(stepped);
    subtractDays(stepped, count);
    addDays(stepped, count);
    (void)daysBetween(a, b);
    (void)daysBetween(b, a);
    (void)secondsBetween(a, b, b, a);
    (void)secondsBetween(b, a, a, b);
    timeBetween(a, b, b, a, hours, minutes, seconds, days);
}

void realDate(int year, int month, int day, int count)
{
    const tyxString date = makeYYYYMMDD(year, month, day);
    FUZZ_CHECK(date.length() == 8);
    int y = 0, m = 0, d = 0;
    splitDate(date, y, m, d);
    FUZZ_CHECK(y == year && m == month && d == day);

    tyxString moved = date;
    nextDay(moved);
    FUZZ_CHECK(daysBetween(date, moved) == 1);
    previousDay(moved);
    FUZZ_CHECK(moved == date);
    previousDay(moved);
    if (year > 1900 || month > 1 || day > 1)
        FUZZ_CHECK(daysBetween(moved, date) == 1);
    nextDay(moved);
    FUZZ_CHECK(moved == date);

    addDays(moved, count);
    if (moved.length() == 8)
        FUZZ_CHECK(daysBetween(date, moved) == count);
    subtractDays(moved, count);
    FUZZ_CHECK(moved == date);

    const tyxString shown = formatDateForDisplay(date);
    FUZZ_CHECK(parseDisplayDate(shown) == date);
    FUZZ_CHECK(parseDateText(shown) == date);
    FUZZ_CHECK(parseDateText(date) == date);
    FUZZ_CHECK(formatDateForDisplay(shown) == shown);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const int year = input.number(1900, 9998);
    const int month = input.number(1, 12);
    const int day = input.number(1, daysInMonth(year, month));
    // Steps are one day each: a few weeks cross month and year ends often enough.
    const int count = input.number(0, 40);
    realDate(year, month, day, count);

    const tyxString a = input.units();
    const tyxString b = input.text();
    anyText(a, b, count);
    anyText(utf8ToWide(input.rest()), a, count % 3);
    return 0;
}

/*
 * Pins down the text forms and the calendar arithmetic of the date and time functions, mostly
 * through tables of inputs and expected results. Stored dates are plain digits, YYYYMMDD with an
 * optional time after them, while display dates are MM/DD/YYYY with an optional -HH:MM:SS. Much of
 * each table is about malformed input, because the functions answer it differently: some return
 * the text unchanged, some clear the output and some give zeros. Checks that depend on the clock
 * compare two readings or look only at lengths and digits.
 */
#include "framework/core/DateTimeText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TextCase {
    const char16_t* input;
    const char16_t* expected;
};

// Takes a plain function pointer, so its type also picks the one-argument overload of
// parseDateText and parseDisplayDate, which have a two-argument form as well.
void expectEach(const std::vector<TextCase>& cases, tyxString (*function)(const tyxString&))
{
    for (const TextCase& c : cases) {
        SCOPED_TRACE(tyxString(c.input).toUtf8());
        EXPECT_EQ(function(c.input), c.expected);
    }
}

} // namespace

// The length decides the form: 8 digits give the date, 12 add hours and minutes, 14 add seconds.
// With 17 digits, milliseconds included, only the date is shown. The other lengths tested come
// back unchanged.
TEST(DateTimeTextTest, FormatDateForDisplayFollowsLengthAndOrder)
{
    expectEach({{u"20240305", u"03/05/2024"},
                {u"202403051405", u"03/05/2024-14:05"},
                {u"20240305140530", u"03/05/2024-14:05:30"},
                {u"20240305140530123", u"03/05/2024"},
                {u"03/05/2024", u"03/05/2024"},
                {u"2024", u"2024"},
                {u"2024030", u"2024030"}},
               formatDateForDisplay);
}

// The year is judged before the length: "1899" shows today, although "2024", just as short, is
// returned as it stands in the test above.
TEST(DateTimeTextTest, EmptyOrOldDateShowsToday)
{
    for (const char16_t* text : {u"", u"18991231", u"1899"}) {
        SCOPED_TRACE(tyxString(text).toUtf8());
        EXPECT_EQ(formatDateForDisplay(text), todayForDisplay());
    }
    // 1900 is the first year that is shown as itself.
    EXPECT_EQ(formatDateForDisplay(u"19000101"), u"01/01/1900");
}

// Differs from formatDateForDisplay for 17 digits: the time is kept here and only the milliseconds
// are dropped. Text of 13 digits is one short of a timestamp and comes back unchanged.
TEST(DateTimeTextTest, TimestampDisplayAlwaysMonthFirst)
{
    expectEach({{u"20240305140530", u"03/05/2024-14:05:30"},
                {u"20240305140530999", u"03/05/2024-14:05:30"},
                {u"2024030514053", u"2024030514053"},
                {u"03/05/2024-14:05:30", u"03/05/2024-14:05:30"}},
               formatTimestampForDisplay);
}

// The display form needs two digits for month and day, so "3/5/2024" is not converted but returned
// as typed.
TEST(DateTimeTextTest, ParseDisplayDate)
{
    expectEach({{u"03/05/2024", u"20240305"}, {u"3/5/2024", u"3/5/2024"}, {u"", u""}}, parseDisplayDate);
}

// 3/5/2024 is read month first, as March 5. In 2024-25-12 the 25 cannot be a month, so it becomes
// the day and the result is 20241225. Where neither reading works, as in 13/14/2024, the text
// comes back unchanged; a bare "2024" gives empty text instead.
TEST(DateTimeTextTest, ParseDateTextAcceptsUsualForms)
{
    expectEach({{u"3/5/2024", u"20240305"},
                {u"25.12.2024", u"20241225"},
                {u"2024-12-25", u"20241225"},
                {u"2024-25-12", u"20241225"},
                {u"13/14/2024", u"13/14/2024"},
                {u"2024-13-14", u"2024-13-14"},
                {u"1/2/24", u"1/2/24"},
                {u"20241225", u"20241225"},
                {u"2024", u""},
                {u"12/2024", u"12/2024"},
                {u"none", u"none"}},
               parseDateText);
}

TEST(DateTimeTextTest, TypedDatesMustBeRealCalendarDays)
{
    struct Case {
        const char16_t* typed;
        const char16_t* date; // nullptr: refused
    };
    // An overlong part is refused even if its value would fit: 00012/0031/2024 is not taken as
    // December 31. The month of twenty nines is larger than a 64-bit integer can hold and must be
    // refused too, not wrapped into some small number.
    const Case cases[] = {
        {u"31/02/2026", nullptr},   {u"12/31/99999", nullptr}, {u"2/29/2023", nullptr}, {u"2/29/2024", u"20240229"},
        {u"0/5/2024", nullptr},     {u"5/0/2024", nullptr},    {u"20260231", nullptr},  {u"20261301", nullptr},
        {u"18991231", nullptr},     {u"31.12.2026", u"20261231"}, {u"2026-04-31", nullptr},
        {u"00012/0031/2024", nullptr}, {u"99999999999999999999/1/2024", nullptr}, {u"", nullptr}, {u"none", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.typed).toUtf8());
        // Starts filled, so a refused date proves that the output is cleared and not merely left
        // alone.
        tyxString date(u"old");
        EXPECT_EQ(parseDateText(c.typed, date), c.date != nullptr);
        EXPECT_EQ(date, c.date ? tyxString(c.date) : tyxString());
        // The one-result form never gives an impossible date either.
        const tyxString single = parseDateText(c.typed);
        // On refusal this form may hand back the typed text, so the check is that the result is no
        // calendar date, not that it is empty.
        EXPECT_TRUE(c.date ? single == c.date : !isCalendarDate(single)) << single.toUtf8();
    }
    const Case display[] = {
        {u"03/05/2024", u"20240305"}, {u"02/31/2026", nullptr}, {u"13/01/2026", nullptr},
        {u"03-05-2024", nullptr},     {u"ab/cd/efgh", nullptr}, {u"3/5/2024", nullptr},
    };
    for (const Case& c : display) {
        SCOPED_TRACE(tyxString(c.typed).toUtf8());
        tyxString date(u"old");
        EXPECT_EQ(parseDisplayDate(c.typed, date), c.date != nullptr);
        EXPECT_EQ(date, c.date ? tyxString(c.date) : tyxString());
        // The one-result form cannot report a refusal: it returns the typed text itself, and a
        // caller who needs to know must use the two-argument form.
        EXPECT_EQ(parseDisplayDate(c.typed), c.date ? tyxString(c.date) : tyxString(c.typed));
    }
}

TEST(DateTimeTextTest, TimeTexts)
{
    struct Case {
        const char16_t* hours;
        const char16_t* minutes;
        const char16_t* expected;
    };
    // Each part is brought to two digits from the right: "5" becomes "05", "123" keeps "23" and
    // "0005" keeps "05". Missing hours count as 00.
    for (const Case& c : std::vector<Case>{{u"9", u"5", u"09:05"}, {u"", u"123", u"00:23"}, {u"14", u"0005", u"14:05"}}) {
        SCOPED_TRACE(tyxString(c.expected).toUtf8());
        EXPECT_EQ(formatTime(c.hours, c.minutes), c.expected);
    }
    // Three digits are read as one hour digit and two minute digits, so "905" is 09:05. Seconds
    // after the fourth digit are dropped.
    expectEach({{u"905", u"09:05"}, {u"", u"00:00"}, {u"143059", u"14:30"}, {u"1430", u"14:30"}}, formatHHMM);
    EXPECT_EQ(makeHHMM(7, 5), u"0705");
    // The hour is not checked or wrapped, in line with addMinutesToTime, which can give hour 24.
    EXPECT_EQ(makeHHMM(24, 10), u"2410");
}

TEST(DateTimeTextTest, SplittingGivesZeroForMalformedText)
{
    struct Case {
        const char16_t* text;
        int year, month, day;
    };
    for (const Case& c : std::vector<Case>{{u"20240305", 2024, 3, 5}, {u"2024030", 0, 0, 0}, {u"", 0, 0, 0}}) {
        SCOPED_TRACE(tyxString(c.text).toUtf8());
        // Starting at -1 shows that malformed text sets all three outputs to 0 and does not leave
        // them untouched.
        int year = -1, month = -1, day = -1;
        splitDate(c.text, year, month, day);
        EXPECT_EQ(year, c.year);
        EXPECT_EQ(month, c.month);
        EXPECT_EQ(day, c.day);
    }
    struct TimeCase {
        const char16_t* text;
        int hours, minutes;
    };
    // Exactly four digits are needed: "930" is not read as 9:30 but gives 0 and 0, unlike in
    // formatHHMM.
    for (const TimeCase& c : std::vector<TimeCase>{{u"0930", 9, 30}, {u"930", 0, 0}, {u"09300", 0, 0}}) {
        SCOPED_TRACE(tyxString(c.text).toUtf8());
        int hours = -1, minutes = -1;
        splitHHMM(c.text, hours, minutes);
        EXPECT_EQ(hours, c.hours);
        EXPECT_EQ(minutes, c.minutes);
    }
    // This parser splits at the colon instead of counting digits, so a lone "7" is seven o'clock.
    // A third part is ignored, and parts that are not numbers count as 0.
    for (const TimeCase& c : std::vector<TimeCase>{{u"09:05", 9, 5}, {u"7", 7, 0}, {u"", 0, 0}, {u"x:y", 0, 0}, {u"10:30:15", 10, 30}}) {
        SCOPED_TRACE(tyxString(c.text).toUtf8());
        int hours = -1, minutes = -1;
        parseTimeText(c.text, hours, minutes);
        EXPECT_EQ(hours, c.hours);
        EXPECT_EQ(minutes, c.minutes);
    }
}

TEST(DateTimeTextTest, MinuteArithmeticDoesNotWrap)
{
    int hours = 0, minutes = 0;
    EXPECT_EQ(addMinutesToTime(23, 50, 20, hours, minutes), 1);
    // 23:50 plus 20 minutes is 24:10, not 00:10, so the caller can still see that midnight was
    // passed.
    EXPECT_EQ(hours, 24);
    EXPECT_EQ(minutes, 10);
    addMinutesToTime(10, 0, -30, hours, minutes);
    // 10:00 less 30 minutes is 9:30, or 9 * 60 + 30 = 570. Checking the total leaves open how the
    // function splits it into hours and minutes.
    EXPECT_EQ(hours * 60 + minutes, 570);
    int between = 0;
    minutesBetween(9, 45, 8, 30, between);
    // The result is signed, second time minus first: 8:30 is 510 minutes and 9:45 is 585, so 510 -
    // 585 = -75.
    EXPECT_EQ(between, -75);
}

TEST(DateTimeTextTest, CalendarRules)
{
    struct Case {
        int year, month, length;
    };
    // 1900 divides by 100 but not by 400, so its February has 28 days, while 2000 divides by 400
    // and has 29. A month outside 1 to 12 has length 0.
    for (const Case& c : std::vector<Case>{{2024, 2, 29}, {2023, 2, 28}, {1900, 2, 28}, {2000, 2, 29}, {2024, 4, 30},
                                           {2024, 12, 31}, {2024, 0, 0}, {2024, 13, 0}}) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
        EXPECT_EQ(daysInMonth(c.year, c.month), c.length);
    }
    struct Valid {
        int year, month, day;
        bool valid;
    };
    // Day 0 passes this check, so a true result alone does not prove a real calendar day. Years
    // before 1900 fail, the same limit as in the display functions.
    for (const Valid& c : std::vector<Valid>{{2024, 2, 29, true}, {2023, 2, 29, false}, {1899, 1, 1, false},
                                             {2024, 4, 0, true}, {2024, 4, 31, false}, {2024, 13, 1, false}, {2024, 4, -1, false}}) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
        EXPECT_EQ(isValidDate(c.year, c.month, c.day), c.valid);
    }
}

TEST(DateTimeTextTest, Weekdays)
{
    EXPECT_EQ(dayOfWeekName(2024, 3, 5), u"Tuesday");
    EXPECT_EQ(dayOfWeekName(2000, 1, 1), u"Saturday");
    EXPECT_EQ(dayOfWeekName(2023, 12, 31), u"Sunday");
    // March 1, 2024 was a Friday, which is 5. The last argument does not move the answer, as days
    // 1 and 31 give the same, but it must be a day the month has: February 30 and day 0 give -1.
    EXPECT_EQ(firstWeekdayOfMonth(2024, 3, 1), 5);
    EXPECT_EQ(firstWeekdayOfMonth(2024, 3, 31), 5);
    EXPECT_EQ(firstWeekdayOfMonth(2024, 2, 30), -1);
    EXPECT_EQ(firstWeekdayOfMonth(2024, 2, 0), -1);
    EXPECT_EQ(firstWeekdayOfMonth(2024, 13, 1), -1);
}

TEST(DateTimeTextTest, StepsAcrossMonthAndYearEnds)
{
    struct Case {
        const char16_t* date;
        const char16_t* previous;
        const char16_t* next;
    };
    for (const Case& c : std::vector<Case>{{u"20240301", u"20240229", u"20240302"},
                                           {u"20230301", u"20230228", u"20230302"},
                                           {u"20240101", u"20231231", u"20240102"},
                                           {u"20231231", u"20231230", u"20240101"},
                                           {u"20240229", u"20240228", u"20240301"},
                                           {u"20240430", u"20240429", u"20240501"}}) {
        SCOPED_TRACE(tyxString(c.date).toUtf8());
        tyxString date = c.date;
        previousDay(date);
        EXPECT_EQ(date, c.previous);
        // previousDay changed the date in place, so the start value is needed again.
        date = c.date;
        nextDay(date);
        EXPECT_EQ(date, c.next);
    }
    tyxString date = u"20240115";
    addDays(date, 0);
    EXPECT_EQ(date, u"20240115");
    // A negative count is ignored, not turned into a step back; subtractDays is there for that.
    addDays(date, -3);
    EXPECT_EQ(date, u"20240115");
    // The way from January 15, 2024 passes February 29, so it takes 366 days to reach the same day
    // of 2025.
    addDays(date, 366);
    EXPECT_EQ(date, u"20250115");
    // Continues from 20250115: 15 days back is December 31, and 31 more is November 30.
    subtractDays(date, 46);
    EXPECT_EQ(date, u"20241130");
    // A date that cannot be read is left as it was, so the caller gets no sign of the failure.
    for (const char16_t* bad : {u"", u"2024", u"20241315"}) {
        tyxString text = bad;
        nextDay(text);
        EXPECT_EQ(text, bad);
    }
}

// The result is 0 for equal dates, for a second date before the first, for a year before 1900 and
// for malformed text, so 0 does not tell these apart. February 28 to March 1, 2024 is 2 because of
// the leap day.
TEST(DateTimeTextTest, DaysBetween)
{
    struct Case {
        const char16_t* from;
        const char16_t* to;
        int days;
    };
    for (const Case& c : std::vector<Case>{{u"20240101", u"20240102", 1},
                                           {u"20231231", u"20240101", 1},
                                           {u"20240102", u"20240101", 0},
                                           {u"20240101", u"20240101", 0},
                                           {u"18991231", u"19000102", 0},
                                           {u"20230101", u"20240101", 365},
                                           {u"20240101", u"20250101", 366},
                                           {u"20240228", u"20240301", 2},
                                           {u"2024010", u"20240102", 0}}) {
        SCOPED_TRACE(tyxString(c.from).toUtf8() + " " + tyxString(c.to).toUtf8());
        EXPECT_EQ(daysBetween(c.from, c.to), c.days);
    }
}

TEST(DateTimeTextTest, SecondsAndTimeBetween)
{
    struct Case {
        const char16_t* date1;
        const char16_t* time1;
        const char16_t* date2;
        const char16_t* time2;
        long long seconds;
    };
    // Times of four and six digits may be mixed, and missing seconds count as 0: 1000 to 103015 is
    // 30 * 60 + 15 = 1815. On one date an earlier second time gives a negative result, but a
    // second date before the first gives 0, and so does a time of two digits.
    for (const Case& c : std::vector<Case>{{u"20240101", u"2300", u"20240102", u"0100", 7200},
                                           {u"20240101", u"1000", u"20240101", u"0930", -1800},
                                           {u"20240101", u"100000", u"20240101", u"103015", 1815},
                                           {u"20240101", u"1000", u"20240101", u"103015", 1815},
                                           {u"20240101", u"103015", u"20240101", u"1100", 1785},
                                           {u"20240102", u"1000", u"20240101", u"1100", 0},
                                           {u"20240101", u"10", u"20240101", u"1100", 0},
                                           {u"20240101", u"100000", u"20240101", u"11", 0},
                                           {u"2024011", u"1000", u"20240101", u"1100", 0}}) {
        SCOPED_TRACE(tyxString(c.time1).toUtf8() + " " + tyxString(c.time2).toUtf8());
        EXPECT_EQ(secondsBetween(c.date1, c.time1, c.date2, c.time2), c.seconds);
    }
    int hours = -1, minutes = -1, seconds = -1, days = -1;
    // Two days and one and a half hours are reported as 2 * 24 + 1 = 49 hours; the days stay
    // inside the hours and the days output is set to 0.
    timeBetween(u"20240101", u"080000", u"20240103", u"093005", hours, minutes, seconds, days);
    EXPECT_EQ(hours, 49);
    EXPECT_EQ(minutes, 30);
    EXPECT_EQ(seconds, 5);
    EXPECT_EQ(days, 0);
}

TEST(DateTimeTextTest, ClockFormsAgreeWithEachOther)
{
    const tyxString stamp = nowStampMillis();
    // 17 is 8 digits of date, 6 of time and 3 of milliseconds.
    ASSERT_EQ(stamp.length(), 17);
    for (int i = 0; i < stamp.length(); ++i)
        EXPECT_TRUE(isDigit(stamp.charAt(i))) << i;
    EXPECT_EQ(nowStamp().length(), 14);
    EXPECT_EQ(nowHHMMSS().length(), 6);
    EXPECT_EQ(nowHHMMSSmmm().length(), 9);
    const tyxString before = todayYYYYMMDD();
    int year = 0, month = 0, day = 0;
    getTodayParts(year, month, day);
    const tyxString after = todayYYYYMMDD();
    // The date may turn over between the readings, so it must be one of the two.
    const tyxString parts = makeYYYYMMDD(year, month, day);
    EXPECT_TRUE(parts == before || parts == after);
    EXPECT_TRUE(isValidDate(year, month, day));
    EXPECT_EQ(todayForDisplay().length(), 10);
    // 10 characters of date, the dash and 8 characters of time make 19.
    EXPECT_EQ(nowForDisplay().length(), 19);
}

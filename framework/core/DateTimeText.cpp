/*
 * Turns clock readings and typed or displayed dates into fixed-position digit text and back, and
 * does calendar arithmetic on that text. Dates are cut by position, with year, month and day from
 * left to right, so comparing two eight-digit texts also compares the days; the range checks and
 * differences rely on this. Display and parsing both ask the application for its date-part order,
 * so a text must be parsed under the order it was shown in. Parsed dates are accepted only after
 * passing isCalendarDate. Nothing is kept between calls.
 */
#include "framework/core/DateTimeText.h"

#include "framework/core/tyxApplication.h"

#include <cmath>
#include <ctime>
#include <vector>

namespace {

struct LocalMoment {
    int year = 0;
    int month = 0;
    int day = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int millis = 0;
};

LocalMoment localNow()
{
    // Stays all zeros when the clock cannot be read or converted, so callers then see year 0,
    // month 0 and day 0.
    LocalMoment moment;
    timespec now {};
    std::tm local {};
    if (clock_gettime(CLOCK_REALTIME, &now) != 0 || !localtime_r(&now.tv_sec, &local))
        return moment;
    // The C library counts years from 1900 and months from 0: 124 and 2 become 2024 and 3.
    moment.year = local.tm_year + 1900;
    moment.month = local.tm_mon + 1;
    moment.day = local.tm_mday;
    moment.hours = local.tm_hour;
    moment.minutes = local.tm_min;
    moment.seconds = local.tm_sec;
    // Whole milliseconds, cut and not rounded: 987654321 nanoseconds give 987, so the value stays
    // within three digits.
    moment.millis = static_cast<int>(now.tv_nsec / 1000000);
    return moment;
}

// A number without padding, then "0" in front of a single digit.
tyxString twoDigits(int value)
{
    // Pads only, never cuts: 7 becomes "07", 123 stays "123".
    tyxString text = tyxString::fromInt(value);
    if (text.length() == 1)
        text = u"0" + text;
    return text;
}

tyxString threeDigits(int value)
{
    tyxString text = tyxString::fromInt(value);
    if (text.length() == 1)
        text = u"00" + text;
    else if (text.length() == 2)
        text = u"0" + text;
    return text;
}

tyxString dateOf(const LocalMoment& moment) { return makeYYYYMMDD(moment.year, moment.month, moment.day); }

tyxString timeOf(const LocalMoment& moment)
{
    return twoDigits(moment.hours) + twoDigits(moment.minutes) + twoDigits(moment.seconds);
}

bool isYearPart(const tyxString& name) { return name.equalsIgnoreCase(u"YEAR"); }
bool isMonthPart(const tyxString& name) { return name.equalsIgnoreCase(u"MONTH"); }

// Joins YYYY, MM and DD with "/" in the application's date-part order.
tyxString joinInDisplayOrder(const tyxString& year, const tyxString& month, const tyxString& day)
{
    tyxString order[3];
    theApplication().getDatePartOrder(order[0], order[1], order[2]);
    tyxString result;
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            result += u"/";
        // A name that is neither YEAR nor MONTH counts as the day, here and in parseDisplayDate.
        // With the order month, day, year, 20240305 becomes 03/05/2024.
        result += isYearPart(order[i]) ? year : isMonthPart(order[i]) ? month : day;
    }
    return result;
}

tyxString displayDateOf(const tyxString& date)
{
    // Reads only the first eight characters, so a stamp can be passed with its time still
    // attached.
    return joinInDisplayOrder(date.substring(0, 4), date.substring(4, 2), date.substring(6, 2));
}

// The last two characters, "0" + a single one, "00" for none.
tyxString twoCharacterPart(const tyxString& part)
{
    if (part.isEmpty())
        return tyxString(u"00");
    if (part.length() == 1)
        return u"0" + part;
    return part.right(2);
}

int dayOfYear(int year, int month, int day)
{
    // Adds the full months before this one to the day: 5 March 2024 is 5 + 31 + 29 = 65.
    int total = day;
    for (int m = 1; m < month; ++m)
        total += daysInMonth(year, m);
    return total;
}

// Splits a date for stepping; false when it cannot be a date at all.
bool splitForStepping(const tyxString& date, int& year, int& month, int& day)
{
    splitDate(date, year, month, day);
    // The month must be in range because daysInMonth gives 0 for others. A longer stamp passes
    // too, but stepping rebuilds only its eight date characters. The day itself is not checked.
    return date.length() >= 8 && month >= 1 && month <= 12;
}

} // namespace

void getTodayParts(int& year, int& month, int& day)
{
    const LocalMoment moment = localNow();
    year = moment.year;
    month = moment.month;
    day = moment.day;
}

tyxString todayYYYYMMDD() { return dateOf(localNow()); }

tyxString todayForDisplay() { return displayDateOf(todayYYYYMMDD()); }

tyxString nowHHMMSS() { return timeOf(localNow()); }

tyxString nowHHMMSSmmm()
{
    const LocalMoment moment = localNow();
    return timeOf(moment) + threeDigits(moment.millis);
}

// One reading of the clock for the whole stamp, so date and time never straddle midnight.
tyxString nowStamp()
{
    const LocalMoment moment = localNow();
    return dateOf(moment) + timeOf(moment);
}

tyxString nowStampMillis()
{
    const LocalMoment moment = localNow();
    return dateOf(moment) + timeOf(moment) + threeDigits(moment.millis);
}

tyxString nowForDisplay()
{
    const LocalMoment moment = localNow();
    return displayDateOf(dateOf(moment)) + u"-" + twoDigits(moment.hours) + u":" + twoDigits(moment.minutes) + u":"
        + twoDigits(moment.seconds);
}

tyxString formatDateForDisplay(const tyxString& text)
{
    if (text.contains(u"/", 1))
        return text;
    // Comes before the length test, so a short text such as "0930" also sorts below the limit and
    // shows as today instead of coming back unchanged.
    if (text.compareIgnoreCase(emptyDateText) < 0)
        return todayForDisplay();
    const int length = text.length();
    if (length != 8 && length != 12 && length != 14 && length != 17)
        return text;
    tyxString result = displayDateOf(text);
    // A 14-character stamp goes through both steps: "20240305140530" gets "-14:05" here and ":30"
    // in the next.
    if (length == 12 || length == 14)
        result += u"-" + text.substring(8, 2) + u":" + text.substring(10, 2);
    if (length == 14)
        result += u":" + text.substring(12, 2);
    return result;
}

tyxString formatTimestampForDisplay(const tyxString& text)
{
    if (text.contains(u"/", 1) || text.length() < 14)
        return text;
    return text.substring(4, 2) + u"/" + text.substring(6, 2) + u"/" + text.substring(0, 4) + u"-"
        + text.substring(8, 2) + u":" + text.substring(10, 2) + u":" + text.substring(12, 2);
}

bool isCalendarDate(const tyxString& date)
{
    if (date.length() != 8)
        return false;
    for (int i = 0; i < 8; ++i)
        if (!isDigit(date.charAt(i)))
            return false;
    int year = 0;
    int month = 0;
    int day = 0;
    splitDate(date, year, month, day);
    // isValidDate lets a day of 0 pass, hence the separate test. Eight digits cap the year at
    // 9999, and isValidDate sets the lower limit of 1900.
    return day >= 1 && isValidDate(year, month, day);
}

tyxString parseDisplayDate(const tyxString& text)
{
    tyxString date;
    return parseDisplayDate(text, date) ? date : text;
}

bool parseDisplayDate(const tyxString& text, tyxString& date)
{
    // Cleared first, so every false return leaves "" and no earlier value of the caller's.
    date = tyxString();
    if (text.length() != 10)
        return false;
    tyxString order[3];
    theApplication().getDatePartOrder(order[0], order[1], order[2]);
    tyxString parts[3];
    // The year takes four characters, the other parts two, with one separator between. Year last
    // cuts at 0, 3 and the final four; year first cuts at 0, 5 and the final two; year in the
    // middle cuts at 0, 3 (four characters) and the final two.
    parts[0] = text.substring(0, isYearPart(order[0]) ? 4 : 2);
    if (isYearPart(order[1]))
        parts[1] = text.substring(3, 4);
    else
        parts[1] = text.substring(isYearPart(order[0]) ? 5 : 3, 2);
    parts[2] = isYearPart(order[2]) ? text.right(4) : text.right(2);
    tyxString year;
    tyxString month;
    tyxString day;
    for (int i = 0; i < 3; ++i) {
        if (isYearPart(order[i]))
            year = parts[i];
        else if (isMonthPart(order[i]))
            month = parts[i];
        else
            day = parts[i];
    }
    // Cut by position: what stands between the parts must be the separators.
    const tyxString joined = joinInDisplayOrder(year, month, day);
    // "03-05-2024" is cut into good parts but rejoins as "03/05/2024", which differs from the
    // input and is refused.
    if (joined != text || !isCalendarDate(year + month + day))
        return false;
    date = year + month + day;
    return true;
}

tyxString parseDateText(const tyxString& text)
{
    tyxString date;
    if (parseDateText(text, date))
        return date;
    // One group of digits that is no date gives "", any other form stays as typed.
    int groups = 0;
    // Counts runs of digits: "20241399" is one run and gives "", while "31/02/2026" has three and
    // comes back as typed.
    bool inGroup = false;
    for (int i = 0; i < text.length(); ++i) {
        const bool digit = isDigit(text.charAt(i));
        if (digit && !inGroup)
            ++groups;
        inGroup = digit;
    }
    return groups == 1 ? tyxString() : text;
}

bool parseDateText(const tyxString& text, tyxString& date)
{
    date = tyxString();
    std::vector<tyxString> groups;
    tyxString group;
    // Runs one step past the end so that a group reaching the end of the text is still stored; the
    // length test keeps that extra step from adding a digit.
    for (int i = 0; i <= text.length(); ++i) {
        const char16_t c = text.charAt(i);
        if (i < text.length() && isDigit(c)) {
            group += c;
        } else if (!group.isEmpty()) {
            groups.push_back(group);
            group = tyxString();
        }
    }
    // A lone group must already be YYYYMMDD; "240305" is refused.
    if (groups.size() == 1) {
        if (!isCalendarDate(groups[0]))
            return false;
        date = groups[0];
        return true;
    }
    if (groups.size() != 3)
        return false;
    // A year has at most four digits, a month and a day at most two.
    for (const tyxString& g : groups)
        if (g.length() > 4)
            return false;
    const int a = groups[0].toLong();
    const int b = groups[1].toLong();
    const int c = groups[2].toLong();
    int year = 0;
    int month = 0;
    int day = 0;
    // A last number of 100 or more is the year. The first number is then the month if it can be,
    // whatever the application's date order: "3/5/2024" is 5 March. In "25.12.2024" 25 is no
    // month, so 12 is the month and 25 the day.
    if (c >= 100) {
        year = c;
        if (a <= 12) {
            month = a;
            day = b;
        } else if (b <= 12) {
            month = b;
            day = a;
        } else {
            return false;
        }
    } else if (a >= 100) {
        // With the year in front the middle number is tried as the month first: "2024-12-25" is
        // read directly, and "2024-25-12" gives the same day by swapping.
        year = a;
        if (b < 13) {
            month = b;
            day = c;
        } else if (c <= 12) {
            month = c;
            day = b;
        } else {
            return false;
        }
    } else {
        // Neither end reaches 100, as in "3/5/24"; no century is assumed.
        return false;
    }
    tyxString result;
    result.setInt(year, 4);
    tyxString monthText;
    monthText.setInt(month, 2);
    tyxString dayText;
    dayText.setInt(day, 2);
    // The choices above test only the month, so the day is checked here: "31/02/2026" arrives as
    // month 2, day 31 and fails, because February 2026 has 28 days.
    if (!isCalendarDate(result + monthText + dayText))
        return false;
    date = result + monthText + dayText;
    return true;
}

tyxString formatTime(const tyxString& hours, const tyxString& minutes)
{
    return twoCharacterPart(hours) + u":" + twoCharacterPart(minutes);
}

tyxString formatHHMM(const tyxString& text)
{
    tyxString time = text;
    // "930" is padded to "0930" and gives "09:30"; "143000" is cut to "1430" and gives "14:30".
    if (time.length() < 4)
        time.padLeft(4, u'0');
    else
        time = time.left(4);
    return time.left(2) + u":" + time.substring(2, 2);
}

void splitDate(const tyxString& date, int& year, int& month, int& day)
{
    // Longer texts are fine, as only the first eight characters count. Ranges are not checked:
    // "20241399" gives month 13 and day 99, so callers that need a real date must test it.
    if (date.length() < 8) {
        year = month = day = 0;
        return;
    }
    year = date.substring(0, 4).toLong();
    month = date.substring(4, 2).toLong();
    day = date.substring(6, 2).toLong();
}

void splitHHMM(const tyxString& text, int& hours, int& minutes)
{
    // Exactly four characters are needed; unlike splitDate, a longer text such as HHMMSS gives 0
    // and 0.
    if (text.length() != 4) {
        hours = minutes = 0;
        return;
    }
    hours = text.left(2).toLong();
    minutes = text.right(2).toLong();
}

void parseTimeText(const tyxString& text, int& hours, int& minutes)
{
    hours = 0;
    minutes = 0;
    std::vector<tyxString> parts;
    text.tokenize(parts, u":");
    // A text without ":" is a single part and sets the hours alone; parts after the second are
    // ignored.
    if (!parts.empty())
        hours = parts[0].withoutLeadingZeros().toLong();
    if (parts.size() > 1)
        minutes = parts[1].withoutLeadingZeros().toLong();
}

tyxString makeHHMM(int hours, int minutes) { return twoDigits(hours) + twoDigits(minutes); }

tyxString makeYYYYMMDD(int year, int month, int day)
{
    return tyxString::fromInt(year) + twoDigits(month) + twoDigits(day);
}

int addMinutesToTime(int hours, int minutes, int minutesToAdd, int& outHours, int& outMinutes)
{
    // 23:50 plus 20 minutes is 1450 minutes, which gives hour 24 and minute 10; the date does not
    // move on, so the caller must handle the day change.
    const int total = hours * 60 + minutes + minutesToAdd;
    outHours = total / 60;
    outMinutes = total % 60;
    return 1;
}

void minutesBetween(int hours1, int minutes1, int hours2, int minutes2, int& outMinutes)
{
    // Both times are taken to be on the same day: 23:50 to 0:10 gives -1420, not 20.
    outMinutes = (hours2 - hours1) * 60 + minutes2 - minutes1;
}

// Century years are leap years only when divisible by 400: 2000 is one, 1900 is not.
bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month)
{
    static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    if (month == 2 && isLeapYear(year))
        return 29;
    return lengths[month - 1];
}

bool isValidDate(int year, int month, int day)
{
    if (year < 1900 || month < 1 || month > 12)
        return false;
    return day >= 0 && day <= daysInMonth(year, month);
}

// Gives a running day number in which consecutive days differ by 1, from which the weekday
// functions take their result. 5 March 2024 gives 739266 + 122 + 5 + 1720995 - 13 = 2460375.
std::int64_t julianDay(int month, int day, int year)
{
    int jy = year;
    int jm = month + 1;
    // January and February count as the last months of the year before, which puts the leap day at
    // the end of the counted year.
    if (month <= 2) {
        jy = year - 1;
        jm = month + 13;
    }
    std::int64_t j = static_cast<std::int64_t>(std::floor(365.25 * jy)) + static_cast<std::int64_t>(std::floor(30.6001 * jm))
        + day + 1720995;
    // 588829 is 15 + 31 * (10 + 12 * 1582), so dates from 15 October 1582 on get the Gregorian
    // century correction. For 2024 k is 20 and the correction is 2 - 20 + 5 = -13.
    if (static_cast<std::int64_t>(day) + 31 * (month + 12 * static_cast<std::int64_t>(year)) >= 588829) {
        const int k = jy / 100;
        j += 2 - k + k / 4;
    }
    return j;
}

tyxString dayOfWeekName(int year, int month, int day)
{
    static const char16_t* const names[7] = {u"Sunday", u"Monday", u"Tuesday", u"Wednesday", u"Thursday", u"Friday", u"Saturday"};
    // One is added because day numbers divisible by 7 are Mondays: 2460376 leaves 2, Tuesday. The
    // second remainder keeps the index within 0 to 6 for negative day numbers too.
    const std::int64_t weekday = ((julianDay(month, day, year) + 1) % 7 + 7) % 7;
    return tyxString(names[weekday]);
}

int firstWeekdayOfMonth(int year, int month, int day)
{
    // The day serves only for this check; the weekday worked out below is that of the 1st.
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        return -1;
    return static_cast<int>(((julianDay(month, 1, year) + 1) % 7 + 7) % 7);
}

void previousDay(tyxString& date)
{
    int year = 0;
    int month = 0;
    int day = 0;
    if (!splitForStepping(date, year, month, day))
        return;
    if (day >= 2) {
        --day;
    } else if (month == 1) {
        --year;
        month = 12;
        day = 31;
    } else {
        --month;
        // Must follow the month change, since it needs the length of the month stepped into:
        // 20240301 becomes 20240229.
        day = daysInMonth(year, month);
    }
    date = makeYYYYMMDD(year, month, day);
}

void nextDay(tyxString& date)
{
    int year = 0;
    int month = 0;
    int day = 0;
    if (!splitForStepping(date, year, month, day))
        return;
    // The length is that of the month being left. 20241231 reaches day 32, then month 13, and ends
    // as 20250101.
    if (++day > daysInMonth(year, month)) {
        day = 1;
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    date = makeYYYYMMDD(year, month, day);
}

void subtractDays(tyxString& date, int count)
{
    // Steps day by day so that month and year ends are handled in one place; a count of 0 or less
    // leaves the date as it is.
    for (int i = 0; i < count; ++i)
        previousDay(date);
}

void addDays(tyxString& date, int count)
{
    for (int i = 0; i < count; ++i)
        nextDay(date);
}

int daysBetween(const tyxString& date1, const tyxString& date2)
{
    if (date1.compareIgnoreCase(date2) >= 0 || date1.length() != 8 || date2.length() != 8)
        return 0;
    int year1 = 0;
    int month1 = 0;
    int day1 = 0;
    int year2 = 0;
    int month2 = 0;
    int day2 = 0;
    splitDate(date1, year1, month1, day1);
    splitDate(date2, year2, month2, day2);
    if (year1 < 1900 || year2 < 1900)
        return 0;
    int days = 0;
    // Sums whole years from year1 up to year2, then corrects by the position within each year:
    // 20231230 to 20240102 is 365 + 2 - 364 = 3.
    for (int year = year1; year < year2; ++year)
        days += isLeapYear(year) ? 366 : 365;
    return days + dayOfYear(year2, month2, day2) - dayOfYear(year1, month1, day1);
}

std::int64_t secondsBetween(const tyxString& date1, const tyxString& time1, const tyxString& date2,
                            const tyxString& time2)
{
    // Equal dates pass here, unlike in daysBetween, because the times can still differ.
    if (date1.compareIgnoreCase(date2) > 0 || date1.length() != 8 || date2.length() != 8)
        return 0;
    const int length1 = time1.length();
    const int length2 = time2.length();
    if (length1 != 6 && length1 != 4)
        return 0;
    if (length1 == 6 && length2 != 6 && length2 != 4)
        return 0;
    auto part = [](const tyxString& time, int at) { return static_cast<std::int64_t>(time.substring(at, 2).toLong()); };
    std::int64_t h1 = part(time1, 0);
    const std::int64_t m1 = part(time1, 2);
    const std::int64_t s1 = length1 == 6 ? part(time1, 4) : 0;
    std::int64_t h2 = part(time2, 0);
    const std::int64_t m2 = part(time2, 2);
    const std::int64_t s2 = length2 == 6 ? part(time2, 4) : 0;
    if (h1 < 0)
        h1 = 0;
    // An end hour of 24 is kept, so "2400" can stand for the end of the day.
    if (h2 > 24)
        h2 = 24;
    const std::int64_t days = date1.compareIgnoreCase(date2) == 0 ? 0 : daysBetween(date1, date2);
    // Goes from the first hour to the next midnight and back from there to the second hour; the
    // two 86400 terms cancel out. 23:50 to 00:10 on the next day: 86400 + 3600 - 86400 + 600 -
    // 3000 = 1200 seconds.
    return days * 86400 + (86400 - h1 * 3600) + (h2 * 3600 - 86400) + m2 * 60 + s2 - m1 * 60 - s1;
}

void timeBetween(const tyxString& date1, const tyxString& time1, const tyxString& date2, const tyxString& time2,
                 int& hours, int& minutes, int& seconds, int& days)
{
    const std::int64_t total = secondsBetween(date1, time1, date2, time2);
    // 93784 seconds give 26 hours, 3 minutes and 4 seconds. Division cuts toward zero, so a
    // negative total gives parts that are negative or 0: -90 becomes 0, -1 and -30.
    hours = static_cast<int>(total / 3600);
    minutes = static_cast<int>(total % 3600 / 60);
    seconds = static_cast<int>(total % 3600 % 60);
    days = 0;
}

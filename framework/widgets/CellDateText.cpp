// CellDateText: the texts the program stores for dates, times and numbers shown as dates.
#include "framework/widgets/CellDateText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {

// Pads but never cuts: 7 gives "07" and 123 stays "123", so hours above 99 keep all their digits.
std::string twoDigits(long value)
{
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

// Days since 1970-01-01 to a civil date (proleptic Gregorian).
void civilFromDays(long long days, long long& year, unsigned& month, unsigned& day)
{
    // Moves day zero from 1970-01-01 to 0000-03-01. With years counted from March, the leap day is
    // the last day of its year and shifts no month start.
    days += 719468;
    // An era is 400 years, 146097 days. Division truncates toward zero, so negative days are
    // lowered by 146096 first: day -1 falls in era -1, not 0, and doe stays within 0..146096.
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const auto doe = static_cast<unsigned>(days - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // mp counts months from March as 0. Day of year 31 gives (155 + 2) / 153 = 1, April, and the
    // next line gives 31 - 31 + 1 = 1, the first of April.
    const unsigned mp = (5 * doy + 2) / 153;
    day = doy - (153 * mp + 2) / 5 + 1;
    month = mp < 10 ? mp + 3 : mp - 9;
    // January and February close a year counted from March, so they belong to the next calendar
    // year.
    year = static_cast<long long>(yoe) + era * 400 + (month <= 2 ? 1 : 0);
}

std::string dateText(long long year, unsigned month, unsigned day)
{
    std::string text = std::to_string(year);
    while (text.size() < 4)
        text.insert(0, "0");
    return text + twoDigits(month) + twoDigits(day);
}

} // namespace

std::string serialText(double serial, DateKind kind, bool from1904)
{
    if (kind == DateKind::Elapsed) {
        // Whole hours, days included: 1.75 under [h]:mm is 42 hours.
        const long long total = std::llround(serial * 86400.0);
        // The parts are taken from the magnitude and the sign is written once in front: -0.5 gives
        // "-120000".
        const long long magnitude = total < 0 ? -total : total;
        return (total < 0 ? "-" : "") + twoDigits(static_cast<long>(magnitude / 3600))
               + twoDigits(static_cast<long>(magnitude / 60 % 60)) + twoDigits(static_cast<long>(magnitude % 60));
    }
    // floor, not truncation, keeps the fraction from going negative: -0.25 is day -1 plus 64800
    // seconds.
    double whole = std::floor(serial);
    long long seconds = std::llround((serial - whole) * 86400.0);
    // Rounding can fill the day: a fraction of 0.999999 is 86399.9 seconds and rounds to 86400.
    // Without the carry the time would read "240000" on the wrong date.
    if (seconds >= 86400) {
        whole += 1;
        seconds -= 86400;
    }
    const std::string time = twoDigits(static_cast<long>(seconds / 3600)) + twoDigits(static_cast<long>(seconds / 60 % 60))
                             + twoDigits(static_cast<long>(seconds % 60));
    // A serial below one day is a time of day whatever the format shows: its date would be
    // the day before the calendar starts.
    if (kind == DateKind::Time || whole == 0)
        return time;
    // 1900 counts a 29 February that never was: serial 60; days before it start a day later.
    long long days = static_cast<long long>(whole);
    // In the 1900 system serial 1 becomes day -25567, 19000101. Serials 60 and 61 both become
    // -25508, 19000301. In the 1904 system serial 1 is 19040102.
    if (from1904)
        days += -24107;
    else
        days += whole < 61 ? -25568 : -25569;
    long long year = 0;
    unsigned month = 0, day = 0;
    civilFromDays(days, year, month, day);
    const std::string date = dateText(year, month, day);
    // Each kind other than Date that gets this far, None included, yields date and time.
    return kind == DateKind::Date ? date : date + " " + time;
}

// "2026-12-02" or "2026-12-02T09:30:15(.5)" as the program's text.
bool isoDateText(std::string_view iso, std::string& out)
{
    long long year = 0;
    unsigned month = 0, day = 0;
    const char* p = iso.data();
    const char* end = iso.data() + iso.size();
    bool negative = p < end && *p == '-';
    if (negative)
        ++p;
    auto r = std::from_chars(p, end, year);
    // The number has to stop exactly at a "-", so "2026/12/02" is refused.
    if (r.ec != std::errc() || r.ptr == end || *r.ptr != '-')
        return false;
    r = std::from_chars(r.ptr + 1, end, month);
    if (r.ec != std::errc() || r.ptr == end || *r.ptr != '-' || month < 1 || month > 12)
        return false;
    r = std::from_chars(r.ptr + 1, end, day);
    if (r.ec != std::errc() || day < 1 || day > 31)
        return false;
    out = dateText(negative ? -year : year, month, day);
    // Whatever follows the day is ignored unless it is a "T"; the text is then the date alone.
    if (r.ptr == end || *r.ptr != 'T')
        return true;
    unsigned hour = 0, minute = 0, second = 0;
    r = std::from_chars(r.ptr + 1, end, hour);
    if (r.ec != std::errc() || r.ptr == end || *r.ptr != ':')
        return false;
    r = std::from_chars(r.ptr + 1, end, minute);
    if (r.ec != std::errc())
        return false;
    // Seconds are optional, "09:30" gives 093000, and the integer parse stops at a decimal point,
    // so 15.5 counts as 15.
    if (r.ptr != end && *r.ptr == ':')
        std::from_chars(r.ptr + 1, end, second);
    out += " " + twoDigits(hour) + twoDigits(minute) + twoDigits(second);
    return true;
}

// "PT23H59M59S" (a time or a duration) as HHMMSS.
bool durationText(std::string_view iso, std::string& out)
{
    // Reading starts after the "T", where an M means minutes; before it an M would mean months.
    std::size_t at = iso.find('T');
    if (at == std::string_view::npos)
        return false;
    long hours = 0, minutes = 0;
    double seconds = 0;
    const char* p = iso.data() + at + 1;
    const char* end = iso.data() + iso.size();
    while (p < end) {
        double value = 0;
        const auto r = std::from_chars(p, end, value);
        if (r.ec != std::errc() || r.ptr == end)
            return false;
        if (*r.ptr == 'H')
            hours = static_cast<long>(value);
        else if (*r.ptr == 'M')
            minutes = static_cast<long>(value);
        else if (*r.ptr == 'S')
            seconds = value;
        else
            return false;
        p = r.ptr + 1;
    }
    // Seconds are rounded before the parts are joined, and the carry runs upward: 23H59M59.6S
    // becomes 60 seconds, then 60 minutes, then "240000". Hours do not wrap.
    long whole = std::lround(std::floor(seconds + 0.5));
    minutes += whole / 60;
    whole %= 60;
    hours += minutes / 60;
    minutes %= 60;
    out = twoDigits(hours) + twoDigits(minutes) + twoDigits(whole);
    return true;
}

// What a number format shows: a date, a time, both, or a plain number.
DateKind formatKind(std::string_view code)
{
    bool date = false, time = false, elapsed = false;
    bool quoted = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (quoted) {
            quoted = c != '"';
            continue;
        }
        if (c == '"') {
            quoted = true;
        } else if (c == '\\' || c == '_' || c == '*') {
            // Each of these three takes the next character as its operand, so that character is no
            // date letter: 0\d stays a plain number.
            ++i;
        } else if (c == '[') {
            const std::size_t close = code.find(']', i);
            if (close == std::string_view::npos)
                break;
            // [h], [mm], [ss]: elapsed time.
            const std::string_view inside = code.substr(i + 1, close - i - 1);
            // Only one letter repeated counts, and case must match. [Red] fails here, and the jump
            // past the bracket keeps its "d" from marking a date.
            if (!inside.empty() && inside.find_first_not_of(inside[0]) == std::string_view::npos
                && std::string_view("hHmMsS").find(inside[0]) != std::string_view::npos)
                elapsed = true;
            i = close;
        } else if (c == ';') {
            // Only the first section decides; the later ones, such as the format for negative
            // numbers, are not looked at.
            break;
        } else {
            // Setting bit 0x20 lowers ASCII letters. An "m" is a month only when the code has no h
            // or s anywhere: "mmm" is a date, while "mm:ss" is a time, although its "m" comes
            // before the "s".
            const char lower = static_cast<char>(c | 0x20);
            if (lower == 'y' || lower == 'd')
                date = true;
            else if (lower == 'h' || lower == 's')
                time = true;
            else if (lower == 'm' && !time)
                date = date || code.find_first_of("hHsS") == std::string_view::npos;
        }
    }
    // Tested ahead of the time flag because [h]:mm:ss sets both, and its hours must not be read as
    // a time of day.
    if (elapsed && !date)
        return DateKind::Elapsed;
    if (date && time)
        return DateKind::DateTime;
    return date ? DateKind::Date : time ? DateKind::Time : DateKind::None;
}

// The id ranges do not overlap, so the order of the tests does not matter; an id outside them
// counts as a plain number.
DateKind builtInFormatKind(unsigned id)
{
    if ((id >= 14 && id <= 17) || (id >= 27 && id <= 31) || (id >= 50 && id <= 58))
        return DateKind::Date;
    if (id == 22)
        return DateKind::DateTime;
    if ((id >= 18 && id <= 21) || (id >= 45 && id <= 47) || (id >= 32 && id <= 36))
        return DateKind::Time;
    return DateKind::None;
}

// What the labour and time-off lists show from stored texts:
//   - the worked time of a clock record from any stored clock-in and clock-out dates and
//     times: always hours "h-" minutes "m", each a whole number with an optional leading
//     "-", and 0h-0m while the record is open;
//   - the day count of a time-off entry from its typed day field: 0 unless the text
//     starts (after blanks) with a digit, else the leading whole number.
#include "FuzzInput.h"

#include "app/staff/WorkedTime.h"

#include <chrono>
#include <optional>
#include <string>

namespace {

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// A stored text: arbitrary, or digits of a chosen length (dates and times as the clock
// stores them, so the arithmetic is reached), now and then with a sign or a blank.
tyxString storedText(FuzzInput& in)
{
    switch (in.byte() % 4) {
    case 0: return in.text();
    case 1: return in.units();
    default: {
        const std::string_view bytes = in.take(in.byte() % 10);
        std::u16string text;
        for (char b : bytes) {
            const auto value = static_cast<unsigned char>(b);
            text.push_back(value >= 250 ? (value == 250 ? u'-' : value == 251 ? u' ' : u'+')
                                        : static_cast<char16_t>(u'0' + value % 10));
        }
        return tyxString(std::u16string_view(text));
    }
    }
}

// A whole number with an optional leading "-", starting at at and ending before stop.
bool isWholeNumber(std::u16string_view text, std::size_t at, std::size_t stop)
{
    if (at < stop && text[at] == u'-')
        ++at;
    if (at >= stop)
        return false;
    for (; at < stop; ++at)
        if (!isDigit(text[at]))
            return false;
    return true;
}

bool allDigits(const tyxString& text, int length)
{
    if (text.length() != length)
        return false;
    for (char16_t c : text.view())
        if (!isDigit(c))
            return false;
    return true;
}

// The day of a real calendar date from 1900 on, as YYYYMMDD digits.
std::optional<std::chrono::sys_days> realDay(const tyxString& date)
{
    if (!allDigits(date, 8))
        return std::nullopt;
    const std::chrono::year_month_day day{std::chrono::year(date.left(4).toInt()),
                                          std::chrono::month(static_cast<unsigned>(date.substring(4, 2).toInt())),
                                          std::chrono::day(static_cast<unsigned>(date.right(2).toInt()))};
    if (!day.ok() || day.year() < std::chrono::year(1900))
        return std::nullopt;
    return std::chrono::sys_days(day);
}

// The minute of the day of a real HHMM time.
std::optional<int> realMinute(const tyxString& time)
{
    if (!allDigits(time, 4) || time.left(2).toInt() > 23 || time.right(2).toInt() > 59)
        return std::nullopt;
    return time.left(2).toInt() * 60 + time.right(2).toInt();
}

void workedTime(FuzzInput& in)
{
    const tyxString inDate = storedText(in);
    const tyxString inTime = storedText(in);
    const tyxString outDate = storedText(in);
    const tyxString outTime = storedText(in);
    const tyxString shown = workedTimeText(inDate, inTime, outDate, outTime);
    const std::u16string_view text = shown.view();
    const std::size_t mark = text.find(u"h-");
    FUZZ_CHECK(mark != std::u16string_view::npos);
    FUZZ_CHECK(!text.empty() && text.back() == u'm');
    FUZZ_CHECK(isWholeNumber(text, 0, mark));
    FUZZ_CHECK(isWholeNumber(text, mark + 2, text.size() - 1));

    // Real dates and times give the minutes between them, counted by the calendar, when
    // the clock-out day is not before the clock-in day; nothing when it is.
    const auto inDay = realDay(inDate);
    const auto outDay = realDay(outDate);
    const auto inMinute = realMinute(inTime);
    const auto outMinute = realMinute(outTime);
    if (inDay && outDay && inMinute && outMinute) {
        const long long worked =
            (*outDay - *inDay).count() * 1440LL + static_cast<long long>(*outMinute) - *inMinute;
        const tyxString expected = *outDay < *inDay ? tyxString(u"0h-0m")
                                                    : tyxString::fromInt64(worked / 60) + u"h-" +
                                                          tyxString::fromInt64(worked % 60) + u"m";
        FUZZ_CHECK(shown == expected);
    }

    // An open record has worked nothing yet.
    FUZZ_CHECK(workedTimeText(inDate, inTime, tyxString(), tyxString()) == tyxString(u"0h-0m"));
}

void dayCount(FuzzInput& in)
{
    const std::size_t blanks = in.byte() % 4;
    const tyxString typed = storedText(in);
    const tyxString field = tyxString(std::u16string(blanks, u' ')) + typed;
    const int days = timeOffDayCount(field);
    FUZZ_CHECK(days >= 0);
    const std::u16string_view text = typed.view();
    // Only a visible character decides, so the check does not depend on which blanks the
    // field's trimming knows.
    if (!text.empty() && text[0] > u' ' && text[0] < 0x7f && !isDigit(text[0]))
        FUZZ_CHECK(days == 0);
    if (text.find_first_of(u"0123456789") == std::u16string_view::npos)
        FUZZ_CHECK(days == 0);
    // A short leading number reads as itself.
    std::size_t digits = 0;
    while (digits < text.size() && isDigit(text[digits]))
        ++digits;
    if (digits > 0 && digits <= 9) {
        int value = 0;
        for (std::size_t i = 0; i < digits; ++i)
            value = value * 10 + (text[i] - u'0');
        FUZZ_CHECK(days == value);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    workedTime(in);
    dayCount(in);
    return 0;
}

// The worked time of stored clock records and the day count of typed time off: any dates
// and times give hours "h-" minutes "m" (minutes below 60, of the hours' sign), an open or
// malformed record gives 0h-0m, and a day count is never negative.
#include "FuzzInput.h"

#include "app/staff/WorkedTime.h"

namespace {

// "[-]digits" from the start of text at from; the index after it, or -1.
int readWhole(const tyxString& text, int from, long long& value)
{
    bool negative = false;
    int i = from;
    if (i < text.length() && text.charAt(i) == u'-') {
        negative = true;
        ++i;
    }
    const int digits = i;
    value = 0;
    while (i < text.length() && text.charAt(i) >= u'0' && text.charAt(i) <= u'9') {
        value = value * 10 + (text.charAt(i) - u'0');
        if (value > 1000000000000LL)
            return -1;
        ++i;
    }
    if (i == digits)
        return -1;
    if (negative)
        value = -value;
    return i;
}

bool isDigits(const tyxString& text, int count)
{
    if (text.length() != count)
        return false;
    for (int i = 0; i < count; ++i)
        if (text.charAt(i) < u'0' || text.charAt(i) > u'9')
            return false;
    return true;
}

void workedTime(FuzzInput& in)
{
    const tyxString inDate = in.text(), inTime = in.text(), outDate = in.text(), outTime = in.text();
    const tyxString shown = workedTimeText(inDate, inTime, outDate, outTime);
    long long hours = 0, minutes = 0;
    int at = readWhole(shown, 0, hours);
    FUZZ_CHECK(at > 0 && at + 1 < shown.length() && shown.charAt(at) == u'h' && shown.charAt(at + 1) == u'-');
    at = readWhole(shown, at + 2, minutes);
    FUZZ_CHECK(at > 0 && at + 1 == shown.length() && shown.charAt(at) == u'm');
    FUZZ_CHECK(minutes > -60 && minutes < 60);
    FUZZ_CHECK(hours == 0 || minutes == 0 || (hours < 0) == (minutes < 0));
    if (outDate.length() != 8 || inDate.length() != 8)
        FUZZ_CHECK(shown == u"0h-0m");
    // The same day, both times HHMM: the minutes between them, whichever comes first.
    if (isDigits(inDate, 8) && inDate == outDate && isDigits(inTime, 4) && isDigits(outTime, 4) &&
        inTime.left(2).toInt() < 24 && inTime.right(2).toInt() < 60 && outTime.left(2).toInt() < 24 &&
        outTime.right(2).toInt() < 60) {
        const long long between = (outTime.left(2).toInt() * 60 + outTime.right(2).toInt()) -
                                  (inTime.left(2).toInt() * 60 + inTime.right(2).toInt());
        FUZZ_CHECK(hours * 60 + minutes == between);
    }
}

void dayCount(FuzzInput& in)
{
    const tyxString typed = in.text();
    const int days = timeOffDayCount(typed);
    FUZZ_CHECK(days >= 0);
    tyxString trimmed = typed;
    trimmed.trim();
    if (trimmed.isEmpty() || trimmed.charAt(0) < u'0' || trimmed.charAt(0) > u'9')
        FUZZ_CHECK(days == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    workedTime(in);
    dayCount(in);
    return 0;
}

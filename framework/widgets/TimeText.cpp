/*
 * Checks four-character times and builds them from 12-hour values.
 */
#include "framework/widgets/TimeText.h"

namespace {

int leadingDigits(const tyxString& text)
{
    int value = 0;
    for (int i = 0; i < text.length() && text.isDigitAt(i); ++i)
        value = value * 10 + (text.charAt(i) - u'0');
    return value;
}

} // namespace

bool readTimeText(const tyxString& text, int& hours, int& minutes)
{
    if (text.length() != 4)
        return false;
    const int h = leadingDigits(text.left(2));
    const int m = leadingDigits(text.right(2));
    // Only the upper ends need a test, since leadingDigits gives no negative number.
    if (h > 23 || m > 59)
        return false;
    hours = h;
    minutes = m;
    return true;
}

tyxString twoDigitText(int number)
{
    tyxString text;
    text.setInt(number, 2, u'0');
    return text;
}

tyxString twelveHourToHHMM(int hour, int minute, const tyxString& half)
{
    // 12 PM stays 12, 12 AM becomes 0 and 1 PM becomes 13; any other half leaves the hour as
    // passed.
    if (half.equalsIgnoreCase(u"PM") && hour < 12)
        hour += 12;
    else if (half.equalsIgnoreCase(u"AM") && hour == 12)
        hour = 0;
    return twoDigitText(hour) + twoDigitText(minute);
}

/*
 * Checks a typed opening-hours cell and builds the cell text from stored parts, so "9" and "5"
 * become "09:05".
 */
#include "app/setup/BusinessHoursCell.h"

#include "framework/core/DateTimeText.h"

HoursCellCheck checkHoursCell(const tyxString& text, int& hour, int& minute)
{
    parseTimeText(text, hour, minute);
    // The hour is tested first, so "25:70" is refused for its hour.
    if (hour < 0 || hour > 23)
        return HoursCellCheck::hourOutOfRange;
    if (minute < 0 || minute > 59)
        return HoursCellCheck::minuteOutOfRange;
    return HoursCellCheck::accepted;
}

tyxString hoursCellText(const tyxString& hour, const tyxString& minute)
{
    tyxString hourText = hour;
    tyxString minuteText = minute;
    return hourText.padLeft(2, u'0') + u":" + minuteText.padLeft(2, u'0');
}

#include "app/staff/WorkedTime.h"

#include "framework/core/DateTimeText.h"

tyxString workedTimeText(const tyxString& clockInDate, const tyxString& clockInTime, const tyxString& clockOutDate,
                         const tyxString& clockOutTime)
{
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int days = 0;
    timeBetween(clockInDate, clockInTime, clockOutDate, clockOutTime, hours, minutes, seconds, days);
    return tyxString::fromInt(hours) + u"h-" + tyxString::fromInt(minutes) + u"m";
}

int timeOffDayCount(const tyxString& typed)
{
    tyxString text = typed;
    text.trim();
    if (text.isEmpty() || text.charAt(0) < u'0' || text.charAt(0) > u'9')
        return 0;
    return text.toInt();
}

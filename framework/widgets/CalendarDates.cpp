/*
 * Stateless helpers over plain integers: they write a date as text, clamp a day to its month, look
 * up captions, edit a typed year in place and pass a filled selection event to a calendar. The
 * year being typed lives with the caller and is changed through the reference.
 */
#include "framework/widgets/CalendarDates.h"

#include "framework/core/DateTimeText.h"
#include "framework/core/Event.h"
#include "framework/ui/tyxComponent.h"

namespace {

constexpr const char16_t* monthNames[12] = {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                                            u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};
constexpr const char16_t* weekdayNames[7] = {u"Sun", u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat"};

} // namespace

tyxString calendarDateText(int year, int month, int day)
{
    tyxString text;
    text.format(u"%04d%02d%02d", year, month, day);
    return text;
}

int dayWithinMonth(int year, int month, int day)
{
    const int length = daysInMonth(year, month);
    // A length of zero or less skips the upper clamp; the day is then only raised to 1.
    if (length > 0 && day > length)
        return length;
    return day < 1 ? 1 : day;
}

void raiseCalendarSelection(tyxComponent& calendar, const tyxString& previousText, const tyxString& newText)
{
    SelectionEvent event;
    event.setId(calendar.getId());
    event.setSourceId(calendar.getId());
    event.previousText = previousText;
    event.newText = newText;
    calendar.fireSelectionEvent(event);
}

// The second modulo brings negative indexes into range: -1 gives 11, so Dec, and 12 wraps to Jan.
const char16_t* monthAbbreviation(int index) { return monthNames[((index % 12) + 12) % 12]; }

const char16_t* weekdayAbbreviation(int index) { return weekdayNames[((index % 7) + 7) % 7]; }

bool typeYearDigit(int& year, char16_t typed, bool ctrlDown)
{
    // 202 takes a 6 and becomes 2026, which refuses a fifth digit.
    if (ctrlDown || !isDigit(typed) || year >= 1000)
        return false;
    year = year * 10 + (typed - u'0');
    return true;
}

bool eraseYearDigit(int& year)
{
    if (year <= 0)
        return false;
    year /= 10;
    return true;
}

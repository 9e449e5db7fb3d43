/*
 * Draws a one-month calendar and turns clicks and digit keys into a date. The paint method records
 * the rectangle of each clickable item, and the mouse handlers test against those, so a click acts
 * on the layout last painted. Month and day are stored from 0, while the date functions and the
 * public methods count from 1, so values are shifted at each crossing. The stored day may lie past
 * the end of the month after the year is edited by key; readers go through the clamped day
 * instead. Only a successful click raises the selection event; keys and the setter just repaint.
 */
#include "framework/widgets/tyxVerticalCalendar.h"

#include "framework/core/DateTimeText.h"
#include "framework/core/tyxTextUtils.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/DrawingStateSaver.h"
#include "framework/ui/LanguageService.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxFont.h"
#include "framework/widgets/CalendarDates.h"
#include "framework/widgets/TimeText.h"

#include <algorithm>
#include <limits>

tyxVerticalCalendar::tyxVerticalCalendar()
{
    typeName = u"tyxVerticalCalendar";
    // Today arrives with month and day counted from 1; 15 March becomes month 2, day 14.
    getTodayParts(year, month, day);
    month -= 1;
    day -= 1;
}

tyxVerticalCalendar::~tyxVerticalCalendar() = default;

// Clamps on reading and leaves the stored day alone. With 29 February 2024 selected, typing a year
// without a leap day shows the 28th, and reaching a leap year again shows the 29th.
int tyxVerticalCalendar::shownDay() const { return dayWithinMonth(year, month + 1, day + 1) - 1; }

tyxString tyxVerticalCalendar::getSelectedDate() const { return calendarDateText(year, month + 1, shownDay() + 1); }

void tyxVerticalCalendar::formatSelectedDate(tyxString& text) const { text = getSelectedDate(); }

void tyxVerticalCalendar::getSelectedDateParts(int& outYear, int& outMonth, int& outDay) const
{
    outYear = year;
    outMonth = month + 1;
    outDay = shownDay() + 1;
}

void tyxVerticalCalendar::setSelectedDate(int newYear, int newMonth, int newDay)
{
    // A bad year or month leaves the date as it was, without a repaint. Year 0 passes, although
    // the previous-year arrow stops at firstYear.
    if (newYear < 0 || newMonth < 1 || newMonth > 12)
        return;
    year = newYear;
    month = newMonth - 1;
    // A day past the end is clamped, not refused: 31 February 2023 is stored as day 27, the 28th.
    day = dayWithinMonth(year, newMonth, newDay) - 1;
    repaint();
}

void tyxVerticalCalendar::paint(tyxDrawable* drawable, const tyxRect& b)
{
    if (drawable == nullptr || !paintEnabled || !isShowing() || b.width <= 0 || b.height <= 0)
        return;
    DrawingStateSaver saver(*drawable);
    drawable->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    drawable->fillBackground(b);
    drawable->fillWindowColor(b);
    drawable->setForegroundColor(defaultWindowTextColor());
    drawable->setBackgroundMode(true);

    const tyxRect inner(b.x + 6, b.y + 6, b.width - 12, b.height - 12);
    const tyxRect header(inner.x + 3, inner.y + 3, inner.width - 6, 27);
    const int todayWidth = drawable->getTextWidth(u"Today") + 21;
    // getRight() is the last column inside the rectangle, hence the + 1: with a right edge of 196
    // and a width of 60 the button starts at 137.
    todayButton = tyxRect(header.getRight() - todayWidth + 1, header.y, todayWidth, 27);
    previousYear = tyxRect(header.x, header.y, 25, 25);
    nextYear = tyxRect(todayButton.x - 28, header.y, 25, 25);
    const tyxRect yearLabel(previousYear.getRight() + 1, header.y, nextYear.x - previousYear.getRight() - 1, 25);
    tyxString yearText;
    yearText.setInt(year, 4, u'0');
    drawable->drawText(u"Year " + yearText, yearLabel, 1, 1, 1);
    drawable->drawLeftArrowButton(previousYear, 1);
    drawable->drawRightArrowButton(nextYear, 1);
    drawable->drawButton(todayButton, tyxString(), 1, 0, 1, 0);
    drawable->setForegroundColor(tyxColor(0, 85, 0));
    drawable->drawText(u"Today", todayButton, 1, 1, 1);

    const bool rightToLeft = isRightToLeft();
    const int monthRowHeight = drawable->getTextHeight(u"MMM") + 6;
    const tyxRect monthArea(header.x, header.getBottom() + 2, header.width, monthRowHeight * 2);
    const int monthColumn = monthArea.width / 6;
    for (int i = 0; i < 12; ++i) {
        const int column = i % 6;
        // The second row starts one pixel early so that the two rows share a border line.
        const int y = monthArea.y + (i / 6) * (monthRowHeight - 1);
        const int x = monthArea.x + column * monthColumn;
        // The last column takes what the division by 6 leaves over. For an area 190 wide from 0,
        // the columns step by 31, the first five are 32 wide to overlap their neighbour, and the
        // last runs from 155 with width 35.
        const int width = column == 5 ? monthArea.getRight() - x + 1 : std::min(monthColumn + 1, monthArea.getRight() - x + 1);
        monthButtons[i] = tyxRect(x, y, width, monthRowHeight);
        drawable->drawButtonUntranslated(monthButtons[i], monthAbbreviation(i), 1, i == month ? 1 : 0, 1, 0);
    }

    // Seven rows are enough: one for the weekday names and six for weeks. A 31-day month starting
    // on Saturday has its last day at position 6 + 30 = 36, which is week 5, grid row 6.
    const int rowHeight = (inner.getBottom() - monthArea.getBottom() + 1) / gridRows;
    const int columnWidth = monthArea.width / gridColumns;
    const int gridY = monthArea.getBottom() + 1;
    const tyxRect band(monthArea.x, gridY, monthArea.width, rowHeight);
    drawable->fillRectWithColor(band, tyxColor(128, 128, 128));
    auto cellAt = [&](int row, int column) {
        // Right-to-left mirrors the column, so Sunday moves from 0 to 6. The leftover pixels go to
        // the rightmost column on screen, whichever weekday that is.
        const int shownColumn = rightToLeft ? gridColumns - 1 - column : column;
        const int x = band.x + shownColumn * columnWidth;
        const int width = shownColumn == gridColumns - 1 ? band.getRight() - x + 1 : columnWidth + 1;
        return tyxRect(x, gridY + row * rowHeight, width, rowHeight);
    };
    drawable->setForegroundColor(tyxColor(255, 255, 255));
    for (int column = 0; column < gridColumns; ++column)
        drawable->drawText(weekdayAbbreviation(column), cellAt(0, column), 1, 1, 1);

    // A negative weekday would give negative cell positions, so it counts as 0. With first = 3,
    // the 15th has position 17: grid row 3, column 3.
    const int first = std::max(firstWeekdayOfMonth(year, month + 1, 1), 0);
    validDays = daysInMonth(year, month + 1);
    const int selected = shownDay();
    int todayYear = 0, todayMonth = 0, todayDay = 0;
    getTodayParts(todayYear, todayMonth, todayDay);
    // All 31 are emptied first, or a 30-day month would keep the cell of the 31st from the month
    // painted before.
    for (int d = 0; d < 31; ++d)
        dayRects[d] = tyxRect();
    for (int d = 0; d < validDays; ++d) {
        const int position = first + d;
        const tyxRect cell = cellAt(1 + position / gridColumns, position % gridColumns);
        dayRects[d] = cell;
        if (d == selected) {
            drawable->fillSelection(cell);
            drawable->setForegroundColor(defaultTextColor());
            drawable->drawText(twoDigitText(d + 1), cell, 1, 1, 1);
            drawable->drawThreeDFrame(cell, 1, tyxString(), 0);
        } else {
            drawable->setForegroundColor(defaultWindowTextColor());
            drawable->drawText(twoDigitText(d + 1), cell, 1, 1, 1);
        }
        if (year == todayYear && month + 1 == todayMonth && d + 1 == todayDay)
            drawable->drawRectOutlineWithColor(cell, tyxColor(255, 0, 0));
    }
    drawable->drawRectOutlineWithColor(band, tyxColor(158, 158, 158));
    drawable->drawBorder(b);
}

void tyxVerticalCalendar::mousePressed(MouseEvent& event)
{
    setFocusedComponent(this);
    // Taken before any field changes, because the event carries both the old and the new date.
    const tyxString previous = getSelectedDate();
    const int x = event.x, y = event.y;
    bool changed = false;
    if (todayButton.contains(x, y)) {
        getTodayParts(year, month, day);
        month -= 1;
        day -= 1;
        changed = true;
    }
    // Neighbouring cells overlap by a pixel; stopping at the first hit gives the shared column to
    // one day only. Before the first paint validDays is 0 and no day can match.
    for (int d = 0; d < validDays && !changed; ++d)
        if (dayRects[d].contains(x, y)) {
            day = d;
            changed = true;
        }
    for (int i = 0; i < 12 && !changed; ++i)
        if (monthButtons[i].contains(x, y)) {
            month = i;
            changed = true;
        }
    if (!changed && previousYear.contains(x, y)) {
        if (year <= firstYear)
            return;
        --year;
        changed = true;
    }
    if (!changed && nextYear.contains(x, y)) {
        // Adding 1 to the largest int would overflow, so the arrow stops there without an event.
        if (year == std::numeric_limits<int>::max())
            return;
        ++year;
        changed = true;
    }
    if (!changed)
        return;
    // Unlike the year keys, a click stores the clamped day. From 31 January 2023, clicking
    // February gives the 28th, and clicking March after that stays on the 28th.
    day = shownDay();
    repaint();
    // Comes last, so a listener that reads the calendar finds the new date already in place.
    raiseCalendarSelection(*this, previous, getSelectedDate());
}

void tyxVerticalCalendar::mouseDoubleClicked(MouseEvent& event) { mousePressed(event); }

void tyxVerticalCalendar::rightMousePressed(MouseEvent& event)
{
    for (int i = 0; i < 12; ++i)
        if (monthButtons[i].contains(event.x, event.y)) {
            // A right click edits the month's caption and does not select the month; a repaint
            // follows only when the call returns something other than 0.
            if (editLabelTranslation(this, tyxPoint(event.screenX, event.screenY), monthAbbreviation(i), true) != 0)
                repaint();
            return;
        }
}

void tyxVerticalCalendar::keyTyped(KeyEvent& event)
{
    // The character is the low 16 bits of the key code. The day is not rewritten here, so
    // half-typed years cannot shorten it for good.
    if (typeYearDigit(year, static_cast<char16_t>(event.keyCode & 0xFFFF), event.ctrlDown))
        repaint();
}

void tyxVerticalCalendar::keyDelete(KeyEvent&)
{
    year = 0;
    repaint();
}

void tyxVerticalCalendar::keyBackspace(KeyEvent&)
{
    if (eraseYearDigit(year))
        repaint();
}

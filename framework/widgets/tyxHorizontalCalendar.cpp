/*
 * Paints one month as a strip of days in two rows of 21 columns, with year arrows, a Today button
 * and month buttons above, and keeps the chosen year, month and day. The paint pass stores the
 * rectangles of buttons and cells and flags the cells that hold a day; mouse presses are tested
 * against these, so they need an earlier paint. A press that picks a date goes through changed,
 * which reports the old and the new date, while setSelectedDate and the year typing keys only
 * repaint.
 */
#include "framework/widgets/tyxHorizontalCalendar.h"

#include "framework/core/DateTimeText.h"
#include "framework/core/tyxTextUtils.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/DrawingStateSaver.h"
#include "framework/ui/LanguageService.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxFont.h"
#include "framework/widgets/CalendarDates.h"
#include "framework/widgets/TimeText.h"

tyxHorizontalCalendar::tyxHorizontalCalendar()
{
    typeName = u"tyxHorizontalCalendar";
    getTodayParts(year, month, day);
}

tyxHorizontalCalendar::~tyxHorizontalCalendar() = default;

// Typing a year leaves day as it was, so 29 February can meet a year without one. The day is
// therefore fitted to the month on each read.
tyxString tyxHorizontalCalendar::getSelectedDate() const
{
    return calendarDateText(year, month, dayWithinMonth(year, month, day));
}

// A year outside 0 to 9999 or a month outside 1 to 12 leaves the old date in place, whereas the
// day is fitted and not refused.
void tyxHorizontalCalendar::setSelectedDate(int newYear, int newMonth, int newDay)
{
    if (newYear < 0 || newYear > 9999 || newMonth < 1 || newMonth > 12)
        return;
    year = newYear;
    month = newMonth;
    day = dayWithinMonth(year, month, newDay);
    repaint();
}

// Callers must take previous before they touch year, month or day, since getSelectedDate reads
// those fields. The fitted day is stored, so a day lost on moving to a shorter month does not come
// back in a longer one.
void tyxHorizontalCalendar::changed(const tyxString& previous)
{
    day = dayWithinMonth(year, month, day);
    repaint();
    raiseCalendarSelection(*this, previous, getSelectedDate());
}

void tyxHorizontalCalendar::paint(tyxDrawable* drawable, const tyxRect& b)
{
    if (drawable == nullptr || !paintEnabled)
        return;
    DrawingStateSaver saver(*drawable);
    drawable->fillBackground(b);
    if (!isShowing() || b.width <= 0 || b.height <= 0)
        return;
    const bool rightToLeft = isRightToLeft();
    drawable->setFont(defaultFontName(), 8, 0, 0, 0);
    drawable->fillWindowColor(b);
    drawable->setForegroundColor(defaultWindowTextColor());
    drawable->setBackgroundMode(true);

    const tyxRect r(b.x + 10, b.y + 10, b.width - 20, b.height - 20);
    const int rowH = drawable->getTextHeight(u"M") + 6;
    const tyxRect strip(r.x + 5, r.y + 5, r.width - 10, rowH);
    const tyxRect header(r.x, strip.getBottom() + 2, strip.getRight() + 1 - r.x, rowH + 3);
    const tyxRect firstRow(r.x, header.getBottom() + 2, header.width, rowH);
    const tyxRect secondRow(r.x, firstRow.getBottom() + 2, header.width, rowH);

    const int labelW = drawable->getTextWidth(u" Year: ") + 6;
    const int yearW = drawable->getTextWidth(u" 9999 ") + 6;
    const int todayW = drawable->getTextWidth(u"Today") + 20;
    const int monthW = (r.width - todayW - yearW - labelW - 47) / 12;

    drawable->drawText(u" Year:", tyxRect(r.x, strip.y, labelW, rowH), 0, 1, 1);
    yearDown = tyxRect(r.x + labelW + 1, strip.y, 20, rowH);
    yearUp = tyxRect(yearDown.getRight() + 1, strip.y, 20, rowH);
    const tyxRect yearBox(yearUp.getRight(), strip.y, yearW, rowH);
    tyxString yearText;
    yearText.setInt(year, 4, u'0');
    drawable->drawText(yearText, yearBox, 1, 1, 1);
    drawable->drawLine(yearBox.getRight(), yearBox.y, yearBox.getRight(), yearBox.getBottom());
    todayButton = tyxRect(yearBox.getRight() + 3, strip.y, todayW, rowH);

    for (int i = 0; i < 12; ++i) {
        // The buttons end at the right edge of the strip, or run leftwards from it in a
        // right-to-left layout. Each is one wider than the step, so neighbours share a border.
        const int x = rightToLeft ? strip.getRight() - monthW - i * monthW : strip.getRight() - 12 * monthW + i * monthW;
        monthButtons[i] = tyxRect(x, strip.y, monthW + 1, rowH);
        const bool selected = i + 1 == month;
        drawable->drawButton(monthButtons[i], monthAbbreviation(i), 1, selected ? 1 : 0, 1, 0);
    }

    // What the division leaves over is split between both sides: a strip 640 wide gives 30 per day
    // and 10 over, so offset is 5. From left to right, the first and last cells are then widened
    // to reach the ends of the header.
    const int dayW = strip.width / 21;
    const int offset = (strip.width - 21 * dayW) / 2;
    for (int i = 0; i < cellCount; ++i) {
        const int c = i % 21;
        const tyxRect& row = i < 21 ? firstRow : secondRow;
        tyxRect cell;
        if (rightToLeft) {
            cell = tyxRect(r.getRight() - offset - dayW - c * dayW, row.y, dayW + 1, rowH);
        } else {
            cell = tyxRect(r.x + offset + c * dayW, row.y, dayW + 1, rowH);
            if (c == 0) {
                cell.width += cell.x - r.x;
                cell.x = r.x;
            }
            if (c == 20)
                cell.width = header.getRight() - cell.x + 1;
        }
        cells[i].rect = cell;
    }
    // This is the cell index of day 1. With 3, day 21 is in cell 23, the third column of the
    // second row.
    const int first = firstWeekdayOfMonth(year, month, 1);
    const int length = daysInMonth(year, month);
    const int shownDay = dayWithinMonth(year, month, day);
    int todayYear = 0, todayMonth = 0, todayDay = 0;
    getTodayParts(todayYear, todayMonth, todayDay);
    for (int i = 0; i < cellCount; ++i) {
        CStateRect& cell = cells[i];
        // A negative first leaves the flags at 0, so no day is drawn and none can be pressed.
        cell.flag = first >= 0 && i >= first && i < first + length ? 1 : 0;
        if (cell.flag == 0)
            continue;
        const int number = i - first + 1;
        if (number == shownDay) {
            drawable->fillSelection(cell.rect);
            drawable->setForegroundColor(defaultTextColor());
            drawable->drawText(twoDigitText(number), cell.rect, 1, 1, 1);
            drawable->drawThreeDFrame(cell.rect, 1, tyxString(), 0);
        } else {
            drawable->setForegroundColor(defaultWindowTextColor());
            drawable->drawText(twoDigitText(number), cell.rect, 1, 1, 1);
        }
        // Comes after the selection fill, so today keeps its red outline when it is also the
        // selected day.
        if (year == todayYear && month == todayMonth && number == todayDay)
            drawable->drawRectOutlineWithColor(cell.rect, tyxColor(255, 0, 0));
    }

    drawable->drawCellButton(header, tyxString());
    drawable->setForegroundColor(defaultCaptionTextColor());
    // The names take their x and width from the first row's cells, so they stay above the days in
    // both directions. Columns seven apart carry the same weekday, which holds for the second row
    // too because 21 is three weeks.
    for (int c = 0; c < 21; ++c) {
        const tyxRect& cell = cells[c].rect;
        drawable->drawText(weekdayAbbreviation(c % 7), tyxRect(cell.x, header.y, cell.width, header.height), 1, 1, 1);
    }
    drawable->drawBorder(header);

    drawable->drawLeftArrowButton(yearDown, 1);
    drawable->drawRightArrowButton(yearUp, 1);
    drawable->drawButton(todayButton, tyxString(), 1, 0, 1, 0);
    drawable->setForegroundColor(tyxColor(0, 85, 0));
    drawable->drawText(u"Today", todayButton, 1, 1, 1);
    drawable->drawBorder(b);
}

void tyxHorizontalCalendar::mousePressed(MouseEvent& event)
{
    setFocusedComponent(this);
    const tyxString previous = getSelectedDate();
    const int x = event.x, y = event.y;
    if (todayButton.contains(x, y)) {
        getTodayParts(year, month, day);
        changed(previous);
        return;
    }
    if (yearDown.contains(x, y)) {
        // At year 0 the press is used up without an event, as it is for the other arrow at 9999.
        if (year > 0) {
            --year;
            changed(previous);
        }
        return;
    }
    if (yearUp.contains(x, y)) {
        if (year < 9999) {
            ++year;
            changed(previous);
        }
        return;
    }
    for (int i = 0; i < 12; ++i)
        if (monthButtons[i].contains(x, y)) {
            month = i + 1;
            changed(previous);
            return;
        }
    // The flagged cells form one unbroken run, so counting from the first gives the number paint
    // drew there. If a year was typed since that paint, changed still fits the day to the new
    // month.
    int firstShown = -1;
    for (int i = 0; i < cellCount; ++i) {
        if (cells[i].flag != 1)
            continue;
        if (firstShown < 0)
            firstShown = i;
        if (cells[i].rect.contains(x, y)) {
            day = i - firstShown + 1;
            changed(previous);
            return;
        }
    }
}

void tyxHorizontalCalendar::mouseDoubleClicked(MouseEvent& event) { mousePressed(event); }

void tyxHorizontalCalendar::rightMousePressed(MouseEvent& event)
{
    for (int i = 0; i < 12; ++i)
        if (monthButtons[i].contains(event.x, event.y)) {
            if (editLabelTranslation(this, tyxPoint(event.screenX, event.screenY), monthAbbreviation(i), true) != 0)
                repaint();
            return;
        }
}

// The year changes digit by digit without going through changed, so no selection is raised. The
// next press then reports the typed year as part of its previous date.
void tyxHorizontalCalendar::keyTyped(KeyEvent& event)
{
    if (typeYearDigit(year, static_cast<char16_t>(event.keyCode & 0xFFFF), event.ctrlDown))
        repaint();
}

void tyxHorizontalCalendar::keyDelete(KeyEvent&)
{
    year = 0;
    repaint();
}

void tyxHorizontalCalendar::keyBackspace(KeyEvent&)
{
    if (eraseYearDigit(year))
        repaint();
}

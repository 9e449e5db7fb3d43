/*
 * Shows twelve month cells under a year with two arrows and lets the user pick a month. Painting
 * stores the cell and arrow rectangles that mouse presses are later tested against, so layout and
 * hit areas cannot differ. The month is kept from 0 and shifted to 1..12 in the texts and public
 * methods. Clicks raise the selection event, while year keys and the setter only repaint.
 */
#include "framework/widgets/tyxYearMonthCalendar.h"

#include "framework/core/DateTimeText.h"
#include "framework/core/tyxTextUtils.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/DrawingStateSaver.h"
#include "framework/ui/LanguageService.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxFont.h"
#include "framework/widgets/CalendarDates.h"

#include <algorithm>
#include <limits>

tyxYearMonthCalendar::tyxYearMonthCalendar()
{
    typeName = u"tyxYearMonthCalendar";
    // The date function also returns the day, which this picker has no use for.
    int day = 0;
    getTodayParts(year, month, day);
    month -= 1;
}

tyxYearMonthCalendar::~tyxYearMonthCalendar() = default;

tyxString tyxYearMonthCalendar::getSelectionText() const
{
    tyxString text;
    // Year and month are padded to a fixed width: March 2024, held as month 2, gives 202403.
    text.format(u"%04d%02d", year, month + 1);
    return text;
}

void tyxYearMonthCalendar::getSelection(tyxString& text, int& outYear, int& outMonth) const
{
    text = getSelectionText();
    outYear = year;
    outMonth = month + 1;
}

void tyxYearMonthCalendar::setSelection(int newYear, int newMonth)
{
    // Values outside the range leave the selection and the picture untouched; year 0 is accepted.
    if (newYear < 0 || newMonth < 1 || newMonth > 12)
        return;
    year = newYear;
    month = newMonth - 1;
    repaint();
}

void tyxYearMonthCalendar::paint(tyxDrawable* drawable, const tyxRect& b)
{
    if (drawable == nullptr || !paintEnabled || !isShowing() || b.width <= 0 || b.height <= 0)
        return;
    DrawingStateSaver saver(*drawable);
    drawable->fillBackground(b);
    drawable->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    drawable->fillWindowColor(b);
    drawable->setForegroundColor(defaultWindowTextColor());
    drawable->setBackgroundMode(true);

    const tyxRect inner(b.x + 10, b.y + 10, b.width - 21, b.height - 21);
    const tyxRect header(inner.x + 3, inner.y + 3, inner.width - 6, 27);
    tyxString yearText;
    yearText.setInt(year, 4, u'0');
    drawable->drawFieldBox(header, yearText, 1);
    previousYear = tyxRect(header.x, header.y, 25, 25);
    nextYear = tyxRect(header.getRight() - 24, header.y, 25, 25);
    drawable->drawLeftArrowButton(previousYear, 1);
    drawable->drawRightArrowButton(nextYear, 1);

    const tyxRect grid(header.x, header.getBottom() + 2, header.width, inner.getBottom() - (header.getBottom() + 2));
    const int cellWidth = grid.width / 3;
    const int cellHeight = grid.height / 4;
    drawable->setFont(defaultFontName(), defaultFontSize(), 1, 0, 0);
    const bool rightToLeft = isRightToLeft();
    for (int i = 0; i < 12; ++i) {
        const int row = i / 3;
        const int column = i % 3;
        // Rows and columns step by one pixel less than the cell size, so neighbouring cells share
        // their border line.
        const int y = grid.y + row * (cellHeight - 1);
        tyxRect cell;
        if (!rightToLeft) {
            const int x = grid.x + column * (cellWidth - 1);
            // The last column takes the pixels left by the division: a grid 100 wide from 0 has
            // cells at 0, 32 and 64, with widths 33, 33 and 36.
            const int width = column == 2 ? grid.getRight() - x + 1 : std::min(cellWidth, grid.getRight() - x + 1);
            cell = tyxRect(x, y, width, cellHeight);
        } else {
            // Mirrored, so cells are placed from their right edge. In the same 100-wide grid the
            // right edges are 99, 67 and 35, and the last column reaches back to the left side
            // with width 36.
            const int right = grid.getRight() - column * (cellWidth - 1);
            const int x = column == 2 ? grid.x : std::max(grid.x, right - cellWidth + 1);
            cell = tyxRect(x, y, right - x + 1, cellHeight);
        }
        monthRects[i] = cell;
        if (i == month) {
            drawable->fillSelection(cell);
            drawable->setForegroundColor(defaultTextColor());
            drawable->drawText(translate(monthAbbreviation(i)), cell, 1, 1, 1);
        } else {
            drawable->drawButton(cell, monthAbbreviation(i), 1, 0, 1, 0);
            drawable->drawBorder(cell);
        }
    }
    drawable->drawBorder(b);
}

void tyxYearMonthCalendar::mousePressed(MouseEvent& event)
{
    setFocusedComponent(this);
    // Must be read before the month or year changes, since the event reports the old text beside
    // the new one.
    const tyxString previous = getSelectionText();
    bool changed = false;
    // The first hit ends the search, so a click on a border shared by two cells selects the
    // earlier month.
    for (int i = 0; i < 12 && !changed; ++i)
        if (monthRects[i].contains(event.x, event.y)) {
            month = i;
            changed = true;
        }
    if (!changed && previousYear.contains(event.x, event.y)) {
        // At the limit the click ends here without an event. A typed year below it, or 0 after
        // Delete, cannot be lowered by the arrow either.
        if (year <= firstYear)
            return;
        --year;
        changed = true;
    }
    if (!changed && nextYear.contains(event.x, event.y)) {
        // The next step would overflow the int.
        if (year == std::numeric_limits<int>::max())
            return;
        ++year;
        changed = true;
    }
    if (!changed)
        return;
    repaint();
    // Raised after the fields are set, so a listener can already read the new selection.
    raiseCalendarSelection(*this, previous, getSelectionText());
}

void tyxYearMonthCalendar::mouseDoubleClicked(MouseEvent& event) { mousePressed(event); }

void tyxYearMonthCalendar::keyTyped(KeyEvent& event)
{
    // Passes on the low 16 bits of the key code as the character, and repaints only if the year
    // was changed.
    if (typeYearDigit(year, static_cast<char16_t>(event.keyCode & 0xFFFF), event.ctrlDown))
        repaint();
}

void tyxYearMonthCalendar::keyDelete(KeyEvent&)
{
    year = 0;
    repaint();
}

void tyxYearMonthCalendar::keyBackspace(KeyEvent&)
{
    if (eraseYearDigit(year))
        repaint();
}

/*
 * Edits a date in three side-by-side segments, month, day and year, each with an up and a down
 * button. paint stores the segment and button rectangles and the mouse handlers test against them,
 * so clicks act on the geometry of the last paint. Keys work on selectedSegment, the wheel on the
 * segment under the pointer. A month or year changed by button, key or wheel is followed by
 * fitDay, which keeps the day within the month.
 */
#include "framework/ui/tyxDateSelector.h"

#include "framework/core/DateTimeText.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/DrawingStateSaver.h"
#include "framework/ui/tyxDrawable.h"

#include <algorithm>

namespace {

constexpr const char16_t* monthNames[] = {u"JAN", u"FEB", u"MAR", u"APR", u"MAY", u"JUN",
                                          u"JUL", u"AUG", u"SEP", u"OCT", u"NOV", u"DEC"};
constexpr int lowestYear = 1;
constexpr int highestYear = 9999;
// Lower limit for the down button only; the keys and the wheel can go down to lowestYear.
constexpr int lowestButtonYear = 1900;

} // namespace

tyxDateSelector::tyxDateSelector()
{
    typeName = u"tyxDateSelector";
    getTodayParts(year, month, day);
}

void tyxDateSelector::setDate(const tyxString& text)
{
    // The length alone decides: eight characters are read as year, month and day, so "20240315"
    // gives 2024, 3 and 15. Text of another length, empty included, selects today.
    if (text.length() == 8) {
        year = text.substring(0, 4).toInt();
        month = text.substring(4, 2).toInt();
        day = text.substring(6, 2).toInt();
        year = std::clamp(year, lowestYear, highestYear);
    } else {
        getTodayParts(year, month, day);
    }
    repaint();
}

tyxString tyxDateSelector::formatDate(int y, int m, int d)
{
    tyxString text;
    text.append(tyxString().setInt(y, 4)).append(tyxString().setInt(m, 2)).append(tyxString().setInt(d, 2));
    return text;
}

tyxString tyxDateSelector::getDate() const { return formatDate(year, month, day); }

tyxString tyxDateSelector::segmentText(int segment) const
{
    tyxString text(u" ");
    if (segment == monthSegment) {
        // A month outside 1 to 12 must not index monthNames; the segment then shows just the
        // leading blank.
        if (month >= 1 && month <= 12)
            text.append(monthNames[month - 1]);
    } else if (segment == daySegment) {
        text.append(tyxString().setInt(day, 2));
    } else {
        text.append(tyxString().setInt(year, 2));
    }
    return text;
}

// Cuts the day back after a month or year change: 31 March moved to April becomes 30 April. A
// month length of 0 leaves the day alone.
void tyxDateSelector::fitDay()
{
    const int length = daysInMonth(year, month);
    if (length > 0 && day > length)
        day = length;
}

// Month and day wrap round without carrying into the next larger part: December plus one is
// January of the same year, and 30 April plus one is 1 April. The year stops at its limits
// instead. The wrap goes to the opposite end whatever the overshoot, which suits the callers'
// steps of one.
void tyxDateSelector::step(int segment, int delta)
{
    if (segment == monthSegment) {
        month = month + delta;
        if (month < 1)
            month = 12;
        else if (month > 12)
            month = 1;
        fitDay();
    } else if (segment == daySegment) {
        const int length = std::max(daysInMonth(year, month), 1);
        day = day + delta;
        if (day < 1)
            day = length;
        else if (day > length)
            day = 1;
    } else if (segment == yearSegment) {
        year = std::clamp(year + delta, lowestYear, highestYear);
        fitDay();
    }
}

int tyxDateSelector::segmentAt(int x, int y) const
{
    for (int i = 0; i < 3; ++i)
        if (segments[i].contains(x, y))
            return i;
    return -1;
}

// The buttons stop at the limits where step would wrap, so December stays December on another
// press of the up button.
void tyxDateSelector::mousePressed(MouseEvent& event)
{
    // Focus comes first because focusGained selects the month; the segment under the pointer is
    // set afterwards and so prevails.
    setFocusedComponent(this);
    const int segment = segmentAt(event.x, event.y);
    if (segment < 0)
        return;
    selectedSegment = segment;
    // A disabled selector still takes the focus and the selection from a click, but its date stays
    // as it is.
    if (isEnabled()) {
        const bool up = upButtons[segment].contains(event.x, event.y);
        // Up wins if a point counts as inside both rectangles, so one click never matches both
        // buttons.
        const bool down = !up && downButtons[segment].contains(event.x, event.y);
        if (up || down) {
            if (segment == monthSegment) {
                month = up ? std::min(month + 1, 12) : std::max(month - 1, 1);
                fitDay();
            } else if (segment == daySegment) {
                day = up ? std::min(day + 1, std::max(daysInMonth(year, month), 1)) : std::max(day - 1, 1);
            } else {
                year = up ? std::min(year + 1, highestYear) : std::max(year - 1, lowestButtonYear);
                fitDay();
            }
        }
    }
    repaint();
}

// The second press of a quick pair arrives as a double click; passing it on makes rapid clicks on
// a button all count.
void tyxDateSelector::mouseDoubleClicked(MouseEvent& event) { mousePressed(event); }

void tyxDateSelector::mouseWheel(MouseEvent& event)
{
    int x = event.x;
    int y = event.y;
    const int segment = segmentAt(x, y);
    if (segment < 0 || event.wheelDelta == 0)
        return;
    // A positive wheel delta lowers the value, as the Up key does, while the up button raises it.
    step(segment, event.wheelDelta > 0 ? -1 : 1);
    repaint();
}

void tyxDateSelector::keyUp(KeyEvent&)
{
    if (selectedSegment < 0)
        return;
    step(selectedSegment, -1);
    repaint();
}

void tyxDateSelector::keyDown(KeyEvent&)
{
    if (selectedSegment < 0)
        return;
    step(selectedSegment, 1);
    repaint();
}

// Jumps 6 months, 10 days or 10 years and stops at the lower limit without wrapping: August goes
// to February, but April stops at January. keyPageDown mirrors this at the upper limits.
void tyxDateSelector::keyPageUp(KeyEvent&)
{
    if (selectedSegment == monthSegment) {
        month = std::max(month - 6, 1);
        fitDay();
    } else if (selectedSegment == daySegment) {
        day = std::max(day - 10, 1);
    } else if (selectedSegment == yearSegment) {
        year = std::max(year - 10, lowestYear);
        fitDay();
    } else {
        return;
    }
    repaint();
}

void tyxDateSelector::keyPageDown(KeyEvent&)
{
    if (selectedSegment == monthSegment) {
        month = std::min(month + 6, 12);
        fitDay();
    } else if (selectedSegment == daySegment) {
        day = std::min(day + 10, std::max(daysInMonth(year, month), 1));
    } else if (selectedSegment == yearSegment) {
        year = std::min(year + 10, highestYear);
        fitDay();
    } else {
        return;
    }
    repaint();
}

// Moves round the three segments; from the month, or with nothing selected, it goes to the year.
// This and keyRight rely on the segment constants running month, day, year in steps of one.
void tyxDateSelector::keyLeft(KeyEvent&)
{
    selectedSegment = selectedSegment <= monthSegment ? yearSegment : selectedSegment - 1;
    repaint();
}

void tyxDateSelector::keyRight(KeyEvent&)
{
    selectedSegment = selectedSegment < 0 || selectedSegment >= yearSegment ? monthSegment : selectedSegment + 1;
    repaint();
}

// Tab walks through the segments before leaving the control. The 0 returned at the year, or at the
// month with Shift, lets the window move the focus.
int tyxDateSelector::keyTab(KeyEvent& event)
{
    if (event.shiftDown) {
        if (selectedSegment > monthSegment) {
            --selectedSegment;
            repaint();
            return 1;
        }
        return 0;
    }
    if (selectedSegment != yearSegment) {
        selectedSegment = selectedSegment < 0 ? monthSegment : selectedSegment + 1;
        repaint();
        return 1;
    }
    return 0;
}

void tyxDateSelector::focusGained(FocusEvent&)
{
    selectedSegment = monthSegment;
    repaint();
}

// The selected segment is kept; the repaint removes its highlight, which paint draws only while
// the control has the focus.
void tyxDateSelector::focusLost(FocusEvent&) { repaint(); }

void tyxDateSelector::paint(tyxDrawable* drawable, const tyxRect& r)
{
    if (drawable == nullptr || !paintEnabled)
        return;
    DrawingStateSaver saver(*drawable);
    // This fill precedes the visibility test, so a hidden selector is replaced by the background
    // colour.
    drawable->fillRectWithColor(r, defaultBackgroundColor());
    if (!isShowing() || r.width <= 0 || r.height <= 0)
        return;
    drawable->fillRectWithColor(r, defaultWindowColor());
    // Integer division can leave one or two columns at the right outside the segments: a width of
    // 100 gives three segments of 33 and one spare column.
    const int w = r.width / 3;
    segments[monthSegment] = tyxRect(r.x, r.y, w, r.height);
    segments[daySegment] = tyxRect(r.x + w, r.y, w, r.height);
    segments[yearSegment] = tyxRect(r.x + 2 * w, r.y, w, r.height);
    for (int i = 0; i < 3; ++i) {
        const tyxRect& segment = segments[i];
        // The buttons take the last 13 columns. In a segment 33 wide they start at offset 20,
        // which leaves 20 pixels for the text; in one narrower than 13 they take all of it and the
        // text gets no width.
        int columnX = segment.x + segment.width - 1 - 12;
        int columnWidth = 13;
        if (columnX < segment.x) {
            columnX = segment.x;
            columnWidth = segment.width;
        }
        const int half = segment.height / 2;
        upButtons[i] = tyxRect(columnX, segment.y, columnWidth, half);
        // The lower button gets the odd pixel: a height of 21 splits into 10 and 11, leaving no
        // gap.
        downButtons[i] = tyxRect(columnX, segment.y + half, columnWidth, segment.height - half);
        const bool selected = hasFocus() && selectedSegment == i;
        const tyxColor fill = selected ? defaultSelectionColor() : defaultWindowColor();
        const tyxColor ink = selected ? defaultTextColor() : defaultWindowTextColor();
        drawable->fillGradient(segment, fill, fill, 1);
        drawable->setForegroundColor(ink);
        drawable->drawText(segmentText(i), tyxRect(segment.x, segment.y, columnX - segment.x, segment.height), 0, 1,
                           1);
        if (i < yearSegment)
            drawable->drawLineWithColor(segment.x + segment.width - 1, segment.y, segment.x + segment.width - 1,
                                        segment.y + segment.height - 1, ink);
        drawable->drawUpArrowButton(upButtons[i], 1, 0);
        drawable->drawDownArrowButton(downButtons[i], 1, 0);
    }
    drawable->drawBorder(r);
}

#include "framework/widgets/tyxTimeSelector.h"

#include "framework/ui/DefaultColors.h"
#include "framework/ui/DrawingStateSaver.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/widgets/TimeText.h"

#include <algorithm>

namespace {

void placeArrows(const tyxRect& box, tyxRect& up, tyxRect& down)
{
    int x = box.getRight() - 12;
    int width = 13;
    if (x < box.x) {
        x = box.x;
        width = box.width;
    }
    up = tyxRect(x, box.y, width, box.height / 2);
    down = tyxRect(x, box.getBottom() - box.height / 2, width, box.height / 2);
}

} // namespace

tyxTimeSelector::tyxTimeSelector() { typeName = u"tyxTimeSelector"; }

tyxTimeSelector::~tyxTimeSelector() = default;

void tyxTimeSelector::setTime(int newHour, int newMinute)
{
    minute = std::clamp(newMinute, 0, 59);
    if (newHour > 12) {
        half = u"PM";
        hour = newHour - 12;
    } else if (newHour == 12) {
        half = u"PM";
        hour = 12;
    } else if (newHour == 0) {
        half = u"AM";
        hour = 12;
    } else {
        half = u"AM";
        hour = newHour;
    }
    repaint();
}

void tyxTimeSelector::setTimeText(const tyxString& text)
{
    int h = 0, m = 0;
    if (readTimeText(text, h, m))
        setTime(h, m);
}

tyxString tyxTimeSelector::getTime() const { return twelveHourToHHMM(hour, minute, half); }

void tyxTimeSelector::stepPart(int part, int delta)
{
    if (part == 0)
        hour = std::clamp(hour + delta, std::min(hour, 0), std::max(hour, 12));
    else if (part == 1)
        minute = std::clamp(minute + delta, std::min(minute, 0), std::max(minute, 59));
    else if (part == 2) {
        if (delta > 0 && half.equalsIgnoreCase(u"AM"))
            half = u"PM";
        else if (delta < 0 && half.equalsIgnoreCase(u"PM"))
            half = u"AM";
    }
}

void tyxTimeSelector::paint(tyxDrawable* drawable, const tyxRect& b)
{
    if (drawable == nullptr || !paintEnabled)
        return;
    DrawingStateSaver saver(*drawable);
    drawable->fillBackground(b);
    if (!isShowing() || b.width <= 0 || b.height <= 0)
        return;
    drawable->fillWindowColor(b);
    drawable->setForegroundColor(defaultWindowTextColor());
    const int third = b.width / 3;
    hourBox = tyxRect(b.x, b.y, third, b.height);
    minuteBox = tyxRect(hourBox.getRight() + 1, b.y, third, b.height);
    halfBox = tyxRect(minuteBox.getRight() + 1, b.y, third, b.height);
    placeArrows(hourBox, hourUp, hourDown);
    placeArrows(minuteBox, minuteUp, minuteDown);
    placeArrows(halfBox, halfUp, halfDown);
    const tyxRect* boxes[3] = {&hourBox, &minuteBox, &halfBox};
    const tyxString texts[3] = {u" " + twoDigitText(hour), u" " + twoDigitText(minute), u" " + half};
    for (int part = 0; part < 3; ++part) {
        const tyxRect& box = *boxes[part];
        if (hasFocus() && focusedPart == part) {
            drawable->fillGradient(box, defaultSelectionColor(), defaultSelectionColor(), 0);
            drawable->setForegroundColor(defaultTextColor());
        } else {
            drawable->fillRectWithColor(box, defaultWindowColor());
            drawable->setForegroundColor(defaultWindowTextColor());
        }
        drawable->drawText(texts[part], box, 0, 1, 1);
        if (part < 2)
            drawable->drawLine(box.getRight(), box.y, box.getRight(), box.getBottom());
    }
    drawable->drawUpArrowButton(hourUp, 1, 1);
    drawable->drawDownArrowButton(hourDown, 1, 1);
    drawable->drawUpArrowButton(minuteUp, 1, 1);
    drawable->drawDownArrowButton(minuteDown, 1, 1);
    drawable->drawUpArrowButton(halfUp, 1, 1);
    drawable->drawDownArrowButton(halfDown, 1, 1);
    drawable->drawRectOutline(b);
}

void tyxTimeSelector::mousePressed(MouseEvent& event)
{
    setFocusedComponent(this);
    const tyxRect* boxes[3] = {&hourBox, &minuteBox, &halfBox};
    const tyxRect* ups[3] = {&hourUp, &minuteUp, &halfUp};
    const tyxRect* downs[3] = {&hourDown, &minuteDown, &halfDown};
    for (int part = 0; part < 3; ++part) {
        if (!boxes[part]->contains(event.x, event.y))
            continue;
        focusedPart = part;
        if (isEnabled()) {
            if (ups[part]->contains(event.x, event.y))
                stepPart(part, 1);
            else if (downs[part]->contains(event.x, event.y))
                stepPart(part, -1);
        }
        repaint();
        return;
    }
}

void tyxTimeSelector::mouseDoubleClicked(MouseEvent& event) { mousePressed(event); }

void tyxTimeSelector::mouseWheel(MouseEvent& event)
{
    if (event.wheelDelta == 0)
        return;
    int x = 0, y = 0;
    getMousePosition(x, y);
    int part = -1;
    if (minuteBox.contains(x, y))
        part = 1;
    else if (halfBox.contains(x, y))
        part = 2;
    else if (hourBox.contains(x, y))
        part = 0;
    if (part < 0)
        return;
    stepPart(part, event.wheelDelta < 0 ? 1 : -1);
    repaint();
}

void tyxTimeSelector::keyUp(KeyEvent&)
{
    if (focusedPart < 0)
        return;
    stepPart(focusedPart, -1);
    repaint();
}

void tyxTimeSelector::keyDown(KeyEvent&)
{
    if (focusedPart < 0)
        return;
    stepPart(focusedPart, 1);
    repaint();
}

void tyxTimeSelector::keyPageUp(KeyEvent&)
{
    if (focusedPart < 0)
        return;
    if (focusedPart == 0)
        hour = std::max(hour - 3, 0);
    else if (focusedPart == 1)
        minute = std::max(minute - 10, 0);
    else
        stepPart(2, -1);
    repaint();
}

void tyxTimeSelector::keyPageDown(KeyEvent&)
{
    if (focusedPart < 0)
        return;
    if (focusedPart == 0)
        hour = std::min(hour + 3, 12);
    else if (focusedPart == 1)
        minute = std::min(minute + 10, 59);
    else
        stepPart(2, 1);
    repaint();
}

void tyxTimeSelector::keyLeft(KeyEvent&)
{
    focusedPart = focusedPart <= 0 ? 2 : focusedPart - 1;
    repaint();
}

void tyxTimeSelector::keyRight(KeyEvent&)
{
    focusedPart = focusedPart >= 2 ? 0 : focusedPart + 1;
    repaint();
}

int tyxTimeSelector::keyTab(KeyEvent& event)
{
    if (event.shiftDown) {
        if (focusedPart <= 0)
            return 0;
        --focusedPart;
    } else {
        if (focusedPart >= 2)
            return 0;
        ++focusedPart;
    }
    repaint();
    return 1;
}

void tyxTimeSelector::focusGained(FocusEvent&)
{
    focusedPart = 0;
    repaint();
}

void tyxTimeSelector::focusLost(FocusEvent&) { repaint(); }

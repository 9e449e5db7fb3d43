#include "framework/widgets/tyxTimeField.h"

#include "framework/core/tyxTextUtils.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/DrawingStateSaver.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxFont.h"
#include "framework/ui/tyxPopupMenu.h"
#include "framework/widgets/TimeText.h"

namespace {

constexpr int copyCommand = 1;
constexpr int pasteCommand = 2;

} // namespace

tyxTimeField::tyxTimeField() { typeName = u"tyxTimeField"; }

tyxTimeField::~tyxTimeField() = default;

void tyxTimeField::setTimeText(const tyxString& text)
{
    int hh = 0, mm = 0;
    if (!readTimeText(text, hh, mm))
        return;
    if (hh >= 13) {
        half = u"PM";
        hour = hh - 12;
    } else if (hh == 12) {
        half = u"PM";
        hour = 12;
    } else if (hh >= 1) {
        half = u"AM";
        hour = hh;
    } else {
        half = u"AM";
        hour = 12;
    }
    minute = mm;
    repaint();
}

void tyxTimeField::getTime(tyxString& out) const { out = twelveHourToHHMM(hour, minute, half); }

namespace {

int partIndex(int part) { return part >= 1 && part <= 3 ? part - 1 : 0; }

} // namespace

const tyxRect& tyxTimeField::getPartRect(int part) const { return parts[partIndex(part)]; }
const tyxRect& tyxTimeField::getUpRect(int part) const { return ups[partIndex(part)]; }
const tyxRect& tyxTimeField::getDownRect(int part) const { return downs[partIndex(part)]; }

void tyxTimeField::stepUp(int part)
{
    if (part == hourPart && hour < 12)
        ++hour;
    else if (part == minutePart && minute < 59)
        ++minute;
    else if (part == halfPart && half.equalsIgnoreCase(u"AM"))
        half = u"PM";
}

void tyxTimeField::stepDown(int part)
{
    if (part == hourPart && hour > 0)
        --hour;
    else if (part == minutePart && minute > 0)
        --minute;
    else if (part == halfPart && half.equalsIgnoreCase(u"PM"))
        half = u"AM";
}

int tyxTimeField::partAt(int x, int y) const
{
    for (int i = 0; i < 3; ++i)
        if (parts[i].contains(x, y))
            return i + 1;
    return 0;
}

void tyxTimeField::paint(tyxDrawable* drawable, const tyxRect& b)
{
    if (drawable == nullptr || !paintEnabled || !isShowing() || b.width <= 0 || b.height <= 0)
        return;
    DrawingStateSaver saver(*drawable);
    drawable->fillBackground(b);
    if (isEnabled())
        drawable->drawButton(b, tyxString(), 1, 0, 1, 0);
    else
        drawable->fillRectWithColor(b, defaultBackgroundColor());
    drawable->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    const int width = b.width / 3;
    parts[0] = tyxRect(b.x, b.y, width, b.height);
    parts[1] = tyxRect(parts[0].getRight() + 1, b.y, width, b.height);
    parts[2] = tyxRect(parts[1].getRight() + 1, b.y, b.getRight() - parts[1].getRight(), b.height);
    const tyxString texts[3] = {u" " + twoDigitText(hour), u" " + twoDigitText(minute), u" " + half};
    for (int i = 0; i < 3; ++i) {
        const tyxRect& part = parts[i];
        int x = part.getRight() - 12;
        int arrowWidth = 13;
        if (x < part.x) {
            x = part.x;
            arrowWidth = part.width;
        }
        ups[i] = tyxRect(x, part.y, arrowWidth, part.height / 2);
        downs[i] = tyxRect(x, part.getBottom() - part.height / 2 + 1, arrowWidth, part.height / 2);
        if (hasFocus() && activePart == i + 1) {
            drawable->fillRectWithColor(part, defaultSelectionColor());
            drawable->setForegroundColor(defaultTextColor());
        } else {
            drawable->setForegroundColor(defaultButtonTextColor());
        }
        drawable->setBackgroundMode(true);
        drawable->drawText(texts[i], part, 0, 1, 1);
        drawable->drawBorder(part);
    }
    for (int i = 0; i < 3; ++i) {
        drawable->drawUpArrowButton(ups[i], 1, 1);
        drawable->drawDownArrowButton(downs[i], 1, 1);
    }
    drawable->drawBorder(b);
}

void tyxTimeField::mousePressed(MouseEvent& event)
{
    setFocusedComponent(this);
    const int part = partAt(event.x, event.y);
    if (part != 0) {
        activePart = part;
        if (isEnabled()) {
            if (ups[part - 1].contains(event.x, event.y))
                stepUp(part);
            else if (downs[part - 1].contains(event.x, event.y))
                stepDown(part);
        }
    }
    repaint();
}

void tyxTimeField::mouseDoubleClicked(MouseEvent& event) { mousePressed(event); }

void tyxTimeField::mouseWheel(MouseEvent& event)
{
    int x = 0, y = 0;
    getMousePosition(x, y);
    const int part = partAt(x, y);
    if (part == 0 || event.wheelDelta == 0)
        return;
    if (event.wheelDelta > 0)
        stepUp(part);
    else
        stepDown(part);
    repaint();
}

void tyxTimeField::keyUp(KeyEvent&)
{
    // The half of the day runs the other way on the keys than on the arrow boxes.
    if (activePart == halfPart)
        stepDown(halfPart);
    else
        stepUp(activePart);
    repaint();
}

void tyxTimeField::keyDown(KeyEvent&)
{
    if (activePart == halfPart)
        stepUp(halfPart);
    else
        stepDown(activePart);
    repaint();
}

void tyxTimeField::keyLeft(KeyEvent&)
{
    if (activePart > hourPart)
        --activePart;
    repaint();
}

void tyxTimeField::keyRight(KeyEvent&)
{
    if (activePart < halfPart)
        ++activePart;
    repaint();
}

void tyxTimeField::copyTime()
{
    if (getWindow() == nullptr)
        return;
    tyxString text;
    getTime(text);
    setClipboardText(text);
}

void tyxTimeField::pasteTime()
{
    if (!isEnabled() || getWindow() == nullptr)
        return;
    tyxString text;
    if (!getClipboardText(text) || text.length() != 4)
        return;
    setTimeText(text);
    repaint();
}

void tyxTimeField::keyTyped(KeyEvent& event)
{
    if (!isEnabled() || !event.ctrlDown)
        return;
    const auto c = static_cast<char16_t>(event.keyCode & 0xFFFF);
    if (c == u'c' || c == u'C')
        copyTime();
    else if (c == u'v' || c == u'V')
        pasteTime();
}

void tyxTimeField::keyInsert(KeyEvent& event)
{
    if (!isEnabled())
        return;
    if (event.ctrlDown)
        copyTime();
    else if (event.shiftDown)
        pasteTime();
}

void tyxTimeField::rightMousePressed(MouseEvent& event)
{
    if (getWindow() == nullptr)
        return;
    tyxPopupMenu menu;
    menu.addItem(u"Copy", copyCommand, true);
    if (isEnabled())
        menu.addItem(u"Paste", pasteCommand, true);
    const LifetimeFlag::Token alive = lifetime.watch();
    const int chosen = menu.show(event.screenX, event.screenY, getWindow());
    if (!LifetimeFlag::isAlive(alive)) // its window may have closed during the menu's loop
        return;
    if (chosen == copyCommand)
        copyTime();
    else if (chosen == pasteCommand)
        pasteTime();
}

void tyxTimeField::focusGained(FocusEvent&) { repaint(); }

void tyxTimeField::focusLost(FocusEvent&) { repaint(); }

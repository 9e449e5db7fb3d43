#include "framework/ui/tyxSpinner.h"

#include "framework/ui/DefaultColors.h"
#include "framework/ui/DrawingStateSaver.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxFont.h"
#include "framework/ui/tyxWindow.h"

#include <algorithm>

tyxSpinner::tyxSpinner()
{
    typeName = u"tyxSpinner";
    increaseTimer.setTimerId(increaseTimerId);
    decreaseTimer.setTimerId(decreaseTimerId);
}

tyxSpinner::~tyxSpinner() { stopTimers(); }

void tyxSpinner::stopTimers()
{
    if (!increaseTimer.isStopped())
        increaseTimer.stop();
    if (!decreaseTimer.isStopped())
        decreaseTimer.stop();
}

void tyxSpinner::setRange(int newMinimum, int newMaximum, int newStep)
{
    minimum = newMinimum;
    maximum = newMaximum;
    step = newStep;
    repaint();
}

void tyxSpinner::setText(const tyxString& text) { setValue(text.toLong()); }

void tyxSpinner::raiseChange()
{
    committedValue = valueText.toInt64();
    ChangeEvent event;
    event.setId(getId());
    event.setSourceId(getId());
    event.newText = valueText;
    fireDataChangeEvent(event);
    if (getWindow() != nullptr)
        getWindow()->setDataChanged(1);
}

void tyxSpinner::setValue(int number)
{
    if (number == valueText.toInt64())
        return;
    valueText = tyxString::fromInt(number);
    clampCaret();
    repaint();
    raiseChange();
}

void tyxSpinner::increase()
{
    const std::int64_t v = valueText.toInt64();
    if (v >= maximum)
        return;
    setValue(v + step > maximum ? maximum : static_cast<int>(v + step));
}

void tyxSpinner::decrease()
{
    const std::int64_t v = valueText.toInt64();
    if (v <= minimum)
        return;
    setValue(v - step < minimum ? minimum : static_cast<int>(v - step));
}

bool tyxSpinner::editsText() const { return editable && isEnabled() && hasFocus(); }

void tyxSpinner::clampCaret() { caret = std::clamp(caret, 0, valueText.length()); }

void tyxSpinner::commitTyped()
{
    clampCaret();
    repaint();
    if (valueText.toInt64() != committedValue)
        raiseChange();
}

void tyxSpinner::mousePressed(MouseEvent& event)
{
    setFocusedComponent(this);
    increaseHeld = false;
    decreaseHeld = false;
    if (increaseButton.contains(event.x, event.y)) {
        if (!isEnabled())
            return;
        increaseHeld = true;
        increase();
        increaseTimer.start(this, repeatIntervalMs, 0);
    } else if (decreaseButton.contains(event.x, event.y) && isEnabled()) {
        decreaseHeld = true;
        decrease();
        decreaseTimer.start(this, repeatIntervalMs, 0);
    }
}

void tyxSpinner::mouseReleased(MouseEvent&)
{
    increaseHeld = false;
    decreaseHeld = false;
    stopTimers();
    repaint();
}

void tyxSpinner::mouseDoubleClicked(MouseEvent& event)
{
    mousePressed(event);
    mouseReleased(event);
}

void tyxSpinner::mouseMoved(MouseEvent&) { repaint(); }

void tyxSpinner::timerFired(std::int64_t timerId)
{
    if (!isEnabled())
        return;
    if (timerId == increaseTimerId)
        increase();
    else if (timerId == decreaseTimerId)
        decrease();
}

void tyxSpinner::mouseWheel(MouseEvent& event)
{
    const int total = event.wheelDelta + wheelRemainder;
    const int steps = total / 120;
    wheelRemainder = total % 120;
    setPaintEnabled(0);
    for (int i = 0; i < steps; ++i)
        increase();
    for (int i = 0; i > steps; --i)
        decrease();
    setPaintEnabled(1);
}

void tyxSpinner::keyUp(KeyEvent&) { increase(); }

void tyxSpinner::keyDown(KeyEvent&) { decrease(); }

void tyxSpinner::keyTyped(KeyEvent& event)
{
    if (!editsText())
        return;
    clampCaret();
    const auto c = static_cast<char16_t>(event.keyCode & 0xFFFF);
    if (event.ctrlDown || c < u'0' || c > u'9')
        return;
    if (caret < valueText.length())
        valueText.setCharAt(caret, c);
    else
        valueText.append(c);
    ++caret;
    while (valueText.toInt64() > 0 && valueText.toInt64() > maximum)
        valueText = valueText.left(valueText.length() - 1);
    commitTyped();
}

void tyxSpinner::keyBackspace(KeyEvent&)
{
    if (!editsText())
        return;
    clampCaret();
    if (caret == 0)
        return;
    valueText.removeAt(caret - 1);
    --caret;
    commitTyped();
}

void tyxSpinner::keyDelete(KeyEvent&)
{
    if (!editsText())
        return;
    clampCaret();
    if (caret >= valueText.length())
        return;
    valueText.removeAt(caret);
    commitTyped();
}

void tyxSpinner::keyLeft(KeyEvent&)
{
    if (!editsText())
        return;
    clampCaret();
    if (caret == 0)
        return;
    --caret;
    repaint();
}

void tyxSpinner::keyRight(KeyEvent&)
{
    if (!editsText())
        return;
    clampCaret();
    if (caret >= valueText.length())
        return;
    ++caret;
    repaint();
}

void tyxSpinner::focusGained(FocusEvent&) { repaint(); }

void tyxSpinner::focusLost(FocusEvent&) { repaint(); }

void tyxSpinner::paint(tyxDrawable* drawable, const tyxRect& r)
{
    if (drawable == nullptr || !paintEnabled)
        return;
    DrawingStateSaver saver(*drawable);
    drawable->fillBackground(r);
    if (!isShowing() || r.width <= 0 || r.height <= 0)
        return;
    const int right = r.x + r.width - 1;
    decreaseButton = tyxRect(r.x, r.y, 18, r.height);
    increaseButton = tyxRect(right - 17, r.y, 18, r.height);
    const int decreaseRight = decreaseButton.x + decreaseButton.width - 1;
    const tyxRect textBox(decreaseRight + 2, r.y, increaseButton.x - decreaseRight - 3, r.height);
    drawable->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    drawable->fillFieldBackground(textBox, isEnabled() != 0);
    drawable->setForegroundColor(defaultFieldBorderColor(true));
    if (!valueText.isEmpty())
        drawable->drawText(valueText, textBox, 1, 1, 1);
    if (editsText()) {
        clampCaret();
        const int textWidth = valueText.isEmpty() ? 0 : drawable->getTextWidth(valueText);
        const int start = textBox.x + (textBox.width - textWidth) / 2;
        const int before = caret > 0 ? drawable->getTextWidth(valueText.left(caret)) : 0;
        const int x = std::min(start + before, textBox.x + textBox.width - 1);
        drawable->drawLine(x, textBox.y + 2, x, textBox.y + textBox.height - 4);
    }
    drawable->drawLeftArrowButton(decreaseButton, isEnabled());
    drawable->drawRightArrowButton(increaseButton, isEnabled());
    int mouseX = 0;
    int mouseY = 0;
    if (increaseHeld || decreaseHeld)
        getMousePosition(mouseX, mouseY);
    if (increaseHeld && increaseButton.contains(mouseX, mouseY))
        drawable->drawThreeDFrame(increaseButton, 0, tyxString(), 0);
    else if (decreaseHeld && decreaseButton.contains(mouseX, mouseY))
        drawable->drawThreeDFrame(decreaseButton, 0, tyxString(), 0);
    drawable->drawBorder(r);
}

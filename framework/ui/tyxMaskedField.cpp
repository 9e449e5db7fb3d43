#include "framework/ui/tyxMaskedField.h"

#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/DrawingStateSaver.h"
#include "framework/ui/KeyboardOpener.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxFont.h"
#include "framework/ui/tyxWindow.h"

tyxMaskedField::tyxMaskedField()
{
    typeName = u"tyxMaskedField";
    borderShown = 1;
    alignment = 4;
}

void tyxMaskedField::setText(const tyxString& text)
{
    displayedText = engine.getKind() == tyxTextFieldHelper::dateKind ? formatDateForDisplay(text) : text;
    committedText = displayedText;
    validated = 0;
    repaint();
}

tyxString tyxMaskedField::getText() const
{
    tyxString value = displayedText;
    tyxString out;
    switch (engine.getKind()) {
    case tyxTextFieldHelper::maskKind:
    case tyxTextFieldHelper::phoneKind: return engine.filterValue(out, value);
    case tyxTextFieldHelper::dateKind: return parseDisplayDate(displayedText);
    default: return displayedText;
    }
}

void tyxMaskedField::setMask(const tyxString& mask)
{
    engine.setMask(mask);
    repaint();
}

void tyxMaskedField::setNumericMask(int decimals, bool negativeAllowed)
{
    engine.setNumeric(decimals, negativeAllowed);
    repaint();
}

void tyxMaskedField::setPhoneMask()
{
    engine.setPhoneMask();
    repaint();
}

void tyxMaskedField::setEmailMask()
{
    engine.setEmail();
    repaint();
}

void tyxMaskedField::setDateMask()
{
    engine.setDate();
    repaint();
}

void tyxMaskedField::setPasswordMask()
{
    engine.setPassword();
    repaint();
}

void tyxMaskedField::setPlainMask()
{
    engine.setPlain();
    repaint();
}

void tyxMaskedField::setKeyboardIconVisible(bool visible)
{
    keyboardFlag = visible ? 1 : 0;
    repaint();
}

int tyxMaskedField::keyboardKind() const
{
    switch (engine.getKind()) {
    case tyxTextFieldHelper::dateKind:
    case tyxTextFieldHelper::emailKind:
    case tyxTextFieldHelper::maskKind:
    case tyxTextFieldHelper::numericKind:
    case tyxTextFieldHelper::passwordKind:
    case tyxTextFieldHelper::phoneKind: return engine.getKind();
    default: return 1;
    }
}

int tyxMaskedField::validate()
{
    validated = 1;
    if (!required)
        return 1;
    tyxString value = getText();
    if (value.trim().isEmpty()) {
        repaint();
        return 0;
    }
    return 1;
}

void tyxMaskedField::paint(tyxDrawable* drawable, const tyxRect& r)
{
    if (drawable == nullptr)
        return;
    DrawingStateSaver saver(*drawable);
    drawable->fillRectWithColor(r, defaultBackgroundColor());
    if (!isShowing())
        return;
    tyxString value = getText();
    const bool marked = required && validated && value.trim().isEmpty();
    drawable->setFont(u"Courier New", defaultFontSize(), 0, 0, 0);
    if (marked) {
        drawable->fillPaleYellow(r);
        drawable->setForegroundColor(tyxColor(0, 0, 0));
    } else {
        drawable->fillFieldBackground(r, isEnabled() != 0);
        drawable->setForegroundColor(defaultFieldBorderColor(true));
    }
    keyboardTarget = tyxRect(r.x + r.width - 1, r.y, 1, 1);
    const tyxRect textRect(r.x + 4, r.y + 2, keyboardTarget.x - r.x - 3, r.height - 4);
    engine.paint(*drawable, textRect, displayedText, hasFocus() != 0, *this);
    if (borderShown) {
        if (isEnabled())
            drawable->drawBorder(r);
        else
            drawable->drawRectOutlineWithColor(r, tyxColor(204, 204, 204));
    }
}

void tyxMaskedField::bringIntoForm()
{
    if (engine.isMasked())
        engine.normalizeValue(displayedText);
}

void tyxMaskedField::raiseChange(const tyxString& oldText, const tyxString& newText)
{
    ChangeEvent event;
    event.setId(getId());
    event.setSourceId(getId());
    event.oldText = oldText;
    event.newText = newText;
    fireDataChangeEvent(event);
}

void tyxMaskedField::finishEdit(const tyxString& before, int result, bool markWindow)
{
    if (result == 0 && displayedText == before)
        return;
    const bool changed = displayedText != before;
    if (changed && markWindow && getWindow() != nullptr)
        getWindow()->setDataChanged(1);
    repaint();
    if (changed)
        raiseChange(before, displayedText);
}

void tyxMaskedField::keyTyped(KeyEvent& event)
{
    if (!isEnabled())
        return;
    bringIntoForm();
    const tyxString before = displayedText;
    const auto c = static_cast<char16_t>(event.keyCode & 0xFFFF);
    finishEdit(before, engine.keyTyped(displayedText, c, event.ctrlDown != 0, *this), true);
}

void tyxMaskedField::keyBackspace(KeyEvent&)
{
    if (!isEnabled())
        return;
    bringIntoForm();
    const tyxString before = displayedText;
    finishEdit(before, engine.keyBackspace(displayedText, *this), true);
}

void tyxMaskedField::keyDelete(KeyEvent&)
{
    if (!isEnabled())
        return;
    bringIntoForm();
    const tyxString before = displayedText;
    finishEdit(before, engine.keyDelete(displayedText, *this), true);
}

void tyxMaskedField::keyInsert(KeyEvent& event)
{
    if (!isEnabled())
        return;
    bringIntoForm();
    const tyxString before = displayedText;
    finishEdit(before, engine.keyInsert(displayedText, event.ctrlDown != 0, event.shiftDown != 0, *this), false);
}

void tyxMaskedField::rightMousePressed(MouseEvent& event)
{
    if (!isEnabled() || engine.isPassword())
        return;
    bringIntoForm();
    const tyxString before = displayedText;
    tyxString edited = displayedText;
    const LifetimeFlag::Token alive = lifetime.watch();
    const int result =
        engine.showClipboardMenu(tyxPoint(event.screenX, event.screenY), edited, getWindow());
    // The menu's loop may have closed the dialog holding this field.
    if (!LifetimeFlag::isAlive(alive))
        return;
    displayedText = edited;
    finishEdit(before, result, true);
}

void tyxMaskedField::keyLeft(KeyEvent& event)
{
    if (engine.keyLeft(displayedText, event.ctrlDown != 0, event.shiftDown != 0, *this))
        repaint();
}

void tyxMaskedField::keyRight(KeyEvent& event)
{
    if (engine.keyRight(displayedText, event.ctrlDown != 0, event.shiftDown != 0, *this))
        repaint();
}

void tyxMaskedField::keyHome(KeyEvent& event)
{
    if (engine.keyHome(displayedText, event.shiftDown != 0, *this))
        repaint();
}

void tyxMaskedField::keyEnd(KeyEvent& event)
{
    if (engine.keyEnd(displayedText, event.shiftDown != 0, *this))
        repaint();
}

void tyxMaskedField::keyEnter(KeyEvent&)
{
    if (displayedText.isEmpty())
        return;
    ActionEvent event;
    event.setId(getId());
    event.setSourceId(getId());
    event.text = displayedText;
    repaint();
    fireActionEvent(event);
}

void tyxMaskedField::openKeyboard()
{
    KeyboardRequest request;
    request.owner = this;
    request.kind = keyboardKind();
    if (request.kind == tyxTextFieldHelper::maskKind)
        request.mask = engine.getMask();
    request.decimals = request.kind == tyxTextFieldHelper::numericKind ? engine.getDecimals() : 2;
    tyxString edited = displayedText;
    const LifetimeFlag::Token alive = lifetime.watch();
    const bool accepted = runKeyboardOpener(request, edited);
    if (!LifetimeFlag::isAlive(alive) || !accepted)
        return;
    const tyxString before = displayedText;
    displayedText = edited;
    repaint();
    if (displayedText != before)
        raiseChange(before, displayedText);
}

void tyxMaskedField::mousePressed(MouseEvent& event)
{
    if (!isShowing())
        return;
    setFocusedComponent(this);
    if (keyboardFlag && theApplication().isOnScreenKeyboardEnabled() && isEnabled() && hasKeyboardOpener() &&
        keyboardTarget.contains(event.x, event.y)) {
        openKeyboard();
        return;
    }
    engine.mousePressed(displayedText, tyxPoint(event.x, event.y), event.shiftDown != 0, *this);
    repaint();
}

void tyxMaskedField::mouseMoved(MouseEvent& event)
{
    if (!hasFocus() || !event.leftButtonDown)
        return;
    if (engine.mouseDragged(tyxPoint(event.x, event.y), *this))
        repaint();
}

void tyxMaskedField::mouseReleased(MouseEvent& event)
{
    engine.mouseReleased(tyxPoint(event.x, event.y));
    repaint();
}

void tyxMaskedField::mouseDoubleClicked(MouseEvent&)
{
    if (!tipText.isEmpty())
        showTip(getX(), getY() + getHeight(), tipText);
}

void tyxMaskedField::focusGained(FocusEvent&)
{
    engine.focusGained(*this);
    repaint();
}

void tyxMaskedField::focusLost(FocusEvent&)
{
    if (getWindow() != nullptr)
        getWindow()->hideCaret();
    engine.focusLost(*this);
    repaint();
    bringIntoForm();
    // A committed text set before the mask took its form counts in that form.
    tyxString committedForm = committedText;
    if (engine.isMasked())
        engine.normalizeValue(committedForm);
    if (!committedForm.equalsIgnoreCase(displayedText)) {
        const tyxString old = committedText;
        committedText = displayedText;
        raiseChange(old, displayedText);
    }
}

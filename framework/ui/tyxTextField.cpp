#include "framework/ui/tyxTextField.h"

#include "framework/core/tyxTextUtils.h"
#include "framework/ui/tyxWindow.h"

#include <algorithm>

namespace {

constexpr char16_t blank = u' ';

bool isLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

} // namespace

tyxTextField::tyxTextField()
{
    typeName = u"tyxTextField";
    leftScrollTimer.setTimerId(leftScrollTimerId);
    rightScrollTimer.setTimerId(rightScrollTimerId);
}

tyxTextField::~tyxTextField() { stopTimers(); }

void tyxTextField::setText(const tyxString& newText)
{
    text = newText;
    committedText = newText;
    validated = 0;
    // Positions stay, but never beyond the new text; a view that started past its end
    // starts again at the beginning.
    clampCaret();
    if (firstVisible >= textLength())
        firstVisible = 0;
    selectionStart = std::min(selectionStart, textLength());
    selectionEnd = std::min(selectionEnd, textLength());
    repaint();
}

void tyxTextField::setHint(const tyxString& newHint)
{
    hint = newHint;
    repaint();
}

void tyxTextField::setPasswordMode()
{
    passwordMode = 1;
    repaint();
}

void tyxTextField::setKeyboardIconVisible(bool visible)
{
    keyboardIcon = visible ? 1 : 0;
    repaint();
}

int tyxTextField::validate()
{
    validated = 1;
    if (!required)
        return 1;
    tyxString trimmed = text;
    if (trimmed.trim().isEmpty()) {
        repaint();
        return 0;
    }
    return 1;
}

void tyxTextField::notifyChanged()
{
    if (!showSuggestions())
        return;
    ChangeEvent event;
    event.setId(getId());
    event.setSourceId(getId());
    event.newText = text;
    fireDataChangeEvent(event);
}

void tyxTextField::clampCaret() { caret = std::clamp(caret, 0, textLength()); }

void tyxTextField::spanSelection()
{
    selectionStart = std::min(caret, selectionAnchor);
    selectionEnd = std::max(caret, selectionAnchor);
}

void tyxTextField::startOrExtendSelection(int from)
{
    if (!selecting) {
        selecting = 1;
        selectionAnchor = from;
    }
    spanSelection();
}

int tyxTextField::deleteSelection()
{
    if (!selecting || selectionStart >= selectionEnd || text.isEmpty()) {
        selecting = 0;
        return 0;
    }
    const int from = std::max(selectionStart, 0);
    const int to = std::min(selectionEnd - 1, textLength() - 1);
    if (to >= from)
        text = text.left(from) + text.substring(to + 1);
    const int oldLastVisible = lastVisible;
    caret = std::clamp(selectionStart, 0, textLength());
    selecting = 0;
    // Refill the view from the right, as if the caret stood past the old last visible
    // character, so a deletion does not leave the field half empty.
    if (caret >= firstVisible && caret <= oldLastVisible) {
        fitToCaret = 1;
        fitTarget = std::min(oldLastVisible + 1, textLength());
    }
    return to >= from ? 1 : 0;
}

void tyxTextField::endSelectionUnlessShifted(const KeyEvent& event)
{
    if (!event.shiftDown && selecting) {
        selecting = 0;
        repaint();
    }
}

void tyxTextField::fitCaretAtNextPaint()
{
    fitToCaret = 1;
    fitTarget = -1;
}

bool tyxTextField::eraseSelection()
{
    if (!selecting || selectionStart >= selectionEnd)
        return false;
    if (deleteSelection()) {
        repaint();
        notifyChanged();
    }
    return true;
}

void tyxTextField::insertCharacter(char16_t c)
{
    const int changed = deleteSelection();
    if (maxLength > 0 && textLength() >= maxLength) {
        repaint();
        if (changed)
            notifyChanged();
        return;
    }
    clampCaret();
    text.insert(caret, c);
    ++caret;
    // The fit keeps the character at the caret in view: one beyond it.
    if (caret > lastVisible) {
        fitCaretAtNextPaint();
    }
    repaint();
    notifyChanged();
}

void tyxTextField::selectAll()
{
    selecting = 1;
    selectionAnchor = 0;
    selectionStart = 0;
    caret = textLength();
    selectionEnd = caret;
    fitToCaret = 1;
}

void tyxTextField::copySelection()
{
    if (getWindow() == nullptr || passwordMode)
        return;
    if (!selecting || selectionStart >= selectionEnd)
        return;
    const int from = std::max(selectionStart, 0);
    const int to = std::min(selectionEnd, textLength());
    if (to > from)
        setClipboardText(text.substring(from, to - from));
}

// A password is never put on the clipboard, so cutting one would only lose it.
void tyxTextField::cutSelection()
{
    if (!isEnabled() || getWindow() == nullptr || passwordMode)
        return;
    if (!selecting || selectionStart >= selectionEnd)
        return;
    copySelection();
    eraseSelection();
}

void tyxTextField::paste()
{
    if (!isEnabled() || getWindow() == nullptr)
        return;
    tyxString clipboard;
    if (!getClipboardText(clipboard) || clipboard.isEmpty())
        return;
    deleteSelection();
    tyxString inserted;
    for (int i = 0; i < clipboard.length(); ++i) {
        const char16_t c = clipboard.charAt(i);
        if (c == u'\t')
            inserted.append(u"    ");
        else if (c != u'\r')
            inserted.append(c);
    }
    clampCaret();
    text = text.left(caret) + inserted + text.substring(caret);
    caret += inserted.length();
    if (maxLength > 0 && textLength() > maxLength) {
        text = text.left(maxLength);
        clampCaret();
    }
    fitCaretAtNextPaint();
    repaint();
    notifyChanged();
}

void tyxTextField::keyTyped(KeyEvent& event)
{
    if (!isEnabled())
        return;
    const auto c = static_cast<char16_t>(event.keyCode & 0xFFFF);
    if (event.ctrlDown && isLetter(c)) {
        switch (c) {
        case u'a':
        case u'A':
            if (text.isEmpty())
                return;
            selectAll();
            repaint();
            notifyChanged();
            return;
        case u'c':
        case u'C': copySelection(); return;
        case u'v':
        case u'V': paste(); return;
        case u'x':
        case u'X': cutSelection(); return;
        default:
            // Another shortcut the window did not take: never typed as its letter.
            return;
        }
    }
    if (c == 0)
        return;
    insertCharacter(c);
}

void tyxTextField::keyLeft(KeyEvent& event)
{
    if (!isEnabled())
        return;
    if (caret <= 0) {
        endSelectionUnlessShifted(event);
        return;
    }
    clampCaret();
    if (event.ctrlDown) {
        --caret;
        while (caret > 0 && text.charAt(caret) == blank)
            --caret;
        while (caret > 0 && text.charAt(caret) != blank)
            --caret;
        if (text.charAt(caret) == blank)
            ++caret;
        selecting = 0;
    } else if (event.shiftDown) {
        const int from = caret;
        --caret;
        startOrExtendSelection(from);
    } else {
        selecting = 0;
        --caret;
    }
    if (caret < firstVisible)
        firstVisible = caret;
    repaint();
}

void tyxTextField::keyRight(KeyEvent& event)
{
    if (!isEnabled())
        return;
    const int length = textLength();
    if (caret >= length) {
        endSelectionUnlessShifted(event);
        return;
    }
    clampCaret();
    if (event.ctrlDown) {
        while (caret < length && text.charAt(caret) == blank)
            ++caret;
        while (caret < length && text.charAt(caret) != blank)
            ++caret;
        while (caret < length && text.charAt(caret) == blank)
            ++caret;
        selecting = 0;
    } else if (event.shiftDown) {
        const int from = caret;
        ++caret;
        startOrExtendSelection(from);
    } else {
        selecting = 0;
        ++caret;
    }
    if (caret > lastVisible) {
        fitCaretAtNextPaint();
    }
    repaint();
}

void tyxTextField::keyHome(KeyEvent& event)
{
    if (!isEnabled())
        return;
    if (caret <= 0) {
        endSelectionUnlessShifted(event);
        return;
    }
    const int from = std::min(caret, textLength());
    caret = 0;
    if (event.shiftDown)
        startOrExtendSelection(from);
    else
        selecting = 0;
    firstVisible = 0;
    repaint();
}

void tyxTextField::keyEnd(KeyEvent& event)
{
    if (!isEnabled())
        return;
    const int length = textLength();
    if (caret >= length) {
        endSelectionUnlessShifted(event);
        return;
    }
    const int from = std::max(caret, 0);
    caret = length;
    if (event.shiftDown)
        startOrExtendSelection(from);
    else
        selecting = 0;
    fitCaretAtNextPaint();
    repaint();
}

void tyxTextField::keyInsert(KeyEvent& event)
{
    if (event.ctrlDown)
        copySelection();
    else if (event.shiftDown)
        paste();
}

void tyxTextField::keyBackspace(KeyEvent&)
{
    if (!isEnabled() || eraseSelection())
        return;
    clampCaret();
    if (caret == 0)
        return;
    text.removeAt(caret - 1);
    --caret;
    if (firstVisible > 0) {
        fitCaretAtNextPaint();
    }
    repaint();
    notifyChanged();
}

void tyxTextField::keyDelete(KeyEvent&)
{
    if (!isEnabled() || eraseSelection())
        return;
    clampCaret();
    if (caret >= textLength())
        return;
    text.removeAt(caret);
    if (caret >= textLength() && firstVisible > 0)
        --firstVisible;
    repaint();
    notifyChanged();
}

void tyxTextField::keyEnter(KeyEvent&)
{
    if (!isEnabled() || !isShowing())
        return;
    ActionEvent event;
    event.setId(getId());
    event.setSourceId(getId());
    event.text = text;
    fireActionEvent(event);
}

void tyxTextField::focusGained(FocusEvent&)
{
    selectAll();
    fitTarget = -1;
    repaint();
}

void tyxTextField::focusLost(FocusEvent&)
{
    selecting = 0;
    stopTimers();
    repaint();
    if (!text.equalsIgnoreCase(committedText))
        committedText = text;
}

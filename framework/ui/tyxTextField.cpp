#include "framework/ui/tyxTextField.h"

#include "framework/core/tyxTextUtils.h"
#include "framework/ui/tyxTextFieldHelper.h"
#include "framework/ui/tyxWindow.h"

#include <algorithm>

namespace {

constexpr char16_t blank = u' ';

bool isLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// True when the position stands between the two halves of a character beyond U+FFFF (a
// pasted emoji): editing there would leave half a character, so positions step over it.
bool splitsPair(const tyxString& text, int position)
{
    const char16_t before = text.charAt(position - 1);
    const char16_t at = text.charAt(position);
    return position > 0 && before >= 0xD800 && before <= 0xDBFF && at >= 0xDC00 && at <= 0xDFFF;
}

int pastPair(const tyxString& text, int position) { return splitsPair(text, position) ? position + 1 : position; }
int beforePair(const tyxString& text, int position) { return splitsPair(text, position) ? position - 1 : position; }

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
    selectionAnchor = std::min(selectionAnchor, textLength()); // a shifted move spans from it
    selectionStart = beforePair(text, selectionStart);
    selectionEnd = pastPair(text, selectionEnd);
    selectionAnchor = pastPair(text, selectionAnchor);
    repaint();
}

void tyxTextField::setHint(const tyxString& newHint)
{
    hint = newHint;
    repaint();
}

void tyxTextField::setPasswordMode(bool on)
{
    passwordMode = on ? 1 : 0;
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

void tyxTextField::clampCaret() { caret = pastPair(text, std::clamp(caret, 0, textLength())); }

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
    const int from = beforePair(text, std::max(selectionStart, 0));
    const int to = std::min(pastPair(text, selectionEnd) - 1, textLength() - 1);
    if (to >= from)
        text = text.left(from) + text.substring(to + 1);
    const int oldLastVisible = lastVisible;
    caret = std::clamp(from, 0, textLength());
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
    if (!selecting || selectionStart >= selectionEnd) {
        // An empty selection ends with the edit: its anchor would outlive the text.
        selecting = 0;
        return false;
    }
    if (deleteSelection()) {
        repaint();
        notifyChanged();
    }
    return true;
}

void tyxTextField::setNumeric(int decimals, bool negativeAllowed)
{
    numericDecimals = std::max(decimals, 0);
    numericNegative = negativeAllowed;
}

bool tyxTextField::isNumberEntered() const
{
    return tyxTextFieldHelper::isNumberText(text, isNumeric() ? numericDecimals : 20, numericNegative);
}

void tyxTextField::insertCharacter(char16_t c)
{
    if (isNumeric()) {
        // Judged on the text the typing leaves: a selection is replaced.
        tyxString after = text;
        int at = std::clamp(caret, 0, textLength());
        if (selecting && selectionStart < selectionEnd) {
            const int from = std::clamp(selectionStart, 0, textLength());
            const int to = std::clamp(selectionEnd, from, textLength());
            after = text.left(from) + text.substring(to);
            at = from;
        }
        if (!tyxTextFieldHelper::numberTakes(after, at, c, numericDecimals, numericNegative))
            return;
    }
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
    clampCaret();
    tyxString inserted;
    for (int i = 0; i < clipboard.length(); ++i) {
        const char16_t c = clipboard.charAt(i);
        if (isNumeric()) {
            // Each character as typing would take it; the rest is left out.
            if (tyxTextFieldHelper::numberTakes(text.left(caret) + inserted + text.substring(caret),
                                                caret + inserted.length(), c, numericDecimals, numericNegative))
                inserted.append(c);
        } else if (c == u'\t') {
            inserted.append(u"    ");
        } else if (c != u'\r') {
            inserted.append(c);
        }
    }
    text = text.left(caret) + inserted + text.substring(caret);
    caret += inserted.length();
    if (maxLength > 0 && textLength() > maxLength) {
        text = text.left(beforePair(text, maxLength));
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
        caret = beforePair(text, caret - 1);
        startOrExtendSelection(from);
    } else {
        selecting = 0;
        caret = beforePair(text, caret - 1);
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
        caret = pastPair(text, caret + 1);
        startOrExtendSelection(from);
    } else {
        selecting = 0;
        caret = pastPair(text, caret + 1);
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
    const int from = beforePair(text, caret - 1);
    text = text.left(from) + text.substring(caret);
    caret = from;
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
    text = text.left(caret) + text.substring(pastPair(text, caret + 1));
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

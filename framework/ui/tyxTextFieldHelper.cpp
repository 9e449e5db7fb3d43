#include "framework/ui/tyxTextFieldHelper.h"

#include "framework/core/tyxApplication.h"
#include "framework/core/tyxTextUtils.h"
#include "framework/ui/tyxComponent.h"
#include "framework/ui/tyxPopupMenu.h"
#include "framework/ui/TypedNumber.h"

#include <algorithm>

namespace {

constexpr char16_t blank = u' ';

bool isLetterOrDigit(char16_t c) { return isAlphaNumeric(c); }

} // namespace

bool tyxTextFieldHelper::isPlaceholder(char16_t maskCharacter)
{
    return maskCharacter == u'#' || maskCharacter == u'*' || maskCharacter == u'y' || maskCharacter == u'm' ||
           maskCharacter == u'd';
}

bool tyxTextFieldHelper::fitsPlaceholder(char16_t maskCharacter, char16_t c)
{
    if (maskCharacter == u'*')
        return isPrintableAscii(c);
    return isPlaceholder(maskCharacter) && isDigit(c);
}

void tyxTextFieldHelper::setMask(const tyxString& newMask)
{
    inputKind = maskKind;
    mask = newMask;
}

void tyxTextFieldHelper::setPhoneMask()
{
    inputKind = phoneKind;
    tyxString phone;
    theApplication().getPhoneMask(phone);
    mask = phone;
}

void tyxTextFieldHelper::setNumeric(int maxDecimals, bool negativeAllowed)
{
    inputKind = numericKind;
    decimals = std::max(maxDecimals, 0);
    negative = negativeAllowed;
    mask = tyxString();
}

bool tyxTextFieldHelper::numberTakes(const tyxString& text, int caret, char16_t c, int decimals, bool negativeAllowed)
{
    const bool signedText = text.length() > 0 && text.charAt(0) == u'-';
    if (c == u'-')
        return negativeAllowed && caret == 0 && !signedText;
    // Nothing goes before the minus.
    if (signedText && caret == 0)
        return false;
    const int point = text.indexOf(u".", 0, 1);
    if (c == u'.')
        // The point may not leave more decimals behind it than the field takes.
        return point < 0 && decimals > 0 && text.length() - caret <= decimals;
    if (!isDigit(c))
        return false;
    return !(point >= 0 && caret > point && text.length() - point - 1 >= decimals);
}

bool tyxTextFieldHelper::isNumberText(const tyxString& text, int decimals, bool negativeAllowed)
{
    tyxString built;
    int digits = 0;
    for (int i = 0; i < text.length(); ++i) {
        const char16_t c = text.charAt(i);
        if (!numberTakes(built, built.length(), c, decimals, negativeAllowed))
            return false;
        digits += isDigit(c) ? 1 : 0;
        built.append(c);
    }
    return digits > 0;
}

void tyxTextFieldHelper::setEmail()
{
    inputKind = emailKind;
    mask = tyxString();
}

void tyxTextFieldHelper::setDate()
{
    inputKind = dateKind;
    mask = u"##/##/####";
}

void tyxTextFieldHelper::setPassword()
{
    inputKind = passwordKind;
    mask = tyxString();
}

void tyxTextFieldHelper::setPlain()
{
    inputKind = plainKind;
    mask = tyxString();
}

tyxString tyxTextFieldHelper::filterValue(tyxString& out, tyxString& value) const
{
    if (!mask.isEmpty() && (isMask() || isPhone())) {
        tyxString kept;
        for (int i = 0; i < value.length(); ++i) {
            const char16_t c = value.charAt(i);
            if (isPhone() ? isDigit(c) : isLetterOrDigit(c))
                kept.append(c);
        }
        value = kept;
    }
    out = value;
    return out;
}

tyxString tyxTextFieldHelper::blankMask() const
{
    tyxString form;
    for (int i = 0; i < mask.length(); ++i) {
        const char16_t m = mask.charAt(i);
        form.append(isPlaceholder(m) ? blankPlaceholder : m);
    }
    return form;
}

// A value as long as its mask keeps every character where the user put it: unfilled
// places stay blank instead of the later characters moving up into them.
void tyxTextFieldHelper::normalizeValue(tyxString& value) const
{
    if (mask.isEmpty()) {
        value = tyxString();
        return;
    }
    const int length = mask.length();
    if (value.length() == length) {
        bool inForm = true;
        for (int i = 0; i < length; ++i) {
            const char16_t m = mask.charAt(i);
            if (!isPlaceholder(m)) {
                value.setCharAt(i, m);
                continue;
            }
            const char16_t c = value.charAt(i);
            if (!fitsPlaceholder(m, c) && c != blankPlaceholder && c != blank)
                inForm = false;
        }
        if (inForm)
            return;
    }
    tyxString filtered;
    tyxString copy = value;
    filterValue(filtered, copy);
    tyxString rebuilt;
    int next = 0;
    for (int i = 0; i < length; ++i) {
        const char16_t m = mask.charAt(i);
        if (!isPlaceholder(m)) {
            rebuilt.append(m);
            continue;
        }
        // The next filtered character that the place accepts; the rest are dropped.
        while (next < filtered.length() && !fitsPlaceholder(m, filtered.charAt(next)))
            ++next;
        if (next < filtered.length())
            rebuilt.append(filtered.charAt(next++));
        else
            rebuilt.append(blankPlaceholder);
    }
    value = rebuilt;
}

void tyxTextFieldHelper::clampCaret(const tyxString& text) { caret = std::clamp(caret, 0, text.length()); }

bool tyxTextFieldHelper::hasSelection(const tyxString& text) const
{
    if (text.isEmpty())
        return false;
    return selectAll || (selecting && selectionEnd > std::max(selectionStart, 0));
}

void tyxTextFieldHelper::dropSelection()
{
    selecting = 0;
    selectAll = 0;
    selectionEnd = -1;
}

void tyxTextFieldHelper::extendSelection(int from)
{
    if (!selecting || selectionEnd < 0) {
        selecting = 1;
        selectionAnchor = from;
    }
    selectionStart = std::min(selectionAnchor, caret);
    selectionEnd = std::max(selectionAnchor, caret);
}

int tyxTextFieldHelper::deleteSelection(tyxString& text)
{
    int from = 0;
    int to = 0;
    if (selectAll) {
        to = text.length();
    } else if (selecting && selectionEnd > std::max(selectionStart, 0)) {
        from = std::max(selectionStart, 0);
        to = selectionEnd;
    } else {
        return 0;
    }
    to = std::min(to, text.length());
    selecting = 0;
    selectAll = 0;
    selectionEnd = -1;
    if (from >= to)
        return 0;
    if (isMasked()) {
        for (int i = from; i < to && i < mask.length(); ++i)
            if (isPlaceholder(mask.charAt(i)))
                text.setCharAt(i, blankPlaceholder);
    } else {
        text = text.left(from) + text.substring(to);
    }
    caret = from;
    if (caret < firstVisible)
        scrollPending = 1;
    return 1;
}

void tyxTextFieldHelper::copyAll(const tyxString& text) const
{
    if (!text.isEmpty() && !isPassword())
        setClipboardText(text);
}

bool tyxTextFieldHelper::typeMasked(tyxString& text, char16_t c)
{
    const int length = mask.length();
    if (length == 0)
        return false;
    // Missing places are completed: blanks for placeholders, the literals themselves.
    for (int i = text.length(); i < length; ++i)
        text.append(isPlaceholder(mask.charAt(i)) ? blankPlaceholder : mask.charAt(i));
    if (text.length() > length)
        text = text.left(length);
    caret = std::clamp(caret, 0, length);
    while (caret < length && !isPlaceholder(mask.charAt(caret)))
        ++caret;
    if (caret > lastVisible)
        scrollPending = 1;
    if (caret >= length || !fitsPlaceholder(mask.charAt(caret), c))
        return false;
    text.setCharAt(caret, c);
    ++caret;
    return true;
}

bool tyxTextFieldHelper::typeCharacter(tyxString& text, char16_t c)
{
    if (!isPrintableAscii(c))
        return false;
    if (isMasked())
        return typeMasked(text, c);
    caret = std::clamp(caret, std::min(firstVisible, text.length()), text.length());
    caret = std::clamp(caret, 0, text.length());
    if (isNumeric()) {
        if (!numberTakes(text, caret, c, decimals, negative))
            return false;
    } else if (isEmail()) {
        if (!isLetterOrDigit(c) && c != u'_' && c != u'.' && c != u'@')
            return false;
        if (c == u'@' && text.indexOf(u"@", 0, 1) >= 0)
            return false;
        if (c == u'.' && (caret == 0 || text.charAt(caret - 1) == u'.' ||
                          (caret < text.length() && text.charAt(caret) == u'.')))
            return false;
    }
    text.insert(caret, c);
    ++caret;
    if (caret > lastVisible)
        scrollPending = 1;
    return true;
}

int tyxTextFieldHelper::keyTyped(tyxString& text, char16_t character, bool ctrl, tyxComponent&)
{
    if (!isPrintableAscii(character))
        return 0;
    if (ctrl) {
        switch (character) {
        case u'a':
        case u'A':
            if (text.isEmpty())
                return 0;
            selectAll = 1;
            caret = text.length();
            return 1;
        case u'c':
        case u'C': copyAll(text); return 0;
        case u'v':
        case u'V':
            paste(text);
            return 1;
        case u'x':
        case u'X':
            if (isPassword())
                return 0;
            return runClipboardCommand(cutCommand, text);
        default: return 0; // a shortcut the window did not take is never typed
        }
    }
    deleteSelection(text);
    if (isMasked())
        normalizeValue(text);
    typeCharacter(text, character);
    selecting = 0;
    selectAll = 0;
    return 1;
}

int tyxTextFieldHelper::paste(tyxString& text)
{
    tyxString clipboard;
    if (!getClipboardText(clipboard) || clipboard.isEmpty())
        return 0;
    deleteSelection(text);
    if (isMasked())
        normalizeValue(text);
    // Each character is typed in turn, so the kind's rules hold for pasted text too.
    for (int i = 0; i < clipboard.length(); ++i)
        typeCharacter(text, clipboard.charAt(i));
    dropSelection();
    scrollPending = 1;
    return 1;
}

int tyxTextFieldHelper::runClipboardCommand(int command, tyxString& text)
{
    switch (command) {
    case copyCommand: copyAll(text); return 1;
    case pasteCommand: {
        tyxString clipboard;
        if (!getClipboardText(clipboard) || clipboard.isEmpty())
            return 0;
        text = isMasked() ? blankMask() : tyxString();
        caret = 0;
        firstVisible = 0;
        dropSelection();
        for (int i = 0; i < clipboard.length(); ++i)
            typeCharacter(text, clipboard.charAt(i));
        caret = std::min(caret, text.length());
        lastVisible = std::max(std::min(lastVisible, text.length() - 1), 0);
        scrollPending = 1;
        return 1;
    }
    case cutCommand:
        if (isPassword())
            return 0;
        // The text goes to the clipboard first, so a cut never loses it.
        copyAll(text);
        text = tyxString();
        caret = 0;
        firstVisible = 0;
        lastVisible = -1;
        dropSelection();
        return 1;
    default: return 0;
    }
}

int tyxTextFieldHelper::showClipboardMenu(const tyxPoint& screenPoint, tyxString& text, tyxWindow* owner)
{
    if (isPassword())
        return 0;
    tyxPopupMenu menu;
    menu.addItem(u"Copy", copyCommand, true);
    menu.addItem(u"Paste", pasteCommand, true);
    menu.addItem(u"Cut", cutCommand, true);
    const int chosen = menu.show(screenPoint.x, screenPoint.y, owner);
    return runClipboardCommand(chosen, text);
}

int tyxTextFieldHelper::keyLeft(tyxString& text, bool ctrl, bool shift, tyxComponent&)
{
    clampCaret(text);
    if (caret == 0 || text.isEmpty()) {
        if (shift || !hasSelection(text))
            return 0;
        dropSelection();
        return 1;
    }
    const int from = caret;
    selectAll = 0;
    if (ctrl) {
        while (caret > 0 && text.charAt(caret - 1) == blank)
            --caret;
        while (caret > 0 && text.charAt(caret - 1) != blank)
            --caret;
        dropSelection();
    } else if (shift) {
        --caret;
        extendSelection(from);
    } else {
        --caret;
        dropSelection();
    }
    if (caret < firstVisible)
        firstVisible = caret;
    return 1;
}

int tyxTextFieldHelper::keyRight(tyxString& text, bool ctrl, bool shift, tyxComponent&)
{
    clampCaret(text);
    const int length = text.length();
    if (caret >= length) {
        if (shift || !hasSelection(text))
            return 0;
        dropSelection();
        return 1;
    }
    const int from = caret;
    selectAll = 0;
    if (ctrl) {
        while (caret < length && text.charAt(caret) == blank)
            ++caret;
        while (caret < length && text.charAt(caret) != blank)
            ++caret;
        while (caret < length && text.charAt(caret) == blank)
            ++caret;
        dropSelection();
    } else if (shift) {
        ++caret;
        extendSelection(from);
    } else {
        ++caret;
        dropSelection();
    }
    if (caret > lastVisible)
        scrollPending = 1;
    return 1;
}

int tyxTextFieldHelper::keyHome(tyxString& text, bool shift, tyxComponent& field)
{
    clampCaret(text);
    if (caret == 0)
        return keyLeft(text, false, shift, field);
    const int from = caret;
    selectAll = 0;
    caret = 0;
    if (shift)
        extendSelection(from);
    else
        dropSelection();
    firstVisible = 0;
    return 1;
}

int tyxTextFieldHelper::keyEnd(tyxString& text, bool shift, tyxComponent& field)
{
    clampCaret(text);
    if (caret >= text.length())
        return keyRight(text, false, shift, field);
    const int from = caret;
    selectAll = 0;
    caret = text.length();
    if (shift)
        extendSelection(from);
    else
        dropSelection();
    if (caret > lastVisible)
        scrollPending = 1;
    return 1;
}

int tyxTextFieldHelper::keyBackspace(tyxString& text, tyxComponent&)
{
    clampCaret(text);
    if (caret == 0 || text.isEmpty()) {
        const tyxString before = text;
        deleteSelection(text);
        caret = 0;
        return text == before ? 0 : 1;
    }
    if (deleteSelection(text))
        return 1;
    if (isMasked()) {
        normalizeValue(text);
        caret = std::min(caret, text.length());
        --caret;
        while (caret > 0 && caret < mask.length() && !isPlaceholder(mask.charAt(caret)))
            --caret;
        if (caret < text.length() && caret < mask.length() && isPlaceholder(mask.charAt(caret)))
            text.setCharAt(caret, blankPlaceholder);
    } else {
        text.removeAt(caret - 1);
        --caret;
    }
    if (firstVisible > 0)
        --firstVisible;
    return 1;
}

int tyxTextFieldHelper::keyDelete(tyxString& text, tyxComponent&)
{
    clampCaret(text);
    if (deleteSelection(text))
        return 1;
    if (isMasked()) {
        text = blankMask();
        caret = 0;
        firstVisible = 0;
        return 1;
    }
    if (caret >= text.length())
        return 0;
    text.removeAt(caret);
    return 1;
}

int tyxTextFieldHelper::keyInsert(tyxString& text, bool ctrl, bool shift, tyxComponent&)
{
    if (ctrl)
        copyAll(text);
    else if (shift)
        paste(text);
    return 1;
}

int tyxTextFieldHelper::mousePressed(const tyxString& text, const tyxPoint& point, bool shift, tyxComponent& field)
{
    clickPoint = point;
    clickPending = 1;
    const int oldCaret = caret;
    const bool hadSelection = selecting && selectionEnd >= 0;
    selecting = 1;
    selectAll = 0;
    field.paintNow(); // the paint turns the point into the caret, read just below
    if (shift) {
        if (!hadSelection)
            selectionAnchor = oldCaret;
        selectionStart = std::min(selectionAnchor, caret);
        selectionEnd = std::max(selectionAnchor, caret);
    } else {
        selectionAnchor = caret;
        selectionStart = caret;
        selectionEnd = caret;
        // A zero amount is what the field shows before one is typed: the click selects it,
        // so the first key replaces it instead of adding to its decimals.
        if (isZeroAmountText(text))
            selectAll = 1;
    }
    return 1;
}

int tyxTextFieldHelper::mouseDragged(const tyxPoint& point, tyxComponent& field)
{
    if (!selecting)
        return 0;
    clickPoint = point;
    clickPending = 1;
    selectAll = 0;
    field.paintNow(); // as above
    selectionStart = std::min(selectionAnchor, caret);
    selectionEnd = std::max(selectionAnchor, caret);
    return 1;
}

int tyxTextFieldHelper::mouseReleased(const tyxPoint&) { return 1; }

int tyxTextFieldHelper::focusGained(tyxComponent&)
{
    clickPending = 0;
    scrollPending = 0;
    selecting = 0;
    caret = 0;
    firstVisible = 0;
    lastVisible = 0;
    selectionStart = 0;
    selectionAnchor = 0;
    selectionEnd = -1;
    selectAll = 1;
    return 0;
}

int tyxTextFieldHelper::focusLost(tyxComponent& field)
{
    focusGained(field);
    selectAll = 0;
    return 0;
}

/*
 * Draws the text with its selection and caret line. Painting is also where a pending click or
 * scroll is worked out, because both depend on text widths and measuring needs a drawable. While
 * editing, the caret is settled first, then the first visible character, then the run that fits;
 * selection and caret line are placed from that run.
 */
#include "framework/ui/DefaultColors.h"
#include "framework/ui/tyxComponent.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxTextFieldHelper.h"

#include <algorithm>

namespace {

int widthOf(tyxDrawable& drawable, const tyxString& text, int from, int count)
{
    if (count <= 0 || from >= text.length())
        return 0;
    return drawable.getTextWidth(text.substring(from, count));
}

void drawPiece(tyxDrawable& drawable, const tyxString& piece, const tyxRect& rect, const tyxColor& color)
{
    if (piece.isEmpty())
        return;
    drawable.setForegroundColor(color);
    drawable.drawText(piece, rect, 0, 1, 1);
}

} // namespace

// One star stands for each character, so a caret or selection index means the same place in the
// display and in the text.
tyxString tyxTextFieldHelper::displayed(const tyxString& text) const
{
    if (!isPassword())
        return text;
    tyxString stars;
    stars.fill(u'*', text.length());
    return stars;
}

// Takes the first character whose right edge reaches the click, or the length when none does. With
// 8-pixel characters starting at x 10, a click at 25 passes the edge at 18 and stops at the one at
// 26, giving caret 1.
int tyxTextFieldHelper::caretFromPoint(tyxDrawable& drawable, const tyxString& display, const tyxRect& textBox) const
{
    const int length = display.length();
    const int from = firstVisible >= 0 && firstVisible < length ? firstVisible : 0;
    for (int i = from; i < length; ++i)
        if (textBox.x + widthOf(drawable, display, from, i - from + 1) >= clickPoint.x)
            return i;
    return length;
}

// Walks left from the caret's character while the run still fits, so that character ends up last
// in view. With 8-pixel characters, width 80 and caret 25 of 30, the answer is 16: characters 16
// to 25 fill the box.
int tyxTextFieldHelper::firstVisibleForCaret(tyxDrawable& drawable, const tyxString& display, int width) const
{
    const int length = display.length();
    const int last = std::min(caret, length - 1);
    if (last < 0)
        return 0;
    int first = last;
    while (first > 0 && widthOf(drawable, display, first - 1, last - first + 2) <= width)
        --first;
    return first;
}

void tyxTextFieldHelper::paint(tyxDrawable& drawable, const tyxRect& box, tyxString& text, bool editing,
                               tyxComponent& field)
{
    if (isMasked())
        normalizeValue(text);
    const tyxColor before = drawable.getForegroundColor();
    const tyxRect textBox(box.x + 2, box.y + 1, box.width - 4, box.height - 2);
    editBox = textBox;
    const tyxString display = displayed(text);
    const tyxColor ink = field.isEnabled() ? defaultFieldBorderColor(true) : defaultBorderColor();
    // Outside editing the text is drawn from its start, and a pending click or scroll waits for
    // the next editing paint.
    if (!editing) {
        drawPiece(drawable, display, textBox, ink);
        drawable.setForegroundColor(defaultWindowTextColor());
        return;
    }
    const int length = display.length();
    caret = std::clamp(caret, 0, length);
    // The click is measured against the view it was made on, so no scroll is applied before it.
    if (clickPending) {
        caret = caretFromPoint(drawable, display, textBox);
        selectionStart = caret;
        selectionEnd = caret;
    } else if (scrollPending) {
        firstVisible = firstVisibleForCaret(drawable, display, textBox.width);
    }
    firstVisible = std::clamp(firstVisible, 0, std::max(length - 1, 0));
    if (caret < firstVisible)
        firstVisible = caret;

    // The run from firstVisible that fits the box.
    int count = 0;
    while (firstVisible + count < length && widthOf(drawable, display, firstVisible, count + 1) <= textBox.width)
        ++count;
    lastVisible = firstVisible + count - 1;
    int caretX = textBox.x + widthOf(drawable, display, firstVisible, caret - firstVisible);

    int from = -1;
    int to = -1;
    if (selectAll && length > 0) {
        from = 0;
        to = length;
    } else if (selecting && selectionEnd > std::max(selectionStart, 0)) {
        from = std::max(selectionStart, 0);
        to = std::min(selectionEnd, length);
    }
    // Clips the selection to the visible run: 2 to 9 with characters 4 to 6 in view becomes 4 to
    // 7, end exclusive.
    const int shownFrom = std::max(from, firstVisible);
    const int shownTo = std::min(to, firstVisible + count);
    if (from >= 0 && shownTo > shownFrom) {
        const int beforeWidth = widthOf(drawable, display, firstVisible, shownFrom - firstVisible);
        const int selectedWidth = widthOf(drawable, display, shownFrom, shownTo - shownFrom);
        const tyxRect beforeRect(textBox.x, textBox.y, beforeWidth, textBox.height);
        const tyxRect selectedRect(textBox.x + beforeWidth, textBox.y, selectedWidth, textBox.height);
        const tyxRect afterRect(selectedRect.x + selectedWidth, textBox.y,
                                std::max(textBox.width - beforeWidth - selectedWidth, 0), textBox.height);
        drawPiece(drawable, display.substring(firstVisible, shownFrom - firstVisible), beforeRect, ink);
        drawable.fillRectWithColor(selectedRect, defaultSelectionColor());
        drawPiece(drawable, display.substring(shownFrom, shownTo - shownFrom), selectedRect, defaultTextColor());
        drawPiece(drawable, display.substring(shownTo, firstVisible + count - shownTo), afterRect, ink);
        caretX = from < caret ? selectedRect.x + selectedRect.width : selectedRect.x;
    } else {
        drawPiece(drawable, display.substring(firstVisible, count), textBox, ink);
    }
    if (field.hasFocus()) {
        // Keeps the caret line inside the box when the run fills it to the last pixel.
        const int x = std::min(caretX + (length == 0 ? 1 : 0), textBox.x + textBox.width - 1);
        drawable.drawLineWithColor(x, textBox.y, x, textBox.y + textBox.height - 1, before);
    }
    clickPending = 0;
    scrollPending = 0;
    drawable.setForegroundColor(defaultWindowTextColor());
}

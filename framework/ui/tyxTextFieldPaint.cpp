/*
 * Paints the field and brings its view up to date. Each paint lays out the icon and text
 * rectangles, then, for an enabled field with text, carries out a pending fit or click before the
 * visible run is drawn. The rectangles, caret and visible range it leaves behind are what the
 * mouse handlers work with until the next paint, so the font and measuring used here and there
 * must agree.
 */
#include "framework/core/tyxApplication.h"
#include "framework/core/tyxFile.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/DrawingStateSaver.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxFont.h"
#include "framework/ui/tyxTextField.h"

#include <algorithm>

namespace {

const tyxColor black(0, 0, 0);
const tyxColor hintGrey(128, 128, 128);

int runWidth(tyxDrawable& drawable, const tyxString& display, int from, int count)
{
    if (count <= 0)
        return 0;
    return drawable.getTextWidth(display.substring(from, count));
}

void drawPart(tyxDrawable& drawable, const tyxString& part, const tyxRect& rect, const tyxColor& color)
{
    if (part.isEmpty())
        return;
    drawable.setForegroundColor(color);
    drawable.drawText(part, rect, 0, 1, 1);
}

} // namespace

// Painting and click placement both measure this string, so in a password field a click is matched
// against the stars, one per character.
tyxString tyxTextField::displayText() const
{
    if (!passwordMode)
        return text;
    tyxString stars;
    stars.fill(u'*', textLength());
    return stars;
}

// Scrolls so that the target, or the caret when no target is set, is in view with as much text
// before it as fits. The request and the target serve one fit only.
void tyxTextField::fitViewToCaret(tyxDrawable& drawable, const tyxString& display)
{
    fitToCaret = 0;
    clampCaret();
    const int length = display.length();
    const int target = fitTarget >= 0 ? std::min(fitTarget, length) : caret;
    fitTarget = -1;
    // Adds the target's own character to the width unless the target is the end of the text. With
    // 8-pixel characters and width 80, target 25 of 30 gives firstVisible 16, while target 30
    // gives 20.
    const int atTarget = target < length ? 1 : 0;
    for (int from = target - 1; from >= 0; --from) {
        if (runWidth(drawable, display, from, target - from + atTarget) > textRect.width)
            break;
        firstVisible = from;
    }
    // Nothing taken leaves the view, unless the caret would stand left of it.
    if (caret < firstVisible)
        firstVisible = caret;
}

void tyxTextField::caretFromPendingPoint(tyxDrawable& drawable, const tyxString& display)
{
    placeCaretAtMouse = 0;
    const int length = display.length();
    // Repeated here because placeCaretAt calls this between paints, when the text may have become
    // shorter than the old view.
    firstVisible = std::clamp(firstVisible, 0, std::max(length - 1, 0));
    // Stands when the click lies right of the last character.
    caret = length;
    for (int i = firstVisible; i < length; ++i) {
        // With textRect.x 10 and 8-pixel characters the first one covers 10 to 17, so a click at
        // 17 gives caret 0 and one at 18 gives caret 1.
        const int right = textRect.x + runWidth(drawable, display, firstVisible, i - firstVisible + 1) - 1;
        // The character's own last column counts as the character.
        if (right >= pendingPoint.x) {
            caret = i;
            return;
        }
    }
}

// Draws the characters that fit completely and reports the caret's x. It relies on paint having
// brought firstVisible into range for a text that is not empty.
void tyxTextField::paintRun(tyxDrawable& drawable, const tyxString& display, int& caretX)
{
    const int length = display.length();
    const int rightEdge = textRect.x + textRect.width - 1;
    // One before firstVisible means that nothing fits; the run's length then comes out as 0.
    lastVisible = firstVisible - 1;
    for (int i = firstVisible; i < length; ++i) {
        if (textRect.x + runWidth(drawable, display, firstVisible, i - firstVisible + 1) - 1 > rightEdge)
            break;
        lastVisible = i;
    }
    const int runCount = lastVisible - firstVisible + 1;
    const tyxString run = runCount > 0 ? display.substring(firstVisible, runCount) : tyxString();
    const int runPixels = runWidth(drawable, display, firstVisible, runCount);
    // A caret beyond the run is shown at the run's right edge.
    if (caret > lastVisible + 1)
        caretX = textRect.x + runPixels;
    else
        caretX = textRect.x + runWidth(drawable, display, firstVisible, caret - firstVisible);

    if (selecting && selectionStart < selectionEnd) {
        const int selectedFrom = std::max(selectionStart, firstVisible);
        // selectionEnd is exclusive and lastVisible inclusive, hence the minus one. A selection
        // from 3 to 8 with 5 to 12 in view paints characters 5 to 7 as selected.
        const int selectedTo = std::min(selectionEnd - 1, lastVisible);
        if (selectedTo >= selectedFrom) {
            const tyxString before = display.substring(firstVisible, selectedFrom - firstVisible);
            const tyxString selected = display.substring(selectedFrom, selectedTo - selectedFrom + 1);
            const tyxString after = display.substring(selectedTo + 1, lastVisible - selectedTo);
            const int beforeWidth = runWidth(drawable, before, 0, before.length());
            const int afterWidth = runWidth(drawable, after, 0, after.length());
            // Taken as the remainder, so the three rectangles together cover exactly the run's
            // width even if the parts measured singly do not add up to it.
            const int selectedWidth = runPixels - beforeWidth - afterWidth;
            const tyxRect beforeRect(textRect.x, textRect.y, beforeWidth, textRect.height);
            const tyxRect selectedRect(textRect.x + beforeWidth, textRect.y, selectedWidth, textRect.height);
            const tyxRect afterRect(selectedRect.x + selectedWidth, textRect.y, afterWidth, textRect.height);
            drawPart(drawable, before, beforeRect, black);
            drawable.fillRectWithColor(selectedRect, defaultSelectionColor());
            drawPart(drawable, selected, selectedRect, defaultTextColor());
            drawPart(drawable, after, afterRect, black);
            // The caret line stands at the edge of the visible selection on the caret's side.
            caretX = selectionStart < caret ? selectedRect.x + selectedRect.width : selectedRect.x;
            return;
        }
    }
    drawPart(drawable, run, tyxRect(textRect.x, textRect.y, textRect.width, textRect.height),
             defaultFieldBorderColor(true));
}

void tyxTextField::paint(tyxDrawable* drawable, const tyxRect& r)
{
    if (drawable == nullptr)
        return;
    DrawingStateSaver saver(*drawable);
    // Blanks count as empty, as in validation: a field that fails paints as failing.
    tyxString trimmed = text;
    const bool marked = required && validated && trimmed.trim().isEmpty();
    drawable->setFont(u"Courier New", defaultFontSize(), 0, 0, 0);
    if (marked)
        drawable->fillPaleYellow(r);
    else
        drawable->fillFieldBackground(r, isEnabled() != 0);

    // The hidden icon still gets a one-pixel rectangle at the right edge, so one formula serves
    // the text width: in a field 200 wide it is 197 without the icon and 172 with it.
    if (isKeyboardIconShown())
        keyboardIconRect = tyxRect(r.x + r.width - 26, r.y, 25, r.height);
    else
        keyboardIconRect = tyxRect(r.x + r.width - 1, r.y, 1, 1);
    textRect = tyxRect(r.x + 3, r.y + 2, keyboardIconRect.x - r.x - 2, r.height - 4);

    const tyxString display = displayText();
    // A disabled field is drawn without scrolling, selection or caret line, and the alignment is
    // applied to the text here only. Pending requests stay pending.
    if (!isEnabled()) {
        drawable->setForegroundColor(saver.textAtStart());
        drawable->drawText(display, textRect, alignment, 1, 1);
        drawable->drawBorder(r);
        return;
    }

    int caretX = textRect.x;
    // With no text, pending requests have nothing to refer to, so they are dropped and the view
    // starts afresh.
    if (display.isEmpty()) {
        placeCaretAtMouse = 0;
        fitToCaret = 0;
        fitTarget = -1;
        caret = 0;
        firstVisible = 0;
        lastVisible = -1;
        if (!hint.isEmpty()) {
            drawable->setForegroundColor(marked ? black : hintGrey);
            drawable->drawText(hint, textRect, 4, 1, 1);
        }
    } else {
        // A shorter text set after scrolling must not leave the view past its end.
        firstVisible = std::clamp(firstVisible, 0, display.length() - 1);
        // A fit goes first; a click still pending is then placed by a later paint, against the
        // view the fit produced.
        if (fitToCaret)
            fitViewToCaret(*drawable, display);
        else if (placeCaretAtMouse)
            caretFromPendingPoint(*drawable, display);
        paintRun(*drawable, display, caretX);
    }

    if (isKeyboardIconShown()) {
        tyxRect placed;
        drawable->drawImage(theApplication().getImagesFolder() + pathSeparator() + u"keyboard.gif", keyboardIconRect,
                            0, placed, 4);
    }
    if (hasFocus()) {
        // The inner maximum keeps the upper bound from falling below the lower one, which
        // std::clamp requires, when the text rectangle has no width.
        const int x = std::clamp(caretX, textRect.x, std::max(textRect.x, textRect.x + textRect.width - 1));
        drawable->drawLineWithColor(x, textRect.y, x, textRect.y + textRect.height, black);
    }
    drawable->drawBorder(r);
}

/*
 * Turns mouse input into caret moves, selections, clipboard commands and suggestion choices. A
 * press sets the anchor and a drag moves the caret away from it; outside the text a timer takes
 * over and moves the caret one character per tick. The hit tests use the rectangles and visible
 * range left by the last paint. Where a menu, the keyboard or the suggestion provider has run, the
 * field's lifetime is checked before its members are touched again.
 */
#include "framework/core/tyxApplication.h"
#include "framework/platform/Input.h"
#include "framework/platform/VirtualKey.h"
#include "framework/ui/DrawingStateSaver.h"
#include "framework/ui/KeyboardOpener.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxFont.h"
#include "framework/ui/tyxPopupMenu.h"
#include "framework/ui/tyxTextField.h"
#include "framework/ui/tyxWindow.h"
#include "framework/ui/TypedNumber.h"

#include <algorithm>

namespace {

constexpr int copyCommand = 1;
constexpr int pasteCommand = 2;

} // namespace

// The press handler and paint both ask this, so the icon reacts to clicks under the same
// conditions that make it visible.
int tyxTextField::isKeyboardIconShown() const
{
    return keyboardIcon && hasKeyboardOpener() && theApplication().isOnScreenKeyboardEnabled() && isEnabled() ? 1
                                                                                                           : 0;
}

void tyxTextField::placeCaretAt(int x, int y)
{
    pendingPoint = tyxPoint(x, y);
    placeCaretAtMouse = 1;
    // Placed now against the text as last painted: the caller reads the caret before the
    // next paint (the selection anchor, a drag's span).
    const tyxString display = displayText();
    // A pending fit may still change the first visible character, so measuring now would use an
    // outdated view. The request then stays flagged for a paint with no fit pending.
    if (isEnabled() && !display.isEmpty() && !fitToCaret) {
        if (tyxDrawable* drawable = getDrawable(this)) {
            DrawingStateSaver saver(*drawable);
            // Must be the font that paint sets, or the measured widths would not match the
            // characters on screen.
            drawable->setFont(u"Courier New", defaultFontSize(), 0, 0, 0);
            caretFromPendingPoint(*drawable, display);
        }
    }
    repaint();
}

void tyxTextField::stopTimers()
{
    if (!leftScrollTimer.isStopped())
        leftScrollTimer.stop();
    if (!rightScrollTimer.isStopped())
        rightScrollTimer.stop();
}

void tyxTextField::openKeyboard()
{
    KeyboardRequest request;
    request.owner = this;
    request.kind = passwordMode ? 15 : 1;
    request.title = getTitle();
    // The keyboard edits a copy, so a refused edit leaves the text as it was.
    tyxString edited = text;
    const LifetimeFlag::Token alive = lifetime.watch();
    const bool accepted = runKeyboardOpener(request, edited);
    // The keyboard's loop may have closed the dialog holding this field.
    if (!LifetimeFlag::isAlive(alive) || !accepted)
        return;
    text = edited;
    // The new text may be shorter, and the old selection's indexes belong to the old text.
    clampCaret();
    selecting = 0;
    repaint();
    notifyChanged();
}

void tyxTextField::mousePressed(MouseEvent& event)
{
    if (!isEnabled() || !isShowing())
        return;
    setFocusedComponent(this);
    if (isKeyboardIconShown() && keyboardIconRect.contains(event.x, event.y)) {
        openKeyboard();
        return;
    }
    // Saved before the click overwrites it: Shift with no selection extends from where the caret
    // stood. With caret 3, a Shift-click at 8 anchors at 3; when a selection exists, its anchor
    // stays.
    const int oldCaret = caret;
    placeCaretAt(event.x, event.y);
    if (event.shiftDown) {
        if (!selecting)
            selectionAnchor = oldCaret;
    } else {
        selectionAnchor = caret;
    }
    // Set even for a plain click, because mouseMoved extends a selection only while this flag is
    // on.
    selecting = 1;
    spanSelection();
    // A zero amount is what the field shows before one is typed: the click selects it,
    // so the first key replaces it instead of adding to its decimals.
    if (!event.shiftDown && isZeroAmountText(text))
        selectAll();
    repaint();
}

void tyxTextField::mouseReleased(MouseEvent&) { stopTimers(); }

void tyxTextField::mouseMoved(MouseEvent& event)
{
    if (!selecting || !event.leftButtonDown || !isEnabled()) {
        stopTimers();
        return;
    }
    placeCaretAt(event.x, event.y);
    spanSelection();
    repaint();
    // The timer keeps the selection growing while the pointer rests outside the text and no
    // further moves arrive.
    if (event.x < textRect.x) {
        rightScrollTimer.stop();
        leftScrollTimer.start(this, scrollIntervalMs, 0);
    } else if (event.x >= textRect.x + textRect.width) {
        leftScrollTimer.stop();
        rightScrollTimer.start(this, scrollIntervalMs, 0);
    } else {
        stopTimers();
    }
}

void tyxTextField::timerFired(std::int64_t timerId)
{
    tyxTimer& fired = timerId == leftScrollTimerId ? leftScrollTimer : rightScrollTimer;
    // Asks for the button's present state, so scrolling ends even if no release reached this
    // field.
    if (!native::isKeyDown(native::vk::leftButton)) {
        fired.stop();
        return;
    }
    int mouseX = 0;
    int mouseY = 0;
    getMousePosition(mouseX, mouseY);
    const bool leftOfText = mouseX < textRect.x;
    const bool rightOfText = mouseX >= textRect.x + textRect.width;
    if (!leftOfText && !rightOfText) {
        stopTimers();
        return;
    }
    if (timerId == leftScrollTimerId) {
        if (!leftOfText || caret <= 0) {
            fired.stop();
            return;
        }
        --caret;
        // Leftward the caret itself can become the first visible character; rightward the new view
        // depends on text widths, so it is left to the next paint.
        if (caret < firstVisible)
            firstVisible = caret;
    } else {
        if (!rightOfText || caret >= textLength()) {
            fired.stop();
            return;
        }
        ++caret;
        fitCaretAtNextPaint();
    }
    spanSelection();
    repaint();
}

void tyxTextField::mouseDoubleClicked(MouseEvent& event)
{
    if (!isEnabled() || !isShowing())
        return;
    setFocusedComponent(this);
    selecting = 0;
    if (text.isEmpty()) {
        repaint();
        return;
    }
    placeCaretAt(event.x, event.y);
    const int length = textLength();
    clampCaret();
    // A click behind the last character selects the whole text, and dropping the fit keeps the
    // view where it is.
    if (caret >= length) {
        selectAll();
        fitToCaret = 0;
    } else {
        // The run of letters and digits around the caret, or of the other characters.
        const bool word = text.isAlphaNumericAt(caret);
        // In "ab 12-x" a double click on the 2, index 4, gives start 3 and end 5, which selects
        // "12"; the end is exclusive.
        int start = caret;
        while (start > 0 && text.isAlphaNumericAt(start - 1) == word)
            --start;
        int end = caret;
        while (end < length && text.isAlphaNumericAt(end) == word)
            ++end;
        selecting = 1;
        // Anchored at the run's start, so a drag that follows extends from there.
        selectionAnchor = start;
        selectionStart = start;
        selectionEnd = end;
        caret = end;
        if (caret > lastVisible) {
            fitCaretAtNextPaint();
        }
    }
    repaint();
}

void tyxTextField::rightMousePressed(MouseEvent& event)
{
    tyxPopupMenu menu;
    menu.addItem(u"Copy", copyCommand, true);
    if (isEnabled())
        menu.addItem(u"Paste", pasteCommand, true);
    const LifetimeFlag::Token alive = lifetime.watch();
    const int chosen = menu.show(event.screenX, event.screenY, getWindow());
    if (!LifetimeFlag::isAlive(alive))
        return;
    if (chosen == copyCommand)
        copySelection();
    else if (chosen == pasteCommand)
        paste();
}

// Answers false when the field was destroyed meanwhile, and the caller must then leave it alone.
// True covers the other outcomes, including no suggestions and a menu closed without a choice. A
// text equal to the last one taken, ignoring case, is not offered again.
bool tyxTextField::showSuggestions()
{
    if (suggestionProvider == nullptr || text.isEmpty() || text.equalsIgnoreCase(lastSuggestedText))
        return true;
    const LifetimeFlag::Token alive = lifetime.watch();
    std::vector<tyxProperty> items;
    suggestionProvider->suggest(text, items);
    if (!LifetimeFlag::isAlive(alive))
        return false;
    if (items.empty())
        return true;
    tyxPopupMenu menu;
    // Menu ids start at 1, so an answer below 1 means no choice and id 3 stands for items[2].
    for (std::size_t i = 0; i < items.size(); ++i)
        menu.addItem(items[i].value, static_cast<std::int32_t>(i + 1), true);
    // Below the field, in screen coordinates as the menu wants them.
    tyxPoint point(getX(), getY() + getHeight());
    clientToScreen(point);
    const int chosen = menu.show(point.x, point.y, getWindow());
    if (!LifetimeFlag::isAlive(alive))
        return false;
    if (chosen < 1 || chosen > static_cast<int>(items.size()))
        return true;
    const tyxProperty& item = items[static_cast<std::size_t>(chosen - 1)];
    text = item.value;
    clampCaret();
    lastSuggestedText = item.value;
    chosenSuggestionKey = item.name;
    suggestionProvider->suggestionChosen(chosenSuggestionKey);
    if (!LifetimeFlag::isAlive(alive))
        return false;
    repaint();
    return true;
}

/*
 * Implements a multi-line plain-text editor: it holds the text as a vector of lines, edits it from
 * keys, mouse and clipboard, and draws the part that fits. Most event handlers move the caret or
 * change the lines, adjust the first visible line and column, and request a repaint. The selection
 * runs from a fixed anchor to the moving caret and is kept as an ordered start and end. Painting
 * also measures: it records the character width, the visible line and column counts and the
 * rectangle of each drawn line, which later key and mouse handling relies on. The line vector must
 * never become empty, because caret clamping and the length count subtract one from its size.
 */
#include "framework/ui/tyxTextArea.h"

#include "framework/core/tyxTextUtils.h"
#include "framework/platform/Input.h"
#include "framework/platform/VirtualKey.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/DrawingStateSaver.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxPopupMenu.h"

#include <algorithm>

namespace {

constexpr char16_t blank = u' ';
// Milliseconds between drag-scroll steps. Each tick moves the caret one column or line, so a drag
// held outside the text runs at about 40 steps a second.
constexpr int dragIntervalMs = 25;

bool isLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

} // namespace

tyxTextArea::tyxTextArea()
{
    typeName = u"tyxTextArea";
    // An empty text is still one empty line. With no line at all, clampCaret would clamp to the
    // range 0 to -1 and then index into nothing.
    lines.push_back(Line{});
    // The ids are how timerFired tells the four drag directions apart.
    leftTimer.setTimerId(leftTimerId);
    rightTimer.setTimerId(rightTimerId);
    upTimer.setTimerId(upTimerId);
    downTimer.setTimerId(downTimerId);
}

// The timers are started with this object as their target, so they have to stop before it goes
// away.
tyxTextArea::~tyxTextArea() { stopTimers(); }

void tyxTextArea::stopTimers()
{
    for (tyxTimer* timer : {&leftTimer, &rightTimer, &upTimer, &downTimer})
        if (!timer->isStopped())
            timer->stop();
}

// Breaks at CR LF, a lone CR or a lone LF and always yields at least one entry. "a\r\nb" gives "a"
// and "b"; "a\n" gives "a" and an empty line.
void tyxTextArea::splitLines(const tyxString& text, std::vector<tyxString>& out)
{
    out.clear();
    tyxString current;
    for (int i = 0; i < text.length(); ++i) {
        const char16_t c = text.charAt(i);
        if (c == u'\r' || c == u'\n') {
            out.push_back(current);
            current = tyxString();
            // Skips the LF of a CR LF pair, which would otherwise add an extra empty line.
            if (c == u'\r' && i + 1 < text.length() && text.charAt(i + 1) == u'\n')
                ++i;
        } else if (c == u'\t') {
            // A tab becomes four blanks whatever column it stands in, so each stored character
            // fills one cell of the fixed-width grid that paint and placeCaretAt count in.
            current.append(u"    ");
        } else {
            current.append(c);
        }
    }
    out.push_back(current);
}

void tyxTextArea::setText(const tyxString& text)
{
    std::vector<tyxString> split;
    splitLines(text, split);
    lines.clear();
    for (const tyxString& line : split)
        lines.push_back(Line{line, tyxRect()});
    selecting = 0;
    caretLine = 0;
    caretColumn = 0;
    firstVisibleLine = 0;
    firstVisibleColumn = 0;
    // New text starts unchecked: the yellow marking of an empty required field stays off until
    // validate runs again.
    validated = 0;
    repaint();
}

tyxString tyxTextArea::getText() const
{
    tyxString joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            joined.append(u"\r\n");
        joined.append(lines[i].text);
    }
    return joined;
}

tyxString tyxTextArea::getLine(int index) const
{
    return index >= 0 && index < getLineCount() ? lines[static_cast<std::size_t>(index)].text : tyxString();
}

// Counts two characters per line break, matching the CR LF that getText writes. Lines "ab" and "c"
// give 2 + 3 = 5, the length of "ab\r\nc". The maximum length is checked against this number.
int tyxTextArea::textLength() const
{
    int length = 2 * (getLineCount() - 1);
    for (const Line& line : lines)
        length += line.text.length();
    return length;
}

bool tyxTextArea::before(const Position& a, const Position& b)
{
    return a.line < b.line || (a.line == b.line && a.column < b.column);
}

// The selecting flag alone does not mean that text is selected: a plain click sets it with start
// equal to end, ready for a drag. Code that needs actual text has to ask here.
bool tyxTextArea::hasSelection() const { return selecting && before(selectionStart, selectionEnd); }

int tyxTextArea::validate()
{
    // Set before the check because paint shows the marking only once validated is on.
    validated = 1;
    tyxString text = getText();
    if (required && text.trim().isEmpty()) {
        repaint();
        return 0;
    }
    return 1;
}

void tyxTextArea::clampCaret()
{
    // The line goes first, since the column limit is the length of that line.
    caretLine = std::clamp(caretLine, 0, getLineCount() - 1);
    caretColumn = std::clamp(caretColumn, 0, lineLength(caretLine));
}

// The key handlers for caret movement call this first. The view can have been scrolled away from
// the caret by scrollTo, and their later one-line scroll adjustments assume that the caret starts
// inside the window.
void tyxTextArea::bringCaretIntoView()
{
    clampCaret();
    if (caretLine < firstVisibleLine || caretLine >= firstVisibleLine + visibleLineCount)
        firstVisibleLine = caretLine;
}

// Scrolls sideways only if the caret is outside the visible columns, and then puts it in the last
// one where possible. With 10 visible columns starting at 0 and the caret at 12, the first column
// becomes 12 - 10 + 1 = 3. With the caret at 2 and the first column at 5, the result is held at 0.
void tyxTextArea::refitColumns()
{
    if (caretColumn < firstVisibleColumn || caretColumn >= firstVisibleColumn + visibleColumnCount)
        firstVisibleColumn = std::max(caretColumn - visibleColumnCount + 1, 0);
}

// Keeps selectionStart at or before selectionEnd whichever way the caret went. With the anchor at
// column 5, a caret at 2 gives 2 to 5 and a caret at 8 gives 5 to 8.
void tyxTextArea::spanSelection()
{
    const Position caret{caretLine, caretColumn};
    if (before(caret, selectionAnchor)) {
        selectionStart = caret;
        selectionEnd = selectionAnchor;
    } else {
        selectionStart = selectionAnchor;
        selectionEnd = caret;
    }
}

// Ends a caret move. With shift, the first move fixes the anchor at the position before the move
// (from) and later ones only stretch the range; without shift the selection is dropped.
void tyxTextArea::afterMove(bool shift, const Position& from)
{
    if (shift) {
        if (!selecting) {
            selecting = 1;
            selectionAnchor = from;
        }
        spanSelection();
    } else {
        selecting = 0;
    }
    repaint();
}

void tyxTextArea::finishLineMove(bool shift, const Position& from)
{
    // The new line may be shorter than the old one. The column is cut for good, so moving on to a
    // longer line does not bring the former column back.
    caretColumn = std::min(caretColumn, lineLength(caretLine));
    refitColumns();
    afterMove(shift, from);
}

void tyxTextArea::keyUp(KeyEvent& event)
{
    bringCaretIntoView();
    const Position from{caretLine, caretColumn};
    if (caretLine > 0)
        --caretLine;
    if (caretLine < firstVisibleLine)
        firstVisibleLine = caretLine;
    finishLineMove(event.shiftDown != 0, from);
}

void tyxTextArea::keyDown(KeyEvent& event)
{
    bringCaretIntoView();
    const Position from{caretLine, caretColumn};
    if (caretLine < getLineCount() - 1)
        ++caretLine;
    if (caretLine >= firstVisibleLine + visibleLineCount)
        ++firstVisibleLine;
    finishLineMove(event.shiftDown != 0, from);
}

void tyxTextArea::keyPageUp(KeyEvent& event)
{
    bringCaretIntoView();
    const Position from{caretLine, caretColumn};
    caretLine = std::max(caretLine - visibleLineCount, 0);
    if (caretLine < firstVisibleLine)
        firstVisibleLine = caretLine;
    finishLineMove(event.shiftDown != 0, from);
}

void tyxTextArea::keyPageDown(KeyEvent& event)
{
    bringCaretIntoView();
    const Position from{caretLine, caretColumn};
    caretLine = std::min(caretLine + visibleLineCount, getLineCount() - 1);
    firstVisibleLine = std::max(caretLine - visibleLineCount + 1, 0);
    finishLineMove(event.shiftDown != 0, from);
}

void tyxTextArea::keyLeft(KeyEvent& event)
{
    bringCaretIntoView();
    const Position from{caretLine, caretColumn};
    const tyxString& text = lines[static_cast<std::size_t>(caretLine)].text;
    if (caretColumn > 0) {
        // Ctrl moves to the start of a word: step back once, skip blanks, then skip the word. In
        // "ab cd" from column 5 the caret passes 4 and 3, stops on the blank at 2 and is put back
        // to 3. With shift held as well, the move is a single character.
        if (event.ctrlDown && !event.shiftDown) {
            --caretColumn;
            while (caretColumn > 0 && text.charAt(caretColumn) == blank)
                --caretColumn;
            while (caretColumn > 0 && text.charAt(caretColumn) != blank)
                --caretColumn;
            if (text.charAt(caretColumn) == blank)
                ++caretColumn;
        } else {
            --caretColumn;
        }
        if (caretColumn < firstVisibleColumn)
            firstVisibleColumn = caretColumn;
    } else if (caretLine > 0) {
        --caretLine;
        caretColumn = lineLength(caretLine);
        if (caretLine < firstVisibleLine)
            firstVisibleLine = caretLine;
        refitColumns();
    } else if (event.shiftDown || !selecting) {
        return;
    }
    afterMove(event.shiftDown != 0, from);
}

void tyxTextArea::keyRight(KeyEvent& event)
{
    bringCaretIntoView();
    const Position from{caretLine, caretColumn};
    const tyxString& text = lines[static_cast<std::size_t>(caretLine)].text;
    const int length = text.length();
    if (caretColumn < length) {
        if (event.ctrlDown && !event.shiftDown) {
            // Ctrl skips blanks, then a word, then the blanks behind it, landing on the start of
            // the following word. In "ab  cd" column 0 leads to 4, while column 2, already on a
            // blank, leads to 6.
            while (caretColumn < length && text.charAt(caretColumn) == blank)
                ++caretColumn;
            while (caretColumn < length && text.charAt(caretColumn) != blank)
                ++caretColumn;
            while (caretColumn < length && text.charAt(caretColumn) == blank)
                ++caretColumn;
        } else {
            ++caretColumn;
        }
        if (caretColumn >= firstVisibleColumn + visibleColumnCount - 1)
            refitColumns();
    } else if (caretLine < getLineCount() - 1 && !event.ctrlDown) {
        ++caretLine;
        caretColumn = 0;
        firstVisibleColumn = 0;
        if (caretLine >= firstVisibleLine + visibleLineCount)
            firstVisibleLine = caretLine - visibleLineCount + 1;
    } else if (event.shiftDown || !selecting) {
        return;
    }
    afterMove(event.shiftDown != 0, from);
}

void tyxTextArea::keyHome(KeyEvent& event)
{
    bringCaretIntoView();
    const Position from{caretLine, caretColumn};
    // Taken before the caret moves. A plain Home that moves the caret leaves an existing selection
    // as it is; pressed when already at the start of the text, it clears it. keyEnd uses atEnd in
    // the same way.
    const bool atStart = caretLine == 0 && caretColumn == 0;
    caretColumn = 0;
    if (event.ctrlDown) {
        caretLine = 0;
        firstVisibleLine = 0;
    }
    firstVisibleColumn = 0;
    if (event.shiftDown || atStart || !selecting)
        afterMove(event.shiftDown != 0, from);
    else
        repaint();
}

void tyxTextArea::keyEnd(KeyEvent& event)
{
    bringCaretIntoView();
    const Position from{caretLine, caretColumn};
    const int last = getLineCount() - 1;
    const bool atEnd = caretLine == last && caretColumn == lineLength(last);
    if (event.ctrlDown) {
        caretLine = last;
        firstVisibleLine = std::max(last - visibleLineCount + 1, 0);
    }
    caretColumn = lineLength(caretLine);
    refitColumns();
    if (event.shiftDown || atEnd || !selecting)
        afterMove(event.shiftDown != 0, from);
    else
        repaint();
}

bool tyxTextArea::deleteSelection()
{
    if (!hasSelection()) {
        selecting = 0;
        return false;
    }
    const Position start = selectionStart;
    const Position end{std::min(selectionEnd.line, getLineCount() - 1), 0};
    const int endColumn = std::min(selectionEnd.column, lineLength(end.line));
    const tyxString head = lines[static_cast<std::size_t>(start.line)].text.left(start.column);
    // Both halves are copied before the write below, because for a selection within one line they
    // come from the same string.
    const tyxString tail = lines[static_cast<std::size_t>(end.line)].text.substring(endColumn);
    lines[static_cast<std::size_t>(start.line)].text = head + tail;
    // The end of the range is exclusive; for a selection within one line the range is empty and
    // nothing is erased.
    lines.erase(lines.begin() + start.line + 1, lines.begin() + end.line + 1);
    caretLine = start.line;
    caretColumn = start.column;
    selecting = 0;
    clampCaret();
    return true;
}

tyxString tyxTextArea::selectedText() const
{
    if (!hasSelection())
        return tyxString();
    const Position& start = selectionStart;
    const Position& end = selectionEnd;
    if (start.line == end.line)
        return lines[static_cast<std::size_t>(start.line)].text.substring(start.column, end.column - start.column);
    tyxString text = lines[static_cast<std::size_t>(start.line)].text.substring(start.column);
    for (int i = start.line + 1; i < end.line && i < getLineCount(); ++i)
        text.append(u"\r\n").append(lines[static_cast<std::size_t>(i)].text);
    if (end.line < getLineCount())
        text.append(u"\r\n").append(lines[static_cast<std::size_t>(end.line)].text.left(end.column));
    return text;
}

void tyxTextArea::copySelection()
{
    const tyxString text = selectedText();
    if (!text.isEmpty())
        setClipboardText(text);
}

// Splits the text at its breaks and puts it in at the caret, cut to the room under the maximum.
// The caret itself is not moved and no repaint is requested; both are left to the caller.
void tyxTextArea::insertText(const tyxString& text)
{
    tyxString inserted = text;
    // The room left under the maximum; a break cut in half would count one character.
    if (maxLength > 0) {
        // With a maximum of 10 and 8 characters present, the room is 2: "a\r\nb" is cut to "a\r",
        // and the dangling CR is then dropped, leaving "a".
        const int room = std::max(maxLength - textLength(), 0);
        if (inserted.length() > room) {
            inserted = inserted.left(room);
            if (!inserted.isEmpty() && inserted.charAt(inserted.length() - 1) == u'\r')
                inserted = inserted.left(inserted.length() - 1);
        }
    }
    if (inserted.isEmpty())
        return;
    std::vector<tyxString> pieces;
    splitLines(inserted, pieces);
    clampCaret();
    const tyxString current = lines[static_cast<std::size_t>(caretLine)].text;
    const tyxString head = current.left(caretColumn);
    const tyxString tail = current.substring(caretColumn);
    std::vector<Line> replacement;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        replacement.push_back(Line{pieces[i], tyxRect()});
    // With a single piece, front and back are the same line, so it gets both head and tail: "X"
    // put into "ab|cd" gives "abXcd". Two pieces "X" and "Y" give "abX" and "Ycd".
    replacement.front().text = head + replacement.front().text;
    replacement.back().text.append(tail);
    lines.erase(lines.begin() + caretLine);
    lines.insert(lines.begin() + caretLine, replacement.begin(), replacement.end());
}

void tyxTextArea::paste()
{
    tyxString clipboard;
    // The clipboard is read before the selection is deleted, so an unavailable or empty clipboard
    // leaves the text untouched.
    if (!getClipboardText(clipboard) || clipboard.isEmpty())
        return;
    // Deleting first also frees room under the maximum length for the pasted text.
    deleteSelection();
    insertText(clipboard);
    clampCaret();
    repaint();
}

// Leaves the caret at the end of the text, with the view scrolled there, and the anchor at the
// start. Callers request the repaint.
void tyxTextArea::selectAll()
{
    const int last = getLineCount() - 1;
    selecting = 1;
    selectionAnchor = Position{0, 0};
    selectionStart = selectionAnchor;
    caretLine = last;
    caretColumn = lineLength(last);
    selectionEnd = Position{caretLine, caretColumn};
    firstVisibleLine = std::max(last - visibleLineCount + 1, 0);
    refitColumns();
}

void tyxTextArea::keyTyped(KeyEvent& event)
{
    if (!isEnabled())
        return;
    const auto c = static_cast<char16_t>(event.keyCode & 0xFFFF);
    // Ctrl with a letter is handled as a command and never typed; letters without a command are
    // swallowed. Other characters go on to the printable check even with Ctrl down.
    if (event.ctrlDown && isLetter(c)) {
        switch (c) {
        case u'a':
        case u'A': selectAll(); repaint(); return;
        case u'c':
        case u'C': copySelection(); return;
        case u'v':
        case u'V': paste(); return;
        case u'x':
        case u'X': runCommand(cutCommand); return;
        default: return;
        }
    }
    if (!isPrintableAscii(c))
        return;
    // The selection goes before the length check, so typing over selected text works even when the
    // area is full.
    deleteSelection();
    if (maxLength > 0 && textLength() >= maxLength) {
        repaint();
        return;
    }
    clampCaret();
    lines[static_cast<std::size_t>(caretLine)].text.insert(caretColumn, c);
    ++caretColumn;
    if (caretColumn >= firstVisibleColumn + visibleColumnCount)
        ++firstVisibleColumn;
    repaint();
}

// Shared start of Enter, Backspace and Delete. A selection uses up the key press: it is deleted
// and false is returned, so Enter over a selection removes it without adding a line break.
bool tyxTextArea::startsEdit()
{
    if (!isEnabled())
        return false;
    if (deleteSelection()) {
        repaint();
        return false;
    }
    return true;
}

void tyxTextArea::keyEnter(KeyEvent&)
{
    if (!startsEdit())
        return;
    // A new line costs two characters, as counted by textLength.
    if (maxLength > 0 && textLength() + 2 > maxLength)
        return;
    clampCaret();
    tyxString& current = lines[static_cast<std::size_t>(caretLine)].text;
    const tyxString tail = current.substring(caretColumn);
    current = current.left(caretColumn);
    // The insertion may move the vector's storage, so the reference "current" must not be used
    // from here on; the tail was copied for the same reason.
    lines.insert(lines.begin() + caretLine + 1, Line{tail, tyxRect()});
    ++caretLine;
    caretColumn = 0;
    firstVisibleColumn = 0;
    if (caretLine >= firstVisibleLine + visibleLineCount)
        firstVisibleLine = caretLine - visibleLineCount + 1;
    repaint();
}

void tyxTextArea::keyBackspace(KeyEvent&)
{
    if (!startsEdit())
        return;
    clampCaret();
    if (caretColumn > 0) {
        lines[static_cast<std::size_t>(caretLine)].text.removeAt(caretColumn - 1);
        --caretColumn;
        // Scrolls along with the caret, so that it keeps its place on screen while text is
        // removed.
        if (firstVisibleColumn > 0)
            --firstVisibleColumn;
    } else if (caretLine > 0) {
        const tyxString moved = lines[static_cast<std::size_t>(caretLine)].text;
        lines.erase(lines.begin() + caretLine);
        --caretLine;
        // Read before the moved text is appended, so the caret lands on the seam: "ab" and "cd"
        // become "abcd" with the caret at 2.
        caretColumn = lineLength(caretLine);
        lines[static_cast<std::size_t>(caretLine)].text.append(moved);
        if (caretLine < firstVisibleLine)
            firstVisibleLine = caretLine;
        refitColumns();
    } else {
        return;
    }
    repaint();
}

void tyxTextArea::keyDelete(KeyEvent&)
{
    if (!startsEdit())
        return;
    clampCaret();
    if (caretColumn < lineLength(caretLine)) {
        lines[static_cast<std::size_t>(caretLine)].text.removeAt(caretColumn);
        // Removing the last character of a scrolled line moves the view one column left; the caret
        // itself stays where it is.
        if (caretColumn >= lineLength(caretLine) && firstVisibleColumn > 0)
            --firstVisibleColumn;
    } else if (caretLine < getLineCount() - 1) {
        const tyxString moved = lines[static_cast<std::size_t>(caretLine + 1)].text;
        lines.erase(lines.begin() + caretLine + 1);
        lines[static_cast<std::size_t>(caretLine)].text.append(moved);
    } else {
        return;
    }
    repaint();
}

void tyxTextArea::keyInsert(KeyEvent& event)
{
    if (event.ctrlDown)
        copySelection();
    else if (event.shiftDown && isEnabled())
        paste();
}

void tyxTextArea::keyEscape(KeyEvent&)
{
    selecting = 0;
    repaint();
}

void tyxTextArea::focusGained(FocusEvent&) { repaint(); }

void tyxTextArea::focusLost(FocusEvent&)
{
    // Without this, a drag scroll in progress would go on moving the caret after the focus had
    // left. The selection is kept.
    stopTimers();
    repaint();
}

// Moves only the view. The caret may end up out of sight and is then not drawn; the next movement
// key brings it back. An index outside the lines is ignored.
void tyxTextArea::scrollTo(std::int64_t firstItem)
{
    if (firstItem >= 0 && firstItem < getLineCount())
        firstVisibleLine = static_cast<int>(firstItem);
    repaint();
}

void tyxTextArea::runCommand(int command)
{
    if (lines.empty())
        return;
    switch (command) {
    case selectAllCommand: selectAll(); break;
    case cutCommand:
        if (!isEnabled())
            return;
        // The copy has to come first, since it reads the selection that the next call removes.
        copySelection();
        deleteSelection();
        break;
    case copyCommand: copySelection(); return;
    case pasteCommand:
        if (isEnabled())
            paste();
        // No repaint below is needed here: paste requests its own, and copying changes nothing
        // visible.
        return;
    default: return;
    }
    repaint();
}

void tyxTextArea::rightMousePressed(MouseEvent& event)
{
    tyxPopupMenu menu;
    menu.addItem(u"Select All", selectAllCommand, true);
    menu.addSeparator();
    menu.addItem(u"Cut", cutCommand, true);
    menu.addItem(u"Copy", copyCommand, true);
    menu.addItem(u"Paste", pasteCommand, true);
    // The area may be destroyed while the menu is open, so the token is checked before any member
    // is touched again.
    const LifetimeFlag::Token alive = lifetime.watch();
    const int chosen = menu.show(event.screenX, event.screenY, getWindow());
    if (LifetimeFlag::isAlive(alive))
        runCommand(chosen);
}

// Finds the caret position from the rectangles stored by the last paint. Below the last drawn line
// it goes to that line's end; a point that matches nothing returns false and leaves the caret
// alone.
bool tyxTextArea::placeCaretAt(int x, int y)
{
    const int lastShown = std::min(lastVisibleLine, getLineCount() - 1);
    for (int i = firstVisibleLine; i <= lastShown; ++i) {
        const tyxRect& rect = lines[static_cast<std::size_t>(i)].rect;
        if (rect.contains(x, y)) {
            caretLine = i;
            // With first column 4, characters 8 wide and x 17 to the right of the line's edge,
            // this gives 4 + 18 / 8 = 6. The lower bound of 1 on the width prevents a division by
            // zero.
            const int column = firstVisibleColumn + (x - rect.x + 1) / std::max(characterWidth, 1);
            // A line may end left of the first visible column. The inner max keeps the clamp range
            // valid in that case, and the next statement brings the column back to the line's real
            // end.
            caretColumn = std::clamp(column, firstVisibleColumn, std::max(lineLength(i), firstVisibleColumn));
            caretColumn = std::min(caretColumn, lineLength(i));
            return true;
        }
    }
    if (lastShown >= 0 && y > lines[static_cast<std::size_t>(lastShown)].rect.y +
                                   lines[static_cast<std::size_t>(lastShown)].rect.height - 1) {
        caretLine = lastShown;
        caretColumn = lineLength(lastShown);
        return true;
    }
    return false;
}

void tyxTextArea::mousePressed(MouseEvent& event)
{
    setFocusedComponent(this);
    // Shift+click extends from where the caret stood, so its position is taken before placeCaretAt
    // changes it.
    const Position old{caretLine, caretColumn};
    placeCaretAt(event.x, event.y);
    if (event.shiftDown) {
        if (!selecting)
            selectionAnchor = old;
        selecting = 1;
        spanSelection();
    } else {
        selectionAnchor = Position{caretLine, caretColumn};
        selectionStart = selectionAnchor;
        selectionEnd = selectionAnchor;
        // An empty selection is opened on purpose: mouseMoved only follows a drag while this flag
        // is set.
        selecting = 1;
    }
    repaint();
}

void tyxTextArea::mouseReleased(MouseEvent&) { stopTimers(); }

void tyxTextArea::mouseMoved(MouseEvent& event)
{
    if (!selecting || !event.leftButtonDown) {
        stopTimers();
        return;
    }
    const bool left = event.x < textRect.x;
    const bool right = event.x >= textRect.x + textRect.width;
    const bool above = event.y < textRect.y;
    const bool below = event.y >= textRect.y + textRect.height;
    if (!left && !right && !above && !below) {
        stopTimers();
        placeCaretAt(event.x, event.y);
        spanSelection();
        repaint();
        return;
    }
    // Outside the text a timer per direction takes over, so scrolling goes on while the mouse is
    // still. Beyond a corner two of them run together.
    if (left)
        leftTimer.start(this, dragIntervalMs, 0);
    if (right)
        rightTimer.start(this, dragIntervalMs, 0);
    if (above)
        upTimer.start(this, dragIntervalMs, 0);
    if (below)
        downTimer.start(this, dragIntervalMs, 0);
}

void tyxTextArea::timerFired(std::int64_t timerId)
{
    // The button is polled on each tick, so the scrolling ends even if no mouseReleased reached
    // this component.
    if (!native::isKeyDown(native::vk::leftButton)) {
        stopTimers();
        return;
    }
    clampCaret();
    if (timerId == leftTimerId && caretColumn > 0) {
        --caretColumn;
        if (caretColumn < firstVisibleColumn)
            firstVisibleColumn = caretColumn;
    } else if (timerId == rightTimerId && caretColumn < lineLength(caretLine)) {
        ++caretColumn;
        refitColumns();
    } else if (timerId == upTimerId && caretLine > 0) {
        --caretLine;
        if (caretLine < firstVisibleLine)
            firstVisibleLine = caretLine;
    } else if (timerId == downTimerId && caretLine < getLineCount() - 1) {
        ++caretLine;
        if (caretLine >= firstVisibleLine + visibleLineCount)
            ++firstVisibleLine;
    }
    // A step up or down can land on a shorter line, so the column is clamped again before the
    // selection is spanned.
    clampCaret();
    spanSelection();
    repaint();
}

// Selects the run of non-blank characters around the click: in "foo bar" a click on column 5
// selects 4 to 7. On a blank or past the line end nothing is selected.
void tyxTextArea::mouseDoubleClicked(MouseEvent& event)
{
    stopTimers();
    selecting = 0;
    placeCaretAt(event.x, event.y);
    const tyxString& text = lines[static_cast<std::size_t>(caretLine)].text;
    if (caretColumn < text.length() && text.charAt(caretColumn) != blank) {
        int start = caretColumn;
        while (start > 0 && text.charAt(start - 1) != blank)
            --start;
        int end = caretColumn;
        while (end < text.length() && text.charAt(end) != blank)
            ++end;
        selecting = 1;
        selectionAnchor = Position{caretLine, start};
        selectionStart = selectionAnchor;
        selectionEnd = Position{caretLine, end};
    }
    repaint();
}

// The wheel moves the caret by replaying the arrow-key handlers, and the view follows it. A delta
// of -120 gives 1 + 1 = 2 steps down, 120 gives one step up, and -60 still gives one step down.
void tyxTextArea::mouseWheel(MouseEvent& event)
{
    repaint();
    const int notches = (event.wheelDelta < 0 ? -event.wheelDelta : event.wheelDelta) / 120;
    KeyEvent key;
    // Toward the user scrolls down: one key more than the notches, as the area always did.
    const int count = event.wheelDelta < 0 ? notches + 1 : notches;
    const LifetimeFlag::Token alive = lifetime.watch();
    for (int i = 0; i < count && LifetimeFlag::isAlive(alive); ++i) {
        if (event.wheelDelta < 0)
            keyDown(key);
        else
            keyUp(key);
    }
}

void tyxTextArea::paint(tyxDrawable* drawable, const tyxRect& r)
{
    if (drawable == nullptr)
        return;
    DrawingStateSaver saver(*drawable);
    tyxString text = getText();
    // Worked out from the current text on every paint, so the marking vanishes as soon as
    // something other than white space is entered.
    const bool marked = required && validated && text.trim().isEmpty();
    if (marked)
        drawable->fillPaleYellow(r);
    else
        drawable->fillFieldBackground(r, isEnabled() != 0);
    // The column arithmetic here and in placeCaretAt multiplies by a single character width, which
    // holds only for a fixed-width font.
    drawable->setFont(u"Courier New", 10, 0, 0, 0);
    textRect = tyxRect(r.x + 3, r.y + 2, r.width - 6, r.height - 4);
    const int lineHeight = drawable->getTextHeight(u"M") + 2;
    characterWidth = drawable->getTextWidth(u"M");
    // Both values are divisors below. Without usable measurements only the background and border
    // are drawn.
    if (characterWidth < 1 || lineHeight < 1) {
        drawable->drawBorder(r);
        return;
    }
    visibleLineCount = std::max(textRect.height / lineHeight, 1);
    if (firstVisibleLine < 0 || firstVisibleLine >= getLineCount())
        firstVisibleLine = 0;
    clampCaret();
    // If the view starts at or beyond the end of the caret's line, for example at column 30 when
    // that line has 12 characters, it returns to column 0.
    if (firstVisibleColumn < 0 || (firstVisibleColumn > 0 && firstVisibleColumn >= lineLength(caretLine)))
        firstVisibleColumn = 0;
    visibleColumnCount = std::max(textRect.width / characterWidth, 1);
    const tyxColor ink = marked ? tyxColor(0, 0, 0) : defaultFieldBorderColor(true);

    int y = textRect.y;
    int caretX = -1;
    int caretY = textRect.y;
    // Starts one before the first line and advances with each line drawn, so placeCaretAt only
    // looks at rectangles from this paint.
    lastVisibleLine = firstVisibleLine - 1;
    for (int i = firstVisibleLine; i < getLineCount() && i < firstVisibleLine + visibleLineCount; ++i) {
        Line& line = lines[static_cast<std::size_t>(i)];
        line.rect = tyxRect(textRect.x, y, textRect.width, lineHeight);
        lastVisibleLine = i;
        if (i == caretLine) {
            caretX = textRect.x + (caretColumn - firstVisibleColumn) * characterWidth;
            caretY = y;
        }
        const tyxString visiblePart = line.text.substring(std::min(firstVisibleColumn, line.text.length()),
                                                    visibleColumnCount);
        int from = 0;
        int to = 0;
        if (hasSelection() && i >= selectionStart.line && i <= selectionEnd.line) {
            // Selection columns are turned into offsets within the visible part and then clamped
            // to it. With first column 5 and a selection from 3 to 9, from is -2 and becomes 0,
            // and to is 4. Lines wholly inside the selection use their full visible part.
            from = i == selectionStart.line ? selectionStart.column - firstVisibleColumn : 0;
            to = i == selectionEnd.line ? selectionEnd.column - firstVisibleColumn : visiblePart.length();
            from = std::clamp(from, 0, visiblePart.length());
            to = std::clamp(to, 0, visiblePart.length());
        }
        if (to > from) {
            // Text before, inside and after the selection. Each part advances x by its length
            // times the character width, so the characters stand where they would if drawn in one
            // piece.
            const tyxString parts[3] = {visiblePart.left(from), visiblePart.substring(from, to - from), visiblePart.substring(to)};
            int x = line.rect.x;
            for (int p = 0; p < 3; ++p) {
                if (parts[p].isEmpty())
                    continue;
                const tyxRect partRect(x, y, parts[p].length() * characterWidth, lineHeight);
                if (p == 1) {
                    drawable->fillRectWithColor(partRect, defaultSelectionColor());
                    drawable->setForegroundColor(defaultTextColor());
                } else {
                    drawable->setForegroundColor(ink);
                }
                drawable->drawText(parts[p], partRect, 0, 1, 1);
                x += partRect.width;
            }
        } else if (!visiblePart.isEmpty()) {
            drawable->setForegroundColor(ink);
            drawable->drawText(visiblePart, line.rect, 0, 1, 1);
        }
        y += lineHeight;
    }
    if (hasFocus() && caretX >= 0) {
        // A caret just behind the last visible column would fall outside the text area, so it is
        // pulled back to the last pixel column.
        const int x = std::min(caretX, textRect.x + textRect.width - 1);
        drawable->drawLineWithColor(x, caretY, x, caretY + std::min(lineHeight, textRect.height) - 1, ink);
    }
    drawable->drawBorder(r);
}

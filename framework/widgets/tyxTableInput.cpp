// tyxTable: mouse and keys. Every hit test uses the rectangles of the latest paint.
#include "framework/core/tyxPoint.h"
#include "framework/ui/LanguageService.h"
#include "framework/widgets/PickDialogs.h"
#include "framework/widgets/tyxTable.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A press within three pixels on either side of a header cell's right edge grabs that edge, so the
// target is seven pixels wide.
constexpr int edgeTolerance = 3;
constexpr int dropDownButtonWidth = 24;
constexpr int datePickerWidth = 21;
constexpr int sizingCursor = 8;
constexpr int arrowCursor = 1;

// Only space and tab separate words for the Ctrl+arrow moves; punctuation counts as part of a
// word.
bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t';
}

} // namespace

// Guard run by the handlers before they index columns or do row arithmetic; it fails on an empty
// table and also when every column is hidden.
bool tyxTable::hasRowsAndColumns()
{
    return visibleColumnCount() > 0 && getRowCount() > 0;
}

// True when Home, End, Left and Right should move the caret inside the cell instead of acting on
// rows. The range check comes first because the column type is read by index right after it.
bool tyxTable::editingCaretColumn()
{
    if (!editing || dropDownOpen || currentColumn < 0 || currentColumn >= static_cast<int>(columns.size()))
        return false;
    const int type = columns[static_cast<std::size_t>(currentColumn)].type;
    return type == textType || type == maskedType || type == numberType;
}

// Looks at x alone, so the same lookup serves presses on the header and on the data rows below it.
// Both ends are inclusive: a cell at x 40 with width 100 matches 40 to 139. Cells without width
// are passed over, and -1 means no column.
int tyxTable::headerColumnAt(int x) const
{
    for (int c = firstVisibleColumn; c <= lastVisibleColumn && c < static_cast<int>(columns.size()); ++c) {
        const tyxRect& cell = columns[static_cast<std::size_t>(c)].headerCellArea;
        if (cell.width > 0 && x >= cell.x && x <= cell.x + cell.width - 1)
            return c;
    }
    return -1;
}

// Returns an offset from firstVisibleRow, not a row number; the caller adds the two. Rows 10 to 14
// on screen give slots 0 to 4. With lastVisibleRow still at -1 there are no slots and the result
// is -1.
int tyxTable::rowSlotAt(int y) const
{
    const std::int64_t slots = lastVisibleRow - firstVisibleRow + 1;
    for (std::int64_t k = 0; k < slots && k < static_cast<std::int64_t>(rowRectangles.size()); ++k) {
        const tyxRect& rect = rowRectangles[static_cast<std::size_t>(k)];
        if (y >= rect.y && y <= rect.getBottom())
            return static_cast<int>(k);
    }
    return -1;
}

bool tyxTable::nearColumnEdge(int x, int y, int& column) const
{
    column = -1;
    if (!headerArea.contains(x, y))
        return false;
    // The loop runs on after a match, so the rightmost of several close edges wins: with edges at
    // 100 and 104, x = 102 picks the second. A very narrow column can thus still be dragged wider.
    for (int c = firstVisibleColumn; c <= lastVisibleColumn && c < static_cast<int>(columns.size()); ++c) {
        const int edge = columns[static_cast<std::size_t>(c)].headerCellArea.getRight();
        if (std::abs(x - edge) <= edgeTolerance)
            column = c;
    }
    return column >= 0;
}

// The single path by which mouse, keys and date dialog change the current cell. A refused write
// raises no event, but the repaint happens either way.
void tyxTable::writeFromEdit(const tyxString& text)
{
    tyxString name;
    if (!getColumnName(currentColumn, name))
        return;
    // The old text has to be read before the write, since the change event reports both and the
    // table keeps no copy of its own.
    tyxString previous;
    getCellText(currentRow, name, previous);
    if (setCellText(currentRow, name, text))
        fireCellChanged(currentRow, currentColumn, previous, text);
    repaint();
}

// Clears the flag only. The highlighted item survives, and keyEnter relies on that when it closes
// the list first and then writes the highlighted code.
void tyxTable::closeDropDown()
{
    dropDownOpen = false;
}

// Indexes columns with currentColumn unchecked, so callers must make sure that a valid look-up
// cell is current.
void tyxTable::openOrCloseDropDown()
{
    if (dropDownOpen) {
        dropDownOpen = false;
        return;
    }
    ListBaseColumn& column = columns[static_cast<std::size_t>(currentColumn)];
    editing = true;
    dropDownOpen = true;
    // Until the next paint lays the list out, no press may hit an earlier list's areas.
    dropDownArea = dropDownUpArea = dropDownDownArea = tyxRect();
    // The list opens on the entry of the stored code.
    tyxString code;
    getCellText(currentRow, column.name, code);
    dropDownHighlightedItem = 0;
    // The text is thrown away; the call is made for its own sake, ahead of the search in
    // entryIndex.
    tyxString ignored;
    lookupText(column.name, code, ignored);
    // entryIndex is keyed by upper-cased codes, so the stored code is folded the same way before
    // the search. A code that is not found leaves the highlight on the first entry.
    std::u16string key(code.view());
    for (char16_t& c : key)
        c = toUpperChar(c);
    if (auto hit = column.entryIndex.find(key); hit != column.entryIndex.end())
        dropDownHighlightedItem = static_cast<int>(hit->second);
    // Places the highlight seventh from the top where it can: entry 10 starts the list at 4, entry
    // 3 starts it at 0. The last item of -1 marks a list not yet laid out, for which
    // keepHighlightInWindow assumes seven lines.
    dropDownFirstItem = std::max(0, dropDownHighlightedItem - 6);
    dropDownLastItem = -1;
}

// Writes only when the dialog reports a choice; otherwise the cell stays untouched. The dialog
// starts from an empty date, not from the cell's value.
void tyxTable::runDateDialog()
{
    tyxString date;
    int year = 0, month = 0, day = 0;
    if (askDate(this, date, &day, &month, &year, tyxString()))
        writeFromEdit(date);
}

// Makes the row current and scrolls no further than needed to show it. With rows 10 to 14 on
// screen, going to 15 makes 11 the first row, and going to 8 makes 8 the first.
void tyxTable::moveToRow(std::int64_t row)
{
    setCurrentCell(row, currentColumn);
    if (currentRow < firstVisibleRow)
        firstVisibleRow = currentRow;
    else if (visibleRows > 0 && currentRow > firstVisibleRow + visibleRows - 1)
        firstVisibleRow = currentRow - visibleRows + 1;
    // Kept in step with firstVisibleRow because rowSlotAt derives the number of slots from the
    // two; the cap stops it at the last existing row.
    lastVisibleRow = std::min(firstVisibleRow + visibleRows - 1, rowCount - 1);
    repaint();
}

// --- Mouse ------------------------------------------------------------------------------------

void tyxTable::mousePressed(MouseEvent& event)
{
    // Focus is taken before the guard, so a press on an empty table still focuses it.
    setFocusedComponent(this);
    if (!hasRowsAndColumns())
        return;
    const int x = event.x;
    const int y = event.y;
    // The list's scroll arrows are tested before anything else, since the list is drawn over other
    // parts of the table. An arrow press is played as an Up or Down key, and an arrow that cannot
    // scroll still swallows its press.
    if (dropDownOpen) {
        if (dropDownUpArea.contains(x, y)) {
            if (dropDownCanScrollUp) {
                KeyEvent key;
                keyUp(key);
            }
            return;
        }
        if (dropDownDownArea.contains(x, y)) {
            if (dropDownCanScrollDown) {
                KeyEvent key;
                keyDown(key);
            }
            return;
        }
        // The stretch between the two arrows takes the press without choosing an entry or closing
        // the list.
        if (x >= dropDownUpArea.x && y > dropDownUpArea.getBottom() && y < dropDownDownArea.y)
            return;
    }
    if (menuButtonArea.contains(x, y)) {
        showTableMenu(event.screenX, event.screenY);
        return;
    }
    if (dropDownOpen) {
        if (dropDownArea.contains(x, y)) {
            const ListBaseColumn& column = columns[static_cast<std::size_t>(currentColumn)];
            for (int i = dropDownFirstItem; i <= dropDownLastItem && i < static_cast<int>(column.lookupEntries.size());
                 ++i)
                if (column.lookupEntries[static_cast<std::size_t>(i)].bounds.contains(x, y)) {
                    const tyxString code = column.lookupEntries[static_cast<std::size_t>(i)].name;
                    closeDropDown();
                    writeFromEdit(code);
                    return;
                }
            // A press inside the list that hits no entry is swallowed, so it cannot reach the cell
            // underneath.
            return;
        }
        // A press outside the list closes it without writing, then goes on to act on whatever it
        // hit.
        closeDropDown();
        repaint();
    }
    int edge = -1;
    // Starts a resize that mouseMoved follows and mouseReleased applies; until the release only
    // resizeX changes, not the column widths.
    if (nearColumnEdge(x, y, edge)) {
        resizing = true;
        resizedColumn = edge;
        resizeX = x;
        setCursor(sizingCursor);
        repaint();
        return;
    }
    const int slot = rowSlotAt(y);
    if (slot < 0)
        return;
    const std::int64_t row = firstVisibleRow + slot;
    if (rowNumberArea.contains(x, y)) {
        setCurrentCell(row, currentColumn);
        return;
    }
    const int c = headerColumnAt(x);
    if (c < 0)
        return;
    const ListBaseColumn& column = columns[static_cast<std::size_t>(c)];
    const int cellRight = column.headerCellArea.getRight();
    // Both buttons sit at the right end of the cell. With the right edge at 200, the drop-down
    // button covers 177 to 200 and the calendar button 180 to 200.
    const bool onDropButton = x > cellRight - dropDownButtonWidth;
    const bool onDatePicker = x > cellRight - datePickerWidth;
    // A button cell never becomes the current cell: the row changes, the current column stays, and
    // the listener, if set, is told the row and the column name.
    if (column.type == buttonType) {
        setCurrentCell(row, currentColumn);
        repaint();
        if (listener)
            listener->buttonCellClicked(this, row, column.name);
        return;
    }
    // Editing starts with a press on the cell that is already current; the press that first
    // reaches a cell goes through the selecting code below.
    if (row == currentRow && c == currentColumn) {
        editing = column.editable;
        if (column.editable && column.type == lookupType && onDropButton) {
            openOrCloseDropDown();
            repaint();
        } else if (column.editable && column.type == checkType) {
            tyxString value;
            getCellText(row, column.name, value);
            // Anything other than the true text, an empty cell included, becomes the true text.
            // With the defaults, "y" turns into "N" and "" into "Y".
            writeFromEdit(value.equalsIgnoreCase(column.trueText) ? column.falseText : column.trueText);
        } else if (column.type == dateType && column.datePicker && onDatePicker) {
            runDateDialog();
        }
        return;
    }
    setCurrentCell(row, c);
    if (column.editable && column.type == lookupType && onDropButton)
        openOrCloseDropDown();
    else if (column.type == dateType && column.datePicker && onDatePicker)
        runDateDialog();
    repaint();
}

// Applies the drag begun in mousePressed: the space the column gives up or takes is split evenly
// among its neighbours.
void tyxTable::mouseReleased(MouseEvent& event)
{
    if (!hasRowsAndColumns())
        return;
    if (resizing && resizedColumn >= firstVisibleColumn && resizedColumn <= lastVisibleColumn
        && columns[static_cast<std::size_t>(resizedColumn)].width > 0) {
        ListBaseColumn& column = columns[static_cast<std::size_t>(resizedColumn)];
        const tyxRect& cell = column.headerCellArea;
        // The drag itself may go down to 5 pixels, but the release enforces 10: a cell at x 40
        // dragged to 45 ends at 50. A release beyond the table's right edge keeps the last
        // position of the drag.
        if (resizeX < cell.x + 10)
            resizeX = cell.x + 10;
        else if (event.x < getX() + getWidth())
            resizeX = event.x;
        const int laidOut = lastVisibleColumn - firstVisibleColumn + 1;
        // Positive when the column shrinks, negative when it grows. With the right edge at 139,
        // releasing at 100 gives 40 pixels away and releasing at 180 gives -40.
        const int given = cell.getRight() - resizeX + 1;
        int share = 0;
        // The last column has no neighbour on its right, so the columns on its left share the
        // change. Requiring more than one laid-out column keeps the divisor above zero.
        if (resizedColumn == lastVisibleColumn && laidOut > 1) {
            share = given / (resizedColumn - firstVisibleColumn);
            if (share != 0)
                for (int c = firstVisibleColumn; c < resizedColumn; ++c)
                    columns[static_cast<std::size_t>(c)].width += share;
        } else if (resizedColumn != lastVisibleColumn) {
            // Only the columns to the right share. Resizing column 1 of 0 to 3 with 40 pixels to
            // give adds 20 to each of columns 2 and 3.
            share = given / (lastVisibleColumn - resizedColumn);
            if (share != 0)
                for (int c = resizedColumn + 1; c <= lastVisibleColumn; ++c)
                    columns[static_cast<std::size_t>(c)].width += share;
        }
        // The division truncates, so a change smaller than the number of sharing columns yields 0
        // and the whole resize is dropped.
        if (share != 0) {
            column.width = resizeX - cell.x + 1;
            // The weights of all laid-out columns are replaced together, which keeps them on one
            // scale; changing just one would mix pixels with the configured weights.
            for (int c = firstVisibleColumn; c <= lastVisibleColumn; ++c)
                columns[static_cast<std::size_t>(c)].widthWeight = columns[static_cast<std::size_t>(c)].width;
        }
    }
    resizing = false;
    repaint();
}

void tyxTable::mouseMoved(MouseEvent& event)
{
    if (!hasRowsAndColumns())
        return;
    if (!resizing) {
        int edge = -1;
        setCursor(nearColumnEdge(event.x, event.y, edge) ? sizingCursor : arrowCursor);
        return;
    }
    // A drag whose column is no longer among those laid out is ignored, because its header cell
    // gives no valid position.
    if (resizedColumn < firstVisibleColumn || resizedColumn > lastVisibleColumn)
        return;
    const tyxRect& cell = columns[static_cast<std::size_t>(resizedColumn)].headerCellArea;
    const int before = resizeX;
    if (event.x < cell.x + 5)
        resizeX = cell.x + 5;
    else if (event.x < getX() + getWidth())
        resizeX = event.x;
    setCursor(sizingCursor);
    // Moves that leave the line where it was, such as those past the right edge, cost no repaint.
    if (resizeX != before)
        repaint();
}

void tyxTable::mouseDoubleClicked(MouseEvent& event)
{
    if (headerArea.contains(event.x, event.y)) {
        const int c = headerColumnAt(event.x);
        if (c >= 0) {
            const ListBaseColumn& column = columns[static_cast<std::size_t>(c)];
            const bool isSortColumn = !sortColumn.isEmpty() && column.name.equalsIgnoreCase(sortColumn);
            // A column that is not the sort column starts ascending; on the sort column each
            // double click reverses the direction.
            sortBy(column.name, !isSortColumn || sortDirection == 'D', 0);
            return;
        }
    }
    // The second click first acts as an ordinary press, so the current row is already set when the
    // double-click event goes out.
    mousePressed(event);
    if (event.clickCount >= 2 && rowsArea.contains(event.x, event.y)) {
        const std::int64_t slots = lastVisibleRow - firstVisibleRow + 1;
        for (std::int64_t k = 0; k < slots && k < static_cast<std::int64_t>(rowRectangles.size()); ++k)
            if (rowRectangles[static_cast<std::size_t>(k)].contains(event.x, event.y)) {
                // Works on a copy, so the caller's event keeps its ids and count. Listeners get
                // the table's id and a count of exactly 2, even for a third fast click.
                MouseEvent doubleClick = event;
                doubleClick.id = getId();
                doubleClick.sourceId = getId();
                doubleClick.clickCount = 2;
                fireMouseEvent(doubleClick);
                return;
            }
    }
}

void tyxTable::rightMousePressed(MouseEvent& event)
{
    tyxPoint screen(event.screenX, event.screenY);
    if (headerArea.contains(event.x, event.y)) {
        for (int c = firstVisibleColumn; c <= lastVisibleColumn && c < static_cast<int>(columns.size()); ++c) {
            const ListBaseColumn& column = columns[static_cast<std::size_t>(c)];
            // Visible columns precede hidden ones, so the first hidden column ends the search.
            if (!column.visible)
                break;
            const tyxRect& cell = column.headerCellArea;
            if (event.x >= cell.x && event.x <= cell.getRight()) {
                // Who may change captions is the language service's decision.
                if (editLabelTranslation(this, screen, column.caption, true) == 1)
                    repaint();
                return;
            }
        }
    }
    if (event.y <= headerArea.y && !title.isEmpty()) {
        if (editLabelTranslation(this, screen, title, true) == 1)
            repaint();
        return;
    }
    // Selects the cell under the pointer before the menu opens, so that the menu works on that
    // cell. The position is then checked again, and an empty table shows no menu.
    mousePressed(event);
    if (currentRow >= 0 && currentRow < getRowCount() && currentColumn >= 0
        && currentColumn < static_cast<int>(columns.size()))
        showCellMenu(event.x, event.y);
}

void tyxTable::mouseWheel(MouseEvent& event)
{
    // A notch is 120 units; finer wheels send less, and the rest is carried over. Three deltas of
    // 50 give one notch on the third and leave 30. Division truncates toward zero, so -150 is one
    // notch down with -30 left.
    const int sum = event.wheelDelta + wheelRemainder;
    const int notches = sum / 120;
    wheelRemainder = sum % 120;
    if (notches == 0)
        return;
    if (dropDownOpen && dropDownArea.contains(event.x, event.y)) {
        const ListBaseColumn& column = columns[static_cast<std::size_t>(currentColumn)];
        const int entries = static_cast<int>(column.lookupEntries.size());
        const int size = std::max(dropDownLastItem - dropDownFirstItem + 1, 1);
        // Over the list the wheel moves the window, not the highlight. With items 0 to 6 of 20
        // shown, two notches down make 8 the last item and 2 the first.
        if (notches < 0) {
            const int last = std::min(dropDownLastItem - notches, entries - 1);
            dropDownFirstItem = std::max(last - size + 1, 0);
        } else {
            dropDownFirstItem = std::max(dropDownFirstItem - notches, 0);
        }
        repaint();
        return;
    }
    // Painting is off during the steps, so a fast turn is not drawn row by row. Going through the
    // key handlers gives the wheel their modes too: on a look-up cell being edited it changes the
    // stored value.
    setPaintEnabled(0);
    KeyEvent key;
    for (int i = 0; i < std::abs(notches); ++i) {
        if (notches < 0)
            keyDown(key);
        else
            keyUp(key);
    }
    setPaintEnabled(1);
}

// --- Keys -------------------------------------------------------------------------------------

void tyxTable::keepHighlightInWindow()
{
    // Before the first layout there is no window size, so the seven lines assumed on opening are
    // used. With 4 to 10 shown, moving to 11 makes 5 the first item.
    const int size = dropDownLastItem >= dropDownFirstItem ? dropDownLastItem - dropDownFirstItem + 1 : 7;
    if (dropDownHighlightedItem < dropDownFirstItem)
        dropDownFirstItem = dropDownHighlightedItem;
    else if (dropDownHighlightedItem > dropDownFirstItem + size - 1)
        dropDownFirstItem = dropDownHighlightedItem - size + 1;
    dropDownFirstItem = std::max(dropDownFirstItem, 0);
}

void tyxTable::keyUp(KeyEvent&)
{
    if (!hasRowsAndColumns())
        return;
    ListBaseColumn& column = columns[static_cast<std::size_t>(currentColumn)];
    if (dropDownOpen) {
        if (dropDownHighlightedItem > 0)
            --dropDownHighlightedItem;
        keepHighlightInWindow();
        repaint();
        return;
    }
    // With the list closed, the arrows step through the codes and write each one at once. The
    // highlight index is shared by all look-up columns, so it is checked against this column's
    // entries.
    if (editing && column.type == lookupType) {
        if (dropDownHighlightedItem > 0 && dropDownHighlightedItem - 1 < static_cast<int>(column.lookupEntries.size())) {
            --dropDownHighlightedItem;
            writeFromEdit(column.lookupEntries[static_cast<std::size_t>(dropDownHighlightedItem)].name);
            // Set again after the write so that the next arrow key steps to another code instead
            // of leaving the row.
            editing = true;
        }
        return;
    }
    if (currentRow > 0)
        moveToRow(currentRow - 1);
}

void tyxTable::keyDown(KeyEvent&)
{
    if (!hasRowsAndColumns())
        return;
    ListBaseColumn& column = columns[static_cast<std::size_t>(currentColumn)];
    const int entries = static_cast<int>(column.lookupEntries.size());
    if (dropDownOpen) {
        if (dropDownHighlightedItem < entries - 1)
            ++dropDownHighlightedItem;
        keepHighlightInWindow();
        repaint();
        return;
    }
    if (editing && column.type == lookupType) {
        if (dropDownHighlightedItem + 1 < entries) {
            ++dropDownHighlightedItem;
            writeFromEdit(column.lookupEntries[static_cast<std::size_t>(dropDownHighlightedItem)].name);
            editing = true;
        }
        return;
    }
    if (currentRow < rowCount - 1)
        moveToRow(currentRow + 1);
}

void tyxTable::keyPageUp(KeyEvent&)
{
    if (!hasRowsAndColumns())
        return;
    if (dropDownOpen) {
        const int size = std::max(dropDownLastItem - dropDownFirstItem + 1, 1);
        // The first press goes to the top of the shown items, the next one turns a page: with 7 to
        // 13 shown and 10 highlighted, it goes to 7, then to 0.
        if (dropDownHighlightedItem != dropDownFirstItem)
            dropDownHighlightedItem = dropDownFirstItem;
        else {
            dropDownFirstItem = std::max(dropDownFirstItem - size, 0);
            dropDownHighlightedItem = dropDownFirstItem;
        }
        repaint();
        return;
    }
    moveToRow(std::max<std::int64_t>(currentRow - visibleRows, 0));
}

void tyxTable::keyPageDown(KeyEvent&)
{
    if (!hasRowsAndColumns())
        return;
    if (dropDownOpen) {
        const int entries = static_cast<int>(columns[static_cast<std::size_t>(currentColumn)].lookupEntries.size());
        const int size = std::max(dropDownLastItem - dropDownFirstItem + 1, 1);
        if (dropDownHighlightedItem != dropDownLastItem)
            dropDownHighlightedItem = std::min(dropDownLastItem, entries - 1);
        else {
            // The last page stays full: with 0 to 6 of 10 entries shown, the window moves to 3 to
            // 9.
            const int last = std::min(dropDownLastItem + size, entries - 1);
            dropDownFirstItem = std::max(last - size + 1, 0);
            dropDownHighlightedItem = last;
        }
        repaint();
        return;
    }
    const std::int64_t row = std::min<std::int64_t>(currentRow + visibleRows, rowCount - 1);
    setCurrentCell(row, currentColumn);
    // The target row becomes the bottom line, unlike in moveToRow. From row 3 with ten rows shown,
    // the current row becomes 13 and the window 4 to 13.
    if (visibleRows > 0)
        firstVisibleRow = std::max<std::int64_t>(currentRow - visibleRows + 1, 0);
    lastVisibleRow = std::min(firstVisibleRow + visibleRows - 1, rowCount - 1);
    repaint();
}

void tyxTable::keyHome(KeyEvent&)
{
    if (!hasRowsAndColumns())
        return;
    if (dropDownOpen) {
        dropDownHighlightedItem = 0;
        dropDownFirstItem = 0;
        repaint();
        return;
    }
    if (editingCaretColumn()) {
        if (caret != 0) {
            caret = 0;
            repaint();
        }
        return;
    }
    moveToRow(0);
}

void tyxTable::keyEnd(KeyEvent&)
{
    if (!hasRowsAndColumns())
        return;
    if (dropDownOpen) {
        const int entries = static_cast<int>(columns[static_cast<std::size_t>(currentColumn)].lookupEntries.size());
        const int size = std::max(dropDownLastItem - dropDownFirstItem + 1, 1);
        dropDownHighlightedItem = std::max(entries - 1, 0);
        dropDownFirstItem = std::max(entries - size, 0);
        repaint();
        return;
    }
    if (editingCaretColumn()) {
        tyxString text;
        getCellText(currentRow, columns[static_cast<std::size_t>(currentColumn)].name, text);
        // The caret may stand after the last character, so its range is 0 to the length inclusive.
        if (caret != text.length()) {
            caret = text.length();
            repaint();
        }
        return;
    }
    setCurrentCell(rowCount - 1, currentColumn);
    if (visibleRows > 0)
        firstVisibleRow = std::max<std::int64_t>(currentRow - visibleRows + 1, 0);
    lastVisibleRow = std::min(firstVisibleRow + visibleRows - 1, rowCount - 1);
    repaint();
}

void tyxTable::keyLeft(KeyEvent& event)
{
    if (!hasRowsAndColumns() || !editingCaretColumn())
        return;
    tyxString text;
    getCellText(currentRow, columns[static_cast<std::size_t>(currentColumn)].name, text);
    // The text is read afresh and may be shorter than when the caret was set, so the caret is
    // first brought back into range.
    int position = std::clamp(caret, 0, text.length());
    // Skips blanks, then the word before them. In "ab  cd", Ctrl+Left goes from 4 to 0.
    if (event.ctrlDown) {
        while (position > 0 && isBlank(text.charAt(position - 1)))
            --position;
        while (position > 0 && !isBlank(text.charAt(position - 1)))
            --position;
    } else if (position > 0) {
        --position;
    }
    if (position != caret) {
        caret = position;
        repaint();
    }
}

void tyxTable::keyRight(KeyEvent& event)
{
    if (!hasRowsAndColumns() || !editingCaretColumn())
        return;
    tyxString text;
    getCellText(currentRow, columns[static_cast<std::size_t>(currentColumn)].name, text);
    const int length = text.length();
    int position = std::clamp(caret, 0, length);
    // The mirror of keyLeft: past the rest of the word, then past the blanks, so the caret lands
    // on the start of the next word. In "ab  cd" it goes from 0 to 4.
    if (event.ctrlDown) {
        while (position < length && !isBlank(text.charAt(position)))
            ++position;
        while (position < length && isBlank(text.charAt(position)))
            ++position;
    } else if (position < length) {
        ++position;
    }
    if (position != caret) {
        caret = position;
        repaint();
    }
}

// Returns 0 on an empty table and for Shift+Tab in the first cell, otherwise 1. Tab in the last
// cell of the last row goes back to that row's first column.
int tyxTable::keyTab(KeyEvent& event)
{
    if (!hasRowsAndColumns())
        return 0;
    const int lastColumn = visibleColumnCount() - 1;
    if (event.shiftDown) {
        if (currentColumn > 0) {
            setCurrentCell(currentRow, currentColumn - 1);
            repaint();
            return 1;
        }
        if (currentRow == 0)
            return 0;
        setCurrentCell(currentRow - 1, lastColumn);
        // The cell is already set; this call is made for its scrolling and repaint.
        moveToRow(currentRow);
        return 1;
    }
    if (currentColumn < lastColumn) {
        setCurrentCell(currentRow, currentColumn + 1);
        repaint();
        return 1;
    }
    setCurrentCell(currentRow < rowCount - 1 ? currentRow + 1 : currentRow, 0);
    moveToRow(currentRow);
    return 1;
}

void tyxTable::keyEnter(KeyEvent&)
{
    if (!hasRowsAndColumns() || !dropDownOpen)
        return;
    const ListBaseColumn& column = columns[static_cast<std::size_t>(currentColumn)];
    closeDropDown();
    // An empty list has no entry at the highlight, so Enter then just closes it.
    if (dropDownHighlightedItem >= 0 && dropDownHighlightedItem < static_cast<int>(column.lookupEntries.size()))
        writeFromEdit(column.lookupEntries[static_cast<std::size_t>(dropDownHighlightedItem)].name);
    else
        repaint();
}

void tyxTable::keyEscape(KeyEvent&)
{
    if (!dropDownOpen)
        return;
    closeDropDown();
    repaint();
}

void tyxTable::keyF4(KeyEvent&)
{
    if (dropDownOpen) {
        if (editing) {
            closeDropDown();
            repaint();
        }
        return;
    }
    // F4 opens the list only on a look-up cell already being edited. The guard stands before the
    // column is indexed.
    if (editing && hasRowsAndColumns() && columns[static_cast<std::size_t>(currentColumn)].type == lookupType) {
        openOrCloseDropDown();
        repaint();
    }
}

// The table takes no typed input: its rows are written only by the editing gestures, and
// not at all while databaseRowsReadOnly holds.
void tyxTable::keyTyped(KeyEvent&) {}
void tyxTable::keyDelete(KeyEvent&) {}
void tyxTable::keyBackspace(KeyEvent&) {}

void tyxTable::focusGained(FocusEvent&)
{
    repaint();
}

void tyxTable::focusLost(FocusEvent&)
{
    // The flags are cleared after this call, so the table ends up neither editing nor showing a
    // list. A highlighted but unconfirmed entry is not written.
    setCurrentCell(currentRow, currentColumn);
    dropDownOpen = false;
    editing = false;
    repaint();
}

// tyxGrid: selection moves, keys, wheel, mouse and in-place editing.
#include "framework/ui/tyxPopupMenu.h"
#include "framework/widgets/PickDialogs.h"
#include "framework/widgets/tyxGrid.h"

#include <algorithm>

// Decides whether the next typed character replaces the cell's text or is inserted into it. It
// looks only at the grid's enabled state and the column's flag; whether the source accepts edits
// is tested later, by canEditSelected.
void tyxGrid::updateEditState()
{
    overwritePending = false;
    if (isEnabled() && selectedColumn >= 0 && selectedColumn < static_cast<int>(columns.size())
        && columns[static_cast<std::size_t>(selectedColumn)].editable)
        overwritePending = true;
}

void tyxGrid::fireSelection()
{
    SelectionEvent event;
    event.setId(getId());
    event.setSourceId(getId());
    event.selectedRow = selectedRow;
    fireSelectionEvent(event);
}

void tyxGrid::fireChange(std::int64_t row, int column, const tyxString& oldText, const tyxString& newText)
{
    ChangeEvent event;
    event.setId(getId());
    event.setSourceId(getId());
    event.row = row;
    event.column = column;
    event.oldText = oldText;
    event.newText = newText;
    fireDataChangeEvent(event);
}

void tyxGrid::fireAction(const tyxString& command, const tyxString& text)
{
    ActionEvent event;
    event.setId(getId());
    event.setSourceId(getId());
    event.actionCommand = command;
    event.text = text;
    fireActionEvent(event);
}

// The selection can outlive its row, for example after rows were removed, so it is checked against
// the current count before a cell is used. lastVisibleColumn starts at -1, so until it is set no
// cell is valid.
bool tyxGrid::selectedCellValid()
{
    const std::int64_t rows = getRowCount();
    return rows > 0 && selectedRow >= 0 && selectedRow < rows && selectedColumn >= 0
           && selectedColumn <= lastVisibleColumn && selectedColumn < static_cast<int>(columns.size());
}

bool tyxGrid::canEditSelected()
{
    return selectedCellValid() && isEnabled() && isEditable()
           && columns[static_cast<std::size_t>(selectedColumn)].editable;
}

// Both edges count as inside: an area at x 10 with width 5 holds 10 to 14. An area without width
// or height holds no point.
bool tyxGrid::inArea(const tyxRect& area, int x, int y) const
{
    return area.width > 0 && area.height > 0 && x >= area.x && x <= area.x + area.width - 1 && y >= area.y
           && y <= area.y + area.height - 1;
}

// With strict, a cell at x 10 with width 5 matches only 11 to 13. The pointer leads into
// cellAreas, so a caller that goes on to select or fire events copies the area first.
const tyxGridCellArea* tyxGrid::cellAt(int x, int y, bool strict) const
{
    for (const tyxGridCellArea& area : cellAreas) {
        const tyxRect& r = area.rect;
        const bool inside = strict ? x > r.x && x < r.x + r.width - 1 && y > r.y && y < r.y + r.height - 1
                                   : inArea(r, x, y);
        if (inside)
            return &area;
    }
    return nullptr;
}

// Moves only the top row; repainting and the selection are left to the caller.
bool tyxGrid::scrollUp(std::int64_t n)
{
    if (getRowCount() <= 0 || firstVisibleRow <= 0)
        return false;
    firstVisibleRow = std::max<std::int64_t>(0, firstVisibleRow - n);
    return true;
}

bool tyxGrid::scrollDown(std::int64_t n)
{
    const std::int64_t rows = getRowCount();
    if (rows <= 0 || lastShownRow >= rows - 1)
        return false;
    // The page size is taken before lastShownRow changes. With rows 10 to 19 of 100 shown, a
    // scroll by 1 gives last 20 and top 11; a scroll by 200 stops at last 99 and top 90, so the
    // final page stays full.
    const std::int64_t page = std::max<std::int64_t>(1, lastShownRow - firstVisibleRow + 1);
    const std::int64_t last = std::min(rows - 1, lastShownRow + n);
    // Updated here without waiting for a paint, because pageDown selects this row right after
    // scrolling.
    lastShownRow = last;
    firstVisibleRow = std::max<std::int64_t>(0, last - page + 1);
    return true;
}

void tyxGrid::moveUp()
{
    // Covers both the first row and no selection (-1), so an upward move never selects a row by
    // itself.
    if (selectedRow <= 0)
        return;
    --selectedRow;
    caret = 0;
    if (selectedRow < firstVisibleRow)
        scrollUp(1);
    updateEditState();
    repaint();
    fireSelection();
}

void tyxGrid::moveDown()
{
    const std::int64_t rows = getRowCount();
    // With no rows the limit is -1, which an empty selection already meets, so nothing is
    // selected.
    if (selectedRow >= rows - 1)
        return;
    selectedRow = selectedRow < 0 ? 0 : selectedRow + 1;
    caret = 0;
    if (selectedRow > lastShownRow)
        scrollDown(1);
    updateEditState();
    repaint();
    fireSelection();
}

// The first press goes to the top of the page and the next one scrolls. With rows 20 to 29 shown
// and 25 selected, it selects 20; pressed again, it scrolls to 10 and selects 10.
void tyxGrid::pageUp()
{
    if (selectedRow > firstVisibleRow) {
        selectedRow = firstVisibleRow;
    } else {
        if (firstVisibleRow <= 0)
            return;
        scrollUp(lastShownRow - firstVisibleRow + 1);
        selectedRow = firstVisibleRow;
    }
    caret = 0;
    updateEditState();
    repaint();
    fireSelection();
}

// The mirror of pageUp, using the bottom row. With rows 20 to 29 of 35 shown and 29 selected, the
// scroll is cut to the last row: 25 to 34 are shown and 34 is selected.
void tyxGrid::pageDown()
{
    const std::int64_t rows = getRowCount();
    if (selectedRow < lastShownRow) {
        selectedRow = lastShownRow;
    } else {
        if (lastShownRow >= rows - 1)
            return;
        scrollDown(lastShownRow - firstVisibleRow + 1);
        selectedRow = lastShownRow;
    }
    caret = 0;
    updateEditState();
    repaint();
    fireSelection();
}

void tyxGrid::moveHome()
{
    if (selectedRow <= 0)
        return;
    selectedRow = 0;
    firstVisibleRow = 0;
    caret = 0;
    updateEditState();
    repaint();
    fireSelection();
}

void tyxGrid::moveEnd()
{
    const std::int64_t rows = getRowCount();
    const std::int64_t last = rows - 1;
    const std::int64_t page = std::max<std::int64_t>(1, lastShownRow - firstVisibleRow + 1);
    // The last row is below the view, so the view moves to make it the bottom row: with 100 rows
    // and a page of 10, the top becomes 90.
    if (lastShownRow < last && selectedRow != last) {
        firstVisibleRow = std::max<std::int64_t>(0, last - page + 1);
        // The last row is already in view, so only the selection moves.
        selectedRow = last;
    } else if (lastShownRow >= last && selectedRow < lastShownRow) {
        selectedRow = lastShownRow;
    } else {
        // Nothing moves here, yet a selection already on the bottom shown row is announced again.
        if (selectedRow == lastShownRow)
            fireSelection();
        return;
    }
    caret = 0;
    updateEditState();
    repaint();
    fireSelection();
}

// A move to another row arms the overwrite again through updateEditState. A caret move inside the
// cell does not, so typing after Left or Right inserts into the text instead of replacing it.
bool tyxGrid::startNavigation()
{
    if (getRowCount() <= 0)
        return false;
    overwritePending = false;
    return true;
}

void tyxGrid::keyUp(KeyEvent&)
{
    if (startNavigation())
        moveUp();
}

void tyxGrid::keyDown(KeyEvent&)
{
    if (startNavigation())
        moveDown();
}

void tyxGrid::keyPageUp(KeyEvent&)
{
    if (startNavigation())
        pageUp();
}

void tyxGrid::keyPageDown(KeyEvent&)
{
    if (startNavigation())
        pageDown();
}

// With Ctrl it goes to the first row; without it, only the caret moves, and only in a cell that
// can be edited.
void tyxGrid::keyHome(KeyEvent& event)
{
    if (!startNavigation())
        return;
    if (event.ctrlDown) {
        moveHome();
        return;
    }
    if (canEditSelected() && caret != 0) {
        caret = 0;
        repaint();
    }
}

void tyxGrid::keyEnd(KeyEvent& event)
{
    if (!startNavigation())
        return;
    if (event.ctrlDown) {
        moveEnd();
        return;
    }
    if (!canEditSelected())
        return;
    tyxString text;
    getCellText(selectedRow, columns[static_cast<std::size_t>(selectedColumn)].name, text);
    // A caret equal to the length stands after the last character, which is the end position.
    if (caret != text.length()) {
        caret = text.length();
        repaint();
    }
}

void tyxGrid::keyLeft(KeyEvent&)
{
    if (!startNavigation())
        return;
    if (!selectedCellValid())
        return;
    tyxString text;
    getCellText(selectedRow, columns[static_cast<std::size_t>(selectedColumn)].name, text);
    // The text may have become shorter since the caret was placed, so the caret is brought into
    // range before it moves.
    caret = std::clamp(caret, 0, text.length());
    if (caret > 0) {
        --caret;
        repaint();
    }
}

void tyxGrid::keyRight(KeyEvent&)
{
    if (!startNavigation())
        return;
    if (!selectedCellValid())
        return;
    tyxString text;
    getCellText(selectedRow, columns[static_cast<std::size_t>(selectedColumn)].name, text);
    caret = std::clamp(caret, 0, text.length());
    if (caret < text.length()) {
        ++caret;
        repaint();
    }
}

// Walks cell by cell, wrapping at row ends, to the next editable cell, or to the previous one with
// Shift. It returns 1 when the selection moved and 0 when it stayed.
int tyxGrid::keyTab(KeyEvent& event)
{
    // Visible columns come first in the list, so the indexes below this count are exactly the
    // visible ones.
    const int visible = getVisibleColumnCount();
    bool anyEditable = false;
    for (int c = 0; c < visible; ++c)
        anyEditable = anyEditable || columns[static_cast<std::size_t>(c)].editable;
    const std::int64_t rows = getRowCount();
    if (!anyEditable || rows <= 0)
        return 0;
    const bool back = event.shiftDown != 0;
    // No selection (-1) starts the walk in row 0. The rows <= 0 test above keeps the upper bound
    // from falling below the lower one.
    std::int64_t row = std::clamp<std::int64_t>(selectedRow, 0, rows - 1);
    int column = selectedColumn;
    const std::int64_t startRow = selectedRow;
    const int startColumn = selectedColumn;
    // With three columns of which only column 1 is editable, Tab from row 4, column 1 visits
    // column 2, then row 5, column 0, and stops at row 5, column 1. It also ends at the first or
    // last cell of the grid.
    while (true) {
        if (back) {
            if (column <= 0) {
                if (row <= 0)
                    break;
                --row;
                column = visible - 1;
            } else {
                --column;
            }
        } else {
            if (column >= visible - 1) {
                if (row >= rows - 1)
                    break;
                ++row;
                column = 0;
            } else {
                ++column;
            }
        }
        if (columns[static_cast<std::size_t>(column)].editable)
            break;
    }
    // The column can still be -1 when Shift+Tab is pressed with no column selected, so it is
    // tested before it is used as an index.
    if (column < 0 || !columns[static_cast<std::size_t>(column)].editable)
        return 0;
    if (row == startRow && column == startColumn)
        return 0;
    const bool rowChanged = row != startRow;
    selectedRow = row;
    selectedColumn = column;
    caret = 0;
    // A target below the view becomes the bottom row: with a page of 10, row 20 gives top row 11.
    // A target above it becomes the top row.
    const std::int64_t page = std::max<std::int64_t>(1, lastShownRow - firstVisibleRow + 1);
    if (row < firstVisibleRow)
        firstVisibleRow = row;
    else if (row > lastShownRow && lastShownRow >= firstVisibleRow)
        firstVisibleRow = std::max<std::int64_t>(0, row - page + 1);
    updateEditState();
    repaint();
    // A move within the same row changes only the column, which is not reported as a selection.
    if (rowChanged)
        fireSelection();
    return 1;
}

void tyxGrid::keyTyped(KeyEvent& event)
{
    if (!canEditSelected())
        return;
    const tyxGridColumn& column = columns[static_cast<std::size_t>(selectedColumn)];
    tyxString text;
    getCellText(selectedRow, column.name, text);
    const tyxString old = text;
    // The text is emptied before the character is tested, so typing a point over "1.5" is accepted
    // as the first point of a new number.
    if (overwritePending) {
        text = tyxString();
        caret = 0;
        overwritePending = false;
    }
    caret = std::clamp(caret, 0, text.length());
    const auto c = static_cast<char16_t>(event.keyCode & 0xFFFF);
    const bool digit = c >= u'0' && c <= u'9';
    const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    bool accepted = false;
    switch (column.type) {
    case tyxGridColumn::text:
        accepted = c != 0;
        break;
    // Digits and a single point: "12" still takes a point, "12.5" does not. A minus sign is
    // refused.
    case tyxGridColumn::number:
    case tyxGridColumn::amount:
        accepted = digit || (c == u'.' && !text.contains(u".", 1));
        break;
    case tyxGridColumn::date:
        accepted = digit;
        break;
    // Takes unaccented Latin letters and digits, plus at most one point and one "@".
    case tyxGridColumn::restrictedText:
        if (c == u'.')
            accepted = !text.contains(u".", 1);
        else if (c == u'@')
            accepted = !text.contains(u"@", 1);
        else
            accepted = letter || digit;
        break;
    // Control characters, those below 0x20 and 0x7F, are kept out.
    case tyxGridColumn::password:
        accepted = c >= 0x20 && c != 0x7F;
        break;
    // The other kinds take no typing; time and look-up cells are changed by mouse in
    // editSelectedCell.
    default:
        break;
    }
    if (!accepted)
        return;
    text.insert(caret, c);
    ++caret;
    setSelectedRowCellText(column.name, text);
    repaint();
    fireChange(selectedRow, selectedColumn, old, text);
}

void tyxGrid::keyBackspace(KeyEvent&) { eraseAtCaret(true); }

void tyxGrid::keyDelete(KeyEvent&) { eraseAtCaret(false); }

void tyxGrid::eraseAtCaret(bool beforeCaret)
{
    if (!canEditSelected())
        return;
    const tyxString name = columns[static_cast<std::size_t>(selectedColumn)].name;
    tyxString text;
    getCellText(selectedRow, name, text);
    const tyxString old = text;
    if (overwritePending) {
        // The first key after the cell was entered clears it, whichever side it erases.
        text = tyxString();
        overwritePending = false;
        caret = 0;
    } else {
        // With the caret at 2 in "abcd", Backspace removes "b" and leaves the caret at 1, while
        // Delete removes "c" and leaves it at 2.
        caret = std::clamp(caret, 0, text.length());
        if (beforeCaret && caret > 0 && !text.isEmpty()) {
            text.removeAt(caret - 1);
            --caret;
        } else if (!beforeCaret && caret < text.length()) {
            text.removeAt(caret);
        }
    }
    setSelectedRowCellText(name, text);
    repaint();
    fireChange(selectedRow, selectedColumn, old, text);
}

// Each wheel event moves the selection by one row, however large its delta; the view scrolls only
// when the selection leaves it.
void tyxGrid::mouseWheel(MouseEvent& event)
{
    if (getRowCount() <= 0 || event.wheelDelta == 0)
        return;
    overwritePending = false;
    if (event.wheelDelta < 0)
        moveDown();
    else
        moveUp();
}

// The selection event is sent even for the cell already selected, but the overwrite is armed only
// on a change. So the release that follows a press on the same cell leaves the overwrite as the
// press set it.
void tyxGrid::selectCell(std::int64_t row, int column)
{
    const bool changed = row != selectedRow || column != selectedColumn;
    selectedRow = row;
    selectedColumn = column;
    caret = 0;
    if (changed)
        updateEditState();
    repaint();
    fireSelection();
}

void tyxGrid::mousePressed(MouseEvent& event)
{
    const int x = event.x;
    const int y = event.y;
    mouseX = x;
    mouseY = y;
    setFocusedComponent(this);
    // Tested before the row count, since a grid without rows must still be able to add one;
    // everything below needs a row.
    if (isEnabled() && addButtonShown && inArea(addButtonArea, x, y)) {
        fireAction(u"ADDROW", u"ADDROW");
        return;
    }
    if (getRowCount() <= 0)
        return;
    // The paging controls reuse the key handlers. First and last page set Ctrl, because Home and
    // End alone would only move the caret. They also work while the grid is disabled.
    KeyEvent key;
    if (inArea(firstPageArea, x, y)) {
        key.ctrlDown = 1;
        keyHome(key);
        return;
    }
    if (inArea(prevPageArea, x, y)) {
        keyPageUp(key);
        return;
    }
    if (inArea(nextPageArea, x, y)) {
        keyPageDown(key);
        return;
    }
    if (inArea(lastPageArea, x, y)) {
        key.ctrlDown = 1;
        keyEnd(key);
        return;
    }
    if (isEnabled() && deleteButtonShown && inArea(deleteButtonArea, x, y)) {
        fireAction(u"DELETEROW", u"DELETEROW");
        return;
    }
    if (isEnabled() && editButtonShown && inArea(editButtonArea, x, y)) {
        fireAction(u"EDITROW", u"EDITROW");
        return;
    }
    // Set only when the press hit none of the controls above; it lets mouseMoved track the pointer
    // until the release.
    buttonDown = true;
    const tyxGridCellArea* area = cellAt(x, y, false);
    if (!area || area->row >= getRowCount() || area->column > lastVisibleColumn)
        return;
    // Copied because selectCell repaints and runs listeners, after which a pointer into cellAreas
    // might no longer hold. mouseReleased and mouseDoubleClicked do the same.
    const tyxGridCellArea hit = *area;
    // Clicking the selected cell again leaves this off, so typing then inserts; a newly selected
    // editable cell has it set again by selectCell.
    overwritePending = false;
    selectCell(hit.row, hit.column);
    if (isEnabled() && columns[static_cast<std::size_t>(hit.column)].editable)
        editSelectedCell(event, hit);
}

// Handles the two kinds edited by mouse: a time cell asks in a dialog, a look-up cell opens a menu
// when its drop-down area was hit. Any other kind is left unchanged.
void tyxGrid::editSelectedCell(const MouseEvent& event, const tyxGridCellArea& area)
{
    // A copy, so the column's data stays usable after the dialog or menu whatever happens to the
    // list meanwhile.
    const tyxGridColumn column = columns[static_cast<std::size_t>(area.column)];
    tyxString old;
    getCellText(area.row, column.name, old);
    if (column.type == tyxGridColumn::time) {
        tyxString value = old;
        // The change is reported only if the dialog was confirmed, the value differs beyond letter
        // case and the cell took it.
        if (askTime(this, column.caption, value, column.caption) && !value.equalsIgnoreCase(old)
            && setCellText(area.row, column.name, value))
            fireChange(area.row, area.column, old, value);
        return;
    }
    if (column.type == tyxGridColumn::lookup && inArea(column.dropDownArea, event.x, event.y)) {
        tyxPopupMenu menu;
        // Item ids start at 1, so the first pair is item 1 and an answer below 1 means that
        // nothing was picked.
        for (std::size_t i = 0; i < column.lookupPairs.size(); ++i)
            menu.addItem(column.lookupPairs[i].value, static_cast<std::int32_t>(i + 1), true);
        const int chosen = menu.show(event.screenX, event.screenY, getWindow());
        if (chosen < 1 || chosen > static_cast<int>(column.lookupPairs.size()))
            return;
        // The menu shows the pair's text, but the cell stores its code.
        const tyxString code = column.lookupPairs[static_cast<std::size_t>(chosen - 1)].name;
        if (!code.equalsIgnoreCase(old) && setSelectedRowCellText(column.name, code))
            fireChange(area.row, area.column, old, code);
    }
}

// Selects the cell under the pointer again, so a plain click on a cell sends two selection events,
// one on the press and one here. Button columns act on the release, when their row is already the
// selected one.
void tyxGrid::mouseReleased(MouseEvent& event)
{
    if (getRowCount() <= 0 || !isEnabled())
        return;
    const tyxGridCellArea* area = cellAt(event.x, event.y, false);
    if (area && area->row < getRowCount() && area->column <= lastVisibleColumn) {
        const tyxGridCellArea hit = *area;
        selectCell(hit.row, hit.column);
        const tyxGridColumn& column = columns[static_cast<std::size_t>(hit.column)];
        if (column.type == tyxGridColumn::button)
            fireAction(column.name, column.caption);
    }
    mouseX = -1;
    mouseY = -1;
    buttonDown = false;
    repaint();
}

void tyxGrid::mouseMoved(MouseEvent& event)
{
    if (buttonDown) {
        mouseX = event.x;
        mouseY = event.y;
    }
}

bool tyxGrid::sortBy(const tyxString& column, bool ascending)
{
    // The sort mark changes only after a successful reload, so after a failure it still names the
    // former column.
    if (!reload(column, ascending))
        return false;
    sortColumn = column;
    sortAscending = ascending;
    repaint();
    return true;
}

void tyxGrid::mouseDoubleClicked(MouseEvent& event)
{
    if (getRowCount() <= 0)
        return;
    setFocusedComponent(this);
    const int x = event.x;
    const int y = event.y;
    // A double click on a paging control counts as one more press, so quick clicking keeps paging.
    if (inArea(firstPageArea, x, y) || inArea(prevPageArea, x, y) || inArea(nextPageArea, x, y)
        || inArea(lastPageArea, x, y)) {
        mousePressed(event);
        return;
    }
    buttonDown = false;
    if (inArea(headerArea, x, y)) {
        for (int c = 0; c <= lastVisibleColumn && c < static_cast<int>(columns.size()); ++c) {
            const tyxGridColumn& column = columns[static_cast<std::size_t>(c)];
            // The last visible column reaches to the header's right edge, so any space left beyond
            // its own width still belongs to it.
            const int right = c == lastVisibleColumn ? headerArea.x + headerArea.width - 1 : column.x + column.width - 1;
            if (x < column.x || x > right)
                continue;
            bool sortable = false;
            for (const tyxString& name : sortableColumns)
                sortable = sortable || name.equalsIgnoreCase(column.name);
            if (!sortable)
                return;
            // The first double click on a column sorts ascending, the second descending, the third
            // ascending again; changing to another column starts with ascending.
            const bool ascending = !(column.name.equalsIgnoreCase(sortColumn) && sortAscending);
            // The name is copied so that the reload does not work with a reference into columns.
            sortBy(tyxString(column.name), ascending);
            return;
        }
        return;
    }
    const tyxGridCellArea* area = cellAt(x, y, true);
    if (!area || area->row >= getRowCount() || area->column > lastVisibleColumn)
        return;
    const tyxGridCellArea hit = *area;
    overwritePending = false;
    selectCell(hit.row, hit.column);
    // Listeners get a copy carrying the grid's own ids, and the caller's event stays as it was.
    MouseEvent doubleClick = event;
    doubleClick.setId(getId());
    doubleClick.setSourceId(getId());
    doubleClick.clickCount = 2;
    fireMouseEvent(doubleClick);
}

/*
 * Keeps a tree of rows as one flat list in display order, paints it as captions on the left and
 * column cells on the right, and lets the user type numbers into editable cells. The paint pass
 * computes the column and row rectangles and the visible range, and the mouse and key handlers
 * work from those. Callers name rows by id, while the current cell is a pair of indexes into rows
 * and columns. A keyboard edit gets its text through editableCurrentText, changes it in place and
 * ends in fireChange; text set by the program raises no event.
 */
#include "framework/widgets/tyxGroupedRowsDataEntry.h"

#include "framework/ui/DefaultColors.h"
#include "framework/ui/DrawingStateSaver.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxFont.h"

#include <algorithm>
#include <utility>

namespace {

// Limits how many cells ensureCells appends in one call, so a row that is short of more than this
// needs further calls to catch up.
constexpr int maximumCellsPerCall = 5000;
const tyxColor black(0, 0, 0);
const tyxColor white(255, 255, 255);
const tyxColor currentFill(100, 150, 200);
const tyxColor replaceBlock(0, 0, 255);
const tyxColor readOnlyFill(241, 241, 241);


} // namespace

tyxGroupedRowsDataEntry::tyxGroupedRowsDataEntry()
{
    typeName = u"tyxGroupedRowsDataEntry";
    paintsOwnBackground = true;
}

tyxGroupedRowsDataEntry::~tyxGroupedRowsDataEntry() = default;

void tyxGroupedRowsDataEntry::setTitle(const tyxString& text)
{
    title = text;
    repaint();
}

// New columns go at the end, so currentColumn and the cells already stored in rows keep their
// indexes. Existing rows are not touched here; ensureCells gives them the extra cell when one is
// needed.
void tyxGroupedRowsDataEntry::addColumn(const tyxString& name, const tyxString& caption, int editable, int kind,
                                        int width)
{
    tyxGroupedRowsColumn column;
    column.name = name;
    column.editable = editable;
    column.kind = kind;
    column.width = width;
    int start = 0;
    // With the mark at index 3, the first three characters become a line and start moves to 7,
    // past the four characters of the mark. When no mark is left the rest is stored, so even a
    // caption without one gives a line and captionLines is never empty.
    for (;;) {
        const int at = caption.indexOf(u"<br>", start, 0);
        if (at < 0) {
            column.captionLines.push_back(caption.substring(start));
            break;
        }
        column.captionLines.push_back(caption.substring(start, at - start));
        start = at + 4;
    }
    columns.push_back(column);
    if (editable != 0)
        ++editableColumnCount;
    repaint();
}

// Looks the id up in a table indexed by id - firstRowId: with firstRowId 501, id 503 is in slot 2.
// Ids from before the last removeAllRows fall below the range and give -1. Each child insert makes
// the table stale, and the next lookup pays for it with a full pass over rows.
int tyxGroupedRowsDataEntry::findRow(int rowId) const
{
    if (rowId < firstRowId || rowId >= nextRowId)
        return -1;
    if (!rowIndexesValid) {
        rowIndexes.assign(static_cast<std::size_t>(nextRowId - firstRowId), -1);
        for (int i = 0; i < rowCount(); ++i)
            rowIndexes[static_cast<std::size_t>(rows[static_cast<std::size_t>(i)].id - firstRowId)] = i;
        rowIndexesValid = true;
    }
    // The id addRow is giving out has no index yet: a row named as its own parent is none.
    const std::size_t at = static_cast<std::size_t>(rowId - firstRowId);
    return at < rowIndexes.size() ? rowIndexes[at] : -1;
}

// Searches in the order the columns were added, so of two names that differ only in case the first
// one wins.
int tyxGroupedRowsDataEntry::findColumn(const tyxString& name) const
{
    for (int k = 0; k < columnCount(); ++k)
        if (columns[static_cast<std::size_t>(k)].name.equalsIgnoreCase(name))
            return k;
    return -1;
}

// Storing and looking up must both go through this, because the hash map compares its keys
// exactly.
tyxString tyxGroupedRowsDataEntry::foldedKey(const tyxString& key)
{
    tyxString folded = key;
    folded.toLowerCase(); // folds what equalsIgnoreCase ignores: A-Z only
    return folded;
}

// Ids rise in the order of the calls, wherever the row lands, so id order and display order differ
// once a child goes in between others. A parent id of 0 or less, or one that is not found, makes a
// level 0 row at the end.
int tyxGroupedRowsDataEntry::addRow(const tyxString& key, const tyxString& caption, int parentRowId,
                                    const tyxColor& backColor, const tyxColor& textColor)
{
    tyxGroupedRow row;
    const int newId = nextRowId++;
    row.id = newId;
    row.backColor = backColor;
    row.textColor = textColor;
    row.key = key;
    row.caption = caption;
    rowIdsByKey.emplace(foldedKey(key), newId); // an earlier row of the key keeps it
    const int parentIndex = parentRowId > 0 ? findRow(parentRowId) : -1;
    if (parentIndex < 0) {
        rows.push_back(std::move(row));
        // An appended row moves no other, so a valid table only grows by one slot. A stale one is
        // left alone, since findRow rebuilds it from rows.
        if (rowIndexesValid)
            rowIndexes.push_back(rowCount() - 1);
    } else {
        // This reference points into rows and does not survive the insert below, so the level and
        // the parent's flag are settled first.
        tyxGroupedRow& owner = rows[static_cast<std::size_t>(parentIndex)];
        row.level = owner.level + 1;
        // From now on the parent is a band: setCellTextAt and getRowValues refuse it and the arrow
        // keys step over it, though cells it already has stay in the row.
        owner.hasChildren = 1;
        // Steps over the parent's whole subtree, the run of deeper rows after it. With the parent
        // at index 2 on level 0 and levels 1, 2, 1, 0 following, at stops at 6 and the new row
        // becomes the last child.
        int at = parentIndex + 1;
        while (at < rowCount() && rows[static_cast<std::size_t>(at)].level > row.level - 1)
            ++at;
        rows.insert(rows.begin() + at, std::move(row));
        rowIndexesValid = false; // the rows after it moved
    }
    repaint();
    return newId;
}

void tyxGroupedRowsDataEntry::clearCurrentCell()
{
    currentRow = -1;
    currentColumn = -1;
}

// The columns stay. The scroll position is not reset here either; paint goes back to row 0 when
// firstVisibleRow no longer names a row.
void tyxGroupedRowsDataEntry::removeAllRows()
{
    rows.clear();
    rowIdsByKey.clear();
    rowIndexes.clear();
    rowIndexesValid = true;
    // Ids are not reused, so an id a caller still holds from before is rejected by findRow instead
    // of reaching a new row.
    firstRowId = nextRowId;
    // The current cell is a pair of indexes: after a reload it would point at another row.
    clearCurrentCell();
    replaceOnType = 0;
    repaint();
}

bool tyxGroupedRowsDataEntry::setRowProperty(int rowId, const tyxString& name, const tyxString& value)
{
    const int index = findRow(rowId);
    if (index < 0)
        return false;
    std::vector<tyxProperty>& properties = rows[static_cast<std::size_t>(index)].properties;
    for (tyxProperty& property : properties)
        if (property.name.equalsIgnoreCase(name)) {
            property.value = value; // an appended copy would never be read
            return true;
        }
    tyxProperty property;
    property.name = name;
    property.value = value;
    properties.push_back(property);
    return true;
}

// Rows start without cells and are filled up with empty ones on first use. The result is false
// while the row is still short after the limit, so a caller must check it or test its index
// against the size.
bool tyxGroupedRowsDataEntry::ensureCells(tyxGroupedRow& row) const
{
    for (int added = 0; row.cells.size() < columns.size() && added < maximumCellsPerCall; ++added)
        row.cells.emplace_back();
    return row.cells.size() >= columns.size();
}

// Stores the text as given, without the check keyTyped makes on characters. As no ChangeEvent is
// raised, a change handler can write computed cells through this without being called again. Group
// rows, unknown ids and columns out of range give false.
bool tyxGroupedRowsDataEntry::setCellTextAt(int rowId, int columnIndex, const tyxString& text)
{
    if (columnIndex < 0 || columnIndex >= columnCount())
        return false;
    const int index = findRow(rowId);
    if (index < 0 || rows[static_cast<std::size_t>(index)].hasChildren)
        return false;
    tyxGroupedRow& row = rows[static_cast<std::size_t>(index)];
    ensureCells(row);
    if (columnIndex >= static_cast<int>(row.cells.size()))
        return false;
    row.cells[static_cast<std::size_t>(columnIndex)] = text;
    repaint();
    return true;
}

bool tyxGroupedRowsDataEntry::setCellText(int rowId, const tyxString& columnName, const tyxString& text)
{
    const int column = findColumn(columnName);
    return column >= 0 && setCellTextAt(rowId, column, text);
}

// Not const, because ensureCells may grow the row. On false the three outputs keep what they held.
bool tyxGroupedRowsDataEntry::getRowValues(int rowId, const tyxString& columnName, tyxString& key, tyxString& caption,
                                           tyxString& cell)
{
    const int column = findColumn(columnName);
    const int index = findRow(rowId);
    if (column < 0 || index < 0 || rows[static_cast<std::size_t>(index)].hasChildren)
        return false;
    tyxGroupedRow& row = rows[static_cast<std::size_t>(index)];
    ensureCells(row);
    key = row.key;
    caption = row.caption;
    cell = column < static_cast<int>(row.cells.size()) ? row.cells[static_cast<std::size_t>(column)] : tyxString();
    return true;
}

bool tyxGroupedRowsDataEntry::getRowProperty(int rowId, const tyxString& name, tyxString& value) const
{
    const int index = findRow(rowId);
    if (index < 0)
        return false;
    for (const tyxProperty& property : rows[static_cast<std::size_t>(index)].properties)
        if (property.name.equalsIgnoreCase(name)) {
            value = property.value;
            return true;
        }
    return false;
}

bool tyxGroupedRowsDataEntry::findRowIdByKey(const tyxString& key, int* rowId) const
{
    const auto found = rowIdsByKey.find(foldedKey(key));
    if (found == rowIdsByKey.end())
        return false;
    *rowId = found->second;
    return true;
}

// The ids come in display order, which need not be rising, and group bands are left out.
void tyxGroupedRowsDataEntry::getDataRowIds(std::vector<int>& out) const
{
    out.clear();
    for (const tyxGroupedRow& row : rows)
        if (!row.hasChildren)
            out.push_back(row.id);
}

// Moves the current cell and scrolls just far enough to show it. Group rows are not checked for
// here, so callers must pass a row without children. Only an editable column gets through, which
// is why currentColumn is either -1 or editable and editableCurrentText need not test that again.
bool tyxGroupedRowsDataEntry::selectCell(int row, int column)
{
    if (editableColumnCount == 0 || row < 0 || row >= rowCount() || column < 0 || column >= columnCount() ||
        !columns[static_cast<std::size_t>(column)].editable)
        return false;
    currentRow = row;
    currentColumn = column;
    if (row < firstVisibleRow) {
        firstVisibleRow = row;
    } else if (row > lastVisibleRow) {
        // Puts the row at the bottom of the page: with 10 rows per page, row 12 gives
        // firstVisibleRow 3. lastVisibleRow is set at once so that a second move before the next
        // paint compares with the new range.
        lastVisibleRow = row;
        firstVisibleRow = std::max(0, row - rowsPerPage + 1);
    }
    // The next typed digit then overwrites the cell's text instead of extending it.
    replaceOnType = 1;
    return true;
}

// Lays out from top to bottom: title, caption band, then as many whole rows as fit. The rectangles
// stored on the way decide where presses land, so a change of layout belongs here and not in the
// handlers.
void tyxGroupedRowsDataEntry::paint(tyxDrawable* drawable, const tyxRect& rect)
{
    if (drawable == nullptr || !isPaintEnabled())
        return;
    DrawingStateSaver saver(*drawable);
    if (!isShowing() || rect.width == 0 || rect.height == 0) {
        drawable->fillBackground(rect);
        return;
    }
    drawable->fillWindowColor(rect);
    drawable->setForegroundColor(defaultWindowTextColor());
    drawable->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    const tyxRect inner(rect.x + 5, rect.y + 5, rect.width - 10, rect.height - 10);
    int rowHeight = drawable->getTextHeight(u"W") + 4;
    // Keeps the division for rowsPerPage valid when the font reports no usable height.
    if (rowHeight <= 0)
        rowHeight = 18;
    int y = inner.y;
    if (!title.isEmpty()) {
        const tyxRect titleRect(inner.x, inner.y, inner.width, rowHeight);
        drawable->setForegroundColor(black);
        drawable->drawText(title, titleRect, 4, 1, 1);
        y = titleRect.getBottom() + 2;
    }
    std::size_t captionLines = 0;
    const int n = columnCount();
    // A sheet without columns has no shares to divide: only the captions are drawn.
    if (n > 0) {
        // The columns share the right two thirds of inner, less a gap of 10 between neighbours, up
        // to 200 each. With inner from 0 to 600 and three columns the share is (600 - 200 + 10 -
        // 30) / 3 = 126; three of these and two gaps take 398 of the 400.
        const int share = std::min((inner.getRight() - (inner.x + inner.width / 3) + 10 - 10 * n) / n, 200);
        for (tyxGroupedRowsColumn& column : columns) {
            // The requested width can only narrow a column. On a very small sheet the share turns
            // negative, hence the floor of 0.
            column.drawWidth = std::max(std::min(column.width, share), 0);
            captionLines = std::max(captionLines, column.captionLines.size());
        }
    }
    const tyxRect band(inner.x, y, inner.width, static_cast<int>(captionLines) * rowHeight);
    int edge = inner.getRight();
    // Placed from the right edge inwards, so spare room ends up beside the row captions and not
    // after the last column.
    for (int k = n - 1; k >= 0; --k) {
        tyxGroupedRowsColumn& column = columns[static_cast<std::size_t>(k)];
        column.bounds = tyxRect(edge - column.drawWidth, band.y, column.drawWidth, band.height);
        edge = column.bounds.x - 10;
    }
    drawable->drawCellButton(band, tyxString());
    y = band.getBottom() + 5;
    rowsPerPage = std::max((inner.getBottom() - y) / rowHeight, 0);
    if (firstVisibleRow < 0 || firstVisibleRow >= rowCount())
        firstVisibleRow = 0;

    for (int r = firstVisibleRow; r < rowCount(); ++r) {
        tyxGroupedRow& row = rows[static_cast<std::size_t>(r)];
        tyxRect bounds(inner.x, y, inner.width, rowHeight);
        // A row that would be cut off is not drawn, so after a paint lastVisibleRow names a row
        // that is fully in view.
        if (bounds.getBottom() > inner.getBottom())
            break;
        lastVisibleRow = r;
        if (r == firstVisibleRow) {
            drawable->setForegroundColor(defaultCaptionTextColor());
            for (const tyxGroupedRowsColumn& column : columns) {
                tyxRect line(column.bounds.x, band.y, column.bounds.width, rowHeight);
                for (const tyxString& caption : column.captionLines) {
                    if (!caption.isEmpty())
                        drawable->drawText(caption, line, 4, 1, 1);
                    line.y = line.getBottom();
                }
            }
        }
        // Level 2 starts 40 further right than level 0. The cells take their x from the column
        // instead, so they stay aligned across levels.
        bounds.x += 20 * row.level;
        row.bounds = bounds;
        if (row.hasChildren) {
            drawable->fillRectWithColor(bounds, row.backColor);
            drawable->setForegroundColor(row.textColor);
            drawable->drawText(tyxString(u" ") + row.caption, bounds, 0, 1, 1);
            drawable->drawRectOutlineWithColor(bounds, row.backColor);
        } else {
            drawable->setFont(defaultFontName(), defaultFontSize(), 1, 0, 0);
            drawable->fillRectWithColor(bounds, row.backColor);
            drawable->setForegroundColor(row.textColor);
            drawable->drawText(tyxString(u" ") + row.caption, bounds, 0, 1, 1);
            drawable->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
            for (int k = 0; k < n; ++k) {
                const tyxGroupedRowsColumn& column = columns[static_cast<std::size_t>(k)];
                const tyxRect cell(column.bounds.x, bounds.y, column.bounds.width, bounds.height);
                // Cells are created on first use, so a row that was never written has fewer of
                // them than there are columns.
                const tyxString text = k < static_cast<int>(row.cells.size()) ? row.cells[static_cast<std::size_t>(k)]
                                                                              : tyxString();
                const tyxString padded = text + u" ";
                if (column.editable && r == currentRow && k == currentColumn) {
                    drawable->fillRectWithColor(cell, currentFill);
                    drawable->setForegroundColor(white);
                    if (!text.isEmpty()) {
                        // The block behind the text marks what the next digit replaces. It is as
                        // wide as the padded text, but no wider than the cell.
                        if (replaceOnType) {
                            const int w = std::min(drawable->getTextWidth(padded), cell.width);
                            const tyxRect block(cell.getRight() - w, cell.y, w, cell.height);
                            drawable->fillRectWithColor(block, replaceBlock);
                            drawable->drawText(padded, block, 2, 1, 1);
                        } else {
                            drawable->drawText(padded, cell, 2, 1, 1);
                        }
                    }
                    drawable->drawThreeDFrame(cell, 1, tyxString(), 0);
                } else if (column.editable) {
                    drawable->fillRectWithColor(cell, white);
                    drawable->setForegroundColor(black);
                    drawable->drawText(padded, cell, 2, 1, 1);
                    drawable->drawThreeDFrame(cell, 1, tyxString(), 0);
                } else {
                    drawable->fillRectWithColor(cell, readOnlyFill);
                    drawable->setForegroundColor(black);
                    drawable->drawText(padded, cell, 2, 1, 1);
                    drawable->drawBorder(cell);
                }
            }
        }
        y += rowHeight;
    }
    drawable->drawRectOutline(band);
    drawable->drawBorder(rect);
}

// Finds the row by its painted rectangle and the column by x alone. A press on a caption, a gap or
// a read-only cell moves only currentRow, so typing then goes to the previously used column in the
// new row.
void tyxGroupedRowsDataEntry::mousePressed(MouseEvent& event)
{
    if (rows.empty())
        return;
    setFocusedComponent(this);
    int hit = -1;
    for (int r = std::max(firstVisibleRow, 0); r <= lastVisibleRow && r < rowCount() && hit < 0; ++r)
        if (rows[static_cast<std::size_t>(r)].bounds.contains(event.x, event.y))
            hit = r;
    if (hit < 0)
        return;
    int column = -1;
    if (!rows[static_cast<std::size_t>(hit)].hasChildren)
        for (int k = 0; k < columnCount() && column < 0; ++k) {
            const tyxRect& bounds = columns[static_cast<std::size_t>(k)].bounds;
            if (event.x >= bounds.x && event.x <= bounds.getRight())
                column = columns[static_cast<std::size_t>(k)].editable ? k : -2;
        }
    // Must come before selectCell, which turns replace mode on for a newly chosen cell. With "12"
    // in a cell, one press and then 5 gives "5"; a second press on the same cell leaves the mode
    // off, and 5 gives "125".
    replaceOnType = 0;
    if (column >= 0) {
        if (hit != currentRow || column != currentColumn)
            selectCell(hit, column);
    } else {
        currentRow = hit;
    }
    repaint();
}

void tyxGroupedRowsDataEntry::mouseDoubleClicked(MouseEvent& event) { mousePressed(event); }

// Takes one step per event whatever the size of wheelDelta. The arrow handlers do not read their
// event, so an empty one will do; they move the current cell if there is one and otherwise scroll.
void tyxGroupedRowsDataEntry::mouseWheel(MouseEvent& event)
{
    if (rows.empty())
        return;
    KeyEvent key;
    if (event.wheelDelta < 0)
        keyDown(key);
    else if (event.wheelDelta > 0)
        keyUp(key);
}

// The keyboard edits all pass through this test. The pointer leads into row.cells and holds only
// until rows or cells change, so callers must be done with it before they call fireChange.
tyxString* tyxGroupedRowsDataEntry::editableCurrentText()
{
    if (editableColumnCount <= 0 || columns.empty() || rows.empty() || currentRow < 0 || currentRow >= rowCount() ||
        currentColumn < 0 || currentColumn >= columnCount())
        return nullptr;
    tyxGroupedRow& row = rows[static_cast<std::size_t>(currentRow)];
    if (row.hasChildren || !ensureCells(row))
        return nullptr;
    return &row.cells[static_cast<std::size_t>(currentColumn)];
}

// Needs a valid current cell, which the callers have from editableCurrentText. The event carries
// the row's id and not its index, so a handler can pass it straight to setCellText.
void tyxGroupedRowsDataEntry::fireChange()
{
    const tyxGroupedRow& row = rows[static_cast<std::size_t>(currentRow)];
    ChangeEvent event;
    event.setId(getId());
    event.setSourceId(getId());
    event.text = columns[static_cast<std::size_t>(currentColumn)].name;
    event.value1 = row.id;
    event.value2 = currentColumn;
    event.row = row.id;
    event.column = currentColumn;
    fireDataChangeEvent(event); // the handler may rewrite cells of this grid; nothing follows
}

// Only digits and one decimal point are taken, in columns of numericKind. Any other character
// leaves both the text and replace mode as they were.
void tyxGroupedRowsDataEntry::keyTyped(KeyEvent& event)
{
    tyxString* text = editableCurrentText();
    if (text == nullptr)
        return;
    bool added = false;
    const char16_t c = event.keyChar;
    if (columns[static_cast<std::size_t>(currentColumn)].kind == numericKind && (isDigit(c) || c == u'.')) {
        // The old text goes before the test for a point. Over "1.5" in replace mode a point is
        // therefore accepted, while appended to "1.5" it is refused.
        if (replaceOnType) {
            *text = tyxString();
            replaceOnType = 0;
        }
        if (isDigit(c) || !text->contains(u".", 1)) {
            text->append(c);
            added = true;
        }
    }
    repaint();
    if (added)
        fireChange();
}

// Removes the whole text in replace mode and otherwise the last character. An empty cell returns
// early, so no event is raised without a change.
void tyxGroupedRowsDataEntry::keyBackspace(KeyEvent&)
{
    tyxString* text = editableCurrentText();
    if (text == nullptr || text->isEmpty())
        return;
    if (replaceOnType) {
        *text = tyxString();
        replaceOnType = 0;
    } else {
        text->removeAt(text->length() - 1);
    }
    repaint();
    fireChange();
}

void tyxGroupedRowsDataEntry::keyDelete(KeyEvent&)
{
    tyxString* text = editableCurrentText();
    if (text == nullptr || !replaceOnType)
        return;
    *text = tyxString();
    replaceOnType = 0;
    repaint();
    fireChange();
}

// Keeps the text and the current cell, so the next digit is appended to what is there.
void tyxGroupedRowsDataEntry::endReplace()
{
    if (!rows.empty() && replaceOnType) {
        replaceOnType = 0;
        repaint();
    }
}

void tyxGroupedRowsDataEntry::keyLeft(KeyEvent&) { endReplace(); }
void tyxGroupedRowsDataEntry::keyRight(KeyEvent&) { endReplace(); }
void tyxGroupedRowsDataEntry::keyEscape(KeyEvent&) { endReplace(); }

// Skips group rows and keeps the column. With no data row above, it falls through to scrolling by
// one row, which brings bands at the top back into view.
void tyxGroupedRowsDataEntry::keyUp(KeyEvent&)
{
    if (editableColumnCount > 0 && currentRow >= 0 && currentRow < rowCount() && currentColumn >= 0) {
        for (int r = currentRow - 1; r >= 0; --r)
            if (!rows[static_cast<std::size_t>(r)].hasChildren) {
                selectCell(r, currentColumn);
                repaint();
                return;
            }
    }
    if (firstVisibleRow > 0) {
        --firstVisibleRow;
        repaint();
    }
}

void tyxGroupedRowsDataEntry::keyDown(KeyEvent&)
{
    if (editableColumnCount > 0 && currentRow >= 0 && currentRow < rowCount() && currentColumn >= 0) {
        for (int r = currentRow + 1; r < rowCount(); ++r)
            if (!rows[static_cast<std::size_t>(r)].hasChildren) {
                selectCell(r, currentColumn);
                repaint();
                return;
            }
    }
    // Only the first row moves here; the next paint works out the new lastVisibleRow.
    if (lastVisibleRow >= 0 && lastVisibleRow < rowCount() - 1) {
        ++firstVisibleRow;
        repaint();
    }
}

void tyxGroupedRowsDataEntry::keyPageUp(KeyEvent&)
{
    if (rows.empty() || firstVisibleRow <= 0)
        return;
    firstVisibleRow = std::max(firstVisibleRow - rowsPerPage, 0);
    // The current cell may now lie outside the page, and typing would change a cell the user can't
    // see.
    clearCurrentCell();
    repaint();
}

void tyxGroupedRowsDataEntry::keyPageDown(KeyEvent&)
{
    if (rows.empty() || lastVisibleRow < 0 || lastVisibleRow >= rowCount() - 1)
        return;
    // With 50 rows, 10 per page and lastVisibleRow 9, this gives 19 and a first row of 10. From 45
    // it is capped at 49 and the first row is 40, so the last page is still a full one.
    lastVisibleRow = std::min(lastVisibleRow + rowsPerPage, rowCount() - 1);
    firstVisibleRow = std::max(0, lastVisibleRow - rowsPerPage + 1);
    clearCurrentCell();
    repaint();
}

void tyxGroupedRowsDataEntry::keyHome(KeyEvent&)
{
    if (rows.empty() || firstVisibleRow <= 0)
        return;
    firstVisibleRow = 0;
    clearCurrentCell();
    repaint();
}

void tyxGroupedRowsDataEntry::keyEnd(KeyEvent&)
{
    if (rows.empty() || lastVisibleRow < 0 || lastVisibleRow >= rowCount() - 1)
        return;
    lastVisibleRow = rowCount() - 1;
    firstVisibleRow = std::max(0, rowCount() - rowsPerPage);
    clearCurrentCell();
    repaint();
}

// Returns 1 when the current cell moved. Otherwise it returns 0 and changes nothing, as at either
// end of the sheet or with fewer than two editable columns.
int tyxGroupedRowsDataEntry::keyTab(KeyEvent& event)
{
    if (editableColumnCount <= 0 || columns.empty() || rows.empty() || currentRow < 0 || currentRow >= rowCount() ||
        currentColumn < 0 || currentColumn >= columnCount())
        return 0;
    int first = -1, last = -1;
    for (int k = 0; k < columnCount(); ++k)
        if (columns[static_cast<std::size_t>(k)].editable) {
            if (first < 0)
                first = k;
            last = k;
        }
    if (first < 0 || first == last)
        return 0;
    const int step = event.shiftDown ? -1 : 1;
    int r = currentRow;
    int k = currentColumn + step;
    // With columns 1 and 3 editable, Tab from 1 tries 2 and takes 3; from 3 it tries 4, which is
    // past last, and goes on at column 1 of the next data row. With Shift, 1 leads to column 3 of
    // the data row above.
    while (r >= 0 && r < rowCount()) {
        if (!rows[static_cast<std::size_t>(r)].hasChildren)
            for (; k >= first && k <= last; k += step)
                if (columns[static_cast<std::size_t>(k)].editable) {
                    selectCell(r, k);
                    repaint();
                    return 1;
                }
        r += step;
        k = step > 0 ? first : last;
    }
    return 0;
}

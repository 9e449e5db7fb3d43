// tyxTable: columns, the row source over one recordset, the current cell, sorting and
// look-ups.
#include "framework/widgets/tyxTable.h"

#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/RecordsetFilter.h"

// While this is true setCellText refuses every write. It is one flag for all tables, not a setting
// of a single one.
bool databaseRowsReadOnly = true;

namespace {

// May be null, which is why callers test the result before use.
IDatabase* database()
{
    return theApplication().getDatabase();
}

} // namespace

tyxTable::tyxTable()
{
    typeName = u"tyxTable";
    paintsOwnBackground = true; // paint() fills its area first
    // With neither rows nor columns this zeroes the position and returns before any selection
    // event.
    setCurrentCell(0, 0);
}

tyxTable::~tyxTable()
{
    if (open)
        if (IDatabase* db = database())
            db->RecordsetClose(handle);
    open = false;
}

int tyxTable::compare(void*, void*)
{
    return 0;
}

// --- Configuration --------------------------------------------------------------------------

int tyxTable::addColumn(const tyxString& name, const tyxString& caption, int widthWeight, int columnAlignment, bool editable,
                        int type, const tyxString& format, int, int, const tyxColor& firstColor,
                        const tyxColor& secondColor, bool visible, int, int, int, bool totals, const tyxString&,
                        const tyxString&, int maximumLength)
{
    ListBaseColumn column;
    column.name = name;
    column.caption = caption;
    column.width = widthWeight;
    column.widthWeight = widthWeight;
    column.alignment = columnAlignment;
    column.type = type;
    column.format = format;
    column.firstColor = firstColor;
    column.secondColor = secondColor;
    column.visible = visible;
    column.totals = totals;
    column.maximumLength = maximumLength;
    switch (type) {
    case choiceInputType:
        column.type = choiceType;
        column.editable = editable;
        break;
    case dateType:
        column.editable = false;
        // A date is not typed into the cell. A caller asking for an editable column gets the date
        // picker instead.
        column.datePicker = editable;
        if (editable)
            column.alignment = 0; // the calendar button takes the right edge
        break;
    case phoneType: {
        tyxString mask;
        // The mask comes from the application and replaces the format passed in. displayText
        // applies it later.
        theApplication().getPhoneMask(mask);
        column.format = mask;
        column.editable = editable;
        break;
    }
    // These types stay read-only even when the caller asks for editing.
    case buttonType:
    case timeType:
    case timestampType: column.editable = false; break;
    default: column.editable = editable; break;
    }
    // The cached indexes go by position in the column list, and an insertion shifts the positions
    // behind it.
    forgetColumnIndexes();
    if (visible) {
        auto firstHidden = columns.begin();
        // With visible columns A and B and a hidden H, a new visible column goes between B and H.
        while (firstHidden != columns.end() && firstHidden->visible)
            ++firstHidden;
        columns.insert(firstHidden, std::move(column));
    } else {
        column.widthWeight = 0;
        columns.push_back(std::move(column));
    }
    return static_cast<int>(columns.size()) - 1;
}

void tyxTable::setTitle(const tyxString& text)
{
    title = text;
    repaint();
}

// The filter is only stored here and has no effect on a set that is already open. The next
// successful openTable passes it on and then empties the list, while a failed one keeps it for
// another try. The column name is not checked.
int tyxTable::addFilter(const tyxString& column, const tyxString& operatorText, const tyxString& value, int option,
                        int isExpression)
{
    filters.push_back(tyxTableFilter{column, operatorText, value, option, isExpression});
    return 1;
}

// --- Row source -----------------------------------------------------------------------------

bool tyxTable::openTable(const tyxString& tableName, bool repaintAfter)
{
    closeSource();
    forgetColumnIndexes();
    IDatabase* db = database();
    if (db && db->RecordsetCreate(handle)) {
        for (const tyxTableFilter& filter : filters)
            db->RecordsetAddFilterColumn(handle, filter.column, filter.operatorText, filter.value, filter.option,
                                         filter.isExpression);
        // The set reads the table's columns (with what it needs itself), not every column of
        // the table; a column asked for later is read then.
        std::vector<tyxString> names;
        // Buttons have no field in the database, so their names must not be asked for.
        for (const ListBaseColumn& column : columns)
            if (column.type != buttonType)
                names.push_back(column.name);
        if (!names.empty())
            db->RecordsetSetReadColumns(handle, names);
        if (db->RecordsetOpen(handle, tableName, tyxString(), 1)) {
            open = true;
            filters.clear();
        } else {
            // The handle was created even though the open failed. It is released here, because
            // closeSource and the destructor act only while open is true.
            db->RecordsetClose(handle);
        }
    }
    if (repaintAfter)
        repaint();
    return open;
}

// open is cleared before the position is reset, so the row count is already 0 and no selection
// event goes out while closing.
void tyxTable::closeSource()
{
    editing = false;
    forgetColumnIndexes();
    if (open) {
        if (IDatabase* db = database())
            db->RecordsetClose(handle);
        open = false;
    }
    firstVisibleRow = 0;
    firstVisibleColumn = 0;
    setCurrentCell(0, 0);
    // With no rows the move above is refused; the next open still starts at row 0.
    currentRow = 0;
    currentColumn = 0;
}

// Asks the recordset on every call, so range checks built on it see rows that came or went in the
// meantime. A closed table, an absent database or a failed count all give 0.
std::int64_t tyxTable::getRowCount()
{
    rowCount = 0;
    IDatabase* db = database();
    std::int64_t count = 0;
    if (open && db && db->RecordsetGetRecordCount(handle, count))
        rowCount = count;
    return rowCount;
}

// --- Cells and position ---------------------------------------------------------------------

bool tyxTable::getCellText(std::int64_t row, const tyxString& columnName, tyxString& out)
{
    out.assign(std::u16string_view()); // keeps its storage for the value
    if (row < 0 || row >= getRowCount())
        return false;
    if (const int index = findColumn(columnName); index >= 0) {
        const ListBaseColumn& column = columns[static_cast<std::size_t>(index)];
        if (column.type == buttonType) {
            out = column.caption;
            return true;
        }
        return readCell(row, static_cast<std::size_t>(index), out);
    }
    IDatabase* db = database();
    if (!db || !db->RecordsetMoveTo(handle, row))
        return false;
    if (!db->RecordsetGetFieldValue(handle, columnName, out)) {
        out = tyxString();
        return false;
    }
    return true;
}

// Emptying the list is enough to force a rebuild, as readCell compares its size with the number of
// columns.
void tyxTable::forgetColumnIndexes()
{
    columnIndexes.clear();
    columnIndexesVersion = 0;
}

// The caller must have checked that column is a valid position, because it is used as an index
// unchecked. The cache holds for one version of the recordset's column list and is dropped as a
// whole when that changes.
bool tyxTable::readCell(std::int64_t row, std::size_t column, tyxString& out)
{
    // The set's index of a column is found once per column list, not once per cell.
    IDatabase* db = database();
    const std::vector<tyxString>* values = db ? db->RecordsetRowValues(handle, row) : nullptr;
    if (!values) {
        out = tyxString();
        return false;
    }
    std::uint64_t version = db->RecordsetColumnsVersion(handle);
    if (version != columnIndexesVersion || columnIndexes.size() != columns.size()) {
        columnIndexes.assign(columns.size(), unresolvedIndex);
        columnIndexesVersion = version;
    }
    int index = columnIndexes[column];
    if (index == unresolvedIndex) {
        // Asking for a column can make the recordset read it in addition. Say version 4 has
        // indexes 0, unresolved, 2 cached, and asking for the second column returns 3 and raises
        // the version to 5. The other two entries are dropped, 3 is stored, and the row values are
        // fetched again, since the old ones lack the new column.
        index = db->RecordsetColumnIndex(handle, columns[column].name);
        // A column added to the set's reads changes the list and the row's values.
        version = db->RecordsetColumnsVersion(handle);
        if (version != columnIndexesVersion) {
            columnIndexes.assign(columns.size(), unresolvedIndex);
            columnIndexesVersion = version;
            values = db->RecordsetRowValues(handle, row);
        }
        // A column the set cannot read is asked again next time, as a read by name would.
        if (index >= 0)
            columnIndexes[column] = index;
    }
    // Covers a row that could not be fetched again and an index beyond the values it has.
    if (!values || index < 0 || static_cast<std::size_t>(index) >= values->size()) {
        out = tyxString();
        return false;
    }
    out = (*values)[static_cast<std::size_t>(index)];
    return true;
}

bool tyxTable::setCellText(std::int64_t row, const tyxString& columnName, const tyxString& text)
{
    if (databaseRowsReadOnly || row < 0 || row >= getRowCount())
        return false;
    // A button has nothing to store, so writing to it counts as done without touching the
    // database.
    if (const ListBaseColumn* column = columnNamed(columnName); column && column->type == buttonType)
        return true;
    IDatabase* db = database();
    // The write goes to the recordset's current record, so the move to the row has to succeed
    // first.
    const bool written =
        db && db->RecordsetMoveTo(handle, row) && db->RecordsetSetFieldValue(handle, columnName, text);
    if (written)
        repaint();
    return written;
}

// Case is ignored, and the first match in column order wins.
int tyxTable::findColumn(const tyxString& name) const
{
    // Callers mostly pass the column's own name: the exact compare settles those.
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name == name || columns[i].name.equalsIgnoreCase(name))
            return static_cast<int>(i);
    return -1;
}

// The pointer leads into the column vector, so it must not be kept across an addColumn call.
tyxTable::ListBaseColumn* tyxTable::columnNamed(const tyxString& name)
{
    const int index = findColumn(name);
    return index < 0 ? nullptr : &columns[static_cast<std::size_t>(index)];
}

bool tyxTable::getColumnName(int index, tyxString& out) const
{
    const ListBaseColumn* column = getColumn(index);
    if (!column)
        return false;
    out = column->name;
    return true;
}

const tyxTable::ListBaseColumn* tyxTable::getColumn(int index) const
{
    if (index < 0 || index >= static_cast<int>(columns.size()))
        return nullptr;
    return &columns[static_cast<std::size_t>(index)];
}

// Counts the leading run of visible columns and stops at the first hidden one. This gives the full
// number because addColumn keeps the hidden ones at the end.
int tyxTable::visibleColumnCount() const
{
    int count = 0;
    while (count < static_cast<int>(columns.size()) && columns[static_cast<std::size_t>(count)].visible)
        ++count;
    return count;
}

// A position outside the table is refused and the old one stays. A valid one closes the drop-down
// and ends editing even when the cell is the same. The text positions are reset only for a new
// cell, and the event is sent only for a new row.
void tyxTable::setCurrentCell(std::int64_t row, int column)
{
    const std::int64_t count = getRowCount();
    if (count == 0 && columns.empty()) {
        currentRow = 0;
        currentColumn = 0;
        return;
    }
    if (row < 0 || row >= count || column < 0 || column >= static_cast<int>(columns.size()))
        return;
    const bool rowChanged = row != currentRow;
    const bool cellChanged = rowChanged || column != currentColumn;
    currentRow = row;
    currentColumn = column;
    dropDownOpen = false;
    editing = false;
    if (cellChanged) {
        caret = 0;
        firstShownCharacter = 0;
        lastShownCharacter = -1;
    }
    if (rowChanged) {
        // Sent last, so a listener that asks for the current cell already sees the new one.
        SelectionEvent event;
        event.id = getId();
        event.sourceId = getId();
        event.selectedRow = row;
        fireSelectionEvent(event);
    }
}

bool tyxTable::moveFirst(std::int64_t& out)
{
    if (columns.empty() || getRowCount() <= 0)
        return false;
    setCurrentCell(0, currentColumn);
    // Read back after the move, not assumed to be 0, because a listener may have moved on during
    // the event.
    out = currentRow;
    return true;
}

// Meant to follow moveFirst: with three rows that gives 0, this gives 1 and 2, and the next call
// returns false and leaves out alone.
bool tyxTable::moveNext(std::int64_t& out)
{
    const std::int64_t count = getRowCount();
    if (columns.empty() || count <= 0 || currentRow >= count - 1)
        return false;
    setCurrentCell(currentRow + 1, currentColumn);
    out = currentRow;
    return true;
}

bool tyxTable::sortBy(const tyxString& columnName, bool ascending, int option)
{
    if (columns.empty() || getRowCount() <= 0)
        return false;
    const ListBaseColumn* column = columnNamed(columnName);
    if (!column || column->type == buttonType)
        return false;
    // The move to the first row comes before the new order and stays even if the recordset refuses
    // it. Sort marks and scroll position change only after it has accepted.
    setCurrentCell(0, currentColumn);
    IDatabase* db = database();
    if (!db || !db->RecordsetSetOrder(handle, columnName, ascending ? 1 : 0, option))
        return false;
    sortDirection = ascending ? 'A' : 'D';
    sortColumn = columnName;
    firstVisibleRow = 0;
    firstVisibleColumn = 0;
    editing = false;
    lastVisibleRow = -1;
    setCurrentCell(currentRow, currentColumn);
    repaint();
    return true;
}

void tyxTable::fireCellChanged(std::int64_t row, int column, const tyxString& previousText, const tyxString& newText)
{
    ChangeEvent event;
    event.id = getId();
    event.sourceId = getId();
    event.row = row;
    event.column = column;
    event.oldText = previousText;
    event.newText = newText;
    fireDataChangeEvent(event);
}

// Puts the row at the top, except near the end, where the window is pulled back to stay full. With
// 100 rows and 10 visible, scrolling to 95 shows 90 to 99. The current cell goes to the first
// visible row, here 90, which can send a selection event.
void tyxTable::scrollTo(std::int64_t row)
{
    const std::int64_t count = getRowCount();
    if (row < 0 || row >= count)
        return;
    firstVisibleRow = row;
    lastVisibleRow = row + visibleRows - 1;
    if (lastVisibleRow > count - 1) {
        lastVisibleRow = count - 1;
        firstVisibleRow = std::max<std::int64_t>(count - visibleRows, 0);
    }
    setCurrentCell(firstVisibleRow, currentColumn);
    repaint();
}

// --- Look-ups -------------------------------------------------------------------------------

std::u16string tyxTable::foldedCode(const tyxString& code)
{
    tyxString folded = code;
    folded.toUpperCase();
    return std::u16string(folded.view());
}

// The index must be filled before the entry is appended, since the size at that moment is the new
// entry's position. When a code comes twice both entries are listed, but a look-up finds the
// first.
void tyxTable::addEntry(ListBaseColumn& column, const tyxString& code, const tyxString& text)
{
    tyxProperty entry;
    entry.name = code;
    entry.value = text;
    column.entryIndex.emplace(foldedCode(code), column.lookupEntries.size());
    column.lookupEntries.push_back(std::move(entry));
}

namespace {

// "first+last" -> {"first", "last"}; the whole text when the split yields nothing.
std::vector<tyxString> displayColumnsOf(const tyxString& joined)
{
    std::vector<tyxString> parts;
    joined.tokenize(parts, tyxString(u"+"));
    std::vector<tyxString> names;
    for (tyxString part : parts)
        if (!part.trim().isEmpty())
            names.push_back(part);
    // A text such as "+" has no usable part and is then passed on whole as a single name.
    if (names.empty())
        names.push_back(joined);
    return names;
}

// The display text of one look-up row: the values read, joined by one blank.
tyxString joinedText(const std::vector<tyxString>& row, const std::vector<std::uint8_t>& present)
{
    tyxString text;
    bool first = true;
    // Starts at 1 because the first value of a row is the key. The row 7, Red, (not read), Wine
    // gives "Red Wine". A value without a flag counts as read.
    for (std::size_t i = 1; i < row.size(); ++i) {
        if (i < present.size() && !present[i])
            continue;
        if (!first)
            text += u" ";
        text += row[i];
        first = false;
    }
    return text;
}

} // namespace

bool tyxTable::setLookupColumn(const tyxString& columnName, const tyxString& lookupTable, const tyxString& keyColumn,
                               const tyxString& displayColumns, int option)
{
    // The list on show is made of the entries cleared below, so it is closed first.
    if (dropDownOpen) {
        dropDownOpen = false;
        repaint();
    }
    ListBaseColumn* column = columnNamed(columnName);
    if (!column)
        return false;
    column->lookupEntries.clear();
    column->entryIndex.clear();
    // The source is remembered before any query runs. With the table closed, or if loading the
    // entries fails, the call still succeeds, and lookupText can fetch single codes later while
    // the table is open.
    column->lookupTable = lookupTable;
    column->lookupKeyColumn = keyColumn;
    column->lookupDisplayColumns = displayColumns;
    column->lookupOption = option;
    IDatabase* db = database();
    if (!open || !db)
        return true;
    // One statement for the whole look-up table: the layer checks the table and columns.
    std::vector<tyxString> wanted{keyColumn};
    for (const tyxString& name : displayColumnsOf(displayColumns))
        wanted.push_back(name);
    std::vector<std::vector<tyxString>> rows;
    std::vector<std::uint8_t> present;
    if (!db->selectRows(lookupTable, {}, wanted, tyxString(), 1, 0, rows, &present))
        return true;
    column->lookupEntries.reserve(rows.size());
    // row[0] is the key, because keyColumn was put first in wanted.
    for (const std::vector<tyxString>& row : rows)
        addEntry(*column, row[0], joinedText(row, present));
    return true;
}

bool tyxTable::queryLookupEntry(ListBaseColumn& column, const tyxString& code, tyxString& text)
{
    IDatabase* db = database();
    if (!db || column.lookupTable.isEmpty() || column.lookupKeyColumn.isEmpty())
        return false;
    std::vector<tyxString> wanted{column.lookupKeyColumn};
    for (const tyxString& name : displayColumnsOf(column.lookupDisplayColumns))
        wanted.push_back(name);
    std::vector<std::vector<tyxString>> rows;
    std::vector<std::uint8_t> present;
    const std::vector<RecordsetFilter> key{RecordsetFilter(column.lookupKeyColumn, u"=", code)};
    if (!db->selectRows(column.lookupTable, key, wanted, tyxString(), 1, 1, rows, &present) || rows.empty())
        return false;
    text = joinedText(rows.front(), present);
    // The row found joins the loaded entries, so the next look-up of that code is answered from
    // memory.
    addEntry(column, rows.front()[0], text);
    return true;
}

// Tries the sources from cheap to costly: loaded entries, codes known to have no text, then a
// query. When all fail the code itself is the answer and the result is still true. False means
// that the column is unknown or that the table is closed and nothing was loaded for the code.
bool tyxTable::lookupText(const tyxString& columnName, const tyxString& code, tyxString& out)
{
    // Comes before the column check, so it also answers for a table that has no such column.
    if (columnName.equalsIgnoreCase(u"identityemployeeno") && code.toLong() <= 0) {
        out = u"Administrator";
        return true;
    }
    ListBaseColumn* column = columnNamed(columnName);
    if (!column)
        return false;
    // Without a recordset only a look-up column's loaded entries answer.
    if (!open && column->type != lookupType)
        return false;
    const std::u16string key = foldedCode(code);
    if (auto hit = column->entryIndex.find(key); hit != column->entryIndex.end()) {
        out = column->lookupEntries[hit->second].value;
        return true;
    }
    if (!open)
        return false;
    if (auto hit = column->unresolvedIndex.find(key); hit != column->unresolvedIndex.end()) {
        out = column->unresolvedCodes[hit->second].value;
        return true;
    }
    // A code never seen: one keyed query instead of reloading the whole look-up table.
    if (queryLookupEntry(*column, code, out))
        return true;
    // The failure is remembered under the folded code, otherwise each repaint of such a cell could
    // send the same query again.
    tyxProperty unresolved;
    unresolved.name = code;
    unresolved.value = code;
    column->unresolvedIndex.emplace(key, column->unresolvedCodes.size());
    column->unresolvedCodes.push_back(unresolved);
    out = code;
    return true;
}

// Turns a stored value into what is shown and leaves the value as it is. If a look-up gives no
// answer, the copy made here stays and the raw code is shown.
tyxString tyxTable::displayText(const ListBaseColumn& column, const tyxString& value)
{
    tyxString text = value;
    switch (column.type) {
    case lookupType: lookupText(column.name, value, text); break;
    case dateType: text = formatDateForDisplay(value); break;
    case timeType: text = formatHHMM(value); break;
    case timestampType:
        // The length tells the kinds apart: 8 characters are a date alone, 14 or 17 a date with
        // time. Any other length is shown unchanged.
        if (value.length() == 8)
            text = formatDateForDisplay(value);
        else if (value.length() == 14 || value.length() == 17)
            text = formatTimestampForDisplay(value);
        break;
    case numberType:
        // An empty value stays empty and does not turn into a zero amount.
        if (!value.isEmpty())
            text = tyxString::fromDouble(value.toDouble(), 2);
        break;
    case maskedType:
    case phoneType:
        if (!value.isEmpty())
            text.applyMask(column.format);
        break;
    case passwordType: text.fill(u'*', value.length()); break;
    case buttonType: text = column.caption; break;
    default: break;
    }
    return text;
}

// tyxGrid: configuration, cell reading and writing, filters and look-ups.
#include "framework/widgets/tyxGrid.h"

#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"

#include <cstdlib>

tyxGrid::tyxGrid()
{
    typeName = u"tyxGrid";
    paintsOwnBackground = true; // paint() fills its area first
}

tyxGrid::~tyxGrid() = default;

// Keeps all visible columns in front of all hidden ones, which getVisibleColumnCount relies on.
// The unnamed parameters have no effect.
int tyxGrid::addColumn(const tyxString& name, const tyxString& captionText, int weight, int align, bool editable,
                       int type, const tyxString& format, int, int, const tyxColor&, const tyxColor&, bool visible)
{
    tyxGridColumn column;
    column.name = name;
    column.caption = captionText;
    column.weight = weight;
    column.alignment = align;
    column.editable = editable;
    column.type = type;
    column.format = format;
    column.visible = visible;
    if (visible) {
        // Finds the end of the visible run: adding visible C to A, B and hidden X gives A, B, C,
        // X. Hidden columns shift by one, so an index held from before may name another column.
        auto at = columns.begin();
        while (at != columns.end() && at->visible)
            ++at;
        columns.insert(at, std::move(column));
    } else {
        columns.push_back(std::move(column));
    }
    overwritePending = false;
    repaint();
    return static_cast<int>(columns.size()) - 1;
}

void tyxGrid::addColumns(const std::vector<ColumnSpec>& specs)
{
    // Columns added this way are read-only and have no format; the 9, the 2 and the two colours
    // land in parameters that addColumn ignores.
    for (const ColumnSpec& spec : specs)
        addColumn(spec.name, spec.caption, spec.weight, spec.alignment, false, spec.type, tyxString(), 9, 2, tyxColor(),
                  tyxColor(), spec.visible);
}

void tyxGrid::setCaption(const tyxString& text)
{
    caption = text;
    repaint();
}

void tyxGrid::setRowNumbersVisible(bool flag)
{
    rowNumbersShown = flag;
    repaint();
}

void tyxGrid::setPagingBarVisible(bool flag)
{
    pagingBarShown = flag;
    repaint();
}

void tyxGrid::setAddRowButtonVisible(bool flag)
{
    addButtonShown = flag;
    repaint();
}

void tyxGrid::setEditRowButtonVisible(bool flag)
{
    editButtonShown = flag;
    repaint();
}

void tyxGrid::setDeleteRowButtonVisible(bool flag)
{
    deleteButtonShown = flag;
    repaint();
}

int tyxGrid::getVisibleColumnCount() const
{
    int count = 0;
    // Stops at the first hidden column, which is enough because no visible one can follow it.
    while (count < static_cast<int>(columns.size()) && columns[static_cast<std::size_t>(count)].visible)
        ++count;
    return count;
}

// The pointer leads into the column vector, so adding a column or calling reset() can leave it
// dangling.
const tyxGridColumn* tyxGrid::getColumn(int index) const
{
    if (index < 0 || index >= static_cast<int>(columns.size()))
        return nullptr;
    return &columns[static_cast<std::size_t>(index)];
}

int tyxGrid::findColumn(const tyxString& name) const
{
    // With duplicate names the lowest index wins, so a visible column is found before a hidden one
    // of the same name.
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name.equalsIgnoreCase(name))
            return static_cast<int>(i);
    return -1;
}

// Drops the selection and the scroll position. Look-up texts already found stay cached; only the
// record of misses is emptied.
void tyxGrid::resetView()
{
    selectedRow = -1;
    selectedColumn = -1;
    firstVisibleRow = 0;
    // Rows opened anew may name codes added to a look-up table since they were missed.
    for (tyxGridColumn& column : columns)
        column.unknownCodes.clear();
}

std::int64_t tyxGrid::getSelectedRow()
{
    // The stored index is checked against the current row count, because rows may have gone since
    // it was set; a stale index reads as -1 but is not changed here.
    const std::int64_t rows = getRowCount();
    if (rows <= 0 || selectedRow < 0 || selectedRow >= rows)
        return -1;
    return selectedRow;
}

bool tyxGrid::setSelectedRow(std::int64_t row)
{
    if (row < 0 || row >= getRowCount())
        return false;
    if (row == selectedRow)
        return true;
    selectedRow = row;
    // Scrolls only upwards: a row above the view becomes the first one shown, while a row below
    // the view leaves firstVisibleRow as it is.
    if (row < firstVisibleRow)
        firstVisibleRow = row;
    updateEditState();
    repaint();
    return true;
}

// Returns the stored value, not the look-up text shown for it. Since out is emptied before column
// is read, the two must not be the same object.
bool tyxGrid::getCellText(std::int64_t row, const tyxString& column, tyxString& out)
{
    out = u""; // keeps the caller's storage for the value
    if (row < 0 || row >= getRowCount())
        return false;
    const int index = findColumn(column);
    // A computed column has no stored value, so its text comes from the listener; without a
    // listener the result is an empty text and still true.
    if (index >= 0 && columns[static_cast<std::size_t>(index)].type == tyxGridColumn::computed) {
        if (computedListener)
            out = computedListener->computeColumnValue(getId(), row, column);
        return true;
    }
    return getCellValue(row, column, out);
}

bool tyxGrid::getCellInt(std::int64_t row, const tyxString& column, int* out)
{
    tyxString text;
    if (!getCellText(row, column, text))
        return false;
    // Reads the leading whole number: "12.7" gives 12 and a text without leading digits gives 0. A
    // null out only asks whether the cell can be read, and a failed read leaves the target
    // untouched.
    if (out)
        *out = static_cast<int>(std::strtol(text.toUtf8().c_str(), nullptr, 10));
    return true;
}

bool tyxGrid::getCellNumber(std::int64_t row, const tyxString& column, double* out)
{
    tyxString text;
    if (!getCellText(row, column, text))
        return false;
    if (out)
        *out = text.toDouble();
    return true;
}

bool tyxGrid::getCellBool(std::int64_t row, const tyxString& column, int* out)
{
    tyxString text;
    if (!getCellText(row, column, text))
        return false;
    // "Y" and "TRUE" in any case give 1; every other text, including "1" and an empty one, gives
    // 0.
    if (out)
        *out = text.equalsIgnoreCase(u"Y") || text.equalsIgnoreCase(u"TRUE") ? 1 : 0;
    return true;
}

bool tyxGrid::getSelectedRowCellText(const tyxString& column, tyxString& out)
{
    // With no selection the row is -1, which getCellText refuses.
    return getCellText(selectedRow, column, out);
}

bool tyxGrid::getSelectedRowCellNumber(const tyxString& column, int* out)
{
    return getCellInt(selectedRow, column, out);
}

bool tyxGrid::setCellText(std::int64_t row, const tyxString& column, const tyxString& value)
{
    // The range check comes first, so setCellValue sees only existing rows, and a refused write
    // does not mark the grid as modified.
    if (row < 0 || row >= getRowCount() || !setCellValue(row, column, value))
        return false;
    modified = true;
    repaint();
    return true;
}

bool tyxGrid::setSelectedRowCellText(const tyxString& column, const tyxString& value)
{
    return setCellText(selectedRow, column, value);
}

// Rows after the deleted one move up while the selected index stays, so it may then name a
// different row.
bool tyxGrid::deleteRow(std::int64_t row)
{
    if (row < 0 || row >= getRowCount() || !removeRow(row))
        return false;
    const std::int64_t rows = getRowCount();
    // Only a selection past the new end is moved and announced. Deleting one of five rows while
    // row 4 is selected selects row 3; deleting the only row while it is selected gives -1.
    if (selectedRow >= rows) {
        selectedRow = rows - 1;
        repaint();
        fireSelection();
    } else {
        repaint();
    }
    return true;
}

// Keeps columns and filters, unlike reset(), and returns false when there was nothing to remove.
bool tyxGrid::removeAllRows()
{
    if (getRowCount() <= 0 || !clearRows())
        return false;
    firstVisibleRow = 0;
    modified = false;
    overwritePending = false;
    lastShownRow = -1;
    selectedRow = -1;
    repaint();
    return true;
}

// Returns the grid to having no columns, rows or filters; the look-up data goes with the columns
// that own it. The caption and the settings for row numbers, paging bar and buttons stay.
bool tyxGrid::reset()
{
    columns.clear();
    clearRows();
    filters.clear();
    mouseX = -1;
    mouseY = -1;
    lastShownRow = -1;
    selectedRow = -1;
    selectedColumn = -1;
    lastVisibleColumn = -1;
    firstVisibleRow = 0;
    buttonDown = false;
    modified = false;
    overwritePending = false;
    caret = 0;
    repaint();
    return true;
}

bool tyxGrid::clearModified()
{
    modified = false;
    repaint();
    return true;
}

// This and the two checks below match no command while the grid is disabled.
bool tyxGrid::isAddRowAction(const tyxString& command) const
{
    return isEnabled() && command.equalsIgnoreCase(u"ADDROW");
}

bool tyxGrid::isEditRowAction(const tyxString& command) const
{
    return isEnabled() && command.equalsIgnoreCase(u"EDITROW");
}

bool tyxGrid::isDeleteRowAction(const tyxString& command) const
{
    return isEnabled() && command.equalsIgnoreCase(u"DELETEROW");
}

// Filters add up in call order; adding one neither reads rows nor repaints.
void tyxGrid::addFilter(const tyxString& column, const tyxString& op, const tyxString& value, int flag1, int flag2)
{
    filters.emplace_back(column, op, value, flag1, flag2);
}

namespace {

// Makes the key shared by pairIndex, readTexts and unknownCodes. Every insertion and search must
// go through it, or codes that differ only in case would no longer match.
std::u16string foldedCode(const tyxString& code)
{
    tyxString folded = code;
    folded.toUpperCase();
    return std::u16string(folded.view());
}

// "FirstName+LastName" -> {"FirstName", "LastName"} (a run of "+" counts as one).
std::vector<tyxString> displayColumnsOf(const tyxString& joined)
{
    std::vector<tyxString> parts;
    std::vector<tyxString> names;
    joined.split(parts, tyxString(u"+"));
    for (const tyxString& part : parts)
        if (!part.isEmpty())
            names.push_back(part);
    return names;
}

// The display text of a look-up row (key first): the values read, joined by one blank.
tyxString joinedText(const std::vector<tyxString>& row, const std::vector<std::uint8_t>& present)
{
    tyxString text;
    // Starts at 1 to leave out the key. An entry beyond the end of present counts as read, so an
    // empty present accepts every value; the row 7, Ann, Lee with Ann marked absent gives "Lee".
    for (std::size_t i = 1; i < row.size(); ++i) {
        if (i < present.size() && !present[i])
            continue;
        if (!text.isEmpty())
            text += u" ";
        text += row[i];
    }
    return text;
}

// Appends a pair; the first pair of a code is the one shown, a later one only joins the menu.
void addPair(tyxGridColumn& target, const tyxString& code, const tyxString& text)
{
    std::u16string key = foldedCode(code);
    // A code missed earlier is known from now on. This has to happen before the key is moved into
    // the index.
    target.unknownCodes.erase(key);
    // The size before appending is the new pair's position. emplace leaves an existing entry
    // alone, which is how the first pair of a code keeps its place.
    target.pairIndex.emplace(std::move(key), target.lookupPairs.size());
    tyxProperty& pair = target.lookupPairs.emplace_back();
    pair.name = code;
    pair.value = text;
}

} // namespace

void tyxGrid::addLookupPair(const tyxString& column, const tyxString& code, const tyxString& text)
{
    const int index = findColumn(column);
    if (index < 0 || columns[static_cast<std::size_t>(index)].type != tyxGridColumn::lookup)
        return;
    addPair(columns[static_cast<std::size_t>(index)], code, text);
}

void tyxGrid::setLookupColumn(const tyxString& column, const tyxString& table, const tyxString& keyColumn,
                              const tyxString& displayColumns)
{
    const int index = findColumn(column);
    if (index < 0 || columns[static_cast<std::size_t>(index)].type != tyxGridColumn::lookup)
        return;
    {
        tyxGridColumn& target = columns[static_cast<std::size_t>(index)];
        target.lookupKeyColumn = keyColumn;
        target.lookupDisplayColumns = displayColumns;
        target.lookupTable = table;
        // pairIndex holds positions in lookupPairs, so the two are emptied together; the other two
        // sets of codes belong to the previous table.
        target.lookupPairs.clear();
        target.pairIndex.clear();
        target.readTexts.clear();
        target.unknownCodes.clear();
    }
    // These fixed pairs go in before any table row, so their text wins when the table holds the
    // same code. They also remain when the table is not read.
    if (table.contains(u"Employee", 0)) {
        addLookupPair(column, u"0", u"Administrator");
    } else if (table.contains(u"Customer", 0)) {
        tyxString walkIn;
        if (theApplication().getWalkInCustomerId(walkIn))
            addLookupPair(column, walkIn, u"Walk-in Customer");
    }
    IDatabase* db = theApplication().getDatabase();
    if (!db)
        return;
    // Every active row in one statement; the layer checks the table and columns. A code
    // the table gains later is read by its key when a cell shows it. A column that takes
    // no typing (no menu lists its rows) over a large table (the products) reads no rows
    // here: each code a page shows is read by its key, instead of the whole table at each
    // opening. The probe reads keys by the row number's index, which costs no sort.
    constexpr std::int64_t preloadedRows = 2000;
    if (!columns[static_cast<std::size_t>(index)].editable) {
        std::vector<std::vector<tyxString>> probe;
        // Asking for one row more than the limit tells "more than 2000" from "exactly 2000"
        // without counting the table. A failed probe does not return here but goes on to the full
        // read.
        if (db->selectRows(table, {}, {keyColumn}, u"NativeID", 0, preloadedRows + 1, probe)
            && static_cast<std::int64_t>(probe.size()) > preloadedRows)
            return;
    }
    std::vector<tyxString> wanted{keyColumn};
    const std::vector<tyxString> display = displayColumnsOf(displayColumns);
    wanted.insert(wanted.end(), display.begin(), display.end());
    std::vector<std::vector<tyxString>> rows;
    std::vector<std::uint8_t> present;
    // Without the key column the rows cannot be matched to codes, so none are taken; codes can
    // still be read singly by resolveLookup.
    if (!db->selectRows(table, {}, wanted, tyxString(), 1, 0, rows, &present) || present.empty() || !present[0])
        return;
    tyxGridColumn& target = columns[static_cast<std::size_t>(index)];
    target.lookupPairs.reserve(target.lookupPairs.size() + rows.size());
    target.pairIndex.reserve(target.pairIndex.size() + rows.size());
    for (const std::vector<tyxString>& row : rows)
        if (!row[0].isEmpty())
            addPair(target, row[0], joinedText(row, present));
}

// Searches the loaded pairs, then the texts read singly, and only then the database. Whatever
// cannot be resolved is shown as the code itself.
tyxString tyxGrid::resolveLookup(tyxGridColumn& column, const tyxString& code)
{
    const std::u16string key = foldedCode(code);
    if (auto pair = column.pairIndex.find(key); pair != column.pairIndex.end())
        return column.lookupPairs[pair->second].value;
    if (auto read = column.readTexts.find(key); read != column.readTexts.end())
        return read->second;
    if (code.isEmpty() || column.lookupTable.isEmpty() || column.lookupKeyColumn.isEmpty()
        || column.unknownCodes.count(key) != 0)
        return code;
    // Having no database is not recorded as a miss, so the code is tried again the next time it is
    // needed.
    IDatabase* db = theApplication().getDatabase();
    if (!db)
        return code;
    // One keyed read; the code is bound, the table and columns are checked by the layer.
    std::vector<tyxString> wanted{column.lookupKeyColumn};
    const std::vector<tyxString> display = displayColumnsOf(column.lookupDisplayColumns);
    wanted.insert(wanted.end(), display.begin(), display.end());
    std::vector<std::vector<tyxString>> rows;
    std::vector<std::uint8_t> present;
    const std::vector<RecordsetFilter> byKey{RecordsetFilter(column.lookupKeyColumn, u"=", code)};
    if (!db->selectRows(column.lookupTable, byKey, wanted, tyxString(), 1, 1, rows, &present) || rows.empty()
        || (!present.empty() && !present[0])) {
        // Remembering the miss, which includes a failed read, avoids a query at every later
        // request for the same code. resetView, setLookupColumn or a pair added for the code makes
        // it eligible again.
        column.unknownCodes.insert(key);
        return code;
    }
    const tyxString text = joinedText(rows.front(), present);
    // Kept apart from lookupPairs so that a text read for display does not become a menu entry.
    column.readTexts.emplace(key, text);
    return text;
}

// False means only that the column is missing or is not a look-up column; an unknown code still
// returns true, with the code itself in out.
bool tyxGrid::lookupText(const tyxString& column, const tyxString& code, tyxString& out)
{
    const int index = findColumn(column);
    if (index < 0 || columns[static_cast<std::size_t>(index)].type != tyxGridColumn::lookup)
        return false;
    out = resolveLookup(columns[static_cast<std::size_t>(index)], code);
    return true;
}

// The column is not const because resolving a code may add to its caches.
tyxString tyxGrid::displayText(tyxGridColumn& column, const tyxString& text)
{
    if (column.type == tyxGridColumn::lookup)
        return resolveLookup(column, text);
    return text;
}

// IDatabase: the recordset API keyed by integer handles.
//
// A recordset counts its matching rows once at open and holds a window of at most 50
// consecutive rows, reloaded with one paged SELECT when a value of a row outside it is
// read or set. Moves cost nothing until then.
//
// Guarantees:
// - values set on the current row are written when the row is left (move, requery, order
//   change, close) and by RecordsetUpdate; only the columns that were set are written, and
//   a written row is clean again, so a later flush never writes stale values over changes
//   made meanwhile by someone else;
// - a delete through the set lowers its row count by the rows deleted;
// - misuse (a filter or DISTINCT after open) goes to the message hook and the last error.
//
// Transitions: RecordsetCreate -> (AddFilterColumn, SetDistinctClause) -> RecordsetOpen or
// RecordsetOpenNew -> AddNew enters new-row mode, the write of that row leaves it ->
// RecordsetClose removes the entry.
#include "framework/database/IDatabase.h"

#include <algorithm>
#include <utility>
#include <limits>

namespace {

// Handles of the whole process: never reused.
int nextRecordsetHandle = 1;

// The text is built on first call and then shared, so findWritableRecordset and writeRow report
// the same words for a refused write.
const tyxString& readOnlyError()
{
    static const tyxString text(u"Read-only recordsets cannot be modified");
    return text;
}

// Matches in any letter case. Key columns get special handling in two places:
// RecordsetSetFieldValue refuses to set them, and windowColumnIndex never asks addReadColumn for
// them.
bool isKeyColumn(const tyxString& column)
{
    return column.equalsIgnoreCase(u"tyxuid") || column.equalsIgnoreCase(u"NativeID");
}

} // namespace

// Searches by handle and gives a pointer into m_recordsets, which ends when the entry is erased.
// Methods that run SQL in between therefore look the handle up again instead of keeping the
// pointer.
RecordsetEntry* IDatabase::findRecordset(int handle)
{
    for (RecordsetEntry& entry : m_recordsets)
        if (entry.handle == handle)
            return &entry;
    return nullptr;
}

RecordsetEntry* IDatabase::findOpenRecordset(int handle)
{
    RecordsetEntry* entry = findRecordset(handle);
    return entry && entry->open ? entry : nullptr;
}

// Sets the last error only for a read-only set. An unknown or unopened handle gives nullptr and
// leaves the last error as it was.
RecordsetEntry* IDatabase::findWritableRecordset(int handle)
{
    RecordsetEntry* entry = findOpenRecordset(handle);
    if (entry && entry->readOnly) {
        m_lastError = readOnlyError();
        return nullptr;
    }
    return entry;
}

void IDatabase::closeAllRecordsets()
{
    // RecordsetClose writes the pending row and erases the entry, which is what ends this loop. A
    // close that kept its entry would make it run forever.
    while (!m_recordsets.empty())
        RecordsetClose(m_recordsets.back().handle);
}

int IDatabase::RecordsetCreate(int& handle)
{
    if (m_temporaryFolder.isEmpty()) {
        m_lastError = u"No temporary folder: a recordset cannot be created";
        return 0;
    }
    RecordsetEntry entry;
    entry.handle = nextRecordsetHandle++;
    m_recordsets.push_back(std::move(entry));
    // The caller's handle is assigned only on success; when the temporary folder is missing it
    // keeps its old value.
    handle = m_recordsets.back().handle;
    return 1;
}

int IDatabase::RecordsetAddFilterColumn(int handle, const tyxString& column, const tyxString& operatorText,
                                        const tyxString& value, int option, int isExpression)
{
    RecordsetEntry* entry = findRecordset(handle);
    if (!entry)
        return 0;
    if (entry->open) {
        reportMisuse(tyxString(u"RecordsetAddFilterColumn cannot be called after opening the recordset: ") + column);
        return 0;
    }
    if (!RecordsetFilter::isKnownOperator(operatorText)) {
        m_lastError = tyxString(u"The filter operator ") + operatorText + u" is not a known comparison";
        // The refusal is remembered in the entry, so RecordsetOpen fails too when the caller
        // ignored this return value. Without it the set would open with one condition fewer and
        // match more rows than asked for.
        entry->refusedFilter = m_lastError;
        return 0;
    }
    entry->filters.emplace_back(column, operatorText, value, option, isExpression);
    return 1;
}

int IDatabase::RecordsetClearFilters(int handle)
{
    RecordsetEntry* entry = findRecordset(handle);
    if (!entry)
        return 0;
    if (entry->open) {
        reportMisuse(u"RecordsetClearFilters cannot be called after opening the recordset");
        return 0;
    }
    entry->filters.clear();
    // Clearing the filters also lifts a remembered refusal; until then RecordsetOpen keeps failing
    // for this entry.
    entry->refusedFilter = tyxString();
    return 1;
}

int IDatabase::RecordsetSetReadColumns(int handle, const std::vector<tyxString>& columns)
{
    RecordsetEntry* entry = findRecordset(handle);
    if (!entry)
        return 0;
    if (entry->open) {
        reportMisuse(u"RecordsetSetReadColumns cannot be called after opening the recordset");
        return 0;
    }
    // The new list replaces the old one, and blank names are dropped: {" Name ", ""} becomes
    // {"Name"}. A list that ends up empty counts as no column selection in windowColumnIndex.
    entry->readColumns.clear();
    for (const tyxString& column : columns) {
        tyxString name = column;
        name.trim();
        if (!name.isEmpty())
            entry->readColumns.push_back(std::move(name));
    }
    return 1;
}

int IDatabase::RecordsetSetDistinctClause(int handle, const tyxString& columns)
{
    RecordsetEntry* entry = findRecordset(handle);
    if (!entry)
        return 0;
    if (entry->open) {
        reportMisuse(u"RecordsetSetDistinctClause cannot be called after opening the recordset");
        return 0;
    }
    entry->distinct = columns;
    entry->distinct.trim();
    // A DISTINCT row does not stand for one table row, so the set becomes read-only. A text of
    // blanks trims to empty and makes the set writable again.
    entry->readOnly = entry->distinct.isEmpty() ? 0 : 1;
    return 1;
}

int IDatabase::RecordsetOpen(int handle, const tyxString& table, const tyxString& orderColumn, int ascending)
{
    RecordsetEntry* entry = findRecordset(handle);
    if (!entry || entry->open)
        return 0;
    if (!entry->refusedFilter.isEmpty()) {
        m_lastError = entry->refusedFilter;
        return 0;
    }
    // Works on a copy, so the condition added below never enters entry->filters and a second
    // attempt after a failed open starts from the caller's own filters.
    std::vector<RecordsetFilter> conditions = entry->filters;
    bool filtersActive = false;
    for (const RecordsetFilter& filter : conditions)
        filtersActive = filtersActive || filter.column.equalsIgnoreCase(u"isActive");
    // Rows whose isActive is N are left out by default. A caller who wants them filters on
    // isActive itself, with any operator, and then this condition is not added.
    if (!filtersActive)
        conditions.emplace_back(u"isActive", u"<>", u"N");

    entry->table = table;
    entry->selectText = tyxString();
    entry->selectParameters.clear();
    entry->rowCount = 0;
    entry->position = 0;
    entry->windowStart = 0;
    entry->columns.clear();
    // Column indexes taken earlier for this handle no longer count. Callers that keep an index
    // compare RecordsetColumnsVersion to notice it.
    ++entry->columnsVersion;
    entry->clearWindow();
    entry->pendingValues.clear();
    entry->newRow = 0;
    entry->changed = 0;
    entry->orderColumn = orderColumn;
    entry->orderColumn.trim();
    entry->ascending = ascending;
    return openRecordset(handle, table, conditions, entry->orderColumn, ascending, 0, RecordsetEntry::windowSize);
}

int IDatabase::RecordsetOpenNew(int handle, const tyxString& table)
{
    RecordsetEntry* entry = findRecordset(handle);
    if (!entry || entry->open)
        return 0;
    return openNewRecordset(handle, table);
}

int IDatabase::RecordsetGetRecordCount(int handle, std::int64_t& count)
{
    RecordsetEntry* entry = findOpenRecordset(handle);
    if (!entry)
        return 0;
    // Gives the number kept in the entry without running a query; deletes through this set keep it
    // current through lowerRowCount.
    count = entry->rowCount;
    return 1;
}

int IDatabase::RecordsetGetPosition(int handle, std::int64_t& position)
{
    RecordsetEntry* entry = findOpenRecordset(handle);
    if (!entry)
        return 0;
    position = entry->position;
    return 1;
}

// Returning 0 tells loadWindow that no page was fetched by direction, and it then loads the page
// by row offset with fetchPage.
int IDatabase::fetchSeekPage(int, int)
{
    return 0;
}

int IDatabase::addReadColumn(int, const tyxString&)
{
    return -1;
}

void IDatabase::reselectColumns(int) {}

int IDatabase::windowColumnIndex(int handle, const tyxString& column)
{
    RecordsetEntry* entry = findRecordset(handle);
    if (!entry)
        return -1;
    const int index = entry->columnIndex(column);
    // A missing column is worth asking for only when the set was limited by
    // RecordsetSetReadColumns; otherwise -1 is final. Callers look the entry up again afterwards,
    // since addReadColumn works on the handle and not on their pointer.
    if (index >= 0 || entry->readColumns.empty() || isKeyColumn(column))
        return index;
    return addReadColumn(handle, column);
}

// Brings a row into the window without moving the position. A set opened for new rows has no
// stored rows to load and gives 0.
int IDatabase::RecordsetSeekWindow(int handle, std::int64_t row)
{
    RecordsetEntry* entry = findOpenRecordset(handle);
    if (!entry || entry->isOpenedForNewRows())
        return 0;
    return loadWindow(*entry, row);
}

// Makes sure that row lies in the window and returns 1 if it does. It tries the loaded rows first,
// then a page next to the window or at the end, then a page by offset. An empty set always gives
// 0, since no row is below a count of 0.
int IDatabase::loadWindow(RecordsetEntry& entry, std::int64_t row)
{
    if (row < 0 || row >= entry.rowCount)
        return 0;
    const auto loaded = static_cast<std::int64_t>(entry.window.size());
    if (row >= entry.windowStart && row < entry.windowStart + loaded)
        return 1;
    const std::int64_t size = RecordsetEntry::windowSize;
    const std::int64_t end = entry.windowStart + loaded;
    const int handle = entry.handle;
    // Pending values of the window are written before it is dropped.
    int direction = 0;
    // The last page is tested first, so it wins over a neighbouring one. With 120 rows and rows 0
    // to 49 loaded, row 60 is sought after the window (50 <= 60 < 100), while row 75 is sought
    // from the end (75 >= 70).
    if (entry.rowCount > size && row >= entry.rowCount - size)
        direction = seekLast;
    else if (loaded > 0 && row >= end && row < end + size)
        direction = seekAfter;
    else if (loaded > 0 && row < entry.windowStart && row >= entry.windowStart - size && entry.windowStart >= size)
        direction = seekBefore;
    if (direction != 0) {
        entry.newRow = 0;
        entry.changed = 0;
        if (fetchSeekPage(handle, direction)) {
            RecordsetEntry* sought = findRecordset(handle);
            // A fetched page is no proof that the row is in it, so the bounds are checked against
            // the window as it now stands.
            return sought && row >= sought->windowStart
                           && row < sought->windowStart + static_cast<std::int64_t>(sought->window.size())
                       ? 1
                       : 0;
        }
    }
    RecordsetEntry* current = findRecordset(handle);
    if (!current)
        return 0;
    // The page starts at the wanted row but is pulled back to stay full at the end: row 110 of 120
    // starts at 70. With only 30 rows the start would be -20, so it is raised to 0.
    std::int64_t start = row;
    if (row + size > current->rowCount)
        start = current->rowCount - size;
    if (start < 0)
        start = 0;
    current->windowStart = start;
    current->clearWindow();
    current->newRow = 0;
    current->changed = 0;
    if (!fetchPage(handle, start, size))
        return 0;
    // The table may have lost rows since the count.
    RecordsetEntry* reloaded = findRecordset(handle);
    return reloaded && row < reloaded->windowStart + static_cast<std::int64_t>(reloaded->window.size()) ? 1 : 0;
}

// Gives the place of the current row inside the window, loading it when needed: position 130 in a
// window that starts at 100 is 30. The result is -1 when the row cannot be loaded.
int IDatabase::currentWindowIndex(RecordsetEntry& entry)
{
    if (!loadWindow(entry, entry.position))
        return -1;
    return static_cast<int>(entry.position - entry.windowStart);
}

void IDatabase::flushRow(RecordsetEntry& entry)
{
    if (!entry.open)
        return;
    // Every move and read passes here: the texts of a write are made only for one.
    auto write = [&] {
        tyxString key;
        tyxString nativeId;
        writeRow(entry, entry.position, key, nativeId);
    };
    if (entry.newRow) {
        // A new row on which nothing was set is left without an insert, so AddNew followed by a
        // move adds no empty row.
        if (entry.changed)
            write();
        return;
    }
    const std::int64_t index = entry.position - entry.windowStart;
    // Values set on an existing row live only in the window, so a position outside it has nothing
    // to write and no page is loaded for it.
    if (entry.position < 0 || entry.position >= entry.rowCount || index < 0
        || index >= static_cast<std::int64_t>(entry.window.size()))
        return;
    if (entry.window[static_cast<std::size_t>(index)].changed)
        write();
}

// Inserts the new row or updates a changed one, and hands back its key. An unchanged row counts as
// success: its key is returned and no statement runs. On failure the row stays marked as changed.
int IDatabase::writeRow(RecordsetEntry& entry, std::int64_t row, tyxString& outKey, tyxString& outNativeId)
{
    outKey = tyxString();
    outNativeId = tyxString();
    if (entry.readOnly) {
        m_lastError = readOnlyError();
        return 0;
    }
    const int handle = entry.handle;
    if (entry.newRow) {
        if (entry.pendingValues.empty()) {
            m_lastError = u"The new row has no values to write";
            return 0;
        }
        if (!insertRow(handle, entry.table, entry.pendingValues, outKey, outNativeId))
            return 0;
        // Looked up again by handle, so nothing here relies on the entry still being in place
        // after insertRow.
        if (RecordsetEntry* written = findRecordset(handle)) {
            written->newRow = 0;
            written->changed = 0;
        }
        return 1;
    }
    const std::int64_t index = row - entry.windowStart;
    if (row < 0 || row >= entry.rowCount || index < 0 || index >= static_cast<std::int64_t>(entry.window.size())) {
        m_lastError = u"The recordset has no current row to write";
        return 0;
    }
    CachedRow& cached = entry.window[static_cast<std::size_t>(index)];
    outKey = cached.key;
    // The NativeID can be returned only if the select included that column; otherwise outNativeId
    // stays empty.
    const int nativeIdColumn = entry.columnIndex(u"NativeID");
    if (nativeIdColumn >= 0)
        outNativeId = cached.values[static_cast<std::size_t>(nativeIdColumn)];
    if (!cached.changed)
        return 1;
    if (cached.key.isEmpty()) {
        m_lastError = u"The current row has no key to write it by";
        outKey = tyxString();
        return 0;
    }
    std::vector<tyxStringPair> fields;
    // Only the flagged columns go into the update. With Name and Price loaded and Price set, the
    // statement gets Price alone and leaves Name to whoever changed it meanwhile.
    for (std::size_t i = 0; i < entry.columns.size() && i < cached.values.size(); ++i)
        if (cached.valueChanged[i])
            fields.push_back({entry.columns[i].name, cached.values[i]});
    const tyxString key = cached.key;
    // cached is still used after this call, so updateRow must leave the entry and its window in
    // place.
    if (!updateRow(handle, entry.table, key, fields)) {
        outKey = tyxString();
        return 0;
    }
    // Clean again: the next flush must not write these values a second time.
    cached.changed = 0;
    std::fill(cached.valueChanged.begin(), cached.valueChanged.end(), std::uint8_t{0});
    return 1;
}

int IDatabase::RecordsetUpdate(int handle, tyxString& outKey, tyxString& outNativeId)
{
    RecordsetEntry* entry = findWritableRecordset(handle);
    if (!entry)
        return 0;
    return writeRow(*entry, entry->position, outKey, outNativeId);
}

int IDatabase::RecordsetMoveFirst(int handle)
{
    RecordsetEntry* entry = findOpenRecordset(handle);
    if (!entry || entry->rowCount <= 0)
        return 0;
    // The flush comes before the position changes, because flushRow finds the row to write through
    // entry.position. All moves keep this order.
    flushRow(*entry);
    entry->newRow = 0;
    entry->position = 0;
    return 1;
}

int IDatabase::RecordsetMoveNext(int handle)
{
    RecordsetEntry* entry = findOpenRecordset(handle);
    // On the last row, or in an empty set (0 >= -1), the move is refused and nothing is flushed;
    // the set stays where it was.
    if (!entry || entry->position >= entry->rowCount - 1)
        return 0;
    flushRow(*entry);
    entry->newRow = 0;
    entry->position += 1;
    return 1;
}

int IDatabase::RecordsetMoveTo(int handle, std::int64_t row)
{
    RecordsetEntry* entry = findOpenRecordset(handle);
    if (!entry || row < 0 || row >= entry->rowCount)
        return 0;
    flushRow(*entry);
    entry->newRow = 0;
    entry->position = row;
    return 1;
}

int IDatabase::RecordsetGetFieldValue(int handle, const tyxString& column, tyxString& out)
{
    RecordsetEntry* entry = findOpenRecordset(handle);
    if (!entry)
        return 0;
    // In new-row mode only the values set so far can be read. A column not yet set gives 0 and
    // leaves out unchanged.
    if (entry->newRow) {
        for (const tyxStringPair& pending : entry->pendingValues) {
            if (pending.name.equalsIgnoreCase(column)) {
                out = pending.value;
                return 1;
            }
        }
        return 0;
    }
    const int row = currentWindowIndex(*entry);
    if (row < 0)
        return 0;
    int index = entry->columnIndex(column);
    if (index < 0) {
        index = windowColumnIndex(handle, column);
        entry = findOpenRecordset(handle);
    }
    if (!entry || index < 0)
        return 0;
    out = entry->window[static_cast<std::size_t>(row)].values[static_cast<std::size_t>(index)];
    return 1;
}

// The index may be kept by the caller to read from RecordsetRowValues, but only while
// RecordsetColumnsVersion returns the same number.
int IDatabase::RecordsetColumnIndex(int handle, const tyxString& column)
{
    RecordsetEntry* entry = findOpenRecordset(handle);
    if (!entry)
        return -1;
    const int index = entry->columnIndex(column);
    return index >= 0 ? index : windowColumnIndex(handle, column);
}

std::uint64_t IDatabase::RecordsetColumnsVersion(int handle)
{
    RecordsetEntry* entry = findRecordset(handle);
    return entry ? entry->columnsVersion : 0;
}

// Moves to the row and lends its values without copying them, in the order of the set's columns.
// The pointer holds only while the window does: loading another page, a requery or a close ends
// it.
const std::vector<tyxString>* IDatabase::RecordsetRowValues(int handle, std::int64_t row)
{
    RecordsetEntry* entry = findOpenRecordset(handle);
    if (!entry || row < 0 || row >= entry->rowCount)
        return nullptr;
    // As RecordsetMoveTo moves.
    flushRow(*entry);
    entry->newRow = 0;
    entry->position = row;
    const std::int64_t loaded = static_cast<std::int64_t>(entry->window.size());
    if (row >= entry->windowStart && row < entry->windowStart + loaded)
        return &entry->window[static_cast<std::size_t>(row - entry->windowStart)].values;
    const int index = currentWindowIndex(*entry);
    entry = findOpenRecordset(handle);
    if (!entry || index < 0 || static_cast<std::size_t>(index) >= entry->window.size())
        return nullptr;
    return &entry->window[static_cast<std::size_t>(index)].values;
}

int IDatabase::RecordsetGetFieldValueAsDouble(int handle, const tyxString& column, double& out)
{
    tyxString text;
    if (!RecordsetGetFieldValue(handle, column, text))
        return 0;
    out = text.toDouble();
    return 1;
}

int IDatabase::RecordsetGetFieldValueAsLong(int handle, const tyxString& column, long& out)
{
    tyxString text;
    if (!RecordsetGetFieldValue(handle, column, text))
        return 0;
    out = text.toLong();
    return 1;
}

int IDatabase::RecordsetAddNew(int handle)
{
    RecordsetEntry* entry = findWritableRecordset(handle);
    if (!entry)
        return 0;
    // Each new row starts without values. The position is not touched, so once the row is written
    // the set stands again on the row it was on.
    entry->pendingValues.clear();
    entry->newRow = 1;
    entry->changed = 0;
    return 1;
}

int IDatabase::RecordsetSetFieldValue(int handle, const tyxString& column, tyxString value)
{
    if (isKeyColumn(column))
        return 0;
    RecordsetEntry* entry = findWritableRecordset(handle);
    if (!entry)
        return 0;
    if (entry->newRow) {
        // Setting a column twice replaces the pending value, so a column appears only once in the
        // insert.
        for (tyxStringPair& pending : entry->pendingValues) {
            if (pending.name.equalsIgnoreCase(column)) {
                pending.value = std::move(value);
                entry->changed = 1;
                return 1;
            }
        }
        // The table's own spelling goes into the statement, never the caller's text. A set
        // that selects only some columns still takes any column of its table.
        const int index = entry->columnIndex(column);
        const ColumnInfo* known = index >= 0 ? &entry->columns[static_cast<std::size_t>(index)] : nullptr;
        for (const ColumnInfo& declared : entry->declaredColumns())
            if (!known && !entry->readColumns.empty() && declared.name.equalsIgnoreCase(column))
                known = &declared;
        if (!known)
            return 0;
        entry->pendingValues.push_back({known->name, std::move(value)});
        entry->changed = 1;
        return 1;
    }
    const int row = currentWindowIndex(*entry);
    if (row < 0)
        return 0;
    const int index = windowColumnIndex(handle, column);
    entry = findOpenRecordset(handle);
    if (!entry || index < 0)
        return 0;
    CachedRow& cached = entry->window[static_cast<std::size_t>(row)];
    cached.values[static_cast<std::size_t>(index)] = std::move(value);
    // The column flag selects what the update writes, and the row flag below tells flushRow that
    // there is something to write. Both are needed: without the row flag the value would never
    // reach the table.
    cached.valueChanged[static_cast<std::size_t>(index)] = 1;
    cached.changed = 1;
    return 1;
}

int IDatabase::requery(RecordsetEntry& entry)
{
    if (!entry.open)
        return 0;
    // Must come first: the steps below drop the window and the new-row mode, and the values not
    // yet written with them. The row count is not taken again here, so deletes lower it before
    // they call this.
    flushRow(entry);
    entry.position = 0;
    entry.windowStart = 0;
    entry.clearWindow();
    entry.newRow = 0;
    entry.changed = 0;
    // A set opened for new rows keeps its column list: it has nothing to reread.
    if (entry.isOpenedForNewRows())
        return 1;
    entry.columns.clear();
    ++entry.columnsVersion;
    return fetchPage(entry.handle, 0, RecordsetEntry::windowSize);
}

int IDatabase::RecordsetRequery(int handle)
{
    RecordsetEntry* entry = findRecordset(handle);
    return entry ? requery(*entry) : 0;
}

// Never goes below zero: 10 rows less 3 leave 7, while 12 deleted from 10 leave 0.
void IDatabase::lowerRowCount(RecordsetEntry& entry, std::int64_t deleted)
{
    entry.rowCount = deleted >= entry.rowCount ? 0 : entry.rowCount - deleted;
}

int IDatabase::RecordsetDelete(int handle)
{
    RecordsetEntry* entry = findWritableRecordset(handle);
    if (!entry)
        return 0;
    const int row = currentWindowIndex(*entry);
    if (row < 0) {
        m_lastError = u"The recordset has no current row to delete";
        return 0;
    }
    CachedRow& cached = entry->window[static_cast<std::size_t>(row)];
    const tyxString key = cached.key;
    if (key.isEmpty()) {
        m_lastError = u"The current row has no key to delete it by";
        return 0;
    }
    const tyxString table = entry->table;
    if (!executeSql(tyxString(u"DELETE FROM ") + table + u" WHERE tyxuid=?", {key}))
        return 0;
    // Read straight after the DELETE, before the requery below can run another statement.
    const std::int64_t deleted = getLastChangeCount();
    entry = findRecordset(handle);
    if (!entry)
        return 1;
    // The deleted row has nothing left to write.
    entry->window[static_cast<std::size_t>(row)].changed = 0;
    // A negative change count means unknown and is taken as the one row addressed by key. The
    // requery then puts the set back on row 0.
    lowerRowCount(*entry, deleted >= 0 ? deleted : 1);
    requery(*entry);
    return 1;
}

int IDatabase::RecordsetDeleteAll(int handle)
{
    RecordsetEntry* entry = findWritableRecordset(handle);
    if (!entry)
        return 0;
    // Every matching row, also those written since the count was taken.
    if (!deleteRecords(handle, 0, std::numeric_limits<std::int64_t>::max()))
        return 0;
    const std::int64_t deleted = getLastChangeCount();
    entry = findRecordset(handle);
    if (!entry)
        return 1;
    entry->newRow = 0;
    entry->changed = 0;
    entry->position = 0;
    entry->windowStart = 0;
    // The flags are cleared so that the flush inside requery does not try to update rows that were
    // just deleted.
    for (CachedRow& cached : entry->window)
        cached.changed = 0;
    lowerRowCount(*entry, deleted >= 0 ? deleted : entry->rowCount);
    requery(*entry);
    return 1;
}

int IDatabase::RecordsetSetOrder(int handle, const tyxString& column, int ascending, int)
{
    RecordsetEntry* entry = findOpenRecordset(handle);
    if (!entry)
        return 0;
    tyxString order = column;
    order.trim();
    // An empty order is accepted unchecked. Otherwise each part between commas must be exactly a
    // column name: "Name, City" passes, but "Name DESC" or an empty part is refused and the old
    // order stays. The direction comes only from ascending.
    if (!order.isEmpty()) {
        // The new order names columns of the table, like every order.
        std::vector<tyxString> names;
        order.split(names, tyxString(u","));
        for (tyxString& name : names) {
            name.trim();
            bool known = false;
            for (const ColumnInfo& info : entry->declaredColumns())
                known = known || (!name.isEmpty() && info.name.equalsIgnoreCase(name));
            if (!known) {
                m_lastError = tyxString(u"The order column list \"") + column
                              + u"\" names a column that the table does not have";
                return 0;
            }
        }
    }
    // Pending values are written under the select they were read with.
    flushRow(*entry);
    entry->orderColumn = order;
    entry->ascending = ascending;
    reselectColumns(handle);
    entry = findOpenRecordset(handle);
    if (entry)
        requery(*entry);
    return 1;
}

int IDatabase::RecordsetFindFirst(int, const tyxString&, const tyxString&)
{
    return 0;
}

int IDatabase::RecordsetClose(int handle)
{
    RecordsetEntry* entry = findRecordset(handle);
    if (!entry)
        return 0;
    // Writes the pending row while the entry still exists. For an entry that was never opened this
    // does nothing, and it is simply removed.
    flushRow(*entry);
    for (auto it = m_recordsets.begin(); it != m_recordsets.end(); ++it) {
        if (it->handle == handle) {
            m_recordsets.erase(it);
            break;
        }
    }
    return 1;
}

/*
 * Keeps the grid's rows in a scratch-database table and works on them through one recordset
 * handle. createCacheTable builds the table from the columns the grid has at that moment and opens
 * it; openCacheTable opens the same table again with the current filters and a given order, which
 * is also what a reload does. The row operations share the recordset's current position, so they
 * move to a row before they touch it. While the open flag is false the count is 0, and cell reads
 * and writes return false.
 */
#include "framework/widgets/tyxGridCache.h"

#include "framework/core/DateTimeText.h"
#include "framework/database/ScratchDatabase.h"
#include "framework/database/tyxDatabaseCache.h"
#include "framework/ui/MessageBoxes.h"

namespace {

// Distinguishes tables made in the same millisecond.
int nextTableNumber()
{
    // Raised before it is returned, so the first number is 100; all cache grids of the process
    // draw from this one counter.
    static int counter = 99;
    return ++counter;
}

} // namespace

tyxGridCache::tyxGridCache() = default;

tyxGridCache::~tyxGridCache()
{
    // The recordset is closed first because dropTable removes only the table and leaves the handle
    // alone.
    closeSource();
    dropTable();
}

void tyxGridCache::closeSource()
{
    if (!open)
        return;
    theScratchDatabase().RecordsetClose(handle);
    open = false;
}

void tyxGridCache::dropTable()
{
    if (!tableName.isEmpty())
        theScratchDatabase().dropTable(tableName);
    // An empty name marks that there is no table, so a second call does nothing.
    tableName = tyxString();
}

bool tyxGridCache::createCacheTable()
{
    if (columns.empty()) {
        errorBox(nullptr, u"You did not add any columns to the grid", u"Grid contains no columns");
        return false;
    }
    closeSource();
    dropTable();
    tyxDatabaseCache& scratch = theScratchDatabase();
    tableName = tyxString(u"GridCacheDb") + nowStampMillis() + tyxString::fromInt(nextTableNumber());
    scratch.createTable(tableName);
    // A column added to the grid later has no field here until createCacheTable runs again.
    for (const tyxGridColumn& column : columns)
        scratch.addColumn(tableName, column.name, u"varchar", 100);
    return openCacheTable(tyxString(), true);
}

bool tyxGridCache::openCacheTable(const tyxString& orderBy, bool ascending)
{
    closeSource();
    resetView();
    tyxDatabaseCache& scratch = theScratchDatabase();
    if (scratch.RecordsetCreate(handle)) {
        for (const tyxGridFilter& filter : filters)
            scratch.RecordsetAddFilterColumn(handle, filter.column, filter.operatorText, filter.value, filter.flag1,
                                             filter.flag2);
        if (scratch.RecordsetOpen(handle, tableName, orderBy, ascending ? 1 : 0)) {
            open = true;
        } else {
            // The error text is fetched before the close, so it is the failed open that gets
            // reported.
            tyxString error;
            scratch.getLastError(error);
            scratch.RecordsetClose(handle);
            showErrorMessage(error, u"Database Error");
        }
    }
    if (open)
        repaint();
    return open;
}

std::int64_t tyxGridCache::getRowCount()
{
    std::int64_t count = 0;
    if (!open || !theScratchDatabase().RecordsetGetRecordCount(handle, count))
        return 0;
    return count;
}

std::int64_t tyxGridCache::addRow()
{
    if (!open)
        return 0;
    tyxDatabaseCache& scratch = theScratchDatabase();
    if (!scratch.RecordsetAddNew(handle))
        return -1;
    std::int64_t position = -1;
    scratch.RecordsetGetPosition(handle, position);
    // The new row becomes the selected one; no selection event is sent for it.
    if (position >= 0)
        selectedRow = position;
    repaint();
    return position;
}

bool tyxGridCache::saveRow()
{
    tyxString key;
    return open && theScratchDatabase().RecordsetUpdate(handle, key);
}

bool tyxGridCache::removeRow(std::int64_t row)
{
    tyxDatabaseCache& scratch = theScratchDatabase();
    return open && scratch.RecordsetMoveTo(handle, row) && scratch.RecordsetDelete(handle);
}

bool tyxGridCache::clearRows()
{
    return open && theScratchDatabase().RecordsetDeleteAll(handle);
}

bool tyxGridCache::setCellValue(std::int64_t row, const tyxString& column, const tyxString& value)
{
    tyxDatabaseCache& scratch = theScratchDatabase();
    // The checks run left to right: a closed grid never uses its handle, and only rows 0 to count
    // - 1 reach the move.
    if (!open || row < 0 || row >= getRowCount() || !scratch.RecordsetMoveTo(handle, row)
        || !scratch.RecordsetSetFieldValue(handle, column, value))
        return false;
    repaint();
    return true;
}

bool tyxGridCache::getCellValue(std::int64_t row, const tyxString& column, tyxString& out)
{
    // Emptied first, so a failed read does not leave the caller's previous text in place.
    out = tyxString();
    tyxDatabaseCache& scratch = theScratchDatabase();
    if (!open || row < 0 || row >= getRowCount() || !scratch.RecordsetMoveTo(handle, row))
        return false;
    return scratch.RecordsetGetFieldValue(handle, column, out) != 0;
}

bool tyxGridCache::openRowCursor(const std::vector<tyxString>& columnNames, tyxDatabaseCache::RowCursor& cursor)
{
    return open && theScratchDatabase().RecordsetOpenCursor(handle, columnNames, cursor) != 0;
}

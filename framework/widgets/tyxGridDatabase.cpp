/*
 * Shows one application-database table through a recordset handle that openTable creates and
 * closeSource releases. The database object is fetched anew in each operation and may be null, in
 * which case the grid acts as if it had no rows. openTable hands over the filters, the columns to
 * read and the DISTINCT clause before it opens the set, so later changes to them wait for the next
 * openTable. Cell and row operations position the shared recordset first and then act on its
 * current row.
 */
#include "framework/widgets/tyxGridDatabase.h"

#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"

tyxGridDatabase::tyxGridDatabase() = default;

tyxGridDatabase::~tyxGridDatabase()
{
    closeSource();
}

void tyxGridDatabase::closeSource()
{
    if (!open)
        return;
    // Without a database there is nothing to close, but the grid is still marked closed.
    if (IDatabase* db = theApplication().getDatabase())
        db->RecordsetClose(handle);
    open = false;
}

void tyxGridDatabase::closeTable()
{
    closeSource();
    resetView();
    repaint();
}

bool tyxGridDatabase::setDistinctClause(const tyxString& text)
{
    // Only stored here; a clause that is not empty also makes reload open the table again instead
    // of reordering it.
    distinct = text;
    return true;
}

bool tyxGridDatabase::openTable(const tyxString& tableName, const tyxString& orderBy, bool ascending)
{
    closeSource();
    resetView();
    IDatabase* db = theApplication().getDatabase();
    if (db && db->RecordsetCreate(handle)) {
        for (const tyxGridFilter& filter : filters)
            db->RecordsetAddFilterColumn(handle, filter.column, filter.operatorText, filter.value, filter.flag1,
                                         filter.flag2);
        // The set reads the grid's columns (and what it needs itself), not every column
        // of the table; a column asked for later is read then.
        std::vector<tyxString> names;
        names.reserve(columns.size());
        // Computed columns are left out because their texts come from the listener, not from a
        // table field.
        for (const tyxGridColumn& column : columns)
            if (column.type != tyxGridColumn::computed)
                names.push_back(column.name);
        db->RecordsetSetReadColumns(handle, names);
        db->RecordsetSetDistinctClause(handle, distinct);
        if (db->RecordsetOpen(handle, tableName, orderBy, ascending ? 1 : 0)) {
            open = true;
            // Stored only on success, so after a failed open a reload still names the last table
            // that opened. reload passes this very member as tableName, so it must not be cleared
            // earlier in the method.
            table = tableName;
        } else {
            tyxString error;
            db->getLastError(error);
            db->RecordsetClose(handle);
            showErrorMessage(error, u"Database Error");
        }
    }
    if (open)
        repaint();
    return open;
}

bool tyxGridDatabase::reload(const tyxString& orderBy, bool ascending)
{
    IDatabase* db = theApplication().getDatabase();
    // The open set is reordered in place: the count stays, only the window is read again.
    if (open && db && distinct.isEmpty() && db->RecordsetSetOrder(handle, orderBy, ascending ? 1 : 0)) {
        resetView();
        repaint();
        return true;
    }
    return openTable(table, orderBy, ascending);
}

std::int64_t tyxGridDatabase::getRowCount()
{
    std::int64_t count = 0;
    IDatabase* db = theApplication().getDatabase();
    if (!open || !db || !db->RecordsetGetRecordCount(handle, count))
        return 0;
    return count;
}

std::int64_t tyxGridDatabase::addRow()
{
    IDatabase* db = theApplication().getDatabase();
    if (!open || !db)
        return 0;
    if (!db->RecordsetAddNew(handle))
        return -1;
    std::int64_t position = -1;
    db->RecordsetGetPosition(handle, position);
    // The selection moves to the new row silently, without a selection event.
    if (position >= 0)
        selectedRow = position;
    repaint();
    return position;
}

bool tyxGridDatabase::saveRow()
{
    IDatabase* db = theApplication().getDatabase();
    // RecordsetUpdate fills both, but the grid has no use for them and reports only success or
    // failure.
    tyxString key, nativeId;
    return open && db && db->RecordsetUpdate(handle, key, nativeId);
}

bool tyxGridDatabase::removeRow(std::int64_t row)
{
    IDatabase* db = theApplication().getDatabase();
    return open && db && db->RecordsetMoveTo(handle, row) && db->RecordsetDelete(handle);
}

bool tyxGridDatabase::setCellValue(std::int64_t row, const tyxString& column, const tyxString& value)
{
    IDatabase* db = theApplication().getDatabase();
    // The range test comes before the move, so -1 for no selection is refused without disturbing
    // the recordset's position.
    if (!open || !db || row < 0 || row >= getRowCount() || !db->RecordsetMoveTo(handle, row)
        || !db->RecordsetSetFieldValue(handle, column, value))
        return false;
    repaint();
    return true;
}

bool tyxGridDatabase::getCellValue(std::int64_t row, const tyxString& column, tyxString& out)
{
    // A failed read thus gives an empty text, not whatever the caller passed in.
    out = u"";
    IDatabase* db = theApplication().getDatabase();
    if (!open || !db || row < 0 || row >= getRowCount() || !db->RecordsetMoveTo(handle, row))
        return false;
    return db->RecordsetGetFieldValue(handle, column, out) != 0;
}

// The state of one recordset: column lookup and window housekeeping.
#include "framework/database/RecordsetEntry.h"

void RecordsetEntry::addColumn(const ColumnInfo& column)
{
    columns.push_back(column);
    ++columnsVersion;
}

int RecordsetEntry::columnIndex(const tyxString& name) const
{
    // When two columns share a name, the lowest index wins.
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name.equalsIgnoreCase(name))
            return static_cast<int>(i);
    return -1;
}

bool RecordsetEntry::isOpenedForNewRows() const
{
    return selectText == u"NEWRECORDSET";
}

void RecordsetEntry::clearWindow()
{
    recycleRows(window);
}

CachedRow RecordsetEntry::takeSpareRow()
{
    if (spareRows.empty())
        return CachedRow();
    // Taken from the back, so no other spare row has to move.
    CachedRow row = std::move(spareRows.back());
    spareRows.pop_back();
    row.changed = 0;
    row.rowNumber = -1;
    return row;
}

void RecordsetEntry::recycleRows(std::vector<CachedRow>& rows)
{
    for (CachedRow& row : rows) {
        // The cap counts rows already spare: with 30 kept and 50 coming in, 20 are moved over and
        // the other 30 are destroyed by the clear below.
        if (spareRows.size() >= static_cast<std::size_t>(windowSize))
            break;
        spareRows.push_back(std::move(row));
    }
    rows.clear();
}

const std::vector<ColumnInfo>& RecordsetEntry::declaredColumns() const
{
    // Static because a reference is returned: the empty list must outlive the call.
    static const std::vector<ColumnInfo> none;
    return tableColumns ? *tableColumns : none;
}

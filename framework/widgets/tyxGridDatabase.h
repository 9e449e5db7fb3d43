#pragma once
#include "framework/widgets/tyxGrid.h"

// A grid over the rows of one table of the application database, read through the
// recordset layer with the grid's filters and an optional DISTINCT clause; not editable
// in place. The count is taken once, at open; a header sort reorders the open recordset
// (keeping the count) and resets the view.
//
// Paging: the layer reads the window next to the loaded one by seeking from its edge row,
// and the last window as the first of the reversed order, so a page near the end costs
// what a page at the start does. A seek is cheap only over an index that leads with the
// order column: a sort on an unindexed column makes every window a sort of the whole
// matching set. The empty order is newest update first (lastupdatedate, lastupdatetime,
// NativeID, all descending), which the table's lastupdatedate index serves.
//
// The set selects the grid's columns (with its keys and the order's columns), not every
// column of the table: a column read later that the grid does not show is added to the
// set and read for the loaded rows by their NativeID.
class tyxGridDatabase : public tyxGrid {
public:
    tyxGridDatabase();
    ~tyxGridDatabase() override;

    bool openTable(const tyxString& table, const tyxString& orderBy, bool ascending);
    // Closes the open table: the grid shows no rows until it opens one again.
    void closeTable();
    bool setDistinctClause(const tyxString& text);
    bool isOpen() const { return open; }
    int getHandle() const { return handle; }

    std::int64_t getRowCount() override;
    std::int64_t addRow() override;
    bool saveRow() override;
    bool reload(const tyxString& orderBy, bool ascending) override;
    bool isEditable() override { return false; }
    bool removeRow(std::int64_t row) override;
    bool clearRows() override { return true; }
    bool setCellValue(std::int64_t row, const tyxString& column, const tyxString& value) override;
    bool getCellValue(std::int64_t row, const tyxString& column, tyxString& out) override;

private:
    void closeSource();

    int handle = 0;
    bool open = false;
    tyxString table;
    tyxString distinct;
};

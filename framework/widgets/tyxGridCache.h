#pragma once
#include "framework/database/tyxDatabaseCache.h"
#include "framework/widgets/tyxGrid.h"

#include <vector>

// A grid over a private table of the scratch database, one text column per grid column;
// rows are added with addRow and filled with setCellText. Each createCacheTable makes a
// fresh table and drops the one made before; the last one goes with the grid.
class tyxGridCache : public tyxGrid {
public:
    tyxGridCache();
    ~tyxGridCache() override;

    bool createCacheTable();
    bool openCacheTable(const tyxString& orderBy, bool ascending);
    const tyxString& getCacheTableName() const { return tableName; }
    bool isOpen() const { return open; }
    // Every row in the grid's order, the columns named (edits included), by one statement:
    // for reading all rows, where getCellValue would look each row up by itself.
    bool openRowCursor(const std::vector<tyxString>& columnNames, tyxDatabaseCache::RowCursor& cursor);

    std::int64_t getRowCount() override;
    std::int64_t addRow() override;
    bool saveRow() override;
    bool reload(const tyxString& orderBy, bool ascending) override { return openCacheTable(orderBy, ascending); }
    bool isEditable() override { return true; }
    bool removeRow(std::int64_t row) override;
    bool clearRows() override;
    bool setCellValue(std::int64_t row, const tyxString& column, const tyxString& value) override;
    bool getCellValue(std::int64_t row, const tyxString& column, tyxString& out) override;

private:
    void closeSource();
    void dropTable();

    int handle = 0;
    bool open = false;
    tyxString tableName;
};

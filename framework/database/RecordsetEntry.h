#pragma once
#include "framework/core/tyxString.h"
#include "framework/database/CachedRow.h"
#include "framework/database/ColumnInfo.h"
#include "framework/database/RecordsetFilter.h"
#include "framework/database/SqlParameter.h"
#include "framework/database/tyxStringPair.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

// The state of one recordset of the handle API. The scratch database keeps the same type
// and uses its spool fields.
//
// States: created (closed; filters and DISTINCT may be set) -> open (reading: position and
// window) or open for new rows -> new-row mode between add-new and the write of that row
// -> closed and removed from the table.
struct RecordsetEntry {
    // Rows held in memory at once: a window of consecutive rows of the query.
    static constexpr std::int64_t windowSize = 50;

    // Appends a column description to the column list.
    void addColumn(const ColumnInfo& column);
    // Index of the column in the column list (ignoring case), -1 when it has none.
    int columnIndex(const tyxString& name) const;
    bool isOpenedForNewRows() const;
    // The table's columns (empty before an open).
    const std::vector<ColumnInfo>& declaredColumns() const;
    // Drops the window's rows, kept aside for the next window to fill.
    void clearWindow();
    // A row for a window being read: a dropped one (values still sized, storage kept) or
    // a new one; its flags and number are reset, its values are to be overwritten.
    CachedRow takeSpareRow();
    // Keeps rows (emptying the vector) for takeSpareRow, at most a window's worth.
    void recycleRows(std::vector<CachedRow>& rows);

    int handle = 0;
    // 1 after a successful open or open-new; filters and DISTINCT only while 0.
    int open = 0;
    // 1 while a DISTINCT clause is set: every write is refused.
    int readOnly = 0;
    // Matching rows, counted at open (or the short first window), lowered by the deletes made through
    // this recordset; 0 for a set opened for new rows.
    std::int64_t rowCount = 0;
    // Index of the current row, from 0.
    std::int64_t position = 0;
    // Row index of the first row of the window.
    std::int64_t windowStart = 0;
    tyxString table;
    // ORDER BY column list, checked against the table's columns; empty means
    // "lastupdatetime" descending.
    tyxString orderColumn;
    int ascending = 0;
    // Column list of SELECT DISTINCT, trimmed and checked; empty when not set.
    tyxString distinct;
    std::vector<RecordsetFilter> filters;
    // Why the latest refused filter was refused; while set, an open fails with it, so a
    // caller that overlooked the refusal never reads (or deletes) the unfiltered table.
    // Cleared with the filters.
    tyxString refusedFilter;
    // The columns of the last page read, or of the table for a set opened for new rows.
    std::vector<ColumnInfo> columns;
    // Raised whenever columns is cleared or grows: a column index kept by a reader holds
    // while it stays.
    std::uint64_t columnsVersion = 0;
    // The table's own columns, read at open: what filter, order and distinct columns are
    // checked against, and which columns are numeric. Shared with the database's listing.
    std::shared_ptr<const std::vector<ColumnInfo>> tableColumns;
    // The loaded rows, in order, at most windowSize.
    std::vector<CachedRow> window;
    // Rows of dropped windows, for the next window's values.
    std::vector<CachedRow> spareRows;
    // The columns a reader asked for (RecordsetSetReadColumns); empty selects every column.
    // Otherwise the set selects NativeID, tyxuid and the order's columns besides, and a
    // column read later that is not selected is added here.
    std::vector<tyxString> readColumns;
    // Column and value pairs of the new row being built.
    std::vector<tyxStringPair> pendingValues;
    // 1 when the new row has values not yet written.
    int changed = 0;
    // 1 between add-new and the write of that row.
    int newRow = 0;
    // "SELECT <columns> FROM <table> [WHERE ...]" without order and paging, or
    // "NEWRECORDSET" for a set opened for new rows; selectParameters are its values.
    tyxString selectText;
    SqlParameters selectParameters;
    // " FROM <table> [WHERE ...]": selectText without its column list.
    tyxString fromText;
    // 1 when selectText ends in a WHERE clause (a seek then adds its condition with AND).
    int selectHasWhere = 0;

    // The statement texts of the keyset seeks, built once per shape for the order and the
    // select they were made for (dropped when either changes).
    struct SeekSegment {
        // The SELECT with its seek condition and order, without paging.
        tyxString text;
        // text with the paging of a whole window.
        tyxString fullText;
        // How many times the edge row's NativeID is bound after selectParameters.
        std::size_t edgeParameters = 0;
    };
    struct SeekShape {
        int direction = 0;
        // Bit i: the edge row's order key i is NULL.
        std::uint32_t nullMask = 0;
        std::vector<SeekSegment> segments;
    };
    std::vector<SeekShape> seekShapes;
    // The statement texts of first windows, for the order and select they were made for.
    struct FirstWindowText {
        tyxString order;
        int ascending = 0;
        tyxString select;
        tyxString text;
    };
    std::vector<FirstWindowText> firstWindowTexts;
    tyxString seekShapesOrder;
    int seekShapesAscending = 0;
    tyxString seekShapesSelect;

    // Scratch database only: the spool file of row keys and its path.
    std::FILE* spoolFile = nullptr;
    tyxString spoolPath;
};

#pragma once
#include "framework/core/tyxString.h"
#include "framework/database/RecordsetEntry.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// The scratch database: a private SQLite file in which grids keep rows they build or edit
// themselves, with a recordset interface keyed by integer handles (parallel to the main
// database's). A recordset runs one filtered SELECT, writes only the keys of its rows to
// a spool file of 128-byte records (SpoolRecord), and re-reads whole rows by key when a
// caller asks for a column, keeping at most 30 consecutive rows loaded.
//
// Guarantees:
// - every instance has a database file of its own, with a unique name in the private
//   temporary folder, so instances never lock each other out and each sees only its own
//   tables; the file and every spool file are removed when the object goes, so nothing
//   outlives it (its whole life is also one transaction, rolled back at the end);
// - values are bound; table and column names are quoted as identifiers, and filter and
//   order columns must be columns of the table, filter operators from the fixed list;
// - after a delete the loaded rows are dropped, so every position shows the row now
//   stored there.
//
// States of the object: constructed and open with a transaction begun (or not open when
// the file could not be made: every SQL operation then returns 0) -> used -> destroyed
// (recordsets closed, transaction rolled back, connection closed, file removed).
// States of a recordset: created (filters may be added) -> open after RecordsetOpen (rows
// read, changed, added, deleted) -> removed by RecordsetClose. A spool record goes from
// new or clean to modified (a value set) and back to clean when RecordsetUpdate writes it.
//
// Results are 1 (done) or 0 (not done); a handle that names no recordset gives 0; SQL
// failures leave SQLite's message in the last error. Nothing throws or shows a message.
class tyxDatabaseCache {
public:
    // Rows loaded at most per recordset.
    static constexpr std::size_t loadedRowLimit = 30;

    tyxDatabaseCache();
    virtual ~tyxDatabaseCache();
    tyxDatabaseCache(const tyxDatabaseCache&) = delete;
    tyxDatabaseCache& operator=(const tyxDatabaseCache&) = delete;

    int isOpen() const { return m_open; }
    // This instance's database file (UTF-16); empty when none could be made.
    tyxString getFilePath() const { return m_filePath; }
    // Where spool files go; empty disables recordsets.
    tyxString getTemporaryFolder() const { return m_temporaryFolder; }

    // --- Tables -------------------------------------------------------------------------
    // The standard text columns (tyxuid, lastupdatedate, lastupdatetime, updatedatetime,
    // locationid, isactive, CreatedDate) and the indexes table_tyxuid (unique) and
    // table_lastupdatedate.
    int createTable(const tyxString& table);
    // Drops the table and its indexes; 1 also when there is no such table. Refused while
    // a recordset has it open.
    int dropTable(const tyxString& table);
    // type "varchar" (length above 0) or "decimal" (decimal(30,2)), ignoring case.
    int addColumn(const tyxString& table, const tyxString& column, const tyxString& type, int length);
    // The grid's form: display width, five numbers and a default text are not used.
    int addColumn(const tyxString& table, const tyxString& column, const tyxString& type, int displayWidth,
                  int length, int n1 = 0, int n2 = 0, int n3 = 0, int n4 = 0, int n5 = 0,
                  const tyxString& defaultText = tyxString());
    int createIndex(const tyxString& table, const tyxString& column, int unique);
    // Runs the system's own SQL text (several statements separated by ";").
    int executeSql(const tyxString& sql);
    // Copies the last error into out; 1 always.
    int getLastError(tyxString& out) const;

    // --- Recordsets ----------------------------------------------------------------------
    // Handles come from one counter shared by every instance, apart from the main
    // database's.
    int RecordsetCreate(int& handle);
    // Before opening only. The options are kept with the filter and not used here. After
    // a refused filter every open fails with its error until RecordsetClearFilters.
    int RecordsetAddFilterColumn(int handle, const tyxString& column, const tyxString& operatorText,
                                 const tyxString& value, int option = 0, int isExpression = 0);
    // Before opening only: drops the filters and a refusal with them.
    int RecordsetClearFilters(int handle);
    // Runs the SELECT (order column empty, or a column of the table) and spools the keys.
    // The recordset then stands on its last row (row 0 when it has none).
    int RecordsetOpen(int handle, const tyxString& table, const tyxString& orderColumn, int ascending);
    int RecordsetGetRecordCount(int handle, std::int64_t& count);
    int RecordsetGetPosition(int handle, std::int64_t& position);
    int RecordsetMoveTo(int handle, std::int64_t row);
    // The order is fixed by RecordsetOpen: 1 when the recordset is open, nothing changes.
    int RecordsetSetOrder(int handle, const tyxString& column, int ascending, int unused = 0);
    int RecordsetGetFieldValue(int handle, const tyxString& column, tyxString& out);
    // Refuses tyxuid; marks the row modified.
    int RecordsetSetFieldValue(int handle, const tyxString& column, const tyxString& value);
    // Appends an empty row to the spool and makes it current; it reaches the table at the
    // first RecordsetUpdate after a value was set.
    int RecordsetAddNew(int handle);
    // Writes the current row back (insert or update); outKey is the row's key, empty when
    // nothing had to be written.
    int RecordsetUpdate(int handle, tyxString& outKey);
    // Deletes the current row from the table and the spool; the position then names the
    // row that followed.
    int RecordsetDelete(int handle);
    // Deletes every row of the recordset from the table; the position becomes -1.
    int RecordsetDeleteAll(int handle);
    // Finds nothing, as the main database's: always 0.
    int RecordsetFindFirst(int handle, const tyxString& column, const tyxString& value);
    // Closes and removes the spool file and frees the handle.
    int RecordsetClose(int handle);

    // The row numbers now loaded for a recordset, in order (empty for an unknown handle).
    std::vector<std::int64_t> loadedRowNumbers(int handle) const;

    // Every row of an open recordset read once by one statement, for a caller that walks all
    // of them (a grid handed to a writer) instead of one look-up per row. Close it (or let it
    // go) before the table is dropped or the scratch database goes.
    class RowCursor {
    public:
        RowCursor() = default;
        ~RowCursor();
        RowCursor(const RowCursor&) = delete;
        RowCursor& operator=(const RowCursor&) = delete;

        // The next row's values of the columns asked for, trimmed as the recordset gives them;
        // false after the last row or at an error (getError() then says which).
        bool next(std::vector<tyxString>& values);
        const tyxString& getError() const { return error; }
        void close();

    private:
        friend class tyxDatabaseCache;
        sqlite3_stmt* statement = nullptr;
        sqlite3* database = nullptr;
        std::vector<int> indexes;
        tyxString error;
    };
    // Opens cursor over the recordset's rows in the order of its SELECT (filters and order
    // kept), after writing back loaded rows that hold values not yet stored. A column that is
    // not the table's is refused with the last error set.
    int RecordsetOpenCursor(int handle, const std::vector<tyxString>& columns, RowCursor& cursor);

private:
    int openCacheFile();
    RecordsetEntry* findRecordset(int handle);
    const RecordsetEntry* findRecordset(int handle) const;
    // The recordset when it is open (its spool file exists), else nullptr.
    RecordsetEntry* findOpenRecordset(int handle);
    // sqlite3_exec of a text; on failure SQLite's message becomes the last error.
    int runScript(const tyxString& sql);
    // One statement with text values bound in order; kept prepared by its text, since a
    // grid's rows are inserted and updated by the same few texts.
    int runStatement(const tyxString& sql, const std::vector<tyxString>& values);
    int runPrepared(const std::string& sql, const std::vector<tyxString>& values);
    void finalizePreparedStatements();
    // The table's column names in table order; empty when it has none.
    std::vector<tyxString> getColumnNames(const tyxString& table);
    // The filters as a condition (without WHERE) and its values; false with the last error
    // set when a column is not one of the table's.
    bool buildWhereClause(const std::vector<RecordsetFilter>& filters, const std::vector<tyxString>& tableColumns,
                          tyxString& condition, std::vector<tyxString>& values);
    bool buildSelect(RecordsetEntry& entry, const tyxString& table, const tyxString& orderColumn, int ascending);
    int runSpoolQuery(RecordsetEntry& entry);
    int appendSpoolRecord(RecordsetEntry& entry, const tyxString& key);
    int ensureRowLoaded(RecordsetEntry& entry, std::int64_t row);
    CachedRow* findLoadedRow(RecordsetEntry& entry);
    bool loadRow(RecordsetEntry& entry, std::int64_t row, CachedRow& out);
    // Every column of the row with that key, by the entry's column list.
    bool selectByUid(RecordsetEntry& entry, const tyxString& key, std::vector<tyxString>& values);
    // Writes a loaded row whose spool record is marked modified (insert for a new row,
    // else update by key) and clears the mark; 1 when there was nothing to write.
    int insertOrUpdateLoaded(RecordsetEntry& entry, CachedRow& row, tyxString& outKey);
    // The same for every loaded row, before the loaded rows are dropped.
    void writeBackLoadedRows(RecordsetEntry& entry);
    int insertRow(RecordsetEntry& entry, const CachedRow& row, tyxString& newKey);
    int updateRow(RecordsetEntry& entry, const CachedRow& row);
    int requery(RecordsetEntry& entry);
    void closeSpool(RecordsetEntry& entry);

    // The open scratch file; null while closed.
    sqlite3* m_database = nullptr;
    // The private temporary folder (UTF-16, no trailing "/"); empty when there is none.
    tyxString m_temporaryFolder;
    // This instance's database file; removed by the destructor.
    tyxString m_filePath;
    // 1 after the file was opened; every SQL operation tests it.
    int m_open = 0;
    tyxString m_lastError;
    // Counts the keys made for new rows; 0 at start.
    std::uint64_t m_keyCounter = 0;
    // One slot per created recordset, in creation order.
    std::vector<RecordsetEntry> m_recordsets;
    // runStatement's statements by their UTF-8 text; all finalized when a table is dropped
    // (the names of grid tables are never used again) and with the connection.
    std::map<std::string, sqlite3_stmt*> m_preparedStatements;
    // The INSERT text of each recordset's rows (UTF-8) and the columns it binds after the
    // standard ones, made again when the recordset's table or column list changes.
    struct InsertText {
        tyxString table;
        std::size_t columnCount = 0;
        std::string sql;
        std::vector<std::size_t> valueColumns;
    };
    std::map<int, InsertText> m_insertTexts;
};

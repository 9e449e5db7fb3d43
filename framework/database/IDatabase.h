#pragma once
#include "framework/core/tyxString.h"
#include "framework/database/ColumnInfo.h"
#include "framework/database/LocationRecord.h"
#include "framework/database/RecordsetEntry.h"
#include "framework/database/RecordsetFilter.h"
#include "framework/database/SqlParameter.h"
#include "framework/database/tyxStringPair.h"

#include <cstdint>
#include <functional>
#include <vector>

class NativeConnection;

// The one interface through which the system reaches its data. Record classes, grids,
// reports and screens call its virtual operations for SQL, schema and transactions, and
// its recordset API (integer handles, below) for reading and writing rows.
//
// Guarantees:
// - every value reaches SQL as a bound parameter; what a caller passes as an operator, an
//   order, distinct or filter column is checked first (operators against a fixed list,
//   columns against the table's own columns) and refused with a clear last error;
// - results are 1 for success and 0 for failure; a failure keeps its reason in the last
//   error until the next failure (no success clears it); nothing throws.
//
// Database types: 1001 SQLite file (dialect 4), 1002 MariaDB server (dialect 3) and 1003
// database server (SQL Server, dialect 1); both server kinds go through ODBC.
class IDatabase {
public:
    static constexpr int typeSqlite = 1001;
    static constexpr int typeMariaDb = 1002;
    static constexpr int typeOdbc = 1003;
    // The kinds reached through the ODBC connection.
    static constexpr bool isServerType(int type) { return type == typeMariaDb || type == typeOdbc; }
    // The company and location table that the layer itself keeps.
    static constexpr const char16_t* locationTable = u"system_locations_table1234";

    IDatabase();
    virtual ~IDatabase();
    IDatabase(const IDatabase&) = delete;
    IDatabase& operator=(const IDatabase&) = delete;

    int getDatabaseType() const { return m_databaseType; }
    int getDialect() const { return m_dialect; }
    // Copies the last error into out; returns 1.
    int getLastError(tyxString& out) const;
    tyxString getDatabaseName() const { return m_databaseName; }
    tyxString getTemporaryFolder() const { return m_temporaryFolder; }
    // Recordsets can only be created while it is not empty.
    void setTemporaryFolder(const tyxString& folder) { m_temporaryFolder = folder; }

    // --- Connection -----------------------------------------------------------------
    // Stores the type and derives the dialect; a type outside the three keeps the dialect.
    virtual void setDatabaseType(int type) = 0;
    virtual int createDatabase(const tyxString& databaseName, const tyxString& driver, const tyxString& server,
                               const tyxString& port, const tyxString& userName, const tyxString& password,
                               int windowsAuthentication) = 0;
    virtual int connect(const tyxString& databaseName, const tyxString& driver, const tyxString& server,
                        const tyxString& port, const tyxString& userName, const tyxString& password,
                        int windowsAuthentication) = 0;
    // A SQLite file path (1001) or a whole ODBC connection string (1002, 1003).
    virtual int openDatabaseFile(const tyxString& pathOrConnectionString) = 0;
    virtual int disconnect() = 0;
    virtual int isConnected() const = 0;
    // The SQLite handle (1001), the ODBCConnection (1002, 1003), else null.
    virtual void* getNativeHandle() const = 0;
    // What ReadOnlyCursor::execute takes, with getDatabaseType.
    virtual NativeConnection* getNativeConnection() = 0;
    // "LEN" in dialect 1, "CHAR_LENGTH" in dialect 3 (MariaDB's LENGTH counts bytes), else
    // "LENGTH".
    virtual tyxString getLengthFunctionName() const = 0;
    // The SELECT that returns only the first row of "SELECT <columns> <rest>": "SELECT TOP 1
    // <columns> <rest>" in dialect 1, "SELECT <columns> <rest> LIMIT 1" in the others. rest
    // starts with FROM and holds any WHERE and ORDER BY; its values stay bound parameters.
    virtual tyxString getFirstRowOnlySelect(const tyxString& columns, const tyxString& rest) const = 0;
    // An expression joining the texts of the given expressions: "a + b" in dialect 1,
    // "a || b" in the others (MariaDB's session reads || as joining, PIPES_AS_CONCAT).
    virtual tyxString getConcatenation(const std::vector<tyxString>& parts) const = 0;

    // --- Schema ---------------------------------------------------------------------
    // The standard columns and the indexes tableName_tyxuid (unique) and
    // tableName_lastupdatedate; 0 when the table exists.
    virtual int createTable(const tyxString& table) = 0;
    // type "varchar" (length above 0) or "decimal" (decimal(30,2)), ignoring case; the
    // display width, the five numbers and the default text are not used.
    virtual int addColumn(const tyxString& table, const tyxString& column, const tyxString& type,
                          int displayWidth, int length, int n1 = 0, int n2 = 0, int n3 = 0, int n4 = 0,
                          int n5 = 0, const tyxString& defaultText = tyxString()) = 0;
    virtual int createIndex(const tyxString& table, const tyxString& column, int unique) = 0;
    // A plain index over several columns in their order, named table_column1_column2...,
    // made when missing: a lookup by the first that reads only the others is answered
    // from the index alone. Column names come from the program, never from input.
    virtual int createIndexOnColumns(const tyxString& table, const std::vector<tyxString>& columns) = 0;
    // One own column for createTableWithColumns: type and length as addColumn takes them.
    struct ColumnSpec {
        tyxString name;
        tyxString type;
        int length = 0;
    };
    // createTable, then addColumn for each column (so on an existing table only what is
    // missing is added). A back end may make a table that does not exist yet with all its
    // columns in one statement; the table is the same. 1 when the table exists afterwards.
    virtual int createTableWithColumns(const tyxString& table, const std::vector<ColumnSpec>& columns);
    virtual std::vector<tyxString> getTableNames() = 0;
    virtual std::vector<ColumnInfo> getColumnNames(const tyxString& table) = 0;
    // Writes the text dump of every table into a new file (never over an existing one).
    virtual int exportTableAsText(const tyxString& filePath) = 0;
    // Copies to another database: not provided; each returns 0 and changes nothing.
    virtual int exportToSqlServer(const tyxString& connectionString, const tyxString& databaseName);
    virtual int exportToDb2(const tyxString& connectionString, const tyxString& databaseName);
    virtual int exportToMariaDb(const tyxString& server, const tyxString& port, const tyxString& databaseName,
                                const tyxString& userName, const tyxString& password);
    virtual int exportToSqliteFile(const tyxString& databaseName);
    int exportToSqlite(const tyxString& databaseName) { return exportToSqliteFile(databaseName); }
    // The layer's step after a rebuild or the creation of the missing tables; the base does
    // nothing and returns 0.
    virtual int afterSchemaCreated();
    // Empty operations the shell calls around a backup; each returns 0.
    virtual int backupTo(const tyxString& drive);
    virtual int exportSchemaScript(const tyxString& filePath);

    // --- Rows, statements and transactions --------------------------------------------
    // Runs one statement that returns no rows (several, separated by ";", when it has no
    // parameters). An UPDATE or DELETE that matches no row succeeds.
    virtual int executeSql(const tyxString& sql, const SqlParameters& parameters = {}) = 0;
    // Rows changed by the latest successful executeSql; -1 when the back end cannot tell.
    virtual std::int64_t getLastChangeCount() const = 0;
    virtual int beginTransaction() = 0;
    virtual int commitTransaction() = 0;
    virtual int rollbackTransaction() = 0;
    // 1 when the last failure was the server choosing this transaction as a deadlock's
    // victim, or a lock wait that ran out: the server has rolled the transaction back, and
    // the same work begun again normally goes through.
    virtual int lastErrorWasLockConflict() const;
    // Several reads that must see one state of the data (a header and its lines): 1 when a
    // read transaction was begun, which endReadTransaction ends; 0 when a transaction is
    // open already (the reads join it) or none could be begun (each read then stands on
    // its own). Nothing is written inside one.
    virtual int beginReadTransaction();
    virtual void endReadTransaction();
    // The updatedatetime the latest insertRow or updateRow wrote (17 digits); empty when
    // the back end does not tell.
    virtual tyxString getLastWriteStamp() const;
    // 1 when a row has every column equal to its value (plain equality) and, unless one
    // of the columns is isactive, isactive other than 'N'.
    virtual int selectActive(const tyxString& table, const std::vector<tyxString>& columns,
                             const std::vector<tyxString>& values) = 0;
    // Reads the row with that key into the values of fields (by column name).
    virtual int selectByUid(const tyxString& table, const tyxString& key, std::vector<tyxStringPair>& fields) = 0;
    // Reads with one statement (no count, no window) the rows matching the filters, which
    // are checked and compared as a recordset's (only rows whose isActive is not 'N' unless
    // a filter names isActive), in the order of orderColumn (empty: the one updated last
    // first), at most rowLimit of them (0: all). Each row holds the values of columns in
    // their order, trimmed, NULL as empty; a column the table lacks is not read, its value
    // stays empty and present (when given) holds 0 for it. 1 when the statement ran, rows
    // or none; 0 with the last error.
    virtual int selectRows(const tyxString& table, const std::vector<RecordsetFilter>& filters,
                           const std::vector<tyxString>& columns, const tyxString& orderColumn, int ascending,
                           std::int64_t rowLimit, std::vector<std::vector<tyxString>>& rows,
                           std::vector<std::uint8_t>* present = nullptr) = 0;
    // The same read, handing the values over as they come instead of collecting them:
    // visit(row, column, text, length) for each column read (column indexes columns; text
    // is trimmed and ends with a 0 after length characters; NULL gives length 0). present
    // is filled before the first value.
    using RowVisitor = std::function<void(std::size_t row, std::size_t column, const char16_t* text, std::size_t length)>;
    // As ascending: the rows in whatever order the database meets them (orderColumn is then
    // ignored), for a read that only asks which rows there are; no row limit goes with it.
    static constexpr int unordered = -1;
    virtual int visitRows(const tyxString& table, const std::vector<RecordsetFilter>& filters,
                          const std::vector<tyxString>& columns, const tyxString& orderColumn, int ascending,
                          std::int64_t rowLimit, std::vector<std::uint8_t>& present, const RowVisitor& visit) = 0;
    // The number of rows selectRows would read without a limit; 1 when counted.
    virtual int countRows(const tyxString& table, const std::vector<RecordsetFilter>& filters,
                          std::int64_t& count) = 0;
    // On SQLite an index on the column declared COLLATE NOCASE (table_column_nocase), which
    // serves the case-ignoring equalities and patterns, with lastupdatetime after it so that
    // the default order comes from the index; made when missing. Servers compare with
    // UPPER and get none. 1 when the index exists afterwards.
    virtual int createCaseIgnoringIndex(const tyxString& table, const tyxString& column) = 0;
    // Inserts one row with a new key and the standard columns; the handle's column list
    // decides which values are written as numbers.
    virtual int insertRow(int handle, const tyxString& table, const std::vector<tyxStringPair>& fields,
                          tyxString& outKey, tyxString& outNativeId) = 0;
    // Rewrites the write stamps and the given fields of the row with that key.
    virtual int updateRow(int handle, const tyxString& table, const tyxString& key,
                          const std::vector<tyxStringPair>& fields) = 0;
    virtual int deleteByUid(const tyxString& table, const tyxString& key) = 0;
    // Deletes the rows of one page of the recordset's query.
    virtual int deleteRecords(int handle, std::int64_t firstRow, std::int64_t rowCount) = 0;

    // --- Recordset back end ---------------------------------------------------------------
    virtual int openRecordset(int handle, const tyxString& table, const std::vector<RecordsetFilter>& conditions,
                              const tyxString& orderColumn, int ascending, std::int64_t firstRow,
                              std::int64_t rowCount) = 0;
    virtual int openNewRecordset(int handle, const tyxString& table) = 0;
    virtual int fetchPage(int handle, std::int64_t firstRow, std::int64_t rowCount) = 0;
    // Keyset paging: replaces the loaded window with the one after it (seekAfter), before
    // it (seekBefore) or the last one of the set (seekLast), found by seeking from the
    // window's edge row instead of counting past every earlier row. 0 when the set cannot
    // seek (DISTINCT, no NativeID, the edge row gone): the caller then pages by OFFSET.
    static constexpr int seekAfter = 1;
    static constexpr int seekBefore = -1;
    static constexpr int seekLast = 2;
    virtual int fetchSeekPage(int handle, int direction);
    // A set that selects only some columns: adds a column of the table to its select and
    // reads its values for the loaded window; the column's index in the set's column
    // list, or -1 when the table lacks it (or the set cannot add it).
    virtual int addReadColumn(int handle, const tyxString& column);
    // After an order change of a set that selects only some columns: the select gets the
    // new order's columns.
    virtual void reselectColumns(int handle);

    // --- Company record ---------------------------------------------------------------
    // Writes the first row of the location table (inserting it when there is none).
    int saveLocation(const LocationRecord& record);
    // Fills the record from that row, or empties every field when there is none; 1 always.
    // tableRead (when given) tells whether the table could be read at all.
    int loadLocation(LocationRecord& record, bool* tableRead = nullptr);

    // --- Recordsets ------------------------------------------------------------------
    // Calling order: create; optionally add filters and set DISTINCT; open (or open-new);
    // move and read, or add-new, set values and update; close. The caller owns the handle
    // and closes it on every path. A handle that names no recordset gives 0 everywhere.
    //
    // A recordset holds a window of at most 50 consecutive rows, reloaded when the current
    // row leaves it. Values set on the current row are written (only the columns set) when
    // the row is left: by a move, a requery, an order change or close.
    int RecordsetCreate(int& handle);
    // Before opening only (afterwards a misuse box and 0). The operator must be one of
    // "=", "<>", "<", ">", "<=", ">=", "contains", "startsWith", "endsWith", "%". On text
    // columns both sides compare upper-cased; "<>" also matches NULL. With isExpression the
    // value names a column of the same table instead of a value.
    // A refused filter (an unknown operator here, an unknown column at open) makes every
    // open of the set fail with that error until RecordsetClearFilters.
    int RecordsetAddFilterColumn(int handle, const tyxString& column, const tyxString& operatorText,
                                 const tyxString& value, int option = 0, int isExpression = 0);
    // Before opening only. Drops every filter, and a refusal with them.
    int RecordsetClearFilters(int handle);
    // Before opening only. The columns the caller reads: the set selects those the table
    // has, with NativeID, tyxuid and the order's columns, instead of every column. A column
    // of the table read or set later is added to them and read for the loaded window by
    // NativeID. An empty list (the default) selects every column.
    int RecordsetSetReadColumns(int handle, const std::vector<tyxString>& columns);
    // Before opening only. Makes the set read-only and orders it by these columns.
    int RecordsetSetDistinctClause(int handle, const tyxString& columns);
    // Loads the first window and counts the matching rows (a first window that comes back
    // short is the count, so only a full one costs a count query; on SQLite a set with a
    // "contains" or "endsWith" filter is counted first, and its first window walks the
    // order's index only when many rows match); row 0 is current. Unless a
    // filter names isActive, only rows whose isActive is not 'N' are seen. An empty order
    // column means newest update first: lastupdatedate, lastupdatetime, NativeID, all
    // descending.
    int RecordsetOpen(int handle, const tyxString& table, const tyxString& orderColumn, int ascending);
    // Opens an empty set with the table's columns, for inserting rows.
    int RecordsetOpenNew(int handle, const tyxString& table);
    int RecordsetGetRecordCount(int handle, std::int64_t& count);
    int RecordsetGetPosition(int handle, std::int64_t& position);
    int RecordsetMoveFirst(int handle);
    int RecordsetMoveNext(int handle);
    int RecordsetMoveTo(int handle, std::int64_t row);
    // Loads the window holding the row without making it current: a window next to the
    // loaded one, or the last one, is read by seeking from its edge row (same filters,
    // same order, ties broken by NativeID, NULLs where the order puts them), so it costs
    // what the first window does; a far jump and DISTINCT sets read by OFFSET. The moves
    // and reads use it for their own windows. 0 for an unknown, unopened or
    // out-of-range row.
    int RecordsetSeekWindow(int handle, std::int64_t row);
    // The text of the column in the current row (in new-row mode the pending value); 0 and
    // out unchanged when there is no such column or no current row.
    int RecordsetGetFieldValue(int handle, const tyxString& column, tyxString& out);
    int RecordsetGetFieldValueAsDouble(int handle, const tyxString& column, double& out);
    // For a reader that asks for many cells (a table's paint): the index of a column in the
    // set's row values, found ignoring case, a column of the table not yet read being added
    // as RecordsetGetFieldValue adds it; -1 when there is none. An index holds while
    // RecordsetColumnsVersion gives the same number.
    int RecordsetColumnIndex(int handle, const tyxString& column);
    std::uint64_t RecordsetColumnsVersion(int handle);
    // Moves to the row as RecordsetMoveTo does and gives its values (by RecordsetColumnIndex),
    // valid until the next call on the set; nullptr when the row cannot be read.
    const std::vector<tyxString>* RecordsetRowValues(int handle, std::int64_t row);
    int RecordsetGetFieldValueAsLong(int handle, const tyxString& column, long& out);
    int RecordsetAddNew(int handle);
    // Refuses tyxuid and NativeID, which the layer makes. A value handed over as it goes
    // out of use is moved in, not copied.
    int RecordsetSetFieldValue(int handle, const tyxString& column, tyxString value);
    // Inserts the new row, or writes the changed columns of the current row; gives the
    // row's key and NativeID.
    int RecordsetUpdate(int handle, tyxString& outKey, tyxString& outNativeId);
    // Deletes the current row from the table, lowers the row count and rereads.
    int RecordsetDelete(int handle);
    // Deletes every matching row from the table, lowers the row count and rereads.
    int RecordsetDeleteAll(int handle);
    int RecordsetSetOrder(int handle, const tyxString& column, int ascending, int unused = 0);
    // Writes pending changes and rereads the first window; the row count is not counted
    // again.
    int RecordsetRequery(int handle);
    // Finds nothing: a search over the rows of a set is not provided.
    int RecordsetFindFirst(int handle, const tyxString& column, const tyxString& value);
    // Writes pending changes and frees the handle.
    int RecordsetClose(int handle);

protected:
    RecordsetEntry* findRecordset(int handle);
    // Closes every recordset, the last created first, writing what is pending.
    void closeAllRecordsets();
    void setLastError(const tyxString& text) { m_lastError = text; }
    // The misuse box of the recordset API: through the core message hook, and always in
    // the last error.
    void reportMisuse(const tyxString& text);

    // 1001, 1002 or 1003; every operation branches on it.
    int m_databaseType = typeSqlite;
    // 4, 3 or 1.
    int m_dialect = 4;
    // Always 1: changed rows are written before a recordset's window moves.
    int m_flushBeforeMoving = 1;
    // The system's temporary folder (UTF-16); empty disables recordsets.
    tyxString m_temporaryFolder;
    // The SQLite file path, or the server database name after a server connect.
    tyxString m_databaseName;
    // Text of the latest failure; kept until the next failure.
    tyxString m_lastError;
    // The recordset table, in creation order; found by handle.
    std::vector<RecordsetEntry> m_recordsets;

private:
    // The recordset when it is open, else nullptr.
    RecordsetEntry* findOpenRecordset(int handle);
    // The recordset when it is open and may be changed, else nullptr (a read-only one also
    // sets the last error).
    RecordsetEntry* findWritableRecordset(int handle);
    int loadWindow(RecordsetEntry& entry, std::int64_t row);
    // The column's index in the loaded window's list; a column of the table that a set
    // selecting only some did not select is added first. -1 when there is none.
    int windowColumnIndex(int handle, const tyxString& column);
    // position - window start, or -1 when the window cannot be loaded.
    int currentWindowIndex(RecordsetEntry& entry);
    void flushRow(RecordsetEntry& entry);
    int writeRow(RecordsetEntry& entry, std::int64_t row, tyxString& outKey, tyxString& outNativeId);
    int requery(RecordsetEntry& entry);
    void lowerRowCount(RecordsetEntry& entry, std::int64_t deleted);
};

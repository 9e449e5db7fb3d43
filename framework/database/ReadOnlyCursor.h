#pragma once
#include "framework/core/tyxString.h"
#include "framework/database/ColumnInfo.h"
#include "framework/database/SqlParameter.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class NativeConnection;
struct sqlite3_stmt;

// A forward-only reader of one SELECT on a database's native connection, giving column
// values as text by index or by name. Reports and searches create one on the stack:
//
//     ReadOnlyCursor cursor;
//     if (cursor.execute(db->getNativeConnection(), db->getDatabaseType(), sql, {from, to}))
//         while (cursor.next()) total += cursor.getFieldValue(u"Amount").toDouble();
//
// States: constructed -> open after execute -> rows walked with next -> closed by close or
// the destructor. One statement at a time: close before the next execute.
//
// Values are trimmed of blanks at both ends; NULL reads as empty; an unknown column reads
// as empty, never as a failure. On SQLite every result column is described as "varchar",
// size 0, not numeric, whatever the table declares.
class ReadOnlyCursor {
public:
    ReadOnlyCursor() = default;
    virtual ~ReadOnlyCursor();
    ReadOnlyCursor(const ReadOnlyCursor&) = delete;
    ReadOnlyCursor& operator=(const ReadOnlyCursor&) = delete;

    // In read-only mode execute runs only one statement that reads: on SQLite the prepared
    // statement must be read-only and give columns, and on every back end the text must be
    // one SELECT (or WITH ... SELECT) with nothing after it, no comments and no INTO.
    // Anything else fails before it reaches the engine. For statements from outside.
    void setReadOnly(bool flag) { m_readOnly = flag; }
    bool isReadOnly() const { return m_readOnly; }
    // The text test of the read-only mode.
    static bool isSingleSelect(std::u16string_view sql);

    // Prepares and runs the SELECT with its values bound in order; 1 when the cursor is
    // open. On failure the last error holds the engine's message.
    int execute(NativeConnection* connection, int databaseType, const tyxString& sql,
                const SqlParameters& parameters = {});
    // execute on SQLite with the text given as UTF-8.
    int executeUtf8(NativeConnection* connection, std::string_view sql, const SqlParameters& parameters = {});
    // 1 when it moved to a row; the first call moves to the first row.
    int next();
    int getColumnCount() const;
    const std::vector<ColumnInfo>& getColumns() const { return m_columns; }
    tyxString getFieldValueAt(int index);
    // The value, exchanged with with: the cursor then holds with's old text (its storage
    // reused for a later row) and reads it until the next row. For readers that keep rows.
    void swapFieldValueAt(int index, tyxString& with);
    // The value, moved out: the column then reads as empty until the next row.
    tyxString takeFieldValueAt(int index);
    // One column of the current row without reading the others (for scans of many rows):
    // its text as getFieldValueAt gives it, or its number as that text's toDouble (on
    // SQLite the number the engine holds, read without a text; 0 for NULL).
    tyxString getSingleFieldValueAt(int index);
    double getNumberAt(int index);
    // The same text in UTF-8, valid until the next call on the cursor: on SQLite the
    // engine's own bytes, with no translation to UTF-16 (for keys of many rows).
    std::string_view getUtf8At(int index);
    // The first column whose name equals the argument ignoring case; empty when none.
    tyxString getFieldValue(const tyxString& column);
    // The same into out; 1 when the result has the column (out is then set), else 0 and
    // out emptied.
    int getFieldValue(tyxString& out, const tyxString& column);
    tyxString getLastError() const { return m_lastError; }
    // True when the latest next on SQLite found no row because the step failed (the last
    // error then says why), not because the rows had ended.
    bool hasFailed() const { return m_failed; }
    int close();

private:
    void readColumns();
    bool sqliteColumnsFit() const;
    void describeSqliteColumns();
    void readValues();
    int columnIndex(const tyxString& column) const;

    // The database's native links, given to execute; not owned.
    NativeConnection* m_connection = nullptr;
    // 1001, 1002 or 1003, given to execute.
    int m_databaseType = 0;
    // 1 between a successful execute and close.
    int m_open = 0;
    tyxString m_lastError;
    // Type 1001: the statement, borrowed from the connection's cache.
    sqlite3_stmt* m_statement = nullptr;
    // Type 1003: -1 before the first fetch, then the index of the current row.
    std::int64_t m_fetchedRows = -1;
    // Type 1003: the driver's statement.
    void* m_odbcStatement = nullptr;
    // 1 once the current row's values are in the column list.
    int m_valuesRead = 0;
    // Type 1001: whether the statement has been stepped since execute.
    bool m_steppedOnce = false;
    // Type 1001: the last step found no row. Another step would start the statement over.
    bool m_atEnd = false;
    bool m_failed = false;
    bool m_readOnly = false;
    // The result's columns; value holds the current row's text.
    std::vector<ColumnInfo> m_columns;
    // Type 1001: the columns' names as SQLite gives them (UTF-8), to tell whether a
    // description kept from an earlier run still fits.
    std::vector<std::string> m_sqliteNames;
    // What getUtf8At gives where the engine's bytes cannot be handed out.
    std::string m_utf8;
};

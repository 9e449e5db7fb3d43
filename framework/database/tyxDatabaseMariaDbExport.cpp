// tyxDatabase: the copy of a SQLite database into a new database on a MariaDB server.
//
// Guarantees:
// - only a database that does not exist or holds no table is written to;
// - each table is made in the MariaDB form with its indexes (a case-ignoring one as such),
//   its rows copied with bound values and their NativeID numbers in one transaction, and
//   its row count checked, so order numbers go on above the highest;
// - a value the server would refuse or cut (an over-long text, a non-number in a number
//   column) stops the export naming the table, the column and the row; whatever the
//   export made is then removed again, so it can be run once more after the fix.
#include "framework/database/tyxDatabase.h"

#include "framework/database/ODBCConnection.h"
#include "framework/database/SqlQuoting.h"

#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Tells which columns are left out of the list given to createTableWithColumns. Their values are
// still copied, since the row SELECT and INSERT use the full column list.
bool isStandardColumn(const tyxString& name)
{
    for (const char16_t* standard : {u"NativeID", u"tyxuid", u"lastupdatedate", u"lastupdatetime", u"updatedatetime",
                                     u"locationid", u"isactive", u"CreatedDate"})
        if (name.equalsIgnoreCase(standard))
            return true;
    return false;
}

// A number as SQLite may hold it in text form ("-12.5", "3", "1e-05").
bool isNumberText(const std::string& text)
{
    if (text.empty())
        return false;
    std::size_t used = 0;
    // stod throws for text that starts with no number and for one out of a double's range; both
    // count as no number here.
    try {
        (void)std::stod(text, &used);
    } catch (...) {
        return false;
    }
    // stod stops at the first character it cannot use: "12abc" gives used 2 against a size of 5
    // and is refused.
    return used == text.size();
}

// Characters (code points) of a UTF-8 text, as the server's CHAR_LENGTH counts them.
std::size_t characterCount(const std::string& utf8)
{
    std::size_t count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: "é" is C3 A9, and A9 & C0
    // is 80, so it counts as one character.
    for (unsigned char byte : utf8)
        if ((byte & 0xC0) != 0x80)
            ++count;
    return count;
}

// One index as read back from its CREATE text. For a plain index columns is the whole text between
// the parentheses; for a case-ignoring one it is a single column name without its collation.
struct SourceIndex {
    tyxString name;
    tyxString columns;
    bool unique = false;
    bool caseIgnoring = false;
};

// The indexes SQLite keeps for a table as their CREATE texts give them.
std::vector<SourceIndex> sourceIndexes(sqlite3* source, const std::string& table)
{
    std::vector<SourceIndex> indexes;
    sqlite3_stmt* statement = nullptr;
    // Indexes that SQLite makes itself for PRIMARY KEY and UNIQUE constraints have no CREATE text,
    // so the NULL test leaves them out.
    if (sqlite3_prepare_v2(source, "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND "
                                   "sql IS NOT NULL ORDER BY name",
                           -1, &statement, nullptr) != SQLITE_OK)
        return indexes;
    sqlite3_bind_text(statement, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        const std::string sql = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
        // The first "(" and the last ")" enclose the column list: "CREATE INDEX a ON t(x, y)"
        // gives "x, y".
        const std::size_t open = sql.find('(');
        const std::size_t close = sql.rfind(')');
        if (open == std::string::npos || close == std::string::npos || close < open)
            continue;
        std::string columns = sql.substr(open + 1, close - open - 1);
        SourceIndex index;
        index.name = utf8ToWide(name);
        index.unique = sql.find("UNIQUE") != std::string::npos || sql.find("unique") != std::string::npos;
        const std::size_t collate = columns.find(" COLLATE NOCASE");
        if (collate != std::string::npos) {
            index.caseIgnoring = true;
            // Cuts at the collation and then at the first comma: "name COLLATE NOCASE, tyxuid"
            // becomes "name", the form createCaseIgnoringIndex is called with.
            columns = columns.substr(0, collate);
            const std::size_t comma = columns.find(',');
            if (comma != std::string::npos)
                columns = columns.substr(0, comma);
        }
        index.columns = utf8ToWide(columns);
        index.columns.trim();
        indexes.push_back(std::move(index));
    }
    sqlite3_finalize(statement);
    return indexes;
}

} // namespace

// Copies the connected SQLite database to the server and returns 1, or 0 with the last error set.
// Two connections are used: admin checks and makes the database, removes it after a failure and
// counts the stored rows, while target makes the tables and indexes and inserts the rows. For each
// table the order is table, indexes, rows, commit, count. Once the target object exists, every
// failure leaves through fail, which undoes the work.
int tyxDatabase::exportToMariaDb(const tyxString& server, const tyxString& port, const tyxString& databaseName,
                                 const tyxString& userName, const tyxString& password)
{
    sqlite3* source = m_databaseType == typeSqlite && m_connected ? m_native.sqliteHandle() : nullptr;
    if (!source) {
        setLastError(u"Only a connected SQLite database can be exported to a MariaDB server.");
        return 0;
    }
    if (databaseName.isEmpty()) {
        setLastError(u"Please enter the destination database name!");
        return 0;
    }
    const tyxString driver = mariaDbDriverFor(tyxString());
    ODBCConnection admin;
    admin.setTextForm(ODBCConnection::TextForm::Utf8);
    // The database name is left empty because the destination may not exist yet.
    if (!admin.connectWithString(buildMariaDbConnectionString(driver, server, port, u"", userName, password))) {
        setLastError(u"The MariaDB server cannot be reached: " + admin.getLastError());
        return 0;
    }
    // An existing database that holds tables is never written to.
    bool existed = false;
    tyxString tableCount;
    // Both counts come back in one row. The name is compared as a value here and so is bound; in
    // the statements below it is an identifier, which cannot be bound, and is put in backticks
    // instead.
    if (ODBCConnection::StatementHandle statement = admin.openQuery(
            u"SELECT (SELECT COUNT(*) FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = ?), "
            u"(SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = ?)",
            {databaseName, databaseName})) {
        tyxString schemata;
        if (admin.fetchFirst(statement) && admin.getText(statement, 0, schemata))
            admin.getText(statement, 1, tableCount);
        existed = schemata == u"1";
        admin.closeStatement(statement);
    }
    if (existed && tableCount != u"0") {
        setLastError(u"The database " + databaseName + u" on " + server +
                     u" exists already and holds tables: a database is exported into a new or empty one only.");
        return 0;
    }
    const tyxString identifier = backtickedIdentifier(databaseName);
    // This collation compares by code and counts trailing spaces, so "a", "A" and "a " stay three
    // different keys, as under SQLite's default comparison; a looser one could make a unique index
    // refuse rows. A database that exists already and is empty keeps the collation it has.
    if (!admin.execute(u"CREATE DATABASE IF NOT EXISTS " + identifier + u" CHARACTER SET utf8mb4 COLLATE "
                                                                          u"utf8mb4_nopad_bin",
                       {})) {
        setLastError(u"The database " + databaseName + u" cannot be made: " + admin.getLastError());
        return 0;
    }

    auto target = std::make_unique<tyxDatabase>();
    target->setDatabaseType(typeMariaDb);
    target->setMariaDbDriver(driver);
    // A negative setting is replaced by 5 seconds.
    target->setBusyTimeoutSeconds(m_busyTimeoutSeconds >= 0 ? m_busyTimeoutSeconds : 5);
    // Tables to drop when an export into an existing database fails. The location table is listed
    // from the start because the loop below does not create it and so would not add it.
    std::vector<tyxString> made{locationTable};
    // Ends a failed export and returns 0, so callers can return its result directly. The target
    // connection is closed before the drops, as its open transaction or locks could hold them up.
    // Target is null afterwards, so its error text must be fetched before this is called.
    auto fail = [&](const tyxString& reason) {
        target->rollbackTransaction();
        target.reset();
        // What the export made goes again, so that the export can run once more.
        if (!existed) {
            admin.execute(u"DROP DATABASE IF EXISTS " + identifier, {});
        } else {
            // The database was there before the export, so it stays and just the tables go.
            for (const tyxString& table : made)
                admin.execute(u"DROP TABLE IF EXISTS " + identifier + u"." + backtickedIdentifier(table), {});
        }
        setLastError(reason);
        return 0;
    };
    if (target->connect(databaseName, driver, server, port, userName, password, 0) != 1) {
        tyxString reason;
        target->getLastError(reason);
        return fail(u"The database " + databaseName + u" cannot be opened: " + reason);
    }

    for (const tyxString& table : getTableNames()) {
        // SQLite reserves this prefix for its internal tables, such as sqlite_sequence.
        if (table.startsWith(u"sqlite_", 0))
            continue;
        const std::vector<ColumnInfo> columns = getColumnNames(table);
        if (columns.empty())
            continue;
        // Columns beyond the standard ones, reduced to two types: numeric ones become decimal, the
        // rest varchar with the declared size, or 100 when none is known.
        std::vector<ColumnSpec> own;
        for (const ColumnInfo& column : columns)
            if (!isStandardColumn(column.name))
                own.push_back({column.name, column.numeric ? tyxString(u"decimal") : tyxString(u"varchar"),
                               column.numeric ? 0 : (column.size > 0 ? column.size : 100)});
        // The location table is not created here, but its indexes and rows are copied like those
        // of the others.
        if (!table.equalsIgnoreCase(locationTable)) {
            // Listed before the attempt, so that a table left by a creation that failed halfway is
            // dropped too; IF EXISTS covers the case where nothing was made.
            made.push_back(table);
            if (target->createTableWithColumns(table, own) != 1) {
                tyxString reason;
                target->getLastError(reason);
                return fail(u"The table " + table + u" cannot be made: " + reason);
            }
        }
        const std::string tableUtf8 = table.toUtf8();
        for (const SourceIndex& index : sourceIndexes(source, tableUtf8)) {
            int done = 0;
            if (index.caseIgnoring) {
                done = target->createCaseIgnoringIndex(table, index.columns);
            } else {
                done = target->executeSql(tyxString(u"CREATE") + (index.unique ? u" UNIQUE INDEX " : u" INDEX ") +
                                          index.name + u" ON " + table + u"(" + index.columns + u")");
                // 1061 is the server's error for an index name the table already has; such an
                // index counts as done, so one made together with the table does not stop the
                // export.
                done = done || target->m_native.odbc()->getLastNativeError() == 1061;
            }
            if (!done) {
                tyxString reason;
                target->getLastError(reason);
                return fail(u"The index " + index.name + u" of " + table + u" cannot be made: " + reason);
            }
        }

        // The rows, with their NativeID numbers, in one transaction.
        std::string select = "SELECT ";
        tyxString insertHead = u"INSERT INTO " + table + u" (";
        // One loop builds both lists, so the column at position i of the SELECT is also the one at
        // position i of the INSERT.
        for (std::size_t i = 0; i < columns.size(); ++i) {
            select += (i ? ", " : "") + quotedIdentifier(columns[i].name).toUtf8();
            insertHead += (i ? u", " : u"") + columns[i].name;
        }
        // Sorts by the first selected column, the same one whose value names a row in the error
        // messages.
        select += " FROM " + quotedIdentifier(table).toUtf8() + " ORDER BY 1";
        insertHead += u") VALUES (";
        sqlite3_stmt* rows = nullptr;
        if (sqlite3_prepare_v2(source, select.c_str(), -1, &rows, nullptr) != SQLITE_OK) {
            const tyxString reason = m_native.sqliteMessage();
            sqlite3_finalize(rows);
            return fail(u"The rows of " + table + u" cannot be read: " + reason);
        }
        if (target->beginTransaction() != 1) {
            sqlite3_finalize(rows);
            tyxString reason;
            target->getLastError(reason);
            return fail(reason);
        }
        // A value must fit the column it goes into: the server's width where it lists one (the
        // location table's are the layer's own, wider than an old file may declare).
        std::vector<int> widths;
        const std::vector<ColumnInfo> targetColumns = target->getColumnNames(table);
        for (const ColumnInfo& column : columns) {
            // The source's size holds unless the server lists a text width for the same column:
            // with 50 declared in the file and 100 on the server, a text of 80 characters passes.
            int width = column.size;
            for (const ColumnInfo& onServer : targetColumns)
                if (onServer.name.equalsIgnoreCase(column.name) && !onServer.numeric && onServer.size > 0)
                    width = onServer.size;
            widths.push_back(width);
        }
        std::int64_t copied = 0;
        int rc;
        // rc is kept after the loop, where it tells the normal end from a read error.
        while ((rc = sqlite3_step(rows)) == SQLITE_ROW) {
            // The text is built anew for each row because NULLs are written into it: a row of 7,
            // NULL and "x" gives VALUES (?, NULL, ?) with two bound values, 7 and "x".
            tyxString sql = insertHead;
            SqlParameters values;
            const char* firstText = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
            const tyxString rowName = u"the row with " + columns[0].name + u" " + utf8ToWide(firstText ? firstText : "");
            for (std::size_t i = 0; i < columns.size(); ++i) {
                const int index = static_cast<int>(i);
                sql += i ? u", " : u"";
                if (sqlite3_column_type(rows, index) == SQLITE_NULL) {
                    sql += u"NULL";
                    continue;
                }
                const char* bytes = reinterpret_cast<const char*>(sqlite3_column_text(rows, index));
                const std::string text = bytes ? bytes : "";
                const ColumnInfo& column = columns[i];
                // SQLite can store text in a column declared numeric. Values stored as integer or
                // float pass at once; others must read as a number in full.
                if (column.numeric && sqlite3_column_type(rows, index) != SQLITE_INTEGER &&
                    sqlite3_column_type(rows, index) != SQLITE_FLOAT && !isNumberText(text)) {
                    // The statement belongs to this function, and fail does not release it, so
                    // each early return finalizes it first.
                    sqlite3_finalize(rows);
                    return fail(u"The export stopped: in table " + table + u", column " + column.name + u" of " +
                                rowName + u" holds \"" + utf8ToWide(text) + u"\", which is no number.");
                }
                const int width = widths[i];
                // Width 0 means that no limit is known and skips the test. The length is taken in
                // characters, since a byte count would refuse accented text that fits.
                if (!column.numeric && width > 0 && characterCount(text) > static_cast<std::size_t>(width)) {
                    sqlite3_finalize(rows);
                    return fail(u"The export stopped: in table " + table + u", column " + column.name + u" of " +
                                rowName + u" is longer than its " + tyxString::fromInt(width) + u" characters.");
                }
                sql += u"?";
                // Numbers are bound as text too, which leaves their conversion to the server.
                values.emplace_back(utf8ToWide(text));
            }
            sql += u")";
            if (target->executeSql(sql, values) != 1) {
                sqlite3_finalize(rows);
                tyxString reason;
                target->getLastError(reason);
                return fail(u"The export stopped: the server refused " + rowName + u" of table " + table + u": " +
                            reason);
            }
            ++copied;
        }
        sqlite3_finalize(rows);
        // The loop also ends when reading breaks off. Without this test the rows read so far would
        // be committed, and the count below would agree with them.
        if (rc != SQLITE_DONE)
            return fail(u"The rows of " + table + u" cannot be read: " + m_native.sqliteMessage());
        // Each table is committed by itself, so a failure in a later table cannot roll this one
        // back; the drops in fail remove it.
        if (target->commitTransaction() != 1) {
            tyxString reason;
            target->getLastError(reason);
            return fail(u"The rows of " + table + u" could not be stored: " + reason);
        }
        // Every row is there, no more and no fewer.
        tyxString stored;
        // The count runs on the admin connection, outside the target's transaction, and therefore
        // has to follow the commit.
        if (ODBCConnection::StatementHandle statement =
                admin.openQuery(u"SELECT COUNT(*) FROM " + identifier + u"." + backtickedIdentifier(table), {})) {
            if (admin.fetchFirst(statement))
                admin.getText(statement, 0, stored);
            admin.closeStatement(statement);
        }
        // When the count cannot be read, stored stays empty and differs from every number, so the
        // export fails in that case as well.
        if (stored != tyxString::fromInt64(copied))
            return fail(u"The table " + table + u" holds " + stored + u" rows on the server instead of " +
                        tyxString::fromInt64(copied) + u".");
    }
    return 1;
}

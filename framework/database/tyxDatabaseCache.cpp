// tyxDatabaseCache: the scratch database and its spooled recordsets.
//
// Each object opens a SQLite file of its own (a unique name in the private temporary
// folder) and begins one transaction that is never committed. A recordset keeps only the
// keys of its rows, in a spool file of fixed records; whole rows are selected by key as a
// caller reads them, and at most loadedRowLimit consecutive rows stay loaded.
//
// Invariants of a recordset slot:
// 1. spoolFile is set exactly while the slot is open; spoolPath names that file.
// 2. Spool records 0 .. rowCount - 1 are the rows, in the order of the SELECT, followed by
//    the rows added since.
// 3. The loaded rows are sorted by rowNumber, consecutive, at most loadedRowLimit, and
//    each rowNumber is below rowCount: a delete renumbers the rows behind it.
// 4. A loaded row whose spool record is marked modified holds values not yet in the
//    table; it is written back before it is dropped (window move, requery, close), so a
//    value that was set is never lost by moving.
// 5. A loaded row's changed is 1 exactly while its spool record is marked modified, so
//    a row filled cell by cell reads and writes its record once.
#include "framework/database/tyxDatabaseCache.h"

#include "framework/core/DataFolders.h"
#include "framework/core/DateTimeText.h"
#include "framework/database/ColumnInfo.h"
#include "framework/database/SpoolRecord.h"
#include "framework/database/SqlQuoting.h"
#include "framework/database/SqliteErrorText.h"

#include <sqlite3.h>

#include <cstdio>
#include <unistd.h>

namespace {

// The recordset handle counter of every scratch database of the process.
int nextHandle()
{
    // Handles start at 1 and only rise, so the number of a closed recordset is not given out again
    // and a stale handle finds no entry.
    static int counter = 1;
    return counter++;
}

// The columns an insert writes itself.
constexpr const char16_t* insertStandardColumns[] = {u"tyxuid",     u"lastupdatedate", u"lastupdatetime",
                                                     u"updatedatetime", u"locationid", u"isactive",
                                                     u"createddate"};
// The columns an update stamps itself or never changes.
constexpr const char16_t* updateStandardColumns[] = {u"tyxuid", u"lastupdatedate", u"lastupdatetime",
                                                     u"updatedatetime"};

// A negative result means the recordset has no such column; callers test for it before they index
// a row's values.
int columnIndexOf(const RecordsetEntry& entry, const tyxString& column) { return entry.columnIndex(column); }

tyxString trimmedCopy(const tyxString& text)
{
    tyxString copy = text;
    copy.trim();
    return copy;
}

// An empty path stands for a file that was never created. The result of the unlink is ignored, so
// a file that is already gone is no error.
void removeFile(const tyxString& path)
{
    if (!path.isEmpty())
        ::unlink(path.toUtf8().c_str());
}

} // namespace

// A constructor has no result to return, so a failed open shows only in m_open, which methods such
// as createTable and RecordsetOpen test before they touch the database.
tyxDatabaseCache::tyxDatabaseCache()
{
    openCacheFile();
}

// The order matters: closing a recordset writes its changed rows back, which needs the open
// database and may add prepared statements. Those are finalized next, and only then can the
// transaction and the connection end.
tyxDatabaseCache::~tyxDatabaseCache()
{
    while (!m_recordsets.empty())
        RecordsetClose(m_recordsets.back().handle);
    finalizePreparedStatements();
    if (m_open) {
        // Nothing was ever committed, so the rollback discards the tables and rows created since
        // openCacheFile.
        sqlite3_exec(m_database, "ROLLBACK TRANSACTION", nullptr, nullptr, nullptr);
        m_open = 0;
    }
    if (m_database)
        sqlite3_close_v2(m_database);
    m_database = nullptr;
    removeFile(m_filePath);
    removeFile(m_filePath + u"-journal");
}

// Gives up at the first step that fails and returns 0. m_open becomes 1 only once there is a
// usable connection.
int tyxDatabaseCache::openCacheFile()
{
    // The folder is remembered even when the database itself fails to open; RecordsetCreate
    // refuses to work while it is empty.
    m_temporaryFolder = utf8ToWide(privateTemporaryFolderPath());
    if (m_temporaryFolder.isEmpty())
        return 0;
    const std::string path = createUniqueTemporaryFile("tyxDatabaseCache", ".db");
    if (path.empty())
        return 0;
    // Stored before the open is tried, so that the destructor removes the file even when SQLite
    // cannot open it.
    m_filePath = utf8ToWide(path);
    sqlite3* handle = nullptr;
    // SQLITE_OPEN_NOMUTEX turns off SQLite's own locking of the connection, so two threads must
    // not use this object at the same time.
    if (sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr)
        != SQLITE_OK) {
        // SQLite usually hands out a connection even when the open fails, and that one has to be
        // closed too.
        if (handle)
            sqlite3_close_v2(handle);
        return 0;
    }
    m_database = handle;
    // The encoding can be chosen only while the database is still empty, so this must come before
    // the first table.
    sqlite3_exec(handle, "PRAGMA encoding = \"UTF-8\"", nullptr, nullptr, nullptr);
    // Must be set before the next call, because runScript refuses to run while m_open is 0.
    m_open = 1;
    // With one transaction around everything, the single writes do not each pay for a commit to
    // disk.
    runScript(u"BEGIN TRANSACTION");
    return 1;
}

// --- Statements ---------------------------------------------------------------------------

int tyxDatabaseCache::runScript(const tyxString& sql)
{
    // Runs the text through sqlite3_exec, which accepts several statements separated by semicolons
    // but no bound values, and drops any result rows. It stops at the first failing statement; the
    // ones before it stay in effect.
    if (!m_open)
        return 0;
    char* message = nullptr;
    if (sqlite3_exec(m_database, sql.toUtf8().c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        // SQLite allocates the message, so it is copied first and then released with sqlite3_free,
        // which accepts null.
        m_lastError = message ? utf8ToWide(message) : sqliteErrorText(m_database);
        sqlite3_free(message);
        return 0;
    }
    return 1;
}

// The UTF-8 text is the key under which runPrepared keeps the statement, so a caller gains from
// the reuse only if its text stays the same and the changing parts are bound as values.
int tyxDatabaseCache::runStatement(const tyxString& sql, const std::vector<tyxString>& values)
{
    return runPrepared(sql.toUtf8(), values);
}

int tyxDatabaseCache::runPrepared(const std::string& text, const std::vector<tyxString>& values)
{
    if (!m_open)
        return 0;
    // A reference to the map slot: the first use of a text creates a null entry, and the prepare
    // below fills it in place. Later calls with the same text skip the prepare.
    sqlite3_stmt*& statement = m_preparedStatements[text];
    if (!statement
        && (sqlite3_prepare_v2(m_database, text.c_str(), static_cast<int>(text.size()), &statement, nullptr)
                != SQLITE_OK
            || !statement)) {
        m_lastError = sqliteErrorText(m_database);
        if (m_lastError.isEmpty())
            m_lastError = tyxString(u"Error executing ") + utf8ToWide(text);
        // The slot was created by the lookup above, so it is erased again; otherwise a null
        // statement would stay behind in the map. Finalizing null does nothing.
        sqlite3_finalize(statement);
        m_preparedStatements.erase(text);
        return 0;
    }
    // SQLite numbers parameters from 1 and wants the length in bytes, two for each UTF-16 unit: a
    // value of 5 units is passed as 10. SQLITE_TRANSIENT makes SQLite copy the text, so the
    // caller's vector may go away.
    for (std::size_t i = 0; i < values.size(); ++i)
        sqlite3_bind_text16(statement, static_cast<int>(i + 1), values[i].c_str(), values[i].length() * 2,
                            SQLITE_TRANSIENT);
    // One step carries out an INSERT, UPDATE or DELETE completely. A statement that yields rows
    // would stop at its first row, and that counts as success too.
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW)
        m_lastError = sqliteErrorText(m_database);
    // A statement that has been stepped refuses new bindings until it is reset. Clearing the
    // bindings as well sets them to NULL, so no value of this call carries over into the next one.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE || rc == SQLITE_ROW ? 1 : 0;
}

// The map is emptied together with the statements, so no finalized pointer can be found again.
// runPrepared prepares a text afresh when it is next needed.
void tyxDatabaseCache::finalizePreparedStatements()
{
    for (auto& [text, statement] : m_preparedStatements)
        sqlite3_finalize(statement);
    m_preparedStatements.clear();
}

// The script runs inside the transaction begun by openCacheFile. A BEGIN of its own fails, since
// SQLite does not nest transactions.
int tyxDatabaseCache::executeSql(const tyxString& sql)
{
    return runScript(sql);
}

int tyxDatabaseCache::getLastError(tyxString& out) const
{
    // A later success does not clear the text, so it tells something about a call only after that
    // call has returned 0.
    out = m_lastError;
    return 1;
}

// --- Tables -------------------------------------------------------------------------------

int tyxDatabaseCache::createTable(const tyxString& table)
{
    if (!m_open || table.isEmpty())
        return 0;
    // insertRow names these same columns in its INSERT, so a change here needs the matching change
    // there. SQLite ignores case in column names, and it does not enforce the declared lengths.
    const tyxString sql = tyxString(u"CREATE TABLE ") + quotedIdentifier(table)
                          + u"(tyxuid VARCHAR(40), lastupdatedate VARCHAR(20), lastupdatetime VARCHAR(20), "
                            u"updatedatetime VARCHAR(17), locationid VARCHAR(20), isactive VARCHAR(1), "
                            u"CreatedDate VARCHAR(10))";
    if (!runScript(sql))
        return 0;
    // Rows are read, updated and deleted by tyxuid, so this index serves each of those lookups,
    // and being unique it rejects a second row with the same key. The results of both index calls
    // are not checked: the table counts as created without them.
    createIndex(table, u"tyxuid", 1);
    createIndex(table, u"lastupdatedate", 0);
    return 1;
}

int tyxDatabaseCache::dropTable(const tyxString& table)
{
    if (!m_open || table.isEmpty())
        return 0;
    // An open recordset selects its rows from the table by key whenever they are needed, so the
    // table must outlive it.
    for (const RecordsetEntry& entry : m_recordsets)
        if (entry.open && entry.table.equalsIgnoreCase(table)) {
            m_lastError = tyxString(u"The table ") + table + u" is still open in a recordset";
            return 0;
        }
    // The cache is keyed by SQL text and does not know which table a statement uses, so all of
    // them go. With IF EXISTS, dropping a table that is not there also returns 1.
    finalizePreparedStatements();
    return runScript(tyxString(u"DROP TABLE IF EXISTS ") + quotedIdentifier(table));
}

int tyxDatabaseCache::addColumn(const tyxString& table, const tyxString& column, const tyxString& type, int length)
{
    if (!m_open || table.isEmpty() || column.isEmpty())
        return 0;
    // Two types are accepted: decimal, whose length argument is ignored, and varchar with a length
    // above 0, so varchar with 40 becomes "varchar(40)". SQLite gives a decimal column numeric
    // affinity, so the text "1.50" is stored as a number and reads back as "1.5".
    tyxString declaration;
    if (type.equalsIgnoreCase(u"decimal")) {
        declaration = u"decimal(30,2)";
    } else if (type.equalsIgnoreCase(u"varchar") && length > 0) {
        declaration = tyxString(u"varchar(") + tyxString::fromInt(length) + u")";
    } else {
        return 0;
    }
    // Rows already in the table hold NULL in the new column, which the recordsets read as empty
    // text. An open recordset keeps its old column list until it is queried again.
    return runScript(tyxString(u"ALTER TABLE ") + quotedIdentifier(table) + u" add " + quotedIdentifier(column) + u" " + declaration);
}

int tyxDatabaseCache::addColumn(const tyxString& table, const tyxString& column, const tyxString& type, int,
                                int length, int, int, int, int, int, const tyxString&)
{
    // Only the table, column, type and length count; the other arguments are accepted and ignored.
    return addColumn(table, column, type, length);
}

int tyxDatabaseCache::createIndex(const tyxString& table, const tyxString& column, int unique)
{
    if (!m_open || table.isEmpty() || column.isEmpty())
        return 0;
    // The index is named table_column, so a second index on the same column fails because the name
    // is taken. A unique index also fails when the column already holds duplicates.
    return runScript(tyxString(u"CREATE") + (unique ? u" UNIQUE INDEX " : u" INDEX ")
                     + quotedIdentifier(table + u"_" + column) + u" ON " + quotedIdentifier(table) + u"(" + quotedIdentifier(column) + u")");
}

std::vector<tyxString> tyxDatabaseCache::getColumnNames(const tyxString& table)
{
    std::vector<tyxString> names;
    if (!m_open)
        return names;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_database, "SELECT name FROM pragma_table_info(?)", -1, &statement, nullptr) != SQLITE_OK)
        return names;
    sqlite3_bind_text16(statement, 1, table.c_str(), table.length() * 2, SQLITE_TRANSIENT);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const void* text = sqlite3_column_text16(statement, 0);
        if (text)
            names.push_back(tyxString(static_cast<const char16_t*>(text)));
    }
    sqlite3_finalize(statement);
    return names;
}

// --- Recordsets ---------------------------------------------------------------------------

RecordsetEntry* tyxDatabaseCache::findRecordset(int handle)
{
    // The returned pointer refers to the stored entry itself, so it must not be used after
    // RecordsetClose has erased that entry.
    for (RecordsetEntry& entry : m_recordsets)
        if (entry.handle == handle)
            return &entry;
    return nullptr;
}

const RecordsetEntry* tyxDatabaseCache::findRecordset(int handle) const
{
    for (const RecordsetEntry& entry : m_recordsets)
        if (entry.handle == handle)
            return &entry;
    return nullptr;
}

// Tests spoolFile rather than the open flag: the file is what the row methods need, and the flag
// is set only at the end of RecordsetOpen.
RecordsetEntry* tyxDatabaseCache::findOpenRecordset(int handle)
{
    RecordsetEntry* entry = findRecordset(handle);
    return entry && entry->spoolFile ? entry : nullptr;
}

int tyxDatabaseCache::RecordsetCreate(int& handle)
{
    // Without the temporary folder there would be no place for a spool file.
    if (m_temporaryFolder.isEmpty())
        return 0;
    RecordsetEntry entry;
    entry.handle = nextHandle();
    m_recordsets.push_back(std::move(entry));
    // The caller's handle is written only on success; the new entry has no spool file until
    // RecordsetOpen.
    handle = m_recordsets.back().handle;
    return 1;
}

int tyxDatabaseCache::RecordsetAddFilterColumn(int handle, const tyxString& column, const tyxString& operatorText,
                                               const tyxString& value, int option, int isExpression)
{
    RecordsetEntry* entry = findRecordset(handle);
    // Filters go into the SELECT when the recordset is opened, so one added later would have no
    // effect and is refused.
    if (!entry || entry->spoolFile)
        return 0;
    if (!RecordsetFilter::isKnownOperator(operatorText)) {
        m_lastError = tyxString(u"Unknown filter operator: ") + operatorText;
        // The refusal is kept with the entry, so that RecordsetOpen fails as well. A caller that
        // ignored the 0 returned here would otherwise get rows it meant to leave out.
        entry->refusedFilter = m_lastError;
        return 0;
    }
    entry->filters.emplace_back(column, trimmedCopy(operatorText), value, option, isExpression);
    return 1;
}

// Besides emptying the list this lifts a remembered refusal, and it is the way to make the
// recordset usable again after an unknown operator.
int tyxDatabaseCache::RecordsetClearFilters(int handle)
{
    RecordsetEntry* entry = findRecordset(handle);
    if (!entry || entry->spoolFile)
        return 0;
    entry->filters.clear();
    entry->refusedFilter = tyxString();
    return 1;
}

// Joins the filters with "and" and gathers their values in the order of the question marks. A
// "contains" filter for ab followed by a ">" filter for 5 gives two conditions and the values
// "%ab%" and "5". Without filters the condition stays empty and buildSelect leaves out the WHERE.
bool tyxDatabaseCache::buildWhereClause(const std::vector<RecordsetFilter>& filters,
                                        const std::vector<tyxString>& tableColumns, tyxString& condition,
                                        std::vector<tyxString>& values)
{
    condition = tyxString();
    values.clear();
    for (const RecordsetFilter& filter : filters) {
        // The table's own spelling of the column; a name it does not have is refused.
        const tyxString* name = nullptr;
        // Column names cannot be bound as values. Taking the spelling from the table means that
        // only an existing column name gets into the SQL text.
        for (const tyxString& candidate : tableColumns)
            if (candidate.equalsIgnoreCase(filter.column))
                name = &candidate;
        if (!name) {
            m_lastError = tyxString(u"Table column not found for the filter: ") + filter.column;
            return false;
        }
        if (!condition.isEmpty())
            condition += u" and ";
        const tyxString column = quotedIdentifier(*name);
        const tyxString& op = filter.operatorText;
        // A pattern's value matches literally: its "%" and "_" are no wildcards.
        const tyxString literal = escapedLikeValue(filter.value, false);
        // The escape character in the SQL must be the one escapedLikeValue puts before a wildcard.
        // SQLite's LIKE ignores the case of ASCII letters by default, unlike the plain comparisons
        // below.
        if (op.equalsIgnoreCase(u"contains")) {
            condition += column + u" LIKE ? ESCAPE '!'";
            values.push_back(tyxString(u"%") + literal + u"%");
        } else if (op.equalsIgnoreCase(u"startsWith") || op == u"%") {
            condition += column + u" LIKE ? ESCAPE '!'";
            values.push_back(literal + u"%");
        } else if (op.equalsIgnoreCase(u"endsWith")) {
            condition += column + u" LIKE ? ESCAPE '!'";
            values.push_back(tyxString(u"%") + literal);
        } else if (op == u"<>") {
            // In SQL a comparison with NULL is not true, so "<> ?" alone would drop the rows where
            // the column was never filled. The parentheses keep the "or" inside this one filter
            // when more follow with "and".
            condition += tyxString(u"(") + column + u" <> ? or " + column + u" IS NULL)";
            values.push_back(filter.value);
        } else {
            // Every value is a plain value here, never an expression.
            condition += column + u" " + op + u" ?";
            // The operator becomes part of the SQL text, which is why RecordsetAddFilterColumn
            // admits only known ones. The value is bound as text: in a varchar column "10" sorts
            // before "9", while a decimal column compares the two as numbers.
            values.push_back(filter.value);
        }
    }
    return true;
}

bool tyxDatabaseCache::buildSelect(RecordsetEntry& entry, const tyxString& table, const tyxString& orderColumn,
                                   int ascending)
{
    // The table is asked for its columns each time, so columns added since an earlier open are
    // included.
    const std::vector<tyxString> columns = getColumnNames(table);
    if (columns.empty()) {
        m_lastError = tyxString(u"Table ") + table + u" does not contain any columns - Invalid table";
        return false;
    }
    tyxString sql(u"SELECT ");
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0)
            sql += u",";
        sql += quotedIdentifier(columns[i]);
    }
    sql += tyxString(u" FROM ") + quotedIdentifier(table);
    tyxString condition;
    std::vector<tyxString> values;
    if (!buildWhereClause(entry.filters, columns, condition, values))
        return false;
    if (!condition.isEmpty())
        sql += tyxString(u" WHERE ") + condition;
    // A blank order column means no ORDER BY, and the rows then come in whatever order SQLite
    // finds them.
    tyxString order = trimmedCopy(orderColumn);
    if (!order.isEmpty()) {
        const tyxString* name = nullptr;
        for (const tyxString& candidate : columns)
            if (candidate.equalsIgnoreCase(order))
                name = &candidate;
        if (!name) {
            m_lastError = tyxString(u"Table column not found for the order: ") + orderColumn;
            return false;
        }
        sql += tyxString(u" ORDER BY ") + quotedIdentifier(*name) + (ascending ? u" ASC" : u" DESC");
    }
    // The entry is changed only after all names have been checked. The text and its parameters are
    // kept because requery and RecordsetOpenCursor run the same SELECT again.
    entry.table = table;
    entry.selectText = sql;
    entry.selectParameters.clear();
    for (const tyxString& value : values)
        entry.selectParameters.emplace_back(value);
    return true;
}

// Appends one record for each result row, so the caller must first set rowCount to 0; otherwise
// the new rows would follow the old ones.
int tyxDatabaseCache::runSpoolQuery(RecordsetEntry& entry)
{
    if (!m_open)
        return 0;
    sqlite3_stmt* statement = nullptr;
    const std::string text = entry.selectText.toUtf8();
    if (sqlite3_prepare_v2(m_database, text.c_str(), static_cast<int>(text.size()), &statement, nullptr) != SQLITE_OK
        || !statement) {
        m_lastError = sqliteErrorText(m_database);
        if (m_lastError.isEmpty())
            m_lastError = tyxString(u"Error executing ") + entry.selectText;
        return 0;
    }
    int index = 1;
    for (const SqlParameter& parameter : entry.selectParameters) {
        const tyxString& value = parameter.text();
        sqlite3_bind_text16(statement, index++, value.c_str(), value.length() * 2, SQLITE_TRANSIENT);
    }
    // The columns are listed in the order of the SELECT, so an index into entry.columns is also
    // the column number in the statement. RecordsetOpenCursor relies on this.
    entry.columns.clear();
    const int count = sqlite3_column_count(statement);
    int keyColumn = -1;
    for (int i = 0; i < count; ++i) {
        ColumnInfo column;
        const char* name = sqlite3_column_name(statement, i);
        column.name = utf8ToWide(name ? name : "");
        column.typeName = u"varchar";
        if (column.name.equalsIgnoreCase(u"tyxuid") && keyColumn < 0)
            keyColumn = i;
        entry.addColumn(column);
    }
    int rc;
    // The loop ends on an error as well as at the end of the rows. Only SQLITE_DONE proves that
    // the spool is complete, hence the check behind it.
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        tyxString key;
        if (keyColumn >= 0) {
            const void* value = sqlite3_column_text16(statement, keyColumn);
            if (value)
                key = tyxString(static_cast<const char16_t*>(value));
        }
        if (!appendSpoolRecord(entry, key)) {
            m_lastError = u"The spool file could not be written";
            sqlite3_finalize(statement);
            return 0;
        }
    }
    if (rc != SQLITE_DONE) {
        m_lastError = sqliteErrorText(m_database);
        sqlite3_finalize(statement);
        return 0;
    }
    sqlite3_finalize(statement);
    return 1;
}

int tyxDatabaseCache::RecordsetOpen(int handle, const tyxString& table, const tyxString& orderColumn, int ascending)
{
    RecordsetEntry* entry = findRecordset(handle);
    if (!entry || entry->spoolFile || !m_open)
        return 0;
    // Reports the operator refused earlier rather than opening with that filter left out.
    if (!entry->refusedFilter.isEmpty()) {
        m_lastError = entry->refusedFilter;
        return 0;
    }
    const std::string path = createUniqueTemporaryFile("tyxrs", ".spool");
    if (path.empty()) {
        m_lastError = u"The spool file could not be created";
        return 0;
    }
    // The mode empties the file and allows both reading and writing, as records are read back and
    // rewritten in place while the recordset is open.
    std::FILE* file = std::fopen(path.c_str(), "wb+");
    if (!file) {
        ::unlink(path.c_str());
        m_lastError = u"The spool file could not be opened";
        return 0;
    }
    // File and path are set together, before the query, because runSpoolQuery already writes
    // through the entry. If a later step fails, closeSpool undoes both, and the entry stays with
    // its filters and can be opened again.
    entry->spoolFile = file;
    entry->spoolPath = utf8ToWide(path);
    entry->table = table;
    entry->selectText = tyxString();
    entry->rowCount = 0;
    entry->position = 0;
    entry->columns.clear();
    entry->window.clear();
    // buildSelect must come first, since it provides the text and parameters that runSpoolQuery
    // executes.
    if (!buildSelect(*entry, table, orderColumn, ascending) || !runSpoolQuery(*entry)) {
        closeSpool(*entry);
        return 0;
    }
    entry->orderColumn = orderColumn;
    entry->ascending = ascending;
    // Set last, so dropTable sees the recordset as a user of the table only once it has really
    // opened.
    entry->open = 1;
    return 1;
}

int tyxDatabaseCache::appendSpoolRecord(RecordsetEntry& entry, const tyxString& key)
{
    // Record numbers start at 0, so rowCount is the number of the next free record. The count
    // rises only after the write succeeded, so a failed write adds no row.
    if (!SpoolRecord::write(entry.spoolFile, entry.rowCount, SpoolRecord::forKey(key)))
        return 0;
    ++entry.rowCount;
    // The position follows each appended row. After opening a recordset of 3 rows it is therefore
    // 2, the last row, and a caller that wants to start at the top moves to 0 first.
    entry.position = entry.rowCount - 1;
    return 1;
}

int tyxDatabaseCache::RecordsetGetRecordCount(int handle, std::int64_t& count)
{
    RecordsetEntry* entry = findOpenRecordset(handle);
    if (!entry)
        return 0;
    // Includes the rows added by RecordsetAddNew that have not been written to the table yet.
    count = entry->rowCount;
    return 1;
}

int tyxDatabaseCache::RecordsetGetPosition(int handle, std::int64_t& position)
{
    RecordsetEntry* entry = findOpenRecordset(handle);
    if (!entry)
        return 0;
    position = entry->position;
    return 1;
}

int tyxDatabaseCache::RecordsetMoveTo(int handle, std::int64_t row)
{
    RecordsetEntry* entry = findOpenRecordset(handle);
    // Valid rows are 0 to rowCount - 1, so an empty recordset accepts none. The move only sets the
    // number; the row is loaded when a value is first read or set.
    if (!entry || row < 0 || row >= entry->rowCount)
        return 0;
    entry->position = row;
    return 1;
}

int tyxDatabaseCache::RecordsetSetOrder(int handle, const tyxString&, int, int)
{
    return findOpenRecordset(handle) ? 1 : 0;
}

int tyxDatabaseCache::RecordsetFindFirst(int, const tyxString&, const tyxString&)
{
    return 0;
}

// --- Loaded rows --------------------------------------------------------------------------

bool tyxDatabaseCache::selectByUid(RecordsetEntry& entry, const tyxString& key, std::vector<tyxString>& values)
{
    sqlite3_stmt* statement = nullptr;
    const std::string text = (tyxString(u"SELECT * FROM ") + quotedIdentifier(entry.table) + u" WHERE tyxuid = ?").toUtf8();
    if (sqlite3_prepare_v2(m_database, text.c_str(), static_cast<int>(text.size()), &statement, nullptr) != SQLITE_OK
        || !statement) {
        m_lastError = sqliteErrorText(m_database);
        return false;
    }
    sqlite3_bind_text16(statement, 1, key.c_str(), key.length() * 2, SQLITE_TRANSIENT);
    bool found = false;
    if (sqlite3_step(statement) == SQLITE_ROW) {
        found = true;
        const int count = sqlite3_column_count(statement);
        // SELECT * may return more columns than the recordset knows, or in another order, when the
        // table has changed since. Matching by name puts each value in its right place; NULL
        // becomes empty text and surrounding blanks are trimmed.
        for (std::size_t i = 0; i < entry.columns.size(); ++i) {
            values[i] = tyxString();
            for (int c = 0; c < count; ++c) {
                const char* name = sqlite3_column_name(statement, c);
                if (name && entry.columns[i].name.equalsIgnoreCase(utf8ToWide(name))) {
                    const void* value = sqlite3_column_text16(statement, c);
                    if (value)
                        values[i] = tyxString(static_cast<const char16_t*>(value));
                    values[i].trim();
                    break;
                }
            }
        }
    }
    sqlite3_finalize(statement);
    return found;
}

bool tyxDatabaseCache::loadRow(RecordsetEntry& entry, std::int64_t row, CachedRow& out)
{
    if (row < 0 || row >= entry.rowCount)
        return false;
    SpoolRecord record;
    if (!SpoolRecord::read(entry.spoolFile, row, record))
        return false;
    out = CachedRow();
    out.values.assign(entry.columns.size(), tyxString());
    // An empty key belongs to a row that was added and not yet written, so it starts with blank
    // values and no lookup. A key that is no longer in the table makes the load fail.
    if (!record.key.isEmpty() && !selectByUid(entry, record.key, out.values))
        return false;
    out.rowNumber = row;
    out.key = record.key;
    // Taken from the spool record, so that the row and its record agree from the start (invariant
    // 5).
    out.changed = record.modified ? 1 : 0;
    return true;
}

int tyxDatabaseCache::ensureRowLoaded(RecordsetEntry& entry, std::int64_t row)
{
    std::vector<CachedRow>& window = entry.window;
    if (!window.empty() && row >= window.front().rowNumber && row <= window.back().rowNumber)
        return 1;
    CachedRow loaded;
    // The row is loaded before the window is touched, so a failed load leaves the loaded rows as
    // they were.
    if (!loadRow(entry, row, loaded))
        return 0;
    tyxString ignored;
    // A step of one row extends the window at that end and drops the row at the other. If the
    // limit were ten and rows 10 to 19 were loaded, asking for row 20 would leave 11 to 20, and
    // then asking for row 10 would leave 10 to 19 again.
    if (!window.empty() && row == window.front().rowNumber - 1) {
        window.insert(window.begin(), std::move(loaded));
        if (window.size() > loadedRowLimit) {
            insertOrUpdateLoaded(entry, window.back(), ignored);
            window.pop_back();
        }
    } else if (!window.empty() && row == window.back().rowNumber + 1) {
        window.push_back(std::move(loaded));
        if (window.size() > loadedRowLimit) {
            insertOrUpdateLoaded(entry, window.front(), ignored);
            window.erase(window.begin());
        }
    } else {
        // The row is not next to the window, and keeping the old rows would leave a gap in the
        // numbers. The window starts again with this row alone.
        writeBackLoadedRows(entry);
        window.clear();
        window.push_back(std::move(loaded));
    }
    return 1;
}

CachedRow* tyxDatabaseCache::findLoadedRow(RecordsetEntry& entry)
{
    // The position can lie outside the rows: it is -1 after RecordsetDeleteAll, and equal to
    // rowCount after the last row was deleted.
    if (!entry.spoolFile || entry.position < 0 || entry.position >= entry.rowCount)
        return nullptr;
    if (!ensureRowLoaded(entry, entry.position))
        return nullptr;
    // The loaded rows are consecutive (invariant 3).
    const std::int64_t offset = entry.position - entry.window.front().rowNumber;
    if (offset < 0 || offset >= static_cast<std::int64_t>(entry.window.size()))
        return nullptr;
    // The pointer leads into the window, so it holds only until another row is loaded or one is
    // deleted.
    CachedRow& row = entry.window[static_cast<std::size_t>(offset)];
    return row.rowNumber == entry.position ? &row : nullptr;
}

// --- Cursors ------------------------------------------------------------------------------

tyxDatabaseCache::RowCursor::~RowCursor() { close(); }

// May be called repeatedly. It leaves the error text alone, so a caller can still read it after
// next() has closed the cursor.
void tyxDatabaseCache::RowCursor::close()
{
    if (statement)
        sqlite3_finalize(statement);
    statement = nullptr;
    database = nullptr;
    indexes.clear();
}

bool tyxDatabaseCache::RowCursor::next(std::vector<tyxString>& values)
{
    values.assign(indexes.size(), tyxString());
    if (!statement)
        return false;
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_ROW) {
        // The message must be read before close(), which forgets the connection. A false result
        // with an empty error means the end of the rows; with a text it means the read failed.
        if (rc != SQLITE_DONE)
            error = utf8ToWide(sqlite3_errmsg(database));
        close();
        return false;
    }
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        // NULL becomes empty text and blanks are trimmed, just as in selectByUid, so both ways of
        // reading give the same value.
        if (const void* text = sqlite3_column_text16(statement, indexes[i]))
            values[i] = tyxString(static_cast<const char16_t*>(text));
        values[i].trim();
    }
    return true;
}

int tyxDatabaseCache::RecordsetOpenCursor(int handle, const std::vector<tyxString>& columns, RowCursor& cursor)
{
    cursor.close();
    cursor.error = tyxString();
    RecordsetEntry* entry = findOpenRecordset(handle);
    if (!entry || !m_open)
        return 0;
    // The cursor reads the table itself, so values still held only in the loaded rows are written
    // first. It runs the SELECT anew and leaves the recordset's position and window alone.
    writeBackLoadedRows(*entry);
    std::vector<int> indexes;
    for (const tyxString& column : columns) {
        const int index = columnIndexOf(*entry, column);
        if (index < 0) {
            m_lastError = tyxString(u"Table column not found: ") + column;
            return 0;
        }
        indexes.push_back(index);
    }
    sqlite3_stmt* statement = nullptr;
    const std::string text = entry->selectText.toUtf8();
    if (sqlite3_prepare_v2(m_database, text.c_str(), static_cast<int>(text.size()), &statement, nullptr) != SQLITE_OK
        || !statement) {
        m_lastError = sqliteErrorText(m_database);
        sqlite3_finalize(statement);
        return 0;
    }
    int index = 1;
    for (const SqlParameter& parameter : entry->selectParameters) {
        const tyxString& value = parameter.text();
        sqlite3_bind_text16(statement, index++, value.c_str(), value.length() * 2, SQLITE_TRANSIENT);
    }
    // From here the cursor owns the statement and finalizes it in close(). While it is still
    // reading, SQLite refuses to drop a table.
    cursor.statement = statement;
    cursor.database = m_database;
    cursor.indexes = std::move(indexes);
    return 1;
}

std::vector<std::int64_t> tyxDatabaseCache::loadedRowNumbers(int handle) const
{
    std::vector<std::int64_t> numbers;
    if (const RecordsetEntry* entry = findRecordset(handle))
        for (const CachedRow& row : entry->window)
            numbers.push_back(row.rowNumber);
    return numbers;
}

// --- Values -------------------------------------------------------------------------------

int tyxDatabaseCache::RecordsetGetFieldValue(int handle, const tyxString& column, tyxString& out)
{
    RecordsetEntry* entry = findRecordset(handle);
    if (!entry)
        return 0;
    CachedRow* row = findLoadedRow(*entry);
    // A row that cannot be loaded also gives -1, so the one test below covers both a missing row
    // and an unknown column. The caller's text is then left untouched.
    const int index = row ? columnIndexOf(*entry, column) : -1;
    if (index < 0)
        return 0;
    out = row->values[static_cast<std::size_t>(index)];
    return 1;
}

int tyxDatabaseCache::RecordsetSetFieldValue(int handle, const tyxString& column, const tyxString& value)
{
    // The key ties the spool record to its row in the table, so a caller may not change it.
    if (column.equalsIgnoreCase(u"tyxuid"))
        return 0;
    RecordsetEntry* entry = findRecordset(handle);
    if (!entry)
        return 0;
    CachedRow* row = findLoadedRow(*entry);
    const int index = row ? columnIndexOf(*entry, column) : -1;
    if (index < 0)
        return 0;
    row->values[static_cast<std::size_t>(index)] = value;
    if (row->changed)
        return 1;
    SpoolRecord record;
    if (!SpoolRecord::read(entry->spoolFile, row->rowNumber, record))
        return 0;
    if (!record.modified) {
        record.modified = true;
        // The mark goes to the spool file before row->changed is set, so the flag never claims a
        // mark that failed to be written.
        if (!SpoolRecord::write(entry->spoolFile, row->rowNumber, record))
            return 0;
    }
    row->changed = 1;
    return 1;
}

int tyxDatabaseCache::RecordsetAddNew(int handle)
{
    RecordsetEntry* entry = findOpenRecordset(handle);
    if (!entry)
        return 0;
    // Only a record with an empty key is added, and the position moves to it. The table gets the
    // row when it is written back after a value has been set.
    return appendSpoolRecord(*entry, tyxString());
}

// --- Writing back -------------------------------------------------------------------------

int tyxDatabaseCache::RecordsetUpdate(int handle, tyxString& outKey)
{
    // The key stays empty when there was nothing to write, even though the result is then 1.
    outKey = tyxString();
    RecordsetEntry* entry = findRecordset(handle);
    if (!entry)
        return 0;
    CachedRow* row = findLoadedRow(*entry);
    if (!row)
        return 0;
    return insertOrUpdateLoaded(*entry, *row, outKey);
}

int tyxDatabaseCache::insertOrUpdateLoaded(RecordsetEntry& entry, CachedRow& row, tyxString& outKey)
{
    outKey = tyxString();
    if (!row.changed)
        return 1;
    SpoolRecord record;
    if (!SpoolRecord::read(entry.spoolFile, row.rowNumber, record))
        return 0;
    if (!record.modified)
        return 1;
    if (entry.columns.empty())
        return 0;
    tyxString key = record.key;
    // insertRow puts the new key into key, while updateRow leaves it as it was, so the lines below
    // can store it in either case.
    const int written = record.isNew ? insertRow(entry, row, key) : updateRow(entry, row);
    if (!written)
        return 0; // the record stays marked: a later update tries again
    // The mark is cleared only after the table has taken the values. Clearing it earlier would
    // make a failed write look finished.
    record.modified = false;
    record.isNew = false;
    record.key = key;
    if (!SpoolRecord::write(entry.spoolFile, row.rowNumber, record)) {
        m_lastError = u"The spool file could not be written";
        return 0;
    }
    row.changed = 0;
    // updateRow finds its row by this key. Without the new key, a second change to a row just
    // added would match nothing in the table.
    row.key = key;
    outKey = key;
    return 1;
}

// A row that fails keeps its mark and does not stop the others. Unchanged rows cost no file
// access, because insertOrUpdateLoaded returns on their flag at once.
void tyxDatabaseCache::writeBackLoadedRows(RecordsetEntry& entry)
{
    tyxString ignored;
    for (CachedRow& row : entry.window)
        insertOrUpdateLoaded(entry, row, ignored);
}

int tyxDatabaseCache::insertRow(RecordsetEntry& entry, const CachedRow& row, tyxString& newKey)
{
    InsertText& insert = m_insertTexts[entry.handle];
    // The text is kept for each recordset and built again when the table or the number of columns
    // differs, for example when a requery finds a column added meanwhile.
    if (insert.sql.empty() || !insert.table.equalsIgnoreCase(entry.table) || insert.columnCount != entry.columns.size()) {
        tyxString names(u"tyxuid, lastupdatedate, lastupdatetime, updatedatetime, locationid, isactive, createddate");
        tyxString markers(u"?, ?, ?, ?, ?, ?, ?");
        insert.valueColumns.clear();
        for (std::size_t i = 0; i < entry.columns.size(); ++i) {
            // These columns are already in the fixed part of the list and must not be named twice.
            // valueColumns remembers which of the others follow, and in which order.
            if (isColumnNameOneOf(entry.columns[i].name, insertStandardColumns))
                continue;
            names += tyxString(u", ") + quotedIdentifier(entry.columns[i].name);
            markers += u", ?";
            insert.valueColumns.push_back(i);
        }
        insert.table = entry.table;
        insert.columnCount = entry.columns.size();
        insert.sql = (tyxString(u"INSERT INTO ") + quotedIdentifier(entry.table) + u"(" + names + u") VALUES(" + markers
                      + u")")
                         .toUtf8();
    }
    // The counter keeps the keys of rows inserted within the same millisecond apart. It rises even
    // if the insert then fails.
    ++m_keyCounter;
    // One reading of the clock for the key and every stamp.
    const tyxString stamp = nowStampMillis();
    const tyxString date = stamp.left(8);
    const tyxString time = stamp.substring(8);
    // The first 8 characters of the stamp are the date and the rest is the time, so the key is the
    // whole stamp followed by the counter: with the counter at 7 it ends in 7.
    const tyxString key = date + time + tyxString::fromInt64(static_cast<std::int64_t>(m_keyCounter));
    // The order must match the seven names at the head of the INSERT text, as the values are bound
    // by position.
    std::vector<tyxString> values = {key, date, time, date + time, u"1", u"Y", date};
    values.reserve(values.size() + insert.valueColumns.size());
    for (std::size_t column : insert.valueColumns)
        values.push_back(row.values[column]);
    if (!runPrepared(insert.sql, values))
        return 0;
    newKey = key;
    return 1;
}

int tyxDatabaseCache::updateRow(RecordsetEntry& entry, const CachedRow& row)
{
    const tyxString stamp = nowStampMillis();
    const tyxString date = stamp.left(8);
    const tyxString time = stamp.substring(8);
    tyxString sql = tyxString(u"UPDATE ") + quotedIdentifier(entry.table)
                    + u" SET lastupdatedate = ?, lastupdatetime = ?, updatedatetime = ?";
    std::vector<tyxString> values = {date, time, date + time};
    // Every remaining column is written, not just the one that was set, so the row in the table
    // ends up as it is loaded here. The text depends only on the table and its columns, so
    // repeated updates reuse one prepared statement.
    for (std::size_t i = 0; i < entry.columns.size(); ++i) {
        if (isColumnNameOneOf(entry.columns[i].name, updateStandardColumns))
            continue;
        sql += tyxString(u", ") + quotedIdentifier(entry.columns[i].name) + u" = ?";
        values.push_back(row.values[i]);
    }
    sql += u" WHERE tyxuid = ?";
    // Belongs to the question mark in the WHERE and must therefore stay the last value.
    values.push_back(row.key);
    return runStatement(sql, values);
}

// --- Deleting -----------------------------------------------------------------------------

int tyxDatabaseCache::RecordsetDelete(int handle)
{
    RecordsetEntry* entry = findOpenRecordset(handle);
    if (!entry || entry->position < 0 || entry->position >= entry->rowCount)
        return 0;
    const std::int64_t position = entry->position;
    SpoolRecord record;
    if (!SpoolRecord::read(entry->spoolFile, position, record))
        return 0;
    if (!runStatement(tyxString(u"DELETE FROM ") + quotedIdentifier(entry->table) + u" WHERE tyxuid = ?", {record.key}))
        return 0;
    // The loaded rows follow the spool: the deleted one goes and those behind it move
    // down one place with their records.
    std::vector<CachedRow>& window = entry->window;
    // With rows 4 to 7 loaded and row 5 deleted, rows 6 and 7 become 5 and 6, and the window stays
    // consecutive. The deleted row goes without being written back.
    for (auto it = window.begin(); it != window.end();) {
        if (it->rowNumber == position) {
            it = window.erase(it);
            continue;
        }
        if (it->rowNumber > position)
            --it->rowNumber;
        ++it;
    }
    // Each record behind the deleted one moves down a place, from low to high, so a record is read
    // before its place is overwritten. Deleting row 1 of 5 copies records 2, 3 and 4 to 1, 2 and
    // 3. The cost grows with the number of rows behind.
    for (std::int64_t k = position + 1; k < entry->rowCount; ++k) {
        SpoolRecord moved;
        if (!SpoolRecord::read(entry->spoolFile, k, moved) || !SpoolRecord::write(entry->spoolFile, k - 1, moved)) {
            m_lastError = u"The spool file could not be rewritten";
            // A shift that stopped halfway leaves the records out of step with the rows, so the
            // spool is filled again from the SELECT. The call still returns 0.
            requery(*entry);
            return 0;
        }
    }
    // The old last record stays in the file beyond the count and is overwritten by the next
    // append. The position is unchanged and now names the row that followed; if the last row was
    // deleted, it names none until the caller moves.
    --entry->rowCount;
    return 1;
}

int tyxDatabaseCache::RecordsetDeleteAll(int handle)
{
    RecordsetEntry* entry = findOpenRecordset(handle);
    if (!entry)
        return 0;
    // Deletes key by key, so only the rows of this recordset go and those its filters left out
    // stay in the table.
    for (std::int64_t k = 0; k < entry->rowCount; ++k) {
        SpoolRecord record;
        if (!SpoolRecord::read(entry->spoolFile, k, record))
            return 0;
        if (record.key.isEmpty())
            continue; // added and never written: not in the table
        if (!runStatement(tyxString(u"DELETE FROM ") + quotedIdentifier(entry->table) + u" WHERE tyxuid = ?", {record.key}))
            return 0;
    }
    entry->rowCount = 0;
    // The loaded values belong to deleted rows, so they are dropped without being written back.
    // The position becomes -1, and a following RecordsetAddNew sets it to 0.
    entry->window.clear();
    if (entry->position >= 0)
        entry->position = -1;
    return 1;
}

int tyxDatabaseCache::requery(RecordsetEntry& entry)
{
    // Must come first: it needs the old columns and spool records, and the new SELECT should see
    // the values. Rows added but never written are not in the table and disappear from the
    // recordset.
    writeBackLoadedRows(entry);
    entry.rowCount = 0;
    entry.position = 0;
    entry.columns.clear();
    entry.window.clear();
    return runSpoolQuery(entry);
}

// --- Closing ------------------------------------------------------------------------------

void tyxDatabaseCache::closeSpool(RecordsetEntry& entry)
{
    // Works on an entry that was never opened as well, which RecordsetClose relies on. It does not
    // write anything back, so a caller with changed rows must do that first.
    if (entry.spoolFile)
        std::fclose(entry.spoolFile);
    entry.spoolFile = nullptr;
    removeFile(entry.spoolPath);
    entry.spoolPath = tyxString();
    entry.open = 0;
}

int tyxDatabaseCache::RecordsetClose(int handle)
{
    for (auto it = m_recordsets.begin(); it != m_recordsets.end(); ++it) {
        if (it->handle != handle)
            continue;
        // Writing back reads and updates the spool records, so it has to happen while the file is
        // still open.
        if (it->spoolFile)
            writeBackLoadedRows(*it);
        closeSpool(*it);
        m_insertTexts.erase(handle);
        // Erasing invalidates the iterator, so the function returns at once instead of continuing
        // the loop.
        m_recordsets.erase(it);
        return 1;
    }
    return 0;
}

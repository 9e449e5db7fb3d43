// tyxDatabase: writing rows, keys, running statements and transactions.
//
// Guarantees:
// - every value (field value, key, filter value) is a bound parameter; texts are stored
//   exactly as given, quotes included;
// - a new key is date (8) + time with milliseconds (9) + the object's station part (8
//   digits, drawn at connect) + the insert counter, raised before each insert and never
//   reused: two inserts in one millisecond differ, and so do two objects' (stations,
//   processes on one file); an insert refused for its key alone is tried once more with a
//   new key and a new station part;
// - the write stamps come from one reading of the clock per statement;
// - an insert that fails leaves no row; an UPDATE or DELETE that matches no row succeeds.
//
// Transactions: "BEGIN TRANSACTION" .. "COMMIT TRANSACTION" / "ROLLBACK
// TRANSACTION" on SQLite; there is no nesting, so a second begin fails with SQLite's
// message. A transaction takes the write lock when it begins (waiting up to the busy
// timeout for another writer): one that began reading could not take it later, once
// another connection wrote meanwhile, and would fail without waiting.
#include "framework/database/tyxDatabase.h"

#include "framework/database/ODBCConnection.h"
#include "framework/database/ReadOnlyCursor.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>

namespace {

// Standard columns the layer writes itself on insert.
constexpr const char16_t* insertManagedColumns[] = {u"tyxuid",         u"NativeID", u"lastupdatedate",
                                                    u"lastupdatetime", u"updatedatetime", u"locationid",
                                                    u"isactive",       u"createddate"};
// On update a caller may set isactive, locationid and createddate.
constexpr const char16_t* updateManagedColumns[] = {u"tyxuid", u"NativeID", u"lastupdatetime", u"updatedatetime",
                                                    u"lastupdatedate"};

// The refusal of an insert whose key another row has (the unique index on tyxuid).
bool isKeyClash(sqlite3* handle, int type, const tyxString& error)
{
    if (type == IDatabase::typeSqlite)
        return handle && sqlite3_extended_errcode(handle) == SQLITE_CONSTRAINT_UNIQUE && error.contains(u".tyxuid", 0);
    return error.contains(u"_tyxuid", 0)
           && (error.contains(u"duplicate", 0) || error.contains(u"unique", 0) || error.contains(u"UNIQUE", 1));
}

bool isBlank(std::string_view text)
{
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != ';')
            return false;
    return true;
}

} // namespace

const tyxDatabase::WriteStamp& tyxDatabase::readClock() const
{
    // The local time as todayYYYYMMDD and nowHHMMSSmmm give it, from one reading of the
    // clock (so date and time agree at midnight); inserts come in runs, so the calendar
    // part is worked out once a second instead of for every row.
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const std::int64_t millis = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
    const std::int64_t second = millis / 1000;
    if (second != m_clockSecond) {
        const auto seconds = static_cast<std::time_t>(second);
        std::tm local{};
        localtime_r(&seconds, &local);
        m_clockDate.format(u"%04d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
        m_clockHms.format(u"%02d%02d%02d", local.tm_hour, local.tm_min, local.tm_sec);
        m_clockSecond = second;
    }
    // Assigned in place: the texts keep their room from one reading to the next.
    const int fraction = static_cast<int>(millis % 1000);
    m_clock.date = m_clockDate;
    m_clock.time = m_clockHms;
    m_clock.time += static_cast<char16_t>(u'0' + fraction / 100);
    m_clock.time += static_cast<char16_t>(u'0' + fraction / 10 % 10);
    m_clock.time += static_cast<char16_t>(u'0' + fraction % 10);
    m_clock.stamp = m_clock.date;
    m_clock.stamp += m_clock.time;
    return m_clock;
}

void tyxDatabase::makeNewKey()
{
    ++m_insertCounter;
    const WriteStamp& clock = readClock();
    m_newKey = clock.stamp;
    // Fixed width, so no station and counter pair can spell another's.
    const auto station = static_cast<unsigned>(m_stationPart % stationPartRange);
    char16_t digits[stationDigits];
    unsigned rest = station;
    for (int i = stationDigits - 1; i >= 0; --i) {
        digits[i] = static_cast<char16_t>(u'0' + rest % 10);
        rest /= 10;
    }
    m_newKey += tyxString(std::u16string_view(digits, stationDigits));
    m_newKey += tyxString::fromInt(static_cast<std::int32_t>(m_insertCounter & 0x7fffffffu));
}

SqlParameter tyxDatabase::valueForm(const RecordsetEntry* entry, const tyxString& column, const tyxString& value) const
{
    const int index = entry ? entry->columnIndex(column) : -1;
    if (index >= 0 && entry->columns[static_cast<std::size_t>(index)].numeric)
        return numberForm(value);
    // A set that selects only some columns may write one it never read.
    if (index < 0 && entry)
        for (const ColumnInfo& declared : entry->declaredColumns())
            if (declared.numeric && declared.name.equalsIgnoreCase(column))
                return numberForm(value);
    return SqlParameter(value);
}

namespace {

// A plain decimal ("-12.50") of at most 15 digits and 6 decimals: writing it with six
// decimals and reading it again gives the very same number, so that round can be skipped.
bool isPlainDecimal(const tyxString& text)
{
    int digits = 0;
    int decimals = -1;
    int i = 0;
    if (text.charAt(0) == u'-' || text.charAt(0) == u'+')
        ++i;
    for (; i < text.length(); ++i) {
        const char16_t c = text.charAt(i);
        if (c == u'.' && decimals < 0) {
            decimals = 0;
        } else if (c >= u'0' && c <= u'9') {
            ++digits;
            if (decimals >= 0)
                ++decimals;
        } else {
            return false;
        }
    }
    return digits > 0 && digits <= 15 && decimals <= 6;
}

} // namespace

SqlParameter tyxDatabase::numberForm(const tyxString& value)
{
    // What the column gets: the text read as a number, with six decimals.
    if (isPlainDecimal(value))
        return SqlParameter::number(value);
    return SqlParameter::number(tyxString::fromDouble(value.toDouble(), 6).left(27));
}

namespace {

// CREATE, ALTER or DROP at the start of a script (blanks and case aside).
bool changesSchema(const tyxString& sql)
{
    tyxString text = sql;
    text.trimLeft();
    return text.startsWith(u"CREATE", 0) || text.startsWith(u"ALTER", 0) || text.startsWith(u"DROP", 0);
}

} // namespace

int tyxDatabase::runSqliteScript(const tyxString& sql)
{
    if (changesSchema(sql)) {
        m_native.forgetStatements();
        m_writeTexts.forget();
    }
    const std::string text = sql.toUtf8();
    const char* next = text.c_str();
    m_lastChangeCount = 0;
    while (next && *next) {
        sqlite3_stmt* statement = nullptr;
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(m_native.sqliteHandle(), next, -1, &statement, &tail) != SQLITE_OK) {
            m_lastError = m_native.sqliteMessage();
            return 0;
        }
        if (!statement)
            break; // only blanks or comments are left
        int rc;
        do
            rc = sqlite3_step(statement);
        while (rc == SQLITE_ROW);
        if (rc != SQLITE_DONE) {
            m_lastError = m_native.sqliteMessage();
            sqlite3_finalize(statement);
            return 0;
        }
        m_lastChangeCount = sqlite3_changes64(m_native.sqliteHandle());
        sqlite3_finalize(statement);
        next = tail;
    }
    return 1;
}

int tyxDatabase::runOdbc(const tyxString& sql, const SqlParameters& parameters)
{
    ODBCConnection* odbc = m_native.odbc();
    if (changesSchema(sql)) {
        m_columnCache.clear();
        m_writeTexts.forget();
        odbc->forgetPreparedStatements();
    }
    if (!odbc->execute(sql, textsOf(parameters))) {
        m_lastError = odbc->getLastError();
        return 0;
    }
    m_lastChangeCount = odbc->getLastRowCount();
    return 1;
}

int tyxDatabase::executeSql(const tyxString& sql, const SqlParameters& parameters)
{
    if (!m_connected)
        return 0;
    if (isServerType(m_databaseType))
        return runOdbc(sql, parameters);
    if (m_databaseType != typeSqlite)
        return 1;
    if (parameters.empty())
        return runSqliteScript(sql);

    return runSqliteStatement(sql.toUtf8(), parameters);
}

int tyxDatabase::runSqliteStatement(std::string_view sql, const SqlParameters& parameters)
{
    std::string_view tail;
    tyxString error;
    sqlite3_stmt* statement = m_native.acquireStatement(sql, error, &tail);
    if (!statement) {
        m_lastError = error;
        return 0;
    }
    // The values belong to the first statement; anything after it would run unbound.
    if (!isBlank(tail)) {
        m_native.releaseStatement(statement);
        m_lastError = u"A statement with parameters must stand alone";
        return 0;
    }
    if (!m_native.bindParameters(statement, parameters)) {
        m_lastError = m_native.sqliteMessage();
        m_native.releaseStatement(statement);
        return 0;
    }
    int rc;
    do
        rc = sqlite3_step(statement);
    while (rc == SQLITE_ROW);
    if (rc != SQLITE_DONE) {
        m_lastError = m_native.sqliteMessage();
        m_native.releaseStatement(statement);
        return 0;
    }
    m_lastChangeCount = sqlite3_changes64(m_native.sqliteHandle());
    m_native.releaseStatement(statement);
    return 1;
}

namespace {

enum class TransactionStep { Begin, Commit, Rollback };

int runTransactionStep(NativeConnection& native, int connected, int type, TransactionStep step,
                       tyxString& lastError)
{
    if (!connected)
        return 0;
    // A rollback follows a failure: the failure's text is what the user is told, never the
    // rollback's own (SQLite ends the transaction itself on a full disk, and a rollback
    // after that finds none to end).
    const bool rollback = step == TransactionStep::Rollback;
    if (type == IDatabase::typeSqlite) {
        if (step != TransactionStep::Begin && sqlite3_get_autocommit(native.sqliteHandle()) != 0) {
            // No transaction is open any more: the error that ended it is the one told.
            native.transactionFinished();
            if (rollback)
                return 1;
            lastError = !native.transactionEndedBy().isEmpty() ? native.transactionEndedBy()
                        : !lastError.isEmpty()               ? lastError
                                                             : tyxString(u"The transaction was ended by an earlier error");
            return 0;
        }
        const char* sql = step == TransactionStep::Begin    ? "BEGIN IMMEDIATE TRANSACTION"
                          : step == TransactionStep::Commit ? "COMMIT TRANSACTION"
                                                            : "ROLLBACK TRANSACTION";
        if (sqlite3_exec(native.sqliteHandle(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
            if (!rollback || lastError.isEmpty())
                lastError = native.sqliteMessage();
            return 0;
        }
        if (step == TransactionStep::Begin)
            native.transactionBegun();
        else
            native.transactionFinished();
        return 1;
    }
    if (IDatabase::isServerType(type)) {
        ODBCConnection* odbc = native.odbc();
        const bool done = step == TransactionStep::Begin    ? odbc->beginTransaction()
                          : step == TransactionStep::Commit ? odbc->commit()
                                                            : odbc->rollback();
        if (!done && (!rollback || lastError.isEmpty()))
            lastError = odbc->getLastError();
        return done ? 1 : 0;
    }
    return 1;
}

} // namespace

int tyxDatabase::beginTransaction()
{
    if (m_connected && isServerType(m_databaseType) && !reviveServerLink())
        return 0;
    return runTransactionStep(m_native, m_connected, m_databaseType, TransactionStep::Begin, m_lastError);
}

bool tyxDatabase::reviveServerLink()
{
    ODBCConnection* odbc = m_native.odbc();
    if (odbc->isConnected() && !odbc->lastErrorLostTheConnection())
        return true;
    // The server went away (a restart, the network): a transaction begins on a new link,
    // so nothing of a save is ever split between two. Statements outside a transaction
    // fail until then.
    if (m_serverConnectionString.isEmpty() || !odbc->connectWithString(m_serverConnectionString)) {
        m_lastError = odbc->lastErrorIsUnreachableServer()
                          ? odbc->getLastError()
                          : u"The connection to the database server is lost and cannot be made again: " +
                                odbc->getLastError();
        return false;
    }
    return startServerSession();
}

int tyxDatabase::commitTransaction()
{
    return runTransactionStep(m_native, m_connected, m_databaseType, TransactionStep::Commit, m_lastError);
}

int tyxDatabase::rollbackTransaction()
{
    return runTransactionStep(m_native, m_connected, m_databaseType, TransactionStep::Rollback, m_lastError);
}

bool tyxDatabase::stepQuietly(std::string_view sql)
{
    tyxString error;
    sqlite3_stmt* statement = m_native.acquireStatement(sql, error);
    if (!statement)
        return false;
    const bool done = sqlite3_step(statement) == SQLITE_DONE;
    m_native.releaseStatement(statement);
    return done;
}

int tyxDatabase::beginReadTransaction()
{
    if (!m_connected || m_readTransactionOpen)
        return 0;
    if (m_databaseType == typeSqlite) {
        // Deferred: it takes no lock until its first read, and never the write lock.
        if (sqlite3_get_autocommit(m_native.sqliteHandle()) == 0 || !stepQuietly("BEGIN"))
            return 0;
    } else if (isServerType(m_databaseType)) {
        ODBCConnection* odbc = m_native.odbc();
        if (m_databaseType != typeMariaDb || !odbc || !odbc->isConnected() || odbc->isInTransaction() ||
            !odbc->execute(u"START TRANSACTION READ ONLY", {}))
            return 0;
    } else {
        return 0;
    }
    m_readTransactionOpen = true;
    return 1;
}

void tyxDatabase::endReadTransaction()
{
    if (!m_readTransactionOpen)
        return;
    m_readTransactionOpen = false;
    if (m_databaseType == typeSqlite) {
        // An error inside may have ended it already.
        if (m_connected && sqlite3_get_autocommit(m_native.sqliteHandle()) == 0)
            stepQuietly("COMMIT");
    } else if (ODBCConnection* odbc = m_native.odbc(); odbc && odbc->isConnected()) {
        // It read only: its end cannot lose anything, and a failure leaves the link to the
        // next statement's own check.
        odbc->execute(u"COMMIT", {});
    }
}

int tyxDatabase::lastErrorWasLockConflict() const
{
    if (m_databaseType != typeMariaDb)
        return 0;
    // 1213: chosen as a deadlock's victim; 1205: the lock wait ran out. The number is the
    // connection's last one, so it counts only while its text is the last error; a failure
    // read through a cursor brings the server's text alone.
    const ODBCConnection* odbc = m_native.odbc();
    const int code = odbc ? odbc->getLastNativeError() : 0;
    if ((code == 1213 || code == 1205) && !m_lastError.isEmpty() && m_lastError == odbc->getLastError())
        return 1;
    return m_lastError.contains(u"Deadlock found when trying to get lock", 1) ||
                   m_lastError.contains(u"Lock wait timeout exceeded", 1)
               ? 1
               : 0;
}

int tyxDatabase::selectActive(const tyxString& table, const std::vector<tyxString>& columns,
                              const std::vector<tyxString>& values)
{
    if (table.isEmpty() || columns.empty() || columns.size() != values.size())
        return 0;
    tyxString sql = tyxString(u"select * from ") + table + u" where ";
    SqlParameters parameters;
    bool namesIsActive = false;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0)
            sql += u" AND ";
        sql += columns[i] + u"=?";
        parameters.emplace_back(values[i]);
        namesIsActive = namesIsActive || columns[i].equalsIgnoreCase(u"isactive");
    }
    if (!namesIsActive)
        sql += u" AND isactive<>'N'";
    ReadOnlyCursor cursor;
    if (!cursor.execute(&m_native, m_databaseType, sql, parameters))
        return 0;
    return cursor.next();
}

int tyxDatabase::selectByUid(const tyxString& table, const tyxString& key, std::vector<tyxStringPair>& fields)
{
    if (fields.empty())
        return 0;
    ReadOnlyCursor cursor;
    if (!cursor.execute(&m_native, m_databaseType, tyxString(u"select * from ") + table + u" where tyxuid=?", {key})) {
        m_lastError = cursor.getLastError();
        return 0;
    }
    if (!cursor.next())
        return 0;
    for (tyxStringPair& field : fields)
        field.value = cursor.getFieldValue(field.name);
    return 1;
}

int tyxDatabase::insertRow(int handle, const tyxString& table, const std::vector<tyxStringPair>& fields,
                           tyxString& outKey, tyxString& outNativeId)
{
    const RecordsetEntry* entry = findRecordset(handle);
    if (!entry) {
        m_lastError = u"Invalid recordset handle";
        return 0;
    }
    makeNewKey();
    const WriteStamp& clock = m_clock;
    const tyxString& key = m_newKey;

    // The text of this shape is made once, whichever recordset writes it.
    const WriteStatementTexts::Shape* shape = m_writeTexts.find(WriteStatementTexts::Kind::Insert, table, fields);
    if (!shape) {
        WriteStatementTexts::Shape made;
        made.sql = tyxString(u"INSERT INTO ") + table
                   + u"(tyxuid, lastupdatedate,lastupdatetime,updatedatetime,locationid,isactive,createddate";
        tyxString markers(u"?,?,?,?,'1','Y',?");
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (isColumnNameOneOf(fields[i].name, insertManagedColumns))
                continue;
            made.written.push_back(i);
            made.numeric.push_back(valueForm(entry, fields[i].name, tyxString()).kind() == SqlParameter::Kind::Number);
            made.sql += u',';
            made.sql += fields[i].name;
            markers += u",?";
        }
        made.sql += u") VALUES(";
        made.sql += markers;
        made.sql += u')';
        made.sqlUtf8 = made.sql.toUtf8();
        shape = &m_writeTexts.keep(WriteStatementTexts::Kind::Insert, table, fields, std::move(made));
    }
    const tyxString& insertSql = shape->sql;

    SqlParameters parameters;
    parameters.reserve(5 + shape->written.size());
    for (const tyxString* text : {&key, &clock.date, &clock.time, &clock.stamp, &clock.date})
        parameters.push_back(SqlParameter::borrowed(*text));
    for (std::size_t i = 0; i < shape->written.size(); ++i) {
        const tyxString& value = fields[shape->written[i]].value;
        parameters.push_back(shape->numeric[i] ? numberForm(value) : SqlParameter::borrowed(value));
    }
    // NativeID is SQLite's row id on the tables this layer creates; MariaDB hands the new
    // row's value back from the insert itself; elsewhere ask by key.
    bool hasNativeId = false;
    const int nativeIdIndex = [&] {
        const std::vector<ColumnInfo>& declared = entry->declaredColumns();
        for (std::size_t i = 0; i < declared.size(); ++i)
            if (declared[i].name.equalsIgnoreCase(u"NativeID")) {
                hasNativeId = true;
                return declared[i].primaryKey ? static_cast<int>(i) : -1;
            }
        return -1;
    }();
    ODBCConnection* odbc = m_native.odbc();
    const bool returning = m_databaseType == typeMariaDb && hasNativeId && odbc;
    tyxString returnedId;
    auto runInsert = [&]() -> int {
        if (m_connected && m_databaseType == typeSqlite)
            return runSqliteStatement(shape->sqlUtf8, parameters);
        if (!returning)
            return executeSql(insertSql, parameters);
        if (!m_connected)
            return 0;
        if (!odbc->queryValue(insertSql + u" RETURNING NativeID", textsOf(parameters), returnedId)) {
            m_lastError = odbc->getLastError();
            return 0;
        }
        m_lastChangeCount = 1;
        return 1;
    };
    int inserted = runInsert();
    if (!inserted && isKeyClash(m_native.sqliteHandle(), m_databaseType, m_lastError)) {
        // Another object made the same key: this one's station part is drawn anew.
        m_stationPart = drawStationPart();
        // The key and stamp parameters borrow the texts that this renews in place.
        makeNewKey();
        inserted = runInsert();
    }
    if (!inserted)
        return 0;

    outKey = key;
    outNativeId = tyxString();
    if (m_databaseType == typeSqlite && nativeIdIndex >= 0) {
        outNativeId = tyxString::fromInt64(sqlite3_last_insert_rowid(m_native.sqliteHandle()));
        return 1;
    }
    if (returning) {
        outNativeId = returnedId;
        return 1;
    }
    const tyxString lookup = tyxString(u"SELECT NativeID FROM ") + table + u" WHERE tyxuid=?";
    if (odbc) {
        // Kept prepared: every insert of a save asks this.
        odbc->queryValue(lookup, {key}, outNativeId);
        return 1;
    }
    ReadOnlyCursor cursor;
    if (cursor.execute(&m_native, m_databaseType, lookup, {key}) && cursor.next())
        outNativeId = cursor.getFieldValueAt(0);
    return 1;
}

int tyxDatabase::updateRow(int handle, const tyxString& table, const tyxString& key,
                           const std::vector<tyxStringPair>& fields)
{
    const RecordsetEntry* entry = findRecordset(handle);
    if (!entry) {
        m_lastError = u"Invalid recordset handle";
        return 0;
    }
    const WriteStamp clock = readClock();
    // The text of this shape (the fields changed) is made once.
    const WriteStatementTexts::Shape* shape = m_writeTexts.find(WriteStatementTexts::Kind::Update, table, fields);
    if (!shape) {
        WriteStatementTexts::Shape made;
        made.sql = tyxString(u"UPDATE ") + table + u" SET lastupdatedate=?,lastupdatetime=?,updatedatetime=?";
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (isColumnNameOneOf(fields[i].name, updateManagedColumns))
                continue;
            made.written.push_back(i);
            made.numeric.push_back(valueForm(entry, fields[i].name, tyxString()).kind() == SqlParameter::Kind::Number);
            made.sql += u',';
            made.sql += fields[i].name;
            made.sql += u"=?";
        }
        made.sql += u" WHERE tyxuid=?";
        made.sqlUtf8 = made.sql.toUtf8();
        shape = &m_writeTexts.keep(WriteStatementTexts::Kind::Update, table, fields, std::move(made));
    }
    SqlParameters parameters;
    parameters.reserve(4 + shape->written.size());
    for (const tyxString* text : {&clock.date, &clock.time, &clock.stamp})
        parameters.push_back(SqlParameter::borrowed(*text));
    for (std::size_t i = 0; i < shape->written.size(); ++i) {
        const tyxString& value = fields[shape->written[i]].value;
        parameters.push_back(shape->numeric[i] ? numberForm(value) : SqlParameter::borrowed(value));
    }
    parameters.push_back(SqlParameter::borrowed(key));
    if (m_connected && m_databaseType == typeSqlite)
        return runSqliteStatement(shape->sqlUtf8, parameters);
    return executeSql(shape->sql, parameters);
}

int tyxDatabase::deleteByUid(const tyxString& table, const tyxString& key)
{
    return executeSql(tyxString(u"DELETE FROM ") + table + u" WHERE tyxuid=?", {key});
}

int tyxDatabase::deleteRecords(int handle, std::int64_t firstRow, std::int64_t rowCount)
{
    if (firstRow < 0)
        return 0;
    if (rowCount <= 0)
        return 1;
    const RecordsetEntry* entry = findRecordset(handle);
    if (!entry)
        return 0;
    if (entry->isOpenedForNewRows())
        return 1;
    // The server's OFFSET needs an ORDER BY; the page is the natural order either way.
    const tyxString naturalOrder = m_dialect == 1 ? tyxString(u" ORDER BY (SELECT NULL)") : tyxString();
    const tyxString sql = tyxString(u"DELETE FROM ") + entry->table + u" WHERE tyxuid IN ( SELECT tyxuid FROM ("
                          + entry->selectText + naturalOrder + pagingClause(firstRow, rowCount) + u") foo );";
    const SqlParameters parameters = entry->selectParameters;
    return executeSql(sql, parameters);
}

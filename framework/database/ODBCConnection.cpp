// The ODBC link of the database object, over the unixODBC driver manager.
//
// Guarantees:
// - every text reaches the driver as zero-terminated UTF-16 (unixODBC's SQLWCHAR is two
//   bytes), and every value as a bound wide-text parameter;
// - a statement allocated here for one call is freed before the call returns; only
//   openQuery hands one out, and statements with bound values stay prepared per text
//   (closed, their values unbound) until the link goes or a run of theirs fails;
// - long values are read whole (getText loops until the driver has no more data);
// - the connection string is never logged or kept (the completed string the driver
//   returns is dropped at once).
#include "framework/database/ODBCConnection.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <array>
#include <string>

static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "the driver manager must use two-byte wide characters");

namespace {

bool succeeded(SQLRETURN rc) { return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO; }

SQLWCHAR* wide(const tyxString& text) { return reinterpret_cast<SQLWCHAR*>(const_cast<char16_t*>(text.c_str())); }

SQLWCHAR* wide(const char16_t* text) { return reinterpret_cast<SQLWCHAR*>(const_cast<char16_t*>(text)); }

// A wide buffer filled by the driver, up to its first zero or capacity characters.
tyxString fromWide(const SQLWCHAR* buffer, std::size_t capacity)
{
    const auto* units = reinterpret_cast<const char16_t*>(buffer);
    std::size_t count = 0;
    while (count < capacity && units[count] != 0)
        ++count;
    return tyxString(std::u16string_view(units, count));
}

// Binds each value as a wide-text input parameter. The driver reads the values when the
// statement runs: they are the caller's texts, and the indicators live in the caller's
// frame until then.
bool bindValues(SQLHSTMT statement, const std::vector<tyxString>& parameters, std::vector<SQLLEN>& indicators)
{
    indicators.assign(parameters.size(), 0);
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const tyxString& value = parameters[i];
        indicators[i] = static_cast<SQLLEN>(value.length()) * static_cast<SQLLEN>(sizeof(SQLWCHAR));
        // A column size of 0 is refused by some drivers; an empty text still binds as one.
        const SQLULEN columnSize = value.length() > 0 ? static_cast<SQLULEN>(value.length()) : 1;
        // Servers limit a plain wide text to 4000 characters; longer notes go as long text.
        const SQLSMALLINT sqlType = columnSize > 4000 ? SQL_WLONGVARCHAR : SQL_WVARCHAR;
        const SQLRETURN rc =
            SQLBindParameter(statement, static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT, SQL_C_WCHAR, sqlType,
                             columnSize, 0, wide(value), indicators[i], &indicators[i]);
        if (!succeeded(rc))
            return false;
    }
    return true;
}

} // namespace

ODBCConnection::ODBCConnection()
{
    SQLHENV environment = SQL_NULL_HENV;
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment);
    m_environment = environment;
    if (environment)
        SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLHDBC connection = SQL_NULL_HDBC;
    if (environment)
        SQLAllocHandle(SQL_HANDLE_DBC, environment, &connection);
    m_connection = connection;
}

ODBCConnection::~ODBCConnection()
{
    disconnect();
    if (m_connection)
        SQLFreeHandle(SQL_HANDLE_DBC, m_connection);
    if (m_environment)
        SQLFreeHandle(SQL_HANDLE_ENV, m_environment);
}

bool ODBCConnection::connect(bool useConnectionString, const tyxString& target, const tyxString& user,
                             const tyxString& password)
{
    // Never two links at once: the earlier one goes first, whatever happens next.
    disconnect();
    if (m_connection)
        SQLFreeHandle(SQL_HANDLE_DBC, m_connection);
    m_connection = nullptr;
    if (!m_environment) {
        m_lastError = u"The ODBC driver manager could not be initialised";
        return false;
    }
    SQLHDBC connection = SQL_NULL_HDBC;
    if (!succeeded(SQLAllocHandle(SQL_HANDLE_DBC, m_environment, &connection))) {
        if (!readDiagnostics(SQL_HANDLE_ENV, m_environment, m_lastError, &m_lastNativeError, &m_lastState))
            m_lastError = u"The ODBC driver manager could not allocate a connection";
        return false;
    }
    m_connection = connection;
    SQLSetConnectAttr(connection, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(30), 0);
    SQLSetConnectAttr(connection, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);

    SQLRETURN rc;
    if (useConnectionString) {
        std::array<SQLWCHAR, 512> completed{};
        SQLSMALLINT completedLength = 0;
        rc = SQLDriverConnectW(connection, nullptr, wide(target), static_cast<SQLSMALLINT>(target.length()),
                               completed.data(), static_cast<SQLSMALLINT>(completed.size()), &completedLength,
                               SQL_DRIVER_NOPROMPT);
        // The completed string may hold the password: it is not kept.
        completed.fill(0);
    } else {
        rc = SQLConnectW(connection, wide(target), SQL_NTS, user.isEmpty() ? nullptr : wide(user), SQL_NTS,
                         password.isEmpty() ? nullptr : wide(password), SQL_NTS);
    }
    if (succeeded(rc)) {
        m_connected = true;
        // A new link: what the earlier one lost no longer applies.
        m_lastNativeError = 0;
        m_lastState = tyxString();
    } else if (!readDiagnostics(SQL_HANDLE_DBC, connection, m_lastError, &m_lastNativeError, &m_lastState)) {
        m_lastError = u"The ODBC connection failed without a message from the driver";
    }
    return m_connected;
}

bool ODBCConnection::connectWithString(const tyxString& connectionString)
{
    return connect(true, connectionString, tyxString(), tyxString());
}

void ODBCConnection::disconnect()
{
    if (m_connected && m_connection) {
        // The driver refuses to disconnect inside a transaction; what was not committed
        // is given up, as a closed connection would.
        if (m_inTransaction) {
            SQLEndTran(SQL_HANDLE_DBC, m_connection, SQL_ROLLBACK);
            setAutocommit(true);
        }
        dropAllPrepared();
        SQLDisconnect(m_connection);
    }
    dropAllPrepared();
    m_inTransaction = false;
    m_connected = false;
}

bool ODBCConnection::setAutocommit(bool on)
{
    const SQLULEN value = on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF;
    return succeeded(SQLSetConnectAttr(m_connection, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(value),
                                       SQL_IS_UINTEGER));
}

bool ODBCConnection::beginTransaction()
{
    if (!m_connected)
        return false;
    if (!setAutocommit(false)) {
        readDiagnostics(SQL_HANDLE_DBC, m_connection, m_lastError, &m_lastNativeError, &m_lastState);
        return false;
    }
    m_inTransaction = true;
    return true;
}

bool ODBCConnection::commit()
{
    return endTransaction(true);
}

bool ODBCConnection::rollback()
{
    return endTransaction(false);
}

bool ODBCConnection::endTransaction(bool commit)
{
    if (!m_connected)
        return false;
    const bool ended = succeeded(SQLEndTran(SQL_HANDLE_DBC, m_connection, commit ? SQL_COMMIT : SQL_ROLLBACK));
    if (!ended)
        readDiagnostics(SQL_HANDLE_DBC, m_connection, m_lastError, &m_lastNativeError, &m_lastState);
    setAutocommit(true);
    m_inTransaction = false;
    return ended;
}

void* ODBCConnection::allocateStatement()
{
    SQLHSTMT statement = SQL_NULL_HSTMT;
    if (!succeeded(SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &statement))) {
        readDiagnostics(SQL_HANDLE_DBC, m_connection, m_lastError, &m_lastNativeError, &m_lastState);
        return nullptr;
    }
    return statement;
}

void ODBCConnection::freeStatement(void* statement)
{
    if (statement)
        SQLFreeHandle(SQL_HANDLE_STMT, statement);
}

bool ODBCConnection::execute(const tyxString& sql, const std::vector<tyxString>& parameters)
{
    return run(sql, parameters, sql);
}

bool ODBCConnection::executeHidingSecret(const tyxString& sql, const tyxString& shownText)
{
    return run(sql, {}, shownText);
}

ODBCConnection::KeptStatement* ODBCConnection::preparedStatement(KeptStatements& kept, const tyxString& sql,
                                                                 bool query)
{
    const std::u16string text(sql.c_str(), sql.length());
    const auto found = kept.find(text);
    if (found != kept.end())
        return &found->second;
    // A bound text repeats (a save, a look-up); texts with values written in do not, so
    // a full cache is simply emptied of what is not in use.
    constexpr std::size_t keptStatements = 64;
    if (kept.size() >= keptStatements) {
        for (auto it = kept.begin(); it != kept.end();) {
            if (it->second.open) {
                ++it;
            } else {
                freeStatement(it->second.statement);
                it = kept.erase(it);
            }
        }
    }
    void* statement = allocateStatement();
    if (!statement)
        return nullptr;
    if (query) {
        SQLSetStmtAttr(statement, SQL_ATTR_CURSOR_TYPE, reinterpret_cast<SQLPOINTER>(SQL_CURSOR_STATIC), 0);
        SQLSetStmtAttr(statement, SQL_ATTR_CONCURRENCY, reinterpret_cast<SQLPOINTER>(SQL_CONCUR_READ_ONLY), 0);
    }
    if (!succeeded(SQLPrepareW(statement, wide(sql), SQL_NTS))) {
        readDiagnostics(SQL_HANDLE_STMT, statement, m_lastError, &m_lastNativeError, &m_lastState);
        freeStatement(statement);
        return nullptr;
    }
    return &kept.emplace(text, KeptStatement{statement, false}).first->second;
}

void ODBCConnection::dropPrepared(KeptStatements& kept, const tyxString& sql)
{
    const auto found = kept.find(std::u16string(sql.c_str(), sql.length()));
    if (found == kept.end())
        return;
    freeStatement(found->second.statement);
    kept.erase(found);
}

void ODBCConnection::dropAllPrepared()
{
    for (KeptStatements* kept : {&m_prepared, &m_preparedQueries}) {
        for (auto& [text, statement] : *kept)
            freeStatement(statement.statement);
        kept->clear();
    }
}

void ODBCConnection::forgetPreparedStatements()
{
    for (KeptStatements* kept : {&m_prepared, &m_preparedQueries}) {
        for (auto& [text, statement] : *kept)
            if (!statement.open)
                freeStatement(statement.statement);
        kept->clear();
    }
}

bool ODBCConnection::run(const tyxString& sql, const std::vector<tyxString>& parameters, const tyxString& shownText)
{
    if (!m_connected)
        return false;
    if (m_observer)
        m_observer(shownText);
    // Only texts with bound values are kept: the others (schema changes, secrets, rows
    // written as literals) run once.
    const bool keep = !parameters.empty();
    KeptStatement* kept = keep ? preparedStatement(m_prepared, sql, false) : nullptr;
    void* statement = keep ? (kept ? kept->statement : nullptr) : allocateStatement();
    if (!statement)
        return false;
    std::vector<SQLLEN> indicators;
    if (keep)
        SQLFreeStmt(statement, SQL_RESET_PARAMS);
    bool done = bindValues(statement, parameters, indicators);
    if (!done)
        readDiagnostics(SQL_HANDLE_STMT, statement, m_lastError, &m_lastNativeError, &m_lastState);
    if (done) {
        const SQLRETURN rc = keep ? SQLExecute(statement) : SQLExecDirectW(statement, wide(sql), SQL_NTS);
        done = succeeded(rc) || rc == SQL_NO_DATA;
        if (done) {
            SQLLEN rows = -1;
            m_lastRowCount = succeeded(SQLRowCount(statement, &rows)) ? static_cast<std::int64_t>(rows) : -1;
        } else {
            readDiagnostics(SQL_HANDLE_STMT, statement, m_lastError, &m_lastNativeError, &m_lastState);
        }
    }
    if (!keep) {
        freeStatement(statement);
    } else {
        SQLFreeStmt(statement, SQL_CLOSE);
        // The values bound live in this frame only.
        SQLFreeStmt(statement, SQL_RESET_PARAMS);
        if (!done)
            dropPrepared(m_prepared, sql);
    }
    return done;
}

bool ODBCConnection::queryValue(const tyxString& sql, const std::vector<tyxString>& parameters, tyxString& out)
{
    out = tyxString();
    if (!m_connected)
        return false;
    if (m_observer)
        m_observer(sql);
    KeptStatement* kept = preparedStatement(m_prepared, sql, false);
    if (!kept)
        return false;
    void* statement = kept->statement;
    std::vector<SQLLEN> indicators;
    SQLFreeStmt(statement, SQL_RESET_PARAMS);
    bool done = bindValues(statement, parameters, indicators) && succeeded(SQLExecute(statement));
    if (done) {
        const SQLRETURN rc = SQLFetch(statement);
        if (succeeded(rc))
            done = getText(statement, 0, out);
        else
            done = rc == SQL_NO_DATA;
    }
    if (!done)
        readDiagnostics(SQL_HANDLE_STMT, statement, m_lastError, &m_lastNativeError, &m_lastState);
    SQLFreeStmt(statement, SQL_CLOSE);
    SQLFreeStmt(statement, SQL_RESET_PARAMS);
    if (!done)
        dropPrepared(m_prepared, sql);
    return done;
}

ODBCConnection::StatementHandle ODBCConnection::openQuery(const tyxString& sql,
                                                          const std::vector<tyxString>& parameters)
{
    if (!m_connected)
        return nullptr;
    if (m_observer)
        m_observer(sql);
    // A query with bound values runs on its kept statement unless that one is still open
    // (the same text read inside its own loop).
    KeptStatement* kept = nullptr;
    if (!parameters.empty()) {
        kept = preparedStatement(m_preparedQueries, sql, true);
        if (!kept)
            return nullptr;
        if (kept->open)
            kept = nullptr;
    }
    void* statement = kept ? kept->statement : allocateStatement();
    if (!statement)
        return nullptr;
    if (!kept) {
        // A driver that offers another cursor answers with information only; not a failure.
        SQLSetStmtAttr(statement, SQL_ATTR_CURSOR_TYPE, reinterpret_cast<SQLPOINTER>(SQL_CURSOR_STATIC), 0);
        SQLSetStmtAttr(statement, SQL_ATTR_CONCURRENCY, reinterpret_cast<SQLPOINTER>(SQL_CONCUR_READ_ONLY), 0);
    } else {
        SQLFreeStmt(statement, SQL_RESET_PARAMS);
    }
    auto fail = [&] {
        if (kept)
            dropPrepared(m_preparedQueries, sql);
        else
            freeStatement(statement);
        return nullptr;
    };
    std::vector<SQLLEN> indicators;
    if (!bindValues(statement, parameters, indicators)) {
        readDiagnostics(SQL_HANDLE_STMT, statement, m_lastError, &m_lastNativeError, &m_lastState);
        return fail();
    }
    const SQLRETURN rc = kept ? SQLExecute(statement) : SQLExecDirectW(statement, wide(sql), SQL_NTS);
    if (!succeeded(rc)) {
        if (!readDiagnostics(SQL_HANDLE_STMT, statement, m_lastError, &m_lastNativeError, &m_lastState) && rc == SQL_NO_DATA)
            m_lastError = u"The statement returned no result";
        return fail();
    }
    if (kept) {
        // The values were sent; the indicators of this frame are not read again.
        SQLFreeStmt(statement, SQL_RESET_PARAMS);
        kept->open = true;
    }
    return statement;
}

bool ODBCConnection::closeStatement(StatementHandle statement)
{
    if (!m_connected || !statement)
        return true;
    for (auto& [text, kept] : m_preparedQueries) {
        if (kept.statement == statement) {
            SQLFreeStmt(statement, SQL_CLOSE);
            kept.open = false;
            return true;
        }
    }
    freeStatement(statement);
    return true;
}

bool ODBCConnection::fetchFirst(StatementHandle statement)
{
    return fetchNext(statement);
}

bool ODBCConnection::fetchNext(StatementHandle statement)
{
    if (!m_connected || !statement)
        return false;
    if (succeeded(SQLFetchScroll(statement, SQL_FETCH_NEXT, 0)))
        return true;
    // At the end of the rows there is no diagnostic record, so the last error stays.
    readDiagnostics(SQL_HANDLE_STMT, statement, m_lastError, &m_lastNativeError, &m_lastState);
    return false;
}

std::int16_t ODBCConnection::getColumnCount(StatementHandle statement)
{
    if (!m_connected || !statement)
        return 0;
    SQLSMALLINT count = 0;
    if (!succeeded(SQLNumResultCols(statement, &count))) {
        readDiagnostics(SQL_HANDLE_STMT, statement, m_lastError, &m_lastNativeError, &m_lastState);
        return 0;
    }
    return count;
}

bool ODBCConnection::describeColumn(StatementHandle statement, int index, tyxString& name, std::int16_t& sqlType,
                                    std::int32_t& size)
{
    if (!m_connected || !statement || index < 0 || index >= getColumnCount(statement))
        return false;
    name = tyxString();
    sqlType = 0;
    size = 0;
    std::array<SQLWCHAR, 256> buffer{};
    SQLSMALLINT nameLength = 0;
    SQLSMALLINT dataType = 0;
    SQLULEN columnSize = 0;
    SQLSMALLINT decimals = 0;
    SQLSMALLINT nullable = 0;
    const SQLRETURN rc =
        SQLDescribeColW(statement, static_cast<SQLUSMALLINT>(index + 1), buffer.data(),
                        static_cast<SQLSMALLINT>(buffer.size()), &nameLength, &dataType, &columnSize, &decimals,
                        &nullable);
    if (!succeeded(rc)) {
        readDiagnostics(SQL_HANDLE_STMT, statement, m_lastError, &m_lastNativeError, &m_lastState);
        return true;
    }
    name = fromWide(buffer.data(), buffer.size() - 1);
    sqlType = dataType;
    size = static_cast<std::int32_t>(columnSize);
    return true;
}

bool ODBCConnection::getData(StatementHandle statement, int index, void* buffer, std::int32_t bufferLength,
                             std::int32_t& length, int targetType)
{
    if (!m_connected || !statement || index < 0 || index >= getColumnCount(statement))
        return false;
    SQLLEN indicator = 0;
    const SQLRETURN rc = SQLGetData(statement, static_cast<SQLUSMALLINT>(index + 1),
                                    static_cast<SQLSMALLINT>(targetType), buffer, bufferLength, &indicator);
    if (!succeeded(rc)) {
        readDiagnostics(SQL_HANDLE_STMT, statement, m_lastError, &m_lastNativeError, &m_lastState);
        return false;
    }
    length = indicator < 0 ? 0 : static_cast<std::int32_t>(indicator);
    return true;
}

bool ODBCConnection::getText(StatementHandle statement, int index, tyxString& out, bool* isNull)
{
    out = tyxString();
    if (isNull)
        *isNull = false;
    if (!m_connected || !statement || index < 0 || index >= getColumnCount(statement))
        return false;
    // Each piece leaves room for the terminator the driver writes.
    constexpr std::size_t pieceCharacters = 4096;
    std::u16string text;
    std::array<SQLWCHAR, pieceCharacters + 1> buffer{};
    for (;;) {
        SQLLEN indicator = 0;
        const SQLRETURN rc =
            SQLGetData(statement, static_cast<SQLUSMALLINT>(index + 1), SQL_C_WCHAR, buffer.data(),
                       static_cast<SQLLEN>(buffer.size() * sizeof(SQLWCHAR)), &indicator);
        if (rc == SQL_NO_DATA)
            break; // every piece was read
        if (!succeeded(rc)) {
            readDiagnostics(SQL_HANDLE_STMT, statement, m_lastError, &m_lastNativeError, &m_lastState);
            return false;
        }
        if (indicator == SQL_NULL_DATA) {
            if (isNull)
                *isNull = true;
            break;
        }
        const auto* units = reinterpret_cast<const char16_t*>(buffer.data());
        const bool truncated = indicator == SQL_NO_TOTAL
                               || indicator >= static_cast<SQLLEN>(buffer.size() * sizeof(SQLWCHAR));
        const std::size_t count = truncated ? pieceCharacters
                                            : static_cast<std::size_t>(indicator) / sizeof(SQLWCHAR);
        text.append(units, count);
        if (!truncated)
            break;
    }
    out = tyxString(std::u16string_view(text));
    return true;
}

std::vector<ODBCColumnInfo> ODBCConnection::describeColumns(StatementHandle statement)
{
    std::vector<ODBCColumnInfo> columns;
    if (!m_connected || !statement)
        return columns;
    const int count = getColumnCount(statement);
    for (int i = 0; i < count; ++i) {
        ODBCColumnInfo column;
        std::int16_t sqlType = 0;
        describeColumn(statement, i, column.name, sqlType, column.size);
        column.typeName = sqlTypeName(sqlType);
        columns.push_back(column);
    }
    return columns;
}

tyxString ODBCConnection::currentCatalog()
{
    // A server driver lists every database's tables for a null catalog; the database the
    // connection uses is meant. A driver without catalogs (a file) answers nothing here.
    std::array<SQLWCHAR, 256> buffer{};
    SQLINTEGER length = 0;
    if (!succeeded(SQLGetConnectAttrW(m_connection, SQL_ATTR_CURRENT_CATALOG, buffer.data(),
                                      static_cast<SQLINTEGER>(buffer.size() * sizeof(SQLWCHAR)), &length)))
        return tyxString();
    return fromWide(buffer.data(), buffer.size() - 1);
}

std::vector<tyxString> ODBCConnection::getTableNames()
{
    std::vector<tyxString> names;
    if (!m_connected)
        return names;
    void* statement = allocateStatement();
    if (!statement)
        return names;
    const tyxString catalog = currentCatalog();
    SQLWCHAR* catalogName = catalog.isEmpty() ? nullptr : wide(catalog);
    const SQLSMALLINT catalogLength = catalog.isEmpty() ? 0 : static_cast<SQLSMALLINT>(SQL_NTS);
    if (!succeeded(SQLTablesW(statement, catalogName, catalogLength, nullptr, 0, nullptr, 0, wide(u"TABLE"),
                              SQL_NTS))) {
        readDiagnostics(SQL_HANDLE_STMT, statement, m_lastError, &m_lastNativeError, &m_lastState);
        freeStatement(statement);
        return names;
    }
    SQLSMALLINT columnCount = 0;
    SQLNumResultCols(statement, &columnCount);
    std::array<SQLWCHAR, 1024> buffer{};
    while (succeeded(SQLFetch(statement))) {
        // Columns are read in order, as some drivers require.
        for (SQLUSMALLINT column = 1; column <= static_cast<SQLUSMALLINT>(columnCount); ++column) {
            buffer.fill(0);
            SQLLEN indicator = 0;
            const SQLRETURN rc = SQLGetData(statement, column, SQL_C_WCHAR, buffer.data(),
                                            static_cast<SQLLEN>(buffer.size() * sizeof(SQLWCHAR)), &indicator);
            if (column == 3 && succeeded(rc) && indicator != SQL_NULL_DATA)
                names.push_back(fromWide(buffer.data(), buffer.size() - 1));
        }
    }
    freeStatement(statement);
    return names;
}

std::vector<ODBCColumnInfo> ODBCConnection::getColumns(const tyxString& table)
{
    std::vector<ODBCColumnInfo> columns;
    if (!m_connected)
        return columns;
    void* statement = allocateStatement();
    if (!statement)
        return columns;
    const tyxString catalog = currentCatalog();
    SQLWCHAR* catalogName = catalog.isEmpty() ? nullptr : wide(catalog);
    const SQLSMALLINT catalogLength = catalog.isEmpty() ? 0 : static_cast<SQLSMALLINT>(SQL_NTS);
    if (!succeeded(SQLColumnsW(statement, catalogName, catalogLength, nullptr, 0, wide(table), SQL_NTS, nullptr,
                               0))) {
        readDiagnostics(SQL_HANDLE_STMT, statement, m_lastError, &m_lastNativeError, &m_lastState);
        freeStatement(statement);
        return columns;
    }
    // The 18 columns of the catalog result, bound before fetching. Texts are bound wide
    // so that names beyond ASCII arrive intact.
    struct Text {
        std::array<SQLWCHAR, 129> value{};
        SQLLEN indicator = 0;
    };
    struct Short {
        SQLSMALLINT value = 0;
        SQLLEN indicator = 0;
    };
    struct Long {
        SQLINTEGER value = 0;
        SQLLEN indicator = 0;
    };
    Text catalogColumn, schema, tableName, columnName, typeName, defaultValue, isNullable;
    std::array<SQLWCHAR, 255> remarks{};
    SQLLEN remarksIndicator = 0;
    Short dataType, decimalDigits, radix, nullable, sqlDataType, datetimeSub;
    Long columnSize, bufferLength, octetLength, ordinal;
    auto bindText = [&](SQLUSMALLINT column, Text& text) {
        SQLBindCol(statement, column, SQL_C_WCHAR, text.value.data(),
                   static_cast<SQLLEN>(text.value.size() * sizeof(SQLWCHAR)), &text.indicator);
    };
    auto bindShort = [&](SQLUSMALLINT column, Short& value) {
        SQLBindCol(statement, column, SQL_C_SSHORT, &value.value, 0, &value.indicator);
    };
    auto bindLong = [&](SQLUSMALLINT column, Long& value) {
        SQLBindCol(statement, column, SQL_C_SLONG, &value.value, 0, &value.indicator);
    };
    bindText(1, catalogColumn);
    bindText(2, schema);
    bindText(3, tableName);
    bindText(4, columnName);
    bindShort(5, dataType);
    bindText(6, typeName);
    bindLong(7, columnSize);
    bindLong(8, bufferLength);
    bindShort(9, decimalDigits);
    bindShort(10, radix);
    bindShort(11, nullable);
    SQLBindCol(statement, 12, SQL_C_WCHAR, remarks.data(), static_cast<SQLLEN>(remarks.size() * sizeof(SQLWCHAR)),
               &remarksIndicator);
    bindText(13, defaultValue);
    bindShort(14, sqlDataType);
    bindShort(15, datetimeSub);
    bindLong(16, octetLength);
    bindLong(17, ordinal);
    bindText(18, isNullable);
    while (true) {
        columnName.value.fill(0);
        sqlDataType.value = 0;
        columnSize.value = 0;
        tableName.value.fill(0);
        if (!succeeded(SQLFetch(statement)))
            break;
        // The driver reads the name as a search pattern ("_" and "%" match other
        // characters): only the columns of the table of that very name count.
        if (!fromWide(tableName.value.data(), tableName.value.size() - 1).equalsIgnoreCase(table))
            continue;
        ODBCColumnInfo column;
        column.name = fromWide(columnName.value.data(), columnName.value.size() - 1);
        // The verbose type (column 14), so every date and time column reads "datetime".
        column.typeName = sqlTypeName(sqlDataType.value);
        column.size = columnSize.indicator == SQL_NULL_DATA ? 0 : columnSize.value;
        columns.push_back(column);
    }
    freeStatement(statement);
    return columns;
}

bool ODBCConnection::readDiagnostics(int handleKind, void* handle, tyxString& out, int* nativeError,
                                     tyxString* state)
{
    if (!handle)
        return false;
    std::array<SQLWCHAR, 6> state_{};
    SQLINTEGER native = 0;
    std::array<SQLWCHAR, 2048> message{};
    SQLSMALLINT messageLength = 0;
    const SQLRETURN rc =
        SQLGetDiagRecW(static_cast<SQLSMALLINT>(handleKind), handle, 1, state_.data(), &native, message.data(),
                       static_cast<SQLSMALLINT>(message.size()), &messageLength);
    if (!succeeded(rc))
        return false;
    out = fromWide(message.data(), message.size() - 1);
    if (nativeError)
        *nativeError = static_cast<int>(native);
    if (state)
        *state = fromWide(state_.data(), state_.size() - 1);
    return true;
}

tyxString ODBCConnection::sqlTypeName(std::int16_t sqlType)
{
    switch (sqlType) {
    case -7: return u"bit";
    case -6: return u"tinyint";
    case -5: return u"bigint";
    case -4: return u"longvarbinary";
    case -3: return u"varbinary";
    case -2: return u"binary";
    case 1: return u"char";
    case 2: return u"numeric";
    case 3: return u"decimal";
    case 4: return u"integer";
    case 5: return u"smallint";
    case 6: return u"float";
    case 7: return u"real";
    case 8: return u"double";
    case 9: return u"datetime";
    case 91: return u"date";
    case 92: return u"time";
    case 93: return u"timestamp";
    default: return u"varchar";
    }
}

bool ODBCConnection::lastErrorLostTheConnection() const
{
    // SQLSTATE class 08 (connection exception), or the client's "server has gone away" and
    // "lost connection" numbers.
    return m_lastState.startsWith(u"08", 1) || m_lastNativeError == 2006 || m_lastNativeError == 2013;
}

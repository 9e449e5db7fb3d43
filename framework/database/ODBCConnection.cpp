// The ODBC link of the database object, over the unixODBC driver manager.
//
// Guarantees:
// - every text reaches the driver in the connection's text form, and every value as a
//   bound text parameter of that form: zero-terminated UTF-16 (unixODBC's SQLWCHAR is two
//   bytes) through the wide entry points, or UTF-8 through the narrow ones;
// - a statement allocated here for one call is freed before the call returns; only
//   openQuery hands one out, and statements with bound values stay prepared per text
//   (closed, their values unbound) until the link goes or a run of theirs fails;
// - long values are read whole (getText loops until the driver has no more data);
// - the connection string is never logged or kept (the completed string the driver
//   returns is dropped at once).
#include "framework/database/ODBCConnection.h"

#include "framework/database/OdbcLibrary.h"
#include "framework/core/tyxApplication.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "the driver manager must use two-byte wide characters");

tyxString ODBCConnection::serverAddressOf(const tyxString& connectionString)
{
    const std::string text = connectionString.toUtf8();
    std::string host;
    std::string port;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t equals = text.find('=', at);
        if (equals == std::string::npos)
            break;
        std::string key = text.substr(at, equals - at);
        key.erase(0, key.find_first_not_of(' '));
        std::transform(key.begin(), key.end(), key.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        std::string value;
        at = equals + 1;
        if (at < text.size() && text[at] == '{') {
            for (++at; at < text.size(); ++at) {
                if (text[at] == '}') {
                    if (at + 1 < text.size() && text[at + 1] == '}') {
                        value += '}';
                        ++at;
                        continue;
                    }
                    ++at;
                    break;
                }
                value += text[at];
            }
            at = text.find(';', at);
        } else {
            const std::size_t end = text.find(';', at);
            value = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
            at = end;
        }
        if (key == "SERVER")
            host = value;
        else if (key == "PORT")
            port = value;
        if (at == std::string::npos)
            break;
        ++at;
    }
    if (host.empty())
        return tyxString();
    return utf8ToWide(port.empty() ? host : host + ":" + port);
}

namespace {

// The driver manager's functions. Only reached with a handle in hand, so after a connect
// opened the library.
const OdbcFunctions& odbc()
{
    std::string missing;
    return *odbcLibrary(missing);
}

bool succeeded(SQLRETURN rc) { return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO; }

// One piece of a text column: data read into the buffer, the column ended (every piece
// read, or NULL, which sets isNull), or the read failed.
enum class Piece { data, end, failed };

Piece nextPiece(SQLHSTMT statement, int index, SQLSMALLINT target, void* buffer, SQLLEN size, SQLLEN& indicator,
                bool* isNull)
{
    const SQLRETURN rc =
        odbc().SQLGetData(statement, static_cast<SQLUSMALLINT>(index + 1), target, buffer, size, &indicator);
    if (rc == SQL_NO_DATA)
        return Piece::end;
    if (!succeeded(rc))
        return Piece::failed;
    if (indicator == SQL_NULL_DATA) {
        if (isNull)
            *isNull = true;
        return Piece::end;
    }
    return Piece::data;
}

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

// A narrow buffer filled by the driver (UTF-8), up to its first zero or capacity bytes.
tyxString fromNarrow(const char* buffer, std::size_t capacity)
{
    std::size_t count = 0;
    while (count < capacity && buffer[count] != 0)
        ++count;
    return utf8ToWide(std::string(buffer, count));
}

SQLCHAR* narrow(const std::string& text) { return reinterpret_cast<SQLCHAR*>(const_cast<char*>(text.c_str())); }

// Binds each value as a text input parameter. The driver reads the values when the
// statement runs: they are the caller's texts (or their UTF-8 forms in utf8Values), and
// the indicators live in the caller's frame until then.
bool bindValues(SQLHSTMT statement, const std::vector<tyxString>& parameters, std::vector<SQLLEN>& indicators,
                std::vector<std::string>& utf8Values, ODBCConnection::TextForm form)
{
    indicators.assign(parameters.size(), 0);
    if (form == ODBCConnection::TextForm::Utf8) {
        // Filled whole before binding: the buffers must not move afterwards.
        utf8Values.clear();
        utf8Values.reserve(parameters.size());
        for (const tyxString& value : parameters)
            utf8Values.push_back(value.toUtf8());
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            std::string& value = utf8Values[i];
            indicators[i] = static_cast<SQLLEN>(value.size());
            const SQLULEN columnSize = value.empty() ? 1 : static_cast<SQLULEN>(value.size());
            const SQLSMALLINT sqlType = columnSize > 4000 ? SQL_LONGVARCHAR : SQL_VARCHAR;
            const SQLRETURN rc =
                odbc().SQLBindParameter(statement, static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT, SQL_C_CHAR,
                                        sqlType, columnSize, 0, value.data(), indicators[i], &indicators[i]);
            if (!succeeded(rc))
                return false;
        }
        return true;
    }
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const tyxString& value = parameters[i];
        indicators[i] = static_cast<SQLLEN>(value.length()) * static_cast<SQLLEN>(sizeof(SQLWCHAR));
        // A column size of 0 is refused by some drivers; an empty text still binds as one.
        const SQLULEN columnSize = value.length() > 0 ? static_cast<SQLULEN>(value.length()) : 1;
        // Servers limit a plain wide text to 4000 characters; longer notes go as long text.
        const SQLSMALLINT sqlType = columnSize > 4000 ? SQL_WLONGVARCHAR : SQL_WVARCHAR;
        const SQLRETURN rc =
            odbc().SQLBindParameter(statement, static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT, SQL_C_WCHAR, sqlType,
                                    columnSize, 0, wide(value), indicators[i], &indicators[i]);
        if (!succeeded(rc))
            return false;
    }
    return true;
}

} // namespace

// The driver manager is opened at the first connect, not here: every database object owns
// one of these, and one on a SQLite file never reaches a server.
ODBCConnection::ODBCConnection() = default;

ODBCConnection::~ODBCConnection()
{
    disconnect();
    if (m_connection)
        odbc().SQLFreeHandle(SQL_HANDLE_DBC, m_connection);
    if (m_environment)
        odbc().SQLFreeHandle(SQL_HANDLE_ENV, m_environment);
}

bool ODBCConnection::connect(bool useConnectionString, const tyxString& target, const tyxString& user,
                             const tyxString& password)
{
    // Never two links at once: the earlier one goes first, whatever happens next.
    disconnect();
    if (m_connection)
        odbc().SQLFreeHandle(SQL_HANDLE_DBC, m_connection);
    m_connection = nullptr;
    if (!m_environment && !allocateEnvironment())
        return false;
    SQLHDBC connection = SQL_NULL_HDBC;
    if (!succeeded(odbc().SQLAllocHandle(SQL_HANDLE_DBC, m_environment, &connection))) {
        if (!diagnose(SQL_HANDLE_ENV, m_environment))
            m_lastError = u"The ODBC driver manager could not allocate a connection";
        return false;
    }
    m_connection = connection;
    m_serverAddress = useConnectionString ? serverAddressOf(target) : tyxString();
    odbc().SQLSetConnectAttr(connection, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(30), 0);
    odbc().SQLSetConnectAttr(connection, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);

    SQLRETURN rc;
    if (m_textForm == TextForm::Utf8) {
        // A password beyond ASCII must reach the server as the same bytes it was set with.
        std::string targetText = target.toUtf8();
        std::string userText = user.toUtf8();
        std::string passwordText = password.toUtf8();
        if (useConnectionString) {
            std::array<SQLCHAR, 1024> completed{};
            SQLSMALLINT completedLength = 0;
            rc = odbc().SQLDriverConnect(connection, nullptr, narrow(targetText),
                                         static_cast<SQLSMALLINT>(targetText.size()), completed.data(),
                                         static_cast<SQLSMALLINT>(completed.size()), &completedLength,
                                         SQL_DRIVER_NOPROMPT);
            completed.fill(0);
        } else {
            rc = odbc().SQLConnect(connection, narrow(targetText), SQL_NTS, user.isEmpty() ? nullptr : narrow(userText),
                                   SQL_NTS, password.isEmpty() ? nullptr : narrow(passwordText), SQL_NTS);
        }
        std::fill(targetText.begin(), targetText.end(), '\0');
        std::fill(passwordText.begin(), passwordText.end(), '\0');
    } else if (useConnectionString) {
        std::array<SQLWCHAR, 512> completed{};
        SQLSMALLINT completedLength = 0;
        rc = odbc().SQLDriverConnectW(connection, nullptr, wide(target), static_cast<SQLSMALLINT>(target.length()),
                                      completed.data(), static_cast<SQLSMALLINT>(completed.size()), &completedLength,
                                      SQL_DRIVER_NOPROMPT);
        // The completed string may hold the password: it is not kept.
        completed.fill(0);
    } else {
        rc = odbc().SQLConnectW(connection, wide(target), SQL_NTS, user.isEmpty() ? nullptr : wide(user), SQL_NTS,
                                password.isEmpty() ? nullptr : wide(password), SQL_NTS);
    }
    if (succeeded(rc)) {
        m_connected = true;
        // A new link: what the earlier one lost no longer applies.
        m_lastNativeError = 0;
        m_lastState = tyxString();
    } else if (!diagnose(SQL_HANDLE_DBC, connection)) {
        m_lastError = u"The ODBC connection failed without a message from the driver";
    }
    return m_connected;
}

bool ODBCConnection::connectWithString(const tyxString& connectionString)
{
    return connect(true, connectionString, tyxString(), tyxString());
}

bool ODBCConnection::allocateEnvironment()
{
    std::string missing;
    if (odbcLibrary(missing) == nullptr) {
        m_lastError = utf8ToWide(missing);
        return false;
    }
    SQLHENV environment = SQL_NULL_HENV;
    if (!succeeded(odbc().SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment)) || !environment) {
        m_lastError = u"The ODBC driver manager could not be initialised";
        return false;
    }
    m_environment = environment;
    odbc().SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    return true;
}

void ODBCConnection::disconnect()
{
    if (m_connected && m_connection) {
        // The driver refuses to disconnect inside a transaction; what was not committed
        // is given up, as a closed connection would.
        if (m_inTransaction) {
            odbc().SQLEndTran(SQL_HANDLE_DBC, m_connection, SQL_ROLLBACK);
            setAutocommit(true);
        }
        dropAllPrepared();
        odbc().SQLDisconnect(m_connection);
    }
    dropAllPrepared();
    m_inTransaction = false;
    m_connected = false;
}

bool ODBCConnection::setAutocommit(bool on)
{
    const SQLULEN value = on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF;
    return succeeded(odbc().SQLSetConnectAttr(m_connection, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(value),
                                              SQL_IS_UINTEGER));
}

bool ODBCConnection::beginTransaction()
{
    if (!m_connected)
        return false;
    if (!setAutocommit(false)) {
        diagnose(SQL_HANDLE_DBC, m_connection);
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
    const bool ended = succeeded(odbc().SQLEndTran(SQL_HANDLE_DBC, m_connection, commit ? SQL_COMMIT : SQL_ROLLBACK));
    if (!ended)
        diagnose(SQL_HANDLE_DBC, m_connection);
    setAutocommit(true);
    m_inTransaction = false;
    return ended;
}

bool ODBCConnection::diagnose(int handleKind, void* handle)
{
    if (!readDiagnostics(handleKind, handle, m_lastError, &m_lastNativeError, &m_lastState, m_textForm))
        return false;
    if (lastErrorIsUnreachableServer()) {
        // What a cashier can act on; the driver's words are for whoever reads the log.
        const tyxString server =
            m_serverAddress.isEmpty() ? tyxString(u"The database server") : u"The database server " + m_serverAddress;
        theApplication().writeLog(server + u" cannot be reached: " + m_lastError);
        m_lastError = server + u" cannot be reached. Nothing was saved; try again when it is back.";
    }
    return true;
}

short ODBCConnection::prepareText(void* statement, const tyxString& sql)
{
    if (m_textForm == TextForm::Utf8) {
        const std::string text = sql.toUtf8();
        return odbc().SQLPrepare(statement, narrow(text), static_cast<SQLINTEGER>(text.size()));
    }
    return odbc().SQLPrepareW(statement, wide(sql), SQL_NTS);
}

short ODBCConnection::executeText(void* statement, const tyxString& sql)
{
    if (m_textForm == TextForm::Utf8) {
        const std::string text = sql.toUtf8();
        return odbc().SQLExecDirect(statement, narrow(text), static_cast<SQLINTEGER>(text.size()));
    }
    return odbc().SQLExecDirectW(statement, wide(sql), SQL_NTS);
}

void* ODBCConnection::allocateStatement()
{
    SQLHSTMT statement = SQL_NULL_HSTMT;
    if (!succeeded(odbc().SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &statement))) {
        diagnose(SQL_HANDLE_DBC, m_connection);
        return nullptr;
    }
    return statement;
}

void ODBCConnection::freeStatement(void* statement)
{
    if (statement)
        odbc().SQLFreeHandle(SQL_HANDLE_STMT, statement);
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
        odbc().SQLSetStmtAttr(statement, SQL_ATTR_CURSOR_TYPE, reinterpret_cast<SQLPOINTER>(SQL_CURSOR_STATIC), 0);
        odbc().SQLSetStmtAttr(statement, SQL_ATTR_CONCURRENCY, reinterpret_cast<SQLPOINTER>(SQL_CONCUR_READ_ONLY), 0);
    }
    if (!succeeded(prepareText(statement, sql))) {
        diagnose(SQL_HANDLE_STMT, statement);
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
    std::vector<std::string> utf8Values;
    if (keep)
        odbc().SQLFreeStmt(statement, SQL_RESET_PARAMS);
    bool done = bindValues(statement, parameters, indicators, utf8Values, m_textForm);
    if (!done)
        diagnose(SQL_HANDLE_STMT, statement);
    if (done) {
        const SQLRETURN rc = keep ? odbc().SQLExecute(statement) : executeText(statement, sql);
        done = succeeded(rc) || rc == SQL_NO_DATA;
        if (done) {
            SQLLEN rows = -1;
            m_lastRowCount = succeeded(odbc().SQLRowCount(statement, &rows)) ? static_cast<std::int64_t>(rows) : -1;
        } else {
            diagnose(SQL_HANDLE_STMT, statement);
        }
    }
    if (!keep) {
        freeStatement(statement);
    } else {
        odbc().SQLFreeStmt(statement, SQL_CLOSE);
        // The values bound live in this frame only.
        odbc().SQLFreeStmt(statement, SQL_RESET_PARAMS);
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
    std::vector<std::string> utf8Values;
    odbc().SQLFreeStmt(statement, SQL_RESET_PARAMS);
    bool done = bindValues(statement, parameters, indicators, utf8Values, m_textForm) &&
                succeeded(odbc().SQLExecute(statement));
    if (done) {
        const SQLRETURN rc = odbc().SQLFetch(statement);
        if (succeeded(rc))
            done = getText(statement, 0, out);
        else
            done = rc == SQL_NO_DATA;
    }
    if (!done)
        diagnose(SQL_HANDLE_STMT, statement);
    odbc().SQLFreeStmt(statement, SQL_CLOSE);
    odbc().SQLFreeStmt(statement, SQL_RESET_PARAMS);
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
        odbc().SQLSetStmtAttr(statement, SQL_ATTR_CURSOR_TYPE, reinterpret_cast<SQLPOINTER>(SQL_CURSOR_STATIC), 0);
        odbc().SQLSetStmtAttr(statement, SQL_ATTR_CONCURRENCY, reinterpret_cast<SQLPOINTER>(SQL_CONCUR_READ_ONLY), 0);
    } else {
        odbc().SQLFreeStmt(statement, SQL_RESET_PARAMS);
    }
    auto fail = [&] {
        if (kept)
            dropPrepared(m_preparedQueries, sql);
        else
            freeStatement(statement);
        return nullptr;
    };
    std::vector<SQLLEN> indicators;
    std::vector<std::string> utf8Values;
    if (!bindValues(statement, parameters, indicators, utf8Values, m_textForm)) {
        diagnose(SQL_HANDLE_STMT, statement);
        return fail();
    }
    const SQLRETURN rc = kept ? odbc().SQLExecute(statement) : executeText(statement, sql);
    if (!succeeded(rc)) {
        if (!diagnose(SQL_HANDLE_STMT, statement) && rc == SQL_NO_DATA)
            m_lastError = u"The statement returned no result";
        return fail();
    }
    if (kept) {
        // The values were sent; the indicators of this frame are not read again.
        odbc().SQLFreeStmt(statement, SQL_RESET_PARAMS);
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
            odbc().SQLFreeStmt(statement, SQL_CLOSE);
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
    if (succeeded(odbc().SQLFetchScroll(statement, SQL_FETCH_NEXT, 0)))
        return true;
    // At the end of the rows there is no diagnostic record, so the last error stays.
    diagnose(SQL_HANDLE_STMT, statement);
    return false;
}

std::int16_t ODBCConnection::getColumnCount(StatementHandle statement)
{
    if (!m_connected || !statement)
        return 0;
    SQLSMALLINT count = 0;
    if (!succeeded(odbc().SQLNumResultCols(statement, &count))) {
        diagnose(SQL_HANDLE_STMT, statement);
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
    SQLSMALLINT nameLength = 0;
    SQLSMALLINT dataType = 0;
    SQLULEN columnSize = 0;
    SQLSMALLINT decimals = 0;
    SQLSMALLINT nullable = 0;
    const auto column = static_cast<SQLUSMALLINT>(index + 1);
    SQLRETURN rc;
    if (m_textForm == TextForm::Utf8) {
        // An expression's name may hold any text: four bytes a character.
        std::array<SQLCHAR, 1024> buffer{};
        rc = odbc().SQLDescribeCol(statement, column, buffer.data(), static_cast<SQLSMALLINT>(buffer.size()),
                                   &nameLength, &dataType, &columnSize, &decimals, &nullable);
        if (succeeded(rc))
            name = fromNarrow(reinterpret_cast<const char*>(buffer.data()), buffer.size() - 1);
    } else {
        std::array<SQLWCHAR, 256> buffer{};
        rc = odbc().SQLDescribeColW(statement, column, buffer.data(), static_cast<SQLSMALLINT>(buffer.size()),
                                    &nameLength, &dataType, &columnSize, &decimals, &nullable);
        if (succeeded(rc))
            name = fromWide(buffer.data(), buffer.size() - 1);
    }
    if (!succeeded(rc)) {
        diagnose(SQL_HANDLE_STMT, statement);
        return true;
    }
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
    const SQLRETURN rc = odbc().SQLGetData(statement, static_cast<SQLUSMALLINT>(index + 1),
                                           static_cast<SQLSMALLINT>(targetType), buffer, bufferLength, &indicator);
    if (!succeeded(rc)) {
        diagnose(SQL_HANDLE_STMT, statement);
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
    if (m_textForm == TextForm::Utf8)
        return getUtf8Text(statement, index, out, isNull);
    // Each piece leaves room for the terminator the driver writes.
    constexpr std::size_t pieceCharacters = 4096;
    std::u16string text;
    std::array<SQLWCHAR, pieceCharacters + 1> buffer{};
    for (;;) {
        SQLLEN indicator = 0;
        const Piece piece = nextPiece(statement, index, SQL_C_WCHAR, buffer.data(),
                                      static_cast<SQLLEN>(buffer.size() * sizeof(SQLWCHAR)), indicator, isNull);
        if (piece == Piece::failed) {
            diagnose(SQL_HANDLE_STMT, statement);
            return false;
        }
        if (piece == Piece::end)
            break;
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

bool ODBCConnection::getUtf8Text(StatementHandle statement, int index, tyxString& out, bool* isNull)
{
    // The pieces are bytes: a piece may end inside a character, so the text is decoded
    // once it is whole. The driver counts in bytes what is left, and writes a terminator.
    constexpr std::size_t pieceBytes = 16384;
    std::string text;
    // Not cleared first: the driver writes each piece and its terminator.
    std::array<char, pieceBytes + 1> buffer;
    for (;;) {
        SQLLEN indicator = 0;
        const Piece piece = nextPiece(statement, index, SQL_C_CHAR, buffer.data(),
                                      static_cast<SQLLEN>(buffer.size()), indicator, isNull);
        if (piece == Piece::failed) {
            diagnose(SQL_HANDLE_STMT, statement);
            return false;
        }
        if (piece == Piece::end)
            break;
        const bool truncated = indicator == SQL_NO_TOTAL || indicator >= static_cast<SQLLEN>(buffer.size());
        if (!truncated) {
            text.append(buffer.data(), static_cast<std::size_t>(indicator));
            break;
        }
        // A driver may end a piece short of the buffer at a character's border.
        std::size_t count = 0;
        while (count < pieceBytes && buffer[count] != 0)
            ++count;
        text.append(buffer.data(), count);
    }
    out = utf8ToWide(text);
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
    SQLINTEGER length = 0;
    if (m_textForm == TextForm::Utf8) {
        std::array<char, 1024> buffer{};
        if (!succeeded(odbc().SQLGetConnectAttr(m_connection, SQL_ATTR_CURRENT_CATALOG, buffer.data(),
                                                static_cast<SQLINTEGER>(buffer.size()), &length)))
            return tyxString();
        return fromNarrow(buffer.data(), buffer.size() - 1);
    }
    std::array<SQLWCHAR, 256> buffer{};
    if (!succeeded(odbc().SQLGetConnectAttrW(m_connection, SQL_ATTR_CURRENT_CATALOG, buffer.data(),
                                             static_cast<SQLINTEGER>(buffer.size() * sizeof(SQLWCHAR)), &length)))
        return tyxString();
    return fromWide(buffer.data(), buffer.size() - 1);
}

namespace {

// A text column of a catalog result, bound in the connection's text form: a name of up to
// 128 characters (MariaDB allows 64), four bytes each in UTF-8. The remarks (column 12)
// are left unbound: nothing reads them, and a comment may be longer than any such buffer.
struct CatalogText {
    alignas(SQLWCHAR) std::array<char, 129 * 4> value{};
    SQLLEN indicator = 0;

    void bind(SQLHSTMT statement, SQLUSMALLINT column, ODBCConnection::TextForm form)
    {
        odbc().SQLBindCol(statement, column, form == ODBCConnection::TextForm::Utf8 ? SQL_C_CHAR : SQL_C_WCHAR,
                          value.data(), static_cast<SQLLEN>(value.size()), &indicator);
    }
    // Filled by SQLGetData instead of a binding.
    bool get(SQLHSTMT statement, SQLUSMALLINT column, ODBCConnection::TextForm form)
    {
        value.fill(0);
        indicator = 0;
        const SQLRETURN rc =
            odbc().SQLGetData(statement, column, form == ODBCConnection::TextForm::Utf8 ? SQL_C_CHAR : SQL_C_WCHAR,
                              value.data(), static_cast<SQLLEN>(value.size()), &indicator);
        return succeeded(rc) && indicator != SQL_NULL_DATA;
    }
    tyxString text(ODBCConnection::TextForm form) const
    {
        if (form == ODBCConnection::TextForm::Utf8)
            return fromNarrow(value.data(), value.size() - 1);
        return fromWide(reinterpret_cast<const SQLWCHAR*>(value.data()), value.size() / sizeof(SQLWCHAR) - 1);
    }
};

} // namespace

std::vector<tyxString> ODBCConnection::getTableNames()
{
    std::vector<tyxString> names;
    if (!m_connected)
        return names;
    void* statement = allocateStatement();
    if (!statement)
        return names;
    const tyxString catalog = currentCatalog();
    SQLRETURN rc;
    if (m_textForm == TextForm::Utf8) {
        const std::string catalogText = catalog.toUtf8();
        const std::string type = "TABLE";
        rc = odbc().SQLTables(statement, catalog.isEmpty() ? nullptr : narrow(catalogText),
                              catalog.isEmpty() ? 0 : static_cast<SQLSMALLINT>(SQL_NTS), nullptr, 0, nullptr, 0,
                              narrow(type), SQL_NTS);
    } else {
        rc = odbc().SQLTablesW(statement, catalog.isEmpty() ? nullptr : wide(catalog),
                               catalog.isEmpty() ? 0 : static_cast<SQLSMALLINT>(SQL_NTS), nullptr, 0, nullptr, 0,
                               wide(u"TABLE"), SQL_NTS);
    }
    if (!succeeded(rc)) {
        diagnose(SQL_HANDLE_STMT, statement);
        freeStatement(statement);
        return names;
    }
    SQLSMALLINT columnCount = 0;
    odbc().SQLNumResultCols(statement, &columnCount);
    CatalogText name;
    while (succeeded(odbc().SQLFetch(statement))) {
        // Columns are read in order, as some drivers require; the remarks (5) may be long
        // and are not needed.
        for (SQLUSMALLINT column = 1; column <= static_cast<SQLUSMALLINT>(columnCount) && column <= 3; ++column) {
            if (name.get(statement, column, m_textForm) && column == 3)
                names.push_back(name.text(m_textForm));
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
    SQLRETURN rc;
    if (m_textForm == TextForm::Utf8) {
        const std::string catalogText = catalog.toUtf8();
        const std::string tableText = table.toUtf8();
        rc = odbc().SQLColumns(statement, catalog.isEmpty() ? nullptr : narrow(catalogText),
                               catalog.isEmpty() ? 0 : static_cast<SQLSMALLINT>(SQL_NTS), nullptr, 0, narrow(tableText),
                               SQL_NTS, nullptr, 0);
    } else {
        rc = odbc().SQLColumnsW(statement, catalog.isEmpty() ? nullptr : wide(catalog),
                                catalog.isEmpty() ? 0 : static_cast<SQLSMALLINT>(SQL_NTS), nullptr, 0, wide(table),
                                SQL_NTS, nullptr, 0);
    }
    if (!succeeded(rc)) {
        diagnose(SQL_HANDLE_STMT, statement);
        freeStatement(statement);
        return columns;
    }
    // The columns of the catalog result that are read, bound before fetching, the texts in
    // the connection's form so that names beyond ASCII arrive intact.
    struct Short {
        SQLSMALLINT value = 0;
        SQLLEN indicator = 0;
    };
    struct Long {
        SQLINTEGER value = 0;
        SQLLEN indicator = 0;
    };
    CatalogText tableName, columnName;
    Short sqlDataType;
    Long columnSize;
    tableName.bind(statement, 3, m_textForm);
    columnName.bind(statement, 4, m_textForm);
    odbc().SQLBindCol(statement, 7, SQL_C_SLONG, &columnSize.value, 0, &columnSize.indicator);
    odbc().SQLBindCol(statement, 14, SQL_C_SSHORT, &sqlDataType.value, 0, &sqlDataType.indicator);
    while (true) {
        columnName.value.fill(0);
        sqlDataType.value = 0;
        columnSize.value = 0;
        tableName.value.fill(0);
        if (!succeeded(odbc().SQLFetch(statement)))
            break;
        // The driver reads the name as a search pattern ("_" and "%" match other
        // characters): only the columns of the table of that very name count.
        if (!tableName.text(m_textForm).equalsIgnoreCase(table))
            continue;
        ODBCColumnInfo column;
        column.name = columnName.text(m_textForm);
        // The verbose type (column 14), so every date and time column reads "datetime".
        column.typeName = sqlTypeName(sqlDataType.value);
        column.size = columnSize.indicator == SQL_NULL_DATA ? 0 : columnSize.value;
        columns.push_back(column);
    }
    freeStatement(statement);
    return columns;
}

bool ODBCConnection::readDiagnostics(int handleKind, void* handle, tyxString& out, int* nativeError,
                                     tyxString* state, TextForm form)
{
    if (!handle)
        return false;
    SQLINTEGER native = 0;
    SQLSMALLINT messageLength = 0;
    if (form == TextForm::Utf8) {
        std::array<SQLCHAR, 6> state_{};
        std::array<SQLCHAR, 4096> message{};
        const SQLRETURN rc =
            odbc().SQLGetDiagRec(static_cast<SQLSMALLINT>(handleKind), handle, 1, state_.data(), &native,
                                 message.data(), static_cast<SQLSMALLINT>(message.size()), &messageLength);
        if (!succeeded(rc))
            return false;
        out = fromNarrow(reinterpret_cast<const char*>(message.data()), message.size() - 1);
        if (nativeError)
            *nativeError = static_cast<int>(native);
        if (state)
            *state = fromNarrow(reinterpret_cast<const char*>(state_.data()), state_.size() - 1);
        return true;
    }
    std::array<SQLWCHAR, 6> state_{};
    std::array<SQLWCHAR, 2048> message{};
    const SQLRETURN rc =
        odbc().SQLGetDiagRecW(static_cast<SQLSMALLINT>(handleKind), handle, 1, state_.data(), &native, message.data(),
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

bool ODBCConnection::lastErrorIsUnreachableServer() const
{
    // The client's "can't connect" (a local socket, a host and port), "unknown host", and
    // a link lost.
    return lastErrorLostTheConnection() || m_lastNativeError == 2002 || m_lastNativeError == 2003 ||
           m_lastNativeError == 2005;
}

bool ODBCConnection::lastErrorLostTheConnection() const
{
    // SQLSTATE class 08 (connection exception), or the client's "server has gone away" and
    // "lost connection" numbers.
    return m_lastState.startsWith(u"08", 1) || m_lastNativeError == 2006 || m_lastNativeError == 2013;
}

// tyxDatabase: construction, database types, connecting, creating and disconnecting.
//
// Guarantees:
// - a failed open leaves SQLite's own message (or the driver's) as the last error, so the
//   start-up "Connection Error" can say why;
// - a new SQLite file is created readable and writable by the user only (0600); SQLite
//   gives its journal files the same mode;
// - connection-string values are enclosed so that a ";" in a value cannot add
//   attributes, and the string is never logged.
//
// Transitions: connect / openDatabaseFile / createDatabase move "not connected" to
// "connected" (each creates the location table); disconnect moves back. Opening again
// while connected closes the earlier connection first, so no handle is leaked.
#include "framework/database/tyxDatabase.h"

#include "framework/core/DataFolders.h"
#include "framework/core/tyxApplication.h"
#include "framework/core/tyxIniFile.h"
#include "framework/database/ODBCConnection.h"
#include "framework/database/SqlQuoting.h"

#include <sqlite3.h>

#include <cerrno>
#include <chrono>

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

namespace {

// A connection-string value that could end its attribute early or carry another one is
// enclosed in braces, the ODBC form, with every "}" doubled.
tyxString connectionValue(const tyxString& value)
{
    const bool needsBraces = value.contains(u";", 1) || value.contains(u"{", 1) || value.contains(u"}", 1)
                             || value.charAt(0) == u' ' || value.charAt(value.length() - 1) == u' ';
    if (!needsBraces)
        return value;
    // A driver name given in braces already ("{SQL Server}") stays as it is when its
    // inside holds no brace.
    if (value.length() >= 2 && value.charAt(0) == u'{' && value.charAt(value.length() - 1) == u'}') {
        const tyxString inside = value.substring(1, value.length() - 2);
        if (!inside.contains(u"{", 1) && !inside.contains(u"}", 1))
            return value;
    }
    return enclosedDoublingClose(value, u'{', u'}');
}

tyxString bracketedIdentifier(const tyxString& name)
{
    return enclosedDoublingClose(name, u'[', u']');
}

// The session of a MariaDB connection: the server's own mode with strict mode made sure
// and the two flags the layer's statements need ("||" joins texts, double quotes name
// columns), never MSSQL, which switches strict mode off (bad values would be stored
// cut or as 0 and reported as saved). Texts travel as utf8mb4 (4-byte characters too),
// and a lock is waited for as long as SQLite waits for a busy file.
bool setUpMariaDbSession(ODBCConnection& odbc, double lockWaitSeconds, bool& backslashEscapes, tyxString& error)
{
    const int waitSeconds = lockWaitSeconds < 1 ? 1 : static_cast<int>(lockWaitSeconds);
    // The character set is the connection string's CHARSET=utf8mb4: the driver refuses
    // SET NAMES, as it converts the texts itself.
    const tyxString steps[] = {
        u"SET SESSION sql_mode = CONCAT_WS(',', NULLIF(@@SESSION.sql_mode, ''), 'STRICT_TRANS_TABLES', "
        u"'PIPES_AS_CONCAT', 'ANSI_QUOTES')",
        tyxString(u"SET SESSION innodb_lock_wait_timeout = ") + tyxString::fromInt(waitSeconds),
    };
    for (const tyxString& step : steps) {
        if (!odbc.execute(step, {})) {
            error = odbc.getLastError();
            return false;
        }
    }
    backslashEscapes = true;
    if (ODBCConnection::StatementHandle statement = odbc.openQuery(u"SELECT @@SESSION.sql_mode", {})) {
        tyxString mode;
        if (odbc.fetchFirst(statement) && odbc.getText(statement, 0, mode))
            backslashEscapes = !mode.contains(u"NO_BACKSLASH_ESCAPES", 0);
        odbc.closeStatement(statement);
    }
    return true;
}

// A text as a MariaDB string literal, for the one place where a value cannot be bound
// (the password of CREATE USER): quotes doubled, and backslashes and NUL escaped unless
// the session takes backslashes as they are.
tyxString mariaDbStringLiteral(const tyxString& text, bool backslashEscapes)
{
    tyxString literal(u"'");
    for (int i = 0; i < text.length(); ++i) {
        const char16_t c = text.charAt(i);
        if (c == u'\'')
            literal += u"''";
        else if (c == u'\\' && backslashEscapes)
            literal += u"\\\\";
        else if (c == 0 && backslashEscapes)
            literal += u"\\0";
        else
            literal += c;
    }
    literal += u'\'';
    return literal;
}

// Creates a missing database file with mode 0600 before SQLite opens it; SQLite would
// create it with the process umask. An existing file keeps its mode.
void createPrivateFileIfMissing(const std::string& path)
{
    if (path.empty() || path == ":memory:")
        return;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
}

// Seconds a statement waits for another connection's lock: "BusyTimeout" of the
// "Connection" section of the settings file, 5 when the file or the key is missing.
double busyTimeoutFromSettings(const tyxString& settingsPath)
{
    constexpr double fallback = 5;
    tyxIniFile settings;
    if (settingsPath.isEmpty() || !settings.load(settingsPath))
        return fallback;
    tyxString text = settings.getValue(u"Connection", u"BusyTimeout");
    text.trim();
    if (text.isEmpty())
        return fallback;
    // A text that is no plain number of seconds ("2", "0.5") keeps the default.
    int digits = 0;
    for (int i = 0; i < text.length(); ++i) {
        const char16_t c = text.charAt(i);
        if (c >= u'0' && c <= u'9')
            ++digits;
        else if (c != u'.')
            return fallback;
    }
    if (digits == 0)
        return fallback;
    const double seconds = text.toDouble();
    return seconds > 86400 ? 86400 : seconds; // a day is plenty
}

// A setting of one statement ("PRAGMA ..."); false with SQLite's message when refused.
bool runPragma(sqlite3* handle, const char* sql, std::string* result, tyxString& error)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr) != SQLITE_OK) {
        error = utf8ToWide(sqlite3_errmsg(handle));
        return false;
    }
    int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW && result) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        *result = text ? reinterpret_cast<const char*>(text) : "";
    }
    while (rc == SQLITE_ROW)
        rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE)
        error = utf8ToWide(sqlite3_errmsg(handle));
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE;
}

} // namespace

// SQLite's own wait sleeps longer and longer (up to 100 ms a time) and hands the lock to no
// one in turn: with several stations writing back to back, a waiter that naps 100 ms finds
// the file taken again each time it looks and can wait out the whole timeout. Writers hold
// the file a few milliseconds, so this waiter looks again within a millisecond, at a
// moment drawn at random so that waiters do not look in step.
int tyxDatabase::waitForWriteLock(void* context, int attempt)
{
    auto* wait = static_cast<SqliteBusyWait*>(context);
    const std::int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                 std::chrono::steady_clock::now().time_since_epoch())
                                 .count();
    if (attempt == 0)
        wait->sinceNs = now;
    if (now - wait->sinceNs >= wait->timeoutNs)
        return 0;
    // 0.2 to 1 ms, from the clock's low bits.
    ::usleep(static_cast<useconds_t>(200 + (now / 1000) % 800));
    return 1;
}

std::uint64_t tyxDatabase::drawStationPart()
{
    // From the system's random source; the clock and the process number are the fallback
    // of a system without one (they still differ between processes).
    std::uint64_t bits = 0;
    if (getrandom(&bits, sizeof bits, 0) != static_cast<ssize_t>(sizeof bits))
        bits = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())
               ^ (static_cast<std::uint64_t>(::getpid()) << 32);
    return bits % stationPartRange;
}

tyxDatabase::tyxDatabase() = default;

tyxDatabase::~tyxDatabase()
{
    // Pending recordset changes are written while the connection still exists.
    closeAllRecordsets();
    disconnect();
}

void tyxDatabase::setDatabaseType(int type)
{
    m_databaseType = type;
    // MariaDB's driver damages wide text; its connection is utf8mb4, so texts go as UTF-8.
    m_native.odbc()->setTextForm(type == typeMariaDb ? ODBCConnection::TextForm::Utf8
                                                     : ODBCConnection::TextForm::Wide);
    if (type == typeSqlite)
        m_dialect = 4;
    else if (type == typeMariaDb)
        m_dialect = 3;
    else if (type == typeOdbc)
        m_dialect = 1;
}

tyxString tyxDatabase::buildConnectionString(const tyxString& driver, const tyxString& server,
                                             const tyxString& databaseName, const tyxString& userName,
                                             const tyxString& password, int windowsAuthentication)
{
    tyxString text = tyxString(u"Driver=") + connectionValue(driver) + u";Server=" + connectionValue(server)
                     + u";Database=" + connectionValue(databaseName) + u";";
    if (windowsAuthentication)
        text += u"Trusted_Connection=1;";
    else
        text += tyxString(u"Uid=") + connectionValue(userName) + u";Pwd=" + connectionValue(password) + u";";
    return text;
}

int tyxDatabase::openSqliteFile(const tyxString& path)
{
    m_native.closeSqlite();
    m_columnCache.clear();
    m_schemaVersion = -1;
    m_connected = 0;
    const std::string utf8 = path.toUtf8();
    createPrivateFileIfMissing(utf8);
    sqlite3* handle = nullptr;
    const int rc = sqlite3_open_v2(utf8.c_str(), &handle,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const char* message = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc);
        m_lastError = message ? utf8ToWide(message) : tyxString(u"unable to open database file");
        if (handle)
            sqlite3_close_v2(handle);
        return 0;
    }
    auto refuse = [&](const tyxString& error) {
        m_lastError = error;
        // A write refused for want of room shows as an I/O error of the shared-memory or
        // log file: the system's reason tells the full disk apart.
        const int system = sqlite3_system_errno(handle);
        const bool noRoom = system == ENOSPC || system == EFBIG || system == EDQUOT;
        if (noRoom && error.toUtf8().find("full") == std::string::npos)
            m_lastError = u"database or disk is full (" + error + u")";
        sqlite3_close_v2(handle);
        return 0;
    };
    // SQLite opens a file it may not write for reading only, and every save would then
    // fail: the program needs to write its database, so such a file is refused at once.
    if (sqlite3_db_readonly(handle, "main") == 1)
        return refuse(u"attempt to write a readonly database");
    const double seconds = m_busyTimeoutSeconds >= 0 ? m_busyTimeoutSeconds
                                                     : busyTimeoutFromSettings(theApplication().getSettingsPath());
    m_busyWait.timeoutNs = static_cast<std::int64_t>(seconds * 1e9);
    sqlite3_busy_handler(handle, &waitForWriteLock, &m_busyWait);
    // Write-ahead logging lets readers and one writer work at once (other stations,
    // reports); with synchronous FULL a sale reported saved survives a power cut. A file
    // that cannot take the log (a memory database) keeps its journal.
    tyxString error;
    if (!runPragma(handle, "PRAGMA encoding = \"UTF-8\"", nullptr, error)
        || !runPragma(handle, "PRAGMA journal_mode = WAL", nullptr, error)
        || !runPragma(handle, "PRAGMA synchronous = FULL", nullptr, error))
        return refuse(error);
    m_native.attachSqlite(handle);
    m_stationPart = drawStationPart();
    m_connected = 1;
    createLocationTable();
    return 1;
}

int tyxDatabase::openDatabaseFile(const tyxString& pathOrConnectionString)
{
    if (pathOrConnectionString.isEmpty())
        return 0;
    if (m_databaseType == typeSqlite) {
        m_databaseName = pathOrConnectionString;
        return openSqliteFile(pathOrConnectionString);
    }
    if (isServerType(m_databaseType)) {
        m_connected = 0;
        m_columnCache.clear();
        if (!m_native.odbc()->connectWithString(pathOrConnectionString)) {
            m_lastError = m_native.odbc()->getLastError();
            return 0;
        }
        if (!startServerSession())
            return 0;
        m_serverConnectionString = pathOrConnectionString;
        m_stationPart = drawStationPart();
        m_connected = 1;
        createLocationTable();
        return 1;
    }
    return m_connected;
}

bool tyxDatabase::startServerSession()
{
    if (m_databaseType != typeMariaDb)
        return true;
    const double seconds = m_busyTimeoutSeconds >= 0 ? m_busyTimeoutSeconds
                                                     : busyTimeoutFromSettings(theApplication().getSettingsPath());
    tyxString error;
    if (!setUpMariaDbSession(*m_native.odbc(), seconds, m_backslashEscapes, error)) {
        m_lastError = tyxString(u"The MariaDB session could not be set up: ") + error;
        m_native.odbc()->disconnect();
        return false;
    }
    return true;
}

tyxString tyxDatabase::mariaDbDriverFor(const tyxString& provider) const
{
    // The settings' provider defaults to SQL Server's driver, which this kind never uses.
    tyxString driver = provider;
    driver.trim();
    if (!driver.isEmpty() && !driver.equalsIgnoreCase(u"{SQL Server}") && !driver.equalsIgnoreCase(u"SQL Server"))
        return driver;
    if (!m_mariaDbDriver.isEmpty())
        return m_mariaDbDriver;
    tyxIniFile settings;
    const tyxString path = theApplication().getSettingsPath();
    driver = tyxString();
    if (!path.isEmpty() && settings.load(path)) {
        driver = settings.getValue(u"Connection", u"MariaDBDriver");
        driver.trim();
    }
    return driver.isEmpty() ? tyxString(u"MariaDB Unicode") : driver;
}

tyxString tyxDatabase::buildMariaDbConnectionString(const tyxString& driver, const tyxString& server,
                                                    const tyxString& port, const tyxString& databaseName,
                                                    const tyxString& userName, const tyxString& password)
{
    tyxString text = tyxString(u"Driver=") + connectionValue(driver) + u";Server=" + connectionValue(server) + u";";
    tyxString portText = port;
    portText.trim();
    if (!portText.isEmpty())
        text += tyxString(u"Port=") + connectionValue(portText) + u";";
    if (!databaseName.isEmpty())
        text += tyxString(u"Database=") + connectionValue(databaseName) + u";";
    // OPTION=2 (found rows): a change count counts the rows a statement matched, as
    // SQLite's does, not only those whose values differed.
    text += tyxString(u"Uid=") + connectionValue(userName) + u";Pwd=" + connectionValue(password)
            + u";CHARSET=utf8mb4;OPTION=2;";
    return text;
}

int tyxDatabase::connect(const tyxString& databaseName, const tyxString& driver, const tyxString& server,
                         const tyxString& port, const tyxString& userName, const tyxString& password,
                         int windowsAuthentication)
{
    if (m_databaseType == typeSqlite)
        return openDatabaseFile(databaseName);
    if (m_databaseType == typeOdbc) {
        // The port is not part of the string: the driver takes it from the server text.
        const tyxString text =
            buildConnectionString(driver, server, databaseName, userName, password, windowsAuthentication);
        if (!openDatabaseFile(text))
            return 0;
        m_databaseName = databaseName;
        m_stationPart = drawStationPart();
        return 1;
    }
    if (m_databaseType == typeMariaDb) {
        const tyxString text = buildMariaDbConnectionString(mariaDbDriverFor(driver), server, port, databaseName,
                                                            userName, password);
        if (!openDatabaseFile(text))
            return 0;
        m_databaseName = databaseName;
        return 1;
    }
    return 0;
}

int tyxDatabase::createDatabase(const tyxString& databaseName, const tyxString& driver, const tyxString& server,
                                const tyxString& port, const tyxString& userName, const tyxString& password,
                                int windowsAuthentication)
{
    if (databaseName.isEmpty())
        return 0;
    if (m_databaseType == typeSqlite) {
        m_databaseName = databaseName;
        return openSqliteFile(databaseName);
    }
    if (!isServerType(m_databaseType))
        return 0;
    // The login that creation adds gets its password from a setting without a default.
    if (m_serverLoginPassword.isEmpty()) {
        m_lastError = u"The database login password (\"DatabaseLoginPassword\" in the settings file) is "
                      u"empty: set it before a server database is created";
        return 0;
    }
    if (m_databaseType == typeMariaDb)
        return createMariaDbDatabase(databaseName, mariaDbDriverFor(driver), server, port, userName, password);
    m_databaseName = databaseName;
    ODBCConnection* odbc = m_native.odbc();
    const tyxString text =
        buildConnectionString(driver, server, u"master", userName, password, windowsAuthentication);
    if (!odbc->connectWithString(text)) {
        m_lastError = odbc->getLastError();
        return 0;
    }
    // The database must be made and in use before anything goes into it; a refused step
    // ends the creation with the driver's message instead of carrying on in whatever
    // database the connection is using.
    const tyxString identifier = bracketedIdentifier(databaseName);
    const tyxString steps[] = {u"USE master;", tyxString(u"CREATE DATABASE ") + identifier,
                               tyxString(u"USE ") + identifier};
    for (const tyxString& step : steps) {
        if (!odbc->execute(step, {})) {
            m_lastError = odbc->getLastError();
            odbc->disconnect();
            return 0;
        }
    }
    // The login steps are not tested: a login that exists already is fine. Its password
    // is bound, never part of the text.
    odbc->execute(u"EXEC sp_addlogin ?, ?", {u"tyxuser", m_serverLoginPassword});
    odbc->execute(u"sp_grantdbaccess 'tyxuser' , 'tyxuser';", {});
    odbc->execute(u"sp_addrolemember 'db_owner', 'tyxuser';", {});
    odbc->execute(u"EXEC sp_defaultdb ?, ?", {u"tyxuser", databaseName});
    m_stationPart = drawStationPart();
    m_connected = 1;
    createLocationTable();
    return 1;
}

int tyxDatabase::createMariaDbDatabase(const tyxString& databaseName, const tyxString& driver,
                                       const tyxString& server, const tyxString& port, const tyxString& userName,
                                       const tyxString& password)
{
    m_connected = 0;
    m_columnCache.clear();
    ODBCConnection* odbc = m_native.odbc();
    if (!odbc->connectWithString(buildMariaDbConnectionString(driver, server, port, u"", userName, password))) {
        m_lastError = odbc->getLastError();
        return 0;
    }
    if (!startServerSession())
        return 0;
    // A binary collation, so that "=" compares texts exactly as on SQLite; the columns
    // the case-ignoring finders compare get a case-insensitive one of their own. An
    // existing database is used as it is (a rebuild adds what it lacks).
    const tyxString identifier = backtickedIdentifier(databaseName);
    if (!odbc->execute(tyxString(u"CREATE DATABASE IF NOT EXISTS ") + identifier
                           + u" CHARACTER SET utf8mb4 COLLATE utf8mb4_nopad_bin",
                       {})) {
        m_lastError = odbc->getLastError();
        odbc->disconnect();
        return 0;
    }
    // Then connected to it anew: the driver reads past its buffer on a "USE" statement.
    const tyxString text = buildMariaDbConnectionString(driver, server, port, databaseName, userName, password);
    if (!odbc->connectWithString(text)) {
        m_lastError = odbc->getLastError();
        return 0;
    }
    if (!startServerSession())
        return 0;
    // The login of the database: its password cannot be bound in CREATE USER, so it goes
    // in as an escaped literal, and no trace ever sees it. A login that exists keeps its
    // password; a user without the right to add logins still gets the database.
    const tyxString login = u"'tyxuser'@'%'";
    odbc->executeHidingSecret(tyxString(u"CREATE USER IF NOT EXISTS ") + login + u" IDENTIFIED BY "
                                  + mariaDbStringLiteral(m_serverLoginPassword, m_backslashEscapes),
                              tyxString(u"CREATE USER IF NOT EXISTS ") + login + u" IDENTIFIED BY '***'");
    odbc->execute(tyxString(u"GRANT ALL PRIVILEGES ON ") + identifier + u".* TO " + login, {});
    m_databaseName = databaseName;
    m_serverConnectionString = text;
    m_stationPart = drawStationPart();
    m_connected = 1;
    createLocationTable();
    return 1;
}

int tyxDatabase::disconnect()
{
    if (!m_connected)
        return 1;
    m_readTransactionOpen = false;
    if (m_databaseType == typeSqlite) {
        m_native.closeSqlite();
        m_columnCache.clear();
        m_schemaVersion = -1;
        m_connected = 0;
        return 1;
    }
    if (isServerType(m_databaseType)) {
        m_native.odbc()->disconnect();
        m_serverConnectionString = tyxString();
        m_connected = 0;
        return 1;
    }
    return 1;
}

void* tyxDatabase::getNativeHandle() const
{
    if (m_databaseType == typeSqlite)
        return m_native.sqliteHandle();
    if (isServerType(m_databaseType))
        return m_native.odbc();
    return nullptr;
}

tyxString tyxDatabase::getLengthFunctionName() const
{
    if (m_dialect == 1)
        return u"LEN";
    return m_dialect == 3 ? tyxString(u"CHAR_LENGTH") : tyxString(u"LENGTH");
}

tyxString tyxDatabase::getFirstRowOnlySelect(const tyxString& columns, const tyxString& rest) const
{
    if (m_dialect == 1)
        return u"SELECT TOP 1 " + columns + u" " + rest;
    return u"SELECT " + columns + u" " + rest + u" LIMIT 1";
}

tyxString tyxDatabase::getConcatenation(const std::vector<tyxString>& parts) const
{
    const tyxString joiner = m_dialect == 1 ? tyxString(u" + ") : tyxString(u" || ");
    tyxString expression;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            expression += joiner;
        expression += parts[i];
    }
    return expression;
}

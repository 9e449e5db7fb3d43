#pragma once
#include "framework/core/tyxString.h"
#include "framework/database/ODBCColumnInfo.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// The database layer's link to a database server through the ODBC driver manager
// (database type 1003). It holds no SQL of its own: the database object builds every
// statement. Every database object owns exactly one, whatever its type; only the server
// type connects it.
//
// States: constructed (no handle yet; the driver manager is opened at the first connect) ->
// connected after a successful connect -> not connected after disconnect, a failed
// connect or a new connect attempt (which always drops the earlier link first) ->
// destroyed. Autocommit is on after every connect; beginTransaction turns it off, commit
// and rollback end the transaction and turn it on again whatever the server answered.
//
// Every call on an unconnected object fails at once without touching the driver. A
// failing driver call leaves the message of its first diagnostic record in the last
// error, which no success clears. Texts cross to the driver in the text form chosen
// (UTF-16 by default); values are always bound, never pasted into the statement.
class ODBCConnection {
public:
    // The driver's opaque statement handle; openQuery's caller owns it and gives it back
    // to closeStatement. Statements do not survive a new connect.
    using StatementHandle = void*;

    // Target type of getData for wide text (SQL_C_WCHAR): for the Wide form only, as the
    // Utf8 form's driver damages it; getText reads text in either form.
    static constexpr int wideCharTarget = -8;
    // Handle kinds of readDiagnostics (SQL_HANDLE_DBC, SQL_HANDLE_STMT).
    static constexpr int connectionHandleKind = 2;
    static constexpr int statementHandleKind = 3;

    // How texts cross to the driver: statements, bound values, fetched texts, names and
    // messages. Wide is UTF-16 through the wide entry points (SQL_C_WCHAR), which the
    // SQLite ODBC driver and SQL Server's take as they are. Utf8 is UTF-8 through the narrow
    // entry points (SQL_C_CHAR), for a driver whose connection character set is utf8mb4:
    // MariaDB's driver (3.1) damages wide text, storing a UTF-16 unit whose low byte is
    // D8-DB with an extra zero byte and reporting a length one unit short for it.
    enum class TextForm { Wide, Utf8 };

    ODBCConnection();
    virtual ~ODBCConnection();
    ODBCConnection(const ODBCConnection&) = delete;
    ODBCConnection& operator=(const ODBCConnection&) = delete;

    // With useConnectionString the target is a whole driver connection string (the driver
    // never prompts); otherwise it is a data-source name with user and password.
    bool connect(bool useConnectionString, const tyxString& target, const tyxString& user,
                 const tyxString& password);
    bool connectWithString(const tyxString& connectionString);
    // An open transaction is rolled back first, so a disconnect never commits by chance.
    void disconnect();
    bool isConnected() const { return m_connected; }
    // Takes effect from the next call (a connect included); Wide until set.
    void setTextForm(TextForm form) { m_textForm = form; }
    TextForm getTextForm() const { return m_textForm; }

    bool beginTransaction();
    bool commit();
    bool rollback();
    // True between a successful beginTransaction and the next commit or rollback.
    bool isInTransaction() const { return m_inTransaction; }

    tyxString getLastError() const { return m_lastError; }
    // The server's own number of the diagnostic in the last error (MariaDB: 1050 for a
    // table that exists, 1213 for a deadlock ...); 0 when the driver gave none.
    int getLastNativeError() const { return m_lastNativeError; }
    // The last error says the link to the server is gone (the server stopped or the
    // network failed): only a new connect helps.
    bool lastErrorLostTheConnection() const;
    // The server could not be reached at all, or the link to it is gone: the last error is
    // then the text a shop can act on ("The database server <host>:<port> cannot be
    // reached. ..."), the driver's own text went to the diagnostic log.
    bool lastErrorIsUnreachableServer() const;

    // Runs a statement that returns no rows; the values bind to the markers in order.
    // An UPDATE or DELETE that matched no row succeeds.
    bool execute(const tyxString& sql, const std::vector<tyxString>& parameters);
    // A statement holding a secret that cannot be bound (a password in CREATE USER): the
    // observer sees shownText instead, and a failure's message is the server's own.
    bool executeHidingSecret(const tyxString& sql, const tyxString& shownText);
    // The first column of the first row of a SELECT; empty when there is no row. Runs
    // through the same prepared statements as execute. False on failure.
    bool queryValue(const tyxString& sql, const std::vector<tyxString>& parameters, tyxString& out);
    // Lets go of the kept prepared statements (after a schema change a kept SELECT could
    // still describe the old columns); a query still open is freed when it is closed.
    void forgetPreparedStatements();
    // Rows touched by the latest successful execute; -1 when the driver cannot tell.
    std::int64_t getLastRowCount() const { return m_lastRowCount; }
    // Runs a SELECT (static, read-only cursor) and returns its statement, positioned before
    // the first row; null on failure (a statement that yields no result included).
    StatementHandle openQuery(const tyxString& sql, const std::vector<tyxString>& parameters);
    // Frees a statement of openQuery; always true.
    bool closeStatement(StatementHandle statement);
    // Both move one row forward; false at the end (last error unchanged) or on failure.
    bool fetchFirst(StatementHandle statement);
    bool fetchNext(StatementHandle statement);
    std::int16_t getColumnCount(StatementHandle statement);
    // Index from 0. False, outputs untouched, for an index outside the result.
    bool describeColumn(StatementHandle statement, int index, tyxString& name, std::int16_t& sqlType,
                        std::int32_t& size);
    // One SQLGetData of column index (from 0) of the current row into buffer; length is
    // the driver's byte count, 0 for NULL or when the driver cannot tell.
    bool getData(StatementHandle statement, int index, void* buffer, std::int32_t bufferLength,
                 std::int32_t& length, int targetType);
    // The whole text of column index of the current row, read piece by piece until the
    // driver has no more, so values of any length arrive whole. NULL reads as empty.
    bool getText(StatementHandle statement, int index, tyxString& out, bool* isNull = nullptr);
    std::vector<ODBCColumnInfo> describeColumns(StatementHandle statement);

    // The tables (type "TABLE") of the database the connection uses, in the driver's order.
    std::vector<tyxString> getTableNames();
    // The columns of one table from the catalog, in the driver's order.
    std::vector<ODBCColumnInfo> getColumns(const tyxString& table);

    // Called with the text of every statement before it runs (execute and openQuery), as
    // SQLite's statement trace is; for diagnostics and tests. Values are not passed.
    using StatementObserver = std::function<void(const tyxString& sql)>;
    void setStatementObserver(StatementObserver observer) { m_observer = std::move(observer); }

    // SQLGetDiagRec record 1 of the handle into out (read in the text form given); false
    // and out unchanged when the handle has no diagnostic.
    static bool readDiagnostics(int handleKind, void* handle, tyxString& out, int* nativeError = nullptr,
                                tyxString* state = nullptr, TextForm form = TextForm::Wide);
    static tyxString sqlTypeName(std::int16_t sqlType);
    // "host:port" from the SERVER and PORT keys of a driver connection string (the host
    // alone without a port); "" when it names no server. A value in braces runs to its
    // closing brace ("}}" stands for one), so a password holding ";" or "=" is never taken
    // for a key.
    static tyxString serverAddressOf(const tyxString& connectionString);

private:
    // readDiagnostics into the last error, its number and state.
    bool diagnose(int handleKind, void* handle);
    // getText in the Utf8 form.
    bool getUtf8Text(StatementHandle statement, int index, tyxString& out, bool* isNull);
    // SQLPrepare and SQLExecDirect of sql in the connection's text form.
    short prepareText(void* statement, const tyxString& sql);
    short executeText(void* statement, const tyxString& sql);
    bool run(const tyxString& sql, const std::vector<tyxString>& parameters, const tyxString& shownText);
    void* allocateStatement();
    // Opens the driver manager and allocates the environment; false with the reason in the
    // last error.
    bool allocateEnvironment();
    struct KeptStatement {
        void* statement = nullptr;
        // A query's statement handed out by openQuery and not closed yet.
        bool open = false;
    };
    using KeptStatements = std::unordered_map<std::u16string, KeptStatement>;
    // The statement kept for sql, prepared now when not kept yet (with a static read-only
    // cursor for queries); null on failure.
    KeptStatement* preparedStatement(KeptStatements& kept, const tyxString& sql, bool query);
    // Frees a kept statement (after a failure its state is not trusted again).
    void dropPrepared(KeptStatements& kept, const tyxString& sql);
    void dropAllPrepared();
    void freeStatement(void* statement);
    bool setAutocommit(bool on);
    // Commits (or rolls back) and turns autocommit on again whatever the server answered.
    bool endTransaction(bool commit);
    // The database the connection uses, empty when the driver has no catalogs.
    tyxString currentCatalog();

    // Environment (ODBC 3) and connection handles, owned, from the first connect; freed by
    // the destructor.
    void* m_environment = nullptr;
    void* m_connection = nullptr;
    TextForm m_textForm = TextForm::Wide;
    // True only after a successful connect.
    bool m_connected = false;
    // True between a successful beginTransaction and the next commit or rollback.
    bool m_inTransaction = false;
    // See getLastRowCount.
    std::int64_t m_lastRowCount = -1;
    // Message of the first diagnostic record of the latest failure.
    tyxString m_lastError;
    int m_lastNativeError = 0;
    tyxString m_lastState;
    // "host:port" of the connection string's SERVER and PORT, for the unreachable text.
    tyxString m_serverAddress;
    StatementObserver m_observer;
    // Statements with bound values, prepared once per text and run again: each save
    // repeats the same few texts, and a prepare is a round trip to a server.
    KeptStatements m_prepared;
    KeptStatements m_preparedQueries;
};

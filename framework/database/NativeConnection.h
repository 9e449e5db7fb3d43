#pragma once
#include "framework/core/tyxString.h"
#include "framework/database/ColumnInfo.h"
#include "framework/database/SqlParameter.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
class ODBCConnection;

// The two native links of a database object: the SQLite connection (database type 1001)
// and the ODBC connection (type 1003), which it owns and which always exists.
//
// It also keeps the SQLite connection's prepared statements for reuse: a statement is
// compiled once per text and handed out again, reset and unbound, the next time the same
// text runs. A kept statement serves one user at a time, so a second cursor over a text
// that is already out gets a statement of its own. A schema change made through the layer
// drops the kept statements.
class NativeConnection {
public:
    NativeConnection();
    virtual ~NativeConnection();
    NativeConnection(const NativeConnection&) = delete;
    NativeConnection& operator=(const NativeConnection&) = delete;

    sqlite3* sqliteHandle() const { return m_sqlite; }
    ODBCConnection* odbc() const { return m_odbc; }

    // Takes over an open SQLite connection (closing any earlier one).
    void attachSqlite(sqlite3* handle);
    // Finalizes the cached statements and closes the SQLite connection; statements still
    // handed out keep it alive until they are given back.
    void closeSqlite();

    // A prepared statement for one SQL text (UTF-8): from the cache when the same text ran
    // before, else compiled. Null on failure, with SQLite's message in error (or
    // "Error executing " + the text when SQLite gives none). tail receives what follows
    // the first statement of the text.
    sqlite3_stmt* acquireStatement(std::string_view sql, tyxString& error, std::string_view* tail = nullptr);
    // Gives a statement back: reset, unbound and kept for its text (or finalized when the
    // cache is full, the text held more than one statement, or the connection changed).
    void releaseStatement(sqlite3_stmt* statement);

    // A cursor's description of a statement's result columns, kept with the statement
    // between runs so that it need not be built again: takeColumns hands over what was
    // kept (or nothing), keepColumns gives it back when the statement is returned.
    void takeColumns(sqlite3_stmt* statement, std::vector<ColumnInfo>& columns, std::vector<std::string>& names);
    void keepColumns(sqlite3_stmt* statement, std::vector<ColumnInfo>& columns, std::vector<std::string>& names);

    // Drops every kept statement. After a schema change a kept statement is compiled anew
    // only by its first step, so until then it would describe the old columns.
    void forgetStatements();

    // SQLite's current message of the connection, decoded from UTF-8 (a full disk named
    // with its folder).
    tyxString sqliteMessage() const;
    // SQLite ends a transaction itself on some errors (a full disk): the message of the
    // error that ended the one begun last is kept, for the commit to report instead of
    // its own "no transaction is active". Empty when none ended so.
    void transactionBegun()
    {
        m_inTransaction = true;
        m_transactionEndedBy = tyxString();
    }
    void transactionFinished() { m_inTransaction = false; }
    const tyxString& transactionEndedBy() const { return m_transactionEndedBy; }

    // Binds the values to the markers in order: numbers as reals, texts as UTF-8.
    bool bindParameters(sqlite3_stmt* statement, const SqlParameters& parameters);

private:
    mutable bool m_inTransaction = false;
    mutable tyxString m_transactionEndedBy;

    struct CachedStatement {
        sqlite3_stmt* statement = nullptr;
        // 1 while handed out.
        bool inUse = false;
        // Use counter value of the latest hand-out; the smallest goes first when full.
        std::uint64_t lastUse = 0;
        // The result columns as a cursor described them, and their UTF-8 names.
        std::vector<ColumnInfo> columns;
        std::vector<std::string> names;
    };
    // Looks texts up without copying them into a key first.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    void clearStatementCache();
    void evictOne();

    // Statements kept at most.
    static constexpr std::size_t cacheCapacity = 64;

    // Open SQLite connection, null while closed; owned.
    sqlite3* m_sqlite = nullptr;
    // Owned; created with this object.
    ODBCConnection* m_odbc = nullptr;
    // The kept statements by their SQL text (UTF-8).
    std::unordered_map<std::string, CachedStatement, TextHash, std::equal_to<>> m_cache;
    std::uint64_t m_useCounter = 0;
    // Room for one value's UTF-8 while it is bound (SQLite copies it).
    std::string m_bindBuffer;
};

// The native links of a database object and the reuse of SQLite's prepared statements.
//
// A statement handed out by acquireStatement belongs to its caller until it comes back
// through releaseStatement; only idle statements sit in the cache. Closing the connection
// finalizes the idle ones and closes with sqlite3_close_v2, so a statement still out
// keeps the connection alive until it is given back (and is then finalized).
#include "framework/database/NativeConnection.h"

#include "framework/database/ODBCConnection.h"

#include <sqlite3.h>

NativeConnection::NativeConnection() : m_odbc(new ODBCConnection()) {}

NativeConnection::~NativeConnection()
{
    closeSqlite();
    delete m_odbc;
}

void NativeConnection::attachSqlite(sqlite3* handle)
{
    closeSqlite();
    m_sqlite = handle;
}

void NativeConnection::closeSqlite()
{
    clearStatementCache();
    if (m_sqlite)
        sqlite3_close_v2(m_sqlite);
    m_sqlite = nullptr;
}

sqlite3_stmt* NativeConnection::acquireStatement(std::string_view sql, tyxString& error, std::string_view* tail)
{
    if (!m_sqlite)
        return nullptr;
    auto found = m_cacheIndex.find(std::string(sql));
    if (found != m_cacheIndex.end()) {
        sqlite3_stmt* statement = found->second->statement;
        m_cache.erase(found->second);
        m_cacheIndex.erase(found);
        if (tail)
            *tail = std::string_view();
        return statement;
    }
    sqlite3_stmt* statement = nullptr;
    const char* rest = nullptr;
    const int rc = sqlite3_prepare_v3(m_sqlite, sql.data(), static_cast<int>(sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &statement, &rest);
    if (rc != SQLITE_OK || !statement) {
        if (statement)
            sqlite3_finalize(statement);
        error = rc != SQLITE_OK ? sqliteMessage() : tyxString();
        if (error.isEmpty())
            error = tyxString(u"Error executing ") + utf8ToWide(sql);
        return nullptr;
    }
    if (tail)
        *tail = rest ? std::string_view(rest, static_cast<std::size_t>(sql.data() + sql.size() - rest))
                     : std::string_view();
    return statement;
}

void NativeConnection::releaseStatement(sqlite3_stmt* statement)
{
    if (!statement)
        return;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // A statement of another (closed) connection, or one compiled from a text that held
    // further statements, is not kept: its text would not find it again.
    const char* text = sqlite3_sql(statement);
    if (!m_sqlite || sqlite3_db_handle(statement) != m_sqlite || !text) {
        sqlite3_finalize(statement);
        return;
    }
    std::string sql(text);
    if (m_cacheIndex.count(sql)) {
        sqlite3_finalize(statement);
        return;
    }
    m_cache.push_front(CachedStatement{sql, statement});
    m_cacheIndex.emplace(std::move(sql), m_cache.begin());
    if (m_cache.size() > cacheCapacity) {
        m_cacheIndex.erase(m_cache.back().sql);
        sqlite3_finalize(m_cache.back().statement);
        m_cache.pop_back();
    }
}

bool NativeConnection::bindParameters(sqlite3_stmt* statement, const SqlParameters& parameters)
{
    int index = 1;
    for (const SqlParameter& parameter : parameters) {
        int rc;
        if (parameter.kind() == SqlParameter::Kind::Number) {
            rc = sqlite3_bind_double(statement, index, parameter.text().toDouble());
        } else {
            const std::string utf8 = parameter.text().toUtf8();
            rc = sqlite3_bind_text(statement, index, utf8.data(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK)
            return false;
        ++index;
    }
    return true;
}

tyxString NativeConnection::sqliteMessage() const
{
    if (!m_sqlite)
        return tyxString();
    const char* message = sqlite3_errmsg(m_sqlite);
    return message ? utf8ToWide(message) : tyxString();
}

void NativeConnection::clearStatementCache()
{
    for (CachedStatement& cached : m_cache)
        sqlite3_finalize(cached.statement);
    m_cache.clear();
    m_cacheIndex.clear();
}

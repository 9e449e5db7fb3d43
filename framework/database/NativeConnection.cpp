// The native links of a database object and the reuse of SQLite's prepared statements.
//
// A statement handed out by acquireStatement belongs to its caller until it comes back
// through releaseStatement; the cache marks it in use meanwhile. Closing the connection
// finalizes the idle ones and closes with sqlite3_close_v2, so a statement still out
// keeps the connection alive until it is given back (and is then finalized).
#include "framework/database/NativeConnection.h"

#include "framework/database/ODBCConnection.h"
#include "framework/database/SqliteErrorText.h"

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
    if (tail)
        *tail = std::string_view();
    auto found = m_cache.find(sql);
    if (found != m_cache.end() && !found->second.inUse) {
        found->second.inUse = true;
        found->second.lastUse = ++m_useCounter;
        return found->second.statement;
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
    const std::size_t used = rest ? static_cast<std::size_t>(rest - sql.data()) : sql.size();
    if (tail)
        *tail = sql.substr(used);
    // A text that holds one statement is kept for the next run of the same text; a
    // second cursor over a text already handed out gets a statement of its own.
    if (found == m_cache.end() && used == sql.size()) {
        if (m_cache.size() >= cacheCapacity)
            evictOne();
        m_cache.emplace(std::string(sql), CachedStatement{statement, true, ++m_useCounter, {}, {}});
    }
    return statement;
}

void NativeConnection::releaseStatement(sqlite3_stmt* statement)
{
    if (!statement)
        return;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    const char* text = m_sqlite && sqlite3_db_handle(statement) == m_sqlite ? sqlite3_sql(statement) : nullptr;
    if (text) {
        auto found = m_cache.find(std::string_view(text));
        if (found != m_cache.end() && found->second.statement == statement) {
            found->second.inUse = false;
            return;
        }
    }
    sqlite3_finalize(statement);
}

void NativeConnection::takeColumns(sqlite3_stmt* statement, std::vector<ColumnInfo>& columns,
                                   std::vector<std::string>& names)
{
    columns.clear();
    names.clear();
    const char* text = m_sqlite && statement ? sqlite3_sql(statement) : nullptr;
    if (!text)
        return;
    auto found = m_cache.find(std::string_view(text));
    if (found != m_cache.end() && found->second.statement == statement) {
        columns.swap(found->second.columns);
        names.swap(found->second.names);
    }
}

void NativeConnection::keepColumns(sqlite3_stmt* statement, std::vector<ColumnInfo>& columns,
                                   std::vector<std::string>& names)
{
    const char* text = m_sqlite && statement && sqlite3_db_handle(statement) == m_sqlite ? sqlite3_sql(statement)
                                                                                          : nullptr;
    if (!text)
        return;
    auto found = m_cache.find(std::string_view(text));
    if (found != m_cache.end() && found->second.statement == statement) {
        found->second.columns.swap(columns);
        found->second.names.swap(names);
    }
}

void NativeConnection::evictOne()
{
    auto oldest = m_cache.end();
    for (auto it = m_cache.begin(); it != m_cache.end(); ++it)
        if (!it->second.inUse && (oldest == m_cache.end() || it->second.lastUse < oldest->second.lastUse))
            oldest = it;
    if (oldest == m_cache.end())
        return; // every kept statement is out; the cache grows past its size for a while
    sqlite3_finalize(oldest->second.statement);
    m_cache.erase(oldest);
}

namespace {

// UTF-16 to UTF-8 into a buffer that keeps its room; a lone surrogate becomes U+FFFD.
void encodeUtf8(std::u16string_view text, std::string& out)
{
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint32_t c = text[i];
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        }
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

bool NativeConnection::bindParameters(sqlite3_stmt* statement, const SqlParameters& parameters)
{
    int index = 1;
    for (const SqlParameter& parameter : parameters) {
        int rc;
        if (parameter.kind() == SqlParameter::Kind::Number) {
            rc = sqlite3_bind_double(statement, index, parameter.number());
        } else {
            // UTF-8 is the database's own encoding: SQLite need not convert it again.
            encodeUtf8(parameter.text().view(), m_bindBuffer);
            rc = sqlite3_bind_text(statement, index, m_bindBuffer.data(), static_cast<int>(m_bindBuffer.size()),
                                   SQLITE_TRANSIENT);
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
    tyxString text = sqliteErrorText(m_sqlite);
    if (m_inTransaction && sqlite3_get_autocommit(m_sqlite) != 0) {
        m_inTransaction = false;
        m_transactionEndedBy = text;
    }
    return text;
}

void NativeConnection::forgetStatements()
{
    clearStatementCache();
}

void NativeConnection::clearStatementCache()
{
    // Statements handed out are finalized when they come back.
    for (auto& [sql, cached] : m_cache)
        if (!cached.inUse)
            sqlite3_finalize(cached.statement);
    m_cache.clear();
}

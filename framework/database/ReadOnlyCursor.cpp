// A forward-only reader of one SELECT.
//
// Guarantees: values are bound, never pasted; every value reads as text trimmed of
// blanks, NULL as empty; an unknown column reads as empty. On SQLite the statement is
// borrowed from the connection's cache and given back by close or the destructor.
#include "framework/database/ReadOnlyCursor.h"

#include "framework/database/IDatabase.h"
#include "framework/database/NativeConnection.h"
#include "framework/database/ODBCConnection.h"
#include "framework/database/SqliteRealText.h"

#include <sqlite3.h>

#include <cstdint>
#include <utility>

namespace {

const char16_t* const notAReadMessage = u"Only a single SELECT statement can be run here";

bool isWordChar(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'$'
           || c == u'@' || c == u'#' || c > 127;
}

bool wordIs(std::u16string_view word, std::u16string_view upper)
{
    if (word.size() != upper.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        char16_t c = word[i];
        if (c >= u'a' && c <= u'z')
            c = static_cast<char16_t>(c - 32);
        if (c != upper[i])
            return false;
    }
    return true;
}

// The statement's top-level tokens: words and single punctuation, with quoted texts and
// names skipped whole. False for a comment, an unterminated quote or a second statement.
struct Token {
    std::u16string_view text;
    int depth;
};

bool tokenize(std::u16string_view sql, std::vector<Token>& tokens)
{
    int depth = 0;
    std::size_t i = 0;
    while (i < sql.size()) {
        const char16_t c = sql[i];
        if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f' || c == u'\v') {
            ++i;
        } else if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
            const char16_t close = c == u'[' ? u']' : c;
            std::size_t j = i + 1;
            for (;; ++j) {
                if (j >= sql.size())
                    return false;
                if (sql[j] == u'\\' && c != u'[')
                    return false; // a back-slash escape reads differently on some servers
                if (sql[j] == close) {
                    if (j + 1 < sql.size() && sql[j + 1] == close && c != u'[') {
                        ++j;
                        continue;
                    }
                    break;
                }
            }
            tokens.push_back({sql.substr(i, j + 1 - i), depth});
            i = j + 1;
        } else if ((c == u'-' && i + 1 < sql.size() && sql[i + 1] == u'-')
                   || (c == u'/' && i + 1 < sql.size() && sql[i + 1] == u'*') || c == u'#') {
            return false;
        } else if (c == u';') {
            for (std::size_t j = i + 1; j < sql.size(); ++j)
                if (!(sql[j] == u' ' || sql[j] == u'\t' || sql[j] == u'\r' || sql[j] == u'\n'))
                    return false;
            return true;
        } else if (isWordChar(c)) {
            std::size_t j = i;
            while (j < sql.size() && isWordChar(sql[j]))
                ++j;
            tokens.push_back({sql.substr(i, j - i), depth});
            i = j;
        } else {
            if (c == u'(')
                ++depth;
            tokens.push_back({sql.substr(i, 1), depth});
            if (c == u')' && --depth < 0)
                return false;
            ++i;
        }
    }
    return depth == 0;
}

} // namespace

bool ReadOnlyCursor::isSingleSelect(std::u16string_view sql)
{
    std::vector<Token> tokens;
    if (!tokenize(sql, tokens) || tokens.empty())
        return false;
    for (const Token& token : tokens)
        if (token.depth == 0 && wordIs(token.text, u"INTO"))
            return false; // SELECT ... INTO makes a table on a server
    std::size_t at = 0;
    const auto is = [&](std::u16string_view text, int depth) {
        return at < tokens.size() && tokens[at].depth == depth && wordIs(tokens[at].text, text);
    };
    // From an opening parenthesis of the top level past its closing one.
    const auto skipGroup = [&] {
        while (at < tokens.size() && !(tokens[at].text == u")" && tokens[at].depth == 1))
            ++at;
        if (at >= tokens.size())
            return false;
        ++at;
        return true;
    };
    if (is(u"WITH", 0)) {
        // WITH [RECURSIVE] name [(columns)] AS [[NOT] MATERIALIZED] ( ... ) [, ...]
        ++at;
        if (is(u"RECURSIVE", 0))
            ++at;
        for (;;) {
            if (at >= tokens.size() || tokens[at].depth != 0 || tokens[at].text == u"(")
                return false;
            ++at;
            if (is(u"(", 1) && !skipGroup())
                return false;
            if (!is(u"AS", 0))
                return false;
            ++at;
            if (is(u"NOT", 0))
                ++at;
            if (is(u"MATERIALIZED", 0))
                ++at;
            if (!is(u"(", 1) || !skipGroup())
                return false;
            if (!is(u",", 0))
                break;
            ++at;
        }
    }
    // Each part of a compound SELECT begins with SELECT (or a parenthesis around one).
    return is(u"SELECT", 0);
}

ReadOnlyCursor::~ReadOnlyCursor()
{
    close();
}

int ReadOnlyCursor::execute(NativeConnection* connection, int databaseType, const tyxString& sql,
                            const SqlParameters& parameters)
{
    close();
    m_connection = connection;
    m_databaseType = databaseType;
    m_columns.clear();
    m_valuesRead = 0;
    m_steppedOnce = false;
    m_atEnd = false;
    m_failed = false;
    if (!connection)
        return 0;
    if (m_readOnly && !isSingleSelect(sql.view())) {
        m_lastError = notAReadMessage;
        return 0;
    }
    if (databaseType == IDatabase::typeSqlite) {
        return executeUtf8(connection, sql.toUtf8(), parameters);
    } else if (IDatabase::isServerType(databaseType)) {
        ODBCConnection* odbc = connection->odbc();
        void* statement = odbc ? odbc->openQuery(sql, textsOf(parameters)) : nullptr;
        if (!statement) {
            if (odbc)
                m_lastError = odbc->getLastError();
            return 0;
        }
        m_odbcStatement = statement;
        m_fetchedRows = -1;
    } else {
        return 0;
    }
    m_open = 1;
    readColumns();
    return 1;
}

int ReadOnlyCursor::executeUtf8(NativeConnection* connection, std::string_view sql, const SqlParameters& parameters)
{
    if (m_open)
        close();
    m_connection = connection;
    m_databaseType = IDatabase::typeSqlite;
    m_columns.clear();
    m_valuesRead = 0;
    m_steppedOnce = false;
    m_atEnd = false;
    m_failed = false;
    if (!connection || !connection->sqliteHandle())
        return 0;
    if (m_readOnly && !isSingleSelect(utf8ToWide(sql).view())) {
        m_lastError = notAReadMessage;
        return 0;
    }
    std::string_view tail;
    sqlite3_stmt* statement = connection->acquireStatement(sql, m_lastError, &tail);
    if (!statement)
        return 0;
    if (m_readOnly) {
        bool trailing = false;
        for (char c : tail)
            trailing = trailing || !(c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ';');
        if (!sqlite3_stmt_readonly(statement) || sqlite3_column_count(statement) == 0 || trailing) {
            connection->releaseStatement(statement);
            m_lastError = notAReadMessage;
            return 0;
        }
    }
    if (!connection->bindParameters(statement, parameters)) {
        m_lastError = connection->sqliteMessage();
        connection->releaseStatement(statement);
        return 0;
    }
    m_statement = statement;
    m_open = 1;
    readColumns();
    return 1;
}

void ReadOnlyCursor::readColumns()
{
    m_columns.clear();
    if (m_databaseType == IDatabase::typeSqlite) {
        // A statement run before brings its description along; it still fits when every
        // name is the same (a schema change may have compiled the statement anew).
        m_connection->takeColumns(m_statement, m_columns, m_sqliteNames);
        if (!sqliteColumnsFit())
            describeSqliteColumns();
    } else if (IDatabase::isServerType(m_databaseType)) {
        for (const ODBCColumnInfo& described : m_connection->odbc()->describeColumns(m_odbcStatement))
            m_columns.push_back(columnInfoFrom(described));
    }
}

bool ReadOnlyCursor::sqliteColumnsFit() const
{
    const int count = sqlite3_column_count(m_statement);
    if (static_cast<int>(m_columns.size()) != count || static_cast<int>(m_sqliteNames.size()) != count)
        return false;
    for (int i = 0; i < count; ++i) {
        const char* name = sqlite3_column_name(m_statement, i);
        if (!name || m_sqliteNames[static_cast<std::size_t>(i)] != name)
            return false;
    }
    return true;
}

void ReadOnlyCursor::describeSqliteColumns()
{
    m_columns.clear();
    m_sqliteNames.clear();
    // Types are unknown before the first step: every column is described as text.
    const int count = sqlite3_column_count(m_statement);
    m_columns.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        ColumnInfo column;
        const char* name = sqlite3_column_name(m_statement, i);
        column.name = name ? utf8ToWide(name) : tyxString();
        column.typeName = u"varchar";
        m_columns.push_back(std::move(column));
        m_sqliteNames.emplace_back(name ? name : "");
    }
}

int ReadOnlyCursor::next()
{
    if (!m_open)
        return 0;
    int moved = 0;
    if (m_databaseType == IDatabase::typeSqlite) {
        if (m_atEnd)
            return 0;
        const int rc = sqlite3_step(m_statement);
        moved = rc == SQLITE_ROW ? 1 : 0;
        m_atEnd = !moved;
        // A step that fails (another connection's lock, a damaged file) is no end of rows.
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            m_failed = true;
            m_lastError = m_connection->sqliteMessage();
        }
        // A kept statement that the schema has outdated is compiled anew by its first
        // step, and "SELECT *" may then have other columns.
        if (moved && !m_steppedOnce && !sqliteColumnsFit())
            describeSqliteColumns();
        m_steppedOnce = true;
    } else if (IDatabase::isServerType(m_databaseType)) {
        ODBCConnection* odbc = m_connection->odbc();
        const bool fetched = m_fetchedRows < 0 ? odbc->fetchFirst(m_odbcStatement) : odbc->fetchNext(m_odbcStatement);
        if (fetched) {
            ++m_fetchedRows;
            moved = 1;
        } else {
            m_lastError = odbc->getLastError();
        }
    }
    if (moved)
        m_valuesRead = 0;
    return moved;
}

int ReadOnlyCursor::getColumnCount() const
{
    return m_open ? static_cast<int>(m_columns.size()) : 0;
}

void ReadOnlyCursor::readValues()
{
    if (m_databaseType == IDatabase::typeSqlite) {
        for (std::size_t i = 0; i < m_columns.size(); ++i) {
            const int column = static_cast<int>(i);
            // ASCII, the common case, is widened into the text the column already holds,
            // so reading a row allocates nothing once the first row was read.
            tyxString& value = m_columns[i].value;
            // An integer (a NativeID) is spelt here as SQLite would spell it, without
            // SQLite making and keeping a text of it first.
            const int type = sqlite3_column_type(m_statement, column);
            if (type == SQLITE_INTEGER) {
                const sqlite3_int64 number = sqlite3_column_int64(m_statement, column);
                char16_t digits[24];
                char16_t* end = digits + 24;
                char16_t* at = end;
                auto rest = number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
                do {
                    *--at = static_cast<char16_t>(u'0' + rest % 10);
                    rest /= 10;
                } while (rest != 0);
                if (number < 0)
                    *--at = u'-';
                value.assign(std::u16string_view(at, static_cast<std::size_t>(end - at)));
                continue;
            }
            // A REAL (a price) likewise, in SQLite's own spelling, without its printf.
            if (type == SQLITE_FLOAT) {
                char text[realTextCapacity];
                const std::size_t length = sqliteRealText(sqlite3_column_double(m_statement, column), text);
                char16_t units[realTextCapacity];
                for (std::size_t at = 0; at < length; ++at)
                    units[at] = static_cast<char16_t>(static_cast<unsigned char>(text[at]));
                value.assign(std::u16string_view(units, length));
                continue;
            }
            if (type == SQLITE_NULL) {
                value = u"";
                continue;
            }
            // The stored bytes as they are: sqlite3_column_text would first copy them to
            // end them with a 0. A text of a UTF-16 file has 0 bytes, so it is not taken
            // for ASCII and goes through SQLite's conversion below.
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
            const auto length = static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column));
            if (bytes && value.assignAscii(std::string_view(bytes, length))) {
                // widened straight into the column's text
            } else if (const void* text = bytes ? sqlite3_column_text16(m_statement, column) : nullptr) {
                const auto* units = static_cast<const char16_t*>(text);
                const auto count = static_cast<std::size_t>(sqlite3_column_bytes16(m_statement, column)) / 2;
                value = tyxString(std::u16string_view(units, count));
            } else {
                value = u"";
            }
            value.trim();
        }
    } else if (IDatabase::isServerType(m_databaseType)) {
        // Each value is read until the driver has no more, so long notes arrive whole;
        // a failed read or a NULL gives the empty text.
        for (std::size_t i = 0; i < m_columns.size(); ++i) {
            if (!m_connection->odbc()->getText(m_odbcStatement, static_cast<int>(i), m_columns[i].value))
                m_columns[i].value = tyxString();
            m_columns[i].value.trim();
        }
    }
    m_valuesRead = 1;
}

tyxString ReadOnlyCursor::getFieldValueAt(int index)
{
    if (!m_open || index < 0 || index >= static_cast<int>(m_columns.size()))
        return tyxString();
    if (!m_valuesRead)
        readValues();
    return m_columns[static_cast<std::size_t>(index)].value;
}

void ReadOnlyCursor::swapFieldValueAt(int index, tyxString& with)
{
    if (!m_open || index < 0 || index >= static_cast<int>(m_columns.size())) {
        with = u"";
        return;
    }
    if (!m_valuesRead)
        readValues();
    std::swap(m_columns[static_cast<std::size_t>(index)].value, with);
}

tyxString ReadOnlyCursor::takeFieldValueAt(int index)
{
    if (!m_open || index < 0 || index >= static_cast<int>(m_columns.size()))
        return tyxString();
    if (!m_valuesRead)
        readValues();
    return std::move(m_columns[static_cast<std::size_t>(index)].value);
}

tyxString ReadOnlyCursor::getSingleFieldValueAt(int index)
{
    if (m_valuesRead || m_databaseType != IDatabase::typeSqlite)
        return getFieldValueAt(index);
    if (!m_open || index < 0 || index >= static_cast<int>(m_columns.size()))
        return tyxString();
    const void* text = sqlite3_column_text16(m_statement, index);
    if (!text)
        return tyxString();
    const auto count = static_cast<std::size_t>(sqlite3_column_bytes16(m_statement, index)) / 2;
    tyxString value(std::u16string_view(static_cast<const char16_t*>(text), count));
    value.trim();
    return value;
}

double ReadOnlyCursor::getNumberAt(int index)
{
    if (m_valuesRead || m_databaseType != IDatabase::typeSqlite || !m_open || index < 0 ||
        index >= static_cast<int>(m_columns.size()))
        return getFieldValueAt(index).toDouble();
    switch (sqlite3_column_type(m_statement, index)) {
    case SQLITE_NULL:
        return 0;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_statement, index);
    default:
        return getSingleFieldValueAt(index).toDouble();
    }
}

std::string_view ReadOnlyCursor::getUtf8At(int index)
{
    if (m_valuesRead || m_databaseType != IDatabase::typeSqlite) {
        m_utf8 = getFieldValueAt(index).toUtf8();
        return m_utf8;
    }
    if (!m_open || index < 0 || index >= static_cast<int>(m_columns.size()))
        return {};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, index));
    if (!text)
        return {};
    std::string_view value(text, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, index)));
    // Trimmed of blanks as the other reads are.
    const std::size_t first = value.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    value.remove_prefix(first);
    value.remove_suffix(value.size() - 1 - value.find_last_not_of(' '));
    return value;
}

int ReadOnlyCursor::columnIndex(const tyxString& column) const
{
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].name.equalsIgnoreCase(column))
            return static_cast<int>(i);
    return -1;
}

tyxString ReadOnlyCursor::getFieldValue(const tyxString& column)
{
    const int index = columnIndex(column);
    return index < 0 ? tyxString() : getFieldValueAt(index);
}

int ReadOnlyCursor::getFieldValue(tyxString& out, const tyxString& column)
{
    const int index = columnIndex(column);
    out = index < 0 ? tyxString() : getFieldValueAt(index);
    return index < 0 ? 0 : 1;
}

int ReadOnlyCursor::close()
{
    if (!m_open)
        return 1;
    if (m_databaseType == IDatabase::typeSqlite) {
        m_connection->keepColumns(m_statement, m_columns, m_sqliteNames);
        m_connection->releaseStatement(m_statement);
        m_statement = nullptr;
    } else if (IDatabase::isServerType(m_databaseType)) {
        m_connection->odbc()->closeStatement(m_odbcStatement);
        m_odbcStatement = nullptr;
    }
    m_open = 0;
    return 1;
}

// tyxDatabase: tables, columns and indexes, table and column listings, the text dump and
// the location table.
//
// Guarantees:
// - every table is made with the standard columns in one fixed order, a unique index on
//   tyxuid and a plain index on lastupdatedate; running all table definitions again on an
//   existing database only adds what is missing (the rest fails quietly);
// - a column listing names only a table that exists (looked up by a bound name, ignoring
//   case), so the listing never runs on a name that a caller made up;
// - the text dump goes into a new file readable by the user only; an existing file is
//   never overwritten.
#include "framework/database/tyxDatabase.h"

#include "framework/database/ODBCConnection.h"
#include "framework/database/ReadOnlyCursor.h"
#include "framework/database/SqlQuoting.h"

#include <cstdint>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {

struct LocationColumn {
    const char16_t* name;
    int length;
};

// The company fields are stored enciphered (Base64 of whole 16-byte blocks), so a column
// holds more than the typed text: 100 takes a telephone or fax of up to 64 UTF-8 bytes.
constexpr LocationColumn locationColumns[] = {
    {u"locationid", 20},        {u"locationname", 100},    {u"companyname", 200},    {u"companyaddress", 200},
    {u"companyaddress2", 200},  {u"companycity", 60},      {u"companystate", 30},    {u"companyzipcode", 30},
    {u"companytelephone", 100}, {u"companyfax", 100},      {u"companyemail", 200},   {u"companywebsite", 200},
};

// The declared length of a column from the table's CREATE text: the token two places
// after the column's last mention ("tyxuid VARCHAR(40)" gives 40); 100 when there is none.
int declaredSize(const tyxString& createText, const tyxString& column)
{
    std::vector<tyxString> tokens;
    createText.tokenize(tokens, tyxString(u" \t\r\n,()"));
    for (int i = static_cast<int>(tokens.size()) - 1; i >= 0; --i) {
        if (!tokens[static_cast<std::size_t>(i)].equalsIgnoreCase(column))
            continue;
        const std::size_t sizeToken = static_cast<std::size_t>(i) + 2;
        if (sizeToken < tokens.size() && tokens[sizeToken].toInt() > 0)
            return tokens[sizeToken].toInt();
        return 100;
    }
    return 100;
}

// A server reports a column or an index that exists already; running a table definition
// again is then a success, as it is on SQLite's quiet failures.
bool isServerDuplicate(const tyxString& message)
{
    return message.contains(u"Column names in each table must be unique", 0)
           || message.contains(u"Duplicate column name", 0) || message.contains(u"already exists", 0);
}

// MariaDB's numbers for a table, a column and an index name that exist already.
bool isMariaDbDuplicate(int nativeError)
{
    return nativeError == 1050 || nativeError == 1060 || nativeError == 1061;
}

bool writeUtf8(std::FILE* file, const tyxString& text)
{
    const std::string bytes = text.toUtf8();
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

} // namespace

bool tyxDatabase::runServerSchemaStep(const tyxString& sql)
{
    const tyxString earlierError = m_lastError;
    if (runOdbc(sql, {}))
        return true;
    if (m_databaseType != typeMariaDb)
        return isServerDuplicate(m_lastError);
    if (!isMariaDbDuplicate(m_native.odbc()->getLastNativeError()))
        return false;
    // What exists already is no failure, and its message is none either.
    m_lastError = earlierError;
    return true;
}

int tyxDatabase::createTable(const tyxString& table)
{
    if (!m_connected)
        return 0;
    const tyxString sql = createTableStatement(table, tyxString());
    if (m_databaseType == typeSqlite) {
        if (!runSqliteScript(sql))
            return 0;
    } else if (isServerType(m_databaseType)) {
        if (!runServerSchemaStep(sql))
            return 0;
    }
    createIndex(table, u"tyxuid", 1);
    createIndex(table, u"lastupdatedate", 0);
    return 1;
}

tyxString tyxDatabase::createTableStatement(const tyxString& table, const tyxString& ownColumns) const
{
    const tyxString t = m_dialect == 1 ? tyxString(u"NCHAR") : tyxString(u"VARCHAR");
    const tyxString key = m_dialect == 1   ? tyxString(u"NativeID INT IDENTITY(1,1) NOT NULL")
                          : m_dialect == 3 ? tyxString(u"NativeID INTEGER NOT NULL AUTO_INCREMENT PRIMARY KEY")
                                           : tyxString(u"NativeID INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL");
    // MariaDB: transactions need InnoDB, and a table keeps utf8mb4 with the binary
    // collation even in a database made with other defaults.
    const tyxString options = m_dialect == 3
                                  ? tyxString(u" ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_nopad_bin")
                                  : tyxString();
    return tyxString(u"CREATE TABLE ") + table + u"(" + key + u",tyxuid " + t + u"(40), lastupdatedate " + t
           + u"(20), lastupdatetime " + t + u"(20),updatedatetime " + t + u"(17), locationid " + t
           + u"(20), isactive " + t + u"(1), CreatedDate " + t + u"(10)" + ownColumns + u")" + options;
}

int tyxDatabase::createTableWithColumns(const tyxString& table, const std::vector<ColumnSpec>& columns)
{
    if (!m_connected || (m_databaseType != typeSqlite && m_databaseType != typeMariaDb))
        return IDatabase::createTableWithColumns(table, columns);
    const std::vector<ColumnInfo> existing = getColumnNames(table);
    if (!existing.empty()) {
        // Only what the table lacks: the rest would fail one statement at a time.
        for (const ColumnSpec& column : columns) {
            bool found = false;
            for (const ColumnInfo& info : existing)
                found = found || info.name.equalsIgnoreCase(column.name);
            if (!found)
                addColumn(table, column.name, column.type, 80, column.length);
        }
        return 1;
    }
    // Each column as addColumn declares it; anything addColumn would refuse, or a name
    // given twice, takes the one-by-one way, which refuses it the same way.
    tyxString ownColumns;
    std::vector<tyxString> names;
    for (const ColumnSpec& column : columns) {
        for (const tyxString& name : names)
            if (name.equalsIgnoreCase(column.name))
                return IDatabase::createTableWithColumns(table, columns);
        names.push_back(column.name);
        tyxString declaration;
        if (column.type.equalsIgnoreCase(u"decimal"))
            declaration.format(u", %s decimal(30,2)", column.name);
        else if (column.type.equalsIgnoreCase(u"varchar") && column.length > 0)
            declaration.format(u", %s varchar(%d)", column.name, column.length);
        else
            return IDatabase::createTableWithColumns(table, columns);
        ownColumns += declaration;
    }
    const tyxString sql = createTableStatement(table, ownColumns);
    if (m_databaseType == typeSqlite ? !runSqliteScript(sql) : !runOdbc(sql, {}))
        return IDatabase::createTableWithColumns(table, columns);
    createIndex(table, u"tyxuid", 1);
    createIndex(table, u"lastupdatedate", 0);
    return 1;
}

int tyxDatabase::addColumn(const tyxString& table, const tyxString& column, const tyxString& type, int displayWidth,
                           int length, int, int, int, int, int, const tyxString&)
{
    if (!m_connected)
        return 0;
    tyxString sql;
    if (type.equalsIgnoreCase(u"decimal")) {
        sql.format(u"ALTER TABLE %s add %s %s", table, column, u"decimal(30,2)");
    } else if (type.equalsIgnoreCase(u"varchar")) {
        if (length <= 0)
            return 0;
        sql.format(u"ALTER TABLE %s add %s %s(%d)", table, column, m_dialect == 1 ? u"NVARCHAR" : u"varchar", length);
    } else {
        return 0;
    }
    if (m_databaseType == typeSqlite)
        return runSqliteScript(sql);
    if (isServerType(m_databaseType))
        return runServerSchemaStep(sql) ? 1 : 0;
    return 1;
}

int tyxDatabase::createIndex(const tyxString& table, const tyxString& column, int unique)
{
    if (!m_connected || table.isEmpty() || column.isEmpty())
        return 0;
    const tyxString sql = tyxString(u"CREATE") + (unique ? u" UNIQUE INDEX " : u" INDEX ") + table + u"_" + column
                          + u" ON " + table + u"(" + column + u")";
    if (isServerType(m_databaseType))
        return runServerSchemaStep(sql) ? 1 : 0;
    return executeSql(sql);
}

int tyxDatabase::createIndexOnColumns(const tyxString& table, const std::vector<tyxString>& columns)
{
    if (!m_connected || table.isEmpty() || columns.empty())
        return 0;
    tyxString name = table, list;
    for (const tyxString& column : columns) {
        if (column.isEmpty())
            return 0;
        name += u"_" + column;
        list += (list.isEmpty() ? u"" : u", ") + column;
    }
    // A server takes names of at most 64 characters: a longer one keeps its start and
    // ends with a hash of the whole, so two column lists still give two names (and each
    // engine the same one).
    constexpr int longestName = 64;
    if (name.length() > longestName) {
        std::uint32_t hash = 2166136261u;
        for (int i = 0; i < name.length(); ++i)
            hash = (hash ^ static_cast<std::uint32_t>(name.charAt(i))) * 16777619u;
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "_%08x", static_cast<unsigned>(hash));
        name = name.substring(0, longestName - 9) + utf8ToWide(suffix);
    }
    // A server tells an index that exists by its duplicate error, which is no failure.
    if (isServerType(m_databaseType))
        return runServerSchemaStep(u"CREATE INDEX " + name + u" ON " + table + u"(" + list + u")") ? 1 : 0;
    return executeSql(u"CREATE INDEX IF NOT EXISTS " + name + u" ON " + table + u"(" + list + u")");
}

int tyxDatabase::createCaseIgnoringIndex(const tyxString& table, const tyxString& column)
{
    if (!m_connected || table.isEmpty() || column.isEmpty())
        return 0;
    if (m_databaseType == typeMariaDb)
        return createMariaDbCaseIgnoringIndex(table, column);
    if (m_databaseType != typeSqlite)
        return 1;
    // lastupdatetime follows (and the row id after it, as in every index), so the rows of
    // one value come newest first straight from the index: a finder's default order
    // needs no sort.
    const tyxString head = tyxString(u"CREATE INDEX IF NOT EXISTS ") + table + u"_" + column + u"_nocase ON " + table
                           + u"(" + column + u" COLLATE NOCASE";
    return executeSql(head + u", lastupdatetime)") || executeSql(head + u")") ? 1 : 0;
}

int tyxDatabase::createMariaDbCaseIgnoringIndex(const tyxString& table, const tyxString& column)
{
    // The key keeps its binary collation: keys are compared exactly, and its unique index
    // must never take two keys that differ in case for one.
    if (column.equalsIgnoreCase(u"tyxuid"))
        return 1;
    const ColumnInfo* declared = nullptr;
    const std::vector<ColumnInfo> columns = getColumnNames(table);
    for (const ColumnInfo& info : columns)
        if (info.name.equalsIgnoreCase(column))
            declared = &info;
    if (!declared || declared->numeric || declared->size <= 0) {
        m_lastError = tyxString(u"The column ") + column + u" of " + table + u" is no text column";
        return 0;
    }
    tyxString modify;
    modify.format(u"ALTER TABLE %s MODIFY %s VARCHAR(%d) CHARACTER SET utf8mb4 COLLATE %s", table, declared->name,
                  declared->size, mariaDbCaseIgnoringCollation);
    if (!runOdbc(modify, {}))
        return 0;
    // As on SQLite, lastupdatetime follows, so a finder's default order needs no sort.
    const tyxString index = tyxString(u"CREATE INDEX ") + table + u"_" + column + u"_nocase ON " + table + u"("
                            + declared->name + u", lastupdatetime)";
    return runServerSchemaStep(index) ? 1 : 0;
}

std::vector<tyxString> tyxDatabase::getTableNames()
{
    std::vector<tyxString> names;
    if (!m_connected)
        return names;
    if (isServerType(m_databaseType))
        return m_native.odbc()->getTableNames();
    if (m_databaseType != typeSqlite)
        return names;
    ReadOnlyCursor cursor;
    if (!cursor.execute(&m_native, m_databaseType, u"SELECT name FROM sqlite_master WHERE type='table' ORDER BY name")) {
        m_lastError = cursor.getLastError();
        return names;
    }
    while (cursor.next()) {
        tyxString name = cursor.getFieldValueAt(0);
        if (!name.isEmpty())
            names.push_back(std::move(name));
    }
    return names;
}

std::vector<ColumnInfo> tyxDatabase::getColumnNames(const tyxString& table)
{
    return *tableColumns(table);
}

std::shared_ptr<const std::vector<ColumnInfo>> tyxDatabase::tableColumns(const tyxString& table)
{
    if (m_connected && m_databaseType == typeSqlite) {
        // Any change of the schema, by this connection or another, raises its version.
        ReadOnlyCursor cursor;
        std::int64_t version = -1;
        if (cursor.execute(&m_native, m_databaseType, u"PRAGMA schema_version") && cursor.next())
            version = cursor.getFieldValueAt(0).toInt64();
        cursor.close();
        if (version != m_schemaVersion || version < 0) {
            m_columnCache.clear();
            m_schemaVersion = version;
        }
        auto found = m_columnCache.find(table);
        if (found != m_columnCache.end())
            return found->second;
        auto columns = std::make_shared<const std::vector<ColumnInfo>>(readColumnNames(table));
        if (version >= 0 && !columns->empty())
            m_columnCache.emplace(table, columns);
        return columns;
    }
    if (m_connected && isServerType(m_databaseType)) {
        // A server's catalog is slow to ask (a look-up costs more than the read it serves):
        // the listing is kept until the layer changes the schema (runOdbc forgets it) or
        // connects again.
        auto found = m_columnCache.find(table);
        if (found != m_columnCache.end())
            return found->second;
        auto columns = std::make_shared<const std::vector<ColumnInfo>>(readColumnNames(table));
        if (!columns->empty())
            m_columnCache.emplace(table, columns);
        return columns;
    }
    return std::make_shared<const std::vector<ColumnInfo>>(readColumnNames(table));
}

std::vector<ColumnInfo> tyxDatabase::readColumnNames(const tyxString& table)
{
    m_listingFailed = false;
    std::vector<ColumnInfo> columns;
    if (!m_connected)
        return columns;
    if (isServerType(m_databaseType)) {
        for (const ODBCColumnInfo& described : m_native.odbc()->getColumns(table))
            columns.push_back(columnInfoFrom(described));
        return columns;
    }
    if (m_databaseType != typeSqlite)
        return columns;

    tyxString storedName;
    tyxString createText;
    {
        ReadOnlyCursor cursor;
        if (!cursor.execute(&m_native, m_databaseType,
                            u"SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE",
                            {table})) {
            m_lastError = cursor.getLastError();
            m_listingFailed = true;
            return columns;
        }
        if (!cursor.next()) {
            if (cursor.hasFailed()) {
                m_lastError = cursor.getLastError();
                m_listingFailed = true;
            }
            return columns;
        }
        storedName = cursor.getFieldValueAt(0);
        createText = cursor.getFieldValueAt(1);
    }
    ReadOnlyCursor cursor;
    if (!cursor.execute(&m_native, m_databaseType, tyxString(u"PRAGMA table_info(") + quotedIdentifier(storedName) + u")")) {
        m_lastError = cursor.getLastError();
        return columns;
    }
    while (cursor.next()) {
        ColumnInfo column;
        for (int i = 0; i < cursor.getColumnCount(); ++i) {
            const tyxString value = cursor.getFieldValueAt(i);
            if (value.isEmpty())
                continue;
            const tyxString& field = cursor.getColumns()[static_cast<std::size_t>(i)].name;
            if (field.equalsIgnoreCase(u"name"))
                column.name = value;
            else if (field.equalsIgnoreCase(u"type"))
                column.typeName = value;
            else if (field.equalsIgnoreCase(u"notnull"))
                column.nullable = value == u"0" ? 1 : 0;
            else if (field.equalsIgnoreCase(u"pk"))
                column.primaryKey = value == u"1" ? 1 : 0;
        }
        column.numeric = isNumericTypeName(column.typeName) ? 1 : 0;
        column.size = declaredSize(createText, column.name);
        columns.push_back(std::move(column));
    }
    if (cursor.hasFailed()) {
        m_lastError = cursor.getLastError();
        m_listingFailed = true;
        columns.clear();
    }
    return columns;
}

int tyxDatabase::exportTableAsText(const tyxString& filePath)
{
    if (!m_connected)
        return 0;
    const std::string path = filePath.toUtf8();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        m_lastError = tyxString(u"The dump file cannot be created (it may exist already): ") + filePath;
        return 0;
    }
    std::FILE* file = ::fdopen(fd, "w");
    if (!file) {
        ::close(fd);
        m_lastError = tyxString(u"The dump file cannot be written: ") + filePath;
        return 0;
    }
    // Lines end in CR LF, the dump's own format. A write that fails (a full disk) makes
    // the dump a failure, and the cut-off file goes.
    bool written = true;
    for (const tyxString& table : getTableNames()) {
        written = written && writeUtf8(file, tyxString(u"{Type:Table,TableName:") + table + u"}\r\n");
        const std::vector<ColumnInfo> columns = getColumnNames(table);
        if (columns.empty())
            continue;
        tyxString line = tyxString(u"{Type:Columns,TableName:") + table;
        tyxString select(u"SELECT ");
        for (std::size_t i = 0; i < columns.size(); ++i) {
            line += tyxString(u",ColumnName:") + columns[i].name;
            if (i > 0)
                select += u',';
            select += columns[i].name;
        }
        written = written && writeUtf8(file, line + u"}\r\n");
        select += tyxString(u" FROM ") + table;
        ReadOnlyCursor cursor;
        if (!cursor.execute(&m_native, m_databaseType, select)) {
            m_lastError = cursor.getLastError();
        } else {
            while (cursor.next()) {
                tyxString row = tyxString(u"{Type:RowValues,TableName:") + table;
                for (int i = 0; i < cursor.getColumnCount(); ++i)
                    row += tyxString(u",") + columns[static_cast<std::size_t>(i)].name + u":" + cursor.getFieldValueAt(i);
                written = written && writeUtf8(file, row + u"}\r\n");
            }
        }
        written = written && writeUtf8(file, u"\r\n\r\n");
    }
    written = std::ferror(file) == 0 && written;
    if (std::fclose(file) != 0)
        written = false;
    if (!written) {
        ::unlink(path.c_str());
        m_lastError = tyxString(u"The dump file could not be written whole: ") + filePath;
        return 0;
    }
    return 1;
}

int tyxDatabase::createLocationTable()
{
    createTable(locationTable);
    for (const LocationColumn& column : locationColumns)
        addColumn(locationTable, column.name, u"varchar", 100, column.length);
    return widenLocationColumns();
}

int tyxDatabase::widenLocationColumns()
{
    // A server refuses a value longer than its column (SQLite keeps any length): a table
    // made by an older program gets its narrower columns widened, its rows kept.
    if (!m_connected || m_databaseType != typeMariaDb)
        return 1;
    int widened = 1;
    for (const ColumnInfo& existing : getColumnNames(locationTable)) {
        for (const LocationColumn& column : locationColumns) {
            if (!existing.name.equalsIgnoreCase(column.name) || existing.numeric || existing.size <= 0 ||
                existing.size >= column.length)
                continue;
            tyxString modify;
            modify.format(u"ALTER TABLE %s MODIFY %s VARCHAR(%d)", locationTable, existing.name, column.length);
            if (!runOdbc(modify, {}))
                widened = 0;
        }
    }
    return widened;
}

int tyxDatabase::afterSchemaCreated() { return createLocationTable(); }

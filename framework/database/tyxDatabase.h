#pragma once
#include "framework/database/IDatabase.h"
#include "framework/database/NativeConnection.h"
#include "framework/database/WriteStatementTexts.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <string>
#include <string_view>
#include <utility>

// The only full implementation of IDatabase: one class for every back end, branching on
// the database type inside each operation (SQLite file, or a server through ODBC: MariaDB
// in dialect 3, SQL Server in dialect 1). Its code is split by concern: connection (tyxDatabase.cpp),
// schema (tyxDatabaseSchema.cpp), rows and statements (tyxDatabaseRows.cpp), recordset
// back end and conditions (tyxDatabaseRecordsets.cpp).
//
// States: constructed (not connected) -> setDatabaseType -> connected after a successful
// connect, open or create (each also creates the location table) -> not connected after
// disconnect -> destroyed (recordsets closed, then disconnected).
//
// Files it creates (the SQLite database, the text dump) are readable by the user only.
class tyxDatabase : public IDatabase {
public:
    tyxDatabase();
    ~tyxDatabase() override;

    // --- Connection (tyxDatabase.cpp) ------------------------------------------------
    void setDatabaseType(int type) override;
    int createDatabase(const tyxString& databaseName, const tyxString& driver, const tyxString& server,
                       const tyxString& port, const tyxString& userName, const tyxString& password,
                       int windowsAuthentication) override;
    int connect(const tyxString& databaseName, const tyxString& driver, const tyxString& server,
                const tyxString& port, const tyxString& userName, const tyxString& password,
                int windowsAuthentication) override;
    int openDatabaseFile(const tyxString& pathOrConnectionString) override;
    int disconnect() override;
    int isConnected() const override { return m_connected; }
    void* getNativeHandle() const override;
    NativeConnection* getNativeConnection() override { return &m_native; }
    tyxString getLengthFunctionName() const override;
    tyxString getFirstRowOnlySelect(const tyxString& columns, const tyxString& rest) const override;
    tyxString getConcatenation(const std::vector<tyxString>& parts) const override;
    // The password of the "tyxuser" login that a server creation adds (the settings'
    // "DatabaseLoginPassword", tyxApplication::readDatabaseLoginPassword). No password is
    // built in: while it is empty, createDatabase of the server kind refuses.
    void setServerLoginPassword(const tyxString& password) { m_serverLoginPassword = password; }
    // Seconds a SQLite statement waits for another connection's lock, used by the next
    // connect. Unless set, connect reads "BusyTimeout" of the "Connection" section of the
    // application's settings file (default 5).
    void setBusyTimeoutSeconds(double seconds) { m_busyTimeoutSeconds = seconds; }
    // The wait of the SQLite file's connection as connect set it.
    int getBusyTimeoutMilliseconds() const { return static_cast<int>(m_busyWait.timeoutNs / 1000000); }
    // The digits of this object's station part of new keys (drawn at every connect).
    std::uint64_t getStationPart() const { return m_stationPart; }
    void setStationPart(std::uint64_t part) { m_stationPart = part % stationPartRange; }

    // "Driver=...;Server=...;Database=...;" then "Trusted_Connection=1;" or
    // "Uid=...;Pwd=...;". A value holding ";", "{" or "}" or blanks at its ends is
    // enclosed in braces (inner "}" doubled), so it cannot add attributes.
    static tyxString buildConnectionString(const tyxString& driver, const tyxString& server,
                                           const tyxString& databaseName, const tyxString& userName,
                                           const tyxString& password, int windowsAuthentication);
    // The MariaDB kind's: "Driver=...;Server=...;Port=...;Database=...;Uid=...;Pwd=...;"
    // (no Port or Database when empty) and the options the layer needs (utf8mb4, change
    // counts of matched rows), values enclosed as above.
    static tyxString buildMariaDbConnectionString(const tyxString& driver, const tyxString& server,
                                                  const tyxString& port, const tyxString& databaseName,
                                                  const tyxString& userName, const tyxString& password);
    // The ODBC driver of the MariaDB kind when the settings name none (or SQL Server's):
    // "MariaDBDriver" of the settings' "Connection" section, "MariaDB Unicode" (the name
    // Debian's odbc-mariadb registers) unless set.
    void setMariaDbDriver(const tyxString& driver) { m_mariaDbDriver = driver; }
    tyxString mariaDbDriverFor(const tyxString& provider) const;

    // --- Schema (tyxDatabaseSchema.cpp) ---------------------------------------------------
    int createTable(const tyxString& table) override;
    int addColumn(const tyxString& table, const tyxString& column, const tyxString& type, int displayWidth,
                  int length, int n1 = 0, int n2 = 0, int n3 = 0, int n4 = 0, int n5 = 0,
                  const tyxString& defaultText = tyxString()) override;
    int createIndex(const tyxString& table, const tyxString& column, int unique) override;
    int createIndexOnColumns(const tyxString& table, const std::vector<tyxString>& columns) override;
    // A new SQLite table gets every column in its CREATE statement: each added column
    // would otherwise make SQLite parse the whole schema again.
    int createTableWithColumns(const tyxString& table, const std::vector<ColumnSpec>& columns) override;
    int createCaseIgnoringIndex(const tyxString& table, const tyxString& column) override;
    std::vector<tyxString> getTableNames() override;
    std::vector<ColumnInfo> getColumnNames(const tyxString& table) override;
    int exportTableAsText(const tyxString& filePath) override;
    // SQLite only: a copy of the whole database (sqlite3_backup) into a new file, mode 0600;
    // never over an existing file. 0 with the reason in the last error otherwise.
    int exportToSqliteFile(const tyxString& databaseName) override;
    // SQLite only: a copy into a new (or empty) database on a MariaDB server, table by
    // table with its indexes, rows and NativeID numbers; 0 with the reason (for a value the
    // server would refuse: its table, column and row) in the last error, and then nothing
    // of the copy is kept. The driver is mariaDbDriverFor("").
    int exportToMariaDb(const tyxString& server, const tyxString& port, const tyxString& databaseName,
                        const tyxString& userName, const tyxString& password) override;
    // SQLite only: the same copy as "<edition>-YYYYMMDDHHMMSS.db" in that folder.
    int backupTo(const tyxString& folder) override;
    // Creates the location table, adds its columns and widens narrower ones; only the
    // widening is reported (what exists already makes the rest fail quietly).
    int createLocationTable();
    // MariaDB: each location column declared narrower than the layer's width is widened,
    // rows kept. 0 when a column could not be widened (the last error says why).
    int widenLocationColumns();
    // The location table's definition run again (after a rebuild or the creation of the
    // missing tables), so an older server database gets its columns widened.
    int afterSchemaCreated() override;
    // CREATE TABLE with the standard columns, then ownColumns (", name type" each).
    tyxString createTableStatement(const tyxString& table, const tyxString& ownColumns) const;

    // --- Rows, statements, transactions (tyxDatabaseRows.cpp) --------------------------
    int executeSql(const tyxString& sql, const SqlParameters& parameters = {}) override;
    std::int64_t getLastChangeCount() const override { return m_lastChangeCount; }
    int beginTransaction() override;
    int commitTransaction() override;
    int rollbackTransaction() override;
    int lastErrorWasLockConflict() const override;
    int beginReadTransaction() override;
    void endReadTransaction() override;
    tyxString getLastWriteStamp() const override { return m_clock.stamp; }
    int selectActive(const tyxString& table, const std::vector<tyxString>& columns,
                     const std::vector<tyxString>& values) override;
    int selectByUid(const tyxString& table, const tyxString& key, std::vector<tyxStringPair>& fields) override;
    int selectRows(const tyxString& table, const std::vector<RecordsetFilter>& filters,
                   const std::vector<tyxString>& columns, const tyxString& orderColumn, int ascending,
                   std::int64_t rowLimit, std::vector<std::vector<tyxString>>& rows,
                   std::vector<std::uint8_t>* present = nullptr) override;
    int visitRows(const tyxString& table, const std::vector<RecordsetFilter>& filters,
                  const std::vector<tyxString>& columns, const tyxString& orderColumn, int ascending,
                  std::int64_t rowLimit, std::vector<std::uint8_t>& present, const RowVisitor& visit) override;
    int countRows(const tyxString& table, const std::vector<RecordsetFilter>& filters, std::int64_t& count) override;
    int insertRow(int handle, const tyxString& table, const std::vector<tyxStringPair>& fields,
                  tyxString& outKey, tyxString& outNativeId) override;
    int updateRow(int handle, const tyxString& table, const tyxString& key,
                  const std::vector<tyxStringPair>& fields) override;
    int deleteByUid(const tyxString& table, const tyxString& key) override;
    int deleteRecords(int handle, std::int64_t firstRow, std::int64_t rowCount) override;

    // --- Recordset back end (tyxDatabaseRecordsets.cpp) -----------------------------------
    int openRecordset(int handle, const tyxString& table, const std::vector<RecordsetFilter>& conditions,
                      const tyxString& orderColumn, int ascending, std::int64_t firstRow,
                      std::int64_t rowCount) override;
    int openNewRecordset(int handle, const tyxString& table) override;
    int fetchPage(int handle, std::int64_t firstRow, std::int64_t rowCount) override;
    int fetchSeekPage(int handle, int direction) override;
    int addReadColumn(int handle, const tyxString& column) override;
    void reselectColumns(int handle) override;
    // The condition text of the filters (without WHERE) and its values. A column must be
    // one of columns (the table's own), and so must an expression value; otherwise the
    // result is false and error says why. With an empty columns list nothing is checked
    // (for tests of the text alone). foldWithCollation: SQLite's form, where an equality
    // or a pattern ignores case by the NOCASE collation instead of UPPER. A pattern's value
    // matches literally ("LIKE ? ESCAPE '!'", see escapedLikeValue); escapeBracket for
    // the dialect that reads "[" as a character class.
    static bool buildWhereClause(const std::vector<RecordsetFilter>& filters, const std::vector<ColumnInfo>& columns,
                                 tyxString& conditionText, SqlParameters& parameters, tyxString& error,
                                 bool foldWithCollation = false, std::vector<std::uint8_t>* forms = nullptr,
                                 bool escapeBracket = false, const char16_t* serverCollation = nullptr);
    // MariaDB: the case-insensitive collation of the columns the case-ignoring finders
    // compare (createCaseIgnoringIndex), which their comparisons name.
    static constexpr const char16_t* mariaDbCaseIgnoringCollation = u"utf8mb4_uca1400_as_ci";

private:
    // Key, date, time and stamp of one insert; the clock is read once.
    struct WriteStamp {
        tyxString date;
        tyxString time;
        tyxString stamp;
    };
    // The stamp of this moment, kept in m_clock until the next reading.
    const WriteStamp& readClock() const;
    // The value of a field in its written form: a number for a numeric column of the
    // handle's column list, else the text as given.
    SqlParameter valueForm(const RecordsetEntry* entry, const tyxString& column, const tyxString& value) const;
    static SqlParameter numberForm(const tyxString& value);
    int openSqliteFile(const tyxString& path);
    // After a server connect: the MariaDB session's mode, character set and lock wait;
    // on failure disconnected with the reason in the last error.
    bool startServerSession();
    // Before a transaction: a server link that was lost is made again.
    bool reviveServerLink();
    // A server's CREATE or ALTER of the schema; an existing table, column or index counts
    // as done (MariaDB's 1050, 1060, 1061).
    bool runServerSchemaStep(const tyxString& sql);
    int createMariaDbCaseIgnoringIndex(const tyxString& table, const tyxString& column);
    int createMariaDbDatabase(const tyxString& databaseName, const tyxString& driver, const tyxString& server,
                              const tyxString& port, const tyxString& userName, const tyxString& password);
    int runSqliteScript(const tyxString& sql);
    // One statement with its values, given as UTF-8.
    int runSqliteStatement(std::string_view sql, const SqlParameters& parameters);
    // Steps a kept statement that takes no values and gives no rows, leaving the last
    // error as it was; false when it failed.
    bool stepQuietly(std::string_view sql);
    int runOdbc(const tyxString& sql, const SqlParameters& parameters);
    tyxString pagingClause(std::int64_t firstRow, std::int64_t rowCount) const;
    // The collation buildWhereClause folds case with on this server kind; null elsewhere.
    const char16_t* caseIgnoringCollation() const;
    // " ORDER BY ..." of a page: the column list (empty: lastupdatetime descending), then
    // NativeID the same way when the table has it, so that ties keep one order.
    // unindexed: every column as "+column", the same order that no index may serve.
    static tyxString orderClause(const tyxString& orderColumn, int ascending, const std::vector<ColumnInfo>& declared,
                                 bool unindexed = false);
    // The checked WHERE text of a one-statement read (" WHERE ..." or empty) and its
    // values, with the table's listing; isActive <> 'N' is added unless a filter names
    // it. attempt 0 may use the kept listing unchecked (then unchecked is set).
    bool prepareRead(const tyxString& table, const std::vector<RecordsetFilter>& filters, const tyxString& orderColumn,
                     int attempt, std::shared_ptr<const std::vector<ColumnInfo>>& declared, tyxString& wherePart,
                     SqlParameters& parameters, bool& unchecked, std::vector<std::uint8_t>* forms);
    // Checks a comma-separated column list against the table's columns.
    bool checkColumnList(const tyxString& list, const std::vector<ColumnInfo>& columns, const tyxString& what);
    void appendWindowRow(RecordsetEntry& entry, const tyxString& key, std::vector<tyxString>&& values);
    // "SELECT <columns>" of a recordset: DISTINCT's columns, every column of the table, or
    // for a set given its read columns NativeID, tyxuid, the order's columns and those.
    static tyxString selectColumnsText(const RecordsetEntry& entry, const std::vector<ColumnInfo>& declared);
    // One column of a total order: the asked columns, then NativeID.
    struct OrderKey {
        tyxString column;
        bool descending = false;
    };
    static std::vector<OrderKey> orderKeys(const tyxString& orderColumn, int ascending,
                                           const std::vector<ColumnInfo>& declared);
    // Runs a window query and gives its rows; the entry's column list is set from it.
    bool readWindowRows(RecordsetEntry& entry, const tyxString& sql, const SqlParameters& parameters,
                        std::vector<CachedRow>& rows);
    // The table's columns, from the listing kept while SQLite's schema is unchanged; an
    // empty list for a table that does not exist.
    std::shared_ptr<const std::vector<ColumnInfo>> tableColumns(const tyxString& table);
    std::vector<ColumnInfo> readColumnNames(const tyxString& table);
    // The last error of an open that found no columns for the table.
    void reportMissingTable(const tyxString& table);

    // New keys are the 17-digit clock stamp, this many station digits and the counter.
    static constexpr int stationDigits = 8;
    static constexpr std::uint64_t stationPartRange = 100000000;
    static std::uint64_t drawStationPart();
    // The next new key; a fresh clock reading and counter value.
    void makeNewKey();

    // 1 while a connection is open.
    int m_connected = 0;
    // Raised by 1 before each row insert; its low 32 bits end every new key.
    std::uint64_t m_insertCounter = 0;
    // Drawn from the system's random source at connect, so that two database objects
    // (stations, processes) saving in the same millisecond make different keys.
    std::uint64_t m_stationPart = 0;
    // -1: from the settings file at connect.
    double m_busyTimeoutSeconds = -1;
    // The wait of this connection for another's write lock on the SQLite file: how long it
    // may last, and when the current one began (steady clock, nanoseconds).
    struct SqliteBusyWait {
        std::int64_t timeoutNs = 0;
        std::int64_t sinceNs = 0;
    };
    SqliteBusyWait m_busyWait;
    // The busy handler of the SQLite connection (context: its SqliteBusyWait).
    static int waitForWriteLock(void* context, int attempt);
    // Rows changed by the latest successful statement; -1 when unknown.
    std::int64_t m_lastChangeCount = -1;
    // Between a beginReadTransaction that gave 1 and its end.
    bool m_readTransactionOpen = false;
    // Password for the server login that createDatabase adds; never built in.
    tyxString m_serverLoginPassword;
    // Empty: from the settings file at connect.
    tyxString m_mariaDbDriver;
    // The server connection string of the open link, to make it again after the server
    // went away; held in memory only (it holds the password), never logged.
    tyxString m_serverConnectionString;
    // The MariaDB session takes backslashes in string literals as escapes.
    bool m_backslashEscapes = true;
    // The INSERT and UPDATE texts of row writes by their shape.
    WriteStatementTexts m_writeTexts;
    // The local date (YYYYMMDD) and time (HHMMSS) of the second m_clockSecond, so the
    // calendar is worked out once a second.
    // Column listings by table name, valid while SQLite's schema version is
    // m_schemaVersion (-1: none kept).
    std::int64_t m_schemaVersion = -1;
    // The statement of a one-statement read of one shape, with the listing it was checked
    // against; valueForms tell how each filter value becomes its parameter (bit 0:
    // upper-cased; bits 1-2: contains, ends with, starts with, each escaped; bit 3: "["
    // escaped too).
    struct ReadShape {
        std::shared_ptr<const std::vector<ColumnInfo>> listing;
        std::vector<tyxString> columns;
        tyxString sql;
        std::string sqlUtf8;
        std::vector<std::uint8_t> read;
        std::vector<std::uint8_t> valueForms;
        // Every column asked for is read.
        bool complete = false;
    };
    std::unordered_map<std::u16string, ReadShape> m_readShapes;
    // The latest column listing failed to read (rather than finding no such table).
    bool m_listingFailed = false;
    std::unordered_map<tyxString, std::shared_ptr<const std::vector<ColumnInfo>>> m_columnCache;
    mutable std::int64_t m_clockSecond = -1;
    mutable tyxString m_clockDate;
    mutable tyxString m_clockHms;
    mutable WriteStamp m_clock;
    // The key of the latest insert.
    tyxString m_newKey;
    NativeConnection m_native;
};

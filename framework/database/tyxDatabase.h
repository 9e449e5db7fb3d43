#pragma once
#include "framework/database/IDatabase.h"
#include "framework/database/NativeConnection.h"

#include <cstdint>
#include <utility>

// The only full implementation of IDatabase: one class for every back end, branching on
// the database type inside each operation (SQLite file, ODBC server, or the MariaDB kind
// that has no working path). Its code is split by concern: connection (tyxDatabase.cpp),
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
    // The password of the "tyxuser" login that a server creation adds; empty (the
    // default) skips the login steps, since no password is built in.
    void setServerLoginPassword(const tyxString& password) { m_serverLoginPassword = password; }

    // "Driver=...;Server=...;Database=...;" then "Trusted_Connection=1;" or
    // "Uid=...;Pwd=...;". A value holding ";", "{" or "}" or blanks at its ends is
    // enclosed in braces (inner "}" doubled), so it cannot add attributes.
    static tyxString buildConnectionString(const tyxString& driver, const tyxString& server,
                                           const tyxString& databaseName, const tyxString& userName,
                                           const tyxString& password, int windowsAuthentication);

    // --- Schema (tyxDatabaseSchema.cpp) ---------------------------------------------------
    int createTable(const tyxString& table) override;
    int addColumn(const tyxString& table, const tyxString& column, const tyxString& type, int displayWidth,
                  int length, int n1 = 0, int n2 = 0, int n3 = 0, int n4 = 0, int n5 = 0,
                  const tyxString& defaultText = tyxString()) override;
    int createIndex(const tyxString& table, const tyxString& column, int unique) override;
    std::vector<tyxString> getTableNames() override;
    std::vector<ColumnInfo> getColumnNames(const tyxString& table) override;
    int exportTableAsText(const tyxString& filePath) override;
    // Creates the location table and adds its columns; results are not reported.
    void createLocationTable();

    // --- Rows, statements, transactions (tyxDatabaseRows.cpp) --------------------------
    int executeSql(const tyxString& sql, const SqlParameters& parameters = {}) override;
    std::int64_t getLastChangeCount() const override { return m_lastChangeCount; }
    int beginTransaction() override;
    int commitTransaction() override;
    int rollbackTransaction() override;
    int selectActive(const tyxString& table, const std::vector<tyxString>& columns,
                     const std::vector<tyxString>& values) override;
    int selectByUid(const tyxString& table, const tyxString& key, std::vector<tyxStringPair>& fields) override;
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
    // The condition text of the filters (without WHERE) and its values. A column must be
    // one of columns (the table's own), and so must an expression value; otherwise the
    // result is false and error says why. With an empty columns list nothing is checked
    // (for tests of the text alone).
    static bool buildWhereClause(const std::vector<RecordsetFilter>& filters, const std::vector<ColumnInfo>& columns,
                                 tyxString& conditionText, SqlParameters& parameters, tyxString& error);

private:
    // Key, date, time and stamp of one insert; the clock is read once.
    struct WriteStamp {
        tyxString date;
        tyxString time;
        tyxString stamp;
    };
    WriteStamp readClock() const;
    // The value of a field in its written form: a number for a numeric column of the
    // handle's column list, else the text as given.
    SqlParameter valueForm(const RecordsetEntry* entry, const tyxString& column, const tyxString& value) const;
    int openSqliteFile(const tyxString& path);
    int runSqliteScript(const tyxString& sql);
    int runOdbc(const tyxString& sql, const SqlParameters& parameters);
    tyxString pagingClause(std::int64_t firstRow, std::int64_t rowCount) const;
    // Checks a comma-separated column list against the table's columns.
    bool checkColumnList(const tyxString& list, const std::vector<ColumnInfo>& columns, const tyxString& what);
    void appendWindowRow(RecordsetEntry& entry, const tyxString& key, std::vector<tyxString>&& values);

    // 1 while a connection is open.
    int m_connected = 0;
    // Raised by 1 before each row insert; its low 32 bits end every new key.
    std::uint64_t m_insertCounter = 0;
    // Rows changed by the latest successful statement; -1 when unknown.
    std::int64_t m_lastChangeCount = -1;
    // Password for the server login that createDatabase adds; never built in.
    tyxString m_serverLoginPassword;
    NativeConnection m_native;
};

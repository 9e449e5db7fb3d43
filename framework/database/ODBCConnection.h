#pragma once
#include "framework/core/tyxString.h"
#include "framework/database/ODBCColumnInfo.h"

#include <cstdint>
#include <vector>

// The database layer's link to a database server through the ODBC driver manager
// (database type 1003). It holds no SQL of its own: the database object builds every
// statement. Every database object owns exactly one, whatever its type; only the server
// type connects it.
//
// FIXME: the driver-manager back end is not built yet. Until it is, connecting fails with
// a clear last error and every other call fails as on an unconnected object.
class ODBCConnection {
public:
    // The driver's opaque statement handle; openQuery's caller owns it and gives it back
    // to closeStatement.
    using StatementHandle = void*;

    // The target type of getData for wide text.
    static constexpr int wideCharTarget = -8;

    ODBCConnection();
    virtual ~ODBCConnection();
    ODBCConnection(const ODBCConnection&) = delete;
    ODBCConnection& operator=(const ODBCConnection&) = delete;

    bool connect(bool useConnectionString, const tyxString& target, const tyxString& user,
                 const tyxString& password);
    bool connectWithString(const tyxString& connectionString);
    void disconnect();
    bool isConnected() const { return m_connected; }

    bool beginTransaction();
    bool commit();
    bool rollback();

    tyxString getLastError() const { return m_lastError; }

    // Runs a statement that returns no rows; parameters bind to the markers in order.
    bool execute(const tyxString& sql, const std::vector<tyxString>& parameters);
    // Runs a SELECT; null on failure.
    StatementHandle openQuery(const tyxString& sql, const std::vector<tyxString>& parameters);
    bool closeStatement(StatementHandle statement);
    bool fetchFirst(StatementHandle statement);
    bool fetchNext(StatementHandle statement);
    std::int16_t getColumnCount(StatementHandle statement);
    bool describeColumn(StatementHandle statement, int index, tyxString& name, std::int16_t& sqlType,
                        std::int32_t& size);
    // Reads column index (from 0) of the current row into buffer; length is in bytes, 0
    // for NULL.
    bool getData(StatementHandle statement, int index, void* buffer, std::int32_t bufferLength,
                 std::int32_t& length, int targetType);
    std::vector<ODBCColumnInfo> describeColumns(StatementHandle statement);

    std::vector<tyxString> getTableNames();
    std::vector<ODBCColumnInfo> getColumns(const tyxString& table);

    static tyxString sqlTypeName(std::int16_t sqlType);

private:
    bool m_connected = false;
    // Message of the first diagnostic record of the latest failure.
    tyxString m_lastError;
};

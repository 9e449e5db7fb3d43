// The ODBC link of the database object.
//
// FIXME: the driver-manager calls are not built yet. Connecting fails with a clear last
// error; every other operation then behaves as on an unconnected object (false, null, 0
// or an empty list, without touching anything).
#include "framework/database/ODBCConnection.h"

ODBCConnection::ODBCConnection() = default;

ODBCConnection::~ODBCConnection()
{
    disconnect();
}

bool ODBCConnection::connect(bool, const tyxString&, const tyxString&, const tyxString&)
{
    m_connected = false;
    m_lastError = u"ODBC connections are not available in this build";
    return m_connected;
}

bool ODBCConnection::connectWithString(const tyxString& connectionString)
{
    return connect(true, connectionString, tyxString(), tyxString());
}

void ODBCConnection::disconnect()
{
    m_connected = false;
}

bool ODBCConnection::beginTransaction()
{
    return false;
}

bool ODBCConnection::commit()
{
    return false;
}

bool ODBCConnection::rollback()
{
    return false;
}

bool ODBCConnection::execute(const tyxString&, const std::vector<tyxString>&)
{
    return false;
}

ODBCConnection::StatementHandle ODBCConnection::openQuery(const tyxString&, const std::vector<tyxString>&)
{
    return nullptr;
}

bool ODBCConnection::closeStatement(StatementHandle)
{
    return true;
}

bool ODBCConnection::fetchFirst(StatementHandle)
{
    return false;
}

bool ODBCConnection::fetchNext(StatementHandle)
{
    return false;
}

std::int16_t ODBCConnection::getColumnCount(StatementHandle)
{
    return 0;
}

bool ODBCConnection::describeColumn(StatementHandle, int, tyxString&, std::int16_t&, std::int32_t&)
{
    return false;
}

bool ODBCConnection::getData(StatementHandle, int, void*, std::int32_t, std::int32_t& length, int)
{
    length = 0;
    return false;
}

std::vector<ODBCColumnInfo> ODBCConnection::describeColumns(StatementHandle)
{
    return {};
}

std::vector<tyxString> ODBCConnection::getTableNames()
{
    return {};
}

std::vector<ODBCColumnInfo> ODBCConnection::getColumns(const tyxString&)
{
    return {};
}

tyxString ODBCConnection::sqlTypeName(std::int16_t sqlType)
{
    switch (sqlType) {
    case -7: return u"bit";
    case -6: return u"tinyint";
    case -5: return u"bigint";
    case -4: return u"longvarbinary";
    case -3: return u"varbinary";
    case -2: return u"binary";
    case 1: return u"char";
    case 2: return u"numeric";
    case 3: return u"decimal";
    case 4: return u"integer";
    case 5: return u"smallint";
    case 6: return u"float";
    case 7: return u"real";
    case 8: return u"double";
    case 9: return u"datetime";
    case 91: return u"date";
    case 92: return u"time";
    case 93: return u"timestamp";
    default: return u"varchar";
    }
}

#pragma once
#include "framework/core/tyxString.h"

#include <cstdint>

// One column of an ODBC result or table, as the driver describes it.
struct ODBCColumnInfo {
    tyxString name;
    // Lower-case SQL type name (ODBCConnection::sqlTypeName).
    tyxString typeName;
    std::int32_t size = 0;
};

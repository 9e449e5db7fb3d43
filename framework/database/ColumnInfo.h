#pragma once
#include "framework/core/tyxString.h"

#include <cstddef>

// The description of one column of a table (a table listing) or of a result (a cursor).
struct ColumnInfo {
    tyxString name;
    // Text of this column in the cursor's current row; empty in table listings.
    tyxString value;
    // Declared length from the CREATE text (100 when it declares none), or the driver's
    // size; 0 for a result column read from SQLite.
    int size = 0;
    // 1 when the type name holds "int", "double", "numeric" or "decimal" (ignoring case):
    // such columns are written as numbers.
    int numeric = 0;
    tyxString typeName;
    int nullable = 1;
    int primaryKey = 0;
};

struct ODBCColumnInfo;

// The numeric test of a declared or driver type name.
bool isNumericTypeName(const tyxString& typeName);
// A column as the ODBC driver describes it (name, type name, size, numeric test).
ColumnInfo columnInfoFrom(const ODBCColumnInfo& described);
// Whether the column name is one of the names, ignoring case.
template <std::size_t N>
bool isColumnNameOneOf(const tyxString& name, const char16_t* const (&names)[N])
{
    for (const char16_t* candidate : names)
        if (name.equalsIgnoreCase(candidate))
            return true;
    return false;
}

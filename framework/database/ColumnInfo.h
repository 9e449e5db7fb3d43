#pragma once
#include "framework/core/tyxString.h"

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

// The numeric test of a declared or driver type name.
bool isNumericTypeName(const tyxString& typeName);

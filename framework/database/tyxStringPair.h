#pragma once
#include "framework/core/tyxString.h"

// A column name and its value. Vectors of it are the field lists that the row operations
// and the recordsets pass; the vector's order is the order of the columns in a statement.
struct tyxStringPair {
    tyxString name;
    tyxString value;
};

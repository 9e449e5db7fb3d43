#pragma once
#include "framework/core/tyxString.h"

// One condition for the table's next open, handed unchanged to the recordset layer,
// which checks the column and the operator before any SQL is built.
struct tyxTableFilter {
    tyxString column;
    tyxString operatorText;
    tyxString value;
    int option = 0;
    int isExpression = 0;
};

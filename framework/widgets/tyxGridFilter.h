#pragma once
#include "framework/core/tyxString.h"

// A condition the grid hands to its source when the source opens; the operator is one
// the recordset layer knows and the flags pass through to it unchanged.
class tyxGridFilter {
public:
    tyxGridFilter() = default;
    tyxGridFilter(const tyxString& columnName, const tyxString& op, const tyxString& text, int first, int second)
        : column(columnName), operatorText(op), value(text), flag1(first), flag2(second)
    {
    }
    virtual ~tyxGridFilter() = default;
    tyxGridFilter(const tyxGridFilter&) = default;
    tyxGridFilter& operator=(const tyxGridFilter&) = default;

    tyxString column;
    tyxString operatorText;
    tyxString value;
    int flag1 = 0;
    int flag2 = 0;
};

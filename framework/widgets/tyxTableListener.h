#pragma once
#include "framework/core/tyxString.h"

#include <cstdint>

class tyxTable;

// What an owner of a tyxTable hears. The table calls only buttonCellClicked; the other
// three are there for owners that share one listener with other lists. A listener
// compares the table's id with its own table's before acting.
class tyxTableListener {
public:
    virtual ~tyxTableListener() = default;
    virtual void tableChanged(tyxTable*) {}
    virtual void rowAdded(tyxTable*, std::int64_t) {}
    virtual void rowRemoved(tyxTable*, std::int64_t) {}
    // A press on a button (type 17) cell of that row.
    virtual void buttonCellClicked(tyxTable* table, std::int64_t row, const tyxString& columnName) = 0;
};

#pragma once
#include "app/records/RecordColumn.h"

#include <vector>

// A table declared once, as data: its name, its own columns in the order they are created
// and the columns that get a plain (non-unique) index. The standard columns, the unique
// index on tyxuid and the index on lastupdatedate come from the database layer.
template <class R>
struct RecordSchema {
    const char16_t* table;
    std::vector<RecordColumn<R>> columns;
    std::vector<const char16_t*> indexes;
};

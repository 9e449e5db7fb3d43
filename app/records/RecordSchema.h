#pragma once
#include "app/records/RecordColumn.h"

#include <vector>

// A table declared once, as data: its name, its own columns in the order they are created,
// the columns that get a plain (non-unique) index, the columns that the class's finders
// compare ignoring case, which get an index that serves such a comparison (on SQLite one
// declared COLLATE NOCASE; tyxuid always has one), and indexes over several columns. The
// standard columns, the unique index on tyxuid and the index on lastupdatedate come from
// the database layer.
template <class R>
struct RecordSchema {
    const char16_t* table;
    std::vector<RecordColumn<R>> columns;
    std::vector<const char16_t*> indexes;
    std::vector<const char16_t*> caseIgnoringIndexes = {};
    // Indexes over several columns, each in its order (IDatabase::createIndexOnColumns).
    std::vector<std::vector<const char16_t*>> multiColumnIndexes = {};
};

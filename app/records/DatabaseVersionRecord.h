#pragma once
#include "app/records/RecordTable.h"

// The table that remembers which program version last built the schema. The shell reads
// and writes its one active row (column VersionNo) through recordsets; the class only
// names and creates the table.
class DatabaseVersionRecord : public RecordTable<DatabaseVersionRecord> {
public:
    static const Schema& schema();
};

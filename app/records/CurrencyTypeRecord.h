#pragma once
#include "app/records/RecordTable.h"

#include <vector>

// A named income type of the gas-station daily income entry.
class CurrencyTypeRecord : public RecordTable<CurrencyTypeRecord> {
public:
    CurrencyTypeRecord() { clear(); }
    static const Schema& schema();

    // No validation: an empty Name is stored (the setup screen refuses it).
    int save(tyxString& error) { return saveRow(error); }
    using RecordTable::findByUid;
    int findByName(const tyxString& name) { return findWhere({{u"Name", name}}); }
    using RecordTable::remove;
    // Every active type, the one changed last first; false when the rows cannot be read.
    static bool listActive(std::vector<CurrencyTypeRecord>& out);

    tyxString Name;
    tyxString Description;
};

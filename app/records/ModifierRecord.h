#pragma once
#include "app/records/RecordTable.h"

// A restaurant modifier: a name and a price under a modifier category (a category of the
// type "MODIFIER").
class ModifierRecord : public RecordTable<ModifierRecord> {
public:
    ModifierRecord() { clear(); }
    static const Schema& schema();

    int save(tyxString& error);
    using RecordTable::findByUid;
    using RecordTable::deactivate;

    tyxString CategoryID;
    tyxString Name;
    double Price = 0;
};

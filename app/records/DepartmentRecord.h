#pragma once
#include "app/records/RecordTable.h"

// A department of the store that employees belong to; names are unique among active ones.
class DepartmentRecord : public RecordTable<DepartmentRecord> {
public:
    DepartmentRecord() { clear(); }
    static const Schema& schema();

    int save(tyxString& error);
    using RecordTable::findByUid;
    int findByName(const tyxString& name) { return findWhere({{u"Name", name}}); }
    using RecordTable::deactivate;

    tyxString Location;
    tyxString Name;
};

#pragma once
#include "app/records/RecordTable.h"

// One entry of a named list of short texts ("JobTitleType", "CustomerConsentTermType").
// Screens read a list through recordsets filtered on TypeName.
class GenericTypeRecord : public RecordTable<GenericTypeRecord> {
public:
    GenericTypeRecord() { clear(); }
    static const Schema& schema();

    int save(tyxString& error);
    using RecordTable::findByUid;
    using RecordTable::remove;
    // The active rows of one list, in no set order.
    static bool listOfType(const tyxString& typeName, std::vector<GenericTypeRecord>& out)
    {
        return listWhere({{u"TypeName", typeName}}, out);
    }

    tyxString TypeName;
    tyxString TypeText;
};

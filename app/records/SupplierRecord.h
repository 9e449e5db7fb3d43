#pragma once
#include "app/records/RecordTable.h"

#include <vector>

// A business the store buys from; purchase orders and received stock refer to it by key.
class SupplierRecord : public RecordTable<SupplierRecord> {
public:
    SupplierRecord() { clear(); }
    static const Schema& schema();

    // A new supplier equal to an active one in name and both address lines is refused;
    // an update makes no such test.
    int save(tyxString& error);
    using RecordTable::findByUid;
    int findByName(const tyxString& name) { return findWhere({{u"Name", name}}); }
    // Every active supplier, the one updated last first; false when they cannot be read.
    static bool listActive(std::vector<SupplierRecord>& out) { return listWhere({}, out); }

    tyxString Name;
    tyxString ContactName;
    tyxString ContactTelephone;
    tyxString ContactEmail;
    tyxString AddressLine1;
    tyxString AddressLine2;
    tyxString Website;
    tyxString AccountNumber;
    tyxString PaymentTerm;
};

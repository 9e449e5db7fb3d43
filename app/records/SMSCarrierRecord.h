#pragma once
#include "app/records/RecordTable.h"

#include <vector>

// A mobile carrier whose e-mail gateway carries text messages: a message goes to
// Prefix + the customer's number + "@" + EmailDomain.
class SMSCarrierRecord : public RecordTable<SMSCarrierRecord> {
public:
    SMSCarrierRecord() { clear(); }
    static const Schema& schema();

    int save(tyxString& error);
    // The active carriers, in no particular order; false when they cannot be read.
    static bool listActive(std::vector<SMSCarrierRecord>& out);
    using RecordTable::findByUid;
    using RecordTable::deactivate;

    tyxString CarrierName;
    tyxString Prefix;
    tyxString EmailDomain;
};

/*
 * Declares the columns of the SMSCarrier table and refuses to save a carrier that lacks a name or
 * an e-mail domain.
 */
#include "app/records/SMSCarrierRecord.h"

#include "app/records/RecordChecks.h"

using Record = SMSCarrierRecord;

const Record::Schema& Record::schema()
{
    static const Schema table{u"SMSCarrier",
                              {
                                  text(u"CarrierName", 60, &Record::CarrierName),
                                  text(u"Prefix", 10, &Record::Prefix),
                                  text(u"EmailDomain", 120, &Record::EmailDomain),
                              },
                              {}};
    return table;
}

int Record::save(tyxString& error)
{
    // The name is tested first, so when both are missing the error speaks of the name; an empty
    // Prefix is accepted.
    if (!requireTrimmed(CarrierName, u"Carrier name is not set", error) ||
        !requireTrimmed(EmailDomain, u"Domain name not set", error))
        return 0;
    return saveRow(error);
}

bool Record::listActive(std::vector<SMSCarrierRecord>& out)
{
    out.clear();
    return listWhere({}, out);
}

/*
 * Describes the RepairOrder table and checks a repair order before its row is written. The schema
 * maps members to columns, with Password the one column that goes through enciphered. save runs
 * its checks in order and reaches saveRow only when they all pass, so a refused order leaves the
 * table untouched and error tells the reason.
 */
#include "app/records/RepairOrderRecord.h"

#include "app/records/RecordChecks.h"
#include "framework/core/App_Software.h"

using Record = RepairOrderRecord;

const Record::Schema& Record::schema()
{
    // Built at the first call and shared by all repair orders afterwards.
    static const Schema table{u"RepairOrder",
                              {
                                  text(u"CarrierID", 40, &Record::CarrierID),
                                  text(u"CustomerID", 40, &Record::CustomerID),
                                  text(u"EmployeeID", 40, &Record::EmployeeID),
                                  text(u"IMEI", 30, &Record::IMEI),
                                  text(u"Telephone", 20, &Record::Telephone),
                                  enciphered(u"Password", 40, &Record::Password),
                                  text(u"Description", 255, &Record::Description),
                                  text(u"RepairStatus", 40, &Record::RepairStatus),
                                  text(u"EntryDate", 10, &Record::EntryDate),
                                  amount(u"EstimatedRepairAmount", &Record::EstimatedRepairAmount),
                                  amount(u"PaymentAmount", &Record::PaymentAmount),
                                  flagNumber(u"ReturnedToOwner", 1, &Record::ReturnedToOwner),
                                  text(u"ReturnedToOwnerDate", 10, &Record::ReturnedToOwnerDate),
                              },
                              // The cellular home lists the latest repairs first among years of them,
                              // and its queue, the few not started or in progress, by their status.
                              {u"CarrierID", u"CustomerID", u"IMEI", u"Telephone", u"EntryDate", u"RepairStatus"}};
    return table;
}

int Record::save(tyxString& error)
{
    // Outside the cellular edition the carrier and IMEI tests are short-circuited, so a general
    // repair saves with both empty. The chain stops at the first missing field, and error names
    // that one alone.
    const bool cellular = App_Software::instance()->isCellular();
    if ((cellular && !requireText(CarrierID, u"Carrier ID is not set", error)) ||
        !requireTrimmed(CustomerID, u"Customer ID is not set", error) ||
        !requireTrimmed(EmployeeID, u"Employee ID is not set", error) ||
        (cellular && !requireTrimmed(IMEI, u"IMEI is not set", error)) ||
        !requireTrimmed(Telephone, u"Telephone number is not set", error))
        return 0;
    // A longer code enciphers to more than the column holds, which a server cuts or refuses.
    if (Password.toUtf8().size() > static_cast<std::size_t>(maximumPasswordBytes)) {
        // The limit counts UTF-8 bytes: sixteen ASCII characters pass, while nine letters of two
        // bytes each make 18 and are refused.
        error = u"Pass code is too long, at most 16 characters are allowed";
        return 0;
    }
    return saveRow(error);
}

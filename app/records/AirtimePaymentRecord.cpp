#include "app/records/AirtimePaymentRecord.h"

#include "app/records/RecordChecks.h"
#include "framework/database/IDatabase.h"

using Record = AirtimePaymentRecord;

const Record::Schema& Record::schema()
{
    static const Schema table{u"AirtimePayment",
                              {
                                  text(u"CarrierID", 40, &Record::CarrierID),
                                  text(u"CustomerID", 40, &Record::CustomerID),
                                  text(u"EmployeeID", 40, &Record::EmployeeID),
                                  text(u"IMEI", 30, &Record::IMEI),
                                  text(u"Telephone", 20, &Record::Telephone),
                                  text(u"Description", 60, &Record::Description),
                                  text(u"ReferenceNumber", 40, &Record::ReferenceNumber),
                                  text(u"EntryDate", 10, &Record::EntryDate),
                                  amount(u"PaymentAmount", &Record::PaymentAmount),
                              },
                              // The cellular home lists the latest payments first among years of them.
                              {u"CarrierID", u"CustomerID", u"IMEI", u"Telephone", u"ReferenceNumber", u"EntryDate"}};
    return table;
}

int Record::createTable(IDatabase* database)
{
    RecordTable::createTable(database, schema());
    if (database == nullptr || database->getDatabaseType() != IDatabase::typeSqlite)
        return 1;
    // The cellular home's queue is a few hundred payments among years of processed ones, and
    // its condition (a length of 0, not an empty text) is one no plain index serves. This one
    // holds just those rows in date order; SQLite wants the columns bare in its condition.
    return database->executeSql(u"CREATE INDEX IF NOT EXISTS AirtimePayment_unprocessed ON AirtimePayment(EntryDate) "
                                u"WHERE ReferenceNumber IS NULL OR LENGTH(ReferenceNumber) = 0");
}

int Record::save(tyxString& error)
{
    if (!requireText(CarrierID, u"Carrier ID is not set", error) ||
        !requireTrimmed(CustomerID, u"Customer ID is not set", error) ||
        !requireTrimmed(EmployeeID, u"Employee ID is not set", error) ||
        !requireTrimmed(IMEI, u"IMEI is not set", error) ||
        !requireTrimmed(Telephone, u"Telephone number is not set", error))
        return 0;
    if (!(PaymentAmount >= 1.00)) {
        error = u"Invalid payment amount";
        return 0;
    }
    return saveRow(error);
}

#pragma once
#include "app/records/RecordTable.h"

// An airtime payment a cellular store takes for a customer's mobile line with a carrier.
class AirtimePaymentRecord : public RecordTable<AirtimePaymentRecord> {
public:
    AirtimePaymentRecord() { clear(); }
    static const Schema& schema();
    // The table, and on SQLite the partial index of the payments still to pass on to the
    // carrier (made when missing, so an older database gains it too).
    static int createTable(IDatabase* database);

    int save(tyxString& error);
    using RecordTable::findByUid;
    // The number as text, as receipts and the look-up by number give it.
    int findByNativeID(const tyxString& number) { return findWhere({{u"NativeID", number}}); }

    tyxString CarrierID;
    tyxString CustomerID;
    tyxString EmployeeID;
    tyxString IMEI;
    tyxString Telephone;
    tyxString Description;
    tyxString ReferenceNumber;
    tyxString EntryDate;
    double PaymentAmount = 0;
};

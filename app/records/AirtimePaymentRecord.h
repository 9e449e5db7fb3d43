#pragma once
#include "app/records/RecordTable.h"

// An airtime payment a cellular store takes for a customer's mobile line with a carrier.
class AirtimePaymentRecord : public RecordTable<AirtimePaymentRecord> {
public:
    AirtimePaymentRecord() { clear(); }
    static const Schema& schema();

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

#pragma once
#include "app/records/RecordTable.h"

// A voucher bought by a customer for a named person (a row of "GiftCertificate"), later
// accepted as a "GiftCard" payment. The number printed on it and typed in to find it is
// the row's NativeID. What has been spent is summed from the payments that name it; the
// expiry date is kept as the caller set it.
class GiftCertificateRecord : public RecordTable<GiftCertificateRecord> {
public:
    GiftCertificateRecord() { clear(); }
    static const Schema& schema();

    using RecordTable::deactivate;
    using RecordTable::findByUid;
    // The active certificate whose number is spelt exactly as given: the number column is
    // an integer, and the database would match "01" (or " 1") to certificate 1, whose
    // balance a payment under "01" then never reduces.
    int findByNativeID(const tyxString& number);
    // Validates ("Customer ID is not set", "Issued-To Name is not set", "Purchase Value is
    // not set"), makes a Value of 0 or less the PurchaseValue, then inserts or updates.
    int save(tyxString& error);

    tyxString CustomerID;
    tyxString IssuedToName;
    // YYYYMMDD.
    tyxString ExpirationDate;
    tyxString IssuedDate;
    tyxString IssuedByEmployeeID;
    double PurchaseValue = 0;
    double Value = 0;
};

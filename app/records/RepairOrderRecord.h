#pragma once
#include "app/records/RecordTable.h"

// A repair order for a customer's device: the cellular edition's, with carrier and IMEI,
// and the general one, which shares the table. Password holds the device's pass code in
// the clear; the table holds it only enciphered.
class RepairOrderRecord : public RecordTable<RepairOrderRecord> {
public:
    // The longest pass code whose enciphered form fits its 40-character column.
    static constexpr int maximumPasswordBytes = 16;

    RepairOrderRecord() { clear(); }
    static const Schema& schema();

    // Carrier and IMEI are required in the cellular edition only. A pass code longer than
    // maximumPasswordBytes (UTF-8) is refused before anything is written.
    int save(tyxString& error);
    using RecordTable::findByUid;
    int findByNativeID(const tyxString& number) { return findWhere({{u"NativeID", number}}); }

    tyxString CarrierID;
    tyxString CustomerID;
    tyxString EmployeeID;
    tyxString IMEI;
    tyxString Telephone;
    tyxString Password;
    tyxString Description;
    tyxString EntryDate;
    tyxString RepairStatus;
    int ReturnedToOwner = 0;
    tyxString ReturnedToOwnerDate;
    double EstimatedRepairAmount = 0;
    double PaymentAmount = 0;
};

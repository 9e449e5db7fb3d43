#pragma once
#include "app/records/RecordTable.h"

// One product a customer has had put aside and pays for in instalments (a row of
// "Layaway"). The payments are OrderPayment rows whose LayawayItemID is this key; the
// layaway screen saves the item again whenever their sum changes. Every save stands
// alone and touches no other table.
class LayawayRecord : public RecordTable<LayawayRecord> {
public:
    LayawayRecord() { clear(); }
    static const Schema& schema();

    using RecordTable::findByUid;
    // Validates ("Sku is invalid", "Product ID is ivalid", "Quantity cannot be zero"),
    // computes ItemTotal and inserts or updates. An empty EmployeeID is stored as the
    // logged-in employee's key, the member staying empty.
    int save(tyxString& error);

    tyxString CustomerID;
    tyxString EmployeeID;
    tyxString ProductID;
    tyxString Sku;
    tyxString CategoryID;
    tyxString Name;
    double OrderQuantity = 0;
    double UnitPrice = 0;
    double Tax1Rate = 0;
    double Tax2Rate = 0;
    double Tax3Rate = 0;
    double Tax1Amount = 0;
    double Tax2Amount = 0;
    double Tax3Amount = 0;
    int IsTaxExempt = 0;
    int VATIncluded = 0;
    // Kept with the item; not part of its total.
    double VATAmountPerUnit = 0;
    double DiscountRate = 0;
    // quantity * price + the three tax amounts - DiscountRate percent of quantity * price.
    double ItemTotal = 0;
    double PaymentsTotal = 0;

private:
    friend class RecordTable<LayawayRecord>;
    void afterLoad() { keepPercent(DiscountRate); }
};

#pragma once
#include "app/records/RecordTable.h"

class OrderPaymentRecord;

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

    // The item's payments and PaymentsTotal move together: each operation below runs in
    // one transaction (its own, or the one open), sums in whole cents and on failure rolls
    // back whole with the reason in error.
    //
    // The sum of the item's OrderPayment rows, rounded to cents.
    static int sumPayments(const tyxString& itemId, double& out);
    // Writes that sum as the item's PaymentsTotal (an item that is gone has nothing to
    // update).
    static int updatePaymentsTotal(const tyxString& itemId, tyxString& error);
    // Inserts the payment as one of the item's (LayawayItemID and CustomerID from the
    // item) and updates the item's PaymentsTotal.
    static int addPayment(const tyxString& itemId, OrderPaymentRecord& payment, tyxString& error);
    // Deletes one of the item's payments (its amount back to the balance) and updates
    // the item's PaymentsTotal. A card payment's void at the gateway comes first, outside.
    static int removePayment(const tyxString& paymentKey, tyxString& error);
    // The number of payment rows the item has, 0 also when they cannot be read.
    static int countPayments(const tyxString& itemId);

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

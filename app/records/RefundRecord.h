#pragma once
#include "framework/core/tyxString.h"

#include <vector>

class IDatabase;

// One amount paid back to a customer (a row of "Refund"): on an order, in a returns
// batch, or on its own. A refund raises its customer's balance by its amount; its save
// and remove keep the balance in step with the rows.
class RefundRecord {
public:
    RefundRecord();

    static tyxString getTableName() { return u"Refund"; }
    static int createTable(IDatabase* database);
    // RefundDate today, RefundAmount 0, every other text empty.
    int clear();
    int load(int handle);
    int findByUid(const tyxString& key);
    // Opens no transaction: inside the order save it belongs to that save's.
    int save(tyxString& error);

    // Deletes the row and takes its amount back off the customer's balance, in a
    // transaction of its own (never call it inside another). 1 also when no row has the
    // key.
    static int remove(const tyxString& key);
    // The order's active refunds, the one updated last first. Returns 1.
    static int listForOrder(const tyxString& orderId, std::vector<RefundRecord>& out);

    tyxString getUid() const { return tyxuid; }
    tyxString getNativeId() const { return NativeID; }

    tyxString tyxuid;
    tyxString NativeID;
    // Written only when not empty, so an emptied member keeps the stored batch.
    tyxString ReturnsBatchID;
    tyxString CustomerID;
    tyxString EmployeeID;
    tyxString OrderID;
    tyxString RefundDate;
    // The payment type by which the money went back; may be empty.
    tyxString PaymentType;
    double RefundAmount = 0;
    tyxString Note;
};

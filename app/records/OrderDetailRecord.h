#pragma once
#include "app/records/OrderDetailAddOnRecord.h"
#include "app/records/RecordTable.h"

#include <vector>

class ProductRecord;

namespace orderrecords {
class Recordset;
}

// One product sold on an order (a row of "OrderDetail") with its add-ons. Lines live in
// an OrderRecord, which loads and writes them with the order; the static operations
// change single stored lines (returns with a receipt, the credited employee).
//
// A line's key stays with it across saves of its order as long as the line value
// carries it, so returns keep pointing at their line.
class OrderDetailRecord : public RecordTable<OrderDetailRecord> {
public:
    OrderDetailRecord() { clear(); }
    static const Schema& schema();
    // On SQLite the partial index of the lines not yet fully shipped, by customer and newest
    // change (made when missing, so an older database gains it too).
    static int createUnshippedIndex(IDatabase* database);
    // The covering index of the period's lines in date order, on every engine.
    static const std::vector<const char16_t*>& salesByDateIndex();
    // On SQLite the covering indexes of the lines in product order (the sales by product of
    // a long period) and of the orders' status, and the drop of the date index the one
    // above replaced; made when missing.
    static int createReportIndexes(IDatabase* database);
    // Their names: the lines in product order, and the orders' keys with their status.
    static tyxString productSalesIndex();
    static tyxString orderStatusIndex();

    // Every member empty or 0, no add-ons.
    int clear();
    // load (from RecordTable) reads the current row of an open recordset; the add-ons are
    // the order's to attach. A DiscountRate outside 0..100 becomes 0.
    // The active row with that key; 0 and the record unchanged when there is none.
    int findByUid(const tyxString& key);
    // The order's lines in the order they were entered (a line updated in place keeps its
    // row and so its place), without add-ons, with one statement; false when they cannot
    // be read.
    static bool listForOrder(const tyxString& orderId, std::vector<OrderDetailRecord>& out);
    // Prices a new line from the product and the tax rates in force. Returns 1.
    int setFromProduct(const ProductRecord& product, double quantity, double addOnsPricePerUnit,
                       double discountRate);
    // The line's three taxes and its discount at the given discount rate, by the line
    // rule over OrderQuantity as stored (the same quantity the subtotal counts). Returns 1.
    int computeAmounts(double discountRate, double& tax1, double& tax2, double& tax3, double& discount) const;
    // quantity * (UnitPrice + AddOnsPricePerUnit) + taxes - discount: what the line adds
    // to the order total.
    double computeLineAmount() const;
    OrderDetailRecord& assign(const OrderDetailRecord& other);

    // Records a return of quantity units against the stored line: the return row, the
    // customer's credit, the stock and the line's ReturnedQuantity in one transaction.
    // Refuses more than was sold and not yet returned.
    static int addReturnedQuantity(const tyxString& lineKey, const tyxString& batchId, long quantity,
                                   tyxString& error);
    static int setEmployee(const tyxString& lineKey, const tyxString& employeeId, tyxString& error);

    // Used by the order save: the columns a save writes. A row updated in place keeps
    // its stored ReturnedQuantity and FullfilledQuantity (the returns and the kitchen
    // screens own those).
    void writeColumns(orderrecords::Recordset& row, bool isNewRow, double productCost) const;

    tyxString CustomerID;
    tyxString EmployeeID;
    tyxString OrderID;
    tyxString ProductID;
    tyxString Sku;
    tyxString SerialNumber;
    tyxString CategoryID;
    tyxString Name;
    double OrderQuantity = 0;
    double ShippedQuantity = 0;
    double ReturnedQuantity = 0;
    double FullfilledQuantity = 0;
    double OrderQuantityPrintedToKitchen = 0;
    double UnitPrice = 0;
    double AddOnsPricePerUnit = 0;
    double VATAmountPerUnit = 0;
    double Tax1Rate = 0;
    double Tax2Rate = 0;
    double Tax3Rate = 0;
    double Tax1Amount = 0;
    double Tax2Amount = 0;
    double Tax3Amount = 0;
    double DiscountRate = 0;
    double ProductCost = 0;
    double CommissionAmount = 0;
    tyxString SeatOrCheckNo;
    int IsTaxExempt = 0;
    int VATIncluded = 0;
    tyxString RentalStartDateTime;
    std::vector<OrderDetailAddOnRecord> addOns;

private:
    friend class RecordTable<OrderDetailRecord>;
    void afterLoad();
};

#pragma once
#include "app/records/RecordTable.h"

#include <vector>

// One receipt of goods, with or without a purchase order. Saving it moves the product's
// count by the received whole units (an edit first takes the loaded quantity back out of
// the product the stored row names).
// Serialized units enter stock through their ProductPartRecord, never through a receipt.
class ProductInventoryRecord : public RecordTable<ProductInventoryRecord> {
public:
    ProductInventoryRecord() { clear(); }
    static const Schema& schema();

    // Texts empty, Cost and Quantity 0; LoadedQuantity is left alone.
    int clear();
    int save(tyxString& error);
    using RecordTable::findByUid;
    // Hard delete in one transaction with the take-back of its whole units.
    static int remove(const tyxString& key);
    // The active receipts of a product, the one updated last first; false when they cannot
    // be read.
    static bool listOfProduct(const tyxString& productId, std::vector<ProductInventoryRecord>& out)
    {
        return listWhere({{u"ProductID", productId}}, out);
    }

    tyxString ProductID;
    tyxString PurchaseOrderID;
    tyxString SupplierID;
    tyxString SupplierInvoiceNo;
    tyxString ShipmentDate;
    double Cost = 0;
    double Quantity = 0;
    // The stored Quantity as last loaded (or saved): what an edit takes back out of stock.
    double LoadedQuantity = 0;

private:
    friend class RecordTable<ProductInventoryRecord>;
    void afterLoad() { LoadedQuantity = Quantity; }
};

#pragma once
#include "app/records/RecordTable.h"

#include <vector>

class ProductRecord;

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

    // One received item in one transaction (joining one open): newProduct, when given, is
    // saved first and its key becomes the receipt's ProductID; then the receipt with its
    // stock move; then, with an order line key, that line's received quantity grows by the
    // receipt's whole units. 0 with the reason when any write fails or the line is gone:
    // nothing of the item is kept, and both records are handed back with the keys they
    // came with, so the same item can be tried again.
    static int receiveItem(ProductInventoryRecord& receipt, ProductRecord* newProduct,
                           const tyxString& orderLineKey, tyxString& error);
    // Sets a stored receipt's quantity: the count and the order's lines of its product
    // move by the difference of whole units, in one transaction (the lines within 0 and
    // what was ordered). 0 with the reason when the receipt is not on file or any write
    // fails, and then nothing has changed.
    static int correctQuantity(const tyxString& key, double quantity, tyxString& error);
    // Deletes a receipt, taking its whole units out of stock and off its order's lines,
    // in one transaction. 0 with the reason, nothing changed, as correctQuantity.
    static int removeReceived(const tyxString& key, tyxString& error);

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

/*
 * Books one received item as a unit: an optional new product, the receipt and, with an order line
 * key, that line's received quantity. The writes share one transaction and run in that order,
 * since the receipt needs the product's key and the line needs the receipt's stored quantity. A
 * failure after the transaction has opened goes through one lambda that restores the caller's
 * records, because their new keys would name rows that were not kept.
 */
#include "app/records/ProductInventoryRecord.h"

#include "app/records/OrderRecordSupport.h"
#include "app/records/ProductRecord.h"
#include "app/records/PurchaseOrderDetailRecord.h"
#include "framework/database/LastDatabaseError.h"

namespace {

// What a refused item puts back: the keys a save gave the records are of rows the
// rollback took away, so a second try must insert again.
struct KeptKeys {
    tyxString uid;
    tyxString number;
};

KeptKeys keysOf(const TableRecord& record) { return {record.tyxuid, record.NativeID}; }

void putBack(TableRecord& record, const KeptKeys& keys)
{
    record.tyxuid = keys.uid;
    record.NativeID = keys.number;
}

} // namespace

int ProductInventoryRecord::receiveItem(ProductInventoryRecord& receipt, ProductRecord* newProduct,
                                        const tyxString& orderLineKey, tyxString& error)
{
    const KeptKeys receiptKeys = keysOf(receipt);
    const tyxString receiptProduct = receipt.ProductID;
    const double receiptLoaded = receipt.LoadedQuantity;
    const KeptKeys productKeys = newProduct ? keysOf(*newProduct) : KeptKeys{};
    const auto refuse = [&]() {
        putBack(receipt, receiptKeys);
        receipt.ProductID = receiptProduct;
        // An edit takes LoadedQuantity back out of stock. After a refused edit from 5 to 8, a
        // leftover 8 would make the next try move nothing instead of 3.
        receipt.LoadedQuantity = receiptLoaded;
        if (newProduct)
            putBack(*newProduct, productKeys);
        return 0;
    };

    RecordTransaction transaction(orderrecords::database());
    if (!transaction.isOpen()) {
        error = lastDatabaseError(u"The received item could not be saved");
        return 0;
    }
    if (newProduct) {
        if (newProduct->save(error) != 1)
            return refuse();
        receipt.ProductID = newProduct->getUid();
    }
    if (receipt.save(error) != 1)
        return refuse();
    if (!orderLineKey.isEmpty()) {
        // A line deleted since the order was loaded gives no database text of its own.
        PurchaseOrderDetailRecord line;
        if (line.findByUid(orderLineKey) != 1) {
            error = u"The purchase order line of this item no longer exists";
            return refuse();
        }
        // The save has rounded Quantity to its stored form, so the line grows by the same units as
        // the stock count.
        const int units = orderrecords::wholeQuantity(receipt.Quantity);
        if (PurchaseOrderDetailRecord::addToReceivedQuantity(orderLineKey, units) != 1) {
            error = lastDatabaseError(u"The received quantity of the purchase order line could not be saved");
            return refuse();
        }
    }
    if (!transaction.commit(error))
        return refuse();
    return 1;
}

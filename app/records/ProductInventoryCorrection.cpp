#include "app/records/ProductInventoryRecord.h"

#include "app/records/OrderRecordSupport.h"
#include "app/records/PurchaseOrderRecord.h"
#include "framework/database/LastDatabaseError.h"

using Record = ProductInventoryRecord;

namespace {

const char16_t* const notOnFile = u"Error retrieving the selected item information from the database";

// The order's lines of the receipt's product take a change of whole units; a receipt
// without an order has no lines to move.
bool moveOrderLines(const Record& receipt, int units, tyxString& error)
{
    if (receipt.PurchaseOrderID.isEmpty() || units == 0)
        return true;
    if (PurchaseOrderRecord::receiveProduct(receipt.PurchaseOrderID, receipt.ProductID, units) == 1)
        return true;
    error = lastDatabaseError(u"Error updating the purchase order");
    return false;
}

} // namespace

int Record::correctQuantity(const tyxString& key, double quantity, tyxString& error)
{
    RecordTransaction transaction(orderrecords::database());
    if (!transaction.isOpen()) {
        error = lastDatabaseError(u"Error starting the transaction");
        return 0;
    }
    Record receipt;
    if (key.isEmpty() || receipt.findByUid(key) != 1) {
        error = notOnFile;
        return 0;
    }
    const int before = orderrecords::wholeQuantity(receipt.Quantity);
    receipt.Quantity = quantity;
    // The save moves the count by the difference and rounds the quantity as stored, so
    // the lines move by what the row now holds.
    if (receipt.save(error) != 1)
        return 0;
    if (!moveOrderLines(receipt, orderrecords::wholeQuantity(receipt.Quantity) - before, error))
        return 0;
    return transaction.commit(error) ? 1 : 0;
}

int Record::removeReceived(const tyxString& key, tyxString& error)
{
    RecordTransaction transaction(orderrecords::database());
    if (!transaction.isOpen()) {
        error = lastDatabaseError(u"Error starting the transaction");
        return 0;
    }
    Record receipt;
    if (key.isEmpty() || receipt.findByUid(key) != 1) {
        error = notOnFile;
        return 0;
    }
    if (remove(key) != 1) {
        error = lastDatabaseError(u"Error deleting selected item");
        return 0;
    }
    if (!moveOrderLines(receipt, -orderrecords::wholeQuantity(receipt.Quantity), error))
        return 0;
    return transaction.commit(error) ? 1 : 0;
}

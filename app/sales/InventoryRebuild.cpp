// The stock rebuild.
//
// Guarantees: the product key reaches the database bound; a movement sum that cannot be
// read writes nothing (never a 0); the rebuild of every product writes all counts or none.
#include "app/sales/InventoryRebuild.h"

#include "app/sales/TableRebuild.h"

#include "app/records/RecordTransaction.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/ReadOnlyCursor.h"
#include "framework/ui/MessageBoxes.h"

namespace {

IDatabase* database()
{
    return theApplication().getDatabase();
}

// The whole part of a quantity toward zero, as the saves take it (std::trunc). A MariaDB
// CAST rounds, so each engine has its own form.
tyxString whole(IDatabase* db, const tyxString& column)
{
    const tyxString value = u"COALESCE(" + column + u", 0)";
    switch (db->getDialect()) {
    case 3:
        return u"TRUNCATE(" + value + u", 0)";
    case 1:
        return u"ROUND(" + value + u", 0, 1)";
    default:
        return u"CAST(" + value + u" AS INTEGER)";
    }
}

tyxString movedBy(const tyxString& table, const tyxString& units, const tyxString& condition = tyxString())
{
    return u"COALESCE((SELECT SUM(" + units + u") FROM " + table + u" WHERE " + table
           + u".ProductID = Product.tyxuid" + condition + u"), 0)";
}

// A line moves the count only for a product the order save counts: one that is neither
// serialized nor rental, or an inactive one (the save reads no facts of it). The flags are
// read as the save reads them, "Y" in any case.
const tyxString counted = u"(UPPER(COALESCE(Product.isactive, '')) = 'N' OR (UPPER(COALESCE(Product.IsSerialized, "
                          u"'')) <> 'Y' AND UPPER(COALESCE(Product.IsRentalProduct, '')) <> 'Y'))";

// The derived count of the Product row the statement stands on.
tyxString derivedCount(IDatabase* db)
{
    const tyxString handedOver = u"CASE WHEN OrderDetail.ShippedQuantity > 0 THEN "
                                 + whole(db, u"OrderDetail.ShippedQuantity") + u" ELSE 0 END";
    // A return against a line puts back no more units than the line handed over: per line,
    // the lesser of its returned and its handed-over units.
    const tyxString lineReturned = u"(SELECT COALESCE(SUM(" + whole(db, u"LineReturns.Quantity")
                                   + u"), 0) FROM Returns LineReturns WHERE LineReturns.InvoiceItemID = OrderDetail.tyxuid "
                                     u"AND LineReturns.ProductID = OrderDetail.ProductID AND (LineReturns.SerialNumber IS "
                                     u"NULL OR LineReturns.SerialNumber = ''))";
    const tyxString lineRestocked = u"CASE WHEN " + lineReturned + u" < " + handedOver + u" THEN " + lineReturned
                                    + u" ELSE " + handedOver + u" END";
    return u"COALESCE(Product.InitialInventory, 0) + " + movedBy(u"ProductInventory", whole(db, u"ProductInventory.Quantity"))
           + u" + " + movedBy(u"Returns", whole(db, u"Returns.Quantity"),
                              u" AND (Returns.SerialNumber IS NULL OR Returns.SerialNumber = '') AND NOT EXISTS "
                              u"(SELECT 1 FROM OrderDetail ReturnedLine WHERE ReturnedLine.tyxuid = Returns.InvoiceItemID "
                              u"AND ReturnedLine.ProductID = Returns.ProductID)")
           // Only lines with returns are visited, found from the returns' side.
           + u" + " + movedBy(u"OrderDetail", lineRestocked,
                              u" AND OrderDetail.tyxuid IN (SELECT LineKeys.InvoiceItemID FROM Returns LineKeys WHERE "
                              u"LineKeys.ProductID = Product.tyxuid)")
           + u" + " + movedBy(u"InventoryAdjustment", whole(db, u"InventoryAdjustment.AdjustmentQuantity"))
           + u" - CASE WHEN " + counted + u" THEN " + movedBy(u"OrderDetail", handedOver) + u" ELSE 0 END";
}

} // namespace

int rebuildProductInventory(const tyxString& productKey)
{
    IDatabase* db = database();
    if (!db || productKey.isEmpty())
        return 0;
    ReadOnlyCursor cursor;
    if (!cursor.execute(db->getNativeConnection(), db->getDatabaseType(), u"SELECT tyxuid FROM Product WHERE tyxuid = ?",
                        {productKey})
        || cursor.next() != 1)
        return 0;
    cursor.close();
    return db->executeSql(u"UPDATE Product SET CurrentInventory = " + derivedCount(db) + u" WHERE tyxuid = ?",
                          {productKey})
               ? 1
               : 0;
}

void rebuildInventory()
{
    runTableRebuild(u"Product", u"the inventory", u"Rebuilding the inventory has completed",
                    [](IDatabase* db, tyxString&) {
                        return db->executeSql(u"UPDATE Product SET CurrentInventory = " + derivedCount(db));
                    });
}

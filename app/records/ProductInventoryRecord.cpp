#include "app/records/ProductInventoryRecord.h"

#include "app/records/OrderRecordSupport.h"
#include "app/records/ProductRecord.h"

using Record = ProductInventoryRecord;

const Record::Schema& Record::schema()
{
    static const Schema table{u"ProductInventory",
                              {
                                  text(u"ProductID", 40, &Record::ProductID),
                                  text(u"PurchaseOrderID", 40, &Record::PurchaseOrderID),
                                  text(u"SupplierID", 40, &Record::SupplierID),
                                  text(u"SupplierInvoiceNo", 40, &Record::SupplierInvoiceNo),
                                  text(u"ShipmentDate", 10, &Record::ShipmentDate),
                                  amount(u"Cost", &Record::Cost),
                                  amount(u"Quantity", &Record::Quantity),
                              },
                              // The received history filters by the order.
                              {u"ProductID", u"SupplierID", u"PurchaseOrderID"},
                              {},
                              // The stock rebuild sums a product's quantities from the index alone.
                              // The received history lists the days received newest update
                              // first: its pages walk this index from their edge and test the
                              // day in it. An index that leads with CreatedDate would take the
                              // planner from the order and make each page sort the month.
                              {{u"ProductID", u"Quantity"}, {u"lastupdatedate", u"lastupdatetime", u"CreatedDate", u"isactive"}}};
    return table;
}

int Record::clear()
{
    const double loaded = LoadedQuantity;
    clearColumns();
    LoadedQuantity = loaded;
    return 1;
}

int Record::save(tyxString& error)
{
    if (!requireText(ProductID, u"Product ID is not set", error))
        return 0;
    // The count moves by the whole units of the quantity as stored.
    roundToStoredAmounts();
    return orderrecords::saveMovingStock(*this, Quantity, error, [this](tyxString& e) { return saveRow(e) == 1; });
}

int Record::remove(const tyxString& key)
{
    return removeTakingBack(key, [](const ProductInventoryRecord& stored) {
        return adjustProductStock(stored.ProductID, tyxString(), -orderrecords::wholeQuantity(stored.Quantity)) == 1;
    });
}

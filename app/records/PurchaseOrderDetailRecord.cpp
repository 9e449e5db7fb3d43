/*
 * Maps an order line to its row and raises the received quantity of a stored line. The order save
 * writes whole lines through the column table below, where ReceivedQuantity is written on insert
 * only. addToReceivedQuantity goes round that table and sets the column directly on the row it
 * finds.
 */
#include "app/records/PurchaseOrderDetailRecord.h"

#include "app/records/OrderRecordSupport.h"
#include "framework/database/IDatabase.h"

using namespace orderrecords;

const PurchaseOrderDetailRecord::Schema& PurchaseOrderDetailRecord::schema()
{
    using Record = PurchaseOrderDetailRecord;
    static const Schema table{u"PurchaseOrderDetail",
                              {
                                  text(u"OrderID", 40, &Record::OrderID),
                                  text(u"Sku", 40, &Record::Sku),
                                  text(u"SupplierSku", 30, &Record::SupplierSku),
                                  text(u"ProductID", 40, &Record::ProductID),
                                  text(u"Name", 60, &Record::Name),
                                  amount(u"OrderQuantity", &Record::OrderQuantity),
                                  // Moved by receiving; an order save writes it for a new line only.
                                  amount(u"ReceivedQuantity", &Record::ReceivedQuantity, ColumnWrite::OnInsert),
                                  amount(u"UnitCost", &Record::UnitCost),
                              },
                              {u"OrderID", u"Name", u"Sku"},
                              {u"OrderID"}};
    return table;
}

// Copies the base class members too, so the copy carries the same key and an order save takes it
// for the same stored line.
PurchaseOrderDetailRecord& PurchaseOrderDetailRecord::assign(const PurchaseOrderDetailRecord& other)
{
    *this = other;
    return *this;
}

int PurchaseOrderDetailRecord::addToReceivedQuantity(const tyxString& lineKey, double quantity,
                                                     const tyxString& productId)
{
    IDatabase* db = database();
    Recordset line(db);
    if (!line.findWhere(getTableName(), {{u"tyxuid", lineKey}}))
        return 0;
    // A stored 2.75 counts as 2, so adding 1.5 writes 3.5: the fraction is dropped from the old
    // value, not from quantity.
    const long received = line.text(u"ReceivedQuantity").toLong();
    line.setAmount(u"ReceivedQuantity", static_cast<double>(received) + quantity);
    // An empty productId leaves the row's ProductID as it is.
    if (!productId.isEmpty())
        line.set(u"ProductID", productId);
    tyxString ignoredKey, ignoredNumber;
    return db->RecordsetUpdate(line.handle(), ignoredKey, ignoredNumber) == 1 ? 1 : 0;
}

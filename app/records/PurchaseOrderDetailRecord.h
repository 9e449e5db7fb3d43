#pragma once
#include "app/records/RecordTable.h"

// One product ordered from a supplier (a row of "PurchaseOrderDetail"). Lines live in a
// PurchaseOrderRecord, which loads and writes them with the order; only receiving changes
// a stored line on its own, and only its ReceivedQuantity.
class PurchaseOrderDetailRecord : public RecordTable<PurchaseOrderDetailRecord> {
public:
    PurchaseOrderDetailRecord() { clear(); }
    static const Schema& schema();

    PurchaseOrderDetailRecord& assign(const PurchaseOrderDetailRecord& other);
    using RecordTable::findByUid;
    // Adds quantity to the whole part of the stored ReceivedQuantity of the active line
    // with that key, outside any transaction. 0 when no active line has the key.
    static int addToReceivedQuantity(const tyxString& lineKey, double quantity);

    // Used by the order save: sets the columns a save writes on the current row of
    // handle. A row updated in place keeps its stored ReceivedQuantity.
    bool writeColumns(IDatabase* database, int handle, bool isNewRow, tyxString& error) const
    {
        return writeColumnValues(database, handle, isNewRow, error);
    }

    tyxString OrderID;
    tyxString ProductID;
    tyxString Sku;
    tyxString SupplierSku;
    tyxString Name;
    double OrderQuantity = 0;
    double ReceivedQuantity = 0;
    double UnitCost = 0;
};

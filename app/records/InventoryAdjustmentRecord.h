#pragma once
#include "app/records/RecordTable.h"

// One manual correction of a product's stock with its reason. Saving it does not move the
// count: the inventory rebuild takes adjustments in from the history.
class InventoryAdjustmentRecord : public RecordTable<InventoryAdjustmentRecord> {
public:
    InventoryAdjustmentRecord() { clear(); }
    static const Schema& schema();

    // The quantity must be at least 1 or at most -1.
    int save(tyxString& error);
    using RecordTable::findByUid;
    using RecordTable::remove;

    tyxString ProductID;
    tyxString EnteredBy;
    tyxString AdjustmentReason;
    double AdjustmentQuantity = 0;
};

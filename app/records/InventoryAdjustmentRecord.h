#pragma once
#include "app/records/RecordTable.h"

// One manual correction of a product's stock with its reason. Saving it moves the count by
// its whole units (an edit by the difference from what was loaded); removing it takes
// them back, with the row.
class InventoryAdjustmentRecord : public RecordTable<InventoryAdjustmentRecord> {
public:
    InventoryAdjustmentRecord() { clear(); }
    static const Schema& schema();

    // Texts empty, the quantity 0; LoadedQuantity is left alone.
    int clear();
    // The quantity must be at least 1 or at most -1.
    int save(tyxString& error);
    using RecordTable::findByUid;
    // Hard delete in one transaction with the take-back of its units.
    static int remove(const tyxString& key);

    tyxString ProductID;
    tyxString EnteredBy;
    tyxString AdjustmentReason;
    double AdjustmentQuantity = 0;
    // The stored quantity as last loaded (or saved): what an edit takes back.
    double LoadedQuantity = 0;

private:
    friend class RecordTable<InventoryAdjustmentRecord>;
    void afterLoad() { LoadedQuantity = AdjustmentQuantity; }
};

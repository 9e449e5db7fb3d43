/*
 * Stores manual stock corrections and keeps the product's count in step with them. save() checks
 * and rounds the quantity, then passes the row write as a callback to the helper that moves the
 * stock. remove() works the other way, from the stored row, through removeTakingBack().
 */
#include "app/records/InventoryAdjustmentRecord.h"

#include "app/records/OrderRecordSupport.h"

using Record = InventoryAdjustmentRecord;

const Record::Schema& Record::schema()
{
    static const Schema table{u"InventoryAdjustment",
                              {
                                  text(u"ProductID", 40, &Record::ProductID),
                                  text(u"EnteredBy", 40, &Record::EnteredBy),
                                  text(u"AdjustmentReason", 80, &Record::AdjustmentReason),
                                  amount(u"AdjustmentQuantity", &Record::AdjustmentQuantity),
                              },
                              {u"ProductID"},
                              {},
                              // A product's list, newest update first, reads its pages from
                              // the index without sorting the product's rows.
                              {{u"ProductID", u"lastupdatedate", u"lastupdatetime", u"isactive"}}};
    return table;
}

// Carries LoadedQuantity across clearColumns(), so the amount an edit has to take back survives
// the reset.
int Record::clear()
{
    const double loaded = LoadedQuantity;
    clearColumns();
    LoadedQuantity = loaded;
    return 1;
}

int Record::save(tyxString& error)
{
    if (!requireText(ProductID, u"ProductID is not set", error))
        return 0;
    // Refuses everything strictly between -1 and 1, such as 0.5 or -0.99; exactly 1 and -1 pass.
    if (AdjustmentQuantity > -1 && AdjustmentQuantity < 1) {
        error = u"Adjustment Quantity is not set";
        return 0;
    }
    // Done before the stock moves, so that the units are worked out from the same figure the row
    // will hold.
    roundToStoredAmounts();
    return orderrecords::saveMovingStock(*this, AdjustmentQuantity, error, [this](tyxString& e) { return saveRow(e) == 1; });
}

int Record::remove(const tyxString& key)
{
    // The sign is turned round: removing an adjustment of 5 moves the stock by -5, and removing
    // one of -3 gives 3 back.
    return removeTakingBack(key, [](const InventoryAdjustmentRecord& stored) {
        return adjustProductStock(stored.ProductID, tyxString(), -orderrecords::wholeQuantity(stored.AdjustmentQuantity))
               == 1;
    });
}

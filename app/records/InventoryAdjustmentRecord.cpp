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
                              {u"ProductID"}};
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
    if (!requireText(ProductID, u"ProductID is not set", error))
        return 0;
    if (AdjustmentQuantity > -1 && AdjustmentQuantity < 1) {
        error = u"Adjustment Quantity is not set";
        return 0;
    }
    roundToStoredAmounts();
    const bool inserting = tyxuid.isEmpty();
    // The row and its stock move stand or fall together.
    orderrecords::Transaction transaction(database());
    if (!transaction.isOpen())
        return 0;
    // An edit takes the loaded units back out of the product the stored row names.
    tyxString storedProduct = ProductID;
    if (!inserting) {
        InventoryAdjustmentRecord stored;
        if (stored.findByUid(tyxuid))
            storedProduct = stored.ProductID;
    }
    const tyxString key = tyxuid;
    if (!saveRow(error))
        return 0;
    if ((!inserting &&
         !orderrecords::moveStock(storedProduct, tyxString(), -orderrecords::wholeQuantity(LoadedQuantity), error)) ||
        !orderrecords::moveStock(ProductID, tyxString(), orderrecords::wholeQuantity(AdjustmentQuantity), error) ||
        !transaction.commit(error)) {
        tyxuid = key;
        return 0;
    }
    LoadedQuantity = AdjustmentQuantity;
    return 1;
}

int Record::remove(const tyxString& key)
{
    return removeTakingBack(key, [](const InventoryAdjustmentRecord& stored) {
        return adjustProductStock(stored.ProductID, tyxString(), -orderrecords::wholeQuantity(stored.AdjustmentQuantity))
               == 1;
    });
}

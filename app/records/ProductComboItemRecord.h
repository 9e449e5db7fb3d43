#pragma once
#include "app/records/RecordTable.h"

#include <vector>

// One member item of a combo product and how many units of it the combo holds. A combo
// never holds itself; the same product may stand on several rows.
class ProductComboItemRecord : public RecordTable<ProductComboItemRecord> {
public:
    ProductComboItemRecord() { clear(); }
    static const Schema& schema();

    using RecordTable::findByUid;

    // The active rows of a combo, the one updated last first; false when they cannot be read.
    static bool listOfCombo(const tyxString& comboId, std::vector<ProductComboItemRecord>& out)
    {
        return listWhere({{u"ProductID", comboId}}, out);
    }

    struct Item {
        tyxString subProductId;
        double quantity = 0;
    };
    // Replaces the combo's rows by items, which listOfCombo then gives in this order, in one
    // transaction (its own, or joining one open): the stored list is the old one or the new
    // one, never a part. 0, with error set, for an empty combo key, an item that is the combo
    // itself, has no product or no quantity above 0, or a refused write.
    static int replaceItems(const tyxString& comboId, const std::vector<Item>& items, tyxString& error);
    static const char16_t* selfItemMessage();

    tyxString ProductID;
    tyxString SubProductID;
    double Quantity = 0;
};

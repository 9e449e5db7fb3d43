/*
 * Maps costing lines to their table and checks them before a save, so a refused line never reaches
 * saveRow.
 */
#include "app/records/ProductCostingRecord.h"

using Record = ProductCostingRecord;

const Record::Schema& Record::schema()
{
    static const Schema table{u"ProductCosting",
                              {
                                  text(u"ProductID", 40, &Record::ProductID),
                                  text(u"Description", 80, &Record::Description),
                                  amount(u"Quantity", &Record::Quantity),
                                  amount(u"Cost", &Record::Cost),
                              },
                              {u"ProductID"},
                              {u"ProductID"}};
    return table;
}

int Record::save(tyxString& error)
{
    if (!requireText(ProductID, u"ProductID is not set", error))
        return 0;
    if (!requireText(Description, u"Description is not set", error))
        return 0;
    // Written as a negated test so that NaN is refused too; exactly 0.01 also fails, while 0.02
    // passes.
    if (!(Quantity > 0.01)) {
        error = u"Quantity is not set";
        return 0;
    }
    ProductCostingRecord other;
    // An edited line finds its own stored row here, so a match is refused only when the keys
    // differ.
    if (other.findByProductAndDescription(ProductID, Description) && !sameRow(other.tyxuid, tyxuid)) {
        error = u"This description already exists for this product";
        return 0;
    }
    return saveRow(error);
}

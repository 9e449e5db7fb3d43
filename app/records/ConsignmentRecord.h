#pragma once
#include "app/records/RecordTable.h"

// Who owns goods sold on consignment and the least price they may go for: one row for a
// whole product, or one per unit of a serialized product.
class ConsignmentRecord : public RecordTable<ConsignmentRecord> {
public:
    ConsignmentRecord() { clear(); }
    static const Schema& schema();

    // A unit's row is refused when that unit has one already; a product-wide row (no serial
    // number) is refused while any row of the product exists.
    int save(tyxString& error);
    int findByProductAndSerial(const tyxString& productId, const tyxString& serialNumber)
    {
        return findWhere({{u"ProductID", productId}, {u"SerialNumber", serialNumber}});
    }
    int findByProductID(const tyxString& productId) { return findWhere({{u"ProductID", productId}}); }
    using RecordTable::remove;

    tyxString ProductID;
    tyxString SerialNumber;
    tyxString OwnerName;
    tyxString OwnerIdentification;
    double MinimumSellingPrice = 0;
};

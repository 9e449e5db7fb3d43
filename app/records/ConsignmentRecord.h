#pragma once
#include "app/records/RecordTable.h"

// Who owns goods sold on consignment and the least price they may go for: one row for a
// whole product, or one per unit of a serialized product.
class ConsignmentRecord : public RecordTable<ConsignmentRecord> {
public:
    ConsignmentRecord() { clear(); }
    static const Schema& schema();

    // A unit's row is refused when that unit has one already; a new product-wide row (no
    // serial number) is refused while any row of the product exists, a stored one while
    // another product-wide row does.
    int save(tyxString& error);
    int findByProductAndSerial(const tyxString& productId, const tyxString& serialNumber)
    {
        return findWhere({{u"ProductID", productId}, {u"SerialNumber", serialNumber}});
    }
    int findByProductID(const tyxString& productId) { return findWhere({{u"ProductID", productId}}); }
    // The product-wide row only: a unit's row is never taken for the product's.
    int findProductDetail(const tyxString& productId)
    {
        return findWhere({{u"ProductID", productId}, {u"SerialNumber", tyxString()}});
    }
    using RecordTable::remove;

    // The row and the unit's IsConsignment go together, in one transaction (its own, or
    // joining one open); an empty partId is the product's row alone. error holds the
    // reason of a failure.
    //
    // Saves the row; for a unit, sets its IsConsignment.
    int saveWithUnit(const tyxString& partId, tyxString& error);
    // Deletes the row with that key; for a unit, clears its IsConsignment.
    static int removeWithUnit(const tyxString& key, const tyxString& partId, tyxString& error);

    tyxString ProductID;
    tyxString SerialNumber;
    tyxString OwnerName;
    tyxString OwnerIdentification;
    double MinimumSellingPrice = 0;
};

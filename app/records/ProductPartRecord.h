#pragma once
#include "app/records/RecordTable.h"

// One unit of a serialized product, identified by its serial number, with its own
// in-stock flag, consignment flag and rental state. A serial number belongs to one product
// among the active units. A unit counts as rented out while RentalStartDateTime is greater,
// as text, than RentalLastReturnDateTime.
class ProductPartRecord : public RecordTable<ProductPartRecord> {
public:
    ProductPartRecord() { clear(); }
    static const Schema& schema();

    // Texts empty; a new unit is in stock and not on consignment.
    int clear();
    int save(tyxString& error);
    using RecordTable::findByUid;
    int findByProductAndSerial(const tyxString& productId, const tyxString& serialNumber)
    {
        return findWhere({{u"ProductID", productId}, {u"SerialNumber", serialNumber}});
    }
    int findBySerialNumber(const tyxString& serialNumber) { return findWhere({{u"SerialNumber", serialNumber}}); }
    // Soft delete: frees the serial number for reuse.
    using RecordTable::deactivate;
    // Sets IsInStock of the unit (inactive rows included); 1 without changing anything
    // when the product key or the serial number is empty.
    static int setInStock(const tyxString& productId, const tyxString& serialNumber, int inStock);

    tyxString ProductID;
    tyxString SerialNumber;
    bool IsInStock = true;
    bool IsConsignment = false;
    tyxString RentalStartDateTime;
    tyxString RentalLastReturnDateTime;
    tyxString RentedByCustomerID;
};

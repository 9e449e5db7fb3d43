#pragma once
#include "app/records/RecordTable.h"

#include <vector>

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
    // The active units of a product, the one updated last first; false when they cannot be
    // read.
    static bool listOfProduct(const tyxString& productId, std::vector<ProductPartRecord>& out)
    {
        return listWhere({{u"ProductID", productId}}, out);
    }
    // Soft delete: frees the serial number for reuse.
    using RecordTable::deactivate;
    // Sets IsInStock of the unit (inactive rows included); 1 without changing anything
    // when the product key or the serial number is empty.
    static int setInStock(const tyxString& productId, const tyxString& serialNumber, int inStock);

    // The writes of the parts screen, each in one transaction (its own, or joining one
    // open): all of it is stored or none, and error holds the reason of a failure. Rows of
    // other tables name a unit by its product and serial number, the serial compared
    // ignoring case; rows of other products are never touched.
    //
    // Gives the unit a new serial number (the save's rules apply) and carries it into the
    // order lines, returns, shipments and the consignment row that name the old one.
    static int renameSerial(const tyxString& partId, const tyxString& newSerial, tyxString& error);
    // Deactivates the unit and deletes outright the order lines that name it (with their
    // add-ons), its returns and its shipments; the orders and their totals stay. The
    // customers of the deleted rows are appended to customers (each once), for their
    // balances to be derived again in the same transaction.
    static int removeWithSales(const tyxString& partId, std::vector<tyxString>& customers, tyxString& error);

    tyxString ProductID;
    tyxString SerialNumber;
    bool IsInStock = true;
    bool IsConsignment = false;
    tyxString RentalStartDateTime;
    tyxString RentalLastReturnDateTime;
    tyxString RentedByCustomerID;
};

#include "app/records/ConsignmentRecord.h"

#include "app/records/ProductPartRecord.h"
#include "framework/database/LastDatabaseError.h"

using Record = ConsignmentRecord;

const Record::Schema& Record::schema()
{
    static const Schema table{u"Consignment",
                              {
                                  text(u"ProductID", 40, &Record::ProductID),
                                  text(u"SerialNumber", 30, &Record::SerialNumber),
                                  text(u"OwnerName", 50, &Record::OwnerName),
                                  text(u"OwnerIdentification", 40, &Record::OwnerIdentification),
                                  amount(u"MinimumSellingPrice", &Record::MinimumSellingPrice),
                              },
                              {u"ProductID", u"SerialNumber", u"OwnerName"},
                              {u"ProductID", u"SerialNumber"}};
    return table;
}

int Record::save(tyxString& error)
{
    if (!requireText(ProductID, u"Product ID is not set", error))
        return 0;
    if (!requireText(OwnerName, u"Owner Name is not set", error))
        return 0;
    ConsignmentRecord other;
    // A stored product-wide row saves again beside the units' rows added after it; only
    // a second product-wide row would make it ambiguous.
    const int found = !SerialNumber.isEmpty() ? other.findByProductAndSerial(ProductID, SerialNumber)
                      : tyxuid.isEmpty()      ? other.findByProductID(ProductID)
                                              : other.findWhere({{u"ProductID", ProductID},
                                                                 {u"SerialNumber", tyxString()},
                                                                 {u"tyxuid", tyxuid, u"<>"}});
    if (found && !sameRow(other.tyxuid, tyxuid)) {
        error = u"The specified Product is already on consignment";
        return 0;
    }
    return saveRow(error);
}

namespace {

// Sets the unit's IsConsignment inside the caller's transaction.
bool markUnit(const tyxString& partId, bool onConsignment, tyxString& error)
{
    if (partId.isEmpty())
        return true;
    ProductPartRecord part;
    if (part.findByUid(partId) != 1) {
        error = u"Error retrieving the selected part record from the database";
        return false;
    }
    part.IsConsignment = onConsignment;
    if (part.save(error) == 1)
        return true;
    if (error.isEmpty())
        error = lastDatabaseError(u"Error saving the part");
    return false;
}

} // namespace

int Record::saveWithUnit(const tyxString& partId, tyxString& error)
{
    RecordTransaction transaction(database());
    if (!transaction.isOpen()) {
        error = lastDatabaseError(u"Error saving the consignment detail");
        return 0;
    }
    // The key a failed insert would leave behind is dropped with the rollback.
    const tyxString storedKey = tyxuid, storedNumber = NativeID;
    if (save(error) != 1 || !markUnit(partId, true, error) || !transaction.commit(error)) {
        tyxuid = storedKey;
        NativeID = storedNumber;
        if (error.isEmpty())
            error = lastDatabaseError(u"Error saving the consignment detail");
        return 0;
    }
    return 1;
}

int Record::removeWithUnit(const tyxString& key, const tyxString& partId, tyxString& error)
{
    RecordTransaction transaction(database());
    if (!transaction.isOpen() || key.isEmpty()) {
        error = lastDatabaseError(u"Error removing the consignment detail");
        return 0;
    }
    if (remove(key) != 1) {
        error = lastDatabaseError(u"Error removing the consignment detail");
        return 0;
    }
    if (!markUnit(partId, false, error) || !transaction.commit(error)) {
        if (error.isEmpty())
            error = lastDatabaseError(u"Error removing the consignment detail");
        return 0;
    }
    return 1;
}

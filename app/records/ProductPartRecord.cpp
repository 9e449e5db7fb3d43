/*
 * Keeps the units of serialized products: checks a unit before saving it, sets its stock flag, and
 * renames or removes it along with the rows that refer to it. Those rows are matched by product
 * and serial number, so a rename or removal visits each table with the same condition. Both run in
 * one transaction, load the unit first because its product and serial number drive the later
 * statements, and return without committing when a step fails.
 */
#include "app/records/ProductPartRecord.h"

#include "framework/database/LastDatabaseError.h"
#include "framework/database/ReadOnlyCursor.h"

#include <algorithm>

using Record = ProductPartRecord;

const Record::Schema& Record::schema()
{
    static const Schema table{u"ProductPart",
                              {
                                  text(u"ProductID", 40, &Record::ProductID),
                                  text(u"SerialNumber", 30, &Record::SerialNumber),
                                  flag(u"IsInStock", 1, &Record::IsInStock),
                                  flag(u"IsConsignment", 1, &Record::IsConsignment),
                                  text(u"RentalStartDateTime", 20, &Record::RentalStartDateTime),
                                  text(u"RentalLastReturnDateTime", 20, &Record::RentalLastReturnDateTime),
                                  text(u"RentedByCustomerID", 40, &Record::RentedByCustomerID),
                              },
                              // The rental home lists one customer's titles out.
                              {u"ProductID", u"SerialNumber", u"RentedByCustomerID"},
                              {u"ProductID", u"SerialNumber"}};
    return table;
}

int Record::clear()
{
    clearColumns();
    // Set after the columns are cleared, because IsInStock is one of them and the default would
    // otherwise be lost.
    IsInStock = true;
    return 1;
}

int Record::save(tyxString& error)
{
    if (!requireText(SerialNumber, u"SerialNumber is not set", error))
        return 0;
    if (!requireText(ProductID, u"Product ID is not set", error))
        return 0;
    ProductPartRecord other;
    // The serial number is looked up across products first: A1 held by product P is refused for
    // product Q with its own message. The next lookup then catches another unit of the same
    // product.
    if (other.findBySerialNumber(SerialNumber) && !other.ProductID.equalsIgnoreCase(ProductID)) {
        error = u"This Serial Number is assigned to another product";
        return 0;
    }
    // Saving a stored unit again finds that unit itself, hence the comparison of keys.
    if (other.findByProductAndSerial(ProductID, SerialNumber) && !sameRow(other.tyxuid, tyxuid)) {
        error = u"This Serial Number already exists for this product";
        return 0;
    }
    if (isDuplicateOfActiveRow({{u"ProductID", ProductID}, {u"SerialNumber", SerialNumber}}, error))
        return 0;
    return saveRow(error);
}

int Record::setInStock(const tyxString& productId, const tyxString& serialNumber, int inStock)
{
    if (productId.isEmpty() || serialNumber.isEmpty())
        return 1;
    IDatabase* db = database();
    if (!db)
        return 0;
    // Any nonzero inStock stores Y. The serial number is compared as given, without the UPPER that
    // the statements of a rename or removal use.
    return db->executeSql(u"UPDATE " + getTableName() + u" SET IsInStock = ? WHERE ProductID = ? AND SerialNumber = ?",
                          {inStock ? u"Y" : u"N", productId, serialNumber});
}

namespace {

// The rows of a table that name one unit: by the product's key as stored (its index
// serves) and the serial number ignoring case.
const tyxString namesUnit = u" WHERE ProductID = ? AND UPPER(SerialNumber) = UPPER(?)";

const char16_t* partNotFound() { return u"Error retrieving the selected part record from the database"; }

// Appends the customers of the rows of table that name the unit, each once.
bool addCustomers(IDatabase* db, const tyxString& table, const ProductPartRecord& part,
                  std::vector<tyxString>& customers, tyxString& error)
{
    ReadOnlyCursor cursor;
    // DISTINCT removes repeats within this table; the search in the loop below removes customers
    // already found in an earlier one. The parameters follow the placeholders of namesUnit:
    // product, then serial number.
    if (!cursor.execute(db->getNativeConnection(), db->getDatabaseType(),
                        u"SELECT DISTINCT CustomerID FROM " + table + namesUnit, {part.ProductID, part.SerialNumber})) {
        error = cursor.getLastError();
        if (error.isEmpty())
            error = lastDatabaseError(u"Error deleting the part");
        return false;
    }
    while (cursor.next()) {
        const tyxString customer = cursor.getFieldValueAt(0);
        if (!customer.isEmpty() && std::find(customers.begin(), customers.end(), customer) == customers.end())
            customers.push_back(customer);
    }
    return true;
}

} // namespace

int Record::renameSerial(const tyxString& partId, const tyxString& newSerial, tyxString& error)
{
    IDatabase* db = database();
    RecordTransaction transaction(db);
    if (!db || !transaction.isOpen()) {
        error = lastDatabaseError(u"Error saving the part");
        return 0;
    }
    ProductPartRecord part;
    if (part.findByUid(partId) != 1) {
        error = partNotFound();
        return 0;
    }
    // Kept before the field is overwritten: the other tables still hold the old serial number and
    // are matched by it.
    const tyxString oldSerial = part.SerialNumber;
    part.SerialNumber = newSerial;
    // Going through save applies the duplicate checks before another table is touched. When only
    // the letter case changes, as from ab1 to AB1, the lookups find the unit itself and do not
    // refuse it.
    if (part.save(error) != 1) {
        if (error.isEmpty())
            error = lastDatabaseError(u"Error saving the part");
        return 0;
    }
    // The consignment row follows too: the unit's IsConsignment stands for it.
    for (const char16_t* table : {u"OrderDetail", u"Returns", u"OrderFullfilment", u"Consignment"}) {
        // The new serial number fills the SET; the product and the old serial number fill the
        // condition, in that order.
        if (!db->executeSql(u"UPDATE " + tyxString(table) + u" SET SerialNumber = ?" + namesUnit,
                            {newSerial, part.ProductID, oldSerial})) {
            error = lastDatabaseError(u"Error saving the part");
            return 0;
        }
    }
    return transaction.commit(error) ? 1 : 0;
}

int Record::removeWithSales(const tyxString& partId, std::vector<tyxString>& customers, tyxString& error)
{
    IDatabase* db = database();
    RecordTransaction transaction(db);
    if (!db || !transaction.isOpen()) {
        error = lastDatabaseError(u"Error deleting the part");
        return 0;
    }
    ProductPartRecord part;
    if (part.findByUid(partId) != 1) {
        error = partNotFound();
        return 0;
    }
    if (deactivate(partId) != 1) {
        error = lastDatabaseError(u"Error deleting the part");
        return 0;
    }
    // Collected before the deletes, which take away the rows that name the customers, and in a
    // local list, so that a failure leaves the caller's list as it was.
    std::vector<tyxString> found;
    for (const char16_t* table : {u"OrderDetail", u"Returns", u"OrderFullfilment"})
        if (!addCustomers(db, table, part, found, error))
            return 0;
    const SqlParameters unit{part.ProductID, part.SerialNumber};
    // The add-ons go first, since their subquery finds them through the order lines that the next
    // statement deletes. Each statement contains namesUnit once, so the same two parameters serve
    // them all.
    const tyxString statements[] = {
        u"DELETE FROM OrderDetailAddOn WHERE OrderDetailID IN (SELECT tyxuid FROM OrderDetail" + namesUnit + u")",
        u"DELETE FROM OrderDetail" + namesUnit,
        u"DELETE FROM Returns" + namesUnit,
        u"DELETE FROM OrderFullfilment" + namesUnit,
    };
    for (const tyxString& statement : statements) {
        if (!db->executeSql(statement, unit)) {
            error = lastDatabaseError(u"Error deleting the part");
            return 0;
        }
    }
    if (!transaction.commit(error))
        return 0;
    // Reached only after the commit. The caller's list may already hold customers, so each is
    // checked again: with A in the list and A and B found, only B is added.
    for (tyxString& customer : found)
        if (std::find(customers.begin(), customers.end(), customer) == customers.end())
            customers.push_back(std::move(customer));
    return 1;
}

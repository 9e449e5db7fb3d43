/*
 * Stores catalogue products and moves their stock. A save checks the required texts and the SKU
 * before it writes the row, while a change of SKU or stock on a stored product goes straight to
 * SQL by key. Stock movements of other records enter through adjustProductStock, which filters out
 * the empty cases and hands over to adjustInventory; there the serial number decides whether a
 * unit's flag or the product's count changes.
 */
#include "app/records/ProductRecord.h"

#include "app/records/ProductPartRecord.h"

using Record = ProductRecord;

const Record::Schema& Record::schema()
{
    // The write modes of two columns matter. As an ordinary column, CurrentInventory would let a
    // product loaded at 10 and saved after a sale of 2 put the count back from 8 to 10; SortOrder
    // would undo a rearrangement in the same way.
    static const Schema table{u"Product",
                              {
                                  text(u"Sku", 40, &Record::Sku),
                                  flag(u"IsSerialized", 1, &Record::IsSerialized),
                                  text(u"ImportedProductID", 40, &Record::ImportedProductID),
                                  text(u"CategoryID", 40, &Record::CategoryID),
                                  text(u"DepartmentID", 40, &Record::DepartmentID),
                                  flag(u"IsServiceProduct", 1, &Record::IsServiceProduct),
                                  flag(u"IsRentalProduct", 1, &Record::IsRentalProduct),
                                  flag(u"IsCombo", 1, &Record::IsCombo),
                                  amount(u"CommissionRate", &Record::CommissionRate),
                                  flag(u"IsTaxExempt", 1, &Record::IsTaxExempt),
                                  flag(u"VATIncluded", 1, &Record::VATIncluded),
                                  amount(u"VATAmount", &Record::VATAmount),
                                  amount(u"ProductCost", &Record::ProductCost),
                                  amount(u"Price", &Record::Price),
                                  amount(u"WholesalePrice", &Record::WholesalePrice),
                                  amount(u"ReturnPrice", &Record::ReturnPrice),
                                  amount(u"InitialInventory", &Record::InitialInventory),
                                  amount(u"CurrentInventory", &Record::CurrentInventory, ColumnWrite::OnInsert),
                                  amount(u"MinimumInventory", &Record::MinimumInventory),
                                  amount(u"MaximumInventory", &Record::MaximumInventory),
                                  amount(u"ReorderLevel", &Record::ReorderLevel),
                                  text(u"Name", 50, &Record::Name),
                                  text(u"ManufacturerSku", 30, &Record::ManufacturerSku),
                                  text(u"Size", 10, &Record::Size),
                                  text(u"Color", 20, &Record::Color),
                                  text(u"Make", 20, &Record::Make),
                                  text(u"Weight", 20, &Record::Weight),
                                  text(u"Style", 20, &Record::Style),
                                  text(u"ReleaseDate", 10, &Record::ReleaseDate),
                                  color(u"BackgroundColor", 15, &Record::BackgroundColor),
                                  color(u"ForegroundColor", 15, &Record::ForegroundColor),
                                  text(u"ProductAddOn", 40, &Record::ProductAddOn),
                                  text(u"Picture", 40, &Record::Picture),
                                  flag(u"IsConsignment", 1, &Record::IsConsignment),
                                  whole(u"SortOrder", &Record::SortOrder, ColumnWrite::Never),
                                  whole(u"RentalDurationLength", &Record::RentalDurationLength),
                                  text(u"RentalDurationPeriod", 10, &Record::RentalDurationPeriod),
                              },
                              {u"Name", u"Sku", u"CategoryID", u"DepartmentID", u"SortOrder", u"ImportedProductID"},
                              {u"Sku", u"ImportedProductID", u"Name"}};
    return table;
}

void Record::afterLoad()
{
    // A stored 150 becomes 0 in memory, and since CommissionRate is an ordinary column, the next
    // save writes that 0 to the row.
    keepPercent(CommissionRate);
}

int Record::save(tyxString& error)
{
    // The required texts are tested before the lookups, so an empty SKU is never searched for; the
    // first one missing decides the message.
    if (!requireText(Sku, u"Sku is not set", error))
        return 0;
    if (!requireText(Name, u"Product name is not set", error))
        return 0;
    if (!requireText(CategoryID, u"Category is not set", error))
        return 0;
    ProductRecord other;
    // A stored product finds itself by its own SKU; only a row with a different key is a conflict.
    if (other.findBySku(Sku) && !sameRow(other.tyxuid, tyxuid)) {
        error = u"This sku is already assigned to another product";
        return 0;
    }
    if (isDuplicateOfActiveRow({{u"Sku", Sku}, {u"Name", Name}}, error))
        return 0;
    return saveRow(error);
}

int Record::renameSku(const tyxString& productId, const tyxString& oldSku, const tyxString& newSku,
                      tyxString& error)
{
    if (productId.isEmpty()) {
        error = u"Product ID cannot be blank";
        return 0;
    }
    if (oldSku.isEmpty()) {
        error = u"Old Sku cannot be blank";
        return 0;
    }
    if (newSku.isEmpty()) {
        error = u"New Sku cannot be blank";
        return 0;
    }
    ProductRecord other;
    // The product may find itself here when only the letter case changes, say from ab-1 to AB-1.
    // That is allowed, because the key found equals productId.
    if (other.findBySku(newSku) && !other.tyxuid.equalsIgnoreCase(productId)) {
        error = u"This new sku is already assigned to another product";
        return 0;
    }
    IDatabase* db = database();
    if (!db)
        return 0;
    // The old SKU is part of the condition, so a product whose SKU was changed after the caller
    // read it is not overwritten. Sku is the one column set; the rest of the row stays as stored.
    if (db->executeSql(u"UPDATE " + getTableName() + u" SET Sku = ? WHERE Sku = ? AND tyxuid = ?",
                       {newSku, oldSku, productId}) != 1) {
        db->getLastError(error);
        return 0;
    }
    return 1;
}

int Record::adjustInventory(const tyxString& productId, const tyxString& serialNumber, int quantity,
                            tyxString& error)
{
    // Zero has no direction. Without this return a unit with a serial number would be marked in
    // stock, since the flag below is N only for a quantity under zero.
    if (quantity == 0)
        return 1;
    IDatabase* db = database();
    if (!db)
        return 0;
    // For a single unit just the sign counts: -1 stores N, while 1 and 3 both store Y. The product
    // key is matched as well, so the same serial number under another product keeps its flag.
    if (!serialNumber.isEmpty()) {
        // A unit refused its flag: the save fails and rolls back whole, so counting the
        // unit instead would only put a serialized product's count wrong.
        if (db->executeSql(u"UPDATE " + ProductPartRecord::getTableName() +
                               u" SET IsInStock = ? WHERE SerialNumber = ? AND ProductID = ?",
                           {quantity < 0 ? u"N" : u"Y", serialNumber, productId}) == 1)
            return 1;
        db->getLastError(error);
        return 0;
    }
    // The addition is done by the database on the stored value, so the caller needs no current
    // count and two movements close together both take effect. COALESCE lets a missing count start
    // from 0: NULL and 5 give 5, where NULL + 5 would stay NULL.
    if (db->executeSql(u"UPDATE " + getTableName() +
                           u" SET CurrentInventory = COALESCE(CurrentInventory, 0) + ? WHERE tyxuid = ?",
                       {SqlParameter::number(tyxString::fromInt(quantity)), productId}) != 1) {
        db->getLastError(error);
        return 0;
    }
    return 1;
}

int adjustProductStock(const tyxString& productId, const tyxString& serialNumber, int quantity)
{
    if (productId.isEmpty() || quantity == 0)
        return 1;
    // adjustInventory needs a place for the error text; this function passes on only its 1 or 0.
    tyxString ignored;
    return ProductRecord::adjustInventory(productId, serialNumber, quantity, ignored);
}

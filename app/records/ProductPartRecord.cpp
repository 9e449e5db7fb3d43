#include "app/records/ProductPartRecord.h"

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
                              {u"ProductID", u"SerialNumber"},
                              {u"ProductID", u"SerialNumber"}};
    return table;
}

int Record::clear()
{
    clearColumns();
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
    if (other.findBySerialNumber(SerialNumber) && !other.ProductID.equalsIgnoreCase(ProductID)) {
        error = u"This Serial Number is assigned to another product";
        return 0;
    }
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
    return db->executeSql(u"UPDATE " + getTableName() + u" SET IsInStock = ? WHERE ProductID = ? AND SerialNumber = ?",
                          {inStock ? u"Y" : u"N", productId, serialNumber});
}

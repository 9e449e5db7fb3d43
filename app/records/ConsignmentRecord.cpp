#include "app/records/ConsignmentRecord.h"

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
    const int found = SerialNumber.isEmpty() ? other.findByProductID(ProductID)
                                             : other.findByProductAndSerial(ProductID, SerialNumber);
    if (found && !sameRow(other.tyxuid, tyxuid)) {
        error = u"The specified Product is already on consignment";
        return 0;
    }
    return saveRow(error);
}

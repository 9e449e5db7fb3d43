#include "app/records/ProductRentalHistoryRecord.h"

using Record = ProductRentalHistoryRecord;

const Record::Schema& Record::schema()
{
    static const Schema table{u"ProductRentalHistory",
                              {
                                  text(u"SerialNumber", 40, &Record::SerialNumber),
                                  text(u"RentedByCustomerID", 40, &Record::RentedByCustomerID),
                                  text(u"RentalDateTime", 20, &Record::RentalDateTime),
                                  text(u"RentalReturnDateTime", 20, &Record::RentalReturnDateTime),
                                  amount(u"RentalLateFeeAmount", &Record::RentalLateFeeAmount),
                              },
                              {u"SerialNumber", u"RentedByCustomerID", u"RentalDateTime", u"RentalReturnDateTime"}};
    return table;
}

int Record::clear()
{
    clearColumns();
    return 1;
}

int Record::save(tyxString& error)
{
    if (SerialNumber.isEmpty()) {
        error = u"Serial Number is not set";
        return 0;
    }
    if (RentalDateTime.isEmpty()) {
        error = u"Rental DateTime is not set";
        return 0;
    }
    if (RentalReturnDateTime.isEmpty()) {
        error = u"Rental Return DateTime is not set";
        return 0;
    }
    return saveRow(error);
}

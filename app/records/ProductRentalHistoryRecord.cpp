/*
 * Stores a rental return as one row, refusing it until the serial number and both date-times are
 * filled in; the checks run in a fixed order and the base class writes only after all three pass.
 */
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

// Only these three fields are required: a return with an empty RentedByCustomerID or a late fee of
// 0 is still passed on to be written.
int Record::save(tyxString& error)
{
    if (!requireText(SerialNumber, u"Serial Number is not set", error))
        return 0;
    if (!requireText(RentalDateTime, u"Rental DateTime is not set", error))
        return 0;
    if (!requireText(RentalReturnDateTime, u"Rental Return DateTime is not set", error))
        return 0;
    return saveRow(error);
}

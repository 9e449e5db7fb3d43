/*
 * Describes the stored columns of the shipment history and saves one row at a time, provided that
 * it names a product.
 */
#include "app/records/OrderFullfilmentRecord.h"

#include "app/records/OrderRecordSupport.h"

const OrderFullfilmentRecord::Schema& OrderFullfilmentRecord::schema()
{
    using Record = OrderFullfilmentRecord;
    static const Schema table{u"OrderFullfilment",
                              {
                                  text(u"CustomerID", 40, &Record::CustomerID),
                                  text(u"EmployeeID", 40, &Record::EmployeeID),
                                  text(u"OrderID", 40, &Record::OrderID),
                                  text(u"ProductID", 40, &Record::ProductID),
                                  text(u"SerialNumber", 40, &Record::SerialNumber),
                                  amount(u"Quantity", &Record::Quantity),
                              },
                              {u"CustomerID", u"OrderID", u"ProductID", u"SerialNumber"}};
    return table;
}

// The product check comes first, so a refused row keeps the EmployeeID it had. After it the stamp
// replaces whatever EmployeeID the caller set, also when a stored row is saved again, unlike a
// payment, which keeps its first cashier.
int OrderFullfilmentRecord::save(tyxString& error)
{
    if (!requireText(ProductID, u"Product ID is not set", error))
        return 0;
    EmployeeID = orderrecords::currentEmployeeId();
    return saveRow(error);
}

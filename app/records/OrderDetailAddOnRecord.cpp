/*
 * Maps the add-ons of order lines onto their table and lists those of a whole order. Each row
 * carries both its line's and its order's key, so the list needs no join through the order lines.
 */
#include "app/records/OrderDetailAddOnRecord.h"

const OrderDetailAddOnRecord::Schema& OrderDetailAddOnRecord::schema()
{
    using Record = OrderDetailAddOnRecord;
    static const Schema table{u"OrderDetailAddOn",
                              {
                                  text(u"OrderID", 40, &Record::OrderID),
                                  text(u"OrderDetailID", 40, &Record::OrderDetailID),
                                  text(u"Description", 60, &Record::Description),
                                  amount(u"Price", &Record::Price),
                              },
                              {u"OrderDetailID", u"OrderID"},
                              {u"OrderID"}};
    return table;
}

bool OrderDetailAddOnRecord::listForOrder(const tyxString& orderId, std::vector<OrderDetailAddOnRecord>& out)
{
    // Passing NativeID as the sort column gives the add-ons a steady order from one call to the
    // next.
    return listWhere({{u"OrderID", orderId}}, out, u"NativeID");
}


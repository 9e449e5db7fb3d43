#include "app/records/GasStationStorePurchaseRecord.h"

using Record = GasStationStorePurchaseRecord;

const Record::Schema& Record::schema()
{
    static const Schema table{u"GasStationStorePurchase",
                              {
                                  text(u"SupplierID", 40, &Record::SupplierID),
                                  text(u"InvoiceNo", 20, &Record::InvoiceNo),
                                  text(u"InvoiceDate", 10, &Record::InvoiceDate),
                                  text(u"ProductID", 40, &Record::ProductID),
                                  amount(u"Quantity", &Record::Quantity),
                                  amount(u"Amount", &Record::Amount),
                              },
                              // The home sums a day's purchases among years of them.
                              {u"SupplierID", u"InvoiceNo", u"ProductID", u"InvoiceDate"},
                              {},
                              // An invoice is opened, checked and rewritten by its vendor and number.
                              {{u"SupplierID", u"InvoiceNo"}}};
    return table;
}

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
                              {u"SupplierID", u"InvoiceNo", u"ProductID"}};
    return table;
}

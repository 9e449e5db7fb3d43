/*
 * Ties a store sale's product, day, amount and quantity to their GasStationStoreSale columns, and
 * names product and day as the columns to index.
 */
#include "app/records/GasStationStoreSaleRecord.h"

using Record = GasStationStoreSaleRecord;

const Record::Schema& Record::schema()
{
    // A function-local static: the first call builds it, later calls return the same object.
    static const Schema table{u"GasStationStoreSale",
                              {
                                  text(u"ProductID", 40, &Record::ProductID),
                                  text(u"EntryDate", 10, &Record::EntryDate),
                                  amount(u"Amount", &Record::Amount),
                                  amount(u"Quantity", &Record::Quantity),
                              },
                              {u"ProductID", u"EntryDate"}};
    return table;
}

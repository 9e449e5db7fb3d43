#include "app/records/QuoteDetailAddOnRecord.h"

tyxString QuoteDetailAddOnRecord::getTableName() { return tyxString(schema().table); }

const RecordSchema<OrderDetailAddOnRecord>& QuoteDetailAddOnRecord::schema()
{
    // The columns as the order's add-on table declares them. A quote's add-ons are read
    // and deleted by the quote's key, which without an index scans every quote's add-ons.
    static const RecordSchema<OrderDetailAddOnRecord> table{
        u"QuoteDetailAddOn", OrderDetailAddOnRecord::schema().columns, {u"OrderID"}, {u"OrderID"}};
    return table;
}

int QuoteDetailAddOnRecord::createTable(IDatabase* database)
{
    return OrderDetailAddOnRecord::createTable(database, schema());
}

#include "app/records/QuoteDetailAddOnRecord.h"

tyxString QuoteDetailAddOnRecord::getTableName() { return tyxString(schema().table); }

const RecordSchema<OrderDetailAddOnRecord>& QuoteDetailAddOnRecord::schema()
{
    // The columns as the order's add-on table declares them; no index of its own.
    static const RecordSchema<OrderDetailAddOnRecord> table{
        u"QuoteDetailAddOn", OrderDetailAddOnRecord::schema().columns, {}};
    return table;
}

int QuoteDetailAddOnRecord::createTable(IDatabase* database)
{
    return OrderDetailAddOnRecord::createTable(database, schema());
}

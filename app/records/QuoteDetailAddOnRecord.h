#pragma once
#include "app/records/OrderDetailAddOnRecord.h"

class IDatabase;

// The add-on rows of quote lines ("QuoteDetailAddOn"): the order add-on's four columns
// under a table of their own. OrderID and OrderDetailID hold the quote's and the quote
// line's keys; the rows load into OrderDetailAddOnRecord values.
class QuoteDetailAddOnRecord {
public:
    static tyxString getTableName();
    static const RecordSchema<OrderDetailAddOnRecord>& schema();
    // Safe to run on a database that has the table; returns 1.
    static int createTable(IDatabase* database);
};

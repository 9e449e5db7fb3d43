#include "app/records/OrderDetailAddOnRecord.h"

#include "app/records/OrderRecordSupport.h"
#include "framework/database/IDatabase.h"

using namespace orderrecords;

int OrderDetailAddOnRecord::createTable(IDatabase* database)
{
    return orderrecords::createTable(database, getTableName(),
                                     {{u"OrderID", u"varchar", 40},
                                      {u"OrderDetailID", u"varchar", 40},
                                      {u"Description", u"varchar", 60},
                                      {u"Price", u"decimal", 0}},
                                     {u"OrderDetailID"});
}

int OrderDetailAddOnRecord::load(int handle)
{
    const RowReader row(database(), handle);
    tyxuid = row.text(u"tyxuid");
    NativeID = row.text(u"NativeID");
    OrderID = row.text(u"OrderID");
    OrderDetailID = row.text(u"OrderDetailID");
    Description = row.text(u"Description");
    Price = row.number(u"Price");
    return 1;
}

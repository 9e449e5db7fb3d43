#include "app/records/OrderFullfilmentRecord.h"

#include "app/records/OrderRecordSupport.h"
#include "framework/database/IDatabase.h"

using namespace orderrecords;

int OrderFullfilmentRecord::createTable(IDatabase* database)
{
    return orderrecords::createTable(database, getTableName(),
                                     {{u"CustomerID", u"varchar", 40},
                                      {u"EmployeeID", u"varchar", 40},
                                      {u"OrderID", u"varchar", 40},
                                      {u"ProductID", u"varchar", 40},
                                      {u"SerialNumber", u"varchar", 40},
                                      {u"Quantity", u"decimal", 0}},
                                     {u"CustomerID", u"OrderID", u"ProductID", u"SerialNumber"});
}

int OrderFullfilmentRecord::clear()
{
    *this = OrderFullfilmentRecord();
    return 1;
}

int OrderFullfilmentRecord::save(tyxString& error)
{
    if (ProductID.isEmpty()) {
        error = u"Product ID is not set";
        return 0;
    }
    IDatabase* db = database();
    Recordset row(db);
    if (!row.isValid())
        return 0;
    if (tyxuid.isEmpty()) {
        if (!row.openNew(getTableName()) || !db->RecordsetAddNew(row.handle()))
            return 0;
    } else if (!row.findWhere(getTableName(), {{u"tyxuid", tyxuid}})) {
        return 0;
    }
    row.set(u"CustomerID", CustomerID);
    row.set(u"EmployeeID", currentEmployeeId());
    row.set(u"OrderID", OrderID);
    row.set(u"ProductID", ProductID);
    row.set(u"SerialNumber", SerialNumber);
    row.setAmount(u"Quantity", Quantity);
    tyxString key, number;
    if (!db->RecordsetUpdate(row.handle(), key, number)) {
        db->getLastError(error);
        return 0;
    }
    tyxuid = key;
    NativeID = number;
    return 1;
}

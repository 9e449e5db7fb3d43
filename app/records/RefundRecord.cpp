#include "app/records/RefundRecord.h"

#include "app/records/OrderRecord.h"
#include "app/records/OrderRecordSupport.h"
#include "framework/database/IDatabase.h"

using namespace orderrecords;

namespace {

void writeRow(Recordset& row, const RefundRecord& record)
{
    if (!record.ReturnsBatchID.isEmpty())
        row.set(u"ReturnsBatchID", record.ReturnsBatchID);
    row.set(u"CustomerID", record.CustomerID);
    row.set(u"EmployeeID", record.EmployeeID);
    row.set(u"OrderID", record.OrderID);
    row.set(u"RefundDate", record.RefundDate);
    row.set(u"PaymentType", record.PaymentType);
    row.setAmount(u"RefundAmount", record.RefundAmount);
    row.set(u"Note", record.Note);
}

} // namespace

RefundRecord::RefundRecord() { clear(); }

int RefundRecord::createTable(IDatabase* database)
{
    return orderrecords::createTable(database, getTableName(),
                                     {{u"CustomerID", u"varchar", 40},
                                      {u"EmployeeID", u"varchar", 40},
                                      {u"OrderID", u"varchar", 40},
                                      {u"ReturnsBatchID", u"varchar", 40},
                                      {u"Note", u"varchar", 80},
                                      {u"RefundDate", u"varchar", 10},
                                      {u"PaymentType", u"varchar", 40},
                                      {u"RefundAmount", u"decimal", 0}},
                                     {u"CustomerID", u"OrderID", u"ReturnsBatchID"});
}

int RefundRecord::clear()
{
    tyxuid = tyxString();
    NativeID = tyxString();
    ReturnsBatchID = tyxString();
    CustomerID = tyxString();
    EmployeeID = tyxString();
    OrderID = tyxString();
    RefundDate = today();
    PaymentType = tyxString();
    RefundAmount = 0;
    Note = tyxString();
    return 1;
}

int RefundRecord::load(int handle)
{
    clear();
    const RowReader row(database(), handle);
    tyxuid = row.text(u"tyxuid");
    NativeID = row.text(u"NativeID");
    ReturnsBatchID = row.text(u"ReturnsBatchID");
    CustomerID = row.text(u"CustomerID");
    EmployeeID = row.text(u"EmployeeID");
    OrderID = row.text(u"OrderID");
    RefundDate = row.text(u"RefundDate");
    PaymentType = row.text(u"PaymentType");
    RefundAmount = row.number(u"RefundAmount");
    Note = row.text(u"Note");
    return 1;
}

int RefundRecord::findByUid(const tyxString& key)
{
    clear();
    Recordset row(database());
    if (!row.findWhere(getTableName(), {{u"tyxuid", key}}))
        return 0;
    return load(row.handle());
}

int RefundRecord::save(tyxString& error)
{
    if (RefundDate.length() != 8) {
        error = u"Refund date is invalid";
        return 0;
    }
    if (!(RefundAmount > 0.01)) {
        error = u"Refund amount cannot be zero";
        return 0;
    }
    IDatabase* db = database();
    Recordset row(db);
    if (!row.isValid())
        return 0;
    tyxString key, number;
    if (tyxuid.isEmpty()) {
        if (!row.openNew(getTableName()) || !db->RecordsetAddNew(row.handle()))
            return 0;
        writeRow(row, *this);
        if (!db->RecordsetUpdate(row.handle(), key, number)) {
            db->getLastError(error);
            return 0;
        }
        tyxuid = key;
        NativeID = number;
        addToCustomerBalance(CustomerID, RefundAmount);
        return 1;
    }
    if (!row.findWhere(getTableName(), {{u"tyxuid", tyxuid}}))
        return 0;
    const tyxString oldCustomer = row.text(u"CustomerID");
    const double oldAmount = row.number(u"RefundAmount");
    writeRow(row, *this);
    if (!db->RecordsetUpdate(row.handle(), key, number)) {
        db->getLastError(error);
        return 0;
    }
    NativeID = number;
    addToCustomerBalance(oldCustomer, -oldAmount);
    addToCustomerBalance(CustomerID, RefundAmount);
    return 1;
}

int RefundRecord::remove(const tyxString& key)
{
    IDatabase* db = database();
    Transaction transaction(db);
    if (!transaction.isOpen())
        return 0;
    RefundRecord stored;
    const bool found = stored.findByUid(key) == 1;
    if (!db->executeSql(u"DELETE FROM Refund WHERE tyxuid = ?", {key}))
        return 0;
    if (found) {
        addToCustomerBalance(stored.CustomerID, -stored.RefundAmount);
        if (!stored.OrderID.isEmpty())
            OrderRecord::updateRefundsTotal(stored.OrderID);
    }
    tyxString error;
    return transaction.commit(error) ? 1 : 0;
}

int RefundRecord::listForOrder(const tyxString& orderId, std::vector<RefundRecord>& out)
{
    out.clear();
    Recordset rows(database());
    if (!rows.openWhere(getTableName(), {{u"OrderID", orderId}}))
        return 1;
    for (bool more = rows.first(); more; more = rows.next()) {
        RefundRecord refund;
        if (refund.load(rows.handle()))
            out.push_back(refund);
    }
    return 1;
}

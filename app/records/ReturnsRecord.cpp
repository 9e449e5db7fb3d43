#include "app/records/ReturnsRecord.h"

#include "app/records/OrderRecordSupport.h"
#include "framework/core/LineTaxes.h"
#include "framework/database/IDatabase.h"

using namespace orderrecords;

int ReturnsRecord::createTable(IDatabase* database)
{
    return orderrecords::createTable(database, getTableName(),
                                     {{u"CustomerID", u"varchar", 40},
                                      {u"EmployeeID", u"varchar", 40},
                                      {u"ProductID", u"varchar", 40},
                                      {u"SerialNumber", u"varchar", 40},
                                      {u"InvoiceItemID", u"varchar", 40},
                                      {u"ReturnsBatchID", u"varchar", 40},
                                      {u"Quantity", u"decimal", 0},
                                      {u"UnitPrice", u"decimal", 0},
                                      {u"AddOnsPricePerUnit", u"decimal", 0},
                                      {u"VATAmountPerUnit", u"decimal", 0},
                                      {u"Tax1Rate", u"decimal", 0},
                                      {u"Tax2Rate", u"decimal", 0},
                                      {u"Tax3Rate", u"decimal", 0},
                                      {u"DiscountRate", u"decimal", 0},
                                      {u"IsTaxExempt", u"varchar", 1},
                                      {u"VATIncluded", u"varchar", 1}},
                                     {u"CustomerID", u"EmployeeID", u"ProductID", u"SerialNumber", u"InvoiceItemID",
                                      u"ReturnsBatchID"});
}

int ReturnsRecord::clear()
{
    *this = ReturnsRecord();
    return 1;
}

namespace {

void readRow(const RowReader& row, ReturnsRecord& record)
{
    record.clear();
    record.tyxuid = row.text(u"tyxuid");
    record.NativeID = row.text(u"NativeID");
    record.CustomerID = row.text(u"CustomerID");
    record.EmployeeID = row.text(u"EmployeeID");
    record.ProductID = row.text(u"ProductID");
    record.SerialNumber = row.text(u"SerialNumber");
    record.InvoiceItemID = row.text(u"InvoiceItemID");
    record.ReturnsBatchID = row.text(u"ReturnsBatchID");
    record.Quantity = row.number(u"Quantity");
    record.UnitPrice = row.number(u"UnitPrice");
    record.AddOnsPricePerUnit = row.number(u"AddOnsPricePerUnit");
    record.VATAmountPerUnit = row.number(u"VATAmountPerUnit");
    record.Tax1Rate = row.number(u"Tax1Rate");
    record.Tax2Rate = row.number(u"Tax2Rate");
    record.Tax3Rate = row.number(u"Tax3Rate");
    record.DiscountRate = row.number(u"DiscountRate");
    record.IsTaxExempt = row.flag(u"IsTaxExempt") ? 1 : 0;
    record.VATIncluded = row.flag(u"VATIncluded") ? 1 : 0;
    if (record.DiscountRate < 0 || record.DiscountRate > 100)
        record.DiscountRate = 0;
}

void writeRow(Recordset& row, const ReturnsRecord& record)
{
    row.set(u"CustomerID", record.CustomerID);
    row.set(u"EmployeeID", currentEmployeeId());
    row.set(u"ProductID", record.ProductID);
    row.set(u"SerialNumber", record.SerialNumber);
    row.set(u"InvoiceItemID", record.InvoiceItemID);
    if (!record.ReturnsBatchID.isEmpty())
        row.set(u"ReturnsBatchID", record.ReturnsBatchID);
    row.setAmount(u"Quantity", record.Quantity);
    row.setAmount(u"UnitPrice", record.UnitPrice);
    row.setAmount(u"AddOnsPricePerUnit", record.AddOnsPricePerUnit);
    row.setAmount(u"VATAmountPerUnit", record.VATAmountPerUnit);
    row.setAmount(u"Tax1Rate", record.Tax1Rate);
    row.setAmount(u"Tax2Rate", record.Tax2Rate);
    row.setAmount(u"Tax3Rate", record.Tax3Rate);
    row.setAmount(u"DiscountRate", record.DiscountRate);
    row.setFlag(u"IsTaxExempt", record.IsTaxExempt != 0);
    row.setFlag(u"VATIncluded", record.VATIncluded != 0);
}

} // namespace

int ReturnsRecord::load(int handle)
{
    RowReader row(database(), handle);
    readRow(row, *this);
    return 1;
}

int ReturnsRecord::findByUid(const tyxString& key)
{
    clear();
    Recordset row(database());
    if (!row.findWhere(getTableName(), {{u"tyxuid", key}}))
        return 0;
    return load(row.handle());
}

double ReturnsRecord::computeValue() const
{
    const double addOns = Quantity * AddOnsPricePerUnit;
    double total = 0;
    computeLineTotal(Quantity, UnitPrice, addOns, IsTaxExempt, VATIncluded, VATAmountPerUnit, Tax1Rate, Tax2Rate,
                     Tax3Rate, DiscountRate, total);
    return total + addOns;
}

int ReturnsRecord::save(tyxString& error)
{
    if (ProductID.isEmpty()) {
        error = u"Product ID is not set";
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
    } else {
        if (!row.findWhere(getTableName(), {{u"tyxuid", tyxuid}}))
            return 0;
        ReturnsRecord old;
        readRow(row.reader(), old);
        writeRow(row, *this);
        if (!db->RecordsetUpdate(row.handle(), key, number)) {
            db->getLastError(error);
            return 0;
        }
        NativeID = number;
        // The take-back follows the stored row, so a return moved to another customer
        // gives the first one's credit back.
        addToCustomerBalance(old.CustomerID, old.computeValue());
        adjustProductStock(old.ProductID, old.SerialNumber, -wholeQuantity(old.Quantity));
    }
    addToCustomerBalance(CustomerID, -computeValue());
    adjustProductStock(ProductID, SerialNumber, wholeQuantity(Quantity));
    if (!SerialNumber.isEmpty())
        markUnitReturned(ProductID, SerialNumber);
    return 1;
}

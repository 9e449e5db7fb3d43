#include "app/records/OrderDetailRecord.h"

#include "app/records/OrderRecordSupport.h"
#include "app/records/ProductRecord.h"
#include "app/records/ReturnsRecord.h"
#include "app/records/TaxRateRecord.h"
#include "framework/core/LineTaxes.h"
#include "framework/database/IDatabase.h"

using namespace orderrecords;

int OrderDetailRecord::createTable(IDatabase* database)
{
    return orderrecords::createTable(database, getTableName(),
                                     {{u"CustomerID", u"varchar", 40},
                                      {u"EmployeeID", u"varchar", 40},
                                      {u"OrderID", u"varchar", 40},
                                      {u"ProductID", u"varchar", 40},
                                      {u"Sku", u"varchar", 40},
                                      {u"SerialNumber", u"varchar", 30},
                                      {u"CategoryID", u"varchar", 40},
                                      {u"Name", u"varchar", 60},
                                      {u"OrderQuantity", u"decimal", 0},
                                      {u"ShippedQuantity", u"decimal", 0},
                                      {u"ReturnedQuantity", u"decimal", 0},
                                      {u"FullfilledQuantity", u"decimal", 0},
                                      {u"OrderQuantityPrintedToKitchen", u"decimal", 0},
                                      {u"UnitPrice", u"decimal", 0},
                                      {u"AddOnsPricePerUnit", u"decimal", 0},
                                      {u"VATAmountPerUnit", u"decimal", 0},
                                      {u"Tax1Amount", u"decimal", 0},
                                      {u"Tax1Rate", u"decimal", 0},
                                      {u"Tax2Amount", u"decimal", 0},
                                      {u"Tax2Rate", u"decimal", 0},
                                      {u"Tax3Amount", u"decimal", 0},
                                      {u"Tax3Rate", u"decimal", 0},
                                      {u"DiscountRate", u"decimal", 0},
                                      {u"SeatOrCheckNo", u"varchar", 10},
                                      {u"IsTaxExempt", u"varchar", 1},
                                      {u"VATIncluded", u"varchar", 1},
                                      {u"ProductCost", u"decimal", 0},
                                      {u"CommissionAmount", u"decimal", 0},
                                      {u"RentalStartDateTime", u"varchar", 20}},
                                     {u"OrderID", u"ProductID", u"Sku", u"SerialNumber", u"Name"});
}

int OrderDetailRecord::load(int handle)
{
    const RowReader row(database(), handle);
    tyxuid = row.text(u"tyxuid");
    NativeID = row.text(u"NativeID");
    CustomerID = row.text(u"CustomerID");
    EmployeeID = row.text(u"EmployeeID");
    OrderID = row.text(u"OrderID");
    ProductID = row.text(u"ProductID");
    Sku = row.text(u"Sku");
    SerialNumber = row.text(u"SerialNumber");
    CategoryID = row.text(u"CategoryID");
    Name = row.text(u"Name");
    OrderQuantity = row.number(u"OrderQuantity");
    ShippedQuantity = row.number(u"ShippedQuantity");
    ReturnedQuantity = row.number(u"ReturnedQuantity");
    FullfilledQuantity = row.number(u"FullfilledQuantity");
    OrderQuantityPrintedToKitchen = row.number(u"OrderQuantityPrintedToKitchen");
    UnitPrice = row.number(u"UnitPrice");
    AddOnsPricePerUnit = row.number(u"AddOnsPricePerUnit");
    VATAmountPerUnit = row.number(u"VATAmountPerUnit");
    Tax1Rate = row.number(u"Tax1Rate");
    Tax2Rate = row.number(u"Tax2Rate");
    Tax3Rate = row.number(u"Tax3Rate");
    Tax1Amount = row.number(u"Tax1Amount");
    Tax2Amount = row.number(u"Tax2Amount");
    Tax3Amount = row.number(u"Tax3Amount");
    DiscountRate = row.number(u"DiscountRate");
    ProductCost = row.number(u"ProductCost");
    CommissionAmount = row.number(u"CommissionAmount");
    SeatOrCheckNo = row.text(u"SeatOrCheckNo");
    IsTaxExempt = row.flag(u"IsTaxExempt") ? 1 : 0;
    VATIncluded = row.flag(u"VATIncluded") ? 1 : 0;
    RentalStartDateTime = row.text(u"RentalStartDateTime");
    if (DiscountRate < 0 || DiscountRate > 100)
        DiscountRate = 0;
    return 1;
}

int OrderDetailRecord::findByUid(const tyxString& key)
{
    Recordset row(database());
    if (!row.findWhere(getTableName(), {{u"tyxuid", key}}))
        return 0;
    OrderDetailRecord loaded;
    loaded.load(row.handle());
    *this = loaded;
    return 1;
}

int OrderDetailRecord::computeAmounts(double discountRate, double& tax1, double& tax2, double& tax3,
                                      double& discount) const
{
    computeLineTaxes(OrderQuantity, UnitPrice, OrderQuantity * AddOnsPricePerUnit, IsTaxExempt, VATIncluded,
                     VATAmountPerUnit, Tax1Rate, Tax2Rate, Tax3Rate, discountRate, tax1, tax2, tax3, discount);
    return 1;
}

double OrderDetailRecord::computeLineAmount() const
{
    const double addOnAmount = OrderQuantity * AddOnsPricePerUnit;
    if (OrderQuantity * UnitPrice + addOnAmount <= 0)
        return 0;
    double total = 0;
    computeLineTotal(OrderQuantity, UnitPrice, addOnAmount, IsTaxExempt, VATIncluded, VATAmountPerUnit, Tax1Rate,
                     Tax2Rate, Tax3Rate, DiscountRate, total);
    return total + addOnAmount;
}

OrderDetailRecord& OrderDetailRecord::assign(const OrderDetailRecord& other)
{
    *this = other;
    return *this;
}

int OrderDetailRecord::addReturnedQuantity(const tyxString& lineKey, const tyxString& batchId, long quantity,
                                           tyxString& error)
{
    if (quantity <= 0)
        return 0;
    OrderDetailRecord line;
    if (!line.findByUid(lineKey)) {
        error = u"Error loading order item for id " + lineKey;
        return 0;
    }
    const long returnable = wholeQuantity(line.OrderQuantity) - wholeQuantity(line.ReturnedQuantity);
    if (quantity > returnable) {
        error = u"Returned quantity cannot exceed the quantity sold and not yet returned";
        return 0;
    }
    ReturnsRecord item;
    item.ReturnsBatchID = batchId;
    item.CustomerID = line.CustomerID;
    item.EmployeeID = currentEmployeeId();
    item.ProductID = line.ProductID;
    item.SerialNumber = line.SerialNumber;
    item.InvoiceItemID = line.tyxuid;
    item.Quantity = static_cast<double>(quantity);
    item.UnitPrice = line.UnitPrice;
    item.AddOnsPricePerUnit = line.AddOnsPricePerUnit;
    item.VATAmountPerUnit = line.VATAmountPerUnit;
    item.Tax1Rate = line.Tax1Rate;
    item.Tax2Rate = line.Tax2Rate;
    item.Tax3Rate = line.Tax3Rate;
    item.DiscountRate = line.DiscountRate;
    item.IsTaxExempt = line.IsTaxExempt;
    item.VATIncluded = line.VATIncluded;

    IDatabase* db = database();
    Transaction transaction(db);
    if (!transaction.isOpen()) {
        error = u"Error saving the returned item";
        return 0;
    }
    if (!item.save(error)) {
        if (error.isEmpty())
            db->getLastError(error);
        return 0;
    }
    if (!db->executeSql(u"UPDATE OrderDetail SET ReturnedQuantity = COALESCE(ReturnedQuantity, 0) + ? WHERE tyxuid = ?",
                        {SqlParameter::number(tyxString::fromLong(quantity)), lineKey})) {
        db->getLastError(error);
        return 0;
    }
    return transaction.commit(error) ? 1 : 0;
}

int OrderDetailRecord::setEmployee(const tyxString& lineKey, const tyxString& employeeId, tyxString& error)
{
    IDatabase* db = database();
    Recordset row(db);
    if (!row.findWhere(getTableName(), {{u"tyxuid", lineKey}}))
        return 0;
    row.set(u"EmployeeID", employeeId);
    tyxString key, number;
    if (!db->RecordsetUpdate(row.handle(), key, number)) {
        db->getLastError(error);
        return 0;
    }
    return 1;
}

void OrderDetailRecord::writeColumns(Recordset& row, bool isNewRow, double productCost) const
{
    row.set(u"CustomerID", CustomerID);
    row.set(u"EmployeeID", EmployeeID);
    row.set(u"OrderID", OrderID);
    row.set(u"ProductID", ProductID);
    row.set(u"Sku", Sku);
    row.set(u"SerialNumber", SerialNumber);
    row.set(u"Name", Name);
    row.setAmount(u"OrderQuantity", OrderQuantity);
    row.setAmount(u"ShippedQuantity", ShippedQuantity);
    if (isNewRow)
        row.setAmount(u"FullfilledQuantity", FullfilledQuantity);
    row.setAmount(u"OrderQuantityPrintedToKitchen", OrderQuantityPrintedToKitchen);
    row.setAmount(u"UnitPrice", UnitPrice);
    row.setAmount(u"AddOnsPricePerUnit", AddOnsPricePerUnit);
    row.setAmount(u"VATAmountPerUnit", VATAmountPerUnit);
    row.setAmount(u"Tax1Rate", Tax1Rate);
    row.setAmount(u"Tax2Rate", Tax2Rate);
    row.setAmount(u"Tax3Rate", Tax3Rate);
    row.setAmount(u"Tax1Amount", Tax1Amount);
    row.setAmount(u"Tax2Amount", Tax2Amount);
    row.setAmount(u"Tax3Amount", Tax3Amount);
    row.setAmount(u"DiscountRate", DiscountRate);
    row.set(u"SeatOrCheckNo", SeatOrCheckNo);
    row.set(u"CategoryID", CategoryID);
    row.setFlag(u"IsTaxExempt", IsTaxExempt != 0);
    row.setFlag(u"VATIncluded", VATIncluded != 0);
    row.set(u"RentalStartDateTime", RentalStartDateTime);
    row.setAmount(u"ProductCost", productCost);
    row.setAmount(u"CommissionAmount", CommissionAmount);
}

int OrderDetailRecord::setFromProduct(const ProductRecord& product, double quantity, double addOnsPricePerUnit,
                                      double discountRate)
{
    CategoryID = product.CategoryID;
    Sku = product.Sku;
    Name = product.Name;
    ProductID = product.tyxuid;
    SerialNumber = tyxString();
    RentalStartDateTime = tyxString();
    OrderQuantity = quantity;
    ShippedQuantity = quantity;
    ReturnedQuantity = 0;
    UnitPrice = product.Price;
    IsTaxExempt = product.IsTaxExempt ? 1 : 0;
    VATIncluded = product.VATIncluded ? 1 : 0;
    AddOnsPricePerUnit = addOnsPricePerUnit;
    DiscountRate = discountRate;
    VATAmountPerUnit = 0;
    Tax1Rate = Tax2Rate = Tax3Rate = 0;
    Tax1Amount = Tax2Amount = Tax3Amount = 0;
    ProductCost = 0;
    CommissionAmount = 0;
    if (!IsTaxExempt) {
        if (VATIncluded) {
            VATAmountPerUnit = product.VATAmount;
        } else {
            TaxRateRecord rates;
            if (rates.loadCurrent()) {
                Tax1Rate = rates.Tax1Rate.toDouble();
                Tax2Rate = rates.Tax2Rate.toDouble();
                Tax3Rate = rates.Tax3Rate.toDouble();
            }
        }
    }
    double discount = 0;
    computeAmounts(DiscountRate, Tax1Amount, Tax2Amount, Tax3Amount, discount);
    return 1;
}

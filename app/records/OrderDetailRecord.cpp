#include "app/records/OrderDetailRecord.h"

#include "app/records/OrderRecordSupport.h"
#include "app/records/ProductRecord.h"
#include "app/records/ReturnsRecord.h"
#include "app/records/TaxRateRecord.h"
#include "framework/core/LineTaxes.h"
#include "framework/database/IDatabase.h"

using namespace orderrecords;

const OrderDetailRecord::Schema& OrderDetailRecord::schema()
{
    using Record = OrderDetailRecord;
    static const Schema table{
        u"OrderDetail",
        {
            text(u"CustomerID", 40, &Record::CustomerID),
            text(u"EmployeeID", 40, &Record::EmployeeID),
            text(u"OrderID", 40, &Record::OrderID),
            text(u"ProductID", 40, &Record::ProductID),
            text(u"Sku", 40, &Record::Sku),
            text(u"SerialNumber", 30, &Record::SerialNumber),
            text(u"CategoryID", 40, &Record::CategoryID),
            text(u"Name", 60, &Record::Name),
            amount(u"OrderQuantity", &Record::OrderQuantity),
            amount(u"ShippedQuantity", &Record::ShippedQuantity),
            // Raised only by the returns screens, one addition inside the database.
            amount(u"ReturnedQuantity", &Record::ReturnedQuantity, ColumnWrite::Never),
            // Raised by the kitchen screen; an order save writes it for a new line only.
            amount(u"FullfilledQuantity", &Record::FullfilledQuantity, ColumnWrite::OnInsert),
            amount(u"OrderQuantityPrintedToKitchen", &Record::OrderQuantityPrintedToKitchen),
            amount(u"UnitPrice", &Record::UnitPrice),
            amount(u"AddOnsPricePerUnit", &Record::AddOnsPricePerUnit),
            amount(u"VATAmountPerUnit", &Record::VATAmountPerUnit),
            amount(u"Tax1Amount", &Record::Tax1Amount),
            amount(u"Tax1Rate", &Record::Tax1Rate),
            amount(u"Tax2Amount", &Record::Tax2Amount),
            amount(u"Tax2Rate", &Record::Tax2Rate),
            amount(u"Tax3Amount", &Record::Tax3Amount),
            amount(u"Tax3Rate", &Record::Tax3Rate),
            amount(u"DiscountRate", &Record::DiscountRate),
            text(u"SeatOrCheckNo", 10, &Record::SeatOrCheckNo),
            flagNumber(u"IsTaxExempt", 1, &Record::IsTaxExempt),
            flagNumber(u"VATIncluded", 1, &Record::VATIncluded),
            amount(u"ProductCost", &Record::ProductCost),
            amount(u"CommissionAmount", &Record::CommissionAmount),
            text(u"RentalStartDateTime", 20, &Record::RentalStartDateTime),
        },
        // CustomerID: one customer's account sums read only that customer's lines.
        {u"OrderID", u"ProductID", u"Sku", u"SerialNumber", u"Name", u"CustomerID"},
        {u"OrderID"},
        // The stock rebuild sums a product's shipped quantities from the index alone; the
        // sales cost base lists all lines, or one product's, newest update first.
        {{u"ProductID", u"ShippedQuantity"},
         {u"lastupdatedate", u"lastupdatetime", u"isactive"},
         {u"ProductID", u"lastupdatedate", u"lastupdatetime", u"isactive"},
         // The reports sum a period's lines joined to their orders: a year of lines reads
         // from this index alone, without a visit to each row (every column the sales, tax
         // and listing statements read or filter by).
         salesByDateIndex()}};
    return table;
}

const std::vector<const char16_t*>& OrderDetailRecord::salesByDateIndex()
{
    static const std::vector<const char16_t*> columns{
        u"lastupdatedate", u"OrderID",          u"OrderQuantity", u"UnitPrice",  u"AddOnsPricePerUnit",
        u"DiscountRate",   u"Tax1Amount",       u"Tax2Amount",    u"Tax3Amount", u"VATAmountPerUnit",
        u"ProductCost",    u"CommissionAmount", u"ProductID",     u"Name",       u"EmployeeID",
        u"CustomerID"};
    return columns;
}

int OrderDetailRecord::createReportIndexes(IDatabase* database)
{
    if (database == nullptr || database->getDatabaseType() != IDatabase::typeSqlite)
        return 1;
    // The date index before it held neither the add-ons the sales count nor the customer
    // they filter by, so every line was visited after all; it only slows each save now.
    database->executeSql(u"DROP INDEX IF EXISTS OrderDetail_lastupdatedate_OrderID_OrderQuantity_UnitPr_b180f9ff");
    // The sales by product of a long period walk their lines in product order from this
    // index alone, so the first products' sums come without summing every other product's
    // first. The names follow the columns the listing groups by.
    const int lines = database->executeSql(
        u"CREATE INDEX IF NOT EXISTS " + productSalesIndex() +
        u" ON OrderDetail(ProductID, Name, lastupdatedate, OrderID, OrderQuantity, UnitPrice, AddOnsPricePerUnit, "
        u"DiscountRate, Tax1Amount, Tax2Amount, Tax3Amount, ProductCost, CommissionAmount, CustomerID, EmployeeID)");
    // Walked in product order, the lines look their orders up in no order at all: each status
    // read from this small index rather than from the order's whole row.
    const int orders = database->executeSql(u"CREATE INDEX IF NOT EXISTS " + orderStatusIndex() +
                                            u" ON OrderHeader(tyxuid, OrderStatus)");
    return lines && orders ? 1 : 0;
}

tyxString OrderDetailRecord::productSalesIndex()
{
    return u"OrderDetail_salesByProduct";
}

tyxString OrderDetailRecord::orderStatusIndex()
{
    return u"OrderHeader_tyxuid_OrderStatus";
}

int OrderDetailRecord::createUnshippedIndex(IDatabase* database)
{
    if (database == nullptr || database->getDatabaseType() != IDatabase::typeSqlite)
        return 1;
    // A wholesale customer's lines still to ship are a few among years of shipped ones, and
    // their condition compares two columns, which no plain index serves: the home pages them
    // newest first from this one. SQLite wants the columns bare in its condition.
    return database->executeSql(u"CREATE INDEX IF NOT EXISTS OrderDetail_unshipped ON OrderDetail(CustomerID, "
                                u"updatedatetime) WHERE OrderQuantity > ShippedQuantity");
}

bool OrderDetailRecord::listForOrder(const tyxString& orderId, std::vector<OrderDetailRecord>& out)
{
    return listWhere({{u"OrderID", orderId}}, out, u"NativeID");
}

int OrderDetailRecord::clear()
{
    clearColumns();
    addOns.clear();
    return 1;
}

void OrderDetailRecord::afterLoad()
{
    keepPercent(DiscountRate);
}

int OrderDetailRecord::findByUid(const tyxString& key)
{
    OrderDetailRecord loaded;
    if (!loaded.findWhere({{u"tyxuid", key}}))
        return 0;
    *this = loaded;
    return 1;
}

int OrderDetailRecord::computeAmounts(double discountRate, double& tax1, double& tax2, double& tax3,
                                      double& discount) const
{
    double amount = 0;
    priceLine(OrderQuantity, UnitPrice, AddOnsPricePerUnit, IsTaxExempt, VATIncluded, VATAmountPerUnit, Tax1Rate,
              Tax2Rate, Tax3Rate, discountRate, amount, tax1, tax2, tax3, discount);
    return 1;
}

double OrderDetailRecord::computeLineAmount() const
{
    double amount = 0, tax1 = 0, tax2 = 0, tax3 = 0, discount = 0;
    priceLine(OrderQuantity, UnitPrice, AddOnsPricePerUnit, IsTaxExempt, VATIncluded, VATAmountPerUnit, Tax1Rate,
              Tax2Rate, Tax3Rate, DiscountRate, amount, tax1, tax2, tax3, discount);
    return amount + tax1 + tax2 + tax3 - discount;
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
    // The cost is the product's at the time of the save, not the line's as it was loaded.
    if (productCost != ProductCost) {
        OrderDetailRecord priced = *this;
        priced.ProductCost = productCost;
        priced.writeColumns(row, isNewRow, productCost);
        return;
    }
    tyxString ignored;
    writeColumnValues(database(), row.handle(), isNewRow, ignored);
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

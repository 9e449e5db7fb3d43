#include "app/records/PeriodTotals.h"

#include "app/records/AirtimePaymentRecord.h"
#include "app/records/CashierShiftRecord.h"
#include "app/records/DailyIncomeRecord.h"
#include "app/records/ExpenseRecord.h"
#include "app/records/FuelPurchaseRecord.h"
#include "app/records/FuelSaleRecord.h"
#include "app/records/GasStationStorePurchaseRecord.h"
#include "app/records/GasStationStoreSaleRecord.h"
#include "app/records/OrderDetailRecord.h"
#include "app/records/OrderPaymentRecord.h"
#include "app/records/OrderRecord.h"
#include "app/records/PriceAdjustmentRecord.h"
#include "app/records/RefundRecord.h"
#include "app/records/RepairOrderRecord.h"
#include "app/records/ReturnsRecord.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/ReadOnlyCursor.h"

namespace {

// The statement's WHERE part: the date range, then the two optional filters.
tyxString conditions(const char16_t* dateColumn, const char16_t* keyColumn, const tyxString& key,
                     const char16_t* employeeColumn, const tyxString& employeeKey, SqlParameters& parameters,
                     const tyxString& from, const tyxString& to)
{
    tyxString where = u" WHERE ";
    where += dateColumn;
    where += u">=? AND ";
    where += dateColumn;
    where += u"<=?";
    parameters.emplace_back(from);
    parameters.emplace_back(to);
    if (!key.isEmpty()) {
        where += u" AND ";
        where += keyColumn;
        where += u"=?";
        parameters.emplace_back(key);
    }
    if (employeeKey.toInt64() > 0) {
        where += u" AND ";
        where += employeeColumn;
        where += u"=?";
        parameters.emplace_back(employeeKey);
    }
    return where;
}

// Runs the statement; on each row calls visit. False with the reason in error.
template <class Visit>
bool runQuery(const tyxString& sql, const SqlParameters& parameters, tyxString& error, Visit visit)
{
    IDatabase* db = theApplication().getDatabase();
    if (db == nullptr) {
        error = u"No database is open.";
        return false;
    }
    ReadOnlyCursor cursor;
    if (!cursor.execute(db->getNativeConnection(), db->getDatabaseType(), sql, parameters)) {
        error = cursor.getLastError();
        return false;
    }
    while (cursor.next())
        visit(cursor);
    const bool failed = cursor.hasFailed();
    if (failed)
        error = cursor.getLastError();
    cursor.close();
    return !failed;
}

bool singleTotal(const tyxString& sql, const SqlParameters& parameters, const char16_t* alias, double& total,
                 tyxString& error)
{
    total = 0;
    double read = 0;
    const bool ok = runQuery(sql, parameters, error, [&](ReadOnlyCursor& cursor) {
        read = cursor.getFieldValue(alias).toDouble();
    });
    if (ok)
        total = read;
    return ok;
}

// sum(expression) AS alias over the table's rows of the range, with the optional key
// (length test) and employee (number test) filters and a fixed condition when given.
bool rangeTotal(const tyxString& table, const tyxString& expression, const char16_t* alias,
                const char16_t* dateColumn, const tyxString& from, const tyxString& to, const char16_t* keyColumn,
                const tyxString& key, const char16_t* employeeColumn, const tyxString& employeeKey, double& total,
                tyxString& error, const char16_t* fixedCondition = nullptr)
{
    total = 0;
    SqlParameters parameters;
    tyxString sql = u"SELECT sum(" + expression + u") AS " + alias + u" FROM " + table;
    sql += conditions(dateColumn, keyColumn, key, employeeColumn, employeeKey, parameters, from, to);
    if (fixedCondition != nullptr) {
        sql += u" AND ";
        sql += fixedCondition;
    }
    return singleTotal(sql, parameters, alias, total, error);
}

tyxString lineColumn(const char16_t* column) { return orderLineColumn(column); }

// What the order save charges for a line: quantity x (unit price + add-ons per unit), and
// nothing for a line of 0 or less; its discount is taken of that amount.
tyxString lineGross()
{
    return lineColumn(u"OrderQuantity") + u"*(" + lineColumn(u"UnitPrice") + u"+COALESCE(" +
           lineColumn(u"AddOnsPricePerUnit") + u",0))";
}
tyxString lineSales() { return u"CASE WHEN " + lineGross() + u">0 THEN " + lineGross() + u" ELSE 0 END"; }
tyxString lineDiscount()
{
    return u"(" + lineSales() + u")*COALESCE(" + lineColumn(u"DiscountRate") + u",0)/100.0";
}
// The unit-price amount the per-unit VAT is taken over, as before add-ons counted.
tyxString lineUnitSales() { return lineColumn(u"OrderQuantity") + u"*" + lineColumn(u"UnitPrice"); }
// A NULL tax amount counts as none; summed bare it would drop the line's other taxes,
// and in a line total the line's whole amount.
tyxString lineTax()
{
    tyxString tax;
    for (const char16_t* column : {u"Tax1Amount", u"Tax2Amount", u"Tax3Amount"}) {
        if (!tax.isEmpty())
            tax += u"+";
        tax += u"COALESCE(" + lineColumn(column) + u",0)";
    }
    return tax;
}

struct LineFigure {
    const char16_t* alias;
    tyxString expression;
    bool isMoney; // an amount the customer is charged, shown in cents
};

// The order-line figures in the order the statements select them.
std::vector<LineFigure> lineFigures()
{
    return {{u"SalesTotal", lineSales(), true},
            {u"DiscountTotal", lineDiscount(), true},
            {u"TaxTotal", lineTax(), true},
            {u"CostTotal", lineColumn(u"OrderQuantity") + u"*" + lineColumn(u"ProductCost"), false},
            {u"CommissionsTotal", lineColumn(u"CommissionAmount"), false}};
}

// The three order-line filters, each when its key is not empty.
void addLineFilters(tyxString& sql, SqlParameters& parameters, const tyxString& productId,
                    const tyxString& customerId, const tyxString& employeeId)
{
    const std::pair<const char16_t*, const tyxString*> filters[] = {
        {u"ProductID", &productId}, {u"CustomerID", &customerId}, {u"EmployeeID", &employeeId}};
    for (const auto& [column, key] : filters) {
        if (key->isEmpty())
            continue;
        sql += u" AND " + lineColumn(column) + u"=?";
        parameters.emplace_back(*key);
    }
}

// True on SQLite when the database holds the index (one whose schema was not made again
// may lack it). The name is the schema's own, so it is written in.
bool hasIndex(const tyxString& name)
{
    IDatabase* db = theApplication().getDatabase();
    if (db == nullptr || db->getDatabaseType() != IDatabase::typeSqlite)
        return false;
    std::int64_t found = 0;
    tyxString ignored;
    runQuery(u"SELECT count(*) AS Found FROM sqlite_master WHERE type='index' AND name='" + name + u"'", {}, ignored,
             [&](ReadOnlyCursor& cursor) { found = cursor.getFieldValue(u"Found").toInt64(); });
    return found > 0;
}

// The order lines' source with the period's test; with walkInOrder the dates written so
// that SQLite takes no index for them and walks the lines in the order the statement asks,
// each line's order read from the index of the orders' status: the planner would take the
// unique key's and read the whole row of each order, met in no order, for its status. (Named
// in every statement, that index would draw the planner from the date index to the walk of
// every line in order order, or in product order, a day's too.)
tyxString lineSource(const tyxString& from, const tyxString& to, SqlParameters& parameters, bool walkInOrder)
{
    const tyxString header = OrderRecord::getTableName();
    tyxString source = u" FROM " + OrderDetailRecord::getTableName() + u" LEFT OUTER JOIN " + header;
    if (walkInOrder)
        source += u" INDEXED BY " + OrderDetailRecord::orderStatusIndex();
    source += u" ON " + lineColumn(u"OrderID") + u"=" + header + u".tyxuid";
    // A line without its order has a NULL status, which fails the comparison too.
    source += u" WHERE " + header + u".OrderStatus<>'Voided'";
    const tyxString date = (walkInOrder ? u"+" : u"") + lineColumn(u"lastupdatedate");
    source += u" AND " + date + u">=? AND " + date + u"<=?";
    parameters.emplace_back(from);
    parameters.emplace_back(to);
    return source;
}

// Lines a period must hold before its sales by product are read in product order: below
// it the period's lines are summed and sorted sooner than the product index is walked to
// the products that have some.
constexpr int manyLines = 50000;

// True on SQLite when the product walk's two indexes are there and the period holds at
// least manyLines lines, counted no further.
bool walksProductIndex(const tyxString& from, const tyxString& to)
{
    if (!hasIndex(OrderDetailRecord::productSalesIndex()) || !hasIndex(OrderDetailRecord::orderStatusIndex()))
        return false;
    const tyxString sql = u"SELECT count(*) AS Lines FROM (SELECT 1 FROM " + OrderDetailRecord::getTableName() +
                          u" WHERE lastupdatedate>=? AND lastupdatedate<=? LIMIT " + tyxString::fromInt(manyLines) +
                          u")";
    std::int64_t lines = 0;
    tyxString ignored;
    runQuery(sql, {SqlParameter(from), SqlParameter(to)}, ignored,
             [&](ReadOnlyCursor& cursor) { lines = cursor.getFieldValue(u"Lines").toInt64(); });
    return lines >= manyLines;
}

// The listing of the lines, or with summed set one row per product.
ReportQuery salesListing(bool summed, const tyxString& from, const tyxString& to, const tyxString& productId,
                         const tyxString& customerId, const tyxString& employeeId)
{
    ReportQuery query;
    const tyxString product = lineColumn(u"ProductID");
    const tyxString name = lineColumn(u"Name");
    query.sql = u"SELECT " + product + u" AS ProductID," + name + u" AS Name";
    // Each row's amounts in cents, half away from zero as the order's own figures are, and
    // its total of the amounts shown, so the rows add up.
    const auto figure = [summed](const LineFigure& f) {
        const tyxString value = summed ? u"SUM(" + f.expression + u")" : u"(" + f.expression + u")";
        return f.isMoney ? u"ROUND(" + value + u",2)" : value;
    };
    const std::vector<LineFigure> figures = lineFigures();
    for (const LineFigure& f : figures) {
        if (tyxString(f.alias) == u"CostTotal")
            query.sql += u"," + figure(figures[0]) + u"-" + figure(figures[1]) + u"+" + figure(figures[2]) +
                         u" AS LineTotal";
        query.sql += u"," + figure(f) + u" AS " + f.alias;
    }
    // A long period's products come in product order straight from their index, so the
    // first page's sums are ready long before the last product's.
    const bool walkProducts = summed && productId.isEmpty() && walksProductIndex(from, to);
    query.sql += lineSource(from, to, query.parameters, walkProducts);
    addLineFilters(query.sql, query.parameters, productId, customerId, employeeId);
    if (summed)
        query.sql += u" GROUP BY " + product + u"," + name + u" ORDER BY " + product + u"," + name;
    return query;
}

} // namespace

bool getPaymentsByMethod(const tyxString& from, const tyxString& to, const tyxString& customerId,
                         const tyxString& employeeId, std::vector<tyxProperty>& out, tyxString& error)
{
    out.clear();
    SqlParameters parameters;
    tyxString sql = u"SELECT PaymentMethodName, sum(PaymentAmount) AS PaymentsTotal FROM ";
    sql += OrderPaymentRecord::getTableName();
    sql += conditions(u"PaymentDate", u"CustomerID", customerId, u"EmployeeID", employeeId, parameters, from, to);
    sql += u" GROUP BY PaymentMethodName";
    std::vector<tyxProperty> rows;
    const bool ok = runQuery(sql, parameters, error, [&](ReadOnlyCursor& cursor) {
        tyxProperty entry;
        entry.name = cursor.getFieldValue(u"PaymentMethodName");
        entry.doubleValue = cursor.getFieldValue(u"PaymentsTotal").toDouble();
        rows.push_back(entry);
    });
    if (ok)
        out = std::move(rows);
    return ok;
}

bool getRefundsTotal(const tyxString& from, const tyxString& to, const tyxString& customerId,
                     const tyxString& employeeId, double& total, tyxString& error)
{
    return rangeTotal(RefundRecord::getTableName(), u"RefundAmount", u"RefundsTotal", u"RefundDate", from, to,
                      u"CustomerID", customerId, u"EmployeeID", employeeId, total, error);
}

bool getExpensesTotal(const tyxString& from, const tyxString& to, const tyxString& paidToId,
                      const tyxString& paidById, double& total, tyxString& error)
{
    return rangeTotal(ExpenseRecord::getTableName(), u"PaymentAmount", u"ExpensesTotal", u"lastupdatedate", from, to,
                      u"PaidToID", paidToId, u"PaidByID", paidById, total, error);
}

tyxString orderLineColumn(const char16_t* column)
{
    return OrderDetailRecord::getTableName() + u"." + column;
}

tyxString orderLineVat()
{
    return lineColumn(u"VATAmountPerUnit") + u"*((" + lineUnitSales() + u")-((" + lineUnitSales() + u")*" +
           lineColumn(u"DiscountRate") + u"/100.0))";
}

tyxString orderLineSales() { return lineSales(); }

tyxString orderLineDiscount() { return lineDiscount(); }

tyxString orderLineSource(const tyxString& from, const tyxString& to, SqlParameters& parameters)
{
    return lineSource(from, to, parameters, false);
}

ReportQuery getSalesByProductQuery(const tyxString& from, const tyxString& to, const tyxString& productId,
                                   const tyxString& customerId, const tyxString& employeeId)
{
    return salesListing(false, from, to, productId, customerId, employeeId);
}

ReportQuery getSalesByProductSummaryQuery(const tyxString& from, const tyxString& to, const tyxString& productId,
                                          const tyxString& customerId, const tyxString& employeeId)
{
    return salesListing(true, from, to, productId, customerId, employeeId);
}

bool getSalesTotals(const tyxString& from, const tyxString& to, double& sales, double& returns, double& discount,
                    double& tax, double& cost, double& commissions, const tyxString& productId,
                    const tyxString& customerId, const tyxString& employeeId, tyxString& error)
{
    sales = returns = discount = tax = cost = commissions = 0;
    SqlParameters parameters;
    // Per order, as its save rounds its subtotal and its discount once to cents: the
    // figures then add up to the stored order totals.
    tyxString sql = u"SELECT ";
    const std::vector<LineFigure> figures = lineFigures();
    for (size_t i = 0; i < figures.size(); ++i) {
        if (i > 0)
            sql += u",";
        sql += u"sum(" + figures[i].expression + u") AS " + figures[i].alias;
    }
    sql += orderLineSource(from, to, parameters);
    addLineFilters(sql, parameters, productId, customerId, employeeId);
    sql += u" GROUP BY " + lineColumn(u"OrderID");
    std::vector<double> read(figures.size(), 0);
    // A row per order of the period: each figure read by its place, in the select's order.
    const bool ok = runQuery(sql, parameters, error, [&](ReadOnlyCursor& cursor) {
        for (size_t i = 0; i < figures.size(); ++i) {
            const double value = cursor.getFieldValueAt(static_cast<int>(i)).toDouble();
            read[i] += figures[i].isMoney ? roundToDecimals(value, 2) : value;
        }
    });
    // The whole store's returns, whatever the filters.
    double returned = 0;
    if (!ok || !rangeTotal(ReturnsRecord::getTableName(), u"Quantity*UnitPrice", u"ReturnsTotal", u"lastupdatedate",
                           from, to, nullptr, tyxString(), nullptr, tyxString(), returned, error))
        return false;
    sales = roundToDecimals(read[0], 2);
    discount = roundToDecimals(read[1], 2);
    tax = roundToDecimals(read[2], 2);
    cost = read[3];
    commissions = read[4];
    returns = returned;
    return true;
}

bool getTaxTotals(const tyxString& from, const tyxString& to, double& tax1, double& tax2, double& tax3, double& vat,
                  tyxString& error)
{
    tax1 = tax2 = tax3 = vat = 0;
    SqlParameters parameters;
    tyxString sql = u"SELECT sum(" + lineColumn(u"Tax1Amount") + u") AS Tax1,sum(" + lineColumn(u"Tax2Amount") +
                    u") AS Tax2,sum(" + lineColumn(u"Tax3Amount") + u") AS Tax3,sum(" +
                    orderLineVat() + u") AS VAT";
    sql += orderLineSource(from, to, parameters);
    double read[4] = {0, 0, 0, 0};
    const bool ok = runQuery(sql, parameters, error, [&](ReadOnlyCursor& cursor) {
        read[0] += cursor.getFieldValue(u"Tax1").toDouble();
        read[1] += cursor.getFieldValue(u"Tax2").toDouble();
        read[2] += cursor.getFieldValue(u"Tax3").toDouble();
        read[3] += cursor.getFieldValue(u"VAT").toDouble();
    });
    if (!ok)
        return false;
    tax1 = read[0];
    tax2 = read[1];
    tax3 = read[2];
    vat = read[3];
    return true;
}

bool getStoreSalesTotal(const tyxString& from, const tyxString& to, double& total, tyxString& error)
{
    return rangeTotal(GasStationStoreSaleRecord::getTableName(), u"Amount", u"SalesTotal", u"EntryDate", from, to,
                      nullptr, tyxString(), nullptr, tyxString(), total, error);
}

bool getStorePurchasesTotal(const tyxString& from, const tyxString& to, double& total, tyxString& error)
{
    return rangeTotal(GasStationStorePurchaseRecord::getTableName(), u"Amount", u"PurchasesTotal", u"InvoiceDate",
                      from, to, nullptr, tyxString(), nullptr, tyxString(), total, error);
}

bool getFuelSalesTotal(const tyxString& from, const tyxString& to, double& total, tyxString& error)
{
    return rangeTotal(FuelSaleRecord::getTableName(), u"Amount", u"SalesTotal", u"EntryDate", from, to, nullptr,
                      tyxString(), nullptr, tyxString(), total, error);
}

bool getFuelPurchasesTotal(const tyxString& from, const tyxString& to, double& total, tyxString& error)
{
    return rangeTotal(FuelPurchaseRecord::getTableName(), u"TotalCostPerGallon*Volume", u"PurchasesTotal",
                      u"InvoiceDate", from, to, nullptr, tyxString(), nullptr, tyxString(), total, error);
}

bool getPriceAdjustmentsTotal(const tyxString& from, const tyxString& to, double& total, tyxString& error)
{
    return rangeTotal(PriceAdjustmentRecord::getTableName(), u"AdjustmentAmount", u"PriceAdjustments", u"EntryDate",
                      from, to, nullptr, tyxString(), nullptr, tyxString(), total, error);
}

bool getPaymentsTotal(const tyxString& from, const tyxString& to, const tyxString& customerId,
                      const tyxString& employeeId, double& total, tyxString& error)
{
    return rangeTotal(OrderPaymentRecord::getTableName(), u"PaymentAmount", u"PaymentsTotal", u"PaymentDate", from,
                      to, u"CustomerID", customerId, u"EmployeeID", employeeId, total, error);
}

bool getIncomeTotal(const tyxString& from, const tyxString& to, double& total, tyxString& error)
{
    return rangeTotal(DailyIncomeRecord::getTableName(), u"Amount", u"IncomeTotal", u"EntryDate", from, to, nullptr,
                      tyxString(), nullptr, tyxString(), total, error);
}

bool getShiftCashTotal(const tyxString& from, const tyxString& to, const tyxString& employeeId, double& total,
                       tyxString& error)
{
    // Counted at check-out over the twelve denominations, less counted at check-in and
    // the amount added then.
    tyxString counted[2];
    const char16_t* sides[2] = {u"Out", u"In"};
    for (int side = 0; side < 2; ++side) {
        for (int i = 1; i <= CashierShiftRecord::denominationCount; ++i) {
            const tyxString column = tyxString(sides[side]) + u"Denomination" + tyxString::fromInt(i);
            if (i > 1)
                counted[side] += u"+";
            counted[side] += column + u"*" + column + u"Count";
        }
    }
    const tyxString expression = u"(" + counted[0] + u")-(" + counted[1] + u"+InAdditionalAmount)";
    return rangeTotal(CashierShiftRecord::getTableName(), expression, u"IncomeTotal", u"EntryDate", from, to, nullptr,
                      tyxString(), u"EmployeeID", employeeId, total, error, u"IsCheckedOut='Y'");
}

bool getAirtimePaymentsTotal(const tyxString& from, const tyxString& to, double& total, const tyxString& employeeId,
                             tyxString& error)
{
    return rangeTotal(AirtimePaymentRecord::getTableName(), u"PaymentAmount", u"PaymentsTotal", u"EntryDate", from,
                      to, nullptr, tyxString(), u"EmployeeID", employeeId, total, error);
}

bool getRepairPaymentsTotal(const tyxString& from, const tyxString& to, double& total, const tyxString& employeeId,
                            tyxString& error)
{
    return rangeTotal(RepairOrderRecord::getTableName(), u"PaymentAmount", u"PaymentsTotal", u"EntryDate", from, to,
                      nullptr, tyxString(), u"EmployeeID", employeeId, total, error);
}

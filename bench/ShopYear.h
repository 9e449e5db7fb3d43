// A year of a busy shop written straight into a database made by createAllTables: products,
// customers, employees, orders with their lines, payments, refunds, returns, paid-outs,
// the income entered each day and every employee's shift of each day. Each table is one
// INSERT ... SELECT over a recursive counter, all in one transaction, so the year takes
// seconds rather than the minutes a row-at-a-time fill takes.
//
// Every figure comes from a hash of the row's number and the seed, so one set of counts
// always gives the same shop. The days are busier at weekends and in December, orders
// run in date order, and a few orders are voided, a few lines edited a day later, a few
// payments and paid-outs written again a day later, and a few lines keep a NULL tax1amount.
#pragma once

#include "bench/BenchSqlite.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

struct ShopYearCounts {
    int year = 2026;
    std::int64_t seed = 1;
    std::int64_t orders = 500000;
    int maxLinesPerOrder = 3; // 1 to this many lines, 2 on average
    std::int64_t products = 100000;
    std::int64_t customers = 20000;
    std::int64_t employees = 20; // each works one shift a day: 7,300 shifts in a year
    std::int64_t payees = 50;
    std::int64_t voidedEvery = 2000;  // orders
    std::int64_t refundEvery = 200;   // orders
    std::int64_t splitEvery = 10;     // orders paid in two parts
    std::int64_t returnEvery = 100;   // lines
    std::int64_t expensesPerDay = 10;
};

namespace shopYear {

// The row kinds of the keys.
enum Kind {
    productKind = 41,
    customerKind = 42,
    employeeKind = 43,
    orderKind = 44,
    lineKind = 45,
    paymentKind = 46,
    refundKind = 47,
    returnKind = 48,
    expenseKind = 49,
    incomeKind = 50,
    shiftKind = 51,
    payeeKind = 52,
    otherKind = 53,
};

// A key shaped as the layer makes them, digits only: a stamp, the station, the kind and
// the row's number.
inline std::string key(int kind, std::int64_t n)
{
    char text[48];
    std::snprintf(text, sizeof text, "2026010112000000050%02d%08lld", kind, static_cast<long long>(n));
    return text;
}
// The same key computed by a statement from the expression number.
inline std::string keySql(int kind, const std::string& number)
{
    return "printf('2026010112000000050" + std::to_string(kind) + "%08d', " + number + ")";
}

// A hash of a row number in [0, 4294967291), different for each salt and seed.
inline std::string hashSql(const std::string& number, int salt, std::int64_t seed)
{
    return "((((" + number + ") + " + std::to_string(seed * 7919 + salt * 104729) + ") * 2654435761) % 4294967291)";
}

// A product's price and cost, the same in the product row and on its lines.
inline std::string priceSql(const std::string& product) { return "((((" + product + ") * 37) % 4000 + 99) / 100.0)"; }
inline std::string costSql(const std::string& product) { return "round(" + priceSql(product) + " * 0.6, 2)"; }

// The day's date (day 0 is 1 January) as YYYYMMDD.
inline std::string dateOf(int year, int day)
{
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    int month = 0;
    while (month < 11 && day >= lengths[month] + (month == 1 && leap))
        day -= lengths[month] + (month == 1 && leap), ++month;
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d", year, month + 1, day + 1);
    return text;
}
inline int daysIn(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 366 : 365; }

// Row numbers 0 to count - 1 as the CTE "n(i)".
inline std::string counter(std::int64_t count)
{
    return "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < " + std::to_string(count) +
           ") ";
}

// The standard columns' values of a row written on the day text column: key, date, time,
// stamp, active and created.
inline std::string standardSql(int kind, const std::string& number, const std::string& date, const std::string& secs)
{
    const std::string time = "printf('%02d%02d%02d000', (" + secs + ") / 3600, (" + secs + ") / 60 % 60, (" + secs +
                             ") % 60)";
    return keySql(kind, number) + ", " + date + ", " + time + ", " + date + " || " + time + ", 'Y', " + date;
}
inline const char* standardColumns()
{
    return "tyxuid, lastupdatedate, lastupdatetime, updatedatetime, isactive, CreatedDate";
}

// Writes the year into the open database (its tables made, no rows); aborts on any error.
inline void fill(sqlite3* raw, const ShopYearCounts& c)
{
    using benchSqlite::run;
    const auto started = std::chrono::steady_clock::now();
    const std::int64_t s = c.seed;
    const int days = daysIn(c.year);
    const std::string first = std::to_string(c.year) + "0101";
    auto h = [&](const std::string& number, int salt) { return hashSql(number, salt, s); };
    auto exec = [&](const std::string& sql) { run(raw, sql.c_str()); };

    run(raw, "PRAGMA cache_size=-400000");
    run(raw, "PRAGMA temp_store=MEMORY");
    run(raw, "BEGIN");
    // The days with their share of the orders: weekends half as busy again, December a half
    // more; [first, last] are the numbers of the day's orders.
    exec("CREATE TEMP TABLE shop_days (d INTEGER PRIMARY KEY, date TEXT, weight INTEGER, first INTEGER, "
         "last INTEGER)");
    exec(counter(days) + "INSERT INTO shop_days (d, date, weight) SELECT i, strftime('%Y%m%d', '" +
         std::to_string(c.year) + "-01-01', '+' || i || ' days'), (CASE WHEN strftime('%w', '" +
         std::to_string(c.year) + "-01-01', '+' || i || ' days') IN ('0', '6') THEN 3 ELSE 2 END) * "
         "(CASE WHEN strftime('%m', '" + std::to_string(c.year) + "-01-01', '+' || i || ' days') = '12' THEN 3 "
         "ELSE 2 END) FROM n");
    exec("UPDATE shop_days SET first = (SELECT (sum(b.weight) - shop_days.weight) * " + std::to_string(c.orders) +
         " / (SELECT sum(weight) FROM shop_days) FROM shop_days b WHERE b.d <= shop_days.d), last = (SELECT "
         "sum(b.weight) * " + std::to_string(c.orders) +
         " / (SELECT sum(weight) FROM shop_days) - 1 FROM shop_days b WHERE b.d <= shop_days.d)");
    exec("CREATE INDEX temp.shop_days_last ON shop_days(last)");
    const std::string lastDay = std::to_string(days - 1);
    auto dayDate = [&](const std::string& day) {
        return "(SELECT date FROM shop_days WHERE d = min(" + day + ", " + lastDay + "))";
    };

    exec("INSERT INTO Category (tyxuid, isactive, CategoryType, Name, SortOrder) VALUES ('" + key(otherKind, 1) +
         "', 'Y', 'STOCK', 'Everything', 1)");
    exec(counter(c.products) + "INSERT INTO Product (" + standardColumns() +
         ", Sku, Name, Price, ProductCost, CategoryID, CommissionRate, IsTaxExempt, VATIncluded, InitialInventory, "
         "CurrentInventory, IsSerialized, IsRentalProduct) SELECT " +
         standardSql(productKind, "i", "'" + first + "'", "i % 86400") +
         ", 'SKU-' || (100000 + i), 'Shop item number ' || i, " + priceSql("i") + ", " + costSql("i") + ", '" +
         key(otherKind, 1) + "', 0, 0, 0, 1000, 1000, 'N', 'N' FROM n");
    exec(counter(c.customers) + "INSERT INTO Customer (" + standardColumns() +
         ", Name, FirstName, LastName, AddressLine1, Telephone, Balance, Active) SELECT " +
         standardSql(customerKind, "i", "'" + first + "'", "i % 86400") +
         ", 'Pat Buyer ' || i, 'Pat', 'Buyer ' || i, (1 + i % 900) || ' Long Road', '555-' || (1000 + i % 9000), 0, "
         "'Y' FROM n");
    // Commission rates of 1 to 5 per cent.
    exec(counter(c.employees) + "INSERT INTO Employee (" + standardColumns() +
         ", FirstName, LastName, UserName, CommissionRate, IsAdministrator, Active) SELECT " +
         standardSql(employeeKind, "i", "'" + first + "'", "0") +
         ", 'Clerk', 'Number ' || i, 'clerk' || i, 1 + i % 5, 0, 'Y' FROM n");
    exec(counter(c.payees) + "INSERT INTO Supplier (" + standardColumns() + ", Name) SELECT " +
         standardSql(payeeKind, "i", "'" + first + "'", "0") + ", 'Supplier ' || i FROM n");
    exec("INSERT INTO CurrencyType (tyxuid, isactive, Name) VALUES ('" + key(otherKind, 2) + "', 'Y', 'Cash'), ('" +
         key(otherKind, 3) + "', 'Y', 'Cards and checks')");

    // The orders: the day, the time, the clerk, the customer (three in ten walk in), the
    // lines, voided or not, paid in two parts or not, and the method.
    exec("CREATE TEMP TABLE shop_orders (n INTEGER PRIMARY KEY, d INTEGER, secs INTEGER, emp INTEGER, cust INTEGER, "
         "lines INTEGER, voided INTEGER, split INTEGER, method INTEGER)");
    exec(counter(c.orders) + "INSERT INTO shop_orders SELECT i, (SELECT d FROM shop_days WHERE last >= i ORDER BY "
         "last LIMIT 1), 28800 + " + h("i", 1) + " % 46800, " + h("i", 2) + " % " + std::to_string(c.employees) +
         ", CASE WHEN " + h("i", 3) + " % 10 < 3 THEN -1 ELSE " + h("i", 3) + " / 10 % " +
         std::to_string(c.customers) + " END, 1 + " + h("i", 4) + " % " + std::to_string(c.maxLinesPerOrder) +
         ", " + h("i", 5) + " % " + std::to_string(c.voidedEvery) + " = 0, " + h("i", 6) + " % " +
         std::to_string(c.splitEvery) + " = 0, " + h("i", 7) + " % 20 FROM n");
    // The lines: line number n * max + k; a tenth discounted, a tenth of products with a
    // second tax, one in 500 edited the next day, one in 100,000 with no tax1amount.
    const std::string width = std::to_string(c.maxLinesPerOrder);
    exec("CREATE TEMP TABLE shop_lines (line INTEGER PRIMARY KEY, n INTEGER, p INTEGER, qty REAL, price REAL, "
         "disc REAL, d INTEGER, net REAL, tax1 REAL, tax2 REAL)");
    exec(counter(c.maxLinesPerOrder) + "INSERT INTO shop_lines (line, n, p, qty, price, disc, d) SELECT line, n, p, "
         "qty, " + priceSql("p") + ", disc, d FROM (SELECT o.n * " + width + " + k.i AS line, o.n AS n, " +
         h("o.n * " + width + " + k.i", 11) + " % " + std::to_string(c.products) + " AS p, CASE WHEN " +
         h("o.n * " + width + " + k.i", 12) + " % 10 < 6 THEN 1 ELSE 1 + " + h("o.n * " + width + " + k.i", 12) +
         " % 4 END AS qty, CASE WHEN " + h("o.n * " + width + " + k.i", 13) +
         " % 10 = 0 THEN 10 ELSE 0 END AS disc, min(o.d + (" + h("o.n * " + width + " + k.i", 14) +
         " % 500 = 0), " + lastDay + ") AS d FROM shop_orders o JOIN n k ON k.i < o.lines)");
    exec("UPDATE shop_lines SET net = qty * price - qty * price * disc / 100.0");
    exec("UPDATE shop_lines SET tax1 = CASE WHEN " + h("line", 15) + " % 100000 = 0 THEN NULL ELSE round(net * "
         "0.0825, 2) END, tax2 = CASE WHEN p % 10 = 0 THEN round(net * 0.01, 2) ELSE 0 END");
    exec("CREATE TEMP TABLE shop_totals (n INTEGER PRIMARY KEY, total REAL)");
    exec("INSERT INTO shop_totals SELECT n, round(sum(net + coalesce(tax1, 0) + tax2), 2) FROM shop_lines GROUP BY n");

    auto orderDate = [&](const char* order) { return std::string("(SELECT date FROM shop_days WHERE d = ") + order + ".d)"; };
    auto customerOf = [&](const char* order) {
        return std::string("CASE WHEN ") + order + ".cust < 0 THEN '' ELSE " + keySql(customerKind, std::string(order) + ".cust") + " END";
    };
    exec("INSERT INTO OrderHeader (" + std::string(standardColumns()) +
         ", OrderDate, CustomerID, EmployeeID, OrderStatus, OrderType, OrderTotal, PaymentsTotal, RefundsTotal) "
         "SELECT " + standardSql(orderKind, "o.n", orderDate("o"), "o.secs") + ", " + orderDate("o") + ", " +
         customerOf("o") + ", " + keySql(employeeKind, "o.emp") +
         ", CASE WHEN o.voided THEN 'Voided' ELSE 'Settled' END, 'Pickup', t.total, t.total, 0 FROM shop_orders o "
         "JOIN shop_totals t ON t.n = o.n ORDER BY o.n");
    exec("INSERT INTO OrderDetail (" + std::string(standardColumns()) +
         ", CustomerID, EmployeeID, OrderID, ProductID, Sku, CategoryID, Name, OrderQuantity, ShippedQuantity, "
         "ReturnedQuantity, UnitPrice, AddOnsPricePerUnit, VATAmountPerUnit, Tax1Amount, Tax1Rate, Tax2Amount, "
         "Tax2Rate, Tax3Amount, Tax3Rate, DiscountRate, IsTaxExempt, VATIncluded, ProductCost, CommissionAmount) "
         "SELECT " + standardSql(lineKind, "l.line", dayDate("l.d"), "o.secs") + ", " + customerOf("o") + ", " +
         keySql(employeeKind, "o.emp") + ", " + keySql(orderKind, "o.n") + ", " + keySql(productKind, "l.p") +
         ", 'SKU-' || (100000 + l.p), '" + key(otherKind, 1) + "', 'Shop item number ' || l.p, l.qty, l.qty, 0, l.price, 0, 0, l.tax1, 8.25, l.tax2, CASE WHEN l.tax2 <> 0 "
         "THEN 1 ELSE 0 END, 0, 0, l.disc, 0, 0, " + costSql("l.p") + ", round(l.net * (1 + o.emp % 5) / 100.0, 2) "
         "FROM shop_lines l JOIN shop_orders o ON o.n = l.n ORDER BY l.line");
    // Cash 9 in 20, cards 9 in 20, checks 1 in 10; a split order's second part by card.
    const std::string method = "CASE WHEN o.method < 9 THEN 'Cash' WHEN o.method < 18 THEN 'Credit Card' ELSE "
                               "'Check' END";
    const std::string type = "CASE WHEN o.method < 9 THEN 'CASH' WHEN o.method < 18 THEN 'CREDITCARD' ELSE "
                             "'CHECK' END";
    exec("WITH part(k) AS (VALUES (0), (1)) INSERT INTO OrderPayment (" + std::string(standardColumns()) +
         ", OrderID, CustomerID, EmployeeID, PaymentType, PaymentMethodName, PaymentReferenceNo, PaymentDate, "
         "PaymentAmount) SELECT " +
         standardSql(paymentKind, "o.n * 2 + part.k",
                     dayDate("o.d + (" + h("o.n * 2 + part.k", 21) + " % 200 = 0)"), "o.secs") +
         ", " + keySql(orderKind, "o.n") + ", " + customerOf("o") + ", " + keySql(employeeKind, "o.emp") +
         ", CASE WHEN part.k = 1 THEN 'CREDITCARD' ELSE " + type + " END, CASE WHEN part.k = 1 THEN 'Credit Card' "
         "ELSE " + method + " END, '', " + orderDate("o") + ", CASE WHEN NOT o.split THEN t.total WHEN part.k = 0 "
         "THEN round(t.total * 0.6, 2) ELSE t.total - round(t.total * 0.6, 2) END FROM shop_orders o JOIN "
         "shop_totals t ON t.n = o.n JOIN part ON part.k = 0 OR o.split ORDER BY o.n, part.k");
    exec("INSERT INTO Refund (" + std::string(standardColumns()) +
         ", CustomerID, EmployeeID, OrderID, ReturnsBatchID, Note, RefundDate, PaymentType, RefundAmount) SELECT " +
         standardSql(refundKind, "o.n", dayDate("o.d + " + h("o.n", 22) + " % 4"), "o.secs") + ", " +
         customerOf("o") + ", " + keySql(employeeKind, "o.emp") + ", " + keySql(orderKind, "o.n") +
         ", '', 'Part of the order brought back', " + dayDate("o.d + " + h("o.n", 22) + " % 4") +
         ", 'CASH', round(t.total / 2, 2) FROM shop_orders o JOIN shop_totals t ON t.n = o.n WHERE " + h("o.n", 23) +
         " % " + std::to_string(c.refundEvery) + " = 0 ORDER BY o.n");
    exec("INSERT INTO Returns (" + std::string(standardColumns()) +
         ", CustomerID, EmployeeID, ProductID, SerialNumber, InvoiceItemID, ReturnsBatchID, Quantity, UnitPrice, "
         "AddOnsPricePerUnit, VATAmountPerUnit, Tax1Rate, Tax2Rate, Tax3Rate, DiscountRate, IsTaxExempt, "
         "VATIncluded) SELECT " +
         standardSql(returnKind, "l.line", dayDate("l.d + " + h("l.line", 24) + " % 7"), "o.secs") + ", " +
         customerOf("o") + ", " + keySql(employeeKind, "o.emp") + ", " + keySql(productKind, "l.p") + ", '', " +
         keySql(lineKind, "l.line") + ", '', 1, l.price, 0, 0, 8.25, 0, 0, l.disc, 0, 0 FROM shop_lines l JOIN "
         "shop_orders o ON o.n = l.n WHERE " + h("l.line", 25) + " % " + std::to_string(c.returnEvery) +
         " = 0 ORDER BY l.line");
    // Paid-outs: each day's to its payees, one in 20 written again the next day.
    const std::string perDay = std::to_string(c.expensesPerDay);
    exec(counter(days * c.expensesPerDay) + "INSERT INTO Expense (" + std::string(standardColumns()) +
         ", PaidToID, PaidToName, InvoiceNo, PaidByID, PaymentType, PaymentDate, PaymentNumber, Description, "
         "PaymentAmount) SELECT " +
         standardSql(expenseKind, "i", dayDate("i / " + perDay + " + (" + h("i", 31) + " % 20 = 0)"),
                     "36000 + i % " + perDay + " * 600") +
         ", " + keySql(payeeKind, h("i", 32) + " % " + std::to_string(c.payees)) + ", 'Supplier ' || (" + h("i", 32) +
         " % " + std::to_string(c.payees) + "), 'INV-' || i, " + keySql(employeeKind, "i % " + std::to_string(c.employees)) +
         ", 'CASH', " + dayDate("i / " + perDay) + ", '', 'Paid out for the shop', round(20 + " + h("i", 33) +
         " % 48000 / 100.0, 2) FROM n");
    // The income each day reports: its cash and its other payments, a little off.
    exec("INSERT INTO DailyIncome (" + std::string(standardColumns()) + ", CurrencyTypeID, EntryDate, Amount) SELECT " +
         standardSql(incomeKind, "d.d * 2 + k.cash", "d.date", "79200") + ", CASE WHEN k.cash = 0 THEN '" +
         key(otherKind, 2) + "' ELSE '" + key(otherKind, 3) + "' END, d.date, round((SELECT coalesce(sum("
         "PaymentAmount), 0) FROM OrderPayment WHERE PaymentDate = d.date AND (PaymentMethodName = 'Cash') = "
         "(k.cash = 0)) * (0.995 + " + h("d.d * 2 + k.cash", 41) + " % 1000 / 100000.0), 2) FROM shop_days d "
         "JOIN (SELECT 0 AS cash UNION ALL SELECT 1) k ORDER BY d.d, k.cash");
    // Each clerk's shift of each day: 100.00 in the drawer at check-in, counted back out
    // with the day's cash share; the last day's still open.
    std::string denominations, counts;
    for (int i = 1; i <= 12; ++i) {
        denominations += ", InDenomination" + std::to_string(i) + ", InDenomination" + std::to_string(i) + "Count";
        counts += i == 1 ? ", '20', '5'" : ", '0', '0'";
    }
    exec(counter(days * c.employees) + "INSERT INTO CashierShift (" + std::string(standardColumns()) +
         ", EntryDate, InDateTime, OutDateTime, EmployeeID, IsCheckedOut" + denominations +
         ", InAdditionalAmount, OutDenomination1, OutDenomination1Count, OutDenomination2, OutDenomination2Count, "
         "OutDenomination3, OutDenomination3Count) SELECT " +
         standardSql(shiftKind, "i", dayDate("i / " + std::to_string(c.employees)), "61200") + ", " +
         dayDate("i / " + std::to_string(c.employees)) + ", " + dayDate("i / " + std::to_string(c.employees)) +
         " || '080000000', " + dayDate("i / " + std::to_string(c.employees)) + " || '170000000', " +
         keySql(employeeKind, "i % " + std::to_string(c.employees)) + ", CASE WHEN i / " +
         std::to_string(c.employees) + " = " + lastDay + " THEN 'N' ELSE 'Y' END" + counts +
         ", 0, '20', 5 + " + h("i", 51) + " % 40, '10', " + h("i", 52) + " % 30, '5', " + h("i", 53) + " % 20 FROM n");
    for (const char* temp : {"shop_totals", "shop_lines", "shop_orders", "shop_days"})
        exec(std::string("DROP TABLE temp.") + temp);
    run(raw, "COMMIT");
    // No ANALYZE: the program never runs it, so its plans must hold without statistics.
    run(raw, "PRAGMA wal_checkpoint(TRUNCATE)");
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::fprintf(stderr, "the shop's year written in %.1f s\n", seconds);
}

} // namespace shopYear

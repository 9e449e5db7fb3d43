// What the shop's year (ShopYear.h) lacks for the staff, fulfilment, gas station, rental and
// catalogue reports and for the filtered listings: customers up to 100,000, every clerk's
// clock records and reported tips of the year, order lines of December still to ship and the
// fulfilment records of a tenth of the year's lines, a month of two tanks' fuel sales and
// purchases, a year of rentals over 5,000 serial-numbered parts, a few costing entries, and
// stock figures that differ from product to product. Written as the year is: each table one
// INSERT ... SELECT over a recursive counter, in one transaction, after shopYear::fill.
#pragma once

#include "bench/BenchSqlite.h"
#include "bench/ShopYear.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

struct ShopYearExtraCounts {
    std::int64_t customers = 100000; // the year's and the ones added, together
    std::int64_t fulfilledEvery = 10; // lines with a fulfilment record
    std::int64_t unshippedEvery = 10; // December lines still to ship
    int fuelMonth = 12;
    std::int64_t rentalParts = 5000;
    std::int64_t rentals = 100000;
    std::int64_t costings = 200;
};

namespace shopYearExtras {

enum Kind {
    clockKind = 60,
    tipKind = 61,
    fulfilmentKind = 62,
    fuelTypeKind = 63,
    tankKind = 64,
    fuelSaleKind = 65,
    fuelPurchaseKind = 66,
    partKind = 67,
    rentalKind = 68,
    costingKind = 69,
};

// The tanks' keys, 1 and 2.
inline std::string tankKey(int tank) { return shopYear::key(tankKind, tank); }

// The date of day number day of the year (day 0 is 1 January) as YYYYMMDD, in a statement.
inline std::string dateSql(int year, const std::string& day)
{
    return "strftime('%Y%m%d', '" + std::to_string(year) + "-01-01', '+' || (" + day + ") || ' days')";
}
// The day number of the first of a month.
inline int firstDayOf(int year, int month)
{
    int day = 0;
    while (shopYear::dateOf(year, day).substr(4, 2) != (month < 10 ? "0" : "") + std::to_string(month))
        ++day;
    return day;
}

inline void fill(sqlite3* raw, const ShopYearCounts& c, const ShopYearExtraCounts& x)
{
    using benchSqlite::run;
    using shopYear::counter;
    using shopYear::key;
    using shopYear::keySql;
    using shopYear::standardColumns;
    using shopYear::standardSql;
    const auto started = std::chrono::steady_clock::now();
    auto h = [&](const std::string& number, int salt) { return shopYear::hashSql(number, salt + 100, c.seed); };
    auto exec = [&](const std::string& sql) { run(raw, sql.c_str()); };
    const int days = shopYear::daysIn(c.year);
    const std::string employees = std::to_string(c.employees);
    auto date = [&](const std::string& day) { return dateSql(c.year, day); };

    run(raw, "PRAGMA cache_size=-400000");
    run(raw, "PRAGMA temp_store=MEMORY");
    run(raw, "BEGIN");

    // Customers signed up through the year, with telephones of many areas.
    const std::int64_t had = c.customers;
    if (x.customers > had)
        exec(counter(x.customers - had) + ", m(k) AS (SELECT i + " + std::to_string(had) + " FROM n) INSERT INTO "
             "Customer (" + standardColumns() + ", Name, FirstName, LastName, AddressLine1, Telephone, DateOfBirth, "
             "Balance, Active) SELECT " + standardSql(shopYear::customerKind, "k", date("k % " + std::to_string(days)),
                                                      "k % 86400") +
             ", 'Lee Shopper ' || k, 'Lee', 'Shopper ' || k, (1 + k % 700) || ' Station Street', printf('%03d-%03d-"
             "%04d', 201 + " + h("k", 1) + " % 798, " + h("k", 2) + " % 1000, k % 10000), printf('19%02d%02d%02d', "
             "40 + k % 60, 1 + k % 12, 1 + k % 28), 0, 'Y' FROM m");

    // Two clock records a clerk a day, before and after lunch; one clerk in five works the
    // night instead, from 22:00 to the next morning. The year's last afternoon is still open.
    exec(counter(days * c.employees * 2) + ", s(i, d, e, part, night) AS (SELECT i, i / (" + employees +
         " * 2), i / 2 % " + employees + ", i % 2, i / 2 % " + employees + " % 5 = 4 FROM n) "
         "INSERT INTO ClockInOutRecord (" + standardColumns() + ", ClockedInEmployeeID, ClockedOutEmployeeID, "
         "ClockInDate, ClockOutDate, ClockInTime, ClockOutTime) SELECT " +
         standardSql(clockKind, "s.i", date("s.d"), "28800 + s.part * 16200") + ", " +
         keySql(shopYear::employeeKind, "s.e") + ", " + keySql(shopYear::employeeKind, "s.e") + ", " + date("s.d") +
         ", CASE WHEN s.night THEN " + date("s.d + 1") + " WHEN s.d = " + std::to_string(days - 1) +
         " AND s.part = 1 THEN '' ELSE " + date("s.d") + " END, CASE WHEN s.night THEN '2200' WHEN s.part = 0 THEN "
         "printf('08%02d', " + h("s.i", 3) + " % 15) ELSE printf('12%02d', 30 + " + h("s.i", 4) + " % 10) END, "
         "CASE WHEN s.night THEN printf('06%02d', " + h("s.i", 5) + " % 20) WHEN s.d = " +
         std::to_string(days - 1) + " AND s.part = 1 THEN '' WHEN s.part = 0 THEN printf('12%02d', " + h("s.i", 6) +
         " % 20) ELSE printf('17%02d', " + h("s.i", 7) + " % 30) END FROM s WHERE NOT (s.night AND s.part = 1)");
    // Each clerk reports the day's cash tips.
    exec(counter(days * c.employees) + "INSERT INTO CashTip (" + standardColumns() +
         ", ReportedByID, TippedEmployeeID, ReportedDate, Amount) SELECT " +
         standardSql(tipKind, "i", date("i / " + employees), "64800") + ", " +
         keySql(shopYear::employeeKind, "i % " + employees) + ", " + keySql(shopYear::employeeKind, "i % " + employees) +
         ", " + date("i / " + employees) + ", round(5 + " + h("i", 8) + " % 4000 / 100.0, 2) FROM n");

    // December's lines, one in unshippedEvery, wait to be shipped: nothing or all but one.
    exec("UPDATE OrderDetail SET ShippedQuantity = CASE WHEN OrderQuantity > 1 AND NativeID % 3 = 0 THEN "
         "OrderQuantity - 1 ELSE 0 END WHERE lastupdatedate >= '" + std::to_string(c.year) + "1201' AND NativeID % " +
         std::to_string(x.unshippedEvery) + " = 3");
    // A fulfilment record for one line in fulfilledEvery, on the line's day.
    const std::int64_t lines = [&] {
        sqlite3_stmt* count = benchSqlite::prepare(raw, "SELECT max(NativeID) FROM OrderDetail");
        const std::int64_t n = benchSqlite::countOf(count);
        sqlite3_finalize(count);
        return n;
    }();
    exec(counter(lines / x.fulfilledEvery) + "INSERT INTO OrderFullfilment (" + standardColumns() +
         ", CustomerID, EmployeeID, OrderID, ProductID, SerialNumber, Quantity) SELECT " +
         standardSql(fulfilmentKind, "n.i", "d.lastupdatedate", "50400 + n.i % 7200") +
         ", d.CustomerID, d.EmployeeID, d.OrderID, d.ProductID, '', d.ShippedQuantity FROM n JOIN OrderDetail d ON "
         "d.NativeID = n.i * " + std::to_string(x.fulfilledEvery) + " + 1");

    // Two tanks; a reading on the day before the month, then a sale row a tank a day, and
    // a delivery every fourth day, sometimes on two invoices.
    exec("INSERT INTO FuelType (tyxuid, isactive, Code, Name, IsBlended) VALUES ('" + key(fuelTypeKind, 1) +
         "', 'Y', 'REG', 'Regular', 0), ('" + key(fuelTypeKind, 2) + "', 'Y', 'PRE', 'Premium', 0)");
    exec("INSERT INTO FuelTank (tyxuid, isactive, TankNo, Description, InitialInventory, FuelTypeID, TankVolume) "
         "VALUES ('" + tankKey(1) + "', 'Y', '1', 'Regular tank', 8000, '" + key(fuelTypeKind, 1) + "', '12000'), ('" +
         tankKey(2) + "', 'Y', '2', 'Premium tank', 6000, '" + key(fuelTypeKind, 2) + "', '10000')");
    const int monthStart = firstDayOf(c.year, x.fuelMonth);
    const std::string monthDays = std::to_string(x.fuelMonth == 12 ? days - monthStart
                                                                   : firstDayOf(c.year, x.fuelMonth + 1) - monthStart);
    const std::string level = "(9000 - (f.d % 4) * 1500 - " + h("f.i", 10) + " % 40 + " + h("f.i", 11) +
                              " % 10 / 10.0 - f.t * 2000)";
    exec(counter(2 * (std::stoi(monthDays) + 1)) + ", f(i, d, t) AS (SELECT i, " + std::to_string(monthStart - 1) +
         " + i / 2, i % 2 FROM n) INSERT INTO FuelSale (" + standardColumns() +
         ", TankID, FuelTypeID, EntryDate, Amount, Gallons, StickReading) SELECT " +
         standardSql(fuelSaleKind, "f.i", date("f.d"), "75600") + ", CASE WHEN f.t = 0 THEN '" + tankKey(1) +
         "' ELSE '" + tankKey(2) + "' END, CASE WHEN f.t = 0 THEN '" + key(fuelTypeKind, 1) + "' ELSE '" +
         key(fuelTypeKind, 2) + "' END, " + date("f.d") + ", round((1400 + " + h("f.i", 12) +
         " % 20000 / 100.0) * 3.19, 2), round(1400 + " + h("f.i", 12) + " % 20000 / 100.0, 2), " + level + " FROM f");
    exec(counter(4 * std::stoi(monthDays)) + ", p(i, d, t, part) AS (SELECT i, " + std::to_string(monthStart) +
         " + i / 4, i / 2 % 2, i % 2 FROM n) INSERT INTO FuelPurchase (" + standardColumns() +
         ", SupplierID, InvoiceNo, InvoiceDate, TankID, FuelTypeID, GrossVolume, Volume, CostPerGallon, "
         "TotalCostPerGallon) SELECT " + standardSql(fuelPurchaseKind, "p.i", date("p.d"), "36000 + p.part * 60") +
         ", '" + key(shopYear::payeeKind, 0) + "', 'FUEL-' || p.i, " + date("p.d") + ", CASE WHEN p.t = 0 THEN '" +
         tankKey(1) + "' ELSE '" + tankKey(2) + "' END, CASE WHEN p.t = 0 THEN '" + key(fuelTypeKind, 1) +
         "' ELSE '" + key(fuelTypeKind, 2) + "' END, v + 25, v, 2.61, 2.74 FROM (SELECT p.*, CASE WHEN " +
         h("p.d * 2 + p.t", 13) + " % 3 = 0 THEN 3000 ELSE 6000 END + " + h("p.i", 14) + " % 50 AS v FROM p) p "
         "WHERE p.d % 4 = 0 AND (p.part = 0 OR " + h("p.d * 2 + p.t", 13) + " % 3 = 0)");

    // Rentals: five serial-numbered parts of each of the first products; a year of rentals
    // back after three days, the last ones still out; one part in five is out now.
    const std::string parts = std::to_string(x.rentalParts);
    const std::string rentals = std::to_string(x.rentals);
    auto stamp = [&](const std::string& day, const std::string& secs) {
        return date(day) + " || printf('%02d%02d%02d', (" + secs + ") / 3600, (" + secs + ") / 60 % 60, (" + secs +
               ") % 60)";
    };
    exec(counter(x.rentalParts) + "INSERT INTO ProductPart (" + standardColumns() +
         ", ProductID, SerialNumber, IsInStock, IsConsignment, RentalStartDateTime, RentalLastReturnDateTime, "
         "RentedByCustomerID) SELECT " + standardSql(partKind, "i", date("i % " + std::to_string(days)), "36000") +
         ", " + keySql(shopYear::productKind, "i / 5") + ", 'SN-' || (100000 + i), CASE WHEN i % 5 = 0 THEN 'N' "
         "ELSE 'Y' END, 'N', " + stamp(std::to_string(days) + " - 1 - i % 20", "36000 + i % 30000") +
         ", CASE WHEN i % 5 = 0 THEN " + stamp(std::to_string(days) + " - 25 - i % 20", "50000") + " ELSE " +
         stamp(std::to_string(days) + " - 1", "72000") + " END, " +
         keySql(shopYear::customerKind, h("i", 15) + " % " + std::to_string(x.customers)) + " FROM n");
    exec(counter(x.rentals) + "INSERT INTO ProductRentalHistory (" + standardColumns() +
         ", SerialNumber, RentedByCustomerID, RentalDateTime, RentalReturnDateTime, RentalLateFeeAmount) SELECT " +
         standardSql(rentalKind, "i", date("i * " + std::to_string(days) + " / " + rentals), "36000 + i % 36000") +
         ", 'SN-' || (100000 + " + h("i", 16) + " % " + parts + "), " +
         keySql(shopYear::customerKind, h("i", 17) + " % " + std::to_string(x.customers)) + ", " +
         stamp("i * " + std::to_string(days) + " / " + rentals, "36000 + i % 36000") + ", CASE WHEN i >= " +
         rentals + " - " + std::to_string(x.rentalParts / 5) + " THEN '' ELSE " +
         stamp("i * " + std::to_string(days) + " / " + rentals + " + 3", "39600 + i % 30000") + " END, CASE WHEN " +
         h("i", 18) + " % 10 = 0 THEN 2.5 ELSE 0 END FROM n");

    // A few costing entries over sixty products, and stock figures of every kind, a few
    // below zero.
    exec(counter(x.costings) + "INSERT INTO ProductCosting (" + standardColumns() +
         ", ProductID, Description, Quantity, Cost) SELECT " + standardSql(costingKind, "i", "'" +
         std::to_string(c.year) + "0115'", "36000") + ", " + keySql(shopYear::productKind, "i % 60 * 97") +
         ", 'Freight and handling', 1, round(1 + " + h("i", 19) + " % 500 / 100.0, 2) FROM n");
    exec("UPDATE Product SET InitialInventory = 500 + " + h("NativeID", 20) + " % 1000, CurrentInventory = 1000 - " +
         h("NativeID", 21) + " % 1100, MinimumInventory = 10 + NativeID % 50, MaximumInventory = 2000 + NativeID % 7 "
         "* 100");
    run(raw, "COMMIT");
    run(raw, "PRAGMA wal_checkpoint(TRUNCATE)");
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::fprintf(stderr, "the year's extras written in %.1f s\n", seconds);
}

} // namespace shopYearExtras

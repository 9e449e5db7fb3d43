/*
 * Fills a database with one month of shop activity, plus a few rows just outside it, for report
 * tests to query. seed writes the products, people and orders first, because the payments and
 * refunds that follow store the keys those orders received. The helpers in detail report failure
 * by returning false with a text in error, and seed stops at the first one. Nothing here takes
 * back rows written before a failure. The constants repeat keys and days that the SQL also holds
 * as literals, so both have to change together.
 */
#pragma once
#include "app/records/OrderRecord.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/SqlParameter.h"

#include <string>
#include <utility>
#include <vector>

// A small shop for the reports, written on the application's database (a fresh one that
// has every table): orders through the order save, then dated as if saved on their days;
// everything else by plain INSERTs. Tests read every expected figure back with their own
// SELECTs, so the rows here only need to hold the cases: the days, keys and amounts below
// are what a test names.
namespace reportshop {

// March 2026 is the month; a day in the year before and one in the month after lie outside.
inline constexpr const char16_t* monthStart = u"20260301";
// The same day as lastDay, so the rows dated lastDay sit right on the end of the month. A report
// that leaves out its end date loses them.
inline constexpr const char16_t* monthEnd = u"20260331";
inline constexpr const char16_t* firstDay = u"20260302";  // two orders' lines, payments of one method twice
inline constexpr const char16_t* voidDay = u"20260305";   // the voided order and its payment and return
inline constexpr const char16_t* thirdDay = u"20260310";  // the order whose line is edited later
inline constexpr const char16_t* editDay = u"20260320";   // the edited line and the edited payment
inline constexpr const char16_t* lastDay = u"20260331";   // the line whose tax1amount is NULL
// The last day of the year before, so a report from January on must leave it out as well as one
// for March.
inline constexpr const char16_t* yearBefore = u"20251231";
// The day right after monthEnd: a range that reaches one day too far picks up its rows.
inline constexpr const char16_t* nextMonth = u"20260401";
inline constexpr const char16_t* emptyDay = u"20260315"; // nothing at all

// Employees' keys read as numbers above 0; the administrator's "0" is no employee row.
inline constexpr const char16_t* firstEmployee = u"101";
inline constexpr const char16_t* secondEmployee = u"102";
// Appears as the literal '0' in payment PA6, refund RF3 and expense EX3. A report that joins
// Employee without an outer join drops those rows.
inline constexpr const char16_t* administrator = u"0";
inline constexpr const char16_t* firstCustomer = u"C1";
inline constexpr const char16_t* secondCustomer = u"C2";
// The price and cost in these notes repeat the Product row in seed, while the order lines there
// carry their own price. A changed price has to be changed in both.
inline constexpr const char16_t* beans = u"P1";  // 10.00, cost 4, no commission
inline constexpr const char16_t* kettle = u"P2"; // 25.50, cost 12, commission 5 %
inline constexpr const char16_t* mug = u"P3";    // 6.00, cost 2, commission 10 %
// V1 and V2 are payees of expenses and also suppliers on the purchase rows. Their names are
// written only on the Expense rows; seed inserts no supplier row for them.
inline constexpr const char16_t* powerCompany = u"V1";
inline constexpr const char16_t* cleaners = u"V2";

// The keys the order save made.
struct Orders {
    // seed sets these keys one after another as the orders are saved, so after a failed seed the
    // later ones have not been filled in.
    tyxString counter;  // firstDay, C1: beans by 101, kettle by 102 (discount 10 %)
    tyxString voided;   // voidDay, C2, then voided
    tyxString edited;   // thirdDay, C1 by 102; its mug line edited on editDay
    // The mug line's key, which stays the same through the edit because the line is saved again
    // under it.
    tyxString editedLine;
    tyxString nullTax;  // lastDay, C2: a kettle line whose tax1amount is NULL (its tax2 is not)
    tyxString nullTaxLine;
    tyxString lastYear; // yearBefore, C1
    tyxString later;    // nextMonth, C2
};

namespace detail {

inline bool run(IDatabase* db, const tyxString& sql, const SqlParameters& values, std::string& error)
{
    // Only 0 counts as a failure. On success error is left as it was, so it means something only
    // after a false.
    if (db->executeSql(sql, values) != 0)
        return true;
    tyxString reason;
    db->getLastError(reason);
    error = sql.toUtf8() + ": " + reason.toUtf8();
    return false;
}

// Filled by position from braces, so the order of the fields is part of its use. {kettle, u"Tea
// Kettle", 1, 25.5, secondEmployee, 0, 5, 2, 0, 10} is one kettle at 25.50 sold by 102, no VAT,
// taxes of 5, 2 and 0 percent and 10 percent off. Two swapped numbers still compile.
struct Line {
    const char16_t* product;
    const char16_t* name;
    double quantity;
    double price;
    const char16_t* employee;
    double vatPerUnit;
    double tax1, tax2, tax3, discount;
};

// Saves a new order of the lines and dates it, its lines too, by day.
inline bool saveOrder(IDatabase* db, const char16_t* day, const char16_t* customer, const char16_t* employee,
                      const std::vector<Line>& lines, OrderRecord& order, std::string& error)
{
    // seed passes the same record for one order after another; without the clear, the lines and
    // key of the last order would still be on it.
    order.clear();
    order.OrderDate = day;
    order.CustomerID = customer;
    order.EmployeeID = employee;
    for (const Line& line : lines)
        order.addLine(line.product, tyxString(u"SKU-") + line.product, u"", u"CAT1", u"Shop", line.name,
                      line.quantity, line.price, line.employee, u"", 0, 0, line.vatPerUnit, line.tax1, line.tax2,
                      line.tax3, line.discount, u"1", u"");
    tyxString reason;
    // Saved without payments or refunds; seed inserts those itself later, with days and amounts of
    // its own.
    if (order.save({}, {}, 0, 0, reason) != 1) {
        error = "order save: " + reason.toUtf8();
        return false;
    }
    // The dates go in after the save, once the order has a key to find its rows by. The values
    // follow the question marks: the day first, then the key.
    return run(db, u"UPDATE OrderHeader SET lastupdatedate = ? WHERE tyxuid = ?", {day, order.tyxuid}, error) &&
           run(db, u"UPDATE OrderDetail SET lastupdatedate = ? WHERE OrderID = ?", {day, order.tyxuid}, error);
}

// Counts: the twelve denominations with the given counts (the rest 0).
inline bool insertShift(IDatabase* db, const char16_t* key, const char16_t* day, const char16_t* employee,
                        const char16_t* checkedOut, const std::vector<std::pair<int, int>>& in, double added,
                        const std::vector<std::pair<int, int>>& out, std::string& error)
{
    // The index counts from 0 but the columns from 1: index 9 is 20.00 and is stored in
    // InDenomination10 with its number in InDenomination10Count.
    static const char16_t* const faces[12] = {u"0.01", u"0.05", u"0.10", u"0.25", u"0.50",  u"1.00",
                                              u"2.00", u"5.00", u"10.00", u"20.00", u"50.00", u"100.00"};
    tyxString columns = u"tyxuid, lastupdatedate, isactive, EntryDate, InDateTime, EmployeeID, IsCheckedOut, "
                        u"InAdditionalAmount";
    tyxString marks = u"?, ?, 'Y', ?, ?, ?, ?, ?";
    // Seven values for the seven question marks so far; isactive is the literal 'Y'. The shift
    // starts at eight in the morning, so firstDay gives 20260302080000.
    SqlParameters values{key, day, day, tyxString(day) + u"080000", employee, checkedOut, tyxString::fromDouble(added, 2)};
    // Columns, marks and values have to grow together. Two sides of twelve faces add two values
    // each, 48 in all, which makes 55 with the seven above.
    for (const char16_t* side : {u"In", u"Out"}) {
        const std::vector<std::pair<int, int>>& counts = tyxString(side) == u"In" ? in : out;
        for (int i = 0; i < 12; ++i) {
            // A face missing from the list keeps 0. If an index were listed twice, the later count
            // would win, not the sum.
            int count = 0;
            for (const auto& [index, n] : counts)
                if (index == i)
                    count = n;
            const tyxString name = tyxString(side) + u"Denomination" + tyxString::fromInt(i + 1);
            columns += tyxString(u", ") + name + u", " + name + u"Count";
            marks += u", ?, ?";
            values.emplace_back(faces[i]);
            values.emplace_back(tyxString::fromInt(count));
        }
    }
    // The text is joined only from column names and question marks built here; the figures
    // themselves go in as parameters.
    return run(db, u"INSERT INTO CashierShift (" + columns + u") VALUES (" + marks + u")", values, error);
}

} // namespace detail

// Seeds the shop; false with the reason when any write fails.
inline bool seed(Orders& orders, std::string& error)
{
    using detail::Line;
    using detail::run;
    // The application's database has to be installed before seed is called; without one it stops
    // here and writes nothing.
    IDatabase* db = theApplication().getDatabase();
    if (db == nullptr) {
        error = "no database";
        return false;
    }
    // The keys are literals that have to match the constants above: P1 to P3 are beans, kettle and
    // mug, C1 and C2 the customers, 101 and 102 the employees. The && chain skips the remaining
    // inserts once one fails, so error keeps the first reason.
    const bool people =
        run(db,
            u"INSERT INTO Product (tyxuid, isactive, Name, Price, CurrentInventory, IsSerialized, IsRentalProduct, "
            u"CommissionRate, ProductCost) VALUES ('P1', 'Y', 'Coffee Beans', 10, 500, 'N', 'N', 0, 4), "
            u"('P2', 'Y', 'Tea Kettle', 25.5, 500, 'N', 'N', 5, 12), ('P3', 'Y', 'Mug', 6, 500, 'N', 'N', 10, 2)",
            {}, error) &&
        run(db,
            u"INSERT INTO Customer (tyxuid, isactive, Name, FirstName, LastName, Balance) VALUES "
            u"('C1', 'Y', 'Harbor Cafe', 'Nora', 'Quill', 0), ('C2', 'Y', 'Lena Park', 'Lena', 'Park', 0)",
            {}, error) &&
        run(db,
            u"INSERT INTO Employee (tyxuid, isactive, FirstName, LastName) VALUES ('101', 'Y', 'Ada', 'Moss'), "
            u"('102', 'Y', 'Ben', 'Stone')",
            {}, error);
    if (!people)
        return false;

    // One record serves the new orders in turn, so each key is copied into orders before the next
    // save replaces it.
    OrderRecord order;
    // Before tax the beans come to 2 x 10.00 = 20.00 and the kettle to 25.50 less 10 percent,
    // 22.95. The two lines belong to different employees, so sales by line and sales by the
    // order's employee give different figures.
    if (!detail::saveOrder(db, firstDay, firstCustomer, firstEmployee,
                           {{beans, u"Coffee Beans", 2, 10, firstEmployee, 0, 5, 0, 0, 0},
                            {kettle, u"Tea Kettle", 1, 25.5, secondEmployee, 0, 5, 2, 0, 10}},
                           order, error))
        return false;
    orders.counter = order.tyxuid;
    if (!detail::saveOrder(db, voidDay, secondCustomer, secondEmployee,
                           {{beans, u"Coffee Beans", 3, 10, secondEmployee, 0, 5, 0, 0, 0}}, order, error))
        return false;
    orders.voided = order.tyxuid;
    // Voiding works on the stored order by its key, so it has to follow the save. The key stays in
    // orders, since a payment and a refund below point to this order.
    if (OrderRecord::voidOrder(orders.voided) != 1) {
        error = "void";
        return false;
    }
    // The one order here with a third tax, on the mug, and with VAT per unit, on the beans. The
    // beans also have 5 percent off.
    if (!detail::saveOrder(db, thirdDay, firstCustomer, secondEmployee,
                           {{mug, u"Mug", 4, 6, secondEmployee, 0, 5, 0, 1, 0},
                            {beans, u"Coffee Beans", 1, 10, secondEmployee, 0.5, 5, 0, 0, 5}},
                           order, error))
        return false;
    orders.edited = order.tyxuid;
    {
        // The mug line raised from 4 to 5 on a later day, as the sale screen saves it.
        OrderRecord stored;
        if (stored.load(orders.edited) != 1) {
            error = "load of the order to edit";
            return false;
        }
        // A copy, so that clearing its lines leaves those of stored to read from in the loop.
        OrderRecord edited = stored;
        edited.clearLines();
        for (const OrderDetailRecord& line : stored.lines) {
            const bool isMug = line.ProductID == tyxString(mug);
            // Only the mug's quantity changes. Everything else is handed over from the stored
            // line, because the line is built anew and would lose whatever is not passed.
            const int index = edited.addLine(line.ProductID, line.Sku, line.SerialNumber, line.CategoryID,
                                             line.CategoryID, line.Name, isMug ? 5 : line.OrderQuantity,
                                             line.UnitPrice, line.EmployeeID, u"", line.IsTaxExempt,
                                             line.VATIncluded, line.VATAmountPerUnit, line.Tax1Rate, line.Tax2Rate,
                                             line.Tax3Rate, line.DiscountRate, line.SeatOrCheckNo, u"");
            // The line built anew gets its stored key back. editedLine is taken from the old line,
            // and the UPDATE below finds the row by it only if the key has stayed the same.
            edited.setLineUid(index, line.tyxuid);
            if (isMug)
                orders.editedLine = line.tyxuid;
        }
        tyxString reason;
        if (edited.save({}, {}, 0, 0, reason) != 1) {
            error = "edit save: " + reason.toUtf8();
            return false;
        }
        // The order of these updates matters: the first sets both lines to thirdDay, the second
        // moves the mug line alone to editDay. Turned around, the first would wipe out the mug's
        // date. In the end the beans line is dated 20260310, the mug line and the header 20260320.
        if (!run(db, u"UPDATE OrderDetail SET lastupdatedate = ? WHERE OrderID = ?", {thirdDay, orders.edited},
                 error) ||
            !run(db, u"UPDATE OrderDetail SET lastupdatedate = ? WHERE tyxuid = ?", {editDay, orders.editedLine},
                 error) ||
            !run(db, u"UPDATE OrderHeader SET lastupdatedate = ? WHERE tyxuid = ?", {editDay, orders.edited}, error))
            return false;
    }
    if (!detail::saveOrder(db, lastDay, secondCustomer, firstEmployee,
                           {{kettle, u"Tea Kettle", 2, 25.5, firstEmployee, 0, 5, 1, 0, 0},
                            {mug, u"Mug", 1, 6, firstEmployee, 0, 5, 0, 0, 0}},
                           order, error))
        return false;
    orders.nullTax = order.tyxuid;
    // The order has a single kettle line, so the product is enough to find it. The record's lines
    // carry their keys after the save.
    for (const OrderDetailRecord& line : order.lines)
        if (line.ProductID == tyxString(kettle))
            orders.nullTaxLine = line.tyxuid;
    // The NULL has to be written afterwards, because a Line holds its tax rates as plain numbers.
    // A sum over tax1amount skips this row, while adding the taxes within the row gives NULL
    // unless the report replaces it.
    if (!run(db, u"UPDATE OrderDetail SET Tax1Amount = NULL WHERE tyxuid = ?", {orders.nullTaxLine}, error))
        return false;
    // Five beans at 10.00 make 50.00 before tax, the amount that payment PA7 settles on the same
    // day.
    if (!detail::saveOrder(db, yearBefore, firstCustomer, firstEmployee,
                           {{beans, u"Coffee Beans", 5, 10, firstEmployee, 0, 5, 0, 0, 0}}, order, error))
        return false;
    orders.lastYear = order.tyxuid;
    // Falls one day after the month; its single mug at 6.00 would show in a March total that runs
    // too far.
    if (!detail::saveOrder(db, nextMonth, secondCustomer, secondEmployee,
                           {{mug, u"Mug", 1, 6, secondEmployee, 0, 5, 0, 0, 0}}, order, error))
        return false;
    orders.later = order.tyxuid;

    // Returns: one of the voided order's goods, whole-store ones of either customer.
    const bool returns = run(
        db,
        u"INSERT INTO Returns (tyxuid, lastupdatedate, isactive, CustomerID, EmployeeID, ProductID, Quantity, "
        u"UnitPrice, DiscountRate, Tax1Rate) VALUES ('RT1', ?, 'Y', 'C1', '101', 'P1', 1, 10, 0, 5), "
        u"('RT2', ?, 'Y', 'C2', '102', 'P1', 2, 10, 0, 5), ('RT3', ?, 'Y', 'C1', '102', 'P3', 1, 6, 0, 5), "
        u"('RT4', ?, 'Y', 'C2', '101', 'P2', 1, 25.5, 0, 5)",
        {firstDay, voidDay, yearBefore, lastDay}, error);
    // Payments: two cash ones on one day, one without customer, the voided order's, one
    // edited on a later day (dated by PaymentDate, changed on editDay), the administrator's.
    const bool payments = returns && run(
        db,
        u"INSERT INTO OrderPayment (tyxuid, lastupdatedate, isactive, OrderID, CustomerID, EmployeeID, PaymentType, "
        u"PaymentMethodName, PaymentDate, PaymentAmount) VALUES "
        u"('PA1', ?, 'Y', ?, 'C1', '101', 'Cash', 'Cash', ?, 20), "
        u"('PA2', ?, 'Y', ?, 'C1', '101', 'Cash', 'Cash', ?, 15.5), "
        u"('PA3', ?, 'Y', '', '', '102', 'Credit Card', 'Visa', ?, 12.25), "
        u"('PA4', ?, 'Y', ?, 'C2', '102', 'Cash', 'Cash', ?, 30), "
        u"('PA5', ?, 'Y', ?, 'C1', '102', 'Check', 'Check', ?, 40), "
        u"('PA6', ?, 'Y', ?, 'C2', '0', 'Cash', 'Cash', ?, 9.99), "
        u"('PA7', ?, 'Y', ?, 'C1', '101', 'Cash', 'Cash', ?, 50)",
        {firstDay, orders.counter, firstDay, firstDay, orders.counter, firstDay, firstDay, firstDay, voidDay,
         orders.voided, voidDay, editDay, orders.edited, thirdDay, lastDay, orders.nullTax, lastDay, yearBefore,
         orders.lastYear, yearBefore},
        error);
    // Each row takes three values: the day of its last change, the order and the refund date. RF2
    // belongs to the voided order but is dated thirdDay, not voidDay, so refunds by day and by
    // order part here. March holds 5 + 2.5 = 7.50; RF3 lies outside.
    const bool refunds = payments && run(
        db,
        u"INSERT INTO Refund (tyxuid, lastupdatedate, isactive, CustomerID, EmployeeID, OrderID, PaymentType, "
        u"RefundDate, RefundAmount) VALUES ('RF1', ?, 'Y', 'C1', '101', ?, 'Cash', ?, 5), "
        u"('RF2', ?, 'Y', 'C2', '102', ?, 'Cash', ?, 2.5), ('RF3', ?, 'Y', 'C1', '0', ?, 'Cash', ?, 1)",
        {firstDay, orders.counter, firstDay, thirdDay, orders.voided, thirdDay, yearBefore, orders.lastYear,
         yearBefore},
        error);
    // Expenses are dated by their last change, which differs from their PaymentDate.
    const bool expenses = refunds && run(
        db,
        u"INSERT INTO Expense (tyxuid, lastupdatedate, isactive, PaidToID, PaidToName, InvoiceNo, PaidByID, "
        u"PaymentType, PaymentDate, Description, PaymentAmount) VALUES "
        u"('EX1', ?, 'Y', 'V1', 'City Power', 'INV-1', '101', 'Cash', ?, 'Power', 45), "
        u"('EX2', ?, 'Y', 'V2', 'Clean Co', 'INV-2', '102', 'Check', ?, 'Cleaning', 12.75), "
        u"('EX3', ?, 'Y', 'V1', 'City Power', 'INV-3', '0', 'Cash', ?, 'Power', 7.25), "
        u"('EX4', ?, 'Y', 'V2', 'Clean Co', 'INV-4', '101', 'Cash', ?, 'Cleaning', 3)",
        {voidDay, firstDay, thirdDay, thirdDay, lastDay, u"20260228", yearBefore, yearBefore}, error);
    // Two currency types share firstDay: 100 of CT1 and 10 of CT2, 110 together. With the 50 on
    // voidDay March comes to 160, and DI4's 5 stays out.
    const bool income = expenses && run(
        db,
        u"INSERT INTO DailyIncome (tyxuid, lastupdatedate, isactive, CurrencyTypeID, EntryDate, Amount) VALUES "
        u"('DI1', ?, 'Y', 'CT1', ?, 100), ('DI2', ?, 'Y', 'CT2', ?, 10), ('DI3', ?, 'Y', 'CT1', ?, 50), "
        u"('DI4', ?, 'Y', 'CT1', ?, 5)",
        {firstDay, firstDay, firstDay, firstDay, voidDay, voidDay, yearBefore, yearBefore}, error);
    // Shifts: 101 checked out on firstDay (in 2 x 20 + 10 added, out 5 x 20 + 7 x 1: 57);
    // 102 still open that day; 102 on thirdDay counting less out than in (40 - 100: -60).
    const bool shifts = income &&
                        detail::insertShift(db, u"SH1", firstDay, firstEmployee, u"Y", {{9, 2}}, 10,
                                            {{9, 5}, {5, 7}}, error) &&
                        detail::insertShift(db, u"SH2", firstDay, secondEmployee, u"N", {{9, 1}}, 0, {{9, 9}},
                                            error) &&
                        detail::insertShift(db, u"SH3", thirdDay, secondEmployee, u"Y", {{11, 1}}, 0, {{9, 2}},
                                            error) &&
                        detail::insertShift(db, u"SH4", yearBefore, firstEmployee, u"Y", {}, 0, {{8, 3}}, error);
    // Each row takes its day twice, as last change and as entry or invoice date, so the values
    // come in equal pairs. Sales and adjustments have their outside row in the year before,
    // purchases in the month after. March store sales are 120.50 + 80 = 200.50, store purchases
    // 300 + 55.25 = 355.25, fuel sales 410 + 90 = 500 and price adjustments -4.50 + 2 = -2.50.
    const bool gas = shifts &&
        run(db,
            u"INSERT INTO GasStationStoreSale (tyxuid, lastupdatedate, isactive, ProductID, EntryDate, Amount, "
            u"Quantity) VALUES ('GS1', ?, 'Y', 'P1', ?, 120.5, 12), ('GS2', ?, 'Y', 'P2', ?, 80, 3), "
            u"('GS3', ?, 'Y', 'P1', ?, 10, 1)",
            {firstDay, firstDay, voidDay, voidDay, yearBefore, yearBefore}, error) &&
        run(db,
            u"INSERT INTO GasStationStorePurchase (tyxuid, lastupdatedate, isactive, SupplierID, InvoiceNo, "
            u"InvoiceDate, ProductID, Quantity, Amount) VALUES ('GP1', ?, 'Y', 'V1', 'S-1', ?, 'P1', 30, 300), "
            u"('GP2', ?, 'Y', 'V2', 'S-2', ?, 'P2', 5, 55.25), ('GP3', ?, 'Y', 'V1', 'S-3', ?, 'P1', 1, 4)",
            {firstDay, firstDay, thirdDay, thirdDay, nextMonth, nextMonth}, error) &&
        run(db,
            u"INSERT INTO FuelSale (tyxuid, lastupdatedate, isactive, TankID, FuelTypeID, EntryDate, Amount, "
            u"Gallons) VALUES ('FS1', ?, 'Y', 'T1', 'F1', ?, 410, 120), ('FS2', ?, 'Y', 'T2', 'F2', ?, 90, 25), "
            u"('FS3', ?, 'Y', 'T1', 'F1', ?, 33, 10)",
            {firstDay, firstDay, voidDay, voidDay, yearBefore, yearBefore}, error) &&
        run(db,
            u"INSERT INTO FuelPurchase (tyxuid, lastupdatedate, isactive, SupplierID, InvoiceNo, InvoiceDate, TankID, "
            u"FuelTypeID, GrossVolume, Volume, CostPerGallon, TotalCostPerGallon) VALUES "
            u"('FP1', ?, 'Y', 'V1', 'F-1', ?, 'T1', 'F1', 1010, 1000, 3, 3.25), "
            u"('FP2', ?, 'Y', 'V1', 'F-2', ?, 'T2', 'F2', 202, 200, 3.2, 3.5), "
            u"('FP3', ?, 'Y', 'V1', 'F-3', ?, 'T1', 'F1', 10, 10, 3, 3.1)",
            {firstDay, firstDay, thirdDay, thirdDay, nextMonth, nextMonth}, error) &&
        run(db,
            u"INSERT INTO PriceAdjustment (tyxuid, lastupdatedate, isactive, ProductID, EntryDate, Quantity, "
            u"PricePerUnit, AdjustmentAmount) VALUES ('PJ1', ?, 'Y', 'P1', ?, 3, 1.5, -4.5), "
            u"('PJ2', ?, 'Y', 'P2', ?, 1, 2, 2), ('PJ3', ?, 'Y', 'P2', ?, 1, 7, 7)",
            {firstDay, firstDay, voidDay, voidDay, yearBefore, yearBefore}, error);
    // Each customer keeps one phone throughout, while the carrier changes: C1's phone is paid
    // under K1 on firstDay and under K2 on thirdDay. Grouping by phone and by carrier therefore
    // differ. March airtime is 25 + 15 + 10 = 50. RO2 is paid 35 on an estimate of 40, so its two
    // amounts cannot be mixed up unnoticed.
    const bool cellular = gas &&
        run(db,
            u"INSERT INTO AirtimePayment (tyxuid, lastupdatedate, isactive, CarrierID, CustomerID, EmployeeID, IMEI, "
            u"Telephone, EntryDate, PaymentAmount) VALUES ('AP1', ?, 'Y', 'K1', 'C1', '101', '350000000000001', "
            u"'5550101', ?, 25), ('AP2', ?, 'Y', 'K1', 'C2', '102', '350000000000002', '5550102', ?, 15), "
            u"('AP3', ?, 'Y', 'K2', 'C1', '101', '350000000000001', '5550101', ?, 10), "
            u"('AP4', ?, 'Y', 'K2', 'C2', '102', '350000000000002', '5550102', ?, 8)",
            {firstDay, firstDay, firstDay, firstDay, thirdDay, thirdDay, yearBefore, yearBefore}, error) &&
        run(db,
            u"INSERT INTO RepairOrder (tyxuid, lastupdatedate, isactive, CarrierID, CustomerID, EmployeeID, IMEI, "
            u"Telephone, Description, RepairStatus, EntryDate, EstimatedRepairAmount, PaymentAmount) VALUES "
            u"('RO1', ?, 'Y', 'K1', 'C1', '102', '350000000000001', '5550101', 'Screen', 'Completed', ?, 60, 60), "
            u"('RO2', ?, 'Y', 'K2', 'C2', '101', '350000000000002', '5550102', 'Battery', 'In Progress', ?, 40, 35), "
            u"('RO3', ?, 'Y', 'K1', 'C1', '101', '350000000000001', '5550101', 'Port', 'Completed', ?, 20, 20)",
            {firstDay, firstDay, voidDay, voidDay, nextMonth, nextMonth}, error);
    // Carries the result of the whole chain from the returns on: each step runs only if the one
    // before succeeded, so one failed insert makes this false and error names that statement.
    return cellular;
}

} // namespace reportshop

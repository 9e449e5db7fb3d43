/*
 * Checks the period totals and sales listings by running each function beside a plain select that
 * states the same rule, over hand-picked rows or a seeded shop. PeriodTotals covers a small set of
 * tables and rows; ShopTotals builds the full schema, seeds it and runs tables of periods and keys
 * through the calls. Fixed figures are checked too, since two sides that both came to 0 would
 * agree. The last tests look at SQLite's query plans and at which indexes a schema update makes or
 * drops. Dates are compared as text, so 8-character days and 17-character timestamps mix.
 */
#include "app/records/ExpenseRecord.h"
#include "app/records/OrderPaymentRecord.h"
#include "app/records/PeriodTotals.h"
#include "app/records/RefundRecord.h"
#include "app/records/SchemaCreation.h"

#include "RecordsFixture.h"
#include "ReportShopSeed.h"

#include "framework/database/ReadOnlyCursor.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

// Holds three small tables whose rows sit on both sides of 20240105. For employee 7 from that day
// on, payments come to Cash 100, cash 35 and Visa 20.5 + 0.25 = 20.75, and refunds to 10 + 2.5 =
// 12.5. Employee 8 has large amounts (1000, 40, 50), so a lost employee filter is plain to see.
class PeriodTotals : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // asked for here before the tables are touched.
        if (HasFatalFailure())
            return;
        // Its rows hold dates longer than their columns and its figures SQLite's printf.
        SQLITE_ONLY();
        createTables<OrderPaymentRecord, RefundRecord, ExpenseRecord>();
        // Day before, start day (early and late), later day; two employees, two customers.
        exec("INSERT INTO OrderPayment (tyxuid, PaymentMethodName, PaymentAmount, PaymentDate, CustomerID, EmployeeID)"
             " VALUES ('P1','Cash',5,'20240104235959000','C1','7'),"
             " ('P2','Cash',100,'20240105080000000','C1','7'),"
             " ('P3','cash',35,'20240105','C2','7'),"
             " ('P4','Visa',20.5,'20240106120000000','C2','7'),"
             " ('P5','Cash',1000,'20240105090000000','C1','8'),"
             " ('P6','Visa',0.25,'20240107','C1','7')");
        exec("INSERT INTO Refund (tyxuid, RefundAmount, RefundDate, CustomerID, EmployeeID)"
             " VALUES ('R1',3,'20240104','C1','7'), ('R2',10,'20240105','C1','7'),"
             " ('R3',2.5,'20240106','C2','7'), ('R4',40,'20240105','C2','8')");
        // PaymentDate and lastupdatedate disagree on purpose. For employee 7 from 20240105 on, the
        // last change gives X2 + X3 = 4 + 6 = 10, while the payment date would give X1 + X3 = 1 +
        // 6 = 7.
        exec("INSERT INTO Expense (tyxuid, PaymentAmount, PaymentDate, lastupdatedate, PaidToID, PaidByID)"
             " VALUES ('X1',1,'20240105','20240104120000000','S1','7'),"
             " ('X2',4,'20240101','20240105120000000','S1','7'),"
             " ('X3',6,'20240105','20240106','S2','7'), ('X4',50,'20240105','20240105','S1','8')");
    }

    // Flattens the list of methods into one comparable text. std::to_string prints six decimals
    // and the first six characters are kept, so 20.75 becomes "20.750" and 100 becomes "100.00".
    std::string methods(const tyxString& from, const tyxString& customer, const tyxString& employee)
    {
        std::vector<tyxProperty> out;
        tyxString error;
        // An ASSERT returns without a value and would not compile in a function returning a
        // string, so this is an EXPECT.
        EXPECT_TRUE(getPaymentsByMethod(from, u"22001231235959999", customer, employee, out, error)) << utf8(error);
        std::string text;
        for (const tyxProperty& entry : out)
            text += utf8(entry.name) + "=" + std::to_string(entry.doubleValue).substr(0, 6) + ";";
        return text;
    }
};

TEST_F(PeriodTotals, FiguresMatchPlainSelects)
{
    // As text this sorts after each date in the rows, which leaves the lower bound and the keys as
    // the only filters.
    const tyxString open = u"22001231235959999";
    struct {
        const char16_t* from;
        const char16_t* customer;
        const char16_t* employee;
        const char* paymentWhere;
        const char* refundWhere;
        const char* expenseWhere;
    } cases[] = {
        // The start day's rows count from the 8-character date on, the day before's do not.
        {u"20240105", u"", u"7", "PaymentDate>='20240105' AND EmployeeID='7'", "RefundDate>='20240105' AND EmployeeID='7'",
         "lastupdatedate>='20240105' AND PaidByID='7'"},
        // The administrator's key, an empty key and a non-number count every employee.
        {u"20240105", u"", u"0", "PaymentDate>='20240105'", "RefundDate>='20240105'", "lastupdatedate>='20240105'"},
        {u"20240105", u"", u"", "PaymentDate>='20240105'", "RefundDate>='20240105'", "lastupdatedate>='20240105'"},
        {u"20240105", u"", u"abc", "PaymentDate>='20240105'", "RefundDate>='20240105'", "lastupdatedate>='20240105'"},
        {u"20240105", u"C1", u"7", "PaymentDate>='20240105' AND CustomerID='C1' AND EmployeeID='7'",
         "RefundDate>='20240105' AND CustomerID='C1' AND EmployeeID='7'",
         "lastupdatedate>='20240105' AND PaidToID='C1' AND PaidByID='7'"},
        {u"20000101", u"", u"", "1=1", "1=1", "1=1"},
        {u"20240108", u"", u"7", "0", "0", "0"},
    };
    // Each case calls the functions with keys and then runs the hand-written conditions for the
    // same rows. "1=1" takes them all and "0" none, which the last case needs because its start
    // lies after the newest row.
    for (const auto& c : cases) {
        const std::string name = utf8(c.from) + " " + utf8(c.customer) + " " + utf8(c.employee);
        double refunds = -1, expenses = -1;
        tyxString error;
        ASSERT_TRUE(getRefundsTotal(c.from, open, c.customer, c.employee, refunds, error)) << utf8(error);
        ASSERT_TRUE(getExpensesTotal(c.from, open, c.customer, c.employee, expenses, error)) << utf8(error);
        // The coalesce turns the NULL that sum gives over no rows into 0, which is also what the
        // functions report for an empty period.
        EXPECT_DOUBLE_EQ(refunds, std::atof(single(std::string("SELECT coalesce(sum(RefundAmount),0) FROM Refund WHERE ")
                                                   + c.refundWhere).c_str()))
            << name;
        EXPECT_DOUBLE_EQ(expenses, std::atof(single(std::string("SELECT coalesce(sum(PaymentAmount),0) FROM Expense "
                                                                "WHERE ") + c.expenseWhere).c_str()))
            << name;
        std::string expected;
        // Builds the same "name=amount;" text in SQL, with printf and substr cutting to six
        // characters as methods() does. There is no ORDER BY: the comparison relies on groups
        // coming out in byte order, where upper case precedes lower, hence Cash, Visa, cash.
        for (const std::string& row : rows(std::string("SELECT PaymentMethodName || '=' || substr(printf('%f', "
                                                       "sum(PaymentAmount)),1,6) || ';' FROM OrderPayment WHERE ")
                                           + c.paymentWhere + " GROUP BY PaymentMethodName"))
            expected += row;
        EXPECT_EQ(methods(c.from, c.customer, c.employee), expected) << name;
    }
    EXPECT_EQ(methods(u"20240105", u"", u"7"), "Cash=100.00;Visa=20.750;cash=35.000;")
        << "methods differing in letter case stay apart; the caller matches them";
}

TEST_F(PeriodTotals, FailingQueriesReportTheDatabaseText)
{
    exec("DROP TABLE Refund");
    exec("DROP TABLE Expense");
    exec("DROP TABLE OrderPayment");
    // A failed call must set the total to 0 instead of leaving the caller's old figure in place.
    double total = 7;
    tyxString error;
    EXPECT_FALSE(getRefundsTotal(u"20240105", u"22001231235959999", u"", u"7", total, error));
    EXPECT_EQ(total, 0);
    EXPECT_NE(utf8(error).find("Refund"), std::string::npos) << utf8(error);
    // Cleared before the next call, or the text of the previous failure would satisfy the check.
    error = u"";
    EXPECT_FALSE(getExpensesTotal(u"20240105", u"22001231235959999", u"", u"7", total, error));
    EXPECT_FALSE(error.isEmpty());
    // Starts with two entries so that the emptied list after the failure is the function's doing.
    std::vector<tyxProperty> out(2);
    error = u"";
    EXPECT_FALSE(getPaymentsByMethod(u"20240105", u"22001231235959999", u"", u"7", out, error));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(error.isEmpty());

    // Without a database the call fails with a fixed message instead of a database error.
    theApplication().setDatabase(nullptr, false);
    EXPECT_FALSE(getRefundsTotal(u"20240105", u"22001231235959999", u"", u"7", total, error));
    EXPECT_EQ(utf8(error), "No database is open.");
}

TEST_F(PeriodTotals, KeysAreBoundNotPasted)
{
    double total = -1;
    tyxString error;
    // Pasted into the statement, this key would close its quote and add an OR that is true for
    // each row. Bound as a value it is one odd customer key that matches nothing, so the call
    // succeeds with 0.
    ASSERT_TRUE(getRefundsTotal(u"20240105", u"22001231235959999", u"C1' OR '1'='1", u"7", total, error))
        << utf8(error);
    EXPECT_EQ(total, 0);
}

} // namespace

namespace {

// Every table of a fresh database with the reports' shop in it.
class ShopTotals : public RecordsFixture {
protected:
    // startsFromAllTables is set ahead of the base SetUp so that it is in place when that runs.
    // The tables have to exist before the seed inserts its rows, and each step stops the setup on
    // failure because the tests read what it leaves behind.
    void SetUp() override
    {
        startsFromAllTables = true;
        RecordsFixture::SetUp();
        if (HasFatalFailure())
            return;
        tyxString reason;
        ASSERT_TRUE(buildAllTables(createAllTables, reason)) << utf8(reason);
        std::string error;
        ASSERT_TRUE(reportshop::seed(orders, error)) << error;
    }

    // atof yields 0 for text that is no number, so an empty result reads as 0. Tests that need
    // rows to exist therefore check for a count or an amount above 0.
    double number(const std::string& sql) const { return std::atof(single(sql).c_str()); }
    static tyxString wide(const std::string& text)
    {
        tyxString made;
        made.fromUtf8(text);
        return made;
    }
    // Doubles inner quotes so that the comparison select treats a hostile-looking key as plain
    // text: P1' OR 'a'='a becomes 'P1'' OR ''a''=''a'.
    static std::string literal(const std::string& text)
    {
        std::string quoted = "'";
        for (char c : text)
            quoted += c == '\'' ? std::string("''") : std::string(1, c);
        return quoted + "'";
    }
    // Both bounds are included and compared as text. With from after to, as 20260331 and 20260301,
    // nothing matches and the sums fall to 0.
    static std::string between(const std::string& column, const std::string& from, const std::string& to)
    {
        return column + " BETWEEN " + literal(from) + " AND " + literal(to);
    }
    // The order lines by the rules: lines of orders not voided, dated by the line.
    double lineSum(const std::string& expression, const std::string& from, const std::string& to,
                   const std::string& filters = "") const
    {
        // The inner join drops lines whose order row is missing, and a NULL status makes the <>
        // comparison NULL, which drops those lines as well. The filters are appended as they are,
        // so they must be empty or begin with " AND ".
        return number("SELECT COALESCE(SUM(" + expression + "), 0) FROM OrderDetail d INNER JOIN OrderHeader h "
                      "ON h.tyxuid = d.OrderID WHERE h.OrderStatus <> 'Voided' AND " +
                      between("d.lastupdatedate", from, to) + filters);
    }
    // Tests the length of a key, not its value: an employee of "0" adds a condition that matches
    // no line here, while an empty key adds none. The single figures further down follow a
    // different rule for employees.
    static std::string lineFilters(const std::string& product, const std::string& customer,
                                   const std::string& employee)
    {
        std::string filters;
        if (!product.empty())
            filters += " AND d.ProductID = " + literal(product);
        if (!customer.empty())
            filters += " AND d.CustomerID = " + literal(customer);
        if (!employee.empty())
            filters += " AND d.EmployeeID = " + literal(employee);
        return filters;
    }

    // The name goes into the failure trace; from and to are passed unchanged to both the function
    // and the select.
    struct Period {
        const char* name;
        std::string from;
        std::string to;
    };
    // Covers the bounds and the seed's special days: a line moved from 20260310 to 20260320 by an
    // edit, a voided order, a day with no rows and a reversed range. The last period mixes an
    // 8-character start with a 17-character end.
    const std::vector<Period> periods{
        {"the month", "20260301", "20260331"},
        {"one day, both bounds", "20260302", "20260302"},
        {"the day a line was edited away from", "20260310", "20260310"},
        {"the day of the edit", "20260320", "20260320"},
        {"the voided order's day", "20260305", "20260305"},
        {"a day without rows", "20260315", "20260315"},
        {"from after to", "20260331", "20260301"},
        {"everything", "19000101", "22001231235959999"},
    };

    // Filled by the seed with the keys of the orders and lines that the tests look up by name.
    reportshop::Orders orders;
};

// Guards the seed itself: the comparison tests prove little if the voided order, the edited line,
// the NULL tax or the open shift goes missing.
TEST_F(ShopTotals, SeedHoldsTheCasesTheReportsName)
{
    EXPECT_EQ(single("SELECT OrderStatus FROM OrderHeader WHERE tyxuid = '" + utf8(orders.voided) + "'"), "Voided");
    // An edited line carries the day of its edit, so it counts on 20260320 and no longer on
    // 20260310. Another line of the same order keeps the old date, as the count below shows.
    EXPECT_EQ(single("SELECT lastupdatedate FROM OrderDetail WHERE tyxuid = '" + utf8(orders.editedLine) + "'"),
              "20260320");
    // Comparing the first character alone makes a quantity printed as 5 or as 5.0 read the same.
    EXPECT_EQ(single("SELECT OrderQuantity FROM OrderDetail WHERE tyxuid = '" + utf8(orders.editedLine) + "'")
                  .substr(0, 1),
              "5");
    EXPECT_EQ(number("SELECT COUNT(*) FROM OrderDetail WHERE OrderID = '" + utf8(orders.edited) +
                     "' AND lastupdatedate = '20260310'"),
              1);
    // COALESCE to a word tells a NULL tax apart from a stored 0.
    EXPECT_EQ(single("SELECT COALESCE(Tax1Amount, 'null') FROM OrderDetail WHERE tyxuid = '" +
                     utf8(orders.nullTaxLine) + "'"),
              "null");
    EXPECT_GT(number("SELECT SUM(CommissionAmount) FROM OrderDetail"), 0);
    EXPECT_GT(number("SELECT SUM(ProductCost) FROM OrderDetail"), 0);
    // Rows whose two dates differ are what makes a total summed over the wrong date column come
    // out different.
    EXPECT_EQ(number("SELECT COUNT(*) FROM OrderPayment WHERE PaymentDate <> lastupdatedate"), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM Expense WHERE PaymentDate <> lastupdatedate"), 2);
    EXPECT_EQ(number("SELECT COUNT(*) FROM CashierShift WHERE IsCheckedOut = 'N'"), 1);
}

TEST_F(ShopTotals, OrderLineFiguresMatchPlainSelects)
{
    // A line whose order is gone and one whose order has no status: neither counts.
    exec("INSERT INTO OrderHeader (tyxuid, lastupdatedate, isactive, OrderDate, CustomerID) VALUES "
         "('NOSTATUS', '20260302', 'Y', '20260302', 'C1')");
    // Prices of 1000 and 2000 stand far above any rounding, so counting either line by mistake
    // breaks the sales comparison on 20260302 and in each period around it.
    exec("INSERT INTO OrderDetail (tyxuid, lastupdatedate, isactive, OrderID, CustomerID, EmployeeID, ProductID, "
         "OrderQuantity, UnitPrice, Tax1Amount, Tax2Amount, Tax3Amount, DiscountRate, ProductCost, CommissionAmount) "
         "VALUES ('ORPHAN', '20260302', 'Y', 'GONE', 'C1', '101', 'P1', 1, 1000, 1, 0, 0, 0, 1, 1), "
         "('UNSET', '20260302', 'Y', 'NOSTATUS', 'C1', '101', 'P1', 1, 2000, 1, 0, 0, 0, 1, 1)");
    struct Keys {
        std::string product, customer, employee;
    };
    // The quoted key must match no product, just as it does in the select, where literal() doubles
    // its quotes.
    const Keys keys[] = {
        {"", "", ""},
        // A line's own employee, not the order's; the whole store's returns.
        {"", "", "102"},
        // The length test: "0" filters and matches no line.
        {"", "", "0"},
        {"P1", "C1", ""},
        {"", "C2", "101"},
        {"P1' OR 'a'='a", "", ""},
    };
    for (const Period& period : periods) {
        for (const Keys& key : keys) {
            SCOPED_TRACE(std::string(period.name) + " [" + key.product + "|" + key.customer + "|" + key.employee +
                         "]");
            // Starting at 7 keeps an unwritten output from passing as the 0 of an empty period.
            double sales = 7, returns = 7, discount = 7, tax = 7, cost = 7, commissions = 7;
            tyxString error;
            ASSERT_TRUE(getSalesTotals(wide(period.from), wide(period.to), sales,
                                       returns, discount, tax, cost, commissions, wide(key.product),
                                       wide(key.customer), wide(key.employee), error))
                << utf8(error);
            const std::string filters = lineFilters(key.product, key.customer, key.employee);
            EXPECT_NEAR(sales, lineSum("d.OrderQuantity * d.UnitPrice", period.from, period.to, filters), 1e-6);
            // DiscountRate is a percentage of the line amount. Dividing by 100.0 rather than 100
            // keeps the division in floating point.
            EXPECT_NEAR(discount,
                        lineSum("d.OrderQuantity * d.UnitPrice * d.DiscountRate / 100.0", period.from, period.to,
                                filters),
                        1e-6);
            // Each tax is made 0 when NULL before adding, because one NULL would turn the whole
            // line's sum into NULL and lose its other taxes too.
            EXPECT_NEAR(tax,
                        lineSum("COALESCE(d.Tax1Amount, 0) + COALESCE(d.Tax2Amount, 0) + COALESCE(d.Tax3Amount, 0)",
                                period.from, period.to, filters),
                        1e-6);
            EXPECT_NEAR(cost, lineSum("d.OrderQuantity * d.ProductCost", period.from, period.to, filters), 1e-6);
            EXPECT_NEAR(commissions, lineSum("d.CommissionAmount", period.from, period.to, filters), 1e-6);
            // No key is applied here and no order is joined: returns count for the whole store,
            // even when product, customer or employee narrow the other five figures, and even if
            // the order was voided.
            EXPECT_NEAR(returns,
                        number("SELECT COALESCE(SUM(Quantity * UnitPrice), 0) FROM Returns WHERE " +
                               between("lastupdatedate", period.from, period.to)),
                        1e-6);
        }
        // The tax totals take no keys, so they run once per period, after the key loop.
        SCOPED_TRACE(period.name);
        double tax1 = 7, tax2 = 7, tax3 = 7, vat = 7;
        tyxString error;
        ASSERT_TRUE(getTaxTotals(wide(period.from), wide(period.to), tax1, tax2, tax3,
                                 vat, error))
            << utf8(error);
        // SUM skips NULL by itself, so a single tax column needs no COALESCE inside.
        EXPECT_NEAR(tax1, lineSum("d.Tax1Amount", period.from, period.to), 1e-6);
        EXPECT_NEAR(tax2, lineSum("d.Tax2Amount", period.from, period.to), 1e-6);
        EXPECT_NEAR(tax3, lineSum("d.Tax3Amount", period.from, period.to), 1e-6);
        EXPECT_NEAR(vat,
                    lineSum("d.VATAmountPerUnit * (d.OrderQuantity * d.UnitPrice - d.OrderQuantity * d.UnitPrice * "
                            "d.DiscountRate / 100.0)",
                            period.from, period.to),
                    1e-6);
    }
}

// Runs 12 totals over 8 periods and 7 pairs of keys, 672 comparisons in all. The functions differ
// in their parameters, so each is wrapped in a lambda of one common shape that ignores the keys
// its function does not take; the rest of the row says which select must give the same figure.
TEST_F(ShopTotals, SingleFiguresMatchPlainSelects)
{
    using Call = std::function<bool(const tyxString&, const tyxString&, const tyxString&, const tyxString&, double&,
                                    tyxString&)>;
    // Holds the sums of denomination times count, first for the counts at check-out, then for
    // those at check-in. The shift cash entry below uses both.
    std::string counted[2];
    for (int i = 1; i <= 12; ++i) {
        const std::string n = std::to_string(i);
        // The inner parentheses make a std::string first. Without them two plain character
        // pointers would be added, which does not compile. The first pass gives "OutDenomination1
        // * OutDenomination1Count", later ones put " + " in front.
        counted[0] += (i > 1 ? " + " : "") + ("OutDenomination" + n) + " * OutDenomination" + n + "Count";
        counted[1] += (i > 1 ? " + " : "") + ("InDenomination" + n) + " * InDenomination" + n + "Count";
    }
    // One total and the rule it is checked by. A null keyColumn or employeeColumn means the
    // function takes no such key, so the select adds no condition whatever the loop passes.
    struct Figure {
        const char* name;
        Call call;
        std::string table, expression, dateColumn;
        const char* keyColumn;      // length test
        const char* employeeColumn; // number test
        std::string condition;
    };
    const Figure figures[] = {
        {"store sales",
         [](auto& f, auto& t, auto&, auto&, double& v, tyxString& e) { return getStoreSalesTotal(f, t, v, e); },
         "GasStationStoreSale", "Amount", "EntryDate", nullptr, nullptr, ""},
        {"store purchases",
         [](auto& f, auto& t, auto&, auto&, double& v, tyxString& e) { return getStorePurchasesTotal(f, t, v, e); },
         "GasStationStorePurchase", "Amount", "InvoiceDate", nullptr, nullptr, ""},
        {"fuel sales",
         [](auto& f, auto& t, auto&, auto&, double& v, tyxString& e) { return getFuelSalesTotal(f, t, v, e); },
         "FuelSale", "Amount", "EntryDate", nullptr, nullptr, ""},
        {"fuel purchases",
         [](auto& f, auto& t, auto&, auto&, double& v, tyxString& e) { return getFuelPurchasesTotal(f, t, v, e); },
         "FuelPurchase", "Volume * TotalCostPerGallon", "InvoiceDate", nullptr, nullptr, ""},
        {"price adjustments",
         [](auto& f, auto& t, auto&, auto&, double& v, tyxString& e) { return getPriceAdjustmentsTotal(f, t, v, e); },
         "PriceAdjustment", "AdjustmentAmount", "EntryDate", nullptr, nullptr, ""},
        {"payments", [](auto& f, auto& t, auto& c, auto& m, double& v, tyxString& e) {
             return getPaymentsTotal(f, t, c, m, v, e);
         },
         "OrderPayment", "PaymentAmount", "PaymentDate", "CustomerID", "EmployeeID", ""},
        {"refunds", [](auto& f, auto& t, auto& c, auto& m, double& v, tyxString& e) {
             return getRefundsTotal(f, t, c, m, v, e);
         },
         "Refund", "RefundAmount", "RefundDate", "CustomerID", "EmployeeID", ""},
        {"expenses", [](auto& f, auto& t, auto& c, auto& m, double& v, tyxString& e) {
             // Expenses are dated by their last change, not by PaymentDate; the customer key is
             // matched against the payee and the employee key against the payer.
             return getExpensesTotal(f, t, c, m, v, e);
         },
         "Expense", "PaymentAmount", "lastupdatedate", "PaidToID", "PaidByID", ""},
        {"income", [](auto& f, auto& t, auto&, auto&, double& v, tyxString& e) { return getIncomeTotal(f, t, v, e); },
         "DailyIncome", "Amount", "EntryDate", nullptr, nullptr, ""},
        {"shift cash", [](auto& f, auto& t, auto&, auto& m, double& v, tyxString& e) {
             // Counted cash at check-out less the counted cash and additional amount at check-in,
             // over checked-out shifts alone. The result is negative when a shift ends with less
             // than it began with.
             return getShiftCashTotal(f, t, m, v, e);
         },
         "CashierShift", "(" + counted[0] + ") - (" + counted[1] + " + InAdditionalAmount)", "EntryDate", nullptr,
         "EmployeeID", " AND IsCheckedOut = 'Y'"},
        {"airtime payments", [](auto& f, auto& t, auto&, auto& m, double& v, tyxString& e) {
             // Here the employee key follows the total, while the shift cash function takes it
             // before; the lambda hides that from the loop.
             return getAirtimePaymentsTotal(f, t, v, m, e);
         },
         "AirtimePayment", "PaymentAmount", "EntryDate", nullptr, "EmployeeID", ""},
        {"repair payments", [](auto& f, auto& t, auto&, auto& m, double& v, tyxString& e) {
             return getRepairPaymentsTotal(f, t, v, m, e);
         },
         "RepairOrder", "PaymentAmount", "EntryDate", nullptr, "EmployeeID", ""},
    };
    // Customer or payee, and employee: "0", empty and a non-number count every employee.
    const std::pair<std::string, std::string> keys[] = {{"", ""},     {"", "0"},   {"", "abc"}, {"", "101"},
                                                        {"C1", "102"}, {"V2", ""}, {"", "0102"}};
    for (const Figure& figure : figures) {
        for (const Period& period : periods) {
            for (const auto& [key, employee] : keys) {
                SCOPED_TRACE(std::string(figure.name) + ", " + period.name + " [" + key + "|" + employee + "]");
                double total = 7;
                tyxString error;
                ASSERT_TRUE(figure.call(wide(period.from), wide(period.to),
                                        wide(key), wide(employee), total, error))
                    << utf8(error);
                // The fixed condition is empty or begins with " AND ", so it can follow the date
                // range directly.
                std::string where = between(figure.dateColumn, period.from, period.to) + figure.condition;
                // The customer or payee key filters as soon as it has any length, so "V2" narrows
                // a total even if no row carries it.
                if (figure.keyColumn != nullptr && !key.empty())
                    where += std::string(" AND ") + figure.keyColumn + " = " + literal(key);
                // The employee key filters only when it reads as a number above 0: "", "0" and
                // "abc" count every employee. The comparison still uses the text as given, so
                // "0102" passes the number test and then looks for '0102', not '102'.
                if (figure.employeeColumn != nullptr && std::atoll(employee.c_str()) > 0)
                    where += std::string(" AND ") + figure.employeeColumn + " = " + literal(employee);
                EXPECT_NEAR(total,
                            number("SELECT COALESCE(SUM(" + figure.expression + "), 0) FROM " + figure.table +
                                   " WHERE " + where),
                            1e-6);
            }
        }
    }
}

// The figures the seeded cases stand for, so the comparisons above cannot pass on a shop
// that lost them.
TEST_F(ShopTotals, SeededCasesGiveTheirFigures)
{
    double sales = 0, returns = 0, discount = 0, tax = 0, cost = 0, commissions = 0, total = 0;
    tyxString error;
    ASSERT_TRUE(getSalesTotals(u"20260305", u"20260305", sales, returns, discount, tax, cost, commissions, u"", u"",
                               u"", error));
    EXPECT_EQ(sales, 0) << "the voided order's lines";
    EXPECT_EQ(returns, 20) << "its returns count";
    // Payments are summed without looking at the order's status, unlike the lines above.
    ASSERT_TRUE(getPaymentsTotal(u"20260305", u"20260305", u"", u"", total, error));
    EXPECT_EQ(total, 30) << "and its payment";
    ASSERT_TRUE(getSalesTotals(u"20260320", u"20260320", sales, returns, discount, tax, cost, commissions, u"", u"",
                               u"", error));
    EXPECT_EQ(sales, 30) << "the mug line raised to 5 on its edit day";
    // The "0" goes through the length test for lines and matches none, yet the returns stay
    // complete. In getPaymentsTotal further down the same "0" counts every employee.
    ASSERT_TRUE(getSalesTotals(u"20260301", u"20260331", sales, returns, discount, tax, cost, commissions, u"", u"",
                               u"0", error));
    EXPECT_EQ(sales, 0);
    EXPECT_EQ(returns, 55.5) << "the whole store's returns with any filter";
    ASSERT_TRUE(getShiftCashTotal(u"20260302", u"20260302", u"", total, error));
    EXPECT_EQ(total, 57) << "the open shift is left out";
    // A negative figure is passed on and not raised to 0.
    ASSERT_TRUE(getShiftCashTotal(u"20260310", u"20260310", u"0", total, error));
    EXPECT_EQ(total, -60) << "a shift counting less at check-out";
    // On this day the expense table has a payment date but no last change, so the figure is 0.
    ASSERT_TRUE(getExpensesTotal(u"20260302", u"20260302", u"", u"", total, error));
    EXPECT_EQ(total, 0) << "an expense is dated by its last change";
    ASSERT_TRUE(getPaymentsTotal(u"20260301", u"20260331", u"", u"0", total, error));
    // The 30 is the payment on the voided order. The decimals have no exact binary form, hence the
    // tolerance.
    EXPECT_NEAR(total, 20 + 15.5 + 12.25 + 30 + 40 + 9.99, 1e-9);

    std::vector<tyxProperty> methods;
    ASSERT_TRUE(getPaymentsByMethod(u"20260302", u"20260302", u"", u"", methods, error));
    std::string text;
    for (const tyxProperty& entry : methods)
        text += utf8(entry.name) + "=" + utf8(tyxString::fromDouble(entry.doubleValue, 2)) + ";";
    // The cash entry is 20 + 15.5 = 35.5, printed with two decimals.
    EXPECT_EQ(text, "Cash=35.50;Visa=12.25;") << "two cash payments of one day in one entry";
}

// Takes each table away in turn and expects the function that reads it to return false, name the
// table in its error and set its outputs to 0. The table comes back before the next case.
TEST_F(ShopTotals, FailingStatementGivesTheDatabaseTextAndEveryFigureZero)
{
    // The call puts every figure it got into the vector, whatever their number, so that one loop
    // can check functions with one, four or six outputs.
    struct Case {
        const char* table;
        std::function<bool(std::vector<double>&, tyxString&)> call;
    };
    const tyxString from = u"19000101", to = u"22001231235959999";
    // Stores a single figure as the whole list. The lambdas call it after the function has run and
    // regardless of success, since the value left by a failure is what is being tested.
    auto one = [](std::vector<double>& outs, double value) { outs = {value}; };
    const Case cases[] = {
        // Either statement of the sales totals failing leaves all six figures 0.
        {"OrderDetail", [&](std::vector<double>& o, tyxString& e) {
             // Six outputs start at 7, so each 0 found afterwards was written by the failing call.
             // The next case breaks only the returns statement, and the figures from the order
             // lines must be 0 as well.
             o.assign(6, 7);
             return getSalesTotals(from, to, o[0], o[1], o[2], o[3], o[4], o[5], u"", u"", u"", e);
         }},
        {"Returns", [&](std::vector<double>& o, tyxString& e) {
             o.assign(6, 7);
             return getSalesTotals(from, to, o[0], o[1], o[2], o[3], o[4], o[5], u"P1", u"", u"", e);
         }},
        {"OrderHeader", [&](std::vector<double>& o, tyxString& e) {
             o.assign(4, 7);
             return getTaxTotals(from, to, o[0], o[1], o[2], o[3], e);
         }},
        {"GasStationStoreSale", [&](std::vector<double>& o, tyxString& e) {
             // The 7 has to be replaced by 0 in the call; the same start value is used in the
             // cases that follow.
             double v = 7;
             const bool ok = getStoreSalesTotal(from, to, v, e);
             one(o, v);
             return ok;
         }},
        {"GasStationStorePurchase", [&](std::vector<double>& o, tyxString& e) {
             double v = 7;
             const bool ok = getStorePurchasesTotal(from, to, v, e);
             one(o, v);
             return ok;
         }},
        {"FuelSale", [&](std::vector<double>& o, tyxString& e) {
             double v = 7;
             const bool ok = getFuelSalesTotal(from, to, v, e);
             one(o, v);
             return ok;
         }},
        {"FuelPurchase", [&](std::vector<double>& o, tyxString& e) {
             double v = 7;
             const bool ok = getFuelPurchasesTotal(from, to, v, e);
             one(o, v);
             return ok;
         }},
        {"PriceAdjustment", [&](std::vector<double>& o, tyxString& e) {
             double v = 7;
             const bool ok = getPriceAdjustmentsTotal(from, to, v, e);
             one(o, v);
             return ok;
         }},
        {"OrderPayment", [&](std::vector<double>& o, tyxString& e) {
             double v = 7;
             const bool ok = getPaymentsTotal(from, to, u"", u"", v, e);
             one(o, v);
             return ok;
         }},
        {"DailyIncome", [&](std::vector<double>& o, tyxString& e) {
             double v = 7;
             const bool ok = getIncomeTotal(from, to, v, e);
             one(o, v);
             return ok;
         }},
        {"CashierShift", [&](std::vector<double>& o, tyxString& e) {
             double v = 7;
             const bool ok = getShiftCashTotal(from, to, u"", v, e);
             one(o, v);
             return ok;
         }},
        {"AirtimePayment", [&](std::vector<double>& o, tyxString& e) {
             double v = 7;
             const bool ok = getAirtimePaymentsTotal(from, to, v, u"", e);
             one(o, v);
             return ok;
         }},
        {"RepairOrder", [&](std::vector<double>& o, tyxString& e) {
             double v = 7;
             const bool ok = getRepairPaymentsTotal(from, to, v, u"", e);
             one(o, v);
             return ok;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const std::string table = c.table;
        // Renaming makes the statement fail as if the table were gone but keeps its rows, so it
        // can be undone.
        exec("ALTER TABLE " + table + " RENAME TO " + table + "Gone");
        std::vector<double> outs;
        tyxString error;
        EXPECT_FALSE(c.call(outs, error));
        EXPECT_NE(utf8(error).find(table), std::string::npos) << utf8(error);
        for (double out : outs)
            EXPECT_EQ(out, 0);
        // Undone at once because the cases share one database: OrderHeader, for instance, must
        // fail on its own and not because OrderDetail is still away.
        exec("ALTER TABLE " + table + "Gone RENAME TO " + table);
    }
}

TEST_F(ShopTotals, ListingsAddUpToTheSalesTotals)
{
    // The order is shared with the arrays below: index 3, LineTotal, has no counterpart in
    // getSalesTotals and is treated apart.
    const char* const columns[] = {"SalesTotal", "DiscountTotal", "TaxTotal", "LineTotal", "CostTotal",
                                   "CommissionsTotal"};
    // What one run of a listing gives: its number of rows, the sum of each column and a
    // product-and-name text per row for finding duplicates.
    struct Listing {
        int rows = 0;
        double sums[6] = {0, 0, 0, 0, 0, 0};
        std::vector<std::string> products;
    };
    // An ASSERT in this lambda leaves the lambda alone, so after a failed query the test goes on
    // with an empty listing and the comparisons fail as well.
    auto run = [&](const ReportQuery& query, Listing& listing) {
        ReadOnlyCursor cursor;
        ASSERT_TRUE(cursor.execute(database->getNativeConnection(), database->getDatabaseType(), query.sql,
                                   query.parameters))
            << utf8(cursor.getLastError());
        while (cursor.next()) {
            ++listing.rows;
            listing.products.push_back(utf8(cursor.getFieldValue(u"ProductID")) + " " +
                                       utf8(cursor.getFieldValue(u"Name")));
            double row[6];
            for (int i = 0; i < 6; ++i) {
                // Each value goes into the row for the line total check and into the sum for the
                // comparison with the totals.
                row[i] = cursor.getFieldValue(wide(columns[i])).toDouble();
                listing.sums[i] += row[i];
            }
            // A NULL line tax counts as none: the line's amount and its other taxes stay.
            EXPECT_NEAR(row[3], row[0] - row[1] + row[2], 1e-6) << "a row's line total";
        }
        // next() returning false ends the loop both at the last row and on an error; this tells
        // the two apart.
        EXPECT_FALSE(cursor.hasFailed());
    };
    struct Keys {
        const char16_t *product, *customer, *employee;
    };
    // "0" filters by length here too, so it lists no lines and every figure is 0.
    const Keys keys[] = {{u"", u"", u""}, {u"P2", u"", u""}, {u"", u"C1", u"102"}, {u"", u"", u"0"}};
    for (const Period& period : periods) {
        for (const Keys& key : keys) {
            SCOPED_TRACE(std::string(period.name) + " [" + utf8(key.product) + "|" + utf8(key.customer) + "|" +
                         utf8(key.employee) + "]");
            const tyxString from = wide(period.from), to = wide(period.to);
            double figures[6] = {0, 0, 0, 0, 0, 0};
            double returns = 0;
            tyxString error;
            // The outputs are placed to match the column order, with returns kept apart and
            // figures[3] left at 0.
            ASSERT_TRUE(getSalesTotals(from, to, figures[0], returns, figures[1], figures[2], figures[4], figures[5],
                                       key.product, key.customer, key.employee, error))
                << utf8(error);
            Listing lines, summary;
            run(getSalesByProductQuery(from, to, key.product, key.customer, key.employee), lines);
            run(getSalesByProductSummaryQuery(from, to, key.product, key.customer, key.employee), summary);
            const std::string filters = lineFilters(utf8(key.product), utf8(key.customer), utf8(key.employee));
            // The first listing has one row per order line, so summing the constant 1 over the
            // same lines gives its row count.
            EXPECT_EQ(lines.rows, static_cast<int>(lineSum("1", period.from, period.to, filters)));
            // Counting distinct products fits while each is sold under one name. A second name
            // makes a second row, as the bulk lines of a later test show.
            EXPECT_EQ(summary.rows,
                      static_cast<int>(number("SELECT COUNT(DISTINCT d.ProductID) FROM OrderDetail d INNER JOIN "
                                              "OrderHeader h ON h.tyxuid = d.OrderID WHERE h.OrderStatus <> 'Voided' "
                                              "AND " + between("d.lastupdatedate", period.from, period.to) + filters)));
            // Index 3 is missing because figures[3] was never filled; the two listings are
            // compared with each other for it.
            for (int i : {0, 1, 2, 4, 5}) {
                EXPECT_NEAR(lines.sums[i], figures[i], 1e-6) << columns[i];
                EXPECT_NEAR(summary.sums[i], figures[i], 1e-6) << columns[i];
            }
            EXPECT_NEAR(lines.sums[3], summary.sums[3], 1e-6);
            // Sorting brings equal texts together, so adjacent_find returns the end only when no
            // product and name pair appears twice.
            std::sort(summary.products.begin(), summary.products.end());
            EXPECT_EQ(std::adjacent_find(summary.products.begin(), summary.products.end()), summary.products.end());
        }
    }
}

// A year of a busy shop: each statement starts from an index on its range.
TEST_F(ShopTotals, StatementsReadTheirRangeFromAnIndex)
{
    // The expected plans are SQLite's own wording, so the check has no meaning on another
    // database.
    SQLITE_ONLY();
    const ReportQuery lines = getSalesByProductQuery(u"20260301", u"20260331", u"", u"", u"");
    // A single product lets the statement seek in the product index, which its plan shows as
    // (ProductID=?).
    const ReportQuery summary = getSalesByProductSummaryQuery(u"20260301", u"20260331", u"P1", u"", u"");
    expectIndexPlans({
        {utf8(lines.sql), "INDEX OrderDetail_lastupdatedate", false},
        // One product's lines come from the index of the lines in product order alone.
        {utf8(summary.sql), "SEARCH OrderDetail USING COVERING INDEX OrderDetail_salesByProduct (ProductID=?)", true},
        // Nearly every shift is checked out: the flag alone would read them all.
        {"SELECT SUM(InAdditionalAmount) FROM CashierShift WHERE EntryDate >= '20260301' AND EntryDate <= "
         "'20260331' AND EmployeeID = '101' AND IsCheckedOut = 'Y'",
         "SEARCH CashierShift USING INDEX CashierShift_IsCheckedOut_EntryDate (IsCheckedOut=? AND EntryDate>? AND "
         "EntryDate<?)",
         false},
    });
}

// A long period's sales by product are read in product order from their own index, each
// line's order from the index of the orders' status: the rows are those the same statement
// gives in date order with each order read from its row, row for row and in the same order;
// a short period still sorts its lines read by date, and a shop without the two indexes is
// read by date too.
TEST_F(ShopTotals, ALongPeriodsSalesByProductWalkTheProductIndexToTheSameRows)
{
    SQLITE_ONLY();
    // A year of 60,000 lines over 37 products (one sold under two names) in 1,000 orders, one
    // of them voided; some lines with add-ons, a discount, no Tax-1, a quantity below one,
    // and some whose order is missing.
    exec("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 999) INSERT INTO OrderHeader "
         "(tyxuid, OrderStatus, lastupdatedate) SELECT 'BULK' || i, CASE WHEN i = 7 THEN 'Voided' ELSE 'Settled' END, "
         "'20260101' FROM n");
    exec("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 59999) INSERT INTO OrderDetail "
         "(tyxuid, OrderID, ProductID, Name, lastupdatedate, OrderQuantity, UnitPrice, AddOnsPricePerUnit, "
         "DiscountRate, Tax1Amount, Tax2Amount, Tax3Amount, ProductCost, CommissionAmount, VATAmountPerUnit, isactive) "
         "SELECT 'BL' || i, CASE WHEN i % 997 = 0 THEN 'NOHEADER' ELSE 'BULK' || (i % 1000) END, 'BP' || (i % 37), "
         "CASE WHEN i % 37 = 5 AND i % 2 = 0 THEN 'Bulk five, other name' ELSE 'Bulk ' || (i % 37) END, "
         "printf('2026%02d%02d', 1 + i % 12, 1 + i / 12 % 28), CASE WHEN i % 50 = 0 THEN -1 ELSE 1 + i % 4 END, "
         "0.99 + (i % 500) / 100.0, CASE WHEN i % 7 = 0 THEN 0.5 END, CASE WHEN i % 10 = 0 THEN 12.5 ELSE 0 END, "
         "CASE WHEN i % 101 = 0 THEN NULL ELSE round((i % 500) * 0.0825 / 100.0, 2) END, "
         "round((i % 13) / 100.0, 2), 0, 0.6 + (i % 300) / 100.0, round((i % 90) / 100.0, 2), 0, 'Y' FROM n");
    const tyxString from = u"20260101", to = u"20261231";
    // Puts the dates in place of the first ">=?" and "<=?" so the text can run without bound
    // parameters. It takes a copy, leaving the query as built. A statement without these marks
    // would make replace throw.
    auto rowsOf = [&](std::string sql) {
        sql.replace(sql.find(">=?"), 3, ">='20260101'");
        sql.replace(sql.find("<=?"), 3, "<='20261231'");
        return rows(sql);
    };
    const ReportQuery walked = getSalesByProductSummaryQuery(from, to, u"", u"", u"");
    // Walking the index in product order spares the statement a read by date; the unary plus on
    // the date column is what keeps SQLite from choosing the date index.
    expectIndexPlans({{utf8(walked.sql), "SCAN OrderDetail USING COVERING INDEX OrderDetail_salesByProduct", false}});
    EXPECT_NE(utf8(walked.sql).find("INDEXED BY OrderHeader_tyxuid_OrderStatus"), std::string::npos);

    // The same statement read by date: what the listing gave before the product index.
    std::string byDate = utf8(walked.sql);
    // Removes the INDEXED BY clause whole, but of "+OrderDetail.lastupdatedate" only the plus.
    // Each replacement no longer contains what is searched for, so searching again from the start
    // comes to an end.
    for (const std::string& cut :
         {std::string(" INDEXED BY OrderHeader_tyxuid_OrderStatus"), std::string("+OrderDetail.lastupdatedate")})
        for (std::size_t at = byDate.find(cut); at != std::string::npos; at = byDate.find(cut))
            byDate.erase(at, cut.size()).insert(at, cut[0] == '+' ? cut.substr(1) : std::string());
    expectIndexPlans({{byDate, "INDEX OrderDetail_lastupdatedate", true}});
    const std::vector<std::string> expected = rowsOf(byDate);
    // Two empty lists would be equal, so the row count is checked before the comparison.
    ASSERT_GE(expected.size(), 37u + 1) << "37 bulk products, one under a second name, and the seeded ones";
    // Comparing the vectors covers the order of the rows as well as their content.
    EXPECT_EQ(rowsOf(utf8(walked.sql)), expected);

    // A month's few lines are summed and sorted from the date index, as before.
    const ReportQuery month = getSalesByProductSummaryQuery(u"20260301", u"20260301", u"", u"", u"");
    EXPECT_EQ(utf8(month.sql).find("+OrderDetail.lastupdatedate"), std::string::npos);
    EXPECT_EQ(utf8(month.sql).find("INDEXED BY"), std::string::npos);
    expectIndexPlans({{utf8(month.sql), "INDEX OrderDetail_lastupdatedate", true}});

    // Without the status index (a shop whose schema was not made again) the year is read by
    // date, to the same rows.
    exec("DROP INDEX OrderHeader_tyxuid_OrderStatus");
    // The statement is chosen at each call from the indexes then present: dropping one changes the
    // text, and making the schema again restores it.
    const ReportQuery unwalked = getSalesByProductSummaryQuery(from, to, u"", u"", u"");
    EXPECT_EQ(utf8(unwalked.sql), byDate);
    tyxString reason;
    ASSERT_TRUE(createAllTables(database.get(), reason)) << utf8(reason);
    EXPECT_EQ(utf8(getSalesByProductSummaryQuery(from, to, u"", u"", u"").sql), utf8(walked.sql));
}

// The period's figures read every column they sum or filter by from the date index, so a
// year of lines visits no row; a shop from before gains the indexes when its schema is made
// again and loses the date index they replaced.
TEST_F(ShopTotals, AnOlderShopGainsTheReportIndexesAndLosesTheOneTheyReplace)
{
    SQLITE_ONLY();
    // The statement exists for its plan and is never run for figures. The counts at the end are
    // there to make it need the customer, employee, product and name columns, so the plan says
    // COVERING only if the index holds them all.
    const std::string figures =
        "EXPLAIN QUERY PLAN SELECT sum(OrderQuantity*(UnitPrice+COALESCE(AddOnsPricePerUnit,0))), sum(DiscountRate), "
        "sum(Tax1Amount+Tax2Amount+Tax3Amount), sum(VATAmountPerUnit), sum(ProductCost), sum(CommissionAmount), "
        "count(CustomerID), count(EmployeeID), count(ProductID), count(Name) FROM OrderDetail WHERE "
        "lastupdatedate>='20260101' AND lastupdatedate<='20261231' GROUP BY OrderID";
    // Stops before the end of the index name, so it matches whatever ending the name has. The word
    // COVERING is what tells the new index from the old, whose name begins the same way.
    const std::string covered = "COVERING INDEX OrderDetail_lastupdatedate_OrderID_OrderQuantity_UnitPr_";
    // Lists which of three indexes exist: the two that should be there and the replaced date
    // index, which should not. The names come back sorted, so the expected list has to be sorted
    // too.
    auto indexes = [&] {
        return rows("SELECT name FROM sqlite_master WHERE type='index' AND name IN "
                    "('OrderDetail_lastupdatedate_OrderID_OrderQuantity_UnitPr_b180f9ff', "
                    "'OrderDetail_salesByProduct', 'OrderHeader_tyxuid_OrderStatus') ORDER BY name");
    };
    const std::vector<std::string> made = {"OrderDetail_salesByProduct", "OrderHeader_tyxuid_OrderStatus"};
    EXPECT_EQ(indexes(), made);
    const std::vector<std::string> plan = rows(figures);
    // An empty plan must stop the test here, before its first row is read.
    ASSERT_FALSE(plan.empty());
    EXPECT_NE(plan[0].find(covered), std::string::npos) << plan[0];

    // The shop as it was: the date index without the add-ons and the customer, none of the others.
    for (const std::string& index : made)
        exec("DROP INDEX " + index);
    // The names are collected into a vector before the first DROP, so no select on sqlite_master
    // is still open while the schema changes.
    for (const std::string& name : rows("SELECT name FROM sqlite_master WHERE name LIKE "
                                        "'OrderDetail_lastupdatedate_OrderID_%'"))
        exec("DROP INDEX " + name);
    exec("CREATE INDEX OrderDetail_lastupdatedate_OrderID_OrderQuantity_UnitPr_b180f9ff ON OrderDetail("
         "lastupdatedate, OrderID, OrderQuantity, UnitPrice, DiscountRate, Tax1Amount, Tax2Amount, Tax3Amount, "
         "VATAmountPerUnit, ProductCost, CommissionAmount, ProductID, Name, EmployeeID)");
    EXPECT_EQ(rows(figures)[0].find(covered), std::string::npos) << "the old index does not cover the add-ons";

    tyxString reason;
    // Run on a shop that already has its tables, this must add the missing indexes and drop the
    // old date index; the lines below check both, and that the figures are covered again.
    ASSERT_TRUE(createAllTables(database.get(), reason)) << utf8(reason);
    EXPECT_EQ(indexes(), made);
    EXPECT_NE(rows(figures)[0].find(covered), std::string::npos) << rows(figures)[0];
}

} // namespace

// The commissions listing over the seeded shop, printed from the preview's tool bar to the
// "PDF" printer: one row per employee with lines in the period, against plain SELECTs.
#include "tests/app/records/ReportShopSeed.h"
#include "tests/app/reports/ReportPrintouts.h"

#include "app/reports/CommissionsReport.h"
#include "framework/core/App_Software.h"
#include "framework/core/DateTimeText.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

// Checks the commissions listing by working out its expected lines a second way, with SQL over the
// same tables, and comparing them with what was printed. The fixture seeds a shop and then alters
// its order lines, so it must run before expectedRows reads them. For each period the main test
// prints the preview, builds heading lines plus expectedRows and compares the whole printout. The
// other two tests cover the cases that end without a listing: one edition of the software, and a
// database error.
std::string cents(const std::string& value)
{
    // strtod yields 0 for text that holds no number, so a sum over no lines comes out as "0.00";
    // "12.5" becomes "12.50".
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", std::strtod(value.c_str(), nullptr));
    return text;
}

class CommissionsReportTest : public ReportPrintouts {
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up only returns from that function, so it has to be
        // tested for here before seeding goes on.
        ReportPrintouts::SetUp();
        if (HasFatalFailure())
            return;
        std::string error;
        ASSERT_TRUE(reportshop::seed(orders, error)) << error;
        // Commissions of their own per line, so each employee's sum tells the lines apart.
        exec("UPDATE OrderDetail SET CommissionAmount = OrderQuantity * 0.75 + 0.1");
        // A 1.25 add-on on every bag of beans: part of what the line sold.
        exec("UPDATE OrderDetail SET AddOnsPricePerUnit = 1.25 WHERE ProductID = 'P1'");
        // A line without an employee and one whose order row is gone.
        exec("INSERT INTO OrderDetail (tyxuid, lastupdatedate, isactive, OrderID, ProductID, EmployeeID, "
             "OrderQuantity, UnitPrice, DiscountRate, CommissionAmount) VALUES "
             "('LX1', '20260312', 'Y', '" + utf8(orders.counter) + "', 'P1', '', 1, 4, 0, 0.2), "
             "('LX2', '20260312', 'Y', 'NO-ORDER', 'P1', '101', 9, 10, 0, 9)");
    }

    // The rows the listing should show, as the engine sums them: a line counts on its own
    // last change, when its order exists and is not voided.
    std::vector<std::string> expectedRows(const std::string& from, const std::string& to)
    {
        std::map<std::string, std::string> names;
        for (const std::string& row : rows("SELECT tyxuid, FirstName, LastName FROM Employee")) {
            const std::size_t a = row.find('|');
            const std::size_t b = row.find('|', a + 1);
            names[row.substr(0, a)] = row.substr(a + 1, b - a - 1) + " " + row.substr(b + 1);
        }
        // Dividing by 100.0 keeps the fraction that integer division would drop. The line LX1,
        // with quantity 1, price 4, no discount and a NULL add-on price, gives 1 * (4 + 0) * 100 /
        // 100.0 = 4.00.
        const std::string netSales =
            "d.OrderQuantity * (d.UnitPrice + COALESCE(d.AddOnsPricePerUnit, 0)) * (100 - d.DiscountRate) / 100.0";
        // BETWEEN includes both ends, so a period of one day finds that day's lines, and a start
        // later than the end finds none. The inner join drops LX2, whose order does not exist.
        const std::string lines = "FROM OrderDetail d INNER JOIN OrderHeader h ON h.tyxuid = d.OrderID "
                                  "WHERE h.OrderStatus <> 'Voided' AND d.lastupdatedate BETWEEN '" +
                                  from + "' AND '" + to + "'";
        // Pairs of name and finished line, so that sorting goes by name first. A key without an
        // Employee row has an empty name, which puts its line, just the two amounts, ahead of the
        // named ones.
        std::vector<std::pair<std::string, std::string>> listed;
        for (const std::string& row :
             rows("SELECT d.EmployeeID, SUM(" + netSales + "), SUM(d.CommissionAmount) " + lines + " GROUP BY d.EmployeeID")) {
            const std::size_t a = row.find('|');
            const std::size_t b = row.find('|', a + 1);
            const std::string key = row.substr(0, a);
            const std::string name = names.count(key) != 0 ? names[key] : std::string();
            std::string line = name.empty() ? std::string() : name + " ";
            line += cents(row.substr(a + 1, b - a - 1)) + " " + cents(row.substr(b + 1));
            listed.emplace_back(name, line);
        }
        std::sort(listed.begin(), listed.end());
        std::vector<std::string> out;
        for (const auto& entry : listed)
            out.push_back(entry.second);
        // The total is summed by the engine over the unrounded lines, not added up from the
        // rounded rows. Without GROUP BY the query returns a row even when no line matches, so the
        // foot is there for an empty period too.
        const std::string total =
            single("SELECT SUM(" + netSales + "), SUM(d.CommissionAmount) " + lines);
        const std::size_t bar = total.find('|');
        out.push_back("TOTAL: " + cents(total.substr(0, bar)) + " " + cents(total.substr(bar + 1)));
        return out;
    }

    // Filled by the seeding in SetUp, which then uses its counter order as the parent of LX1.
    reportshop::Orders orders;
};

TEST_F(CommissionsReportTest, ARowPerEmployeeWithLinesAndTheTotalsFoot)
{
    struct Case {
        const char* name;
        const char16_t* from;
        const char16_t* to;
        std::size_t employees; // rows with a name
    };
    for (const Case& c : {Case{"the month", reportshop::monthStart, reportshop::monthEnd, 2},
                          Case{"one day", reportshop::firstDay, reportshop::firstDay, 2},
                          Case{"the day of the voided order", reportshop::voidDay, reportshop::voidDay, 0},
                          Case{"the later edit day", reportshop::editDay, reportshop::editDay, 1},
                          Case{"a year holding the voided order", u"20250101", u"20261231", 2},
                          Case{"a day without sales", reportshop::emptyDay, reportshop::emptyDay, 0},
                          Case{"from after to", reportshop::monthEnd, reportshop::monthStart, 0}}) {
        SCOPED_TRACE(c.name);
        removePrints();
        std::string title;
        run(printFromPreview(title), [&](tyxFrame& main) { showAllEmployeeCommissions(&main, c.from, c.to); });
        EXPECT_EQ(title, "COMMISSIONS REPORT");
        std::vector<std::string> expected = {
            "COMMISSIONS REPORT",
            formatDateForDisplay(c.from).toUtf8() + " - " + formatDateForDisplay(c.to).toUtf8(),
            "Employee Total Sales (Excluding Taxes) Total Commission"};
        const std::vector<std::string> rowsAndFoot = expectedRows(utf8(c.from), utf8(c.to));
        expected.insert(expected.end(), rowsAndFoot.begin(), rowsAndFoot.end());
        EXPECT_EQ(printedLines(), expected);
        // Counts the lines that start with either seeded employee's name. The unnamed line and the
        // foot are left out, so a change to the seed that empties a period shows up here, even if
        // report and SELECTs still agree.
        std::size_t named = 0;
        for (const std::string& line : rowsAndFoot)
            named += line.rfind("Ada Moss ", 0) == 0 || line.rfind("Ben Stone ", 0) == 0;
        EXPECT_EQ(named, c.employees) << "the period's case is not the one meant";
        EXPECT_TRUE(shown.empty()) << shown.front();
        shown.clear();
    }
}

TEST_F(CommissionsReportTest, TheGasStationOpensNothing)
{
    App_Software::instance()->setEditionForTesting(u"VexaGasStation");
    // The same month lists two employees in the test above, so the missing printout does not come
    // from a lack of sales.
    run({}, [](tyxFrame& main) { showAllEmployeeCommissions(&main, reportshop::monthStart, reportshop::monthEnd); });
    EXPECT_TRUE(prints().empty());
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// Totals that cannot be read show the database's text and no listing.
TEST_F(CommissionsReportTest, AFailingTotalShowsTheBoxAndNoPreview)
{
    // The SELECTs in expectedRows never read this table, but the report does, so taking its name
    // away makes the report's own reading fail.
    exec("ALTER TABLE Returns RENAME TO GoneReturns");
    run({}, [](tyxFrame& main) { showAllEmployeeCommissions(&main, reportshop::monthStart, reportshop::monthEnd); });
    // Fatal on purpose, as the checks below index the first message.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("Database Error: ", 0), 0u) << shown[0];
    EXPECT_NE(shown[0].find("Returns"), std::string::npos) << shown[0];
    exec("ALTER TABLE GoneReturns RENAME TO Returns");
}

} // namespace

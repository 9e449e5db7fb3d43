// The sales, revenue and profit reports previewed over the seeded shop, printed from the
// preview's tool bar and read back: every figure against the test's own SELECTs.
#include "tests/app/reports/PreviewedReport.h"

#include "app/reports/SalesReports.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

// Works out the amounts with SELECTs of its own, so the printed figures are compared with sums
// that do not come from the report builders. A test takes the figures of a period, previews a
// builder over the same period and compares the lines read back.
class SalesReports : public PreviewedReport {
protected:
    // Separate sums for one period; the tests do the subtracting. Net revenue is sales - returns -
    // discount, profit is sales - discount - cost.
    struct Figures {
        double sales = 0;
        double returns = 0;
        double discount = 0;
        double tax = 0;
        double cost = 0;
    };
    // A line's three taxes, a missing one counted as none.
    static std::string lineTax()
    {
        // In SQL a NULL operand makes the whole addition NULL, and SUM then skips that line.
        // Without COALESCE a line with taxes NULL, 1.20 and 0.30 would add nothing instead of
        // 1.50.
        return "COALESCE(d.Tax1Amount, 0) + COALESCE(d.Tax2Amount, 0) + COALESCE(d.Tax3Amount, 0)";
    }
    // The period's figures: the non-voided lines, the whole store's returns.
    Figures figures(const tyxString& from, const tyxString& to) const
    {
        Figures f;
        // lines() is appended straight after the select list, so it has to bring the FROM, the
        // alias d and the period's conditions with it.
        f.sales = number("SELECT SUM(d.OrderQuantity * d.UnitPrice)" + lines(from, to));
        // DiscountRate is a percentage: 2 pieces at 10.00 with a rate of 15 give a discount of
        // 3.00.
        f.discount = number("SELECT SUM(d.OrderQuantity * d.UnitPrice * d.DiscountRate / 100.0)" + lines(from, to));
        f.tax = number("SELECT SUM(" + lineTax() + ")" + lines(from, to));
        f.cost = number("SELECT SUM(d.OrderQuantity * d.ProductCost)" + lines(from, to));
        // Returns are dated by their own last change and not joined to an order, so a return
        // counts even on a day without sales. Both ends are included; dates written as yyyymmdd
        // compare as text in date order.
        f.returns = number("SELECT SUM(Quantity * UnitPrice) FROM Returns WHERE lastupdatedate >= '" + from.toUtf8() +
                           "' AND lastupdatedate <= '" + to.toUtf8() + "'");
        return f;
    }
};

// Splits a query row at its bars. An empty field between two bars is kept, but an empty one after
// the last bar is not: "a||b" gives three fields, "a|b|" gives two.
std::vector<std::string> fieldsOf(const std::string& row)
{
    std::vector<std::string> fields;
    std::stringstream in(row);
    for (std::string field; std::getline(in, field, '|');)
        fields.push_back(field);
    return fields;
}

// The last four words of a line as numbers.
std::vector<double> lastAmounts(const std::string& line)
{
    // Amounts are counted from the end because a product name can have several words: "Beans, Dark
    // 12.00 1.20 0.90 11.70" gives 12.00, 1.20, 0.90 and 11.70.
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;)
        words.push_back(word);
    std::vector<double> out;
    // size() is unsigned, so size() - 4 on a shorter line would wrap to a huge index; such a line
    // is read from its first word instead.
    for (std::size_t i = words.size() >= 4 ? words.size() - 4 : 0; i < words.size(); ++i)
        out.push_back(std::atof(words[i].c_str()));
    // Padding to four lets callers read up to index 3 whatever the line held.
    out.resize(4, 0);
    return out;
}

TEST_F(SalesReports, TheDetailedReportListsEachProductAndNameWithTheTotalsFoot)
{
    // One product sold under a second name on one line: a row of its own.
    exec("UPDATE OrderDetail SET Name = 'Beans, Dark' WHERE OrderID = '" + orders.edited.toUtf8() +
         "' AND ProductID = 'P1'");
    for (const Period& p : periods()) {
        SCOPED_TRACE(p.name);
        const Figures f = figures(p.from, p.to);
        std::vector<std::string> expectedRows;
        for (const std::string& row :
             rows("SELECT d.Name, SUM(d.OrderQuantity * d.UnitPrice), SUM(d.OrderQuantity * d.UnitPrice * "
                  "d.DiscountRate / 100.0), SUM(" + lineTax() + "), SUM(d.OrderQuantity * d.UnitPrice - "
                  "d.OrderQuantity * d.UnitPrice * d.DiscountRate / 100.0 + " + lineTax() + ")" +
                  lines(p.from, p.to) + " GROUP BY d.ProductID, d.Name")) {
            const std::vector<std::string> fields = fieldsOf(row);
            // Stops the test before fields[4] is read from a row that is too short.
            ASSERT_EQ(fields.size(), 5u) << row;
            expectedRows.push_back(fields[0] + " " + cut(fields[1]) + " " + cut(fields[2]) + " " + cut(fields[3]) +
                                   " " + cut(fields[4]));
        }
        const Seen seen = preview(showDetailedSalesReport, p.from, p.to,
                                  std::string(p.name) == "the year" ? "sales_report_detailed" : "");
        ASSERT_TRUE(seen.opened);
        EXPECT_EQ(seen.windowTitle, "DETAILED SALES REPORT");
        // Title, period, headings and foot are the least a report can show. With fewer lines the
        // range taken for shownRows below would end before it starts.
        ASSERT_GE(seen.lines.size(), 4u);
        EXPECT_EQ(seen.lines[0], "DETAILED SALES REPORT");
        EXPECT_EQ(seen.lines[1], periodText(p.from, p.to));
        EXPECT_EQ(seen.lines[2], "Product Subtotal Discount Taxes Total");
        EXPECT_EQ(seen.lines.back(), "TOTAL: " + money(f.sales) + " " + money(f.discount) + " " + money(f.tax) + " " +
                                         money(f.sales - f.discount + f.tax));
        std::vector<std::string> shownRows(seen.lines.begin() + 3, seen.lines.end() - 1);
        // Each row's total is its subtotal less its discount plus its taxes, a line
        // without a Tax-1 amount too; and the rows add up to the foot.
        double total = 0;
        for (const std::string& row : shownRows) {
            const std::vector<double> a = lastAmounts(row);
            // The four amounts are rounded or cut for print separately, so the printed ones need
            // not add up to the last cent; 0.03 allows for that.
            EXPECT_NEAR(a[3], a[0] - a[1] + a[2], 0.03) << row;
            total += a[3];
        }
        // The allowance grows by a cent per row, so four rows may differ from the foot by 0.04.
        // The 1e-9 leaves room for floating-point error, also when there are no rows.
        EXPECT_NEAR(total, f.sales - f.discount + f.tax, 0.01 * static_cast<double>(shownRows.size()) + 1e-9);
        if (std::string(p.name) == "the year") {
            // A fixed count, because a grouping mistake made both in the report and in the SELECT
            // above would pass the comparison of rows.
            EXPECT_EQ(shownRows.size(), 4u) << "one row per product and name";
        }
        // The SELECT has no ORDER BY, so both lists are sorted and the order on paper is not
        // tested.
        std::sort(shownRows.begin(), shownRows.end());
        std::sort(expectedRows.begin(), expectedRows.end());
        EXPECT_EQ(shownRows, expectedRows);
    }
    // The streamed message is evaluated on failure alone, so front() is not called on an empty
    // list.
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// "-" before the discount even when there is none; a day of returns only nets below zero.
TEST_F(SalesReports, TheRevenueSummaryShowsTheDiscountNegatedAndTheNetRevenue)
{
    std::vector<Period> cases = periods();
    // On this day no line counts but a return does, so the net is 0 - returns - 0, below zero.
    cases.push_back({"a day of returns only", reportshop::voidDay, reportshop::voidDay});
    for (const Period& p : cases) {
        SCOPED_TRACE(p.name);
        const Figures f = figures(p.from, p.to);
        const Seen seen = preview(showRevenueSummaryReport, p.from, p.to);
        ASSERT_TRUE(seen.opened);
        EXPECT_EQ(seen.windowTitle, "REVENUE SUMMARY REPORT");
        // The minus sign is fixed text in front of the amount, not the sign of a number, which is
        // why a zero discount reads "-0.00".
        const std::vector<std::string> expected = {"REVENUE SUMMARY REPORT",
                                                   periodText(p.from, p.to),
                                                   "Sales Total: " + money(f.sales),
                                                   "Returns Total: " + money(f.returns),
                                                   "Discounts Total: -" + money(f.discount),
                                                   "Net Revenue: " + money(f.sales - f.returns - f.discount)};
        EXPECT_EQ(seen.lines, expected);
        if (std::string(p.name) == "a day without rows") {
            // The printed lines were just compared with expected, so this pins the text on paper
            // as well.
            EXPECT_EQ(expected[4], "Discounts Total: -0.00");
        }
        if (std::string(p.name) == "a day of returns only") {
            // Checks that the seeded day really is the case its name promises.
            EXPECT_EQ(f.sales, 0);
            EXPECT_LT(f.sales - f.returns - f.discount, 0);
            // rfind with position 0 looks at the start of the string alone, so a result of 0 means
            // "begins with".
            EXPECT_EQ(seen.lines.back().rfind("Net Revenue: -", 0), 0u) << seen.lines.back();
        }
    }
    EXPECT_TRUE(shown.empty()) << shown.front();
}

TEST_F(SalesReports, TheProfitSummaryShowsItsThreeFiguresUnderACentredPeriod)
{
    for (const Period& p : periods()) {
        SCOPED_TRACE(p.name);
        const Figures f = figures(p.from, p.to);
        const Seen seen = preview(showProfitSummaryReport, p.from, p.to);
        ASSERT_TRUE(seen.opened);
        EXPECT_EQ(seen.windowTitle, "PROFIT SUMMARY REPORT");
        // Returns are not taken off here. Sales of 100 with a discount of 10, taxes of 7 and a
        // cost of 60 would show 97.00, 90.00 and 30.00.
        const std::vector<std::string> expected = {"PROFIT SUMMARY REPORT", periodText(p.from, p.to),
                                                   "Sales Total with Taxes: " + money(f.sales - f.discount + f.tax),
                                                   "Sales Total without Taxes: " + money(f.sales - f.discount),
                                                   "Profit Total: " + money(f.sales - f.discount - f.cost)};
        EXPECT_EQ(seen.lines, expected);
    }

    // Where the period stands on the page: under the centred title here, at the right
    // edge in the revenue summary.
    struct Placement {
        Builder builder;
        bool centred;
    };
    for (const Placement& c : {Placement{showProfitSummaryReport, true}, Placement{showRevenueSummaryReport, false}}) {
        const Seen seen = preview(c.builder, reportshop::monthStart, reportshop::monthEnd);
        ASSERT_FALSE(seen.pdf.empty());
        const std::vector<pdfReader::Word> words = pdfReader::pageWords(seen.pdf, 1);
        const pdfReader::Word title = pdfReader::findWord(words, "SUMMARY");
        const pdfReader::Word start = pdfReader::findWord(words, dayText("20260301"));
        const pdfReader::Word end = pdfReader::findWord(words, dayText("20260331"));
        // The positions of a word that was not found mean nothing, so the test stops before
        // comparing them.
        ASSERT_FALSE(title.text.empty());
        ASSERT_FALSE(start.text.empty());
        ASSERT_FALSE(end.text.empty());
        const pdfReader::Word report = pdfReader::findWord(words, "REPORT");
        // "PROFIT" stands in the profit summary's title alone, so this centre is used just for the
        // centred case.
        const double titleCentre = (pdfReader::findWord(words, "PROFIT").xMin + report.xMax) / 2;
        const double periodCentre = (start.xMin + end.xMax) / 2;
        if (c.centred) {
            // With a title from 200 to 400 the centre is 300, and the period's centre may lie
            // between 280 and 320.
            EXPECT_NEAR(periodCentre, titleCentre, 20);
        } else {
            EXPECT_GT(end.xMax, report.xMax + 100) << "right-aligned";
        }
    }
    EXPECT_TRUE(shown.empty()) << shown.front();
}

TEST_F(SalesReports, AFailingTotalShowsTheDatabaseErrorAndNoPreview)
{
    struct Failure {
        const char* renamed;
        Builder builder;
    };
    // The returns are read after the lines: a failure there tells as well.
    for (const Failure& f : {Failure{"OrderDetail", showDetailedSalesReport},
                             Failure{"OrderDetail", showRevenueSummaryReport},
                             Failure{"OrderDetail", showProfitSummaryReport},
                             Failure{"Returns", showRevenueSummaryReport}}) {
        SCOPED_TRACE(f.renamed);
        exec(std::string("ALTER TABLE ") + f.renamed + " RENAME TO Moved");
        EXPECT_TRUE(opensNothing(f.builder, reportshop::monthStart, reportshop::monthEnd));
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].rfind("Database Error: ", 0), 0u) << shown[0];
        // The table's name in the message ties the error to the statement meant to fail, so a
        // failure over Returns is told apart from one over OrderDetail.
        EXPECT_NE(shown[0].find(f.renamed), std::string::npos) << shown[0];
        // The next case expects exactly one message, so this one must not be carried over.
        shown.clear();
        // Put back before the next case: several cases rename OrderDetail, and the name Moved has
        // to be free again.
        exec(std::string("ALTER TABLE Moved RENAME TO ") + f.renamed);
    }
}

} // namespace

// The tax reports previewed over the seeded shop, printed from the preview's tool bar and
// read back: every figure against the test's own SELECTs on the engine.
#include "tests/app/reports/PreviewedReport.h"

#include "app/reports/TaxReports.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

// Opens the three tax reports in the preview, prints them from there and compares the lines read
// back with figures the test selects from the same database. The period's lines come from one
// shared clause, used for the totals as well as the expected rows, so foot and rows are measured
// on the same set. The tests cover the totals page, the two listings row by row, a line whose
// first tax is null, and a failing query.
class TaxReports : public PreviewedReport {
protected:
    // The discount is a percentage of quantity times price, and VATAmountPerUnit multiplies what
    // is left. With 2 at 10.00, 5 percent off and a factor of 0.1 that is (20 - 1) * 0.1 = 1.90.
    // The text uses the alias d, so it fits only in a SELECT that names the order lines so.
    std::string vat() const
    {
        return "d.VATAmountPerUnit * ((d.OrderQuantity * d.UnitPrice) - (d.OrderQuantity * d.UnitPrice) * "
               "d.DiscountRate / 100.0)";
    }
    // The period's four totals, from its non-voided lines.
    std::vector<double> totals(const tyxString& from, const tyxString& to) const
    {
        // Filled in the fixed order Tax-1, Tax-2, Tax-3, VAT, which the foot and the tests rely on
        // by index.
        std::vector<double> out;
        for (const std::string& figure : {std::string("d.Tax1Amount"), std::string("d.Tax2Amount"),
                                          std::string("d.Tax3Amount"), vat()})
            out.push_back(number("SELECT SUM(" + figure + ")" + lines(from, to)));
        return out;
    }
    // Needs all four totals, in the order in which totals gives them.
    std::string foot(const std::vector<double>& t) const
    {
        return "TOTAL: " + money(t[0]) + " " + money(t[1]) + " " + money(t[2]) + " " + money(t[3]);
    }
};

// The last four words of a line as numbers.
std::vector<double> amounts(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;)
        words.push_back(word);
    std::vector<double> out;
    // Counted from the end because a detailed row has a transaction type between date and figures
    // and a daily row has not. A line of fewer than four words is taken from its first word;
    // without the test the unsigned subtraction would wrap to a huge index.
    for (std::size_t i = words.size() >= 4 ? words.size() - 4 : 0; i < words.size(); ++i)
        out.push_back(std::atof(words[i].c_str()));
    return out;
}

TEST_F(TaxReports, TheTotalsShowTheFourFiguresAndTheirSum)
{
    for (const Period& p : periods()) {
        SCOPED_TRACE(p.name);
        // Kept as unformatted doubles, so the expected sum of all taxes is built before any figure
        // becomes text, not from the four printed amounts.
        const std::vector<double> t = totals(p.from, p.to);
        const Seen seen = preview(showTaxTotalsReport, p.from, p.to,
                                  std::string(p.name) == "the year" ? "tax_report_totals" : "");
        ASSERT_TRUE(seen.opened);
        EXPECT_EQ(seen.windowTitle, "TAX REPORT TOTALS");
        const std::vector<std::string> expected = {"TAX REPORT TOTALS",
                                                   periodText(p.from, p.to),
                                                   "Tax-1 Total: " + money(t[0]),
                                                   "Tax-2 Total: " + money(t[1]),
                                                   "Tax-3 Total: " + money(t[2]),
                                                   "VAT Total: " + money(t[3]),
                                                   "Total Collected Taxes: " + money(t[0] + t[1] + t[2] + t[3])};
        EXPECT_EQ(seen.lines, expected);
    }
    // The year holds taxes of every kind, so the sum is more than any one figure.
    const std::vector<double> year = totals(u"20260101", u"20261231");
    // Guards the comparison above: on a shop without taxes a report of zeros would match as well.
    EXPECT_GT(year[0], 0);
    EXPECT_GT(year[1], 0);
    EXPECT_GT(year[3], 0);
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// Both listings: a row per line or per day of the lines the foot counts, so the rows add
// up to the foot and the voided order's lines are in neither.
TEST_F(TaxReports, TheListingsAddUpToTheirFootWithoutVoidedLines)
{
    struct Listing {
        const char* name;
        Builder builder;
        std::string title;
        std::string heading;
        // Decides both the SELECT and the row text: one row per order line with the word SALE, or
        // one summed row per day without it.
        bool perLine;
    };
    const Listing listings[] = {
        {"detailed", showTaxDetailReport, "DETAILED TAX REPORT", "Date Transaction Type Tax-1 Tax-2 Tax-3 VAT", true},
        {"by day", showTaxSummaryReport, "TAX REPORT SUMMARY BY DAY", "Date Tax-1 Tax-2 Tax-3 VAT", false}};
    for (const Listing& listing : listings)
        for (const Period& p : periods()) {
            SCOPED_TRACE(std::string(listing.name) + ", " + p.name);
            // Both forms give the date and then four figures, so the parsing below serves either
            // listing.
            const std::string select =
                listing.perLine
                    ? "SELECT d.lastupdatedate, d.Tax1Amount, d.Tax2Amount, d.Tax3Amount, " + vat() + lines(p.from, p.to)
                    : "SELECT d.lastupdatedate, SUM(d.Tax1Amount), SUM(d.Tax2Amount), SUM(d.Tax3Amount), SUM(" +
                          vat() + ")" + lines(p.from, p.to) + " GROUP BY d.lastupdatedate";
            std::vector<std::string> expectedRows;
            for (const std::string& row : rows(select)) {
                std::vector<std::string> fields;
                std::stringstream in(row);
                for (std::string field; std::getline(in, field, '|');)
                    fields.push_back(field);
                // A row comes as one text with bars between its columns. The check also catches an
                // empty last column, which getline would drop, before the fields are used by
                // index.
                ASSERT_EQ(fields.size(), 5u) << row;
                std::string text = dayText(fields[0]) + (listing.perLine ? " SALE" : "");
                for (std::size_t i = 1; i < 5; ++i)
                    text += " " + cut(fields[i]);
                expectedRows.push_back(text);
            }
            const std::vector<double> t = totals(p.from, p.to);
            // The comparison of rows would hold for two empty lists too; the year must bring more
            // than two.
            if (std::string(p.name) == "the year") {
                EXPECT_GT(expectedRows.size(), 2u);
            }

            const Seen seen =
                preview(listing.builder, p.from, p.to,
                        std::string(p.name) == "the year" && listing.perLine ? "tax_report_detailed" : "");
            ASSERT_TRUE(seen.opened);
            EXPECT_EQ(seen.windowTitle, listing.title);
            // Three head lines and the foot. Fewer would make the range of the rows below run
            // backwards; exactly four leaves it empty.
            ASSERT_GE(seen.lines.size(), 4u);
            EXPECT_EQ(seen.lines[0], listing.title);
            EXPECT_EQ(seen.lines[1], periodText(p.from, p.to));
            EXPECT_EQ(seen.lines[2], listing.heading);
            EXPECT_EQ(seen.lines.back(), foot(t));
            std::vector<std::string> shownRows(seen.lines.begin() + 3, seen.lines.end() - 1);
            std::vector<double> added(4, 0);
            for (const std::string& row : shownRows) {
                const std::vector<double> a = amounts(row);
                for (std::size_t i = 0; i < a.size() && i < 4; ++i)
                    added[i] += a[i];
            }
            // Each row shows its figures in whole cents and may be off by up to one, so the
            // tolerance grows with the rows: 3 rows allow 0.03. The tiny constant covers
            // floating-point noise, also when there are no rows.
            for (std::size_t i = 0; i < 4; ++i)
                EXPECT_NEAR(added[i], t[i], 0.01 * static_cast<double>(shownRows.size()) + 1e-9) << "column " << i;
            // The test's SELECT has no ORDER BY, so both sides are sorted and only the content of
            // the rows is compared, not their order on the page.
            std::sort(shownRows.begin(), shownRows.end());
            std::sort(expectedRows.begin(), expectedRows.end());
            EXPECT_EQ(shownRows, expectedRows);
            // Looks for rows that begin with the voided order's day. This works only while the
            // seeded shop has no other sale on 5 March 2026.
            const bool voidedDayShown = std::any_of(shownRows.begin(), shownRows.end(), [](const std::string& row) {
                return row.rfind(dayText("20260305"), 0) == 0;
            });
            EXPECT_FALSE(voidedDayShown) << "the voided order's lines";
        }
    EXPECT_TRUE(shown.empty()) << shown.front();
}

TEST_F(TaxReports, ALineWithoutTax1AmountShowsPointZeroZero)
{
    // Makes sure the seeded line really holds a null; with a stored 0 the test would prove nothing
    // about nulls.
    ASSERT_EQ(single("SELECT Tax1Amount FROM OrderDetail WHERE tyxuid = '" + orders.nullTaxLine.toUtf8() + "'"),
              "<null>");
    const Seen seen = preview(showTaxDetailReport, reportshop::lastDay, reportshop::lastDay);
    // The blanks on both sides of .00 matter: they keep 0.00 or 10.00 from passing as the bare
    // form, and the position right after SALE ties it to Tax-1.
    const std::string row = dayText("20260331") + " SALE .00 ";
    EXPECT_TRUE(std::any_of(seen.lines.begin(), seen.lines.end(),
                            [&](const std::string& line) { return line.rfind(row, 0) == 0; }))
        << "no row starting " << row;
}

// A total that cannot be read shows the database's text once and no report.
TEST_F(TaxReports, AFailingTotalShowsTheDatabaseErrorAndNoPreview)
{
    // With the table gone under its old name the reports' queries fail inside the database, not on
    // missing rows.
    exec("ALTER TABLE OrderDetail RENAME TO OrderDetailMoved");
    for (Builder builder : {showTaxTotalsReport, showTaxDetailReport, showTaxSummaryReport}) {
        EXPECT_TRUE(opensNothing(builder, reportshop::monthStart, reportshop::monthEnd));
        // One message per report, although several figures depend on the table. The count is fatal
        // because shown[0] is read next.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].rfind("Database Error: ", 0), 0u) << shown[0];
        EXPECT_NE(shown[0].find("OrderDetail"), std::string::npos) << shown[0];
        // Lets the next report start from no messages, so the count of one holds for each of them.
        shown.clear();
    }
}

} // namespace

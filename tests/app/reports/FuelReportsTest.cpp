// The fuel sales, fuel purchases and price adjustments previews printed from their tool bar
// to the "PDF" printer and read back: which rows a period and a vendor select, how the
// rows of a day and grade or of a product and price are summed, and what each cell shows.
#include "tests/app/reports/ReportPrintouts.h"

#include "app/reports/FuelReports.h"
#include "framework/core/App_Software.h"
#include "framework/core/DateTimeText.h"

#include <algorithm>
#include <functional>

namespace {

// Writes fuel sales, purchases and price adjustments into the database, opens each report's
// preview, prints it and compares the lines read back with expected text. The fixture sets the
// edition and two fuel grades, and small helpers insert one row each. A test then loops over
// periods, passes an opener to printedPreview and compares a list that starts with the window
// title and the printed title. Messages raised on the way collect in shown, which the checks
// expect to be empty except where a table was renamed. The last test reads word positions from the
// printed page instead of lines.
std::string displayDay(const char16_t* day)
{
    return formatDateForDisplay(day).toUtf8();
}
// Builds the expected title with spaces inside the brackets, so the closing bracket is printed as
// a word of its own. The layout test finds the title's right edge by that word.
std::string title(const std::string& text, const char16_t* from, const char16_t* to)
{
    return text + " ( " + displayDay(from) + " - " + displayDay(to) + " )";
}

// Serves both fuel reports, since sales and purchases print the same four columns.
const std::string fuelHeading = "DATE FUEL GRADE VOLUME AMOUNT";
const std::string adjustmentHeading = "PRODUCT QTY PRICE/UNIT AMOUNT SALE AMOUNT ADJUSTMENT";

class FuelReportsTest : public ReportPrintouts {
protected:
    void SetUp() override
    {
        ReportPrintouts::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so this has to stop
        // before touching a database that may not be open.
        if (HasFatalFailure())
            return;
        App_Software::instance()->setEditionForTesting(u"VexaGasStation");
        // Only G1 and G2 exist as grades. Rows that use GX stand for a grade whose row was
        // removed.
        exec("INSERT INTO FuelType (tyxuid, isactive, Code, Name) VALUES ('G1', 'Y', 'REG', 'Regular'), "
             "('G2', 'Y', 'PRE', 'Premium')");
    }

    // The preview opened by open, printed from its tool bar: the window's title, then every
    // printed line.
    std::vector<std::string> printedPreview(const std::function<void(tyxFrame&)>& open,
                                            const std::string& picture = {})
    {
        // Earlier prints go first, because one test prints several times and the lines read back
        // must come from this preview alone.
        removePrints();
        std::string windowTitle;
        run(printFromPreview(windowTitle, picture), open);
        std::vector<std::string> lines = printedLines();
        // The window title goes in front of the paper's lines, so one comparison covers both. That
        // is why the expected lists hold the same head twice.
        lines.insert(lines.begin(), windowTitle);
        return lines;
    }

    // Day fills both the entry date and the update date. Gallons and amount go into the statement
    // unquoted, so they must be written as SQL numbers.
    void sale(const std::string& key, const std::string& tank, const std::string& grade, const std::string& day,
              const std::string& gallons, const std::string& amount)
    {
        exec("INSERT INTO FuelSale (tyxuid, isactive, lastupdatedate, TankID, FuelTypeID, EntryDate, Gallons, "
             "Amount, StickReading) VALUES ('" + key + "', 'Y', '" + day + "', '" + tank + "', '" + grade + "', '" +
             day + "', " + gallons + ", " + amount + ", 0)");
    }
    // GrossVolume is fixed at 9999, so a report that summed it instead of Volume would show at
    // once. No amount is stored; the expected one is volume times cost per gallon, added up over
    // the rows.
    void purchase(const std::string& key, const std::string& supplier, const std::string& grade,
                  const std::string& day, const std::string& volume, const std::string& costPerGallon)
    {
        exec("INSERT INTO FuelPurchase (tyxuid, isactive, lastupdatedate, SupplierID, InvoiceNo, InvoiceDate, "
             "TankID, FuelTypeID, GrossVolume, Volume, TotalCostPerGallon) VALUES ('" + key + "', 'Y', '" + day +
             "', '" + supplier + "', 'INV-" + key + "', '" + day + "', 'T1', '" + grade + "', 9999, " + volume +
             ", " + costPerGallon + ")");
    }
    // The stored CalculatedAmount is deliberately wrong: the report works it out itself.
    void adjustment(const std::string& key, const std::string& product, const std::string& day,
                    const std::string& quantity, const std::string& price, const std::string& sale,
                    const std::string& adjusted)
    {
        exec("INSERT INTO PriceAdjustment (tyxuid, isactive, lastupdatedate, ProductID, EntryDate, Quantity, "
             "PricePerUnit, CalculatedAmount, SaleAmount, AdjustmentAmount) VALUES ('" + key + "', 'Y', '" + day +
             "', '" + product + "', '" + day + "', " + quantity + ", " + price + ", 777, " + sale + ", " +
             adjusted + ")");
    }
};

// One period to print and the rows expected under the headings. An empty vendor means all vendors,
// and the sales test leaves it empty because its report takes none.
struct Case {
    const char* name;
    const char16_t* from;
    const char16_t* to;
    const char16_t* vendor;
    std::vector<std::string> rows;
};

TEST_F(FuelReportsTest, FuelSoldPerDayAndGradeWithTheTanksOfOneGradeSummed)
{
    // Two tanks of Regular on the 5th, Premium on the 7th, a grade that is gone on the 8th.
    sale("S1", "T1", "G1", "20260305", "120.5", "361.50");
    sale("S2", "T2", "G1", "20260305", "79.5", "238.50");
    sale("S3", "T3", "G2", "20260307", "40", "140");
    sale("S4", "T1", "GX", "20260308", "55", "165");
    // S5 and S6 lie one day outside March on either side. Their 999 would appear as extra rows if
    // a bound were off by a day.
    sale("S5", "T1", "G1", "20260401", "999", "999");
    sale("S6", "T1", "G1", "20260228", "999", "999");
    // Tanks T1 and T2 add up: 120.5 + 79.5 = 200.00 gallons and 361.50 + 238.50 = 600.00.
    const std::string fifth = displayDay(u"20260305") + " Regular 200.00 600.00";
    const std::string seventh = displayDay(u"20260307") + " Premium 40.00 140.00";
    const std::vector<Case> cases = {
        {"the month", u"20260301", u"20260331", u"", {fifth, seventh}},
        {"one day of two tanks", u"20260305", u"20260305", u"", {fifth}},
        {"only the day whose grade is gone", u"20260308", u"20260308", u"", {}},
        {"a period without rows", u"20260310", u"20260320", u"", {}},
        {"from after to", u"20260331", u"20260301", u"", {}},
    };
    // Only the first case passes a picture name; the later ones pass an empty string.
    bool pictured = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string head = title("FUEL SALES REPORT", c.from, c.to);
        std::vector<std::string> expected = {head, head, fuelHeading};
        expected.insert(expected.end(), c.rows.begin(), c.rows.end());
        EXPECT_EQ(printedPreview([&](tyxFrame& main) { showFuelSalesReport(&main, c.from, c.to); },
                                 pictured ? std::string() : "fuel-sales"),
                  expected);
        pictured = true;
        // The streamed front() is evaluated only when the check fails, and then shown has at least
        // one entry.
        EXPECT_TRUE(shown.empty()) << shown.front();
    }
}

TEST_F(FuelReportsTest, FuelBoughtPerInvoiceDayAndGradeFromOneVendorOrAll)
{
    // 1000 at 2.5 and 500 at 2.6 from V1 on one invoice day; 200 at 3 from V2 that day.
    purchase("P1", "V1", "G1", "20260310", "1000", "2.5");
    purchase("P2", "V1", "G1", "20260310", "500", "2.6");
    purchase("P3", "V2", "G1", "20260310", "200", "3");
    purchase("P4", "V2", "G2", "20260312", "100", "3.25");
    // GX has no grade row, so this purchase is expected in no case, although its day is in March
    // and its vendor is V1.
    purchase("P5", "V1", "GX", "20260313", "100", "1");
    purchase("P6", "V1", "G1", "20260401", "999", "1");
    // Volume is 1000 + 500 + 200 = 1700. The amount is summed purchase by purchase, 2500 + 1300 +
    // 600 = 4400, because the costs per gallon differ.
    const std::string both = displayDay(u"20260310") + " Regular 1700.00 4400.00";
    // V1 alone: 1000 x 2.5 + 500 x 2.6 = 3800 for 1500 gallons.
    const std::string first = displayDay(u"20260310") + " Regular 1500.00 3800.00";
    const std::string second = displayDay(u"20260310") + " Regular 200.00 600.00";
    const std::string premium = displayDay(u"20260312") + " Premium 100.00 325.00";
    const std::vector<Case> cases = {
        {"every vendor", u"20260301", u"20260331", u"", {both, premium}},
        {"one vendor's two purchases summed", u"20260301", u"20260331", u"V1", {first}},
        {"the other vendor", u"20260301", u"20260331", u"V2", {second, premium}},
        {"a vendor key that matches nothing", u"20260301", u"20260331", u"V9", {}},
        {"a period without rows", u"20260314", u"20260331", u"", {}},
        {"from after to", u"20260331", u"20260301", u"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The vendor is not named: the title is the same with and without one.
        const std::string head = title("FUEL PURCHASES REPORT", c.from, c.to);
        std::vector<std::string> expected = {head, head, fuelHeading};
        expected.insert(expected.end(), c.rows.begin(), c.rows.end());
        EXPECT_EQ(printedPreview([&](tyxFrame& main) { showFuelPurchasesReport(&main, c.from, c.to, c.vendor); }),
                  expected);
        EXPECT_TRUE(shown.empty()) << shown.front();
    }
}

TEST_F(FuelReportsTest, PriceAdjustmentsPerProductAndUnitPriceByName)
{
    // Wiper Fluid has the lower key but the later name, so expecting Cola first tells an order by
    // name from one by key.
    exec("INSERT INTO Product (tyxuid, isactive, Sku, Name) VALUES ('PR1', 'Y', 'W', 'Wiper Fluid'), "
         "('PR2', 'Y', 'C', 'Cola')");
    adjustment("A1", "PR1", "20260305", "3", "4.5", "12", "-1.5");
    adjustment("A2", "PR1", "20260306", "2", "4.5", "8", "-1");
    adjustment("A3", "PR1", "20260307", "1", "5", "5", "0");
    adjustment("A4", "PR2", "20260305", "6", "1.25", "6", "-1.5");
    // Its product row was removed.
    adjustment("A5", "PRGONE", "20260305", "10", "2", "15", "-5");
    // Falls on the day after the period, so its 99 must not be added to Cola's 6.
    adjustment("A6", "PR2", "20260401", "99", "1", "99", "0");
    const std::string cola = "Cola 6.00 1.25 7.50 6.00 -1.50";
    // A1 and A2 share the price 4.50: quantity 3 + 2 = 5, amount 5 x 4.50 = 22.50, sale 12 + 8 =
    // 20, adjustment -1.5 - 1 = -2.50. A stored 777 must not turn up here.
    const std::string wiperAt45 = "Wiper Fluid 5.00 4.50 22.50 20.00 -2.50";
    // The same product at another price keeps a row of its own instead of joining the 4.50 row.
    const std::string wiperAt5 = "Wiper Fluid 1.00 5.00 5.00 5.00 0.00";
    // Rows are grouped by product, because the order of products is checked while the order of
    // prices inside one product is not.
    struct Adjusted {
        const char* name;
        const char16_t* from;
        const char16_t* to;
        std::vector<std::vector<std::string>> rows; // a product's prices in either order
    };
    const std::vector<Adjusted> cases = {
        {"the month: two prices give two rows", u"20260301", u"20260331", {{cola}, {wiperAt45, wiperAt5}}},
        {"one day", u"20260305", u"20260305",
         {{cola}, {"Wiper Fluid 3.00 4.50 13.50 12.00 -1.50"}}},
        {"a period without rows", u"20260310", u"20260320", {}},
        {"from after to", u"20260331", u"20260301", {}},
    };
    for (const Adjusted& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string head = title("PRICE ADJUSTMENTS REPORT", c.from, c.to);
        std::vector<std::string> printed =
            printedPreview([&](tyxFrame& main) { showPriceAdjustmentsReport(&main, c.from, c.to); });
        std::vector<std::string> expected = {head, head, adjustmentHeading};
        std::size_t at = expected.size();
        for (const auto& product : c.rows) {
            // Within one product the order of its prices is the database's.
            if (printed.size() >= at + product.size())
                std::sort(printed.begin() + static_cast<std::ptrdiff_t>(at),
                          printed.begin() + static_cast<std::ptrdiff_t>(at + product.size()));
            // Both sides are sorted as text, so the 1.00 row comes before the 5.00 row here. The
            // copy is needed because the cases are const. If too few lines were printed, the sort
            // above is skipped and the comparison reports the difference.
            std::vector<std::string> sorted = product;
            std::sort(sorted.begin(), sorted.end());
            expected.insert(expected.end(), sorted.begin(), sorted.end());
            at += product.size();
        }
        EXPECT_EQ(printed, expected);
        EXPECT_TRUE(shown.empty()) << shown.front();
    }
}

// A table the statement cannot read: the viewer's box, then the head and headings alone.
TEST_F(FuelReportsTest, ARefusedStatementShowsTheBoxAndTheHeadOnly)
{
    // These rows lie inside the period, so a list without them comes from the refused statement
    // and not from a lack of data.
    sale("S1", "T1", "G1", "20260305", "10", "30");
    purchase("P1", "V1", "G1", "20260305", "10", "3");
    struct Refused {
        const char* table;
        const char* title;
        std::function<void(tyxFrame&)> open;
        std::string heading;
    };
    // Each entry pairs the table to take away with the report that reads it and the headings that
    // must still print.
    const std::vector<Refused> cases = {
        {"FuelSale", "FUEL SALES REPORT",
         [](tyxFrame& f) { showFuelSalesReport(&f, u"20260301", u"20260331"); }, fuelHeading},
        {"FuelPurchase", "FUEL PURCHASES REPORT",
         [](tyxFrame& f) { showFuelPurchasesReport(&f, u"20260301", u"20260331", u"V1"); }, fuelHeading},
        {"PriceAdjustment", "PRICE ADJUSTMENTS REPORT",
         [](tyxFrame& f) { showPriceAdjustmentsReport(&f, u"20260301", u"20260331"); }, adjustmentHeading},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.table);
        // Renaming makes the report's statement fail while the rows are kept, and the name is put
        // back at the end of the pass.
        exec(std::string("ALTER TABLE ") + c.table + " RENAME TO Gone" + c.table);
        const std::string head = title(c.title, u"20260301", u"20260331");
        EXPECT_EQ(printedPreview(c.open), (std::vector<std::string>{head, head, c.heading}));
        ASSERT_EQ(shown.size(), 1u);
        // rfind with position 0 matches only at the start, so this is a check for a prefix.
        EXPECT_EQ(shown[0].rfind("showPreview Error: ", 0), 0u) << shown[0];
        EXPECT_NE(shown[0].find(c.table), std::string::npos) << shown[0];
        // Messages pile up across passes. Without this the second table would find two entries and
        // fail the size check.
        shown.clear();
        exec(std::string("ALTER TABLE Gone") + c.table + " RENAME TO " + c.table);
    }
}

// The small title sits in the middle over the headings, and the volume and amount stand
// right-aligned under their headings.
TEST_F(FuelReportsTest, TheTitleIsCentredAndTheFiguresStandUnderTheirHeadings)
{
    sale("S1", "T1", "G1", "20260305", "1234.5", "4321.75");
    // The returned lines are not needed. The call is made for the file it leaves behind.
    printedPreview([](tyxFrame& main) { showFuelSalesReport(&main, u"20260301", u"20260331"); });
    const auto files = prints();
    ASSERT_EQ(files.size(), 1u);
    const std::vector<pdfReader::Word> words = pdfReader::pageWords(files[0].string(), 1);
    // FUEL stands in the title and in the FUEL GRADE heading; the checks below need the title's
    // word.
    const pdfReader::Word fuel = pdfReader::findWord(words, "FUEL");
    const pdfReader::Word close = pdfReader::findWord(words, ")");
    const pdfReader::Word date = pdfReader::findWord(words, "DATE");
    const pdfReader::Word amount = pdfReader::findWord(words, "AMOUNT");
    const pdfReader::Word volume = pdfReader::findWord(words, "VOLUME");
    const pdfReader::Word gallons = pdfReader::findWord(words, "1234.50");
    const pdfReader::Word money = pdfReader::findWord(words, "4321.75");
    // A word that was not found has an empty text, and its coordinates would make the comparisons
    // below meaningless.
    ASSERT_FALSE(close.text.empty());
    ASSERT_FALSE(gallons.text.empty());
    ASSERT_FALSE(money.text.empty());
    // Compares the middle of the title with the middle of the span from DATE's left edge to
    // AMOUNT's right edge.
    EXPECT_NEAR((fuel.xMin + close.xMax) / 2, (date.xMin + amount.xMax) / 2, 30.0);
    // Right alignment shows as equal right edges, whatever the width of the number.
    EXPECT_NEAR(gallons.xMax, volume.xMax, 2.0);
    EXPECT_NEAR(money.xMax, amount.xMax, 2.0);
    EXPECT_GT(fuel.yMax - fuel.yMin, date.yMax - date.yMin) << "the title is larger than the headings";
}

} // namespace

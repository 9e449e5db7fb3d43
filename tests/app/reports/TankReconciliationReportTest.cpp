// The tank reconciliation printed at once to the "PDF" printer and read back: where each
// day starts, what the purchases add, how fractions are cut, and the month's variance at
// the foot of the page.
#include "tests/app/reports/ReportPrintouts.h"

#include "app/reports/TankReconciliationReport.h"
#include "framework/core/App_Software.h"
#include "framework/core/DateTimeText.h"

#include <functional>

namespace {

// Prints the reconciliation of one tank and month to a PDF and compares the lines read back with
// lines written out by hand. SetUp seeds the edition, one grade and two tanks; sale and purchase
// add rows, and the report takes its printer from an answer queued before it is called. The first
// test runs a table of small months, emptying the sales and purchases before each, the second
// checks a full month and its layout, the third the cases that print nothing. Text collected in
// shown counts as a failure throughout.
std::string displayDay(const std::string& day)
{
    return formatDateForDisplay(utf8ToWide(day)).toUtf8();
}

// Compared as a whole line, so it must match the printed column heads word for word with single
// blanks. The full-month test also counts heads by it.
const std::string headings = "DATE START SOLD PURCHASED ENDING STICKREADING DIFF";

class TankReconciliationReportTest : public ReportPrintouts {
protected:
    void SetUp() override
    {
        ReportPrintouts::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the inserts below would still run on a half-built fixture.
        if (HasFatalFailure())
            return;
        // The edition sits in a singleton that outlives a test. Setting it here undoes what the
        // last test of this file leaves behind.
        App_Software::instance()->setEditionForTesting(u"VexaGasStation");
        exec("INSERT INTO FuelType (tyxuid, isactive, Code, Name) VALUES ('G1', 'Y', 'REG', 'Regular')");
        // Two tanks of one grade; the first's opening stock has a fraction.
        exec("INSERT INTO FuelTank (tyxuid, isactive, TankNo, FuelTypeID, InitialInventory) VALUES "
             "('T1', 'Y', '1', 'G1', 6000.7), ('T2', 'Y', '2', 'G1', 3000)");
    }

public:
    // Figures come as SQL text, so a case can give a fraction, a negative or the end of the
    // integer range exactly as it should be stored. Public, because the row functions of the case
    // table are not members and reach the fixture through a reference.
    void sale(const std::string& key, const std::string& tank, const std::string& day, const std::string& gallons,
              const std::string& stick)
    {
        exec("INSERT INTO FuelSale (tyxuid, isactive, lastupdatedate, TankID, FuelTypeID, EntryDate, Gallons, "
             "Amount, StickReading) VALUES ('" + key + "', 'Y', '" + day + "', '" + tank + "', 'G1', '" + day +
             "', " + gallons + ", 1, " + stick + ")");
    }
    // GrossVolume is fixed at 9999, far from any Volume used here, so a report that added the
    // gross figure would show at once in PURCHASED and ENDING.
    void purchase(const std::string& key, const std::string& tank, const std::string& day, const std::string& volume)
    {
        exec("INSERT INTO FuelPurchase (tyxuid, isactive, lastupdatedate, SupplierID, InvoiceNo, InvoiceDate, "
             "TankID, FuelTypeID, GrossVolume, Volume, TotalCostPerGallon) VALUES ('" + key + "', 'Y', '" + day +
             "', 'V1', 'INV-" + key + "', '" + day + "', '" + tank + "', 'G1', 9999, " + volume + ", 2)");
    }

protected:
    // Every printed line of the tank's month.
    std::vector<std::string> printedMonth(int year, int month, const tyxString& tank)
    {
        // Earlier printouts go first, because the table test prints once per case and must read
        // back only the newest.
        removePrints();
        // The prompt is modal and opens inside the report call, so its answer has to be waiting
        // already.
        native::pushModalAnswer({1, "PDF"});
        tyxFrame main;
        showTankReconciliationReport(&main, year, month, tank);
        // An answer still pending would mean the report returned before asking, and it would then
        // be taken by the next case's prompt.
        EXPECT_EQ(native::pendingModalAnswers(), 0) << "the printer was not asked for";
        return printedLines();
    }
};

std::string body(const std::string& day, const std::string& figures)
{
    return displayDay(day) + " " + figures;
}

// One month of one tank: the rows to store, then what the page must say. The entries are filled by
// position, so the order of the fields matters.
struct Case {
    const char* name;
    std::function<void(TankReconciliationReportTest&)> rows;
    int year;
    int month;
    const char16_t* tank;
    std::string tankNo; // as the title shows it
    // Written out in each case instead of worked out from year and month, so a wrong month end in
    // the title cannot be repeated by the test.
    std::string first;
    std::string last;
    std::vector<std::string> body;
    std::string variance;
};

// In each body line ENDING is START - SOLD + PURCHASED and DIFF is STICKREADING - ENDING. For the
// first case that is 5000 - 800 + 0 = 4200 and 4190 - 4200 = -10. The foot adds up the DIFF
// column.
TEST_F(TankReconciliationReportTest, EachDayFromThePreviousReadingAndTheMonthsVariance)
{
    // The other tank's readings and sales never count for the first.
    const auto otherTank = [](TankReconciliationReportTest& t) {
        // Dated 27 February, later than the first tank's own reading of the 20th, so a search that
        // ignored the tank would start the month at 9999.
        t.sale("O1", "T2", "20260227", "1", "9999");
        // Shares 5 March with the first tank's sale; mixed in, it would raise SOLD from 800 to
        // 1100, and the delivery below would add 700 to PURCHASED.
        t.sale("O2", "T2", "20260305", "300", "2600");
        t.purchase("OP", "T2", "20260305", "700");
    };
    const std::vector<Case> cases = {
        {"the last reading before the month starts the first day",
         [&](TankReconciliationReportTest& t) {
             otherTank(t);
             // Only the stick reading of this row matters. Its 10 gallons were sold in February
             // and are neither in SOLD nor taken off the 5000.
             t.sale("A0", "T1", "20260220", "10", "5000");
             t.sale("A1", "T1", "20260305", "800", "4190");
         },
         2026, 3, u"T1", "1", "20260301", "20260331",
         {body("20260305", "5000.00 800.00 0.00 4200.00 4190.00 -10.00")}, "-10"},
        {"the next day starts from the stick reading, not from the ending",
         [](TankReconciliationReportTest& t) {
             t.sale("B0", "T1", "20260220", "10", "5000");
             t.sale("B1", "T1", "20260305", "800", "4190");
             // Starts at the stick's 4190, not at the computed 4200: 4190 - 100 = 4090, and 4100 -
             // 4090 = 10. With the -10 of the day before, the month's variance is 0.
             t.sale("B2", "T1", "20260306", "100", "4100");
         },
         2026, 3, u"T1", "1", "20260301", "20260331",
         {body("20260305", "5000.00 800.00 0.00 4200.00 4190.00 -10.00"),
          body("20260306", "4190.00 100.00 0.00 4090.00 4100.00 10.00")},
         "0"},
        {"fractions are cut before any arithmetic",
         [](TankReconciliationReportTest& t) {
             t.sale("C0", "T1", "20260220", "10", "5000.99");
             // Cut first, this is 5000 - 800 = 4200 and 4190 - 4200 = -10. With the fractions kept
             // it would be 4190.9 - 4200.29 = -9.39.
             t.sale("C1", "T1", "20260305", "800.7", "4190.9");
         },
         2026, 3, u"T1", "1", "20260301", "20260331",
         {body("20260305", "5000.00 800.00 0.00 4200.00 4190.00 -10.00")}, "-10"},
        {"a delivery on a day without a sale changes nothing",
         [](TankReconciliationReportTest& t) {
             t.sale("D0", "T1", "20260220", "10", "5000");
             t.sale("D1", "T1", "20260305", "800", "4190");
             // The 10th has no sale and so no body line, and the 1000 gallons reach neither a
             // later line nor the variance.
             t.purchase("DP", "T1", "20260310", "1000");
         },
         2026, 3, u"T1", "1", "20260301", "20260331",
         {body("20260305", "5000.00 800.00 0.00 4200.00 4190.00 -10.00")}, "-10"},
        {"two deliveries of one invoice day are summed, then cut",
         [](TankReconciliationReportTest& t) {
             t.sale("E0", "T1", "20260220", "10", "5000");
             t.sale("E1", "T1", "20260305", "800", "4690");
             // 300.6 + 200.6 = 501.2, cut to 501; cutting each delivery first would give 500. Then
             // 5000 - 800 + 501 = 4701 and 4690 - 4701 = -11.
             t.purchase("EP1", "T1", "20260305", "300.6");
             t.purchase("EP2", "T1", "20260305", "200.6");
         },
         2026, 3, u"T1", "1", "20260301", "20260331",
         {body("20260305", "5000.00 800.00 501.00 4701.00 4690.00 -11.00")}, "-11"},
        {"without an earlier reading the opening stock, cut, starts",
         [&](TankReconciliationReportTest& t) {
             // Here the first tank has no earlier reading at all, so the other tank's 9999 must
             // not stand in for it. The start is the stored 6000.7 cut to 6000.
             otherTank(t);
             t.sale("F1", "T1", "20260301", "500", "5510");
         },
         2026, 3, u"T1", "1", "20260301", "20260331",
         {body("20260301", "6000.00 500.00 0.00 5500.00 5510.00 10.00")}, "10"},
        {"the latest of the earlier readings counts, later months do not",
         [](TankReconciliationReportTest& t) {
             // Two earlier readings, the older one higher: taking the first or the largest would
             // start the month at 7000 instead of 5000.
             t.sale("G0", "T1", "20260110", "10", "7000");
             t.sale("G1", "T1", "20260228", "10", "5000");
             t.sale("G2", "T1", "20260331", "100", "4900");
             // One day past the month. Were it counted, its stick of 1 would add a second line and
             // a difference of thousands.
             t.sale("G3", "T1", "20260401", "100", "1");
         },
         2026, 3, u"T1", "1", "20260301", "20260331",
         {body("20260331", "5000.00 100.00 0.00 4900.00 4900.00 0.00")}, "0"},
        {"a leap February runs to the 29th",
         [](TankReconciliationReportTest& t) {
             t.sale("H0", "T2", "20280131", "10", "3100");
             t.sale("H1", "T2", "20280201", "100", "3000");
             // Dropped if February were taken as 28 days. It starts from the reading of the 1st
             // although four weeks lie between: 3000 - 50 = 2950, and 2940 - 2950 = -10.
             t.sale("H2", "T2", "20280229", "50", "2940");
             t.sale("H3", "T2", "20280301", "50", "1");
         },
         2028, 2, u"T2", "2", "20280201", "20280229",
         {body("20280201", "3100.00 100.00 0.00 3000.00 3000.00 0.00"),
          body("20280229", "3000.00 50.00 0.00 2950.00 2940.00 -10.00")},
         "-10"},
        {"figures at the ends of the whole-number range are not wrapped",
         [](TankReconciliationReportTest& t) {
             t.sale("M0", "T1", "20260220", "0", "2147483647");
             // Taking off a negative sale adds it: 2147483647 + 2147483648 = 4294967295, more than
             // a signed 32-bit integer holds. The difference and the foot need the same width
             // below zero.
             t.sale("M1", "T1", "20260305", "-2147483648", "0");
         },
         2026, 3, u"T1", "1", "20260301", "20260331",
         {body("20260305", "2147483647.00 -2147483648.00 0.00 4294967295.00 0.00 -4294967295.00")}, "-4294967295"},
        {"a tank key without a row has no number and starts from 0",
         [](TankReconciliationReportTest& t) { t.sale("J1", "T9", "20260305", "10", "-20"); },
         2026, 3, u"T9", "", "20260301", "20260331",
         {body("20260305", "0.00 10.00 0.00 -10.00 -20.00 -10.00")}, "-10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* table : {"FuelSale", "FuelPurchase"})
            exec(std::string("DELETE FROM ") + table);
        // Runs on empty sales and purchases, so no case sees the readings of the one before. The
        // tanks from SetUp stay.
        c.rows(*this);
        // The blank before an empty tank number is squeezed with the next.
        const std::string tank = c.tankNo.empty() ? "TANK" : "TANK " + c.tankNo;
        // The whole printout is compared, so an extra, missing or reordered line fails as well as
        // a wrong figure. The foot's variance has no decimals, unlike the body's figures.
        std::vector<std::string> expected = {
            tank + " RECONCILIATION REPORT ( " + displayDay(c.first) + " - " + displayDay(c.last) + " )", headings};
        expected.insert(expected.end(), c.body.begin(), c.body.end());
        expected.push_back("TOTAL VARIANCE: " + c.variance);
        EXPECT_EQ(printedMonth(c.year, c.month, c.tank), expected);
        EXPECT_TRUE(shown.empty()) << shown.front();
        // Emptied so that a message from one case is not reported again under the next one's name.
        shown.clear();
    }
}

// A full month: every day between the head and the foot, the foot with the month's variance.
TEST_F(TankReconciliationReportTest, AFullMonthStandsBetweenTheHeadAndTheFoot)
{
    // The reading lies a whole month back, with no row in February, so the start must come from
    // the last earlier reading however old it is.
    sale("K0", "T1", "20260131", "0", "10000");
    // 31 days of 10 sold and a stick 1 short each day.
    for (int day = 1; day <= 31; ++day) {
        const std::string date = "202603" + std::string(day < 10 ? "0" : "") + std::to_string(day);
        // Day 1 ends at 10000 - 10 = 9990 against a stick of 9989; day 31 reads 10000 - 341 =
        // 9659. Each day starts from the stick before it, so the shortfall stays at 1 a day and
        // the month sums to -31.
        sale("K" + std::to_string(day), "T1", date, "10", std::to_string(10000 - 11 * day));
    }
    removePrints();
    native::pushModalAnswer({1, "PDF"});
    tyxFrame main;
    showTankReconciliationReport(&main, 2026, 3, u"T1");
    const auto files = prints();
    // Fatal, because files[0] is opened further down.
    ASSERT_EQ(files.size(), 1u);
    pagePicture("tank-reconciliation");
    const std::vector<std::string> lines = printedLines();
    int heads = 0;
    int foots = 0;
    int days = 0;
    for (const std::string& line : lines) {
        heads += line == headings ? 1 : 0;
        foots += line == "TOTAL VARIANCE: -31" ? 1 : 0;
        // The leading blank and the decimals tie the match to a DIFF of exactly -1; the foot's -31
        // is printed without decimals and is not counted.
        days += line.find(" -1.00") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(days, 31);
    // Without this, a printout with neither head nor foot would pass the equality below with 0 on
    // both sides.
    EXPECT_GE(heads, 1);
    EXPECT_EQ(heads, foots) << "a foot on every page that has a head";
    EXPECT_EQ(lines.back(), "TOTAL VARIANCE: -31");

    // The head's title is centred over the columns, the figures right-aligned under theirs.
    const std::vector<pdfReader::Word> words = pdfReader::pageWords(files[0].string(), 1);
    const pdfReader::Word date = pdfReader::findWord(words, "DATE");
    const pdfReader::Word diff = pdfReader::findWord(words, "DIFF");
    const pdfReader::Word tank = pdfReader::findWord(words, "TANK");
    const pdfReader::Word close = pdfReader::findWord(words, ")");
    const pdfReader::Word total = pdfReader::findWord(words, "-31");
    // Only the first day starts at 10000, the next already at 9989, so this word marks the top
    // line of the body.
    const pdfReader::Word start = pdfReader::findWord(words, "10000.00");
    const pdfReader::Word startHeading = pdfReader::findWord(words, "START");
    ASSERT_FALSE(close.text.empty());
    ASSERT_FALSE(start.text.empty());
    // The title runs from TANK to the closing bracket and the columns from DATE to DIFF; their
    // midpoints may differ by 30 units, while the right edges checked next must agree within 2.
    EXPECT_NEAR((tank.xMin + close.xMax) / 2, (date.xMin + diff.xMax) / 2, 30.0);
    EXPECT_NEAR(start.xMax, startHeading.xMax, 2.0);
    EXPECT_NEAR(total.xMax, diff.xMax, 2.0) << "the variance at the right edge";
    EXPECT_GT(total.yMin, start.yMin) << "the variance below the body";
}

// Outside the gas station, when the printer prompt is cancelled, and for a month without
// sales (the document starts and ends without a line, so no page comes out), nothing is
// printed and nothing is said.
TEST_F(TankReconciliationReportTest, NothingIsPrintedOutsideTheGasStationWhenCancelledOrWithoutSales)
{
    // A March sale that would print, so in the March cases the edition or the cancelled prompt
    // alone keeps the page away.
    sale("L1", "T1", "20260305", "800", "4190");
    purchase("LP", "T1", "20260410", "1000");
    // April holds a sale, but of the other tank; with the delivery above it shows that neither
    // makes a line for the first tank.
    sale("L2", "T2", "20260410", "10", "2990");
    struct Quiet {
        const char* name;
        const char16_t* edition;
        int month;
        int answer; // of the printer prompt
        // Tells where the report stops. A wrong edition or month 13 ends it before the prompt,
        // while an empty month is noticed only after a printer was chosen.
        bool asksPrinter;
    };
    for (const Quiet& q : {Quiet{"the retail edition", u"VexaRetail", 3, 1, false},
                           Quiet{"the restaurant edition", u"VexaRestaurant", 3, 1, false},
                           Quiet{"the printer prompt cancelled", u"VexaGasStation", 3, 0, true},
                           Quiet{"a month of only a delivery and the other tank", u"VexaGasStation", 4, 1, true},
                           Quiet{"a month outside the year", u"VexaGasStation", 13, 1, false}}) {
        SCOPED_TRACE(q.name);
        App_Software::instance()->setEditionForTesting(q.edition);
        native::pushModalAnswer({q.answer, q.answer == 1 ? "PDF" : ""});
        tyxFrame main;
        showTankReconciliationReport(&main, 2026, q.month, u"T1");
        // The one queued answer is used up if the prompt came and is still there if it did not.
        EXPECT_EQ(native::pendingModalAnswers(), q.asksPrinter ? 0 : 1);
        // Where no prompt came the answer is left over and would otherwise meet the next case,
        // spoiling its count.
        native::clearModalAnswers();
        EXPECT_TRUE(prints().empty());
        EXPECT_TRUE(shown.empty()) << shown.front();
        shown.clear();
    }
}

} // namespace

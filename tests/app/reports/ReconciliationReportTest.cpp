// The reconciliation printed at once to the "PDF" printer (and once through the CUPS test
// queue) and read back as the paper reads.
#include "tests/app/records/ReportShopSeed.h"
#include "tests/app/reports/ReportPrintouts.h"
#include "tests/support/CupsQueueLock.h"

#include "app/reports/ReconciliationReport.h"
#include "framework/core/App_Software.h"
#include "framework/core/DateTimeText.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <cstdlib>
#include <thread>

namespace {

// The month the tests print. The seeded month's SQL range repeats these two days as plain text, so
// they have to change together; rows meant to be left out are dated 28 February or 1 April.
const char16_t* const monthStart = u"20260301";
const char16_t* const monthEnd = u"20260331";

// The row writers are public because the lambdas in the case table call them from outside the
// class, through a reference to the fixture.
class ReconciliationReportTest : public ReportPrintouts {
protected:

public:
    // The amount is pasted into the SQL as text, so 10.999 reaches the database without passing
    // through a double here. Both date columns get the same day.
    void payment(const std::string& key, const std::string& day, const std::string& amount)
    {
        exec("INSERT INTO OrderPayment (tyxuid, lastupdatedate, isactive, PaymentDate, PaymentAmount) VALUES ('" +
             key + "', '" + day + "', 'Y', '" + day + "', " + amount + ")");
    }
    // The amount may be negative, which one of the cases uses.
    void refund(const std::string& key, const std::string& day, const std::string& amount)
    {
        exec("INSERT INTO Refund (tyxuid, lastupdatedate, isactive, RefundDate, RefundAmount) VALUES ('" + key +
             "', '" + day + "', 'Y', '" + day + "', " + amount + ")");
    }
    // An expense counts on the day its row was last written, not on its PaymentDate.
    void expense(const std::string& key, const std::string& written, const std::string& paid,
                 const std::string& amount)
    {
        // The write day comes before the paid day in the arguments: written 20260315 and paid
        // 20260201 counts in March, the other way round it does not.
        exec("INSERT INTO Expense (tyxuid, lastupdatedate, isactive, PaymentDate, PaymentAmount) VALUES ('" + key +
             "', '" + written + "', 'Y', '" + paid + "', " + amount + ")");
    }
    // A shift that counted count notes of face at check-out and nothing at check-in; every
    // other count is 0, as the shift's save writes them.
    void shift(const std::string& key, const std::string& day, const std::string& checkedOut, int face, int count)
    {
        // The column and value lists grow together in the loop, so each name keeps its value at
        // the same position.
        std::string columns = "tyxuid, lastupdatedate, isactive, EntryDate, IsCheckedOut, InAdditionalAmount";
        std::string values = "'" + key + "', '" + day + "', 'Y', '" + day + "', '" + checkedOut + "', 0";
        // All 24 pairs of face and count are written, since one left NULL would turn an SQL sum
        // over the row into NULL.
        for (const char* side : {"In", "Out"})
            for (int i = 1; i <= 12; ++i) {
                const std::string name = std::string(side) + "Denomination" + std::to_string(i);
                // Only the first pair of the Out side holds the notes. Face 20 with count 4 gives
                // 20 * 4 = 80, and each other pair adds 1 * 0 = 0.
                const bool counted = i == 1 && std::string(side) == "Out";
                columns += ", " + name + ", " + name + "Count";
                values += counted ? ", " + std::to_string(face) + ", " + std::to_string(count) : ", 1, 0";
            }
        exec("INSERT INTO CashierShift (" + columns + ") VALUES (" + values + ")");
    }
    // Daily income is the Have figure in the gas station edition only; the retail case writes a
    // row to show that it is left out.
    void income(const std::string& key, const std::string& day, const std::string& amount)
    {
        exec("INSERT INTO DailyIncome (tyxuid, lastupdatedate, isactive, EntryDate, Amount) VALUES ('" + key +
             "', '" + day + "', 'Y', '" + day + "', " + amount + ")");
    }
    // Airtime enters the figures in the cellular edition only.
    void airtime(const std::string& key, const std::string& day, const std::string& amount)
    {
        exec("INSERT INTO AirtimePayment (tyxuid, lastupdatedate, isactive, EntryDate, PaymentAmount) VALUES ('" +
             key + "', '" + day + "', 'Y', '" + day + "', " + amount + ")");
    }

protected:
    // The month printed on "PDF": every line of the paper.
    std::vector<std::string> printedMonth()
    {
        tyxFrame main;
        // The answer has to be queued before the report is called, because the printer prompt
        // takes it while that call is running. The 1 accepts the prompt, and the text names the
        // printer.
        native::pushModalAnswer({1, "PDF"});
        showReconciliationReport(&main, monthStart, monthEnd);
        return printedLines();
    }
    static std::string period()
    {
        return formatDateForDisplay(monthStart).toUtf8() + " - " + formatDateForDisplay(monthEnd).toUtf8();
    }
};

// The figures' lines as printed, squeezed: prefix and rounded amount after each label.
struct Case {
    const char* name;
    const char16_t* edition;
    // Runs after the tables are emptied, so a case lists every row it depends on.
    std::function<void(ReconciliationReportTest&)> rows;
    // Amounts below a cent do not fit the MariaDB kind's two-decimal columns.
    bool subCent;
    // The lines below the title and the period, complete and in order.
    std::vector<std::string> body;
};

// Adds nothing to the fixture; it gives the table of cases a suite name of its own.
class ReconciliationFigures : public ReconciliationReportTest {};

TEST_F(ReconciliationFigures, EachLineHoldsItsPrefixAndTheFigureRoundedToCents)
{
    // Should Have is payments less refunds less expenses, plus airtime in the cellular edition;
    // Short/Over is Have less Should Have. The minus before refunds and expenses is fixed text, so
    // zero prints as -0.00 and a total of -2 as --2.00.
    const std::vector<Case> cases = {
        {"a period without activity", u"VexaRetail", [](ReconciliationReportTest&) {}, false,
         {"Payments Received: 0.00", "Refunds Issued to Customers: -0.00", "Expenses Paid: -0.00",
          "Should Have: 0.00", "Have (Cashier Reported Income): 0.00", "Short/Over: 0.00"}},
        {"100 in, 10 refunded, 5 paid out, 80 counted", u"VexaRetail",
         [](ReconciliationReportTest& f) {
             // The first and last day both count: 60 + 40 = 100, while the rows of 999 lie just
             // outside the month. Then 100 - 10 - 5 = 85 should be there, 20 * 4 = 80 was counted,
             // and 80 - 85 leaves -5.00.
             f.payment("PA1", "20260301", "60");
             f.payment("PA2", "20260331", "40");
             f.payment("PA3", "20260228", "999");
             f.payment("PA4", "20260401", "999");
             f.refund("RA1", "20260310", "10");
             f.refund("RA2", "20260401", "999");
             // Paid in February but written in March, so it counts; the next one is the reverse
             // and does not.
             f.expense("XA1", "20260315", "20260201", "5");
             f.expense("XA2", "20260401", "20260315", "999");
             f.shift("SA1", "20260312", "Y", 20, 4);
             // A shift not checked out: its 100 * 9 = 900 must stay out of Have.
             f.shift("SA2", "20260313", "N", 100, 9);
             f.shift("SA3", "20260401", "Y", 100, 9);
             // Retail takes Have from the shifts, so this amount must not show anywhere.
             f.income("IA1", "20260312", "999");
         },
         false,
         {"Payments Received: 100.00", "Refunds Issued to Customers: -10.00", "Expenses Paid: -5.00",
          "Should Have: 85.00", "Have (Cashier Reported Income): 80.00", "Short/Over: -5.00"}},
        {"a negative refund total keeps its own minus after the prefix", u"VexaRetail",
         [](ReconciliationReportTest& t) { t.refund("RB1", "20260305", "-2"); },
         false,
         {"Payments Received: 0.00", "Refunds Issued to Customers: --2.00", "Expenses Paid: -0.00",
          "Should Have: 2.00", "Have (Cashier Reported Income): 0.00", "Short/Over: -2.00"}},
        {"10.999 received rounds to 11.00", u"VexaRetail",
         [](ReconciliationReportTest& t) { t.payment("PC1", "20260305", "10.999"); },
         true,
         {"Payments Received: 11.00", "Refunds Issued to Customers: -0.00", "Expenses Paid: -0.00",
          "Should Have: 11.00", "Have (Cashier Reported Income): 0.00", "Short/Over: -11.00"}},
        {"cellular airtime below a cent is not printed yet added", u"VexaCellular",
         [](ReconciliationReportTest& f) {
             // The sum is 10.993 + 0.004 = 10.997, printed as 11.00, while the payments alone
             // print as 10.99. This shows that the figures are added first and rounded only for
             // printing.
             f.payment("PD1", "20260305", "10.993");
             f.airtime("AD1", "20260306", "0.004");
         },
         true,
         {"Payments Received: 10.99", "Refunds Issued to Customers: -0.00", "Expenses Paid: -0.00",
          "Should Have: 11.00", "Have (Cashier Reported Income): 0.00", "Short/Over: -11.00"}},
        {"cellular airtime of a cent or more has its line", u"VexaCellular",
         [](ReconciliationReportTest& f) {
             // 20 + 2.5 = 22.50 should be there, the shift counted 10 * 2 = 20, and 20 - 22.50
             // gives -2.50. The airtime of April is left out.
             f.payment("PE1", "20260305", "20");
             f.airtime("AE1", "20260306", "2.5");
             f.airtime("AE2", "20260401", "999");
             f.shift("SE1", "20260306", "Y", 10, 2);
         },
         false,
         {"Payments Received: 20.00", "Refunds Issued to Customers: -0.00", "Expenses Paid: -0.00",
          "Airtime Payments Received: 2.50", "Should Have: 22.50", "Have (Cashier Reported Income): 20.00",
          "Short/Over: -2.50"}},
        {"airtime outside the cellular edition is not read", u"VexaRetail",
         [](ReconciliationReportTest& t) { t.airtime("AF1", "20260306", "2.5"); },
         false,
         {"Payments Received: 0.00", "Refunds Issued to Customers: -0.00", "Expenses Paid: -0.00",
          "Should Have: 0.00", "Have (Cashier Reported Income): 0.00", "Short/Over: 0.00"}},
        {"the gas station has the daily income", u"VexaGasStation",
         [](ReconciliationReportTest& f) {
             // Have is the daily income, 30 + 20 = 50, under a label of its own, and 50 - 40 gives
             // 10.00 over.
             f.payment("PG1", "20260305", "40");
             f.income("IG1", "20260305", "30");
             f.income("IG2", "20260331", "20");
             f.income("IG3", "20260401", "999");
             // Checked out and within the month, yet its 900 is ignored: this edition does not
             // count shifts.
             f.shift("SG1", "20260305", "Y", 100, 9);
         },
         false,
         {"Payments Received: 40.00", "Refunds Issued to Customers: -0.00", "Expenses Paid: -0.00",
          "Should Have: 40.00", "Have (Income): 50.00", "Short/Over: 10.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With two decimals the columns would hold 10.993 as 10.99 and 0.004 as 0.00, so Should
        // Have would print 10.99 instead of 11.00.
        if (c.subCent && onMariaDb())
            continue;
        // All six tables are emptied, also those the case does not write, or an earlier case's
        // rows would enter its sums.
        for (const char* table : {"OrderPayment", "Refund", "Expense", "CashierShift", "DailyIncome", "AirtimePayment"})
            exec(std::string("DELETE FROM ") + table);
        // The previous case's PDF goes first, so that the lines read back belong to this one.
        removePrints();
        // The edition sits in a shared instance and carries over from case to case, so each one
        // sets it before printing.
        App_Software::instance()->setEditionForTesting(c.edition);
        c.rows(*this);
        std::vector<std::string> expected = {"RECONCILIATION REPORT", period()};
        expected.insert(expected.end(), c.body.begin(), c.body.end());
        // The whole paper is compared, so an airtime line that should not be there fails as surely
        // as a wrong amount.
        EXPECT_EQ(printedMonth(), expected);
        EXPECT_TRUE(shown.empty()) << shown.front();
        // A box from one case must not be reported again under the next.
        shown.clear();
    }
}

// The seeded shop's month, each figure against the engine's own sum by the figures' rules:
// payments and refunds by their own date, paid-outs by their last change, shifts checked out.
TEST_F(ReconciliationReportTest, TheSeededMonthAgreesWithTheEnginesSums)
{
    reportshop::Orders orders;
    std::string error;
    ASSERT_TRUE(reportshop::seed(orders, error)) << error;
    // The dates are text of eight digits, year first, so comparing them as text follows the
    // calendar; BETWEEN includes both ends.
    const std::string range = " BETWEEN '20260301' AND '20260331'";
    // Text that is not a number, as when the sum is NULL, reads as 0.
    auto sum = [&](const std::string& sql) { return std::strtod(single(sql).c_str(), nullptr); };
    // The leading 0 lets every pair be appended with a plus. Each step adds face times count at
    // check-out and takes off the same product at check-in.
    std::string counted = "0";
    for (int i = 1; i <= 12; ++i) {
        const std::string n = std::to_string(i);
        counted += " + OutDenomination" + n + " * OutDenomination" + n + "Count - InDenomination" + n +
                   " * InDenomination" + n + "Count";
    }
    const double payments = sum("SELECT SUM(PaymentAmount) FROM OrderPayment WHERE PaymentDate" + range);
    const double refunds = sum("SELECT SUM(RefundAmount) FROM Refund WHERE RefundDate" + range);
    // Expenses go by the write day, unlike the payments and refunds above.
    const double expenses = sum("SELECT SUM(PaymentAmount) FROM Expense WHERE lastupdatedate" + range);
    // InAdditionalAmount is taken off once per shift, next to the notes counted at check-in.
    const double have = sum("SELECT SUM(" + counted + " - InAdditionalAmount) FROM CashierShift WHERE "
                            "IsCheckedOut = 'Y' AND EntryDate" + range);
    auto amount = [](double value) {
        char text[64];
        std::snprintf(text, sizeof text, "%.2f", value);
        return std::string(text);
    };
    // Worked out from the unrounded sums; rounding each part first could put the result a cent off
    // the printed one.
    const double should = payments - refunds - expenses;
    EXPECT_EQ(printedMonth(),
              (std::vector<std::string>{"RECONCILIATION REPORT", period(),
                                        "Payments Received: " + amount(payments),
                                        "Refunds Issued to Customers: -" + amount(refunds),
                                        "Expenses Paid: -" + amount(expenses), "Should Have: " + amount(should),
                                        "Have (Cashier Reported Income): " + amount(have),
                                        "Short/Over: " + amount(have - should)}));
    // Without rows in the month every figure would be 0 on both sides and the comparison would
    // pass without proving anything.
    EXPECT_GT(payments, 0);
    EXPECT_NE(have, 0) << "the seed's shifts are not in the month";
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// The amounts sit in their own column, left-aligned after the labels' right edge, and the two
// rules stand above Should Have and above Short/Over.
TEST_F(ReconciliationReportTest, TheAmountsStartInOneColumnAfterTheLabels)
{
    payment("P1", "20260305", "100");
    refund("R1", "20260305", "10");
    shift("S1", "20260305", "Y", 20, 4);
    native::pushModalAnswer({1, "PDF"});
    tyxFrame main;
    showReconciliationReport(&main, monthStart, monthEnd);
    const auto files = prints();
    // The page is read from files[0], so exactly one print must exist.
    ASSERT_EQ(files.size(), 1u);
    pagePicture("reconciliation_report");
    const std::vector<pdfReader::Word> words = pdfReader::pageWords(files[0].string(), 1);
    const pdfReader::Word received = pdfReader::findWord(words, "Received:");
    const pdfReader::Word hundred = pdfReader::findWord(words, "100.00");
    const pdfReader::Word refunds = pdfReader::findWord(words, "-10.00");
    const pdfReader::Word customers = pdfReader::findWord(words, "Customers:");
    ASSERT_FALSE(hundred.text.empty());
    ASSERT_FALSE(refunds.text.empty());
    // Two labels of different length ending within one point of each other show that the labels
    // are right-aligned.
    EXPECT_NEAR(received.xMax, customers.xMax, 1.0) << "labels right-aligned on one edge";
    // The amount has to start to the right of the labels, and by less than 40 points, so it
    // neither runs into them nor drifts across the page.
    EXPECT_GT(hundred.xMin, received.xMax);
    EXPECT_LT(hundred.xMin - received.xMax, 40.0) << "amount starts near the labels' edge";
    EXPECT_LT(refunds.xMin, hundred.xMin) << "the minus prefix stands where the blanks do";
}

// A cancelled printer prompt prints nothing and says nothing.
TEST_F(ReconciliationReportTest, ACancelledPrinterPromptPrintsNothing)
{
    payment("P1", "20260305", "100");
    // A 0 cancels the prompt, where a 1 with a printer's name accepts it.
    native::pushModalAnswer({0, ""});
    tyxFrame main;
    showReconciliationReport(&main, monthStart, monthEnd);
    // The queued answer must have been used up. Without this check a report that returned before
    // asking would pass as well.
    EXPECT_EQ(native::pendingModalAnswers(), 0) << "the printer was asked for";
    EXPECT_TRUE(prints().empty());
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// A figure that cannot be read shows the database's text once and asks for no printer, so no
// page claims a shortage that is not there; each figure's table in turn.
TEST_F(ReconciliationReportTest, AFailingFigureShowsTheBoxAndAsksForNoPrinter)
{
    struct Failing {
        const char* table;
        const char16_t* edition;
    };
    // Each table is paired with an edition that reads it: DailyIncome needs the gas station and
    // AirtimePayment the cellular edition.
    for (const Failing& f : {Failing{"OrderPayment", u"VexaRetail"}, Failing{"Refund", u"VexaRetail"},
                             Failing{"Expense", u"VexaRetail"}, Failing{"CashierShift", u"VexaRetail"},
                             Failing{"DailyIncome", u"VexaGasStation"}, Failing{"AirtimePayment", u"VexaCellular"}}) {
        SCOPED_TRACE(f.table);
        App_Software::instance()->setEditionForTesting(f.edition);
        // Renaming the table makes its query fail while its rows are kept. No modal answer is
        // queued, because the report has to stop before the printer prompt.
        exec(std::string("ALTER TABLE ") + f.table + " RENAME TO Gone" + f.table);
        tyxFrame main;
        showReconciliationReport(&main, monthStart, monthEnd);
        ASSERT_EQ(shown.size(), 1u) << "one box, and no printer prompt";
        // A search from the end that may only match at position 0 is a test for the prefix.
        EXPECT_EQ(shown[0].rfind("Database Error: ", 0), 0u) << shown[0];
        EXPECT_NE(shown[0].find(f.table), std::string::npos) << shown[0];
        EXPECT_TRUE(prints().empty());
        // The next round again expects exactly one box.
        shown.clear();
        // The table gets its name back before the next round, so that only one table is ever
        // absent.
        exec(std::string("ALTER TABLE Gone") + f.table + " RENAME TO " + f.table);
    }
}

// Through a real print queue: the job goes through the spooler and comes out whole.
TEST_F(ReconciliationReportTest, ThePrintoutGoesThroughThePrintQueue)
{
    const char* queue = std::getenv("VEXA_CUPS_QUEUE");
    const char* output = std::getenv("VEXA_CUPS_OUTPUT");
    // Without both variables the test fails instead of being skipped.
    ASSERT_TRUE(queue != nullptr && output != nullptr)
        << "the CUPS test server is not running (scripts/servers/cups.sh)";
    // Held until the test ends, so it covers both the printing and the reading of printed.pdf.
    const CupsQueueLock queueTurn(output);
    // With no shift counted, Have is 0 and the full payment comes out short: 0 - 123.45 = -123.45.
    payment("P1", "20260305", "123.45");
    // The queue's name takes the place of "PDF" as the chosen printer.
    native::pushModalAnswer({1, queue});
    tyxFrame main;
    showReconciliationReport(&main, monthStart, monthEnd);
    EXPECT_EQ(native::pendingModalAnswers(), 0);
    EXPECT_TRUE(prints().empty()) << "a queue keeps no file of its own";
    std::string text;
    // The spooler works on its own after the report returns, so the output is polled up to 300
    // times with 100 ms between, at least 30 seconds before giving up. Short/Over is the report's
    // last line, so finding it means the text has been read to its end.
    for (int i = 0; i < 300 && text.find("Short/Over") == std::string::npos; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // While lpstat lists no completed job for the queue, the PDF is not opened.
        if (pdfReader::runOutput("lpstat -W completed -o " + std::string(queue) + " 2>/dev/null").empty())
            continue;
        // Overwritten on every try, so after a timeout the messages below show what was read last.
        text = squeezed(pdfReader::pageText(std::string(output) + "/printed.pdf", 1));
    }
    EXPECT_NE(text.find("RECONCILIATION REPORT"), std::string::npos) << text;
    EXPECT_NE(text.find("Payments Received: 123.45"), std::string::npos) << text;
    EXPECT_NE(text.find("Should Have: 123.45"), std::string::npos) << text;
    EXPECT_NE(text.find("Short/Over: -123.45"), std::string::npos) << text;
    EXPECT_TRUE(shown.empty()) << shown.front();
}

} // namespace

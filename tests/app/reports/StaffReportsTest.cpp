// The staff reports read back from the "PDF" printer: the labour report printed at once, the
// commissions and cash tips printed from their previews.
#include "tests/app/records/ReportShopSeed.h"
#include "tests/app/reports/ReportPrintouts.h"

#include "app/reports/StaffReports.h"
#include "framework/core/App_Software.h"
#include "framework/core/DateTimeText.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// Seeds employees, clockings and tips, runs a report builder and reads back what it printed. The
// seeding methods are public because the labour cases call them from lambdas through a
// StaffReportsTest&, which a test's derived class may not do with protected members.
class StaffReportsTest : public ReportPrintouts {
public:
    void employee(const std::string& key, const std::string& first, const std::string& last)
    {
        exec("INSERT INTO Employee (tyxuid, isactive, FirstName, LastName) VALUES ('" + key + "', 'Y', '" + first +
             "', '" + last + "')");
    }
    // A clocking; an open shift has empty out-date and out-time.
    void shift(const std::string& employeeKey, const std::string& inDate, const std::string& inTime,
               const std::string& outDate, const std::string& outTime)
    {
        // The counter goes up before use and is shared with the tips, so keys run K1, K2, T3 and
        // none is used twice in a test.
        const std::string key = "K" + std::to_string(++rowCounter);
        // The row's last change is set to the clock-in day, also for a shift that ends a day
        // later.
        exec("INSERT INTO ClockInOutRecord (tyxuid, lastupdatedate, isactive, ClockedInEmployeeID, "
             "ClockedOutEmployeeID, ClockInDate, ClockInTime, ClockOutDate, ClockOutTime) VALUES ('" +
             key + "', '" + inDate + "', 'Y', '" + employeeKey + "', '', '" + inDate + "', '" + inTime + "', '" +
             outDate + "', '" + outTime + "')");
    }
    void tip(const std::string& day, const std::string& reportedBy, const std::string& tipped,
             const std::string& amount)
    {
        // The day goes into both lastupdatedate and ReportedDate, so these tests do not tell which
        // of the two the report selects by.
        const std::string key = "T" + std::to_string(++rowCounter);
        exec("INSERT INTO CashTip (tyxuid, lastupdatedate, isactive, ReportedDate, ReportedByID, TippedEmployeeID, "
             "Amount) VALUES ('" + key + "', '" + day + "', 'Y', '" + day + "', '" + reportedBy + "', '" + tipped +
             "', " + amount + ")");
    }

protected:
    static std::string period(const tyxString& from, const tyxString& to)
    {
        return formatDateForDisplay(from).toUtf8() + " - " + formatDateForDisplay(to).toUtf8();
    }
    // The labour report printed on "PDF", every line of the paper.
    std::vector<std::string> printedLabour(const tyxString& from, const tyxString& to)
    {
        // Earlier prints go first, so the lines read back belong to this run.
        removePrints();
        // The printer is asked for inside showTimeClockReport, so the answer has to be waiting
        // before the call.
        native::pushModalAnswer({1, "PDF"});
        tyxFrame main;
        showTimeClockReport(&main, from, to);
        return printedLines();
    }
    // A preview builder run, printed from its tool bar; the window's title in title.
    std::vector<std::string> printedPreview(const std::function<void(tyxFrame&)>& open, std::string& title)
    {
        removePrints();
        // The title is filled in while the script runs, so a caller can read it once this method
        // has returned.
        run(printFromPreview(title), open);
        return printedLines();
    }
    // True when the builder opened no window and printed nothing.
    bool opensNothing(const std::function<void(tyxFrame&)>& open)
    {
        // Clears earlier prints, which would otherwise count as something this builder printed.
        removePrints();
        run({}, open);
        // Both must hold: the labour report, for one, prints without a preview, so the absence of
        // a window alone would not be enough.
        return openedWindows().empty() && prints().empty();
    }

    // Not reset between the cases of a test, so keys stay unique even after the tables have been
    // emptied.
    int rowCounter = 0;
};

// One line per employee: the minutes of the shifts inside the period, in key order.
TEST_F(StaffReportsTest, TheLabourLinesHoldEachEmployeesMinutesInThePeriod)
{
    struct Case {
        const char* name;
        const char16_t* from;
        const char16_t* to;
        // Adds the case's own rows, after the tables were emptied and employees 101 and 102 put
        // back.
        std::function<void(StaffReportsTest&)> rows;
        std::vector<std::string> lines;
    };
    // A shift is cut at the period's ends. 22:00 to 06:00 counts 360 minutes on the second day
    // alone, from 00:00, and 119 on the first, up to 23:59, so the last minute before midnight is
    // not counted.
    const std::vector<Case> cases = {
        {"22:00 to 06:00 on the second day alone counts from 00:00", u"20260311", u"20260311",
         [](StaffReportsTest& t) { t.shift("101", "20260310", "2200", "20260311", "0600"); },
         {"Ada Moss 6 Hours and 0 Minutes"}},
        {"22:00 to 06:00 on the first day alone counts to 23:59", u"20260310", u"20260310",
         [](StaffReportsTest& t) { t.shift("101", "20260310", "2200", "20260311", "0600"); },
         {"Ada Moss 1 Hours and 59 Minutes"}},
        {"4 h 10 and 3 h 55 add up on one line", u"20260310", u"20260310",
         [](StaffReportsTest& t) {
             // 08:00 to 12:10 is 250 minutes and 13:00 to 16:55 is 235; together 485, which is 8
             // hours and 5 minutes.
             t.shift("101", "20260310", "0800", "20260310", "1210");
             t.shift("101", "20260310", "1300", "20260310", "1655");
             // Two days after the period; if it were counted it would add 9 hours.
             t.shift("101", "20260312", "0800", "20260312", "1700");
         },
         {"Ada Moss 8 Hours and 5 Minutes"}},
        {"an open shift adds nothing and an only open shift gets no line", u"20260312", u"20260313",
         [](StaffReportsTest& t) {
             // This is Ada's one shift, and it is open, so she gets no line at all rather than one
             // of 0 hours.
             t.shift("101", "20260312", "0900", "", "");
             t.shift("102", "20260312", "0900", "20260312", "1000");
             t.shift("102", "20260313", "0900", "", "");
             // An out-date without an out-time is still an open shift, so Ben keeps the 60 minutes
             // of his closed one.
             t.shift("102", "20260312", "2000", "20260313", "");
         },
         {"Ben Stone 1 Hours and 0 Minutes"}},
        {"an out before the in takes nothing off", u"20260312", u"20260312",
         [](StaffReportsTest& t) {
             // Taken as it stands this would be -120 minutes and leave Ada at -30; it counts as
             // nothing, and the 90 minutes of the next shift remain.
             t.shift("101", "20260312", "1000", "20260312", "0800");
             t.shift("101", "20260312", "1100", "20260312", "1230");
         },
         {"Ada Moss 1 Hours and 30 Minutes"}},
        {"employees in key order, not name order, their rows brought together", u"20260301", u"20260331",
         [](StaffReportsTest& t) {
             // The names sort the other way round from the keys: Young has key 201 and Adams 202,
             // so ordering by name would swap the two lines.
             t.employee("201", "Zed", "Young");
             t.employee("202", "Abe", "Adams");
             // The rows alternate and start with the higher key, so neither insertion order nor
             // adding up neighbouring rows gives the right lines. 201 has 15 + 15 minutes, 202 has
             // 60 + 60.
             t.shift("202", "20260305", "0800", "20260305", "0900");
             t.shift("201", "20260305", "0800", "20260305", "0815");
             t.shift("202", "20260306", "0800", "20260306", "0900");
             t.shift("201", "20260306", "0800", "20260306", "0815");
         },
         {"Zed Young 0 Hours and 30 Minutes", "Abe Adams 2 Hours and 0 Minutes"}},
        {"an employee with nothing counted between two others", u"20260301", u"20260331",
         [](StaffReportsTest& t) {
             t.shift("101", "20260305", "0800", "20260305", "0900");
             // Ben's key lies between the other two and his open shift counts nothing: he must get
             // no line, and the totals of Ada and Cy must not run into each other.
             t.shift("102", "20260305", "0800", "", "");
             t.employee("103", "Cy", "Park");
             t.shift("103", "20260305", "0800", "20260305", "0845");
         },
         {"Ada Moss 1 Hours and 0 Minutes", "Cy Park 0 Hours and 45 Minutes"}},
        {"a missing employee has a blank name", u"20260301", u"20260331",
         [](StaffReportsTest& t) {
             t.shift("101", "20260305", "0800", "20260305", "0900");
             // No Employee row has this key. The 150 minutes are still printed, on a line that
             // starts with the hours because the name is blank.
             t.shift("999", "20260305", "0800", "20260305", "1030");
         },
         {"Ada Moss 1 Hours and 0 Minutes", "2 Hours and 30 Minutes"}},
        {"a shift over the whole period is not selected, one ending in it is", u"20260310", u"20260311",
         [](StaffReportsTest& t) {
             // Starts before the period and ends after it, so it is left out although Ada was
             // clocked in on both days.
             t.shift("101", "20260301", "0800", "20260320", "1700");
             // Ends inside the period, so it is selected, but it counts from 00:00 on 10 March: 90
             // minutes, not nine days.
             t.shift("102", "20260301", "0800", "20260310", "0130");
         },
         {"Ben Stone 1 Hours and 30 Minutes"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows of the case before would add to this one's minutes, and its extra employees would
        // clash with keys inserted again.
        exec("DELETE FROM ClockInOutRecord");
        exec("DELETE FROM Employee");
        employee("101", "Ada", "Moss");
        employee("102", "Ben", "Stone");
        c.rows(*this);
        std::vector<std::string> expected = {"LABOR REPORT", period(c.from, c.to)};
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(printedLabour(c.from, c.to), expected);
        // The queued answer is gone, so the report did ask for a printer.
        EXPECT_EQ(native::pendingModalAnswers(), 0) << "the printer was not asked for";
        // An answer left over from a failed case must not answer the prompt of the next one.
        native::clearModalAnswers();
        EXPECT_TRUE(shown.empty()) << shown.front();
        shown.clear();
    }
}

// No row in the period, a statement that fails, a cancelled prompt: nothing printed, nothing said.
TEST_F(StaffReportsTest, TheLabourReportPrintsNothingWithoutRowsOrPrinter)
{
    // The same shift serves all three parts below, so each of them prints nothing for its own
    // reason and not for lack of data in the table.
    employee("101", "Ada", "Moss");
    shift("101", "20260305", "0800", "20260305", "0900");
    tyxFrame main;

    // Queued in order to be left over: one answer still pending after the call proves that no
    // prompt appeared.
    native::pushModalAnswer({1, "PDF"});
    showTimeClockReport(&main, u"20260401", u"20260430");
    EXPECT_EQ(native::pendingModalAnswers(), 1) << "a period without rows asked for a printer";
    native::clearModalAnswers();
    EXPECT_TRUE(prints().empty());

    // A cancelled prompt. Here the answer must be used up, which shows that the report got as far
    // as asking and printed nothing because of the reply.
    native::pushModalAnswer({0, ""});
    showTimeClockReport(&main, u"20260301", u"20260331");
    EXPECT_EQ(native::pendingModalAnswers(), 0);
    EXPECT_TRUE(prints().empty());

    // The shift and the period are the ones that led to a prompt just before, so the renamed table
    // is what stops the report here.
    exec("ALTER TABLE ClockInOutRecord RENAME TO GoneClockInOutRecord");
    native::pushModalAnswer({1, "PDF"});
    showTimeClockReport(&main, u"20260301", u"20260331");
    EXPECT_EQ(native::pendingModalAnswers(), 1) << "a failed statement asked for a printer";
    native::clearModalAnswers();
    EXPECT_TRUE(prints().empty());
    exec("ALTER TABLE GoneClockInOutRecord RENAME TO ClockInOutRecord");
    // The failed statement is silent as well, unlike the commission and cash tips reports, which
    // show a message.
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// The gas station prints the labour report too; the page kept as a picture to look at.
TEST_F(StaffReportsTest, TheGasStationPrintsTheLabourReport)
{
    // Set after SetUp has chosen the retail edition; the fixture's TearDown puts the earlier one
    // back.
    App_Software::instance()->setEditionForTesting(u"VexaGasStation");
    employee("101", "Ada", "Moss");
    employee("102", "Ben", "Stone");
    shift("101", "20260305", "0800", "20260305", "1210");
    // Crosses midnight with both days inside the period, so nothing is cut off: 8 whole hours.
    shift("102", "20260305", "2200", "20260306", "0600");
    // 295 minutes on top of the 250 from the day before make 545, which is 9 hours and 5 minutes.
    shift("101", "20260306", "0900", "20260306", "1355");
    EXPECT_EQ(printedLabour(u"20260301", u"20260331"),
              (std::vector<std::string>{"LABOR REPORT", period(u"20260301", u"20260331"),
                                        "Ada Moss 9 Hours and 5 Minutes", "Ben Stone 8 Hours and 0 Minutes"}));
    pagePicture("labour-report");
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// Adds the seeded shop orders to the staff fixture and gives each order line a commission that
// depends on its quantity: 3 pieces earn 3 * 0.75 + 0.1 = 2.35. The expected totals come from
// engineFigures, a query of the test's own.
class StaffSalesReportsTest : public StaffReportsTest {
protected:
    void SetUp() override
    {
        StaffReportsTest::SetUp();
        // A failed ASSERT in the base SetUp ends just that method, so without this check the
        // seeding would go on over a half-made fixture.
        if (HasFatalFailure())
            return;
        std::string error;
        // Fills orders and, on failure, the text shown with it; the UPDATE below needs the seeded
        // lines to be there.
        ASSERT_TRUE(reportshop::seed(orders, error)) << error;
        // Commissions of their own per line, so an employee's sum tells the lines apart.
        exec("UPDATE OrderDetail SET CommissionAmount = OrderQuantity * 0.75 + 0.1");
    }

    // The employee's net sales and commission as the engine sums the lines of the period:
    // dated by their own last change, of orders not voided.
    std::pair<std::string, std::string> engineFigures(const std::string& employeeKey, const std::string& from,
                                                      const std::string& to)
    {
        // Net of discount and without taxes: 2 pieces at 10.00 with a rate of 15 give 2 * 10 * 85
        // / 100 = 17.00. The order is joined in just to leave out voided ones; the employee and
        // the date are taken from the line, not from the order.
        const std::string row =
            single("SELECT SUM(d.OrderQuantity * d.UnitPrice * (100 - d.DiscountRate) / 100.0), "
                   "SUM(d.CommissionAmount) FROM OrderDetail d INNER JOIN OrderHeader h ON h.tyxuid = d.OrderID "
                   "WHERE h.OrderStatus <> 'Voided' AND d.EmployeeID = '" + employeeKey +
                   "' AND d.lastupdatedate BETWEEN '" + from + "' AND '" + to + "'");
        // The two sums come back as one text with a bar between them.
        const std::size_t bar = row.find('|');
        // Brings a sum to two decimals, as it is printed. strtod gives 0 for an empty text, so a
        // sum over no lines becomes "0.00".
        auto cents = [](const std::string& value) {
            char text[64];
            std::snprintf(text, sizeof text, "%.2f", std::strtod(value.c_str(), nullptr));
            return std::string(text);
        };
        return {cents(row.substr(0, bar)), cents(row.substr(bar + 1))};
    }

    reportshop::Orders orders;
};

// The employee's own lines only: a found employee's figures, an idle one's 0.00, a voided
// order's lines left out.
TEST_F(StaffSalesReportsTest, TheCommissionFiguresAreTheEmployeesOwnLines)
{
    struct Case {
        const char* name;
        const char16_t* employee;
        const char* fullName;
        const char16_t* from;
        const char16_t* to;
        // True when the case is meant to find no counted lines, so both figures are 0.00.
        bool idle;
    };
    // The third and fourth cases take a single day by giving it as both ends. On the fourth the
    // employee has lines, but of a voided order, so they must not count; the fifth has no sales at
    // all.
    for (const Case& c : {Case{"the first employee's month", reportshop::firstEmployee, "Ada Moss",
                               reportshop::monthStart, reportshop::monthEnd, false},
                          Case{"the second employee's month", reportshop::secondEmployee, "Ben Stone",
                               reportshop::monthStart, reportshop::monthEnd, false},
                          Case{"a day of lines by both", reportshop::secondEmployee, "Ben Stone",
                               reportshop::firstDay, reportshop::firstDay, false},
                          Case{"only the voided order that day", reportshop::secondEmployee, "Ben Stone",
                               reportshop::voidDay, reportshop::voidDay, true},
                          Case{"a day without sales", reportshop::firstEmployee, "Ada Moss", reportshop::emptyDay,
                               reportshop::emptyDay, true}}) {
        SCOPED_TRACE(c.name);
        std::string title;
        const std::vector<std::string> lines = printedPreview(
            [&](tyxFrame& main) { showCommissionReport(&main, c.from, c.to, c.employee); }, title);
        const std::string heading = std::string("COMMISSIONS EARNED BY EMPLOYEE: ") + c.fullName;
        EXPECT_EQ(title, heading);
        const auto figures = engineFigures(utf8(c.employee), utf8(c.from), utf8(c.to));
        // The whole list is compared, so an extra line fails the test as well as a wrong figure.
        EXPECT_EQ(lines, (std::vector<std::string>{heading, period(c.from, c.to),
                                                   "Total Sales (Excluding Taxes): " + figures.first,
                                                   "Total Commission: " + figures.second}));
        // Guards the seed and not the report: if the seeded data changed, a busy case could turn
        // into 0.00 or an idle one could earn something, and the test would no longer cover what
        // its name says.
        EXPECT_EQ(figures.first == "0.00" && figures.second == "0.00", c.idle) << "not the case meant";
        EXPECT_TRUE(shown.empty()) << shown.front();
        shown.clear();
    }
}

// A key without an employee row, a deactivated employee and the gas station open nothing.
TEST_F(StaffSalesReportsTest, TheCommissionReportOpensNothingWithoutItsEmployee)
{
    // The period has sales, so the unknown key is the one reason for nothing to open.
    EXPECT_TRUE(opensNothing(
        [](tyxFrame& main) { showCommissionReport(&main, reportshop::monthStart, reportshop::monthEnd, u"999"); }));
    // This key must be the one behind reportshop::secondEmployee, whose report is asked for next.
    exec("UPDATE Employee SET isactive = 'N' WHERE tyxuid = '102'");
    EXPECT_TRUE(opensNothing([](tyxFrame& main) {
        showCommissionReport(&main, reportshop::monthStart, reportshop::monthEnd, reportshop::secondEmployee);
    }));
    // The first employee is still active, so here it is the edition alone that keeps the report
    // shut.
    App_Software::instance()->setEditionForTesting(u"VexaGasStation");
    EXPECT_TRUE(opensNothing([](tyxFrame& main) {
        showCommissionReport(&main, reportshop::monthStart, reportshop::monthEnd, reportshop::firstEmployee);
    }));
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// Totals that cannot be read show the database's text, not a commission of 0.00.
TEST_F(StaffSalesReportsTest, AFailingTotalShowsTheBoxAndNoPreview)
{
    // The Employee table stays in place, so the employee is still found and it is the totals that
    // fail.
    exec("ALTER TABLE OrderDetail RENAME TO GoneOrderDetail");
    EXPECT_TRUE(opensNothing([](tyxFrame& main) {
        showCommissionReport(&main, reportshop::monthStart, reportshop::monthEnd, reportshop::firstEmployee);
    }));
    // Exactly one message, checked first so that shown[0] can be read.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("Database Error: ", 0), 0u) << shown[0];
    exec("ALTER TABLE GoneOrderDetail RENAME TO OrderDetail");
}

// A row per reporting name: tips count for who reported them, not who was tipped.
TEST_F(StaffReportsTest, TheCashTipsAreSummedPerReportingName)
{
    struct Case {
        const char* name;
        const char16_t* from;
        const char16_t* to;
        std::vector<std::string> rows; // in name order
    };
    // Two employees with the same name: their tips of 10.00 and 5.50 fall on one row, Kim Lee
    // 15.50, because the rows go by name and not by key.
    employee("301", "Kim", "Lee");
    employee("302", "Kim", "Lee");
    employee("303", "Ray", "Ford");
    // Reported by Kim for Ray. Summed by the tipped employee it would wrongly land on Ray Ford's
    // row.
    tip("20260305", "301", "303", "10.00");
    tip("20260306", "302", "301", "5.50");
    tip("20260306", "303", "301", "2.25");
    // Nobody has the key 999, so its row has a blank name and the line read back is the amount
    // alone.
    tip("20260307", "999", "303", "1.00");
    // The day after the period; its 100.00 would stand out in the sum if it were counted.
    tip("20260401", "301", "301", "100.00");
    // The expected rows are written in sorted text order, where a digit comes before a letter, so
    // "1.00" stands first.
    for (const Case& c : {Case{"the month: two reporters of one name, one without a row", u"20260301", u"20260331",
                               {"1.00", "Kim Lee 15.50", "Ray Ford 2.25"}},
                          Case{"one day", u"20260306", u"20260306", {"Kim Lee 5.50", "Ray Ford 2.25"}},
                          Case{"a day without tips", u"20260315", u"20260315", {}}}) {
        SCOPED_TRACE(c.name);
        std::string title;
        std::vector<std::string> lines =
            printedPreview([&](tyxFrame& main) { showCashTipsReport(&main, c.from, c.to); }, title);
        EXPECT_EQ(title, "CASH TIPS REPORT");
        // Covers the two lines read next and the range from the third line on.
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[0], "CASH TIPS REPORT");
        // This report prints no period line, so the headings follow the title directly.
        EXPECT_EQ(lines[1], "Employee Name Reported Amount");
        std::vector<std::string> rows(lines.begin() + 2, lines.end());
        // Sorting leaves the printed order of the rows untested.
        std::sort(rows.begin(), rows.end());
        EXPECT_EQ(rows, c.rows);
        EXPECT_TRUE(shown.empty()) << shown.front();
        shown.clear();
    }
}

// A refused statement says so once and still shows the title and headings.
TEST_F(StaffReportsTest, ARefusedTipsStatementShowsTheErrorAndTheHeadings)
{
    // Here the preview opens in spite of the failure, unlike the commission report, so the page is
    // printed and read back as usual.
    exec("ALTER TABLE CashTip RENAME TO GoneCashTip");
    std::string title;
    EXPECT_EQ(printedPreview([](tyxFrame& main) { showCashTipsReport(&main, u"20260301", u"20260331"); }, title),
              (std::vector<std::string>{"CASH TIPS REPORT", "Employee Name Reported Amount"}));
    // One message for one failure, although the preview is both shown and printed.
    ASSERT_EQ(shown.size(), 1u);
    // The message must name the place it came from as well as the table, which the next check
    // looks for.
    EXPECT_NE(shown[0].find("showPreview Error"), std::string::npos) << shown[0];
    EXPECT_NE(shown[0].find("CashTip"), std::string::npos) << shown[0];
    exec("ALTER TABLE GoneCashTip RENAME TO CashTip");
}

TEST_F(StaffReportsTest, TheGasStationShowsNoCashTips)
{
    employee("301", "Kim", "Lee");
    // A tip inside the period, so an empty result is due to the edition and not to missing rows.
    tip("20260305", "301", "301", "10.00");
    App_Software::instance()->setEditionForTesting(u"VexaGasStation");
    EXPECT_TRUE(opensNothing([](tyxFrame& main) { showCashTipsReport(&main, u"20260301", u"20260331"); }));
    EXPECT_TRUE(shown.empty()) << shown.front();
}

} // namespace

// The received-payments and paid-outs previews printed from their tool bar to the "PDF"
// printer and read back: which rows a period and a key select, in which order, and what
// each cell shows.
#include "tests/app/reports/ReportPrintouts.h"

#include "app/reports/PaymentReports.h"
#include "framework/core/App_Software.h"
#include "framework/core/DateTimeText.h"

#include <functional>

namespace {

// The period line under a report's title. Both dates stay in the order given, so a period from
// 20260331 to 20260301 is expected to print reversed as well.
std::string period(const char16_t* from, const char16_t* to)
{
    return displayDay(from) + " - " + displayDay(to);
}

// Each test calls the one seed it needs. Both seeds put rows in March 2026 and a row written on 1
// April, so every period has something to leave out.
class PaymentReportsTest : public ReportPrintouts {
protected:
    // The preview opened by open, printed from its tool bar: the window's title, then every
    // printed line.
    void seedPayments()
    {
        exec("INSERT INTO Customer (tyxuid, isactive, Name, Balance) VALUES ('C1', 'Y', 'Harbor Cafe', 0), "
             "('C2', 'Y', 'Lena Park', 0)");
        // NativeID, not the key, is what the Order cell shows: a payment on O1 prints 1001.
        exec("INSERT INTO OrderHeader (tyxuid, isactive, NativeID, OrderStatus) VALUES ('O1', 'Y', '1001', "
             "'Closed'), ('O2', 'Y', '1002', 'Closed')");
        // Each row's values must follow this column order. The two dates stand side by side, so
        // swapping them would still insert but would move the payment to another period.
        const char* columns = "INSERT INTO OrderPayment (tyxuid, isactive, lastupdatedate, PaymentDate, CustomerID, "
                              "OrderID, LayawayItemID, PaymentAmount) VALUES ";
        // The oldest write of the month, so it is expected as the last row.
        exec(std::string(columns) + "('PM1', 'Y', '20260305', '20260305', 'C1', 'O1', '', 25)");
        // No customer, and a customer key without a row: both walk-in.
        exec(std::string(columns) + "('PM2', 'Y', '20260306', '20260306', '', 'O2', '', 10.5)");
        // The highest key, yet expected third of five, between the 20th and the 6th: the rows are
        // not ordered by key.
        exec(std::string(columns) + "('PM6', 'Y', '20260310', '20260310', 'C9', 'O2', '', 3)");
        // Taken on the 2nd, edited on the 20th: it belongs to the 20th.
        exec(std::string(columns) + "('PM3', 'Y', '20260320', '20260302', 'C2', 'O1', '', 7.25)");
        // Its order row is gone; a layaway payment.
        exec(std::string(columns) + "('PM4', 'Y', '20260325', '20260325', 'C2', 'OGONE', 'L9', 40)");
        // Written one day after the month's end; it shows up if the upper bound lets a later day
        // in.
        exec(std::string(columns) + "('PM5', 'Y', '20260401', '20260401', 'C1', 'O1', '', 999)");
    }
    void seedExpenses()
    {
        const char* columns = "INSERT INTO Expense (tyxuid, isactive, lastupdatedate, PaymentDate, PaidToID, "
                              "PaidToName, Description, PaymentAmount) VALUES ";
        // Written on the 4th for a payment of the 3rd: the row is selected and sorted by the 4th
        // but prints the 3rd.
        exec(std::string(columns) + "('X1', 'Y', '20260304', '20260303', 'V1', 'Power Co', 'March power', 120.5)");
        exec(std::string(columns) + "('X2', 'Y', '20260318', '20260318', 'V2', 'Cleaners', 'Windows', 45)");
        // Dated by the day it was written, not by its PaymentDate.
        exec(std::string(columns) + "('X3', 'Y', '20260310', '20260228', 'V2', 'Cleaners', 'Floors', 30.25)");
        // Paid on the last day of March but written in April, so the month must not list it.
        exec(std::string(columns) + "('X4', 'Y', '20260401', '20260331', 'V1', 'Power Co', 'Late fee', 5)");
    }
};

TEST_F(PaymentReportsTest, ThePaymentsOfAPeriodByTheirLastWriteNewestFirst)
{
    seedPayments();
    const std::string heading = "Date Customer Order LayawayItemID Amount";
    // OGONE has no order row, so the Order cell is blank, and squeezing the line leaves L9 right
    // after the name.
    const std::string gone = displayDay(u"20260325") + " Lena Park L9 40.00";
    // The Date cell keeps the day the payment was taken, although the 20th decides its period and
    // its place.
    const std::string edited = displayDay(u"20260302") + " Lena Park 1001 7.25";
    const std::string unknown = displayDay(u"20260310") + " Walk-in Customer 1002 3.00";
    const std::string walkIn = displayDay(u"20260306") + " Walk-in Customer 1002 10.50";
    const std::string first = displayDay(u"20260305") + " Harbor Cafe 1001 25.00";
    // The rows only; the lines above them are the same in every case and are added in the loop.
    struct Case {
        const char* name;
        const char16_t* from;
        const char16_t* to;
        const char16_t* customer;
        std::vector<std::string> rows;
    };
    // Both ends of a period count: 20260320 to 20260320 finds the edited payment. An unknown key
    // or a reversed period gives an empty list, not an error.
    const std::vector<Case> cases = {
        {"the month", u"20260301", u"20260331", u"", {gone, edited, unknown, walkIn, first}},
        {"the later edit day", u"20260320", u"20260320", u"", {edited}},
        {"the day the edited payment was taken", u"20260302", u"20260302", u"", {}},
        {"one customer", u"20260301", u"20260331", u"C2", {gone, edited}},
        {"a key that matches nothing", u"20260301", u"20260331", u"C7", {}},
        {"the year before", u"20250101", u"20251231", u"", {}},
        {"from after to", u"20260331", u"20260301", u"", {}},
    };
    // Only the first case, the full month, passes a picture name; the later ones pass an empty
    // string.
    bool pictured = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The title comes twice: first as the window's title, then as the first printed line. With
        // no rows the paper still carries the period and the headings.
        std::vector<std::string> expected = {"RECEIVED PAYMENTS REPORT", "RECEIVED PAYMENTS REPORT",
                                             period(c.from, c.to), heading};
        expected.insert(expected.end(), c.rows.begin(), c.rows.end());
        EXPECT_EQ(printedPreview([&](tyxFrame& main) { showPaymentsReport(&main, c.from, c.to, c.customer); },
                                 pictured ? std::string() : "payments_preview"),
                  expected);
        pictured = true;
        // No message box may appear, even for an empty report. The streamed front() is evaluated
        // only when the check fails, so it is not called on an empty list.
        EXPECT_TRUE(shown.empty()) << shown.front();
    }
}

// The payments' title stands at the left edge, the paid-outs' in the middle.
TEST_F(PaymentReportsTest, ThePaymentsTitleIsLeftAlignedTheExpensesTitleCentred)
{
    struct Case {
        const char* name;
        std::function<void(tyxFrame&)> open;
        const char* firstWord;
        bool centred;
    };
    for (const Case& c :
         {Case{"payments", [](tyxFrame& f) { showPaymentsReport(&f, u"20260301", u"20260331", u""); }, "RECEIVED",
               false},
          Case{"expenses", [](tyxFrame& f) { showExpensesReport(&f, u"20260301", u"20260331", u""); }, "PAID-OUTS/EXPENSES",
               true}}) {
        SCOPED_TRACE(c.name);
        printedPreview(c.open);
        const auto files = prints();
        // This holds in the second round too, so the first round's print has to be gone by then.
        ASSERT_EQ(files.size(), 1u);
        const std::vector<pdfReader::Word> words = pdfReader::pageWords(files[0].string(), 1);
        const pdfReader::Word title = pdfReader::findWord(words, c.firstWord);
        const pdfReader::Word date = pdfReader::findWord(words, "Date");
        const pdfReader::Word amount = pdfReader::findWord(words, "Amount");
        // A word that is not found comes back with empty text, and its position would say nothing
        // about the layout.
        ASSERT_FALSE(title.text.empty());
        ASSERT_FALSE(amount.text.empty());
        // The middle of the table, from the left edge of its first heading to the right edge of
        // its last one.
        const double middle = (date.xMin + amount.xMax) / 2;
        if (c.centred) {
            // The title is two words, so its span runs from the first one's left edge to the right
            // edge of REPORT. With Date starting at 40 and Amount ending at 560 the middle is 300,
            // and a title centred between 270 and 330 passes.
            const pdfReader::Word last = pdfReader::findWord(words, "REPORT");
            EXPECT_NEAR((title.xMin + last.xMax) / 2, middle, 30.0);
        } else {
            EXPECT_LT(title.xMin, date.xMin + 5) << "at the left edge";
        }
    }
}

TEST_F(PaymentReportsTest, TheGasStationShowsNoPaymentsReport)
{
    // With payments in the period, an empty result comes from the edition and not from a lack of
    // rows.
    seedPayments();
    App_Software::instance()->setEditionForTesting(u"VexaGasStation");
    // No script steps are given because no preview is expected to open.
    run({}, [](tyxFrame& main) { showPaymentsReport(&main, u"20260301", u"20260331", u""); });
    EXPECT_TRUE(prints().empty());
    EXPECT_TRUE(shown.empty()) << shown.front();
}

TEST_F(PaymentReportsTest, TheExpensesOfAPeriodByTheirLastWriteAndPayee)
{
    seedExpenses();
    const std::string heading = "Date Paid To Description Amount";
    const std::string windows = displayDay(u"20260318") + " Cleaners Windows 45.00";
    const std::string floors = displayDay(u"20260228") + " Cleaners Floors 30.25";
    const std::string power = displayDay(u"20260303") + " Power Co March power 120.50";
    struct Case {
        const char* name;
        const char16_t* from;
        const char16_t* to;
        const char16_t* payee;
        std::vector<std::string> rows;
    };
    // The order follows the write days 18, 10 and 4. By PaymentDate the power bill of 3 March
    // would stand before the floors of 28 February.
    const std::vector<Case> cases = {
        {"the month", u"20260301", u"20260331", u"", {windows, floors, power}},
        {"one payee", u"20260301", u"20260331", u"V2", {windows, floors}},
        {"the other payee", u"20260301", u"20260331", u"V1", {power}},
        {"a key that matches nothing", u"20260301", u"20260331", u"V7", {}},
        {"the day it was written", u"20260310", u"20260310", u"", {floors}},
        {"the day it was paid", u"20260228", u"20260228", u"", {}},
        {"from after to", u"20260331", u"20260301", u"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // As with the payments, the window's title comes first and then the paper.
        std::vector<std::string> expected = {"PAID-OUTS/EXPENSES REPORT", "PAID-OUTS/EXPENSES REPORT",
                                             period(c.from, c.to), heading};
        expected.insert(expected.end(), c.rows.begin(), c.rows.end());
        EXPECT_EQ(
            printedPreview([&](tyxFrame& main) { showExpensesReport(&main, c.from, c.to, c.payee); }), expected);
        EXPECT_TRUE(shown.empty()) << shown.front();
    }
}

} // namespace

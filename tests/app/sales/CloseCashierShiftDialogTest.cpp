/*
 * Drives the shift closing dialog as a cashier would, against a test database: scripted steps log
 * in, type the final counts and press buttons while the dialog runs modally. A test first inserts
 * an open shift with payments, refunds and expenses that fall in or out of it, then checks the
 * figures on screen and the row left in CashierShift. Message texts collect in shown, so an empty
 * list is part of the expected result. Login has to come before any typing, because the counts and
 * the close button stay disabled until it has succeeded and the totals are read.
 */
#include "ShiftFixture.h"

#include "app/records/AdminLoginRecord.h"
#include "app/records/CashierShiftRecord.h"
#include "app/sales/App_CloseCashierShiftDialog.h"
#include "framework/core/DateTimeText.h"
#include "framework/ui/DefaultColors.h"

namespace {

using CloseShift = App_CloseCashierShiftDialog;
using Row = App_CloseCashierShiftDialog::SummaryRow;

// Face value 1.00 is the sixth default denomination.
constexpr int ones = 5;

// Adds an administrator password, a second employee, a cash method and a card method to the base
// fixture. Opening a shift and filling in the takings is left to the tests, because the
// table-driven one has to refill both for each case.
class CloseCashierShiftDialog : public ShiftFixture {
protected:
    void SetUp() override
    {
        ShiftFixture::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so the flag is checked
        // before anything is saved on a half-built fixture.
        if (HasFatalFailure())
            return;
        AdminLoginRecord admin;
        admin.setPassword(u"admin-pw");
        tyxString error;
        ASSERT_EQ(admin.save(error), 1) << error.toUtf8();
        otherKey = addEmployee(u"Bob", u"Ray", u"bob", u"pw2");
        addPaymentMethod(u"Cash", u"Cash");
        addPaymentMethod(u"Visa", u"CreditCard");
    }

    // An open shift started on 5 January at 14:30 with 100 x 1.00 counted.
    void openShift(const tyxString& employee)
    {
        // Denomination columns count from one, so InDenomination6 is the dialog's index 5.
        // IsCheckedOut 'N' with an empty OutDateTime is the state the tests later read as still
        // open.
        exec("INSERT INTO CashierShift (tyxuid, EmployeeID, IsCheckedOut, EntryDate, InDateTime, OutDateTime, "
             "InDenomination6, InDenomination6Count, InAdditionalAmount) VALUES ('S-" + employee.toUtf8() + "', '" +
             employee.toUtf8() + "', 'N', '20240105', '20240105143000000', '', '1.00', '100', 0)");
    }
    // The shift's takings: the start day's count from its first second on, the day before's
    // never; Bob's only for the administrator.
    void takings(const std::string& cashName)
    {
        const std::string ann = annKey.toUtf8(), bob = otherKey.toUtf8();
        // P1 is taken at 08:00, before the shift opens at 14:30, and still counts; P2 falls one
        // millisecond before the start day and does not. Dates come with 8 and with 17 digits, so
        // the lower bound has to accept both forms.
        exec("INSERT INTO OrderPayment (tyxuid, PaymentMethodName, PaymentAmount, PaymentDate, EmployeeID) VALUES "
             "('P1','" + cashName + "',50,'20240105080000000','" + ann + "'),"
             "('P2','Cash',999,'20240104235959999','" + ann + "'),"
             "('P3','Visa',20,'20240106','" + ann + "'),"
             "('P4','Cash',1000,'20240105','" + bob + "')");
        exec("INSERT INTO Refund (tyxuid, RefundAmount, RefundDate, EmployeeID) VALUES "
             "('R1',10,'20240105','" + ann + "'), ('R2',3,'20240104','" + ann + "'), ('R3',200,'20240107','" + bob + "')");
        // Expenses count by lastupdatedate, not PaymentDate: X1 was paid on the 1st but updated on
        // the 5th and adds 5, while X2 was paid on the 5th but updated on the 4th and is left out.
        // Bob's 40 brings the administrator's figure to 45.
        exec("INSERT INTO Expense (tyxuid, PaymentAmount, PaymentDate, lastupdatedate, PaidByID) VALUES "
             "('X1',5,'20240101','20240105000000000','" + ann + "'), ('X2',7,'20240105','20240104','" + ann + "'),"
             "('X3',40,'20240105','20240105','" + bob + "')");
    }
    // showModal returns when the dialog closes, so a script has to end with a step that closes it:
    // Cancel or a confirmed close. The dialog lives only inside this call, and database checks
    // come after it.
    void runClose(std::vector<Step> script)
    {
        run(std::move(script), [](tyxFrame& main) {
            CloseShift dialog;
            dialog.showModal(&main);
        });
    }
    // The button is looked up when the step runs, because no dialog exists yet while the script is
    // being built.
    static Step clickLogin() { return click<CloseShift>([](CloseShift& d) -> const tyxButton& { return d.getLoginButton(); }); }
    static Step clickCloseShift()
    {
        return click<CloseShift>([](CloseShift& d) -> const tyxButton& { return d.getCloseShiftButton(); });
    }
    static Step clickCancel() { return click<CloseShift>([](CloseShift& d) -> const tyxButton& { return d.getCancelButton(); }); }
    // Hands the dialog the change event directly, with the field's id as its source, so the
    // recomputed figures can be read in the very next statement. No key input is involved here.
    static void typeInto(CloseShift& d, tyxMaskedField& field, const tyxString& text)
    {
        field.setText(text);
        ChangeEvent change;
        change.setSourceId(field.getId());
        d.dataChanged(change);
    }
    // Joins the values in row order with single spaces and none at the end, so one string
    // comparison covers the whole column.
    static std::string summary(CloseShift& d)
    {
        std::string text;
        for (int row = 0; row < Row::summaryRows; ++row)
            text += d.getSummaryValue(row).getText().toUtf8() + (row + 1 < Row::summaryRows ? " " : "");
        return text;
    }

    tyxString otherKey;
};

// SHOULD HAVE is the starting cash plus card, non-cash and cash payments, less refunds and
// paid-outs: 100 + 20 + 0 + 50 - 10 - 5 = 155. HAVE is what was typed: 135 ones and a card total
// of 20 give 155, and 130 ones give 150, which is 5.00 short.
TEST_F(CloseCashierShiftDialog, SummaryEdgeCases)
{
    struct Case {
        const char* name;
        bool administrator;
        const char* cashName; // the name the cash payment row carries
        const char16_t* endingOnes;
        const char16_t* creditCards;
        // Starting, card, non-cash, cash, refunds, paid-outs, tips, should have, have, difference.
        const char* summary;
        const char* caption;
        // Set only for a shortage; an overage keeps the default text colour.
        bool red;
    };
    // The Visa payment is a card's: SHOULD HAVE counts it, so a drawer that holds it in
    // the card total balances.
    const Case cases[] = {
        {"balanced", false, "Cash", u"135", u"20", "100.00 20.00 0.00 50.00 10.00 5.00 0.00 155.00 155.00 0.00",
         "Over/Short:", false},
        {"a card total above the card payments", false, "Cash", u"135", u"25",
         "100.00 20.00 0.00 50.00 10.00 5.00 0.00 155.00 160.00 5.00", "Over:", false},
        {"short", false, "Cash", u"130", u"20", "100.00 20.00 0.00 50.00 10.00 5.00 0.00 155.00 150.00 -5.00",
         "Short:", true},
        {"cash in other letter case", false, "cASH", u"135", u"20",
         "100.00 20.00 0.00 50.00 10.00 5.00 0.00 155.00 155.00 0.00", "Over/Short:", false},
        // Bob's 1000 payment, 200 refund and 40 paid-out count for the administrator.
        {"the administrator counts every employee", true, "Cash", u"905", u"20",
         "100.00 20.00 0.00 1050.00 210.00 45.00 0.00 915.00 925.00 10.00", "Over:", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptying the four tables lets the fixed ids such as P1 be inserted again and leaves a
        // single shift to find.
        exec("DELETE FROM CashierShift; DELETE FROM OrderPayment; DELETE FROM Refund; DELETE FROM Expense");
        if (c.administrator)
            theApplication().setCurrentUser(u"0", u"ADMIN", u"admin-pw");
        else
            theApplication().setCurrentUser(annKey, u"ann", u"pw");
        // The shift must belong to the user set above, and the administrator's key is 0.
        const tyxString key = c.administrator ? tyxString(u"0") : annKey;
        openShift(key);
        takings(c.cashName);
        std::vector<Step> script = {
            with<CloseShift>([](CloseShift& d) {
                EXPECT_EQ(d.getTitle().toUtf8(), "Shift Closing");
                EXPECT_EQ(d.getCloseShiftButton().isEnabled(), 0);
                EXPECT_EQ(d.getEndCount(0).isEnabled(), 0);
                // This initial caption gives way to Over/Short:, Over: or Short: once the totals
                // are known.
                EXPECT_EQ(d.getSummaryCaption(Row::differenceRow).getText().toUtf8(), "SHORT/OVER:");
            }),
            clickLogin(), answerPassword(c.administrator ? u"admin-pw" : u"pw"),
            with<CloseShift>([c](CloseShift& d) {
                EXPECT_EQ(d.getCloseShiftButton().isEnabled(), 1);
                EXPECT_EQ(d.getEndCount(0).isEnabled(), 1);
                EXPECT_EQ(d.getStartCount(ones).isEnabled(), 0) << "the starting count stays read-only";
                EXPECT_EQ(d.getStartCount(ones).getText().toUtf8(), "100");
                typeInto(d, d.getEndCount(ones), c.endingOnes);
                typeInto(d, d.getCreditCardsField(), c.creditCards);
                // For the administrator, 100 + 20 + 1050 - 210 - 45 = 915 should be there and 905
                // + 20 = 925 is, so the drawer is 10.00 over.
                EXPECT_EQ(summary(d), c.summary);
                EXPECT_EQ(d.getSummaryCaption(Row::differenceRow).getText().toUtf8(), c.caption);
                const tyxColor expected = c.red ? tyxColor(255, 0, 0) : defaultTextColor();
                EXPECT_EQ(d.getSummaryCaption(Row::differenceRow).getForeground().toString().toUtf8(), expected.toString().toUtf8());
                // The dialog counts as modified here, which gives the Cancel without a question
                // its meaning.
                EXPECT_EQ(d.isModified(), 1);
            })};
        if (&c == &cases[0])
            script.push_back(snapshot("close_cashier_shift"));
        // Cancel after typing closes without a question; the shift stays open as it was.
        script.push_back(clickCancel());
        runClose(std::move(script));
        // The streamed text is evaluated only when the check fails, so front() is not reached on
        // an empty list.
        EXPECT_TRUE(shown.empty()) << shown.front();
        EXPECT_EQ(single("SELECT IsCheckedOut, OutDateTime, InDenomination6Count FROM CashierShift"), "N||100");
    }
}

TEST_F(CloseCashierShiftDialog, ClosingStoresTheCountsAndTheFiguresAndChecksTheShiftOut)
{
    openShift(annKey);
    takings("Cash");
    // An answer is queued ahead of the click that raises its question.
    runClose({clickLogin(), answerPassword(u"pw"),
              with<CloseShift>([](CloseShift& d) {
                  typeInto(d, d.getEndCount(ones), u"120");
                  // Index 11 is stored in the columns of denomination 12, whose face value is
                  // 100.00.
                  typeInto(d, d.getEndCount(11), u"1");
                  typeInto(d, d.getEndOther(), u"3");
                  typeInto(d, d.getChecksField(), u"12");
                  typeInto(d, d.getNonCashField(), u"4");
                  d.getNoteField().setText(u"Till 2\r\nshort a roll");
              }),
              // No keeps the shift open and the dialog up; Yes closes it.
              answerNext(2), clickCloseShift(), answerNext(1), clickCloseShift()});
    EXPECT_TRUE(shown.empty()) << shown.front();
    EXPECT_EQ(single("SELECT COUNT(*) FROM CashierShift"), "1") << "updated, never inserted";
    const std::string row =
        single("SELECT tyxuid, IsCheckedOut, length(OutDateTime), EntryDate, InDateTime, InDenomination6, "
               "InDenomination6Count, OutDenomination6, OutDenomination6Count, OutDenomination12, "
               "OutDenomination12Count, OutAmountOther, OutAmountCreditCards, OutAmountChecks, OutAmountNonCash, "
               "OutCreditCardPayments, OutOtherNonCashPayments, OutCashPayments, OutCashRefunds, OutCashPaidouts, "
               "OutTips, OutNote FROM CashierShift");
    // EntryDate moves from 20240105 to today, while InDateTime and the opening count stay.
    // OutDateTime is checked by its 17 digits, since the moment of closing is not known
    // beforehand. The untouched card field is stored as 0 beside card payments of 20: typed totals
    // and computed takings have separate columns.
    EXPECT_EQ(row, "S-" + annKey.toUtf8() + "|Y|17|" + todayYYYYMMDD().toUtf8() +
                       "|20240105143000000|1.00|100|1.00|120|100.00|1|3|0|12|4|20|0|50|10|5|0|Till 2\r\nshort a roll");

    // Checked out: neither dialog finds it again.
    runClose({clickLogin(), answerPassword(u"pw"),
              with<CloseShift>([](CloseShift& d) { EXPECT_EQ(d.getCloseShiftButton().isEnabled(), 0); }),
              clickCancel()});
    EXPECT_EQ(shown, (std::vector<std::string>{": There is currently no shift started for user ann"}));
}

// A day counted exactly: the change given back is a refund, the card and check takings
// are typed with their cents, and the drawer balances to the cent.
TEST_F(CloseCashierShiftDialog, AnExactCountOfCashCardAndCheckBalancesToTheCent)
{
    // A method of type Check counts as other non-cash, so the 10.80 goes to the third figure and
    // not to the card payments.
    addPaymentMethod(u"Check", u"Check");
    openShift(annKey);
    const std::string ann = annKey.toUtf8();
    exec("INSERT INTO OrderPayment (tyxuid, PaymentMethodName, PaymentAmount, PaymentDate, EmployeeID) VALUES "
         "('P1','Cash',20.00,'20240105','" + ann + "'), ('P2','Visa',9.20,'20240105','" + ann + "'),"
         "('P3','Check',10.80,'20240105','" + ann + "')");
    exec("INSERT INTO Refund (tyxuid, RefundAmount, RefundDate, EmployeeID) VALUES ('R1',9.47,'20240105','" + ann +
         "')");
    // Builds a step that clicks into a field and posts its characters one by one, so the text
    // passes through the field's own input handling, decimal point included. It takes a getter
    // because the field exists only once the dialog is up.
    const auto typed = [](std::function<tyxMaskedField&(CloseShift&)> field, std::u16string text) -> Step {
        return [field, text](tyxWindow& w, native::WindowHandle h) {
            auto* dialog = dynamic_cast<CloseShift*>(&w);
            ASSERT_NE(dialog, nullptr);
            clickAt(h, field(*dialog).getBounds());
            for (char16_t c : text)
                native::postInput(h, character(c));
        };
    };
    runClose({clickLogin(), answerPassword(u"pw"),
              typed([](CloseShift& d) -> tyxMaskedField& { return d.getEndCount(ones); }, u"110"),
              typed([](CloseShift& d) -> tyxMaskedField& { return d.getEndOther(); }, u"0.53"),
              typed([](CloseShift& d) -> tyxMaskedField& { return d.getCreditCardsField(); }, u"9.20"),
              typed([](CloseShift& d) -> tyxMaskedField& { return d.getChecksField(); }, u"10.80"),
              with<CloseShift>([](CloseShift& d) {
                  EXPECT_EQ(d.getEndOther().getText().toUtf8(), "0.53");
                  EXPECT_EQ(d.getCreditCardsField().getText().toUtf8(), "9.20");
                  EXPECT_EQ(d.getChecksField().getText().toUtf8(), "10.80");
                  // 100 + 9.20 + 10.80 + 20 - 9.47 = 130.53 should be there, and 110 + 0.53 + 9.20
                  // + 10.80 = 130.53 was typed. A rounding slip of one cent would show in the last
                  // figure.
                  EXPECT_EQ(summary(d), "100.00 9.20 10.80 20.00 9.47 0.00 0.00 130.53 130.53 0.00");
                  EXPECT_EQ(d.getSummaryCaption(Row::differenceRow).getText().toUtf8(), "Over/Short:");
                  typeInto(d, d.getEndCount(ones), u"109");
                  EXPECT_EQ(d.getSummaryValue(Row::differenceRow).getText().toUtf8(), "-1.00");
                  EXPECT_EQ(d.getSummaryCaption(Row::differenceRow).getText().toUtf8(), "Short:");
                  // Puts the count back so that the shift is closed on the balanced drawer.
                  typeInto(d, d.getEndCount(ones), u"110");
              }),
              answerNext(1), clickCloseShift()});
    EXPECT_TRUE(shown.empty()) << shown.front();
    EXPECT_EQ(single("SELECT IsCheckedOut, OutAmountOther, OutAmountCreditCards, OutAmountChecks, "
                     "OutCreditCardPayments, OutOtherNonCashPayments, OutCashPayments, OutCashRefunds "
                     "FROM CashierShift"),
              "Y|0.53|9.2|10.8|9.2|10.8|20|9.47");
}

// The password is right and the shift exists, but the refund total cannot be read. The dialog then
// stays as locked as before login, so no shift can be closed on incomplete figures.
TEST_F(CloseCashierShiftDialog, AFailingTotalShowsTheDatabaseTextAndKeepsCloseShiftDisabled)
{
    openShift(annKey);
    exec("DROP TABLE Refund");
    runClose({clickLogin(), answerPassword(u"pw"),
              with<CloseShift>([](CloseShift& d) {
                  EXPECT_EQ(d.getCloseShiftButton().isEnabled(), 0);
                  EXPECT_EQ(d.getEndCount(0).isEnabled(), 0);
                  // The row stays empty instead of showing 0.00, which would pass for a real
                  // total.
                  EXPECT_TRUE(d.getSummaryValue(Row::refundsRow).getText().isEmpty());
              }),
              // Enter (the accept operation) closes nothing either.
              pressKey(native::vk::returnKey), clickCancel()});
    // Ends the test unless there is exactly one message, because the next check reads the first
    // element.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("no such table"), std::string::npos) << shown[0];
    EXPECT_EQ(single("SELECT IsCheckedOut FROM CashierShift"), "N");
}

} // namespace

/*
 * Checks the records for expenses, cash tips and cashier shifts against real tables. The user
 * logged in on the application object is an input here: saving a tip stamps that employee as the
 * reporter, and the search for an open shift looks only at that employee's rows. Setup therefore
 * logs in E1, some tests switch to another employee midway, and teardown logs out again. Raw SQL
 * is used to read stored text exactly and to set flags and update times directly.
 */
#include "app/records/CashTipRecord.h"
#include "app/records/CashierShiftRecord.h"
#include "app/records/ExpenseRecord.h"

#include "RecordsFixture.h"

#include "framework/core/DateTimeText.h"

class CashRecordsTest : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        createTables<ExpenseRecord, CashTipRecord, CashierShiftRecord>();
        theApplication().setCurrentUser(u"E1", u"ann", u"");
    }
    void TearDown() override
    {
        // The application object is shared beyond the fixture, so the user is cleared to keep a
        // later test from starting as E1.
        theApplication().setCurrentUser(u"", u"", u"");
        RecordsFixture::TearDown();
    }

    // Builds an SQL expression that joins twelve numbered columns with commas. For the prefix
    // InDenomination and the suffix Count it starts with InDenomination1Count || ',' ||
    // InDenomination2Count.
    static std::string join(const std::string& prefix, const std::string& suffix)
    {
        std::string columns;
        for (int i = 1; i <= 12; ++i)
            columns += (i > 1 ? " || ',' || " : "") + prefix + std::to_string(i) + suffix;
        return columns;
    }
};

TEST_F(CashRecordsTest, ExpenseAndTipAmountsMustBeAboveZero)
{
    struct Case {
        const char16_t* type;
        double amount;
        const char16_t* message;
    };
    // The type is checked before the amount, and a type of blanks counts as missing. The limit is
    // zero itself, so 0.001 is accepted although it prints as 0.00 with two decimals.
    const Case expenses[] = {
        {u"", 0, u"Payment type is not set"},
        {u"  ", 5, u"Payment type is not set"},
        {u"Cash", 0, u"Payment amount is not set"},
        {u"Cash", -1, u"Payment amount is not set"},
        {u"Cash", 0.001, u""},
    };
    for (const Case& c : expenses) {
        SCOPED_TRACE(utf8(c.type) + " " + std::to_string(c.amount));
        ExpenseRecord expense;
        expense.PaymentType = c.type;
        expense.PaymentAmount = c.amount;
        tyxString error;
        // An empty expected message marks a case that must be saved.
        EXPECT_EQ(expense.save(error), *c.message ? 0 : 1);
        EXPECT_EQ(error, c.message);
    }
    EXPECT_EQ(rows("SELECT PaymentType, printf('%.2f', PaymentAmount) FROM Expense"),
              std::vector<std::string>{"Cash|0.00"});

    // The struct is reused, with its type field holding the tipped employee's key.
    const Case tips[] = {
        {u"", 0, u"Tipped Employee ID is not set"},
        {u"E2", 0, u"Amount is not set"},
        {u"E2", -3, u"Amount is not set"},
    };
    for (const Case& c : tips) {
        SCOPED_TRACE(utf8(c.type) + " " + std::to_string(c.amount));
        CashTipRecord tip;
        tip.TippedEmployeeID = c.type;
        tip.Amount = c.amount;
        tyxString error;
        EXPECT_EQ(tip.save(error), 0);
        EXPECT_EQ(error, c.message);
    }
    EXPECT_EQ(single("SELECT COUNT(*) FROM CashTip"), "0");
}

TEST_F(CashRecordsTest, ExpenseIsFoundByKeyAndRemovedForGood)
{
    ExpenseRecord expense;
    expense.PaidToName = u"Window cleaner";
    expense.InvoiceNo = u"INV-7";
    expense.PaymentType = u"Check";
    expense.PaymentAmount = 12.5;
    tyxString error;
    ASSERT_EQ(expense.save(error), 1) << error;
    EXPECT_EQ(single("SELECT PaidToName, InvoiceNo, PaymentType, printf('%.2f', PaymentAmount) FROM Expense"),
              "Window cleaner|INV-7|Check|12.50");

    ExpenseRecord found;
    ASSERT_EQ(found.findByUid(expense.getUid()), 1);
    EXPECT_EQ(found.InvoiceNo, u"INV-7");
    EXPECT_DOUBLE_EQ(found.PaymentAmount, 12.5);
    EXPECT_EQ(found.findByUid(u"nothing"), 0);
    // The failed search must also clear what the earlier successful one loaded.
    EXPECT_TRUE(found.PaidToName.isEmpty());
    // Removing a key that matches no row still counts as success; 0 is not a sign of a missing
    // row.
    EXPECT_EQ(ExpenseRecord::remove(u"nothing"), 1);
    EXPECT_EQ(ExpenseRecord::remove(expense.getUid()), 1);
    EXPECT_EQ(single("SELECT COUNT(*) FROM Expense"), "0");
}

TEST_F(CashRecordsTest, TipIsReportedByWhoeverIsLoggedIn)
{
    CashTipRecord tip;
    // Save overwrites this value with the logged-in employee, so the row shows E1 and not E7.
    tip.ReportedByID = u"E7";
    tip.TippedEmployeeID = u"E2";
    tip.ReportedDate = u"20240105";
    tip.Amount = 4;
    tyxString error;
    ASSERT_EQ(tip.save(error), 1) << error;
    EXPECT_EQ(single("SELECT ReportedByID, TippedEmployeeID, printf('%.2f', Amount) FROM CashTip"), "E1|E2|4.00");

    theApplication().setCurrentUser(u"E3", u"bob", u"");
    tip.ReportedByID = u"E7";
    ASSERT_EQ(tip.save(error), 1) << error;
    EXPECT_EQ(rows("SELECT ReportedByID FROM CashTip"), std::vector<std::string>{"E3"}) << "the update too";
    EXPECT_EQ(CashTipRecord::remove(tip.getUid()), 1);
    EXPECT_EQ(single("SELECT COUNT(*) FROM CashTip"), "0");
}

TEST_F(CashRecordsTest, FreshShiftIsStoredWithItsFaceValuesAndZeroAmounts)
{
    SQLITE_ONLY();
    // The two stamps enclose the construction and not the save, so the check on InDateTime below
    // shows that the shift takes its start time when the object is made.
    const std::string before = utf8(nowStamp());
    CashierShiftRecord shift;
    const std::string after = utf8(nowStamp());
    EXPECT_EQ(shift.IsCheckedOut, 1);
    EXPECT_TRUE(shift.EmployeeID.isEmpty());
    tyxString error;
    ASSERT_EQ(shift.save(error), 1) << "no validation at all: " << error;

    // The tenth face value is written 20.0 while the others have two decimals. The columns are
    // compared as text, so this spelling matters.
    const std::string faces = "0.01,0.05,0.10,0.25,0.50,1.00,2.00,5.00,10.00,20.0,50.00,100.00";
    EXPECT_EQ(single("SELECT IsCheckedOut, EntryDate, " + join("InDenomination", "") + ", " +
                     join("OutDenomination", "") + " FROM CashierShift"),
              "Y|" + utf8(todayYYYYMMDD()) + "|" + faces + "|" + faces);
    // Twelve empty counts joined give 11 commas, and the two lists follow each other without a
    // separator, hence 22. The counts must be empty texts: in SQLite a single NULL would turn the
    // whole expression into NULL.
    EXPECT_EQ(single("SELECT " + join("InDenomination", "Count") + " || " + join("OutDenomination", "Count") +
                     " FROM CashierShift"),
              std::string(22, ','));
    const std::string stamp = single("SELECT InDateTime FROM CashierShift");
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, after);
    // The printed form would be 0.00 for an integer or a real zero alike, so typeof is asked
    // separately for the storage class.
    EXPECT_EQ(single("SELECT printf('%.2f|%.2f|%.2f|%.2f|%.2f|%.2f|%.2f|%.2f|%.2f|%.2f|%.2f', InAdditionalAmount, "
                     "OutAmountOther, OutAmountCreditCards, OutAmountChecks, OutAmountNonCash, OutCreditCardPayments, "
                     "OutOtherNonCashPayments, OutCashPayments, OutCashRefunds, OutCashPaidouts, OutTips), "
                     "typeof(InAdditionalAmount) FROM CashierShift"),
              "0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|integer");
}

TEST_F(CashRecordsTest, ShiftKeepsCountsAsTypedAndFaceValuesWithoutTrailingBlanks)
{
    SQLITE_ONLY();
    CashierShiftRecord shift;
    shift.IsCheckedOut = 0;
    shift.EmployeeID = u"E1";
    // The shift screens hand each face value as the caption of its row.
    shift.InDenomination[11] = u"100.00      ";
    // The arrays count from 0 and the columns from 1, so index 9 is read back as
    // OutDenomination10.
    shift.OutDenomination[9] = u"20.0      ";
    // The leading blank must survive, because counts are stored as typed while face values are
    // trimmed.
    shift.InDenominationCount[0] = u" 7";
    shift.OutDenominationCount[11] = u"3";
    shift.InAdditionalAmount = 25;
    shift.OutNote = u"short by a coin";
    tyxString error;
    ASSERT_EQ(shift.save(error), 1) << error;
    // Save trims the record's own field too, so the object and its row agree afterwards.
    EXPECT_EQ(shift.InDenomination[11], u"100.00");
    // The product of 200.0 shows that a face value stored as text still works in arithmetic.
    EXPECT_EQ(single("SELECT InDenomination12, OutDenomination10, InDenomination1Count, OutDenomination12Count, "
                     "InDenomination12 * 2 FROM CashierShift"),
              "100.00|20.0| 7|3|200.0");

    CashierShiftRecord open;
    ASSERT_EQ(open.findOpenShift(), 1);
    EXPECT_EQ(open.getUid(), shift.getUid());
    EXPECT_EQ(open.IsCheckedOut, 0);
    EXPECT_EQ(open.OutDenominationCount[11], u"3");
    EXPECT_EQ(open.OutDenomination[9], u"20.0");
    EXPECT_DOUBLE_EQ(open.InAdditionalAmount, 25);
    EXPECT_EQ(open.OutNote, u"short by a coin");
}

TEST_F(CashRecordsTest, OpenShiftIsTheLoggedInEmployeesRowNotCheckedOut)
{
    CashierShiftRecord finder;
    // Stale text that the unsuccessful search has to clear, returning the record to the state of a
    // fresh shift.
    finder.OutNote = u"stale";
    EXPECT_EQ(finder.findOpenShift(), 0);
    EXPECT_TRUE(finder.OutNote.isEmpty());
    EXPECT_EQ(finder.IsCheckedOut, 1);

    struct Case {
        const char* flag; // SQL literal
        int found;
        int loadedFlag;
    };
    // A shift is closed only by Y in either case; N, an empty text and NULL all leave it open.
    const Case cases[] = {
        {"'N'", 1, 0}, {"''", 1, 0}, {"NULL", 1, 0}, {"'Y'", 0, 1}, {"'y'", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        exec("DELETE FROM CashierShift");
        CashierShiftRecord shift;
        shift.EmployeeID = u"E1";
        tyxString error;
        ASSERT_EQ(shift.save(error), 1) << error;
        // The flag is written by SQL because save stores Y or N from a number and could not
        // produce the other spellings.
        exec(std::string("UPDATE CashierShift SET IsCheckedOut = ") + c.flag);
        CashierShiftRecord found;
        EXPECT_EQ(found.findOpenShift(), c.found);
        CashierShiftRecord loaded;
        // Reads the row whether or not it is open, so the flag can also be checked where the
        // search finds nothing.
        ASSERT_TRUE(loadFirstRow(loaded));
        EXPECT_EQ(loaded.IsCheckedOut, c.loadedFlag);
    }

    exec("DELETE FROM CashierShift");
    std::vector<std::string> keys;
    for (const char* employee : {"E1", "E1", "E2"}) {
        CashierShiftRecord shift;
        shift.EmployeeID = utf8ToWide(employee);
        shift.IsCheckedOut = 0;
        shift.OutNote = utf8ToWide(employee);
        tyxString error;
        ASSERT_EQ(shift.save(error), 1) << error;
        keys.push_back(utf8(shift.getUid()));
    }
    // Gives the rows distinct update times, from 20240101000000 to 20240103000000, since saves in
    // quick succession could share one. The last belongs to E2, so a search that ignored the
    // employee would return the wrong shift.
    for (std::size_t i = 0; i < keys.size(); ++i)
        exec("UPDATE CashierShift SET lastupdatetime = '2024010" + std::to_string(i + 1) + "000000' WHERE tyxuid = '" +
             keys[i] + "'");
    // Changed by SQL so that the update time just set stays as it is.
    exec("UPDATE CashierShift SET OutNote = 'newest' WHERE tyxuid = '" + keys[1] + "'");
    CashierShiftRecord found;
    ASSERT_EQ(found.findOpenShift(), 1);
    EXPECT_EQ(found.OutNote, u"newest") << "several open shifts give the one updated last";
    theApplication().setCurrentUser(u"E9", u"zed", u"");
    EXPECT_EQ(found.findOpenShift(), 0);
}

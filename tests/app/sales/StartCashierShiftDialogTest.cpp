/*
 * Runs the dialog that opens a cashier shift through scripted modal sessions, then checks its
 * widgets, the CashierShift table and the printed receipts. A test lists its steps and hands them
 * to runStart, which plays them against a newly built dialog. Login comes first, because the
 * counts, Print and Save stay locked until a password is accepted. Answers for message boxes and
 * for the print dialog are queued by a step placed before the click that raises them, and are used
 * up in that order. What one run saved reaches the next through the database.
 */
#include "ShiftFixture.h"

#include "app/records/CashierShiftRecord.h"
#include "app/sales/App_StartCashierShiftDialog.h"
#include "framework/core/DateTimeText.h"

namespace {

using StartShift = App_StartCashierShiftDialog;

// The helpers do not act when called. Each returns a Step, and the work inside it happens when the
// running script reaches it and passes in the open dialog.
class StartCashierShiftDialog : public ShiftFixture {
protected:
    // The dialog is a local of the callback, so typed counts and the login end with the run. A
    // second runStart has to log in again.
    void runStart(std::vector<Step> script)
    {
        run(std::move(script), [](tyxFrame& main) {
            StartShift dialog;
            dialog.showModal(&main);
        });
    }
    static Step clickLogin() { return click<StartShift>([](StartShift& d) -> const tyxButton& { return d.getLoginButton(); }); }
    static Step clickSave() { return click<StartShift>([](StartShift& d) -> const tyxButton& { return d.getSaveButton(); }); }
    static Step clickCancel() { return click<StartShift>([](StartShift& d) -> const tyxButton& { return d.getCancelButton(); }); }
    // Types a count as the field would report it.
    static Step setCount(int index, const char16_t* text)
    {
        // A negative index selects the other amount, so setCount(-1, u"5") fills that field, while
        // 0 and up select a denomination. The step keeps the pointer and not the text, so pass a
        // literal or a string that outlives the run. The change event is delivered by hand and
        // carries the field's id, which tells the dialog which field changed.
        return with<StartShift>([index, text](StartShift& d) {
            tyxMaskedField& field = index < 0 ? d.getOtherField() : d.getCountField(index);
            field.setText(text);
            ChangeEvent change;
            change.setSourceId(field.getId());
            d.dataChanged(change);
        });
    }
    static Step lockedIs(bool locked)
    {
        // Login and Cancel are expected to be enabled in both states: a locked dialog must still
        // offer a way to unlock it and a way to leave.
        return with<StartShift>([locked](StartShift& d) {
            const int enabled = locked ? 0 : 1;
            EXPECT_EQ(d.getSaveButton().isEnabled(), enabled);
            EXPECT_EQ(d.getPrintButton().isEnabled(), enabled);
            EXPECT_EQ(d.getOtherField().isEnabled(), enabled);
            for (int i = 0; i < shiftDenominations; ++i)
                EXPECT_EQ(d.getCountField(i).isEnabled(), enabled) << i;
            EXPECT_EQ(d.getLoginButton().isEnabled(), 1);
            EXPECT_EQ(d.getCancelButton().isEnabled(), 1);
        });
    }
    // The count comes back as text, so callers compare it with "0" or "1" and not with a number.
    std::string shiftRows() const { return single("SELECT COUNT(*) FROM CashierShift"); }
};

// Index 3 has the face value 0.25 and index 11 has 100, so 3 pieces give 0.75 and 2 pieces give
// 200.00. An emptied count is worth 0.00.
TEST_F(StartCashierShiftDialog, LockedUntilThePasswordIsConfirmedAndCountsTimesFaceValues)
{
    // The first Save is clicked while the dialog is locked and must do nothing. "PW" differs from
    // the accepted "pw" in case alone, so its refusal also shows that case matters.
    runStart({lockedIs(true), clickSave(), clickLogin(), answerPassword(u"PW"), lockedIs(true), clickLogin(),
              answerPassword(u"pw"), lockedIs(false),
              with<StartShift>([](StartShift& d) {
                  EXPECT_EQ(d.getTitle().toUtf8(), "Start Cashier Shift");
                  EXPECT_EQ(d.getCaption(3).getText().toUtf8(), "0.25      ") << "face value and six blanks";
                  EXPECT_TRUE(d.getStatusLabel().getText().isEmpty()) << "no open shift yet";
                  EXPECT_EQ(d.isModified(), 0);
              }),
              setCount(3, u"3"), with<StartShift>([](StartShift& d) { EXPECT_EQ(d.getAmountLabel(3).getText().toUtf8(), "0.75"); }),
              setCount(11, u"2"), with<StartShift>([](StartShift& d) { EXPECT_EQ(d.getAmountLabel(11).getText().toUtf8(), "200.00"); }),
              setCount(3, u""), with<StartShift>([](StartShift& d) { EXPECT_EQ(d.getAmountLabel(3).getText().toUtf8(), "0.00"); }),
              // Cancel after typing asks; No keeps the dialog.
              answerNext(2), clickCancel(),
              with<StartShift>([](StartShift& d) { EXPECT_EQ(d.getCountField(11).getText().toUtf8(), "2"); }),
              // A new login reloads and clears the edits: Cancel then closes without asking.
              clickLogin(), answerPassword(u"pw"),
              with<StartShift>([](StartShift& d) { EXPECT_TRUE(d.getCountField(11).getText().isEmpty()); }),
              clickCancel()});
    EXPECT_EQ(shown, (std::vector<std::string>{"Invalid Credentials: Invalid username and/or password"}))
        << "a wrong password is refused; the cancel questions were answered";
    // An empty queue proves that the first Cancel did ask its question, since the No queued for it
    // was used up.
    EXPECT_EQ(native::pendingModalAnswers(), 0);
    EXPECT_EQ(shiftRows(), "0") << "a locked Save and a Cancel store nothing";
}

// Three runs work on one row: the first inserts it, the second updates it and prints again, the
// third updates it without printing.
TEST_F(StartCashierShiftDialog, NewShiftThenAResaveOfTheOpenOneAndTheStartReceipt)
{
    // The blank face value has to be stored before the dialog runs, because the shift row takes
    // over the face values along with the counts.
    CurrencyDenominationsRecord faces;
    faces.Denomination2 = u""; // no face value: skipped on the printout
    tyxString error;
    ASSERT_EQ(faces.save(error), 1) << error.toUtf8();

    // A new shift; the print question answered Yes, the print dialog with "PDF".
    runStart({clickLogin(), answerPassword(u"pw"), setCount(0, u"100"), setCount(1, u"7"), setCount(3, u"3"),
              setCount(-1, u"5"), answerNext(1), answerNext(1, "PDF"), clickSave()});
    EXPECT_TRUE(shown.empty()) << shown.front();
    EXPECT_EQ(shiftRows(), "1");
    // The start depends on the clock, so its length is compared instead: a stamp such as
    // 20240105143000123 has 17 characters. The count of 7 is stored even though its face value is
    // blank.
    const std::string row = single("SELECT EmployeeID, IsCheckedOut, length(InDateTime), OutDateTime, EntryDate, "
                                   "InDenomination1, InDenomination1Count, InDenomination2, InDenomination2Count, "
                                   "InDenomination4, InDenomination4Count, InAdditionalAmount FROM CashierShift");
    EXPECT_EQ(row, annKey.toUtf8() + "|N|17||" + todayYYYYMMDD().toUtf8() + "|0.01|100||7|0.25|3|5");
    const std::string start = single("SELECT InDateTime FROM CashierShift");
    // The expected text is made from the stored start, so the receipt is held to the row and not
    // to the time at which the test looks.
    const std::string startShown = formatTimestampForDisplay(utf8ToWide(start)).toUtf8();
    ASSERT_EQ(prints().size(), 1u);
    const std::string text = pdfText(prints()[0]);
    // 100 x 0.01 is 1.00 and 3 x 0.25 is 0.75. With the other 5.00 that makes 6.75, so the 7
    // pieces without a face value add nothing.
    for (const std::string& line : {"Shift Start Date/Time: " + startShown, std::string(" 0.01 100 1.00"),
                                   std::string(" 0.25 3 0.75"), std::string(" Other Amount 5.00"),
                                   std::string(" Total: 6.75")})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    EXPECT_EQ(text.find(" 7 "), std::string::npos) << "the row without a face value was printed\n" << text;

    // The open shift is loaded, and saving it again updates that row and keeps its start,
    // which the receipt prints (a start long ago, so it cannot pass for the time of printing).
    exec("UPDATE CashierShift SET InDateTime='20240105143000123'");
    runStart({clickLogin(), answerPassword(u"pw"),
              with<StartShift>([](StartShift& d) {
                  EXPECT_EQ(d.getStatusLabel().getText().toUtf8(), "Shift started on: 01/05/2024-14:30:00");
                  EXPECT_EQ(d.getCountField(0).getText().toUtf8(), "100");
                  EXPECT_EQ(d.getOtherField().getText().toUtf8(), "5.00");
                  EXPECT_EQ(d.getAmountLabel(3).getText().toUtf8(), "0.75");
              }),
              setCount(0, u"40"), snapshot("start_cashier_shift"), answerNext(1), answerNext(1, "PDF"), clickSave()});
    EXPECT_EQ(shiftRows(), "1");
    // The count went from 100 to 40 while the start kept its exact stamp and the shift stayed
    // open.
    EXPECT_EQ(single("SELECT InDateTime, InDenomination1Count, IsCheckedOut FROM CashierShift"), "20240105143000123|40|N");
    ASSERT_EQ(prints().size(), 2u);
    std::string again;
    // The order of the files is not relied on. The second receipt is recognized by 40 x 0.01 =
    // 0.40, where the first has 100 and 1.00. If neither file matches, the string stays empty and
    // the next check fails.
    for (const auto& file : prints())
        if (const std::string printed = pdfText(file); printed.find(" 0.01 40 0.40") != std::string::npos)
            again = printed;
    EXPECT_NE(again.find("Shift Start Date/Time: 01/05/2024-14:30:00"), std::string::npos) << again;

    // No to the print question prints nothing, and the dialog closes all the same.
    runStart({clickLogin(), answerPassword(u"pw"), setCount(0, u"41"), answerNext(2), clickSave()});
    EXPECT_EQ(single("SELECT InDenomination1Count FROM CashierShift"), "41");
    EXPECT_EQ(prints().size(), 2u);
    EXPECT_EQ(native::pendingModalAnswers(), 0);
}

// The other amount keeps the cents typed into it: 100.00 is not stored as 10000.
TEST_F(StartCashierShiftDialog, TheOtherAmountKeepsItsCents)
{
    // Here the field gets a real click and single keystrokes. setCount would put the whole text in
    // at once and skip the key handling that this test is about.
    runStart({clickLogin(), answerPassword(u"pw"),
              click<StartShift>([](StartShift& d) -> const tyxComponent& { return d.getOtherField(); }),
              type(u"100.00"),
              with<StartShift>([](StartShift& d) { EXPECT_EQ(d.getOtherField().getText().toUtf8(), "100.00"); }),
              answerNext(2), clickSave()});
    EXPECT_TRUE(shown.empty()) << shown.front();
    // Formatting inside the query makes the result independent of how SQLite holds the number.
    // Lost cents would show up as 10000.00.
    EXPECT_EQ(single("SELECT printf('%.2f', InAdditionalAmount) FROM CashierShift"), "100.00");
}

TEST_F(StartCashierShiftDialog, ASaveThatFailsKeepsTheDialogOpen)
{
    // The table goes before the dialog opens, so the login still succeeds and the save is the step
    // that fails.
    ASSERT_EQ(sqlite3_exec(raw(), "DROP TABLE CashierShift", nullptr, nullptr, nullptr), SQLITE_OK);
    runStart({clickLogin(), answerPassword(u"pw"), setCount(0, u"1"), clickSave(),
              with<StartShift>([](StartShift& d) { EXPECT_EQ(d.getCountField(0).getText().toUtf8(), "1"); }),
              answerNext(1), clickCancel()});
    // Two boxes are expected for one failed save, first the record's own error and then the
    // dialog's. The question raised by Cancel is answered from the queue and is not listed.
    ASSERT_EQ(shown.size(), 2u);
    // Searching backwards from position 0 can match at the very start only, so this is a
    // starts-with test. Entries have the form "title: text", hence an empty title leaves a leading
    // colon.
    EXPECT_EQ(shown[0].rfind(": ", 0), 0u) << "the record's text with an empty title: " << shown[0];
    EXPECT_EQ(shown[1], "Database Error: Error saving the information");
}

} // namespace

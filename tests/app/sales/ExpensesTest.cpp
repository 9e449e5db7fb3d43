/*
 * Runs the expense entry and history dialogs against a test database, with scripted steps that
 * play the user. A test queues its steps, run() opens the dialog from a callback, and each step
 * acts on the dialog named in its template argument. Messages shown to the user collect in shown,
 * so a test compares that list first and then reads the stored row with SQL. Steps run strictly in
 * the order given: a step that opens a nested dialog must be followed by the steps that fill and
 * close it.
 */
#include "ShiftFixture.h"

#include "app/records/ExpenseRecord.h"
#include "app/records/SupplierRecord.h"
#include "app/sales/App_Expenses.h"
#include "app/search/RecordFormOpeners.h"
#include "framework/core/DateTimeText.h"

namespace {

using Entry = App_ExpenseEntryDialog;
using History = App_ExpensesDialog;

// Adds two payment methods and one supplier to the shift fixture. The counts of list items
// expected in the tests depend on exactly these records.
class Expenses : public ShiftFixture {
protected:
    void SetUp() override
    {
        ShiftFixture::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so without this check the
        // inserts below would run on a half-built fixture.
        if (HasFatalFailure())
            return;
        // The first text is what the dialogs list, the second is what an expense stores: choosing
        // "Cheque book" ends up as PaymentType "Check".
        addPaymentMethod(u"Petty cash", u"Cash");
        addPaymentMethod(u"Cheque book", u"Check");
        SupplierRecord supplier;
        supplier.Name = u"Acme Paper";
        tyxString error;
        ASSERT_EQ(supplier.save(error), 1) << error.toUtf8();
        supplierKey = supplier.getUid();
    }
    // Writes the row directly, past the dialog's checks. The last argument becomes PaidToID, and
    // left out it gives an expense with no supplier. Values are pasted into the SQL text, so they
    // must not hold quotes.
    void addExpense(const std::string& key, const tyxString& date, const std::string& more = "")
    {
        exec("INSERT INTO Expense (tyxuid, PaymentDate, PaidToName, PaymentType, PaymentAmount, PaidByID, PaidToID, "
             "isActive) VALUES ('" + key + "','" + date.toUtf8() + "','Someone','Cash',12.5,'" + otherEmployee +
             "','" + more + "','Y')");
    }
    static Step clickOk() { return click<Entry>([](Entry& d) -> const tyxButton& { return d.getOkButton(); }); }
    static Step menu(const char16_t* key)
    {
        // Sends the panel the event its command menu would send, since the panel is given both the
        // menu's id and the command key. The tests use 1001 to add, 1002 to edit and 1003 to
        // delete.
        return with<History>([key](History& d) {
            ActionEvent event;
            event.sourceId = d.getPanel().getCommandMenu().getId();
            event.actionCommand = key;
            d.getPanel().actionPerformed(event);
        });
    }
    void runHistory(std::vector<Step> script)
    {
        // The dialog lives inside the callback and showModal holds it open while the script runs,
        // so scripts passed here finish with close().
        run(std::move(script), [](tyxFrame& main) {
            History history;
            history.showModal(&main);
        });
    }
    static Step close() { return click<History>([](History& d) -> const tyxButton& { return d.getCloseButton(); }); }

    tyxString supplierKey;
    // Differs from the logged-in ann, so a change of PaidByID to her key can be seen after an
    // edit.
    std::string otherEmployee = "E-other";
};

TEST_F(Expenses, EntryChecksInOrderAndAPayeeNeedNotBeASupplier)
{
    const tyxString today = todayYYYYMMDD();
    // A local copy, because the step lambdas capture by value and a member cannot be named in a
    // capture list.
    const tyxString key = supplierKey;
    tyxString date, error;
    bool saved = false;
    // Each clickOk before the last runs into the next check: date, name, type, then amount. The
    // step after it mends just that field, so the four messages also prove the order of the
    // checks. An amount of 0.01 is still refused, while 0.02 passes.
    run({clickOk(),
         with<Entry>([today, key](Entry& d) {
             EXPECT_EQ(d.getTitle().toUtf8(), "Expense Entry");
             d.setPaymentDate(today);
             // Choosing the supplier writes its name; erasing it is refused all the same.
             d.getPaidToBox().setSelectedValue(key);
             EXPECT_EQ(d.getPaidToNameField().getText().toUtf8(), "Acme Paper");
             d.getPaidToNameField().setText(u"");
         }),
         clickOk(), with<Entry>([](Entry& d) { d.getPaidToNameField().setText(u"Acme Paper Ltd"); }), clickOk(),
         with<Entry>([](Entry& d) {
             EXPECT_EQ(d.getPaymentTypeBox().getItemCount(), 2);
             d.getPaymentTypeBox().setSelectedText(u"Cheque book");
             d.getAmountField().setText(u"0.01");
         }),
         clickOk(),
         with<Entry>([](Entry& d) {
             d.getAmountField().setText(u"0.02");
             d.getInvoiceField().setText(u"INV-7");
             d.getReferenceField().setText(u"#1001");
             d.getDescriptionField().setText(u"paper");
         }),
         snapshot("expense_entry"), clickOk()},
        [&](tyxFrame& main) { saved = addExpenseEntry(&main, date, error); });
    // Each entry is the box caption, a colon and the text. These boxes have no caption, hence the
    // leading colon.
    EXPECT_EQ(shown, (std::vector<std::string>{": Payment date is not set", ": Paid To Name is not set",
                                               ": Payment type is not set", ": Payment amount is not set"}));
    ASSERT_TRUE(saved) << error.toUtf8();
    EXPECT_EQ(date, today);
    // The supplier's key stays although the name was retyped, so id and name are stored
    // independently. The payer is the logged-in user, and the type is the method's type, not its
    // listed name.
    EXPECT_EQ(single("SELECT PaidToID, PaidToName, InvoiceNo, PaidByID, PaymentType, PaymentDate, PaymentNumber, "
                     "Description, PaymentAmount FROM Expense"),
              supplierKey.toUtf8() + "|Acme Paper Ltd|INV-7|" + annKey.toUtf8() + "|Check|" + today.toUtf8() +
                  "|#1001|paper|0.02");

    // No supplier chosen: only the name is stored. A cancel gives false with no error.
    shown.clear();
    run({with<Entry>([today](Entry& d) {
             d.setPaymentDate(today);
             d.getPaidToNameField().setText(u"Window cleaner");
             d.getPaymentTypeBox().setSelectedText(u"Petty cash");
             d.getAmountField().setText(u"20");
         }),
         clickOk()},
        [&](tyxFrame& main) { saved = addExpenseEntry(&main, date, error); });
    EXPECT_TRUE(saved);
    // The table now holds two expenses, so the row is picked by name. The empty first field is the
    // missing supplier key.
    EXPECT_EQ(single("SELECT PaidToID, PaidToName, PaymentType FROM Expense WHERE PaidToName='Window cleaner'"),
              "|Window cleaner|Cash");
    run({click<Entry>([](Entry& d) -> const tyxButton& { return d.getCancelButton(); })},
        [&](tyxFrame& main) { saved = addExpenseEntry(&main, date, error); });
    // saved was true from the run before, so false here must come from the cancelled call.
    EXPECT_FALSE(saved);
    EXPECT_TRUE(error.isEmpty());
    EXPECT_TRUE(shown.empty());
}

TEST_F(Expenses, HistoryAddEditAndDelete)
{
    // Dates are YYYYMMDD text, so the first four characters plus 0101 give 1 January, the expected
    // default start of the range. When the test runs on that very day both rows share one date,
    // which is why several expectations below have two forms.
    const tyxString today = todayYYYYMMDD(), firstOfYear = today.left(4) + u"0101";
    addExpense("X-first", firstOfYear);
    addExpense("X-today", today, supplierKey.toUtf8());
    // 400 days is more than any year holds, so this row lies before 1 January whatever the day of
    // the run.
    addExpense("X-old", dayFromToday(-400));
    runHistory({
        with<History>([&](History& d) {
            EXPECT_EQ(d.getTitle().toUtf8(), "Expenses History");
            EXPECT_EQ(d.getPanel().getStartDate(), firstOfYear);
            EXPECT_EQ(column(d.getPanel().getGrid(), u"tyxuid"),
                      today == firstOfYear ? "X-first,X-today" : "X-today,X-first") << "newest first";
            EXPECT_EQ(column(d.getPanel().getGrid(), u"PaymentAmount"), "12.5,12.5") << "as the database returns it";
        }),
        snapshot("expense_history"),
        // Added before the start date: saved, not listed.
        menu(u"1001"),
        with<Entry>([](Entry& d) {
            d.setPaymentDate(dayFromToday(-400));
            d.getPaidToNameField().setText(u"Old bill");
            d.getPaymentTypeBox().setSelectedText(u"Petty cash");
            d.getAmountField().setText(u"3");
        }),
        clickOk(), with<History>([](History& d) { EXPECT_EQ(d.getPanel().getGrid().getRowCount(), 2); }),
        // Editing the selected (newest) row: the supplier and type come back selected.
        with<History>([](History& d) { d.getPanel().getGrid().setSelectedRow(0); }), menu(u"1002"),
        with<Entry>([&](Entry& d) {
            // On 1 January the top row is X-first, which was inserted without a supplier.
            EXPECT_EQ(d.getPaidToBox().getSelectedValue(), today == firstOfYear ? tyxString() : supplierKey);
            EXPECT_EQ(d.getPaidToNameField().getText().toUtf8(), "Someone") << "the stored name, not the supplier's";
            EXPECT_EQ(d.getPaymentTypeBox().getSelectedText().toUtf8(), "Petty cash");
            // The editor shows two decimals where the grid shows 12.5.
            EXPECT_EQ(d.getAmountField().getText().toUtf8(), "12.50");
            d.getAmountField().setText(u"13");
        }),
        clickOk(),
        // Delete: No keeps the row, Yes removes it.
        answerNext(2), menu(u"1003"), answerNext(1), menu(u"1003"),
        with<History>([](History& d) { EXPECT_EQ(d.getPanel().getGrid().getRowCount(), 1); }), close()});
    // The macro evaluates the streamed part only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(shown.empty()) << shown.front();
    // Each answer is queued before the delete command because the question comes up while that
    // command runs: 2 is No, 1 is Yes. Nothing left over proves both questions were asked.
    EXPECT_EQ(native::pendingModalAnswers(), 0);
    EXPECT_EQ(single("SELECT COUNT(*) FROM Expense WHERE PaidToName='Old bill'"), "1");
    const std::string edited = today == firstOfYear ? "X-first" : "X-today";
    // The count is 0 whether the delete removes the row or only marks it inactive.
    EXPECT_EQ(single("SELECT COUNT(*) FROM Expense WHERE isActive<>'N' AND tyxuid='" + edited + "'"), "0")
        << "the edited row was then deleted";
}

TEST_F(Expenses, EditingStoresTheEditorAndOffersOnlyWhatIsStillActive)
{
    const tyxString today = todayYYYYMMDD();
    addExpense("X1", today, supplierKey.toUtf8());
    // No payment method has this type, and the next statement retires the only supplier, so
    // neither stored value can be matched in the editor's lists.
    exec("UPDATE Expense SET PaymentType='Transfer' WHERE tyxuid='X1'");
    exec("UPDATE Supplier SET isActive='N'");
    runHistory({// Nothing selected in an empty range.
                with<History>([](History& d) {
                    // A range of tomorrow alone holds no expense, so the edit and delete commands
                    // find no selected row and each shows its message.
                    d.getPanel().setRange(dayFromToday(1), dayFromToday(1));
                    d.getPanel().refresh();
                }),
                menu(u"1002"), menu(u"1003"),
                with<History>([today](History& d) {
                    // Today's range brings X1 back as the only row. The new range is followed by
                    // refresh() before a row is selected.
                    d.getPanel().setRange(today, today);
                    d.getPanel().refresh();
                    d.getPanel().getGrid().setSelectedRow(0);
                    // A double-click on the grid opens the same editor.
                    MouseEvent doubleClick;
                    doubleClick.sourceId = d.getPanel().getGrid().getId();
                    doubleClick.clickCount = 2;
                    d.getPanel().mouseEvent(doubleClick);
                }),
                with<Entry>([](Entry& d) {
                    EXPECT_EQ(d.getPaidToBox().getSelectedIndex(), -1) << "the supplier is no longer active";
                    EXPECT_EQ(d.getPaymentTypeBox().getSelectedIndex(), -1) << "no active method has that type";
                }),
                clickOk(), with<Entry>([](Entry& d) { d.getPaymentTypeBox().setSelectedText(u"Cheque book"); }),
                clickOk(), close()});
    EXPECT_EQ(shown, (std::vector<std::string>{": Please select the expense you wish to modify",
                                               ": Please select the expense you wish to delete",
                                               ": Payment type is not set"}));
    // Saving with no supplier selected clears PaidToID but keeps the stored name. PaidByID moves
    // from the inserted employee to ann, who made the edit.
    EXPECT_EQ(single("SELECT PaidToID, PaidToName, PaymentType, PaidByID FROM Expense WHERE tyxuid='X1'"),
              "|Someone|Check|" + annKey.toUtf8());
}

} // namespace

namespace {

// The add button of the supplier list shows only when the user has the right and a supplier form
// is installed. Two cases lack one of these each, and the third has both and goes on to add a
// supplier.
TEST_F(Expenses, ThePlusForANewSupplierNeedsTheRightAndTheSupplierForm)
{
    struct Case {
        const char* name;
        bool administrator; // holds every right; ann holds none
        bool opener;
        int shown;
    };
    // The case that adds a supplier stands last. Its record stays in the database, so a case after
    // it would start with two suppliers instead of one.
    const Case cases[] = {
        {"no right", false, true, 0}, {"no supplier form", true, false, 0}, {"right and form", true, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.administrator)
            theApplication().setCurrentUser(u"0", u"ADMIN", u"x");
        else
            theApplication().setCurrentUser(annKey, u"ann", u"pw");
        // The form stands in for the supplier screen: it adds a supplier and hands it back.
        setSupplierFormOpener(c.opener ? RecordFormOpener([](tyxComponent*, tyxString& id, tyxString& name) {
            SupplierRecord added;
            added.Name = u"Brand New Ltd";
            tyxString error;
            if (!added.save(error))
                return 0;
            id = added.getUid();
            name = added.Name;
            return 1;
        })
                                       : RecordFormOpener());
        run({with<Entry>([c](Entry& d) {
                 EXPECT_EQ(d.getPaidToBox().isAddButtonVisible(), c.shown);
                 if (!c.shown)
                     return;
                 // Calls the handler directly with the list that asks for a new item. Afterwards
                 // the list holds Acme Paper and the new supplier, with the new one selected and
                 // its name copied to the name field.
                 d.addItemRequested(&d.getPaidToBox());
                 EXPECT_EQ(d.getPaidToBox().getItemCount(), 2) << "the list was reloaded";
                 EXPECT_EQ(d.getPaidToBox().getSelectedText().toUtf8(), "Brand New Ltd");
                 EXPECT_EQ(d.getPaidToNameField().getText().toUtf8(), "Brand New Ltd");
             }),
             click<Entry>([](Entry& d) -> const tyxButton& { return d.getCancelButton(); })},
            [](tyxFrame& main) {
                tyxString date, error;
                addExpenseEntry(&main, date, error);
            });
    }
    // The opener is set through a free function, not held by the fixture, so it is cleared here to
    // keep it from reaching later tests.
    setSupplierFormOpener(RecordFormOpener());
    EXPECT_TRUE(shown.empty());
}

} // namespace

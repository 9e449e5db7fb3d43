/*
 * Checks the dialog that takes a refund's customer, method and amount, and the history dialog that
 * saves, lists and deletes refunds. Scripts of steps are played by run() while a dialog is open;
 * the add and edit commands of the history open the entry dialog, and the steps after them act on
 * that one until it closes. Outcomes are read from the dialogs' getters, the recorded messages and
 * plain SQL. A refund raises its customer's balance, an edit applies the difference or moves the
 * amount to another customer, and a delete takes it off again.
 */
#include "ShiftFixture.h"

#include "app/records/CustomerRecord.h"
#include "app/records/RefundRecord.h"
#include "app/sales/App_CashTips.h"
#include "app/sales/App_RefundEntryDialog.h"
#include "app/sales/App_Refunds.h"
#include "app/search/CustomerSearchDialog.h"
#include "framework/core/DateTimeText.h"

namespace {

using Entry = App_RefundEntryDialog;
using History = App_RefundsDialog;

// Adds refund steps to the shift fixture, whose annKey is the logged-in cashier that a saved
// refund is booked to.
class Refunds : public ShiftFixture {
protected:
    // Saves through the record class and returns the new key. The dialogs display Name; the shared
    // last name appears in none of the expected texts.
    tyxString addCustomer(const char16_t* name)
    {
        CustomerRecord customer;
        customer.Name = name;
        customer.FirstName = name;
        customer.LastName = u"Shopper";
        tyxString error;
        EXPECT_EQ(customer.save(error), 1) << error.toUtf8();
        return customer.getUid();
    }
    std::string balance(const tyxString& key) const
    {
        // Two fixed decimals, so a balance of 15 compares as 15.00 however the number is stored.
        return single("SELECT printf('%.2f', Balance) FROM Customer WHERE tyxuid='" + key.toUtf8() + "'");
    }
    static Step clickOk() { return click<Entry>([](Entry& d) -> const tyxButton& { return d.getOkButton(); }); }
    static Step menu(const char16_t* key)
    {
        // Gives the panel the event its command menu would send, with the menu's id as source. In
        // these tests 1001 adds, 1002 edits and 1003 deletes, the last two acting on the selected
        // row.
        return with<History>([key](History& d) {
            ActionEvent event;
            event.sourceId = d.getPanel().getCommandMenu().getId();
            event.actionCommand = key;
            d.getPanel().actionPerformed(event);
        });
    }
    static Step close() { return click<History>([](History& d) -> const tyxButton& { return d.getCloseButton(); }); }
    void runHistory(std::vector<Step> script)
    {
        // A new dialog for every call, so a second run sees what the first one left in the
        // database and not what its list still held.
        run(std::move(script), [](tyxFrame& main) {
            History history;
            history.showModal(&main);
        });
    }
};

TEST_F(Refunds, EntryDialogEdgeCases)
{
    const tyxString ann = addCustomer(u"Ann Buyer");
    // One opening of the entry dialog: what it is given, the steps played in it and what must hold
    // afterwards. Steps that follow a refused OK rely on the dialog staying open.
    struct Case {
        const char* name;
        // The text <ann> is replaced in the loop by the key from addCustomer(), which isn't known
        // before the test runs. Other texts are passed on as they are.
        const char16_t* customer; // passed by the opener
        int rows;                 // both flags
        std::vector<std::pair<const char16_t*, const char16_t*>> methods;
        std::vector<Step> script;
        // The height asked for: 200 with the flags at 0 and 250 with them at 1. It is compared by
        // way of base.
        int height;
        std::vector<std::string> shown;
        int result;
        // The type of the chosen method, not its name. It is compared only when result isn't 0.
        const char* method;
    };
    // The first case sets an amount, so the customer is what OK finds missing. Cancel then closes
    // the dialog with 0.
    Case cases[] = {
        {"neither row, no customer", u"", 0, {{u"Cash", u"Cash"}},
         {with<Entry>([](Entry& d) { d.getAmountField().setText(u"5"); }), clickOk(),
          click<Entry>([](Entry& d) -> const tyxButton& { return d.getCancelButton(); })},
         200, {": Please select the customer to whom the refund is issued"}, 0, ""},
        {"only card and gift methods: none offered, none needed", u"<ann>", 0,
         {{u"Visa", u"CreditCard"}, {u"Gift", u"GiftCard"}},
         {with<Entry>([](Entry& d) {
              // Card and gift methods are left out of the box, and with an empty box OK doesn't
              // insist on a method. An amount of 0.01 still counts as not set, while 0.02 is
              // accepted.
              EXPECT_EQ(d.getMethodBox().getItemCount(), 0);
              EXPECT_EQ(d.getCustomerField().getText().toUtf8(), "Ann Buyer");
              d.getAmountField().setText(u"0.01");
          }),
          clickOk(), with<Entry>([](Entry& d) { d.getAmountField().setText(u"0.02"); }), clickOk()},
         200, {": Refund amount is not set"}, 1, ""},
        {"cash and check offered, sorted; one must be chosen", u"<ann>", 1,
         {{u"Visa", u"CreditCard"}, {u"till", u"Cash"}, {u"Cheque", u"Check"}},
         {with<Entry>([](Entry& d) {
              EXPECT_EQ(d.getDateField().getText(), formatDateForDisplay(todayYYYYMMDD())) << "today at first";
              tyxString text, value;
              // Cheque is listed before till although it was added after it, and Visa is missing.
              // An item pairs the method's name with its type, and the type is what the dialog
              // hands back: choosing till gives Cash.
              ASSERT_EQ(d.getMethodBox().getItemCount(), 2);
              d.getMethodBox().getItem(0, text, value);
              EXPECT_EQ(text.toUtf8() + "=" + value.toUtf8(), "Cheque=Check");
              d.getAmountField().setText(u"7");
          }),
          clickOk(), with<Entry>([](Entry& d) { d.getMethodBox().setSelectedText(u"till"); }), clickOk()},
         250, {": Please select the refund method"}, 1, "Cash"},
        {"the walk-in customer", u"99999999", 1, {},
         {with<Entry>([](Entry& d) {
              // No customer with this key is added here, yet the dialog has a name for it. The
              // flags are on but there are no methods, so OK goes through without a choice and the
              // method stays empty.
              EXPECT_EQ(d.getCustomerField().getText().toUtf8(), "Walk-in Customer");
              d.getAmountField().setText(u"1");
          }),
          snapshot("refund_entry"), clickOk()},
         250, {}, 1, ""},
    };
    // The window reports its client height: a dialog asked for 500 x 200 gives the base.
    int base = 0;
    run({click<App_CashTipEntryDialog>(
            [](App_CashTipEntryDialog& d) -> const tyxButton& { return d.getCancelButton(); })},
        [&](tyxFrame& main) {
            App_CashTipEntryDialog reference;
            reference.showModal(&main);
            base = reference.getHeight();
        });
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the methods of the case before would still be offered.
        exec("DELETE FROM PaymentMethod");
        for (const auto& [name, type] : c.methods)
            addPaymentMethod(name, type);
        shown.clear();
        const tyxString customer = tyxString(c.customer) == u"<ann>" ? ann : tyxString(c.customer);
        int height = 0, result = -1;
        // Begins with a text that no case expects. Two accepted cases expect an empty method, so
        // an empty start would hide a value that was never read back.
        tyxString method = u"unset", chosen;
        // The script is moved out of its case, so a case can be run once.
        run(std::move(c.script), [&](tyxFrame& main) {
            Entry entry(customer, c.rows, c.rows);
            entry.showModal(&main);
            height = entry.getHeight();
            result = entry.getResult();
            method = entry.getRefundMethod();
            chosen = entry.getCustomer();
        });
        // Subtracting cancels whatever the window's frame takes. If that were 40, base would be
        // 160 and the taller dialog 210, and 210 - 160 equals 250 - 200.
        EXPECT_EQ(height - base, c.height - 200);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(result, c.result);
        if (c.result) {
            EXPECT_EQ(method.toUtf8(), c.method);
            EXPECT_EQ(chosen, customer);
        }
    }
}

// The amount opens at 0.00: a click into it selects the zero, so the 5 typed next is the
// amount, and Ctrl+A selects what was typed to be typed over.
TEST_F(Refunds, TypingIntoTheAmountReplacesTheZero)
{
    const tyxString ann = addCustomer(u"Ann Buyer");
    auto amountIs = [](const char* expected) {
        return with<Entry>([expected](Entry& d) { EXPECT_EQ(d.getAmountField().getText().toUtf8(), expected); });
    };
    // A real click, since setText() would bypass the selection that this test is about.
    const Step clickAmount = click<Entry>([](Entry& d) -> const tyxComponent& { return d.getAmountField(); });
    int result = -1;
    double amount = 0;
    // If the click didn't select the zero, the 5 would be mixed into 0.00; if Ctrl+A didn't select
    // the 5, it would still be there beside the 7.25.
    run({amountIs("0.00"), clickAmount, type(u"5"), amountIs("5"), typeWithCtrl(u'A'), type(u"7.25"),
         amountIs("7.25"), clickOk()},
        [&](tyxFrame& main) {
            // Given a customer and opened with both flags at 0, so the amount is all that OK still
            // needs.
            Entry entry(ann, 0, 0);
            entry.showModal(&main);
            result = entry.getResult();
            amount = entry.getRefundAmount();
        });
    EXPECT_TRUE(shown.empty()) << shown.front();
    EXPECT_EQ(result, 1);
    EXPECT_DOUBLE_EQ(amount, 7.25);
}

TEST_F(Refunds, HistoryMovesBalancesOnAddEditAndDelete)
{
    const tyxString first = addCustomer(u"First Customer"), second = addCustomer(u"Second Customer");
    addPaymentMethod(u"Cash", u"Cash");
    const tyxString today = todayYYYYMMDD();
    auto chooseCustomer = [](const tyxString& key, const char16_t* name) {
        // Sets the customer directly, without going through the search. Cash is selected as well,
        // because OK refuses a refund with no method when the box offers one.
        return with<Entry>([key, name](Entry& d) {
            d.setChosenCustomer(key, name);
            d.getMethodBox().setSelectedText(u"Cash");
        });
    };
    runHistory({with<History>([](History& d) {
                    EXPECT_EQ(d.getTitle().toUtf8(), "Refund History");
                    EXPECT_EQ(d.getPanel().getGrid().getRowCount(), 0);
                }),
                // Add 10.00 for the first customer.
                menu(u"1001"), chooseCustomer(first, u"First Customer"),
                with<Entry>([](Entry& d) {
                    d.getAmountField().setText(u"10");
                    d.getNoteField().setText(u"broken lid");
                }),
                clickOk(),
                with<History>([](History& d) { EXPECT_EQ(d.getPanel().getGrid().getRowCount(), 1); }),
                // Edit 10.00 to 15.00, same customer.
                with<History>([](History& d) { d.getPanel().getGrid().setSelectedRow(0); }), menu(u"1002"),
                with<Entry>([](Entry& d) {
                    // An edit opens with the values of the selected refund, the amount written
                    // with two decimals.
                    EXPECT_EQ(d.getCustomerField().getText().toUtf8(), "First Customer");
                    EXPECT_EQ(d.getMethodBox().getSelectedText().toUtf8(), "Cash");
                    EXPECT_EQ(d.getNoteField().getText().toUtf8(), "broken lid");
                    EXPECT_EQ(d.getAmountField().getText().toUtf8(), "10.00");
                    d.getAmountField().setText(u"15");
                }),
                clickOk(), close()});
    EXPECT_TRUE(shown.empty()) << shown.front();
    EXPECT_EQ(balance(first), "15.00") << "10.00 added, then 5.00 more";
    // The two bars side by side enclose an empty OrderID: a refund entered here belongs to no
    // order.
    EXPECT_EQ(single("SELECT EmployeeID, OrderID, PaymentType, RefundDate FROM Refund"), annKey.toUtf8() + "||Cash|" + today.toUtf8())
        << "paid back by the logged-in cashier";

    // Back to 10.00 and over to the second customer: 15.00 off the first, 10.00 on the second.
    runHistory({with<History>([](History& d) { d.getPanel().getGrid().setSelectedRow(0); }), menu(u"1002"),
                chooseCustomer(second, u"Second Customer"),
                with<Entry>([](Entry& d) { d.getAmountField().setText(u"10"); }), clickOk(), close()});
    EXPECT_EQ(balance(first), "0.00");
    EXPECT_EQ(balance(second), "10.00");

    // With a filter on the first customer, a refund for the second is saved but not listed.
    runHistory({with<History>([first](History& d) {
                    // The first customer's one refund has just been moved to the second, so the
                    // filtered list is empty.
                    d.getPanel().setCustomerFilter(first, u"First Customer");
                    EXPECT_EQ(d.getPanel().getGrid().getRowCount(), 0);
                }),
                menu(u"1001"), chooseCustomer(second, u"Second Customer"),
                with<Entry>([](Entry& d) { d.getAmountField().setText(u"2.50"); }), clickOk(),
                with<History>([](History& d) {
                    EXPECT_EQ(d.getPanel().getGrid().getRowCount(), 0);
                    d.getPanel().clearCustomerFilter();
                    // Two adds and two edits leave two rows, so an edit changes its row and
                    // doesn't add another.
                    EXPECT_EQ(d.getPanel().getGrid().getRowCount(), 2);
                }),
                snapshot("refund_history"),
                // Delete: the amount goes back off the customer's balance.
                with<History>([](History& d) {
                    tyxGrid& grid = d.getPanel().getGrid();
                    for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
                        tyxString amount;
                        grid.getCellText(row, u"RefundAmount", amount);
                        // Selecting by amount avoids relying on the order of two refunds of the
                        // same day. 2.5 has an exact binary form, so comparing with == works.
                        if (amount.toDouble() == 2.5)
                            grid.setSelectedRow(row);
                    }
                }),
                answerNext(1),
                menu(u"1003"), close()});
    EXPECT_TRUE(shown.empty()) << shown.front();
    // The queued answer was used up, so the delete did ask for confirmation.
    EXPECT_EQ(native::pendingModalAnswers(), 0);
    EXPECT_EQ(balance(second), "10.00") << "12.50, less the deleted 2.50";
    // A row without a value in isActive counts as active. The deleted refund may be marked N or be
    // gone from the table; both give 1.
    EXPECT_EQ(single("SELECT COUNT(*) FROM Refund WHERE isActive<>'N' OR isActive IS NULL"), "1");
}

TEST_F(Refunds, HistoryRangeFilterAndSelectionMessages)
{
    const tyxString customer = addCustomer(u"Cara");
    const tyxString today = todayYYYYMMDD(), first = today.left(6) + u"01";
    // A month has at most 31 days, so 40 days back always lies before the first of the current
    // month and R-before stays outside the range the dialog opens with.
    exec("INSERT INTO Refund (tyxuid, CustomerID, RefundDate, RefundAmount, PaymentType) VALUES "
         "('R-today','" + customer.toUtf8() + "','" + today.toUtf8() + "',4,'Cash'),"
         "('R-first','99999999','" + first.toUtf8() + "',3,'Check'),"
         "('R-before','" + customer.toUtf8() + "','" + dayFromToday(-40).toUtf8() + "',9,'Cash')");
    runHistory({with<History>([&](History& d) {
                    App_Refunds& panel = d.getPanel();
                    EXPECT_EQ(panel.getStartDate(), first);
                    // The list runs by date, earliest first. On the first day of a month both
                    // refunds have the same date, and they are expected in the order they were
                    // inserted.
                    EXPECT_EQ(column(panel.getGrid(), u"tyxuid"), first == today ? "R-today,R-first" : "R-first,R-today");
                    EXPECT_EQ(panel.getGrid().getCaption().toUtf8(), "R E F U N D S  -  " +
                                                                      formatDateForDisplay(first).toUtf8() + "-" +
                                                                      formatDateForDisplay(today).toUtf8());
                    // Clear Filter with no filter set does not reload: a row added since stays unlisted.
                }),
                with<History>([this, today](History& d) {
                    // Dated today and so within the range: a reload would raise the count to 3.
                    exec("INSERT INTO Refund (tyxuid, RefundDate, RefundAmount) VALUES ('R-late','" + today.toUtf8() +
                         "',1)");
                    d.getPanel().clearCustomerFilter();
                    EXPECT_EQ(d.getPanel().getGrid().getRowCount(), 2);
                    // No refund is dated tomorrow, so the refreshed list is empty and the two
                    // commands that follow find nothing selected.
                    d.getPanel().setRange(dayFromToday(1), dayFromToday(1));
                    d.getPanel().refresh();
                }),
                menu(u"1002"), menu(u"1003"), close()});
    // Both commands stop at their message, so the script needs neither entry dialog steps nor a
    // queued answer for them.
    EXPECT_EQ(shown, (std::vector<std::string>{": Please select the refund you wish to modify",
                                               ": Please select the refund you wish to delete"}));
}

TEST_F(Refunds, CustomersArePickedThroughTheCustomerSearch)
{
    const tyxString dana = addCustomer(u"Dana");
    const tyxString eli = addCustomer(u"Eli");
    // One refund for each customer, so a working filter leaves exactly one of the two rows.
    exec("INSERT INTO Refund (tyxuid, CustomerID, RefundDate, RefundAmount) VALUES ('R-eli','" + eli.toUtf8() + "','" +
         todayYYYYMMDD().toUtf8() + "',4), ('R-dana','" + dana.toUtf8() + "','" + todayYYYYMMDD().toUtf8() + "',6)");
    // The search offers no new-customer and no walk-in button; the pick stands for a row chosen.
    auto pick = [](const tyxString& key, const char16_t* display) {
        // Closes the search with a key and the name to display. The same step serves the history's
        // filter and the entry dialog's customer button.
        return with<CustomerSearchDialog>([key, display](CustomerSearchDialog& search) {
            EXPECT_EQ(search.showsNew(), 0);
            EXPECT_EQ(search.showsWalkIn(), 0);
            search.finishWithSelection(1, key, display);
        });
    };
    runHistory({click<History>([](History& d) -> const tyxButton& { return d.getPanel().getFilterButton(); }),
                pick(eli, u"Eli"),
                with<History>([eli](History& d) {
                    EXPECT_EQ(d.getPanel().getCustomerFilter(), eli);
                    EXPECT_EQ(d.getPanel().getCustomerField().getText().toUtf8(), "Eli");
                    EXPECT_EQ(column(d.getPanel().getGrid(), u"tyxuid"), "R-eli");
                }),
                click<History>([](History& d) -> const tyxButton& { return d.getPanel().getClearButton(); }),
                with<History>([](History& d) {
                    // Clearing a filter that is set does reload the list, and the other customer's
                    // refund is back.
                    EXPECT_TRUE(d.getPanel().getCustomerFilter().isEmpty());
                    EXPECT_EQ(d.getPanel().getGrid().getRowCount(), 2);
                }),
                close()});
    int result = 0;
    tyxString chosen;
    run({click<Entry>([](Entry& d) -> const tyxButton& { return d.getCustomerButton(); }), pick(dana, u"Dana"),
         with<Entry>([](Entry& d) {
             EXPECT_EQ(d.getCustomerField().getText().toUtf8(), "Dana");
             d.getAmountField().setText(u"3");
         }),
         clickOk()},
        [&](tyxFrame& main) {
            // Opened without a customer, so the key read back can only come from the pick. This
            // test adds no payment method, and OK is accepted without one despite the flags.
            Entry entry(tyxString(), 1, 1);
            entry.showModal(&main);
            result = entry.getResult();
            chosen = entry.getCustomer();
        });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(chosen, dana);
    EXPECT_TRUE(shown.empty()) << shown.front();
}

} // namespace

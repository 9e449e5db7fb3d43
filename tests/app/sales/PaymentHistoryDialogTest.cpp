/*
 * Drives the payment history dialog through scripted steps and compares the grid's rows, the
 * messages raised and the database as read by plain SELECTs. A test saves payments with store(),
 * then gives runHistory() a list of steps that are played while showModal() has the dialog open.
 * Deletes are judged by their effect on the customer's balance, the order's total and the number
 * of payments, both without a payment gateway and with one that has to void card payments. A
 * second fixture skips the modal window: it loads the grid over 1,000 customers, paints pages into
 * a PDF and reads the names back. Answers to confirmations have to be queued before the click that
 * raises them.
 */
#include "DialogScript.h"

#include "app/records/SchemaCreation.h"
#include "app/sales/App_PaymentHistoryDialog.h"
#include "framework/core/DateTimeText.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/ui/tyxFont.h"
#include "framework/ui/tyxPrinter.h"
#include "framework/widgets/tyxGetDateRangeDialog.h"
#include "tests/support/PdfReader.h"

namespace {

using History = App_PaymentHistoryDialog;

// Starts from two customers with a balance of 100 and one order of 100 with nothing paid. A stored
// payment lowers its customer's balance, so a first payment of 30 by C1 leaves 70.
class PaymentHistoryDialog : public DialogScript {
protected:
    void SetUp() override
    {
        DialogScript::SetUp();
        // A failed ASSERT in the base SetUp() returns from that function alone. Without this check
        // the inserts below would run against a half-built fixture.
        if (HasFatalFailure())
            return;
        openShopDatabase();
        exec("INSERT INTO Customer (tyxuid, isActive, Name, Balance) VALUES ('C1', 'Y', 'Ann Lee', 100), "
             "('C2', 'Y', 'Bob Ray', 100)");
        exec("INSERT INTO OrderHeader (tyxuid, isActive, CustomerID, OrderTotal, PaymentsTotal) "
             "VALUES ('O1', 'Y', 'C1', 100, 0)");
        addPaymentMethod(u"Cash", u"Cash");
        addPaymentMethod(u"Visa", u"CreditCard");
        login = uniqueLogin();
    }
    void exec(const std::string& sql)
    {
        char* message = nullptr;
        // A failed ASSERT leaves just exec(), so the caller still goes on with its next statement.
        ASSERT_EQ(sqlite3_exec(raw(), sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
            << sql << ": " << (message ? message : "");
    }
    // Saves through the record class, so the customer's balance moves with the payment, and
    // returns the new key for selecting the row later. The defaults give a cash payment on O1; a
    // layaway payment passes an empty order and an item key instead.
    tyxString store(const char16_t* customer, const char16_t* date, double amount, const char16_t* type = u"Cash",
                    const char16_t* orderId = u"O1", const char16_t* layawayId = u"",
                    const tyxString& authorizationType = tyxString(), const tyxString& transactionId = tyxString())
    {
        OrderPaymentRecord payment;
        payment.CustomerID = customer;
        payment.PaymentDate = date;
        payment.PaymentAmount = amount;
        payment.PaymentType = type;
        payment.OrderID = orderId;
        payment.LayawayItemID = layawayId;
        payment.GatewayAuthorizationType = authorizationType;
        payment.GatewayTransactionID = transactionId;
        payment.GatewayAuthorizationCode = u"A1";
        tyxString error;
        // EXPECT, because ASSERT can't be used in a function that returns a value.
        EXPECT_EQ(payment.save(error), 1) << error.toUtf8();
        // Saving and bringing the order's total up to date are separate calls. O1 is named even
        // for a payment without an order, which then leaves the total alone: the layaway payment
        // of 5 is not part of the 34 expected below.
        OrderRecord::updatePaymentsTotal(u"O1");
        return payment.tyxuid;
    }
    // C1's balance, the order's payments total and the payments left, by plain SELECTs.
    std::string state() const
    {
        // The three values come back joined by bars. For C1's payments of 30, 5 and 4, with the 5
        // not on the order, that is 100 - 39, 30 + 4 and 3 rows: 61|34|3.
        return single("SELECT (SELECT Balance FROM Customer WHERE tyxuid = 'C1'), "
                      "(SELECT PaymentsTotal FROM OrderHeader WHERE tyxuid = 'O1'), (SELECT COUNT(*) FROM OrderPayment)");
    }
    // The grid's rows as "amount date" texts (as stored), top to bottom.
    static std::string rows(History& d)
    {
        std::string out;
        // Cells are read by column name, so the order of the grid's columns has no effect. An
        // empty grid gives an empty text.
        for (std::int64_t row = 0; row < d.getGrid().getRowCount(); ++row) {
            tyxString amount, date;
            d.getGrid().getCellText(row, u"PaymentAmount", amount);
            d.getGrid().getCellText(row, u"PaymentDate", date);
            out += (row ? "," : "") + amount.toUtf8() + " " + date.toUtf8();
        }
        return out;
    }
    static Step expectRows(std::string expected)
    {
        return with<History>([expected](History& d) { EXPECT_EQ(rows(d), expected); });
    }
    // Lets a script name just the button. The getter is called when the step runs, because the
    // dialog doesn't exist yet while the script is being built.
    template <typename Get>
    static Step press(Get get)
    {
        return click<History>([get](History& d) -> const tyxButton& { return get(d); });
    }
    static Step pressDelete() { return press([](History& d) -> const tyxButton& { return d.getDeleteButton(); }); }
    // Selects the payment with that key, pushes the answer to the confirmation (none when
    // answer is 0) and presses Delete.
    static Step selectAndDelete(const tyxString& key, int answer)
    {
        return [key, answer](tyxWindow& w, native::WindowHandle h) {
            auto* d = dynamic_cast<History*>(&w);
            ASSERT_NE(d, nullptr);
            bool found = false;
            // Searches by key, since row numbers shift when a payment is deleted.
            for (std::int64_t row = 0; row < d->getGrid().getRowCount() && !found; ++row) {
                tyxString uid;
                if (d->getGrid().getCellText(row, u"tyxuid", uid) && uid == key)
                    found = d->getGrid().setSelectedRow(row);
            }
            // Without the row the step ends here, before it queues an answer that no confirmation
            // would take.
            ASSERT_TRUE(found);
            if (answer != 0)
                native::pushModalAnswer({answer, ""});
            clickAt(h, d->getDeleteButton().getBounds());
        };
    }
    // Plays the script against a new dialog and keeps its result. An answer still queued
    // afterwards means that an expected confirmation was not asked; the queue is then emptied so
    // that the leftover can't answer a box in a later run.
    void runHistory(std::vector<Step> script, History::CustomerChooser chooser = {})
    {
        run(std::move(script), [&](tyxFrame& main) {
            History history;
            history.setCustomerChooser(chooser);
            history.showModal(&main);
            result = history.getResult();
        });
        EXPECT_EQ(native::pendingModalAnswers(), 0);
        native::clearModalAnswers();
    }
    void useGateway()
    {
        installedPaymentGateway()->SetPaymentGateway(u"Authorize.Net");
        installedPaymentGateway()->setCredentials(login, u"k");
    }
    // Unique to the test, so its own requests to the service can be picked out by their x_login
    // value.
    tyxString login;
    // Starts at a value that no test expects: Close gives 0 and Enter gives 1.
    int result = -1;
};

TEST_F(PaymentHistoryDialog, CustomerAndDateFiltersCombineAndClear)
{
    // The order of these calls is the order of change, so the list shows them from the last to the
    // first: 40, 30, 10 once the 20 is made inactive.
    store(u"C1", u"20261201", 10);
    store(u"C2", u"20261210", 30);
    store(u"C1", u"20261215", 20);
    store(u"C2", u"20261220", 40);
    exec("UPDATE OrderPayment SET isactive = 'N' WHERE PaymentAmount = 20"); // an inactive row never shows
    int asked = 0;
    // The chooser reads this by reference, so a step in the script can change what the next press
    // of the button picks.
    tyxString answer = u"no-such-customer";
    auto chooser = [&](tyxComponent* owner, tyxString& id) {
        ++asked;
        EXPECT_NE(owner, nullptr);
        id = answer;
        // Reports a pick even for the unknown key, so it is left to the dialog to find that there
        // is no such customer.
        return true;
    };
    // The step keeps bare pointers to these texts. The formatted dates passed below are
    // temporaries, but they live until the whole runHistory() call ends and so outlast the step.
    auto labels = [](const char* customer, const char* from, const char* to, bool clearEnabled) {
        return with<History>([=](History& d) {
            EXPECT_EQ(d.getCustomerLabel().getText().toUtf8(), customer);
            EXPECT_EQ(d.getFromDateLabel().getText().toUtf8(), from);
            EXPECT_EQ(d.getToDateLabel().getText().toUtf8(), to);
            EXPECT_EQ(d.getClearFiltersButton().isEnabled() != 0, clearEnabled);
        });
    };
    // Both filters have to apply at once for the 30 alone to remain: C2's 40 falls on the 20th,
    // outside the range, and the 10 belongs to C1.
    auto pickRange = with<tyxGetDateRangeDialog>([](tyxGetDateRangeDialog& d) {
        d.getStartCalendar().setSelectedDate(2026, 12, 5);
        d.getEndCalendar().setSelectedDate(2026, 12, 15);
    });
    auto clickOk = [](tyxWindow& w, native::WindowHandle h) {
        auto* dialog = dynamic_cast<tyxGetDateRangeDialog*>(&w);
        ASSERT_NE(dialog, nullptr) << "the date range was not asked";
        clickAt(h, dialog->getOkButton().getBounds());
    };
    const std::string all = "40 20261220,30 20261210,10 20261201"; // newest change first
    runHistory({expectRows(all), labels("", "", "", false),
                // An unknown customer changes nothing.
                press([](History& d) -> const tyxButton& { return d.getFilterByCustomerButton(); }), expectRows(all),
                labels("", "", "", false), with<History>([&](History&) { answer = u"C2"; }),
                press([](History& d) -> const tyxButton& { return d.getFilterByCustomerButton(); }),
                expectRows("40 20261220,30 20261210"), labels("Bob Ray", "", "", true), snapshot("payment-history"),
                press([](History& d) -> const tyxButton& { return d.getFilterByDateButton(); }), pickRange, clickOk,
                expectRows("30 20261210"),
                labels("Bob Ray", formatDateForDisplay(u"20261205").toUtf8().c_str(),
                       formatDateForDisplay(u"20261215").toUtf8().c_str(), true),
                with<History>([](History& d) {
                    EXPECT_EQ(d.getCustomerFilter().toUtf8(), "C2");
                    EXPECT_EQ(d.getFromDateFilter().toUtf8(), "20261205");
                    EXPECT_EQ(d.getToDateFilter().toUtf8(), "20261215");
                }),
                press([](History& d) -> const tyxButton& { return d.getClearFiltersButton(); }), expectRows(all),
                labels("", "", "", false),
                press([](History& d) -> const tyxButton& { return d.getCloseButton(); })},
               chooser);
    // Once for the unknown key and once for C2.
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(result, 0);
    // The part after << is evaluated just on failure, so front() isn't called on an empty list.
    EXPECT_TRUE(shown.empty()) << shown.front();
}

TEST_F(PaymentHistoryDialog, CashLayawayAndRefusedDeletes)
{
    // A grid with rows always has one selected: only an empty one has none.
    runHistory({pressDelete(), pressKey(native::vk::escape)});
    EXPECT_EQ(shown, (std::vector<std::string>{": No payment is currently selected"}));
    // Emptied because the check after the next run expects no messages.
    shown.clear();
    const tyxString cash = store(u"C1", u"20261201", 30);
    const tyxString layaway = store(u"C1", u"20261202", 5, u"Cash", u"", u"L1");
    const tyxString card = store(u"C1", u"20261203", 4, u"CreditCard"); // entered with "Save"
    EXPECT_EQ(state(), "61|34|3");
    std::vector<std::string> states;
    // Reads the database when the step runs, so an entry shows the effect of the steps placed
    // before it.
    auto keep = [&] { return with<History>([&](History&) { states.push_back(state()); }); };
    runHistory({keep(), selectAndDelete(cash, AnswerNo), keep(), selectAndDelete(cash, AnswerYes),
                keep(), expectRows("4 20261203,5 20261202"), selectAndDelete(layaway, AnswerYes), keep(),
                // Without a gateway the card payment stays and the dispatch says why.
                selectAndDelete(card, AnswerYes), keep(), expectRows("4 20261203"), pressKey(native::vk::escape)});
    // Answering No changes nothing. Deleting the cash 30 returns it to the balance and takes it
    // off the order, 91|4|2. Deleting the layaway 5 raises the balance to 96 and leaves the order
    // at 4. The card payment's delete is refused, so the last two entries are equal.
    EXPECT_EQ(states, (std::vector<std::string>{"61|34|3", "61|34|3", "91|4|2", "96|4|1", "96|4|1"}));
    EXPECT_TRUE(shown.empty()) << shown.front();
    // This message is recorded in boxes while shown stays empty, so the two lists have to be
    // checked separately.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Payment Gateway not currently set");
}

TEST_F(PaymentHistoryDialog, AVoidDeclinedByTheServiceKeepsTheCardPayment)
{
    ASSERT_NO_FATAL_FAILURE(requireStandIn());
    useGateway();
    tyxString code, id;
    // Fills id with a transaction key the service has really issued, which the void of the
    // approved payment refers to later.
    ASSERT_EQ(installedPaymentGateway()->authorizeOnly(code, id, u"20.000000", u"4111111111111111", u"1230", u"", u"",
                                                       u"", u"", u"", u""),
              1);
    const tyxString approved = store(u"C1", u"20261201", 20, u"CreditCard", u"O1", u"", u"AUTH_ONLY", id);
    const tyxString unknown = store(u"C1", u"20261202", 10, u"CreditCard", u"O1", u"", u"AUTH_ONLY", u"T-never-issued");
    std::vector<std::string> states;
    auto keep = [&] { return with<History>([&](History&) { states.push_back(state()); }); };
    runHistory({selectAndDelete(unknown, AnswerYes), keep(), selectAndDelete(approved, AnswerYes), keep(),
                expectRows("10 20261202"), pressKey(native::vk::returnKey)});
    // 100 less 20 and 10 is 70. The declined void leaves 70|30|2 in place; the accepted one takes
    // the 20 away, giving 90|10|1.
    EXPECT_EQ(states, (std::vector<std::string>{"70|30|2", "90|10|1"}));
    EXPECT_EQ(shown, (std::vector<std::string>{"Payment Processing Error: A valid referenced transaction ID is required."}));
    const auto sent = requestsHolding("x_login=" + login.toUtf8());
    // One authorization and two voids. The approved payment is deleted last, so its void is the
    // last request.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_NE(sent.back().body.find("&x_type=VOID&x_trans_id=" + id.toUtf8()), std::string::npos);
    EXPECT_EQ(result, 1) << "Enter accepts";
}

// A shop of 1,000 customers in a database made whole, each with one payment, the newest
// change first from customer 1000 down to customer 1; then a payment of a key no customer
// has and one of a customer added after the list was loaded.
class PaymentHistoryNames : public SalesFixture {
protected:
    void SetUp() override
    {
        SalesFixture::SetUp();
        if (HasFatalFailure())
            return;
        openShopDatabase();
        ASSERT_TRUE(createAllTables(database.get()));
        // One transaction for the whole load, as SQLite would otherwise commit every insert by
        // itself.
        exec("BEGIN");
        for (int c = 1; c <= customers; ++c) {
            // Padding to four digits makes text order equal to number order in the change times:
            // customer 7 gets 20261201000700000, which sorts before 20261201001000000 of customer
            // 10.
            const std::string n = number(c);
            exec("INSERT INTO Customer(tyxuid, isactive, Name, updatedatetime) VALUES('C" + n + "', 'Y', 'Customer " +
                 n + "', '20261201" + n + "00000')");
            exec("INSERT INTO OrderPayment(tyxuid, isactive, CustomerID, PaymentAmount, PaymentDate, "
                 "PaymentMethodName, updatedatetime) VALUES('P" + n + "', 'Y', 'C" + n + "', " + std::to_string(c) +
                 ", '20261201', 'Cash', '20261201" + n + "00000')");
        }
        // Both were changed a day before the others, PL just after PX, so the list ends with
        // C0001, C2000, C9999.
        exec("INSERT INTO OrderPayment(tyxuid, isactive, CustomerID, PaymentAmount, PaymentDate, PaymentMethodName, "
             "updatedatetime) VALUES('PX', 'Y', 'C9999', 1, '20261130', 'Cash', '20261130000000000'), "
             "('PL', 'Y', 'C2000', 1, '20261130', 'Cash', '20261130000000001')");
        exec("COMMIT");
    }
    void exec(const std::string& sql)
    {
        char* message = nullptr;
        ASSERT_EQ(sqlite3_exec(raw(), sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
            << sql << ": " << (message ? message : "");
    }
    static std::string number(int c)
    {
        char text[8];
        std::snprintf(text, sizeof text, "%04d", c);
        return text;
    }

    static constexpr int customers = 1000;
};

// The customer column of each page painted onto a printout, read back as a reader sees it.
TEST_F(PaymentHistoryNames, EveryPageShowsTheCustomersNames)
{
    App_PaymentHistoryDialog history;
    // Loads the list without opening a window; the grid is painted straight onto the printer.
    history.loadGrid();
    tyxGridDatabase& grid = history.getGrid();
    ASSERT_EQ(grid.getRowCount(), customers + 2);

    tyxPrinter printer;
    ASSERT_TRUE(printer.open(u"PDF"));
    ASSERT_TRUE(printer.startDocument());
    std::vector<std::vector<std::string>> pageKeys; // the customer keys of each painted page
    auto paintPage = [&] {
        ASSERT_TRUE(printer.startPage());
        printer.setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
        const tyxRect area(300, 300, 4400, 2800);
        // The grid takes the size of the area it is painted into, so its paging fits the printed
        // page.
        grid.setSize(area.width, area.height);
        grid.paint(&printer, area);
        ASSERT_TRUE(printer.endPage());
        std::vector<std::string>& keys = pageKeys.emplace_back();
        // Asked after painting, so the range is that of the page just painted. The last row is
        // included.
        for (std::int64_t row = grid.getFirstVisibleRow(); row <= grid.getLastShownRow(); ++row) {
            tyxString key;
            grid.getCellText(row, u"CustomerID", key);
            keys.push_back(key.toUtf8());
        }
    };
    auto press = [&](const tyxRect& area) {
        MouseEvent event;
        event.x = area.x + area.width / 2;
        event.y = area.y + area.height / 2;
        event.clickCount = 1;
        grid.mousePressed(event);
    };
    paintPage();
    // Customer 2000 joins after the list was loaded and before its row is shown.
    exec("INSERT INTO Customer(tyxuid, isactive, Name) VALUES('C2000', 'Y', 'Late Customer')");
    // The late customer's row is first painted on this page, so its name can't stem from the time
    // of the load.
    press(grid.getLastPageArea());
    paintPage();
    press(grid.getPrevPageArea());
    paintPage();
    ASSERT_TRUE(printer.endDocument());
    const std::string pdf = printer.getOutputFile().toUtf8();
    ASSERT_EQ(pdfReader::pageCount(pdf), 3);

    // Keeps the loop below from passing on a page with hardly any rows to check.
    ASSERT_GE(pageKeys[0].size(), 10u);
    EXPECT_EQ(pageKeys[0].front(), "C1000");
    EXPECT_EQ(pageKeys[1].back(), "C9999");
    for (std::size_t page = 0; page < pageKeys.size(); ++page) {
        // The PDF's pages count from 1, pageKeys from 0.
        const std::string text = pdfReader::pageText(pdf, static_cast<int>(page) + 1);
        for (const std::string& key : pageKeys[page]) {
            SCOPED_TRACE("page " + std::to_string(page + 1) + ", " + key);
            if (key == "C9999") {
                EXPECT_NE(text.find("C9999"), std::string::npos) << "a key no customer has shows as itself";
            } else if (key == "C2000") {
                EXPECT_NE(text.find("Late Customer"), std::string::npos);
            } else {
                // The row of C0007 has to read Customer 0007, and its bare key may not appear
                // anywhere on the page.
                EXPECT_NE(text.find("Customer " + key.substr(1)), std::string::npos);
                EXPECT_EQ(text.find(key), std::string::npos) << "a key where its name belongs";
            }
        }
    }
    EXPECT_EQ(pageKeys[1][pageKeys[1].size() - 3], "C0001");
    EXPECT_TRUE(boxes.empty()) << boxes.front().text;
}

} // namespace


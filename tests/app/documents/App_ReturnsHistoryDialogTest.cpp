/*
 * Drives the returns history dialog with scripted clicks against a test database and compares its
 * rows, labels, message boxes and the stored figures with expected values. A test seeds rows
 * through SQL or the record classes, builds a list of steps and hands it to runHistory, which
 * opens the dialog modally while the steps act on it and on the dialogs it opens. Steps run later
 * than the code that builds them, so helpers capture their arguments by copy. Confirmations are
 * answered from a queue, so an answer must be pushed before the press that asks.
 */
#include "DocumentsFixture.h"

#include "app/documents/App_ReturnsHistoryDialog.h"
#include "app/records/OrderDetailRecord.h"
#include "app/records/OrderRecord.h"
#include "app/records/RefundRecord.h"
#include "app/sales/InventoryRebuild.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/MessageHook.h"
#include "framework/widgets/tyxGetDateRangeDialog.h"

#include <string>
#include <vector>

namespace {

using History = App_ReturnsHistoryDialog;

// Customers Ann Lee (C1) and Bob Ray (C2), products Garden hose (P1, 100 on hand) and Rake
// (P2), and a clerk E5 whose rights let him edit products but not refunds.
class ReturnsHistoryTest : public DocumentsFixture {
protected:
    void SetUp() override
    {
        DocumentsFixture::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so without this check the
        // inserts below would still run on a fixture that is not ready.
        if (HasFatalFailure())
            return;
        exec("INSERT INTO Customer (tyxuid, isactive, Name, Balance) VALUES ('C1', 'Y', 'Ann Lee', 0), "
             "('C2', 'Y', 'Bob Ray', 0)");
        exec("INSERT INTO Product (tyxuid, isactive, Name, Price, InitialInventory, CurrentInventory, IsSerialized, "
             "IsRentalProduct) VALUES ('P1', 'Y', 'Garden hose', 10, 100, 100, 'N', 'N'), "
             "('P2', 'Y', 'Rake', 15, 0, 0, 'N', 'N')");
        exec("INSERT INTO EmployeePermissions (tyxuid, isactive, EmployeeID, EditProducts, EditRefunds) "
             "VALUES ('EP5', 'Y', 'E5', 1, 0)");
    }
    void TearDown() override
    {
        // The login is held by the application object and not by this fixture, so the user a
        // script switched to is cleared here before the base is torn down.
        theApplication().setCurrentUser(u"", u"", u"");
        DocumentsFixture::TearDown();
    }

    // A stored return row as the screens write it, changed at stamp.
    void returned(const std::string& key, const std::string& customer, const std::string& product,
                  const std::string& price, const std::string& quantity, const std::string& item,
                  const std::string& date, const std::string& stamp, const std::string& active = "Y")
    {
        // Price and quantity go in as bare numbers and the rest between quotes as they are, so a
        // text argument must not contain an apostrophe. The statement touches only the Returns
        // table, which is enough for a test that just lists rows.
        exec("INSERT INTO Returns (tyxuid, isactive, CustomerID, ProductID, UnitPrice, Quantity, InvoiceItemID, "
             "lastupdatedate, updatedatetime) VALUES ('" + key + "', '" + active + "', '" + customer + "', '" +
             product + "', " + price + ", " + quantity + ", '" + item + "', '" + date + "', '" + stamp + "')");
    }

    // Ann Lee's order of five garden hoses at 10.00 + 5 %, two of them returned in batch B1;
    // line is the order line.
    static void twoHosesReturned(tyxString& line)
    {
        OrderRecord order;
        order.CustomerID = u"C1";
        // Five hoses at 10.00 make 50.00, and the 5 % brings Ann's balance to 52.50, while the
        // stock of P1 falls from 100 to 95.
        order.addLine(u"P1", u"HOSE", u"", u"", u"", u"Garden hose", 5, 10, u"", u"", 0, 0, 0, 5, 0, 0, 0, u"1", u"");
        tyxString error;
        // ASSERT macros need a function that returns void, so the line key leaves through the
        // parameter. A failure here ends only this helper, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(order.save({}, {}, 1, 1, error), 1) << utf8(error);
        line = order.lines[0].tyxuid;
        // Two hoses at 10.50 with tax take 21.00 off the balance, 52.50 - 21.00 = 31.50, and put
        // the stock back up from 95 to 97.
        ASSERT_EQ(OrderDetailRecord::addReturnedQuantity(line, u"B1", 2, error), 1) << utf8(error);
    }

    // The dialog exists only inside the callback, so its result is copied to the fixture before it
    // is destroyed. The script must end with a press that closes the dialog, because showModal
    // returns only then.
    void runHistory(std::vector<Step> script)
    {
        run(std::move(script), [&](tyxFrame& main) {
            History dialog;
            dialog.showModal(&main);
            accepted = dialog.accepted;
        });
        // An answer left in the queue means a question the script counted on was never asked. The
        // queue is emptied afterwards so that a leftover cannot answer a box of a later test.
        EXPECT_EQ(native::pendingModalAnswers(), 0);
        native::clearModalAnswers();
    }
    // The button is named by its getter and looked up when the step runs, since no dialog exists
    // yet while the script is being built.
    static Step press(const tyxButton& (History::*button)() const)
    {
        return click<History>([button](History& d) -> const tyxButton& { return (d.*button)(); });
    }
    // The listed rows as "date|customer|product|price|quantity|item", the names as the
    // look-up columns show them.
    static std::vector<std::string> listed(History& d)
    {
        // Cells are read by column name, so the result does not depend on column order. The price
        // is brought to two decimals and the quantity to a whole number, so a stored 10 and 1 read
        // as 10.00 and 1 whatever form the database gives them.
        tyxGridDatabase& grid = d.getGrid();
        std::vector<std::string> all;
        for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
            tyxString date, customer, product, price, quantity, item, customerName, productName;
            grid.getCellText(row, u"lastupdatedate", date);
            grid.getCellText(row, u"CustomerID", customer);
            grid.getCellText(row, u"ProductID", product);
            grid.getCellText(row, u"UnitPrice", price);
            grid.getCellText(row, u"Quantity", quantity);
            grid.getCellText(row, u"InvoiceItemID", item);
            // The cells hold keys; the grid's own look-up turns them into names, for example C1
            // into Ann Lee and 99999999 into Walk-in Customer.
            grid.lookupText(u"CustomerID", customer, customerName);
            grid.lookupText(u"ProductID", product, productName);
            all.push_back(utf8(date) + "|" + utf8(customerName) + "|" + utf8(productName) + "|" +
                          utf8(tyxString::fromDouble(price.toDouble(), 2)) + "|" +
                          std::to_string(static_cast<int>(quantity.toDouble())) + "|" + utf8(item));
        }
        return all;
    }
    static Step listIs(std::vector<std::string> expected)
    {
        // The comparison covers order as well as content, so it also checks the sorting. An empty
        // list stands for a grid without rows.
        return with<History>([expected](History& d) { EXPECT_EQ(listed(d), expected); });
    }
    static Step labelsAre(std::string customer, std::string from, std::string to, bool clearEnabled)
    {
        return with<History>([=](History& d) {
            EXPECT_EQ(utf8(d.getCustomerLabel().getText()), customer);
            EXPECT_EQ(utf8(d.getFromDateLabel().getText()), from);
            EXPECT_EQ(utf8(d.getToDateLabel().getText()), to);
            // Clear Filters must be enabled exactly when a filter is set, so its state is checked
            // together with the three labels that show the filters.
            EXPECT_EQ(d.getClearFiltersButton().isEnabled() != 0, clearEnabled);
        });
    }
    static std::vector<Step> pickRange(int year, int month, int firstDay, int lastDay)
    {
        // Both days share one month and year. The first press opens the range dialog, so the next
        // two steps act on that dialog and not on the history; its OK hands the range back.
        return {press(&History::getFilterByDateButton),
                with<tyxGetDateRangeDialog>([=](tyxGetDateRangeDialog& d) {
                    d.getStartCalendar().setSelectedDate(year, month, firstDay);
                    d.getEndCalendar().setSelectedDate(year, month, lastDay);
                }),
                click<tyxGetDateRangeDialog>(
                    [](tyxGetDateRangeDialog& d) -> const tyxButton& { return d.getOkButton(); })};
    }
    static std::vector<Step> pickCustomer(const char16_t* name)
    {
        return {press(&History::getFilterByCustomerButton), pickInFinder("Customer Selection", name)};
    }
    static Step selectRow(std::int64_t row)
    {
        // Rows count from 0, and a row that cannot be selected fails here instead of later at the
        // button that needs it.
        return with<History>([row](History& d) { EXPECT_TRUE(d.getGrid().setSelectedRow(row)); });
    }
    static Step answer(int code)
    {
        // The answer is pushed when the step runs, not when the script is built, so it sits just
        // ahead of the press that will use it and a No and a Yes in one script stay in order.
        return [code](tyxWindow&, native::WindowHandle) { native::pushModalAnswer({code, ""}); };
    }
    static Step loginAs(const char16_t* employee, const char16_t* user)
    {
        return [employee, user](tyxWindow&, native::WindowHandle) {
            // Switches the user while the dialog stays open, which shows that the right is checked
            // at the press and not just when the dialog opens.
            theApplication().setCurrentUser(employee, user, u"");
        };
    }
    static std::vector<Step> join(std::vector<std::vector<Step>> parts)
    {
        std::vector<Step> all;
        // The parts are the function's own copies, so their steps can be moved out; their order is
        // the order in which the script runs.
        for (std::vector<Step>& part : parts)
            for (Step& step : part)
                all.push_back(std::move(step));
        return all;
    }

    // Starts at -1 so that a dialog that never ran cannot be mistaken for one closed with 0.
    int accepted = -1;
};

TEST_F(ReturnsHistoryTest, FiltersByCustomerAndDatesNewestFirst)
{
    // The rows are chosen around the December filter: R1 lies a day before it, R2 and R4 on its
    // two end days, R6 a day after. R5 is inactive and must not show up under any filter, and R6
    // carries the walk-in customer's key, which has no row in the seeded customers.
    returned("R1", "C1", "P1", "10", "1", "", "20261130", "20261130090000000");
    returned("R2", "C1", "P1", "10", "2", "LINE7", "20261201", "20261201090000000");
    returned("R3", "C2", "P2", "15", "1", "", "20261215", "20261215090000000");
    returned("R4", "C1", "P2", "15", "3", "", "20261231", "20261231090000000");
    returned("R5", "C1", "P1", "10", "4", "", "20261220", "20261220090000000", "N");
    returned("R6", "99999999", "P2", "15", "1", "", "20270101", "20270101090000000");
    // The expected label texts come from the same formatting function as the display, so the test
    // does not tie itself to one date format.
    const std::string from = utf8(formatDateForDisplay(u"20261201"));
    const std::string to = utf8(formatDateForDisplay(u"20261231"));
    runHistory(join({{with<History>([](History& d) {
                          EXPECT_EQ(utf8(d.getTitle()), "Returns History");
                          // The headings show before any filter.
                          EXPECT_EQ(utf8(d.getGrid().getCaption()), "Returns History");
                          EXPECT_EQ(d.getGrid().getVisibleColumnCount(), 6);
                          EXPECT_EQ(utf8(d.getGrid().getColumn(0)->caption), "Return Date");
                          EXPECT_EQ(utf8(d.getForm().captionOf(&d.getCustomerLabel())->getText()), "Customer:");
                          EXPECT_EQ(utf8(d.getDeleteButton().getText()), "Delete Return");
                          // The list spans the form between the filters and the buttons.
                          EXPECT_GT(d.getGrid().getBounds().width, 1200);
                          EXPECT_GT(d.getGrid().getBounds().y, d.getFilterByDateButton().getBounds().y);
                          EXPECT_LT(d.getGrid().getBounds().y + d.getGrid().getBounds().height,
                                    d.getDeleteButton().getBounds().y);
                      }),
                      // Empty until a filter is set; no row to delete.
                      listIs({}), labelsAre("", "", "", false), press(&History::getDeleteButton)},
                     pickCustomer(u"Ann Lee"),
                     {listIs({"20261231|Ann Lee|Rake|15.00|3|", "20261201|Ann Lee|Garden hose|10.00|2|LINE7",
                              "20261130|Ann Lee|Garden hose|10.00|1|"}),
                      labelsAre("Ann Lee", "", "", true), with<History>([](History& d) {
                          // Checked a second time because the list has now been filled by a query,
                          // and the caption, the columns and their headings have to survive that.
                          EXPECT_EQ(utf8(d.getGrid().getCaption()), "Returns History");
                          EXPECT_EQ(d.getGrid().getVisibleColumnCount(), 6);
                          EXPECT_EQ(utf8(d.getGrid().getColumn(3)->caption), "Unit<br>Price");
                      })},
                     // Both end days of the month count; the customer stays.
                     pickRange(2026, 12, 1, 31),
                     {listIs({"20261231|Ann Lee|Rake|15.00|3|", "20261201|Ann Lee|Garden hose|10.00|2|LINE7"}),
                      labelsAre("Ann Lee", from, to, true), snapshot("returns-history")},
                     // A second customer replaces the first and keeps the dates.
                     pickCustomer(u"Bob Ray"),
                     {listIs({"20261215|Bob Ray|Rake|15.00|1|"}), labelsAre("Bob Ray", from, to, true),
                      press(&History::getClearFiltersButton),
                      listIs({"20270101|Walk-in Customer|Rake|15.00|1|", "20261231|Ann Lee|Rake|15.00|3|",
                              "20261215|Bob Ray|Rake|15.00|1|", "20261201|Ann Lee|Garden hose|10.00|2|LINE7",
                              "20261130|Ann Lee|Garden hose|10.00|1|"}),
                      labelsAre("", "", "", false), with<History>([](History& d) {
                          // Clearing resets the filter values behind the labels too. The list then
                          // holds the five active returns, unlike the freshly opened dialog, which
                          // stays empty until something is filtered.
                          EXPECT_TRUE(d.getCustomerFilter().isEmpty());
                          EXPECT_TRUE(d.getFromDate().isEmpty());
                      }),
                      press(&History::getCloseButton)}}));
    // A box is recorded as its title, a colon and its text, so a box without a title starts with
    // the colon. This one comes from pressing Delete on the empty list.
    EXPECT_EQ(shown, (std::vector<std::string>{": No return is currently selected"}));
    EXPECT_EQ(accepted, 0);
}

// Deleting a return takes back what saving it did, for a user who may edit refunds only.
TEST_F(ReturnsHistoryTest, DeleteReturnNeedsTheRightAndTakesEverythingBack)
{
    theApplication().setCurrentUser(u"E1", u"clerk", u"");
    tyxString line;
    ASSERT_NO_FATAL_FAILURE(twoHosesReturned(line));
    // Reads balance, stock, returned quantity and number of returns in one string. The OrderDetail
    // part has no condition and relies on the test having stored a single order line.
    auto state = [&] {
        return single("SELECT (SELECT Balance FROM Customer WHERE tyxuid = 'C1'), (SELECT CurrentInventory FROM "
                      "Product WHERE tyxuid = 'P1'), (SELECT COALESCE(ReturnedQuantity, 0) FROM OrderDetail), "
                      "(SELECT COUNT(*) FROM Returns)");
    };
    const std::string returnedState = state();
    const std::string todayText = utf8(todayYYYYMMDD());
    EXPECT_EQ(returnedState, "31.5|97|2|1");
    std::vector<std::string> states;
    // The step ignores the dialog and only records the stored figures at that point of the script,
    // so the three delete attempts can be compared afterwards.
    auto keep = [&] { return with<History>([&](History&) { states.push_back(state()); }); };
    runHistory(join({pickCustomer(u"Ann Lee"),
                     {listIs({todayText + "|Ann Lee|Garden hose|10.00|2|" + utf8(line)}), selectRow(0),
                      // A clerk who may edit products but not refunds is refused.
                      loginAs(u"E5", u"clerk"), press(&History::getDeleteButton), keep(),
                      loginAs(u"0", u"ADMIN"), answer(AnswerNo), press(&History::getDeleteButton), keep(),
                      answer(AnswerYes), press(&History::getDeleteButton), keep(), listIs({}),
                      press(&History::getCloseButton)}}));
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "Unauthorized: You do not have the proper permissions to access this feature"}));
    // The refused press and the one answered No leave the figures alone. The one answered Yes adds
    // the 21.00 back, 31.50 + 21.00 = 52.50, takes the two hoses off the shelf again, 97 - 2 = 95,
    // and clears the returned quantity and the row.
    EXPECT_EQ(states, (std::vector<std::string>{returnedState, returnedState, "52.5|95|0|0"}));
    // The count the moves left is the one the stored rows give.
    EXPECT_EQ(rebuildProductInventory(u"P1"), 1);
    EXPECT_EQ(single("SELECT CurrentInventory FROM Product WHERE tyxuid = 'P1'"), "95");
}

// A return paid back in money is kept while its refund stands, and the box names the refund.
TEST_F(ReturnsHistoryTest, DeleteReturnKeepsAReturnWhoseRefundStands)
{
    theApplication().setCurrentUser(u"0", u"ADMIN", u"");
    tyxString line;
    ASSERT_NO_FATAL_FAILURE(twoHosesReturned(line));
    tyxString error;
    RefundRecord refund;
    refund.CustomerID = u"C1";
    refund.ReturnsBatchID = u"B1";
    refund.PaymentType = u"Cash";
    // The full worth of the return, two hoses at 10.00 plus 5 %.
    refund.RefundAmount = 21;
    ASSERT_EQ(refund.save(error), 1) << utf8(error);
    const std::string state = "SELECT (SELECT Balance FROM Customer WHERE tyxuid = 'C1'), (SELECT CurrentInventory "
                              "FROM Product WHERE tyxuid = 'P1'), (SELECT COUNT(*) FROM Returns), (SELECT COUNT(*) "
                              "FROM Refund)";
    // Taken after the refund is saved, so the comparison at the end shows that the refused delete
    // changed neither the return nor the refund, balance or stock.
    const std::string refunded = single(state);
    runHistory(join({pickCustomer(u"Ann Lee"),
                     {selectRow(0), answer(AnswerYes), press(&History::getDeleteButton),
                      listIs({utf8(todayYYYYMMDD()) + "|Ann Lee|Garden hose|10.00|2|" + utf8(line)}),
                      press(&History::getCloseButton)}}));
    // The queued Yes is used up before this box appears: the user is asked first and refused
    // afterwards, so a script without that answer would not reach the refusal.
    EXPECT_EQ(shown, (std::vector<std::string>{"Delete Return: The return was paid back by refund " +
                                               utf8(refund.getNativeId()) +
                                               " of 21.00: delete the refund before the return"}));
    EXPECT_EQ(single(state), refunded);
}

} // namespace

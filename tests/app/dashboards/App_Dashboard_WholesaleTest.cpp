// The wholesale edition's home over a real shop database, in a headless frame of 1280 x 800:
// the account summary and its drill-down, the customer's unshipped order lines and a
// payment taken on account.
#include "DashboardDialogScript.h"

#include "app/dashboards/App_Dashboard_Wholesale.h"
#include "app/dashboards/QueryViewerDialog.h"
#include "app/records/EmployeeRecord.h"
#include "app/records/PaymentMethodRecord.h"
#include "app/sales/App_PaymentDialog.h"
#include "app/search/CustomerSearchDialog.h"
#include "framework/core/DateTimeText.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Payment = App_PaymentDialog;

// Runs the wholesale home in a headless frame against a real shop database and compares its grids
// with rows the tests insert themselves. A customer is chosen through the scripted search, which
// fills the summary and the unshipped lines; the helpers then turn grid rows or table rows into
// short texts for comparison. Clicks need bounds from a paint, and dialogs they open are handled
// by the steps given to run. The dashboard belongs to the fixture and the frame only shows it, so
// the frame has to go first.
class WholesaleDashboard : public DashboardDialogScript {
protected:
    // A fatal failure in the base set-up returns only from that function. The check stops the
    // dashboard from being built on a shop that is not there.
    void SetUp() override
    {
        DashboardDialogScript::SetUp();
        if (HasFatalFailure())
            return;
        wholesale = std::make_unique<App_Dashboard_Wholesale>();
        host = showInHeadlessFrame(wholesale.get(), 1280, 800);
    }
    // Takes things down in the reverse order of the set-up: the frame was given a plain pointer to
    // the dashboard, and the dashboard works on the database the base class holds. Both resets do
    // nothing on empty pointers, so this also works after a set-up that stopped early.
    void TearDown() override
    {
        host.reset();
        wholesale.reset();
        DashboardDialogScript::TearDown();
    }

    // A missing id is reported here and gives an empty rectangle; press then stops at its width
    // check instead of clicking at the origin.
    tyxRect buttonBounds(const char16_t* actionName) const
    {
        for (const ButtonGridItem& item : wholesale->getButtonGrid().getButtons())
            if (item.id.equalsIgnoreCase(actionName))
                return item.bounds;
        ADD_FAILURE() << "no button " << tyxString(actionName).toUtf8();
        return tyxRect();
    }
    // Clicks the command button while the script acts on the dialogs it opens.
    void press(const char16_t* actionName, std::vector<Step> script = {})
    {
        const tyxRect bounds = buttonBounds(actionName);
        ASSERT_GT(bounds.width, 0) << "the button grid was painted";
        // The bounds are captured by value because the click happens inside run, after the lookup.
        run(std::move(script), [this, bounds](tyxFrame&) { DashboardFixture::clickAt(bounds); });
    }
    // "Select Customer" with that row picked in the search.
    void choose(const tyxString& key)
    {
        // The search must offer New but no walk-in customer here. The display text stays empty, so
        // the name that the first test sees in the name field has to come from the customer's
        // record.
        press(u"SelectCustomer", {with<CustomerSearchDialog>([key](CustomerSearchDialog& search) {
                  EXPECT_EQ(search.showsNew(), 1);
                  EXPECT_EQ(search.showsWalkIn(), 0);
                  search.finishWithSelection(1, key, u"");
              })});
    }

    // The summary as "Type|Total" per row.
    std::vector<std::string> summary() const
    {
        std::vector<std::string> out;
        tyxGridMemory& grid = wholesale->getSummaryGrid();
        for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
            // Declared inside the loop, so a cell that yields no text stays empty and does not
            // repeat the row before. The separator row thus comes out as "|".
            tyxString type, total;
            grid.getCellText(row, u"Type", type);
            grid.getCellText(row, u"Total", total);
            out.push_back(type.toUtf8() + "|" + total.toUtf8());
        }
        return out;
    }
    // The unshipped lines as "Name|Remaining" per row, in the grid's order.
    std::vector<std::string> unshipped() const
    {
        std::vector<std::string> out;
        tyxGridDatabase& grid = wholesale->getUnshippedGrid();
        for (std::int64_t row = 0; row < grid.getRowCount(); ++row)
            out.push_back(line(row));
        return out;
    }
    // Stands apart from unshipped so that the paging test can read single rows in an order of its
    // own.
    std::string line(std::int64_t row) const
    {
        tyxString name, remaining;
        wholesale->getUnshippedGrid().getCellText(row, u"Name", name);
        wholesale->getUnshippedGrid().getCellText(row, u"Remaining", remaining);
        return name.toUtf8() + "|" + remaining.toUtf8();
    }

    // A customer whose account sums are sales 500, returns 50, payments 300, refunds 10.
    tyxString customerWithSums()
    {
        const tyxString key = addCustomer(u"Wade", u"Sims", u"12 Dock Rd", u"Portland, OR", u"555-0101");
        // The four inserts give a balance of 500 - 50 - 300 + 10 = 160. Their keys are fixed, and
        // two are used elsewhere: addLines files its lines under order H1, and payments() leaves
        // Y1 out.
        const std::string k = key.toUtf8();
        exec("INSERT INTO OrderHeader (tyxuid, CustomerID, OrderStatus, OrderTotal) VALUES ('H1', '" + k +
             "', 'Settled', 500)");
        exec("INSERT INTO Returns (tyxuid, CustomerID, ProductID, Quantity, UnitPrice, DiscountRate, Tax1Rate, "
             "Tax2Rate, Tax3Rate, isactive) VALUES ('R1', '" + k + "', 'P', 1, 50, 0, 0, 0, 0, 'Y')");
        exec("INSERT INTO OrderPayment (tyxuid, OrderID, CustomerID, PaymentAmount, PaymentDate, PaymentMethodName) "
             "VALUES ('Y1', 'H1', '" + k + "', 300, '20260105', 'Cash')");
        exec("INSERT INTO Refund (tyxuid, CustomerID, RefundAmount, RefundDate, Note) VALUES ('F1', '" + k +
             "', 10, '20260106', 'damaged crate')");
        return key;
    }
    // Order lines of a customer: name, ordered and shipped quantities as SQL literals, and
    // the update stamp that orders them.
    struct Line {
        const char* name;
        const char* ordered;
        const char* shipped;
        const char* stamp;
    };
    // The quantities go into the statement without added quotes, so "10" is stored from a number
    // and "'10.00'" from a text. The name and the stamp are quoted here.
    void addLines(const tyxString& customer, const std::vector<Line>& lines)
    {
        // Static, so the keys go on counting across calls and no two lines from this helper share
        // one.
        static int next = 0;
        for (const Line& l : lines)
            exec("INSERT INTO OrderDetail (tyxuid, OrderID, CustomerID, ProductID, Name, OrderQuantity, "
                 "ShippedQuantity, updatedatetime, isactive) VALUES ('L" + std::to_string(++next) + "', 'H1', '" +
                 customer.toUtf8() + "', 'P', '" + l.name + "', " + l.ordered + ", " + l.shipped + ", '" + l.stamp +
                 "', 'Y')");
    }

    // The place of a summary row's "Show Detail" cell in the latest paint.
    tyxRect detailCell(std::int64_t row) const
    {
        // Painted areas carry the row and column they show, so the cell is found by matching both.
        // A row outside the latest paint has no area and fails the test.
        tyxGridMemory& grid = wholesale->getSummaryGrid();
        const int column = grid.findColumn(u"Details");
        for (const tyxGridCellArea& area : grid.getCellAreas())
            if (area.row == row && area.column == column)
                return area.rect;
        ADD_FAILURE() << "no painted Show Detail cell on row " << row;
        return tyxRect();
    }

    // What "Show Detail" on a summary row opened: the viewer's title, its columns as
    // "key caption kind", its row count and its first row's date.
    struct Viewed {
        // The defaults describe a click that opened nothing: empty texts, no columns and a count
        // of 0.
        std::string title;
        std::vector<std::string> columns;
        std::int64_t count = 0;
        std::string date;
    };
    // Clicks the cell and, if a viewer is expected, reads it before closing it with OK. With opens
    // false the script is empty and the defaults come back, which the caller compares with its own
    // empty values.
    Viewed showDetail(std::int64_t row, bool opens)
    {
        Viewed viewed;
        const tyxRect cell = detailCell(row);
        EXPECT_GT(cell.width, 0);
        std::vector<Step> script;
        if (opens)
            script = {with<QueryViewerDialog>([&viewed](QueryViewerDialog& viewer) {
                          viewed.title = viewer.getTitle().toUtf8();
                          // The columns are recorded in grid order, so a moved column, a changed
                          // caption or another kind shows up in the comparison.
                          tyxGridCache& grid = viewer.getGrid();
                          for (int i = 0; i < grid.getColumnCount(); ++i) {
                              const tyxGridColumn* column = grid.getColumn(i);
                              viewed.columns.push_back(column->name.toUtf8() + " " + column->caption.toUtf8() + " " +
                                                       std::to_string(column->type));
                          }
                          viewed.count = grid.getRowCount();
                          tyxString text;
                          // The date is taken from whatever column comes first, and a grid without
                          // columns leaves it empty.
                          if (grid.getColumnCount() > 0)
                              grid.getCellText(0, grid.getColumn(0)->name, text);
                          viewed.date = text.toUtf8();
                      }),
                      click<QueryViewerDialog>(
                          [](QueryViewerDialog& d) -> const tyxComponent& { return d.getOkButton(); })};
        run(std::move(script), [this, cell](tyxFrame&) { DashboardFixture::clickAt(cell); });
        return viewed;
    }

    static Step choosePayment(const char16_t* method, const char16_t* amount)
    {
        // Finds the method by its text, so it must have been saved with addPaymentMethod before
        // the dialog opens. itemChosen is called by hand after the index is set, to tell the box
        // of the choice as a user's pick would.
        return with<Payment>([method, amount](Payment& d) {
            const int index = d.getTypeBox().findItemByText(method);
            ASSERT_GE(index, 0);
            d.getTypeBox().getList().setSelectedIndex(index);
            d.getTypeBox().itemChosen(index, u"", u"");
            d.getAmountField().setText(amount);
        });
    }
    // Takes a pointer to the dialog's getter, so one helper serves both Save and Cancel. The
    // bounds are read once the dialog is open, and the click goes to its own window handle.
    static Step paymentButton(tyxButton& (Payment::*button)())
    {
        return [button](tyxWindow& w, native::WindowHandle h) {
            auto* dialog = dynamic_cast<Payment*>(&w);
            ASSERT_NE(dialog, nullptr) << "the payment dialog is not active";
            clickAt(h, (dialog->*button)().getBounds());
        };
    }
    void addPaymentMethod(const char16_t* name, const char16_t* type)
    {
        PaymentMethodRecord method;
        method.Name = name;
        method.PaymentType = type;
        tyxString error;
        ASSERT_EQ(method.save(error), 1) << error.toUtf8();
    }
    tyxString logInClerk() { return logInEmployee(u"Cleo", u"Clerk", u"cleo"); }
    // Lists the payments a test has added, leaving out Y1 from customerWithSums. The ifnull calls
    // are needed because one NULL would turn the whole joined text into NULL; a payment without an
    // order shows as two bars with nothing between them.
    std::vector<std::string> payments() const
    {
        return rows("SELECT CustomerID || '|' || ifnull(OrderID, '') || '|' || ifnull(EmployeeID, '') || '|' || "
                    "PaymentDate || '|' || PaymentType || '|' || printf('%.2f', PaymentAmount) FROM OrderPayment "
                    "WHERE tyxuid <> 'Y1' ORDER BY NativeID");
    }

    std::unique_ptr<App_Dashboard_Wholesale> wholesale;
};

// Compares the summary with sums worked out by hand, opens the details behind its rows and then
// switches the customer from outside the home.
TEST_F(WholesaleDashboard, ShowsTheCustomersSummaryRowsAndTheirHistories)
{
    const tyxString key = customerWithSums();
    // What remains is 40 - 25 = 15 and 12 - 0 = 12. The lamp has 6 - 6 = 0 left and must not be
    // listed. The stamps fall from line to line, so newest first is the order given here.
    addLines(key, {{"Pallet of copy paper", "40", "25", "20260104000000000"},
                   {"Toner cartridge", "12", "0", "20260103000000000"},
                   {"Desk lamp", "6", "6", "20260102000000000"}});
    choose(key);
    EXPECT_EQ(wholesale->getNameField().getText().toUtf8(), "Wade Sims");
    EXPECT_EQ(unshipped(), (std::vector<std::string>{"Pallet of copy paper|15", "Toner cartridge|12"}));
    const std::string pictures = screenshotFolder();
    std::filesystem::create_directories(pictures);
    // Painted explicitly so that the picture shows the customer just chosen.
    host->paintNow();
    EXPECT_TRUE(native::writeWindowPng(host->getHandle(), pictures + "/wholesale-home.png"));
    // The signs show how a row enters the balance: 500 - 50 - 300 + 10 = 160. The lone bar is the
    // empty row between the sums and the balance.
    EXPECT_EQ(summary(), (std::vector<std::string>{"Sales|(+) 500.00", "Returns|(-) 50.00", "Payments|(-) 300.00",
                                                   "Refunds|(+) 10.00", "|", "Balance|160.00"}));
    EXPECT_EQ(wholesale->getSummaryGrid().getCaption().toUtf8(), "CUSTOMER HISTORY SUMMARY");

    struct Case {
        std::int64_t row;
        const char* title; // null: nothing opens
        // "key caption kind" per column, and the date of the one row the customer has.
        std::vector<std::string> columns;
        std::string date;
    };
    // Rows 4 and 5 are the empty row and the balance. They have no history behind them, so a click
    // there must open nothing.
    const Case cases[] = {
        {3, "Customer Refund History", {"RefundDate Date 7", "RefundAmount Amount 6", "Note Note 1"},
         "20260106"},
        {2, "Customer Payment History",
         {"PaymentDate Date 7", "PaymentMethodName Payment Method 1", "PaymentAmount Amount 6"}, "20260105"},
        {4, nullptr, {}, ""},
        {5, nullptr, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        const Viewed viewed = showDetail(c.row, c.title != nullptr);
        EXPECT_EQ(viewed.title, c.title ? c.title : "");
        EXPECT_EQ(viewed.columns, c.columns);
        EXPECT_EQ(viewed.date, c.date);
        // The customer has one refund and one payment, so a larger count would mean that other
        // rows had slipped in.
        EXPECT_EQ(viewed.count, c.title ? 1 : 0);
    }

    // Reloaded for the container's selection, the details are those of the customer shown.
    const tyxString other = addCustomer(u"Olga", u"Other");
    exec("INSERT INTO Refund (tyxuid, CustomerID, RefundAmount, RefundDate) VALUES ('F2', '" + other.toUtf8() +
         "', 4, '20260201')");
    // Enters through the container's notification and not through the search. Olga has nothing but
    // a refund of 4, so Wade's 10 or his date would give away details still tied to the earlier
    // customer.
    wholesale->onCustomerChanged(other, u"", 0);
    EXPECT_EQ(summary()[3], "Refunds|(+) 4.00");
    EXPECT_EQ(showDetail(3, true).date, "20260201");
    EXPECT_TRUE(shown.empty());
}

// Makes the sums fail in two ways, by a missing customer and by a missing table. Both times the
// summary must be empty and no box may appear, while the unshipped lines are still read.
TEST_F(WholesaleDashboard, EmptiesTheSummaryWhenTheSumsCannotBeRead)
{
    const tyxString key = customerWithSums();
    addLines(key, {{"Crate", "10", "4", "20260101000000001"}});
    choose(key);
    // Makes sure there are rows to lose; otherwise the emptiness below would prove nothing.
    ASSERT_EQ(summary().size(), 6U);

    // The customer's row gone: the sums know no such customer.
    exec("DELETE FROM Customer WHERE tyxuid = '" + key.toUtf8() + "'");
    wholesale->refreshCustomer();
    EXPECT_TRUE(summary().empty()) << "no rows of the earlier reading";
    // The lines are read again all the same.
    EXPECT_EQ(unshipped(), std::vector<std::string>{"Crate|6"});

    // Back again, then one of the sums' tables cannot be read.
    exec("INSERT INTO Customer (tyxuid, Name, isactive) VALUES ('" + key.toUtf8() + "', 'Wade Sims', 'Y')");
    // The full summary has to return first, so that the next empty one is due to the dropped table
    // alone.
    wholesale->refreshCustomer();
    ASSERT_EQ(summary().size(), 6U);
    exec("DROP TABLE Refund");
    wholesale->refreshCustomer();
    EXPECT_TRUE(summary().empty());
    EXPECT_EQ(unshipped(), std::vector<std::string>{"Crate|6"});
    EXPECT_TRUE(shown.empty());
}

// Chooses quantities for which comparing texts and comparing numbers give different answers, and
// stamps that do not follow the order of insertion.
TEST_F(WholesaleDashboard, UnshippedLinesCompareTheQuantitiesAsNumbersNewestFirst)
{
    const tyxString key = addCustomer(u"Una", u"Shipley");
    const tyxString other = addCustomer(u"Otto", u"Other");
    // As texts, "10.00" sorts before "4.00" and would hide the typed line, while "9" sorts after
    // "10" and would list the over-shipped one. By number the first has 6 left and the second is
    // left out. 7.5 - 2.9 = 4.6 appears as 5.
    addLines(key, {{"Half shipped", "10", "4", "20260101000000003"},
                   {"All shipped", "10", "10", "20260101000000009"},
                   {"Fractions", "7.5", "2.9", "20260101000000002"},
                   {"Typed with zeros", "'10.00'", "'4.00'", "20260101000000005"},
                   {"Over shipped", "9", "10", "20260101000000007"},
                   {"Nothing shipped", "3", "0", "20260101000000001"}});
    addLines(other, {{"Other line", "5", "1", "20260101000000008"}});
    // Has 8 - 1 = 7 left and the newest stamp among this customer's open lines, so it would head
    // the list if inactive lines were shown.
    exec("INSERT INTO OrderDetail (tyxuid, CustomerID, Name, OrderQuantity, ShippedQuantity, updatedatetime, "
         "isactive) VALUES ('gone', '" + key.toUtf8() + "', 'Removed line', 8, 1, '20260101000000006', 'N')");
    choose(key);
    // The last digits of the stamps run 5, 3, 2, 1, which puts the newest line on top.
    EXPECT_EQ(unshipped(), (std::vector<std::string>{"Typed with zeros|6", "Half shipped|6", "Fractions|5",
                                                     "Nothing shipped|3"}));
    tyxGridDatabase& grid = wholesale->getUnshippedGrid();
    EXPECT_EQ(grid.getCaption().toUtf8(), "UNSHIPPED ORDERS");
    // Asks the dashboard directly for a computed value. A column it does not compute gives "0",
    // although row 0 has a quantity of 10.
    EXPECT_EQ(wholesale->computeColumnValue(grid.getId(), 0, u"OrderQuantity").toUtf8(), "0");
    // The column name is matched without regard to case: the grid is read with "Remaining"
    // elsewhere.
    EXPECT_EQ(wholesale->computeColumnValue(grid.getId(), 0, u"remaining").toUtf8(), "6");

    // Another customer's lines are that customer's alone.
    choose(other);
    EXPECT_EQ(unshipped(), std::vector<std::string>{"Other line|4"});
    EXPECT_TRUE(shown.empty());
}

// Uses more lines than the grid shows at once, so that reading far rows has to fetch further
// pages, and jumps back at the end to a row passed earlier.
TEST_F(WholesaleDashboard, UnshippedLinesPageThroughManyLines)
{
    const tyxString key = addCustomer(u"Mona", u"Many");
    std::string values;
    for (int i = 0; i < 240; ++i) {
        const std::string n = std::to_string(i);
        const std::string stamp = "20260101" + std::string(9 - n.size(), '0') + n;
        // Ordered quantities run from 3 to 9 and shipped ones from 0 to 2. At least 1 therefore
        // remains on a line, and none of the 240 drops out.
        values += (i ? ", " : "") + ("('M" + n + "', '" + key.toUtf8() + "', 'Line " + n + "', " +
                                     std::to_string(i % 7 + 3) + ", " + std::to_string(i % 3) + ", '" + stamp +
                                     "', 'Y')");
    }
    exec("INSERT INTO OrderDetail (tyxuid, CustomerID, Name, OrderQuantity, ShippedQuantity, updatedatetime, "
         "isactive) VALUES " + values);
    choose(key);
    tyxGridDatabase& grid = wholesale->getUnshippedGrid();
    ASSERT_EQ(grid.getRowCount(), 240);
    const auto expected = [](int i) { return "Line " + std::to_string(i) + "|" + std::to_string(i % 7 + 3 - i % 3); };
    // Newest first: the first row is the last line; reads far down the set page to it.
    for (std::int64_t row : {0, 1, 120, 239, 57})
        EXPECT_EQ(line(row), expected(239 - static_cast<int>(row))) << row;
    ASSERT_GT(grid.getLastShownRow(), 0) << "the grid painted a page";
    // Reading rows by number must not scroll the grid.
    EXPECT_EQ(grid.getFirstVisibleRow(), 0);
}

// Goes through a payment in four steps: no customer, the walk-in customer, a cancelled dialog and
// a saved one.
TEST_F(WholesaleDashboard, CustomerPaymentIsTakenOnAccount)
{
    addPaymentMethod(u"Cash", u"Cash");
    // The clerk is logged in because the stored payment carries the employee's key, which is
    // checked below.
    const tyxString clerk = logInClerk();
    const tyxString key = customerWithSums();

    // Without a customer, and with the walk-in customer's key, nothing opens.
    press(u"CustomerPayment");
    exec("INSERT INTO Customer (tyxuid, Name, isactive) VALUES ('99999999', 'Walk In', 'Y')");
    // The walk-in row really exists and is chosen like another customer, so the refusal depends on
    // its key and not on a failed lookup.
    choose(u"99999999");
    press(u"CustomerPayment");
    const std::string warning =
        "No customer selected: You must first select the customer from whom you received the payment";
    // One warning for each of the two presses. No dialog steps were scripted for them.
    EXPECT_EQ(shown, (std::vector<std::string>{warning, warning}));
    shown.clear();

    choose(key);
    // Cancelled: nothing stored.
    press(u"CustomerPayment", {paymentButton(&Payment::getCancelButton)});
    EXPECT_TRUE(payments().empty());

    press(u"CustomerPayment", {choosePayment(u"Cash", u"25"), paymentButton(&Payment::getSaveButton)});
    // The order field between the two bars is empty, because the payment is on account and belongs
    // to no order.
    EXPECT_EQ(payments(), std::vector<std::string>{key.toUtf8() + "||" + clerk.toUtf8() + "|" +
                                                   todayYYYYMMDD().toUtf8() + "|Cash|25.00"});
    // The summary is read again after saving without a new choice of customer: 300 + 25 = 325, and
    // the balance becomes 500 - 50 - 325 + 10 = 135.
    EXPECT_EQ(summary()[2], "Payments|(-) 325.00");
    EXPECT_EQ(summary()[5], "Balance|135.00");
    EXPECT_TRUE(shown.empty());
}

// Lets the database itself refuse the insert and checks that its reason reaches the user, with
// nothing stored and the summary unchanged.
TEST_F(WholesaleDashboard, AFailedPaymentSaveShowsTheDatabasesText)
{
    // The trigger below uses RAISE, which is SQLite's own syntax, so the test is skipped on
    // MariaDB.
    if (onMariaDb())
        GTEST_SKIP() << "the refusal is a SQLite trigger";
    addPaymentMethod(u"Cash", u"Cash");
    logInClerk();
    const tyxString key = customerWithSums();
    choose(key);
    // Created after customerWithSums, which inserts a payment of its own that the trigger would
    // refuse.
    exec("CREATE TRIGGER payments_closed BEFORE INSERT ON OrderPayment BEGIN "
         "SELECT RAISE(ABORT, 'payments are closed'); END");
    press(u"CustomerPayment", {choosePayment(u"Cash", u"25"), paymentButton(&Payment::getSaveButton)});
    ASSERT_EQ(shown.size(), 1U);
    // The beginning and the reason are looked for separately, because the database layer may put
    // words of its own between them.
    EXPECT_EQ(shown[0].rfind("Error saving the new payment: ", 0), 0U) << shown[0];
    EXPECT_NE(shown[0].find("payments are closed"), std::string::npos) << shown[0];
    EXPECT_TRUE(payments().empty());
    EXPECT_EQ(summary()[2], "Payments|(-) 300.00");
}

} // namespace

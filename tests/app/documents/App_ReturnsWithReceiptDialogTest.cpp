/*
 * Drives the returns dialog through scripted steps and checks what it shows against what it leaves
 * in the database. A test saves an order through OrderRecord, then hands runReturns a list of
 * steps that run in order against whichever window is active: load or pick an order, click a
 * return cell, answer the quantity prompt, enter a refund, compare the figures. Messages raised on
 * the way are compared through the fixture's shown list after the script has ended. Customer
 * balance, product stock and the Returns and Refund rows are then read back with SQL, so the
 * screen and the stored data have to agree. Each script must end by closing the dialog, because
 * the checks after runReturns wait for the modal call to return.
 */
#include "DocumentsFixture.h"

#include "app/documents/App_ReturnsWithReceiptDialog.h"
#include "app/records/OrderRecord.h"
#include "app/sales/App_RefundEntryDialog.h"
#include "app/sales/InventoryRebuild.h"
#include "framework/core/App_Software.h"
#include "framework/core/MessageHook.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/VirtualKey.h"
#include "framework/ui/tyxGetStringDialog.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Returns = App_ReturnsWithReceiptDialog;
using Entry = App_RefundEntryDialog;

// Grid column of the "Return Item" cell, compared with the painted cell areas in returnItem. It
// has to follow the grid if columns are added or moved before it.
constexpr int returnColumn = 5;

// One sold line: quantity of a product at a price, with its tax, discount, add-on and
// exemption.
struct Sold {
    // Key of a product that SetUp inserts. saveOrder drops its first two characters to get the
    // Sku, so P-LAMP becomes LAMP.
    const char16_t* product;
    double quantity;
    double price;
    // Tax and discount are percentages; the add-on is an amount per unit. One unit at 5 with
    // add-on 1.5, discount 10 and tax 8.25 comes to 6.5 x 0.9 x 1.0825 = 6.33.
    double tax = 0;
    double discount = 0;
    double addOn = 0;
    int taxExempt = 0;
};

// Text of a PDF as the pdftotext command lays it out. The tool has to be on the path: its error
// output is discarded, so if it cannot run the result is an empty string and the caller's text
// checks fail.
std::string pdfText(const std::filesystem::path& pdf)
{
    std::string output;
    if (FILE* pipe = ::popen(("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null").c_str(), "r")) {
        char buffer[4096];
        std::size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            output.append(buffer, got);
        ::pclose(pipe);
    }
    return output;
}

// Blanks squeezed to one, so the check does not depend on the column widths.
std::string squeezed(const std::string& text)
{
    // Blanks alone are squeezed and line breaks stay, so a phrase that is looked up must stand on
    // one printed line.
    std::string out;
    for (char c : text)
        if (!(c == ' ' && !out.empty() && out.back() == ' '))
            out += c;
    return out;
}

// Fixture with one customer, two products and the script steps for the dialogs. The static
// functions build steps and do nothing until the script runs them; the others read or write the
// database at once.
class App_ReturnsWithReceiptDialogTest : public DocumentsFixture {
public:
    void SetUp() override
    {
        // A fatal assertion leaves just the function it stands in, so a failed base set-up still
        // returns here. The check after it stops the inserts from running without a usable
        // database.
        DocumentsFixture::SetUp();
        if (HasFatalFailure())
            return;
        // E1 is the employee that the tests expect to find on the Returns and Refund rows.
        theApplication().setCurrentUser(u"E1", u"clerk", u"");
        exec("INSERT INTO Customer (tyxuid, Name, AddressLine1, AddressLine2, Balance, isactive) VALUES "
             "('C1', 'Baker Ltd', '1 Mill Lane', 'Upton', 0, 'Y')");
        // Both products start with 10 in stock, the number from which the stock checks count.
        exec("INSERT INTO Product (tyxuid, Sku, Name, Price, InitialInventory, CurrentInventory, IsSerialized, "
             "IsRentalProduct, isactive) VALUES ('P-LAMP', 'LAMP', 'Desk lamp', 5, 10, 10, 'N', 'N', 'Y'), "
             "('P-CRATE', 'CRATE', 'Apple crate', 20, 10, 10, 'N', 'N', 'Y')");
    }

    void TearDown() override
    {
        // App_Software is one shared instance that outlives the test, so the fulfilment setting of
        // one test would carry over into the next if it were not put back.
        App_Software::instance()->setFulfilmentEnabled(0);
        theApplication().setCurrentUser(u"", u"", u"");
        DocumentsFixture::TearDown();
    }

    // Saves an order of C1 with those lines and that PaymentsTotal; its key.
    tyxString saveOrder(const std::vector<Sold>& lines, double paid = 0, long shipped = -1,
                        const tyxString& customer = u"C1")
    {
        // Lines must be added before the save. A shipped value of 0 or more is set on every line
        // of the order; the default of -1 leaves the shipped quantities untouched.
        OrderRecord order;
        order.CustomerID = customer;
        for (const Sold& line : lines) {
            const tyxString product = line.product;
            order.addLine(product, product.substring(2), u"", u"", u"", product == u"P-LAMP" ? u"Desk lamp" : u"Apple crate",
                          line.quantity, line.price, u"", u"", line.taxExempt, 0, 0, line.tax, 0, 0, line.discount,
                          u"1", u"");
            // The add-on belongs to the line just added, hence the index of the last line.
            if (line.addOn > 0)
                order.addLineAddOn(order.getLineCount() - 1, u"Shade", line.addOn);
            tyxString error;
            if (shipped >= 0) {
                EXPECT_EQ(order.setShippedQuantity(order.getLineCount() - 1, shipped, error), 1);
            }
        }
        tyxString error;
        EXPECT_EQ(order.save({}, {}, 1, 1, error), 1) << utf8(error);
        // The payment is written straight into the order header after the save, so the customer's
        // balance does not move by it. An order of 11.00 with 11 paid still leaves C1 with a
        // balance of 11.
        if (paid > 0)
            exec("UPDATE OrderHeader SET PaymentsTotal = " + std::to_string(paid) + " WHERE tyxuid = '"
                 + utf8(order.getUid()) + "'");
        return order.getUid();
    }

    // std::stod throws on text that does not start with a number, so the two queries below turn a
    // NULL column into 0.
    double number(const std::string& sql) const { return std::stod(single(sql)); }
    double balance() const { return number("SELECT COALESCE(Balance, 0) FROM Customer WHERE tyxuid = 'C1'"); }
    double stock(const std::string& product) const
    {
        return number("SELECT COALESCE(CurrentInventory, 0) FROM Product WHERE tyxuid = '" + product + "'");
    }

    // The dialog lives inside the callback and showModal holds it open while the steps run. A
    // script without closeDialog at its end would leave the modal loop waiting.
    void runReturns(std::vector<Step> script)
    {
        run(std::move(script), [](tyxFrame& main) {
            Returns dialog;
            dialog.showModal(&main);
        });
    }

    static Step load(const tyxString& key)
    {
        // Loads by key and skips the order finder; pickOrder goes the longer way through it.
        return with<Returns>([key](Returns& d) { ASSERT_TRUE(d.getPanel().loadOrder(key)); });
    }
    // A click on the row's "Return Item" cell.
    static Step returnItem(std::int64_t row)
    {
        return [row](tyxWindow& w, native::WindowHandle h) {
            auto* dialog = dynamic_cast<Returns*>(&w);
            ASSERT_NE(dialog, nullptr) << "another dialog is active";
            // The cell areas come from painting, so a fresh paint is needed before they are read.
            // Otherwise the click could use positions from before the last change to the grid.
            dialog->paintNow();
            for (const tyxGridCellArea& area : dialog->getPanel().getReturnGrid().getCellAreas()) {
                if (area.row == row && area.column == returnColumn) {
                    clickAt(h, area.rect);
                    return;
                }
            }
            ADD_FAILURE() << "row " << row << " is not painted";
        };
    }
    // The quantity prompt answered with text and Enter.
    static Step answer(std::u16string text)
    {
        return [text](tyxWindow& w, native::WindowHandle h) {
            // If the click on the cell opened no prompt, the active window is still the returns
            // dialog and the cast gives null. That is how a refused return shows up here when a
            // prompt was expected.
            auto* prompt = dynamic_cast<tyxGetStringDialog*>(&w);
            ASSERT_NE(prompt, nullptr) << "no quantity prompt";
            EXPECT_EQ(utf8(prompt->getTitle()), "Please enter the quantity to return");
            prompt->getField().setText(tyxString(text));
            // Enter is posted after the text is in the field, so the prompt closes with that text
            // as its answer.
            native::postInput(h, key(native::vk::returnKey));
        };
    }
    // Takes a getter of the panel rather than a button, because the dialog does not exist yet when
    // the script is put together.
    static Step press(const tyxButton& (App_ReturnsWithReceipt::*button)() const)
    {
        return click<Returns>([button](Returns& d) -> const tyxButton& { return (d.getPanel().*button)(); });
    }
    static Step refund(std::u16string amount)
    {
        // Fills in the amount and leaves the entry dialog open; clickOk has to follow to record
        // the refund.
        return with<Entry>([amount](Entry& d) { d.getAmountField().setText(tyxString(amount)); });
    }
    static Step clickOk() { return click<Entry>([](Entry& d) -> const tyxButton& { return d.getOkButton(); }); }
    static Step queue(int code)
    {
        // Must come before the step whose click raises the question: the answer has to be waiting
        // when the modal box asks for it.
        return [code](tyxWindow&, native::WindowHandle) { native::pushModalAnswer({code, ""}); };
    }
    static Step closeDialog()
    {
        return click<Returns>([](Returns& d) -> const tyxButton& { return d.getCloseButton(); });
    }
    // The five figures and the balance caption as shown.
    static Step figures(std::vector<std::string> values, std::string caption)
    {
        // The labels are, in order, order total, returns, payments, refunds and balance, where
        // balance = order - returns - payments + refunds. For example 11.00 - 5.50 - 11.00 + 0.00
        // = -5.50. The captions expected in these tests are "Customer Credit:" below zero and
        // "Balance Due:" above it; at zero the last caption stays, and a freshly loaded settled
        // order has "Balance:".
        return with<Returns>([values, caption](Returns& d) {
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(utf8(d.getPanel().getValueLabel(i).getText()), values[static_cast<std::size_t>(i)]) << i;
            EXPECT_EQ(utf8(d.getPanel().getBalanceCaption().getText()), caption);
        });
    }

    // In the order finder (voided orders listed with their status): the order of that number.
    static Step pickOrder(std::string number)
    {
        return [number](tyxWindow& w, native::WindowHandle h) {
            auto* search = dynamic_cast<SearchDialog*>(&w);
            ASSERT_NE(search, nullptr) << "no order finder is active";
            EXPECT_EQ(utf8(search->getTitle()), "Sales Order Selection");
            tyxGridDatabase& grid = search->getGrid();
            EXPECT_GE(grid.findColumn(u"OrderStatus"), 0) << "the status is listed";
            // Stays -1 if no row carries the number, which fails the assertion below before any
            // row is selected.
            std::int64_t found = -1;
            for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
                tyxString text;
                if (grid.getCellText(row, u"NativeID", text) && utf8(text) == number)
                    found = row;
            }
            ASSERT_GE(found, 0) << "order " << number << " is not listed";
            grid.setSelectedRow(found);
            clickAt(h, search->getSelectButton().getBounds());
        };
    }

    std::vector<std::filesystem::path> prints() const
    {
        std::vector<std::filesystem::path> files;
        std::error_code ignored;
        // With the error code given, a missing prints folder yields an empty list instead of an
        // exception, so "nothing printed" can be checked by size.
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(folder) / "prints", ignored))
            files.push_back(entry.path());
        return files;
    }
};

// 2 at 5.00 with 10 % tax, paid 11.00, one unit returned: 5.50 credited and a credit of 5.50
// that a refund of 5.50 settles.
TEST_F(App_ReturnsWithReceiptDialogTest, TheTenPercentOrderEndsSettledByItsRefund)
{
    // 2 x 5.00 plus 10 % is 11.00. The balance is 11 as well, since the payment is entered on the
    // order header and not on the customer.
    const tyxString order = saveOrder({{u"P-LAMP", 2, 5, 10}}, 11);
    const double before = balance();
    ASSERT_DOUBLE_EQ(before, 11);
    runReturns({load(order), figures({"11.00", "0.00", "11.00", "0.00", "0.00"}, "Balance:"),
                with<Returns>([](Returns& d) {
                    EXPECT_EQ(utf8(d.getPanel().getCustomerField(0).getText()), "Baker Ltd");
                    EXPECT_EQ(utf8(d.getPanel().getCustomerField(1).getText()), "1 Mill Lane");
                }),
                returnItem(0), answer(u"1"), figures({"11.00", "5.50", "11.00", "0.00", "-5.50"}, "Customer Credit:"),
                press(&App_ReturnsWithReceipt::getAddRefundButton), refund(u"5.50"), clickOk(),
                figures({"11.00", "5.50", "11.00", "5.50", "0.00"}, "Customer Credit:"),
                with<Returns>([](Returns& d) {
                    tyxString returned;
                    d.getPanel().getReturnGrid().getCellText(0, u"ReturnedQuantity", returned);
                    EXPECT_EQ(utf8(returned), "1");
                }),
                closeDialog()});
    // The streamed part is evaluated only if the check fails, and then shown has an entry, so
    // front() is not called on an empty list.
    EXPECT_TRUE(shown.empty()) << shown.front();
    EXPECT_EQ(single("SELECT ReturnedQuantity FROM OrderDetail"), "1");
    EXPECT_EQ(single("SELECT Quantity || '/' || EmployeeID FROM Returns"), "1/E1");
    EXPECT_EQ(single("SELECT RefundAmount || '/' || EmployeeID || '/' || OrderID FROM Refund"), "5.5/E1/" + utf8(order));
    // The returned unit and the refund were entered in the same visit, so their rows share one
    // batch key.
    EXPECT_EQ(single("SELECT COUNT(DISTINCT ReturnsBatchID) FROM (SELECT ReturnsBatchID FROM Returns UNION ALL "
                     "SELECT ReturnsBatchID FROM Refund)"),
              "1");
    // The return lowers the balance by 5.50 and paying that money out raises it again, which
    // brings it back to where it started.
    EXPECT_DOUBLE_EQ(balance(), before - 5.5 + 5.5);
    EXPECT_DOUBLE_EQ(stock("P-LAMP"), 10 - 2 + 1);
}

// Add-ons, tax exemption and discounts are credited as the order charged them: the returns
// total shown is what the balance moved by.
TEST_F(App_ReturnsWithReceiptDialogTest, TheReturnsTotalIsWhatTheBalanceMoved)
{
    struct Case {
        const char* name;
        Sold line;
        const char* returnsTotal;
    };
    // The first case works out per unit as (5 + 1.5) less 10 % = 5.85, plus 8.25 % = 6.33. The
    // second has a tax rate of 8 but is exempt, so the plain price of 20.00 is credited.
    const std::vector<Case> cases = {
        {"add-on with tax and discount", {u"P-LAMP", 3, 5, 8.25, 10, 1.5}, "6.33"},
        {"tax-exempt line", {u"P-CRATE", 2, 20, 8, 0, 0, 1}, "20.00"},
        {"plain line", {u"P-LAMP", 2, 5}, "5.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one database, so orders, returns and balance are cleared for each one.
        // Product stock is not put back; this test does not look at it.
        exec("DELETE FROM Returns; DELETE FROM Refund; DELETE FROM OrderDetailAddOn; DELETE FROM OrderDetail; "
             "DELETE FROM OrderHeader; UPDATE Customer SET Balance = 0");
        const tyxString order = saveOrder({c.line});
        const double before = balance();
        // Filled by a step through a reference, so it must be declared outside the script and
        // outlive it.
        std::string shownTotal;
        runReturns({load(order), returnItem(0), answer(u"1"),
                    with<Returns>([&shownTotal](Returns& d) {
                        shownTotal = utf8(d.getPanel().getValueLabel(1).getText());
                        // The order, paid nothing, less the credit: what the customer still owes.
                        EXPECT_EQ(d.getPanel().getBalance(),
                                  d.getPanel().getOrderTotal() - d.getPanel().getReturnsTotal());
                    }),
                    closeDialog()});
        EXPECT_EQ(shownTotal, c.returnsTotal);
        char moved[32];
        // Brought to two decimals like the label, so rounding noise from subtracting doubles does
        // not count as a difference.
        std::snprintf(moved, sizeof moved, "%.2f", before - balance());
        EXPECT_EQ(shownTotal, moved);
        EXPECT_TRUE(shown.empty()) << shown.front();
    }
}

// Up to what is left may be returned: m is taken, then the line counts as fully returned;
// m + 1, nothing and text are refused and write nothing.
TEST_F(App_ReturnsWithReceiptDialogTest, AtMostTheQuantityNotYetReturnedIsTaken)
{
    const tyxString order = saveOrder({{u"P-LAMP", 3, 5}});
    // Of 3 sold, 4 is too many; 0, "two" and -1 count as nothing. Then 1 is accepted and leaves 2,
    // so 3 is now too many and 2 is accepted. The last click gets no prompt because nothing is
    // left, which is why no answer step follows it.
    runReturns({load(order), returnItem(0), answer(u"4"), returnItem(0), answer(u"0"), returnItem(0),
                answer(u"two"), returnItem(0), answer(u"-1"), returnItem(0), answer(u"1"), returnItem(0),
                answer(u"3"), returnItem(0), answer(u"2"), returnItem(0),
                figures({"15.00", "15.00", "0.00", "0.00", "0.00"}, "Balance Due:"), closeDialog()});
    // One message for each refused attempt, in script order. The accepted quantities 1 and 2 raise
    // none.
    const std::vector<std::string> expected = {
        "Nothing saved: The quantity you have entered exceeds the maximum quantity allowed to be returned for this item",
        ": Nothing returned", ": Nothing returned", ": Nothing returned",
        "Nothing saved: The quantity you have entered exceeds the maximum quantity allowed to be returned for this item",
        ": This item appears to have been fully returned"};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(single("SELECT ReturnedQuantity FROM OrderDetail"), "3");
    // Each accepted return is a row of its own, while the order line above holds their sum.
    EXPECT_EQ(single("SELECT GROUP_CONCAT(Quantity) FROM (SELECT Quantity FROM Returns ORDER BY Quantity)"), "1,2");
    // The sale took 3 from 10 and the returns put back 1 and 2. The balance likewise goes 15 - 5 -
    // 10 = 0.
    EXPECT_DOUBLE_EQ(stock("P-LAMP"), 10);
    EXPECT_DOUBLE_EQ(balance(), 0);
}

// A voided order gave its charge back already: goods are refused, a refund is still taken,
// and the order total shows nothing.
TEST_F(App_ReturnsWithReceiptDialogTest, AVoidedOrderTakesNoGoodsButRefunds)
{
    const tyxString order = saveOrder({{u"P-LAMP", 2, 5, 10}}, 11);
    ASSERT_EQ(OrderRecord::voidOrder(order), 1);
    // Read after voiding, so the later comparison measures the refund alone and not the charge
    // given back by the void.
    const double before = balance();
    // The order total counts as 0.00 while the payment of 11.00 stands, which gives 0 - 0 - 11 + 0
    // = -11.00, a credit that the refund of 11 clears.
    runReturns({load(order), returnItem(0), figures({"0.00", "0.00", "11.00", "0.00", "-11.00"}, "Customer Credit:"),
                press(&App_ReturnsWithReceipt::getAddRefundButton), refund(u"11"), clickOk(),
                figures({"0.00", "0.00", "11.00", "11.00", "0.00"}, "Customer Credit:"), closeDialog()});
    EXPECT_EQ(shown, std::vector<std::string>{": This order was voided; nothing can be returned against it"});
    EXPECT_EQ(single("SELECT COUNT(*) FROM Returns"), "0");
    EXPECT_EQ(single("SELECT COALESCE(ReturnedQuantity, 0) FROM OrderDetail"), "0");
    EXPECT_EQ(single("SELECT RefundAmount FROM Refund"), "11");
    EXPECT_DOUBLE_EQ(balance(), before + 11);
}

// A refund is added and deleted, each written at once with its balance move; one recorded
// elsewhere for the order is listed and may be deleted too.
TEST_F(App_ReturnsWithReceiptDialogTest, RefundsAreAddedAndDeletedAtOnce)
{
    const tyxString order = saveOrder({{u"P-LAMP", 2, 5}}, 10);
    // Written directly to the table, so this refund of 2 is on the order but has never moved the
    // customer's balance.
    exec("INSERT INTO Refund (tyxuid, OrderID, CustomerID, RefundAmount, RefundDate, isactive) VALUES ('R-OLD', '"
         + utf8(order) + "', 'C1', 2, '20260101', 'Y')");
    const double before = balance();
    // The first press comes before any order is loaded and is answered by a message; no entry
    // dialog opens, so the script goes straight on to load.
    runReturns({press(&App_ReturnsWithReceipt::getAddRefundButton), load(order),
                figures({"10.00", "0.00", "10.00", "2.00", "2.00"}, "Balance Due:"),
                press(&App_ReturnsWithReceipt::getAddRefundButton), refund(u"3.25"), clickOk(),
                figures({"10.00", "0.00", "10.00", "5.25", "5.25"}, "Balance Due:"),
                with<Returns>([](Returns& d) { ASSERT_TRUE(d.getPanel().getRefundGrid().setSelectedRow(0)); }),
                queue(AnswerNo), press(&App_ReturnsWithReceipt::getDeleteRefundButton),
                figures({"10.00", "0.00", "10.00", "5.25", "5.25"}, "Balance Due:"),
                with<Returns>([](Returns& d) {
                    tyxString key;
                    d.getPanel().getRefundGrid().getCellText(0, u"itemid", key);
                    EXPECT_EQ(utf8(key), "R-OLD");
                }),
                queue(AnswerYes), press(&App_ReturnsWithReceipt::getDeleteRefundButton),
                figures({"10.00", "0.00", "10.00", "3.25", "3.25"}, "Balance Due:"), closeDialog()});
    EXPECT_EQ(shown, std::vector<std::string>{": Please select an order first!"});
    EXPECT_EQ(single("SELECT GROUP_CONCAT(RefundAmount) FROM Refund"), "3.25");
    // The old refund's 2.00 was never moved by this test: its deletion takes 2.00 back.
    EXPECT_DOUBLE_EQ(balance(), before + 3.25 - 2);
}

// A wholesale order with fulfilment: of 3 crates one was shipped. Returning all three is
// credited in full, but only the shipped one goes back on the shelf, and the rebuild of the
// stock agrees with the running count.
TEST_F(App_ReturnsWithReceiptDialogTest, AnUnshippedUnitIsRefundedButNotRestocked)
{
    // Switched on before the order is saved, so that the sale itself is booked by shipped units.
    App_Software::instance()->setFulfilmentEnabled(1);
    // The shipped count of 1 applies to both lines, so each product drops from 10 to 9 and not to
    // 7 or 8.
    const tyxString order = saveOrder({{u"P-CRATE", 3, 20}, {u"P-LAMP", 2, 5}}, 0, 1);
    ASSERT_DOUBLE_EQ(stock("P-CRATE"), 9);
    ASSERT_DOUBLE_EQ(stock("P-LAMP"), 9);
    // The 3 crates come back as 2 and then 1, although one was shipped. The shelf may gain 1 over
    // both steps together, not 1 for each step.
    runReturns({load(order), returnItem(0), answer(u"2"), returnItem(0), answer(u"1"),
                with<Returns>([](Returns& d) { ASSERT_TRUE(d.getPanel().getReturnGrid().setSelectedRow(1)); }),
                returnItem(1), answer(u"2"), figures({"70.00", "70.00", "0.00", "0.00", "0.00"}, "Balance Due:"),
                closeDialog()});
    EXPECT_TRUE(shown.empty()) << shown.front();
    EXPECT_DOUBLE_EQ(stock("P-CRATE"), 10);
    EXPECT_DOUBLE_EQ(stock("P-LAMP"), 10);
    EXPECT_DOUBLE_EQ(balance(), 0);
    for (const char* product : {"P-CRATE", "P-LAMP"}) {
        // Taken before the rebuild, which writes the product's stock anew; read afterwards, it
        // would be compared with itself.
        const double running = stock(product);
        ASSERT_EQ(rebuildProductInventory(utf8ToWide(product)), 1);
        EXPECT_DOUBLE_EQ(stock(product), running) << product;
    }
}

// Orders are chosen in the finder, voided ones too; one visit is one batch, and choosing the
// order again starts another. The walk-in customer is named without an address.
TEST_F(App_ReturnsWithReceiptDialogTest, EachVisitToAnOrderIsOneBatch)
{
    // The walk-in order is saved for customer 99999999 and voided, so picking it later also shows
    // that the finder lists voided orders.
    const tyxString walkIn = saveOrder({{u"P-LAMP", 1, 5}}, 0, -1, u"99999999");
    const tyxString order = saveOrder({{u"P-LAMP", 3, 5}});
    ASSERT_EQ(OrderRecord::voidOrder(walkIn), 1);
    const std::string walkInNumber = single("SELECT NativeID FROM OrderHeader WHERE tyxuid = '" + utf8(walkIn) + "'");
    const std::string number = single("SELECT NativeID FROM OrderHeader WHERE tyxuid = '" + utf8(order) + "'");
    auto fields = [](std::string expected) {
        return with<Returns>([expected](Returns& d) {
            std::string text;
            // Four customer fields joined with a bar after each, so an empty field still shows:
            // the walk-in customer gives a name and then three empty ones.
            for (int i = 0; i < 4; ++i)
                text += utf8(d.getPanel().getCustomerField(i).getText()) + "|";
            EXPECT_EQ(text, expected);
        });
    };
    // The first visit returns one unit twice, the walk-in order is then shown without a return,
    // and the second visit to the same order returns one more.
    runReturns({press(&App_ReturnsWithReceipt::getSelectOrderButton), pickOrder(number), fields("Baker Ltd|1 Mill Lane|Upton||"),
                returnItem(0), answer(u"1"), returnItem(0), answer(u"1"),
                press(&App_ReturnsWithReceipt::getSelectOrderButton), pickOrder(walkInNumber),
                fields("Walk-in Customer||||"), press(&App_ReturnsWithReceipt::getSelectOrderButton),
                pickOrder(number), returnItem(0), answer(u"1"), closeDialog()});
    EXPECT_TRUE(shown.empty()) << shown.front();
    // Counts rows per batch, smallest first: 1 from the second visit and 2 from the first. A
    // single batch for the order would give 3.
    EXPECT_EQ(single("SELECT GROUP_CONCAT(n) FROM (SELECT COUNT(*) AS n FROM Returns GROUP BY ReturnsBatchID "
                     "ORDER BY n)"),
              "1,2");
}

// The receipt prints every line with its sold and returned units, the refunds, and the
// figures of the screen, each with its caption (a settled balance is left out); without an
// order nothing is printed.
TEST_F(App_ReturnsWithReceiptDialogTest, TheReceiptPrintsTheScreensFigures)
{
    // 2 x 5.00 plus 10 % is 11.00, and the untaxed crate adds 20.00, so 31 settles the order.
    // Returning one lamp and refunding its 5.50 leaves the balance at zero again, the state in
    // which the receipt drops it.
    const tyxString order = saveOrder({{u"P-LAMP", 2, 5, 10}, {u"P-CRATE", 1, 20}}, 31);
    const std::string number = single("SELECT NativeID FROM OrderHeader");
    // The first print click comes before the load and must end in the message, not in a file.
    runReturns({click<Returns>([](Returns& d) -> const tyxButton& { return d.getPrintButton(); }), load(order),
                returnItem(0), answer(u"1"), press(&App_ReturnsWithReceipt::getAddRefundButton), refund(u"5.50"),
                clickOk(), snapshot("returns_with_receipt"),
                [](tyxWindow&, native::WindowHandle) { native::pushModalAnswer({1, "PDF"}); },
                click<Returns>([](Returns& d) -> const tyxButton& { return d.getPrintButton(); }), closeDialog()});
    EXPECT_EQ(shown, std::vector<std::string>{": No order selected"});
    // Fatal on purpose of the next step, which reads the first file. A size of exactly one also
    // shows that the early click printed nothing.
    ASSERT_EQ(prints().size(), 1u);
    const std::string text = squeezed(pdfText(prints()[0]));
    // Every entry is a std::string because the loop needs one element type for the whole braced
    // list, and the first entry is already one.
    for (const std::string& line :
         {"ORDER NUMBER: " + number, std::string("Baker Ltd"), std::string("1 Mill Lane"),
          std::string("Product Quantity Returned Quantity Unit Price"), std::string("Desk lamp 2 1 5.00"),
          std::string("Apple crate 1 0 20.00"), std::string("Refunds:"), std::string("5.50"),
          std::string("Order Total: 31.00"), std::string("Returns Total: 5.50"), std::string("Payments Total: 31.00"),
          std::string("Refunds Total: 5.50")})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    // The search for 0.00 starts at this point because the crate's price of 20.00 contains the
    // same characters and would be found in the text as a whole.
    const std::size_t refundsTotal = text.find("Refunds Total: 5.50");
    // Without this check a missing total would make the next search start past the end, find
    // nothing and pass.
    ASSERT_NE(refundsTotal, std::string::npos);
    EXPECT_EQ(text.find("0.00", refundsTotal), std::string::npos) << "no figure without its caption\n" << text;
    EXPECT_EQ(text.find("Balance Due"), std::string::npos) << text;
    EXPECT_EQ(text.find("Customer Credit"), std::string::npos) << text;
}

} // namespace

/*
 * Enters returns without a receipt through the real dialog, by scripted typing, clicks and menu
 * picks, and checks the screen, the message boxes, the stored rows, stock, customer balance and
 * the printed PDF. Helpers such as chooseCustomer, item and refund produce short runs of steps,
 * which join strings into one script for runScreen. The usual order is customer, items, refunds,
 * then save or cancel. A save asks about printing and a cancel of unsaved entries asks too, so a
 * script queues those answers beforehand. Batch numbers are made by the screen and are known only
 * once the script has run.
 */
#include "DocumentsFixture.h"

#include "app/documents/App_ReturnsNoReceiptDialog.h"
#include "app/records/EmployeeRecord.h"
#include "app/records/PaymentMethodRecord.h"
#include "app/sales/App_RefundEntryDialog.h"
#include "app/sales/InventoryRebuild.h"
#include "app/shell/CompanyInformation.h"
#include "framework/core/App_Software.h"
#include "framework/core/MessageHook.h"
#include "framework/platform/Desktop.h"
#include "framework/platform/VirtualKey.h"
#include "framework/ui/tyxGetStringDialog.h"
#include "tests/support/PdfReader.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Dialog = App_ReturnsNoReceiptDialog;
using Panel = App_ReturnsNoReceipt;
using Entry = App_RefundEntryDialog;

// Seeds a cashier, a cash payment method, one account customer and three products. The helpers
// fall into two groups: static ones that build steps, and those that read the database back as
// compact strings for comparison.
class App_ReturnsNoReceiptDialogTest : public DocumentsFixture {
protected:
    void SetUp() override
    {
        DocumentsFixture::SetUp();
        if (HasFatalFailure())
            return;
        // Remembered because a test may switch the edition, which lives outside the fixture;
        // TearDown puts it back.
        previousEdition = App_Software::instance()->getEdition();
        EmployeeRecord employee;
        employee.FirstName = u"Ann";
        employee.LastName = u"Lee";
        employee.UserName = u"ann";
        employee.setPassword(u"pw");
        tyxString error;
        ASSERT_EQ(employee.save(error), 1) << utf8(error);
        cashier = utf8(employee.getUid());
        // The employee's key exists only after the save, and the stored returns and refunds are
        // later expected to carry it.
        theApplication().setCurrentUser(employee.getUid(), u"ann", u"pw");
        PaymentMethodRecord cash;
        cash.Name = u"Cash";
        cash.PaymentType = u"Cash";
        ASSERT_EQ(cash.save(error), 1) << utf8(error);
        exec("INSERT INTO Customer (tyxuid, Name, FirstName, LastName, AddressLine1, AddressLine2, Telephone, Balance, "
             "isactive) VALUES ('ANN', 'Ann Buyer', 'Ann', 'Buyer', '4 Elm Street', 'Springfield', '555-0101', 0, "
             "'Y')");
        // The three products cover the price and stock cases. Widget has a return price, 10, which
        // wins over its price of 12; Gadget has a return price of 0, so its price of 7.50 is
        // offered; Phone is tracked by serial number.
        exec("INSERT INTO Product (tyxuid, Sku, Name, Price, ReturnPrice, InitialInventory, CurrentInventory, "
             "IsSerialized, isactive) VALUES "
             "('WIDGET', 'W100', 'Widget', 12, 10, 5, 5, 'N', 'Y'), "
             "('GADGET', 'G200', 'Gadget', 7.5, 0, 2, 2, 'N', 'Y'), "
             "('PHONE', 'P300', 'Phone', 120, 0, 0, 0, 'Y', 'Y')");
        // The one phone unit starts out of stock, as a sold one, so that taking it back has a
        // visible effect.
        exec("INSERT INTO ProductPart (tyxuid, ProductID, SerialNumber, IsInStock, isactive) VALUES "
             "('PART1', 'PHONE', '12345', 'N', 'Y')");
    }

    void TearDown() override
    {
        // The edition and the login outlast the test, so both are reset before the base fixture
        // goes.
        App_Software::instance()->setEditionForTesting(previousEdition);
        theApplication().setCurrentUser(tyxString(), tyxString(), tyxString());
        DocumentsFixture::TearDown();
    }

    // Returns the dialog's saved value: 1 after a save and 0 after a cancel. It stays -1 if the
    // dialog was never shown.
    int runScreen(std::vector<Step> script)
    {
        int result = -1;
        run(std::move(script), [&](tyxFrame& main) {
            Dialog dialog;
            dialog.showModal(&main);
            result = dialog.saved;
        });
        return result;
    }

    static Step menu(int command)
    {
        return [command](tyxWindow& w, native::WindowHandle h) {
            // The step gets whatever window is active, so a message box or finder left open by an
            // earlier step fails here with a clear text.
            auto* dialog = dynamic_cast<Dialog*>(&w);
            ASSERT_NE(dialog, nullptr) << "another dialog is active";
            for (const tyxButtonMenu::Item& item : dialog->getPanel().getMenu().getItems()) {
                // Menu entries carry their command as text, so the number is converted before it
                // is compared.
                if (item.key == tyxString::fromInt(command)) {
                    // The rectangle to click is filled in when the menu is painted; with an empty
                    // one the click would miss the entry.
                    ASSERT_GT(item.itemRect.width, 0) << "not painted";
                    clickAt(h, item.itemRect);
                    return;
                }
            }
            ADD_FAILURE() << "no menu entry " << command;
        };
    }
    static Step queue(int code, const std::string& text = "")
    {
        // The text goes along with the code for boxes that take more than a button, as in the
        // print steps, which queue 1 with PDF.
        return [code, text](tyxWindow&, native::WindowHandle) { native::pushModalAnswer({code, text}); };
    }
    static Step clickSaveAndClose()
    {
        return click<Dialog>([](Dialog& d) -> const tyxButton& { return d.getSaveAndCloseButton(); });
    }
    static Step clickCancel()
    {
        return click<Dialog>([](Dialog& d) -> const tyxButton& { return d.getCancelButton(); });
    }
    static Step cancelFinder()
    {
        return click<SearchDialog>([](SearchDialog& d) -> const tyxComponent& { return d.getCancelButton(); });
    }
    // Select Customer, then the row or the walk-in button of the customer finder.
    static std::vector<Step> chooseCustomer(const char16_t* name)
    {
        // A null name stands for the walk-in customer, who is chosen by the finder's first custom
        // button and not from its rows.
        if (name == nullptr)
            return {menu(Panel::SelectCustomer),
                    click<SearchDialog>(
                        [](SearchDialog& d) -> const tyxComponent& { return d.getCustomButton(0)->button; })};
        return {menu(Panel::SelectCustomer), pickInFinder("Customer Selection", name)};
    }
    // The SKU typed and Enter pressed (name and price filled in), then the quantity (and a
    // price over the looked-up one) typed and Enter pressed in the quantity field.
    static std::vector<Step> item(const char16_t* sku, const char16_t* quantity, const char16_t* price = nullptr)
    {
        return {with<Dialog>([sku](Dialog& d) {
                    // Enter goes to the focused field, so the focus is set explicitly after the
                    // text; the look-up of the SKU hangs on that key press.
                    d.getPanel().getSkuField().setText(sku);
                    d.getPanel().setFocusedComponent(&d.getPanel().getSkuField());
                }),
                pressKey(native::vk::returnKey), with<Dialog>([quantity, price](Dialog& d) {
                    Panel& panel = d.getPanel();
                    // A found SKU moves the focus on to the quantity, so this check also proves
                    // that the look-up succeeded before the rest is typed.
                    EXPECT_TRUE(panel.getQuantityField().hasFocus()) << "not at the quantity";
                    panel.getQuantityField().setText(quantity);
                    // Typed only now because the look-up fills in a price of its own, which the
                    // wanted price has to replace.
                    if (price != nullptr)
                        panel.getPriceField().setText(price);
                    // Puts the focus back in the quantity field, where the following Enter adds
                    // the item to the list.
                    panel.setFocusedComponent(&panel.getQuantityField());
                }),
                pressKey(native::vk::returnKey)};
    }
    // Add Refund, the amount typed in cash, OK.
    static std::vector<Step> refund(const char16_t* amount)
    {
        return {click<Dialog>([](Dialog& d) -> const tyxButton& { return d.getPanel().getAddRefundButton(); }),
                with<Entry>([amount](Entry& d) {
                    // The method is picked by the name of the payment method stored in SetUp. The
                    // entry dialog opens from Add Refund, and its OK returns to the return screen.
                    d.getMethodBox().setSelectedText(u"Cash");
                    d.getAmountField().setText(amount);
                }),
                click<Entry>([](Entry& d) -> const tyxButton& { return d.getOkButton(); })};
    }
    // The items as "Sku|Name|Qty|Price|Total|serial;", the refunds and the three figures.
    static std::string screen(Dialog& d)
    {
        Panel& panel = d.getPanel();
        std::string all;
        tyxGridMemory& items = panel.getReturnsGrid();
        // Each cell ends in a bar and the serial number in a semicolon, so a product without a
        // serial still closes its row: W100|Widget|2|10.00|20.00|;
        for (std::int64_t row = 0; row < items.getRowCount(); ++row)
            for (const char16_t* column :
                 {u"Sku", u"Name", u"ReturnedQuantity", u"unitprice", u"total", u"serialnumber"}) {
                tyxString text;
                items.getCellText(row, column, text);
                all += utf8(text) + (tyxString(column) == u"serialnumber" ? ";" : "|");
            }
        all += " refunds ";
        tyxGridMemory& refunds = panel.getRefundsGrid();
        for (std::int64_t row = 0; row < refunds.getRowCount(); ++row) {
            tyxString text;
            refunds.getCellText(row, u"RefundAmount", text);
            all += utf8(text) + ";";
        }
        // The balance is refunds minus returns: items for 22.50 without a refund give -22.50, and
        // a refund of 5.00 without items gives 5.00. With no refund rows two blanks follow the
        // word refunds, which the expected strings repeat.
        return all + " " + utf8(panel.getReturnsTotalLabel().getText()) + " " +
               utf8(panel.getRefundsTotalLabel().getText()) + " " + utf8(panel.getBalanceCaption().getText()) + " " +
               utf8(panel.getBalanceLabel().getText());
    }
    static Step shows(const std::string& expected)
    {
        return with<Dialog>([expected](Dialog& d) { EXPECT_EQ(screen(d), expected); });
    }
    static Step keepBatch(std::string& into)
    {
        // Writes into the caller's string while the script runs, so the string must outlive the
        // run, and an expectation that uses it must be built after runScreen returns or read it by
        // reference in a later step.
        return with<Dialog>([&into](Dialog& d) { into = utf8(d.getPanel().getBatchId()); });
    }

    static std::vector<Step> join(std::vector<std::vector<Step>> parts)
    {
        std::vector<Step> all;
        // The steps are copied, so a script already built can be passed in again and extended, as
        // the refund loop of RefundRule does.
        for (auto& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }

    std::string returns() const
    {
        // Sorted by product key and not by order of entry, so Gadget comes before Phone and
        // Widget. Quantity and price are formatted in SQL to give one fixed text, and the last
        // column, the invoice item, is empty for a return without a receipt.
        std::string all;
        for (const std::string& row :
             rows("SELECT CustomerID, ProductID, SerialNumber, printf('%g', Quantity), printf('%.2f', UnitPrice), "
                  "ReturnsBatchID, EmployeeID, InvoiceItemID FROM Returns ORDER BY ProductID"))
            all += row + ";";
        return all;
    }
    std::string refunds() const
    {
        // Sorted by amount, so 7.50 comes before 100.00 even when it was entered second. The order
        // column at the end stays empty here.
        std::string all;
        for (const std::string& row : rows("SELECT CustomerID, printf('%.2f', RefundAmount), PaymentType, "
                                           "ReturnsBatchID, EmployeeID, OrderID FROM Refund ORDER BY RefundAmount"))
            all += row + ";";
        return all;
    }
    std::string stock() const
    {
        // One line such as G200=3 P300=0 W100=7 unit Y. The inner query sorts by SKU to give the
        // concatenation a fixed order, and the last part tells whether the serial unit is in
        // stock.
        return single("SELECT group_concat(Sku || '=' || printf('%g', CurrentInventory), ' ') FROM "
                      "(SELECT Sku, CurrentInventory FROM Product ORDER BY Sku)") +
               " unit " + single("SELECT IsInStock FROM ProductPart WHERE tyxuid = 'PART1'");
    }
    // Reads Ann's balance only, so a walk-in return must leave it at 0.00.
    std::string balance() const { return single("SELECT printf('%.2f', Balance) FROM Customer WHERE tyxuid = 'ANN'"); }
    // Brings the database back to what SetUp left, for tests that run several cases in one
    // fixture. The seeded current counts equal the initial ones, so copying the initial count
    // restores them.
    void reset()
    {
        exec("DELETE FROM Returns");
        exec("DELETE FROM Refund");
        exec("UPDATE Customer SET Balance = 0");
        exec("UPDATE Product SET CurrentInventory = InitialInventory");
        exec("UPDATE ProductPart SET IsInStock = 'N'");
    }

    std::vector<std::filesystem::path> prints() const
    {
        std::vector<std::filesystem::path> files;
        std::error_code ignored;
        // The error code keeps a missing prints folder from throwing; the loop then finds nothing
        // and the result is empty. Sorting gives a fixed order, which the look-up test relies on
        // to find its second print after the first.
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(folder) / "prints", ignored))
            files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        return files;
    }
    // The page's text with runs of blanks squeezed to one.
    static std::string printed(const std::filesystem::path& pdf)
    {
        // The layout option keeps text that stands side by side on one line, so the company on the
        // left and the customer on the right can be searched as one string.
        const std::string text = pdfReader::runOutput("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null");
        std::string out;
        // Only blanks are squeezed. Line breaks stay, so a searched text has to stand on one
        // printed line.
        for (char c : text)
            if (!(c == ' ' && !out.empty() && out.back() == ' '))
                out += c;
        return out;
    }

    // Written in SetUp and restored in TearDown.
    tyxString previousEdition;
    // The key of the logged-in employee, expected in the EmployeeID column of saved returns and
    // refunds.
    std::string cashier;
};

// These boxes have no title, so the recorded text begins with the colon.
const char* const mustRefund = ": You must issue a refund for the full \"customer credit\" amount.";
const char* const exceeds = ": The amount refunded to the customer exceeds the returns total, please adjust the "
                            "refunded amount and press save again.";

TEST_F(App_ReturnsNoReceiptDialogTest, BatchOfItemsAndASerialUnitWithTwoRefunds)
{
    std::string batch;
    // Gadget is typed as g200 and still listed as G200, and the phone gets the serial of its
    // single unit without a step of its own. The items come to 20.00 + 7.50 + 80.00 = 107.50,
    // matched by refunds of 100 and 7.50, so the save goes through; the queued No declines the
    // print.
    const int saved = runScreen(join({{with<Dialog>([](Dialog& d) {
                                           EXPECT_EQ(utf8(d.getTitle()), "Customer Returns without a Receipt");
                                           EXPECT_EQ(utf8(d.getPanel().getReceiptLabel().getText()),
                                                     utf8(d.getPanel().getBatchId()));
                                           EXPECT_EQ(d.getPanel().getBatchId().length(), 17);
                                       })},
                                      chooseCustomer(u"Ann Buyer"), item(u"W100", u"2"), item(u"g200", u"1"),
                                      item(u"P300", u"1", u"80"), refund(u"100"), refund(u"7.50"),
                                      {shows("W100|Widget|2|10.00|20.00|;G200|Gadget|1|7.50|7.50|;"
                                             "P300|Phone|1|80.00|80.00|12345; refunds 100.00;7.50; "
                                             "107.50 107.50 Customer Credit: 0.00"),
                                       keepBatch(batch), queue(AnswerNo), clickSaveAndClose()}}));
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(shown, std::vector<std::string>{});
    // The three rows share one batch number and the cashier's key; only the phone carries a serial
    // number. The phone is stored at the typed 80.00, not at its price of 120.
    EXPECT_EQ(returns(), "ANN|GADGET||1|7.50|" + batch + "|" + cashier + "|;ANN|PHONE|12345|1|80.00|" + batch + "|" +
                             cashier + "|;ANN|WIDGET||2|10.00|" + batch + "|" + cashier + "|;");
    EXPECT_EQ(refunds(), "ANN|7.50|Cash|" + batch + "|" + cashier + "|;ANN|100.00|Cash|" + batch + "|" + cashier +
                             "|;");
    // Widget goes from 5 to 7 and Gadget from 2 to 3. The phone's own count stays 0, as only its
    // unit changes, from N to Y.
    EXPECT_EQ(stock(), "G200=3 P300=0 W100=7 unit Y")
        << "two widgets and a gadget back on the shelf, the unit in stock";
    EXPECT_EQ(balance(), "0.00") << "credited 107.50, paid back 107.50";
    // The running counts are what the rebuild derives from the stored rows.
    const std::string running = stock();
    // The save adjusts the counts as it goes while the rebuild works them out anew, so equal
    // results show that the two ways agree, for the serialized phone as well.
    for (const char* product : {"WIDGET", "GADGET", "PHONE"})
        EXPECT_EQ(rebuildProductInventory(utf8ToWide(product)), 1) << product;
    EXPECT_EQ(stock(), running);
}

// Every save starts a receipt of its own: a return entered after a save is not joined to
// the saved one.
TEST_F(App_ReturnsNoReceiptDialogTest, EachSaveTakesANewReceiptNumber)
{
    std::string first, second;
    // New Return is picked with an unsaved return on screen: the Yes has it saved and the No
    // declines the print. The customer finder that follows is cancelled, and the screen must be
    // empty by then.
    runScreen(join({chooseCustomer(nullptr), item(u"W100", u"1"), refund(u"10"),
                    {keepBatch(first), queue(AnswerYes), queue(AnswerNo), menu(Panel::NewReturn), cancelFinder(),
                     shows(" refunds  0.00 0.00 Customer Credit: 0.00")},
                    item(u"G200", u"2"), refund(u"15"),
                    {keepBatch(second), with<Dialog>([&second](Dialog& d) {
                         // The number is read by reference because the step before fills it in
                         // during this same run; a copy taken while building the script would
                         // still be empty.
                         EXPECT_EQ(utf8(d.getPanel().getReceiptLabel().getText()), second);
                     }),
                     queue(AnswerNo), clickSaveAndClose()}}));
    EXPECT_NE(first, second);
    EXPECT_EQ(single("SELECT count(DISTINCT ReturnsBatchID) FROM Returns"), "2");
    // Ties each refund to the number that was on screen when it was entered: 10.00 for one widget
    // to the first, 15.00 for two gadgets at 7.50 to the second.
    EXPECT_EQ(single("SELECT group_concat(ReturnsBatchID || ':' || printf('%.2f', RefundAmount), ' ') FROM "
                     "(SELECT * FROM Refund ORDER BY RefundAmount)"),
              first + ":10.00 " + second + ":15.00");
}

// One widget (10.00) back per case; whether the refunds must match it depends on the
// edition and the customer.
TEST_F(App_ReturnsNoReceiptDialogTest, RefundRule)
{
    // One row of the table: the setting, the refunds typed, and what is expected of the boxes, the
    // save and Ann's balance.
    struct Case {
        const char* name;
        const char16_t* edition;
        const char16_t* customer; // null: the walk-in customer
        std::vector<const char16_t*> refunds;
        // Message texts expected in order; empty when the save is accepted without complaint.
        std::vector<std::string> boxes;
        // Compared with the dialog's result, and also decides whether the rows and the stock are
        // expected to have changed.
        int saved;
        std::string balance; // Ann's, after the case
    };
    // Where the refund must match, a cent either way is tolerated: 9.99 and 6 + 4.01 = 10.01 pass
    // against 10.00, while 9.98 and 10.02 are refused. Wholesale and jewelry account customers may
    // differ, and the difference stays on the account: 4 - 10 = -6.00 and 10.02 - 10 = 0.02. A
    // walk-in has no account to carry it, so the wholesale walk-in is still held to the full
    // amount.
    const Case cases[] = {
        {"walk-in, refunded in full", u"VexaRetail", nullptr, {u"10"}, {}, 1, "0.00"},
        {"walk-in, a cent over", u"VexaRetail", nullptr, {u"6", u"4.01"}, {}, 1, "0.00"},
        {"walk-in, two cents over", u"VexaRetail", nullptr, {u"10.02"}, {exceeds}, 0, "0.00"},
        {"walk-in, a cent short", u"VexaRetail", nullptr, {u"9.99"}, {}, 1, "0.00"},
        {"walk-in, two cents short", u"VexaRetail", nullptr, {u"9.98"}, {mustRefund}, 0, "0.00"},
        {"walk-in, no refund", u"VexaRetail", nullptr, {}, {mustRefund}, 0, "0.00"},
        {"retail account customer, no refund", u"VexaRetail", u"Ann Buyer", {}, {mustRefund}, 0, "0.00"},
        {"retail account customer, refunded", u"VexaRetail", u"Ann Buyer", {u"10"}, {}, 1, "0.00"},
        {"wholesale walk-in, no refund", u"VexaWholesale", nullptr, {}, {mustRefund}, 0, "0.00"},
        {"wholesale account customer, no refund", u"VexaWholesale", u"Ann Buyer", {}, {}, 1, "-10.00"},
        {"wholesale account customer, two cents over", u"VexaWholesale", u"Ann Buyer", {u"10.02"}, {}, 1, "0.02"},
        {"jewelry account customer, part refunded", u"VexaJewelry", u"Ann Buyer", {u"4"}, {}, 1, "-6.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database and one list of recorded boxes, so both are cleared or a
        // case would count what the one before it left.
        reset();
        shown.clear();
        // Set before the dialog is created, so the whole run works under the edition of the case.
        App_Software::instance()->setEditionForTesting(c.edition);
        std::vector<Step> script = join({chooseCustomer(c.customer), item(u"W100", u"1")});
        for (const char16_t* amount : c.refunds)
            script = join({script, refund(amount)});
        // No receipt printed after a save.
        if (c.saved)
            script.push_back(queue(AnswerNo));
        script.push_back(clickSaveAndClose());
        if (!c.saved)
            // Refused: the return stays on screen to be corrected.
            script = join({script, {with<Dialog>([&c](Dialog& d) {
                                        // Shows that a refused save drops neither the item nor the
                                        // refunds. The dialog is still open then, so the script
                                        // has to cancel it, and the queued No answers the question
                                        // about the unsaved return.
                                        EXPECT_EQ(d.getPanel().getReturnsGrid().getRowCount(), 1);
                                        EXPECT_EQ(d.getPanel().getRefundsGrid().getRowCount(),
                                                  static_cast<std::int64_t>(c.refunds.size()));
                                    }),
                                    queue(AnswerNo), clickCancel()}});
        const int saved = runScreen(script);
        EXPECT_EQ(saved, c.saved);
        EXPECT_EQ(shown, c.boxes);
        // A refused save must leave both tables empty, and an accepted one stores one return and
        // as many refunds as were typed.
        EXPECT_EQ(single("SELECT count(*) FROM Returns"), c.saved ? "1" : "0");
        EXPECT_EQ(single("SELECT count(*) FROM Refund"), c.saved ? std::to_string(c.refunds.size()) : "0");
        EXPECT_EQ(balance(), c.balance);
        // One widget back makes 5 into 6; a refused save leaves 5.
        EXPECT_EQ(single("SELECT printf('%g', CurrentInventory) FROM Product WHERE tyxuid = 'WIDGET'"),
                  c.saved ? "6" : "5");
    }
}

// A second row that the database refuses takes the whole batch back: no row, no stock and
// no balance moved, and the screen keeps everything for another try.
TEST_F(App_ReturnsNoReceiptDialogTest, FailingSecondRowLeavesNothing)
{
    struct Case {
        const char* name;
        // The body of a trigger, put after the words that create it. Its condition matches only
        // the second row of its kind, so the first has already been accepted when the failure
        // comes.
        std::string trigger;
        std::string box;
    };
    // In the first case Widget goes in and Gadget is refused; in the second the items and the
    // refund of 20 go in and the 7.50 is refused. The text raised by the trigger has to come
    // through at the end of the box.
    const Case cases[] = {
        {"second item", "BEFORE INSERT ON Returns WHEN NEW.ProductID = 'GADGET' BEGIN SELECT RAISE(ABORT, "
                        "'returns are locked'); END",
         "Error Saving the returns: returns are locked"},
        {"second refund", "BEFORE INSERT ON Refund WHEN NEW.RefundAmount = 7.5 BEGIN SELECT RAISE(ABORT, "
                          "'refunds are locked'); END",
         "Error Saving the returns: Error saving refunds: refunds are locked"},
    };
    const std::string whole = "W100|Widget|2|10.00|20.00|;G200|Gadget|1|7.50|7.50|; refunds 20.00;7.50; "
                              "27.50 27.50 Customer Credit: 0.00";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        shown.clear();
        std::string batch;
        // The trigger is created just before the first save. That save queues no answer, because a
        // failed one does not get as far as the print question.
        const int saved = runScreen(
            join({chooseCustomer(u"Ann Buyer"), item(u"W100", u"2"), item(u"G200", u"1"), refund(u"20"),
                  refund(u"7.5"),
                  {keepBatch(batch),
                   [&](tyxWindow&, native::WindowHandle) { exec("CREATE TRIGGER refused " + c.trigger); },
                   clickSaveAndClose(), shows(whole),
                   [&](tyxWindow&, native::WindowHandle) {
                       // Checked while the dialog is still open, between the failed save and the
                       // next try, when the rows written before the failure must be gone again.
                       EXPECT_EQ(returns(), "");
                       EXPECT_EQ(refunds(), "");
                       EXPECT_EQ(stock(), "G200=2 P300=0 W100=5 unit N");
                       EXPECT_EQ(balance(), "0.00");
                       // Has to go before the second save, and also because the next case creates
                       // a trigger under the same name.
                       exec("DROP TRIGGER refused");
                   },
                   // The same batch saved again once the database takes it.
                   queue(AnswerNo), clickSaveAndClose()}}));
        EXPECT_EQ(saved, 1);
        EXPECT_EQ(shown, std::vector<std::string>{c.box});
        // The number read before the failed save is the one stored in the end, so a failure does
        // not use up the batch or start a new one.
        EXPECT_EQ(returns(), "ANN|GADGET||1|7.50|" + batch + "|" + cashier + "|;ANN|WIDGET||2|10.00|" + batch + "|" +
                                 cashier + "|;");
        EXPECT_EQ(single("SELECT count(*) FROM Refund WHERE ReturnsBatchID = '" + batch + "'"), "2");
        // Each item is counted once although it was saved twice: 5 + 2 = 7 and 2 + 1 = 3. No phone
        // was returned, so its unit stays out of stock.
        EXPECT_EQ(stock(), "G200=3 P300=0 W100=7 unit N");
        EXPECT_EQ(balance(), "0.00");
    }
}

TEST_F(App_ReturnsNoReceiptDialogTest, ItemEntry)
{
    struct Case {
        const char* name;
        // Runs after Ann has been chosen and before the screen is compared.
        std::vector<Step> script;
        std::vector<std::string> boxes;
        std::string screen;
        bool changed; // asks before Cancel closes
    };
    // What the screen shows while nothing has been entered; the caption reads plain Balance until
    // an item or a refund is added.
    const std::string none = " refunds  0.00 0.00 Balance: 0.00";
    std::vector<Case> cases;
    cases.push_back({"no product has the SKU",
                     {with<Dialog>([](Dialog& d) {
                          d.getPanel().getSkuField().setText(u"NOPE");
                          d.getPanel().setFocusedComponent(&d.getPanel().getSkuField());
                      }),
                      pressKey(native::vk::returnKey),
                      with<Dialog>([](Dialog& d) { EXPECT_TRUE(d.getPanel().getSkuField().hasFocus()); })},
                     {": No matching SKU found"}, none, false});
    // A fraction gets its own message, while zero and a text that is no number are both treated as
    // no quantity. In these cases nothing reaches the list.
    cases.push_back({"a fraction", item(u"W100", u"2.5"), {": Only whole quantities can be returned"}, none, false});
    cases.push_back({"below one", item(u"W100", u"0"),
                     {": You did not enter the quantity of the item you want to return"}, none, false});
    cases.push_back({"no number", item(u"W100", u"two"),
                     {": You did not enter the quantity of the item you want to return"}, none, false});
    cases.push_back({"no price", item(u"W100", u"1", u"0.00"),
                     {": You did not enter the price of the item you want to return"}, none, false});
    // The lowest price that is accepted, next to the 0.00 refused above.
    cases.push_back({"a cent", item(u"W100", u"1", u"0.01"), {},
                     "W100|Widget|1|0.01|0.01|; refunds  0.01 0.00 Customer Credit: -0.01", true});
    // Presses Return Item with the fields still empty, without going through the SKU look-up.
    cases.push_back({"no SKU",
                     {click<Dialog>([](Dialog& d) -> const tyxButton& { return d.getPanel().getReturnItemButton(); })},
                     {": You did not enter the SKU of the item you want to return"}, none, false});
    // The name field finds the product and fills the SKU and its price.
    cases.push_back({"by name",
                     {with<Dialog>([](Dialog& d) {
                          // A beginning of the name in lower case is enough to find Gadget.
                          d.getPanel().getNameField().setText(u"gadg");
                          d.getPanel().setFocusedComponent(&d.getPanel().getNameField());
                      }),
                      pressKey(native::vk::returnKey), with<Dialog>([](Dialog& d) {
                          EXPECT_EQ(utf8(d.getPanel().getSkuField().getText()), "G200");
                          EXPECT_EQ(utf8(d.getPanel().getPriceField().getText()), "7.50");
                          // No focus is set here: the look-up by name has already moved it to the
                          // quantity, and if it had not, the Enter that follows would not add the
                          // row of 3 x 7.50 = 22.50.
                          d.getPanel().getQuantityField().setText(u"3");
                      }),
                      pressKey(native::vk::returnKey)},
                     {}, "G200|Gadget|3|7.50|22.50|; refunds  22.50 0.00 Customer Credit: -22.50", true});
    // Row 0 is the widget, the first one entered. The Yes confirms the deletion, and the totals
    // must fall back to the gadget's 7.50.
    cases.push_back({"a deleted item",
                     join({item(u"W100", u"1"), item(u"G200", u"1"),
                           {with<Dialog>([](Dialog& d) { d.getPanel().getReturnsGrid().setSelectedRow(0); }),
                            queue(AnswerYes), menu(Panel::DeleteItem)}}),
                     {}, "G200|Gadget|1|7.50|7.50|; refunds  7.50 0.00 Customer Credit: -7.50", true});
    // A refund with nothing taken back is refused, not dropped.
    cases.push_back({"refunds without items",
                     join({refund(u"5"), {clickSaveAndClose()}}),
                     {": Refunds cannot be saved without returned items"},
                     " refunds 5.00; 0.00 5.00 Balance Due: 5.00", true});
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        std::vector<Step> script = join({chooseCustomer(u"Ann Buyer"), c.script, {shows(c.screen)}});
        // Cancel asks only when the screen holds entries. Queuing the answer in the other cases
        // would leave it waiting for a question that does not come.
        if (c.changed)
            script.push_back(queue(AnswerNo));
        script.push_back(clickCancel());
        // Cancel gives 0, and the checks below show that whatever was entered, accepted or
        // refused, has left no stored row.
        EXPECT_EQ(runScreen(script), 0);
        EXPECT_EQ(shown, c.boxes);
        EXPECT_EQ(returns(), "");
        EXPECT_EQ(refunds(), "");
    }
}

// A saved return printed at once, then looked up by its number, shown view-only with that
// number and printed again.
TEST_F(App_ReturnsNoReceiptDialogTest, LookupAndPrint)
{
    CompanyInformation company{};
    // These fields form the left half of the receipt's heading, opposite the customer's name,
    // address and telephone. The number passed along is the size given for the field.
    setCompanyField(company.companyName, 100, u"Harbour Goods");
    setCompanyField(company.address1, 100, u"1 Quay Road");
    setCompanyField(company.address2, 100, u"Portside");
    setCompanyField(company.telephone, 50, u"555-0199");
    ASSERT_EQ(saveCompanyInformation(database.get(), &company), 1);
    std::string batch;
    // Two answers are queued, for two boxes in a row: Yes to printing, then the PDF choice. The
    // totals match, 20.00 + 80.00 returned against 95 + 5 refunded.
    EXPECT_EQ(runScreen(join({chooseCustomer(u"Ann Buyer"), item(u"W100", u"2"), item(u"P300", u"1", u"80"),
                              refund(u"95"), refund(u"5"),
                              {keepBatch(batch), queue(AnswerYes), queue(1, "PDF"), clickSaveAndClose()}})),
              1);
    EXPECT_EQ(shown, std::vector<std::string>{});
    // Asserted, not just expected, because the next line reads the first element.
    ASSERT_EQ(prints().size(), 1u);
    const std::string first = printed(prints()[0]);
    // Company and customer stand on the same printed lines, hence pairs such as Harbour Goods Ann
    // Buyer. The serial number appears in brackets behind the product's name.
    for (const std::string& line :
         {"RECEIPT# " + batch, std::string("Harbour Goods Ann Buyer"), std::string("1 Quay Road 4 Elm Street"),
          std::string("Portside Springfield"), std::string("555-0199 555-0101"), std::string("Returned Items"),
          std::string("Product Quantity Price Total"), std::string("Widget 2 10.00 20.00"),
          std::string("Phone (12345) 1 80.00 80.00"), std::string("RETURNS TOTAL: 100.00"),
          std::string("Refund Amount"), std::string("95.00"), std::string("5.00"),
          std::string("REFUNDS TOTAL: 100.00")})
        EXPECT_NE(first.find(line), std::string::npos) << line << "\n" << first;

    std::string fresh;
    // Three menu picks come first: Print, which does nothing yet, the customer's receipts, which
    // need a customer and bring up the box checked below, and the look-up by number. The batch can
    // be captured by copy in this script, since the run before has already filled it.
    runScreen({keepBatch(fresh), menu(Panel::Print), menu(Panel::LookupReceipt), menu(Panel::LookupReceiptNumber),
               with<tyxGetStringDialog>([batch](tyxGetStringDialog& d) {
                   EXPECT_EQ(utf8(d.getTitle()), "");
                   d.getField().setText(utf8ToWide(batch));
                   // Accepts the dialog by calling its handler, without a click on a button.
                   d.onAccept();
               }),
               // The rows updated last come first.
               shows("P300|Phone|1|80.00|80.00|12345;W100|Widget|2|10.00|20.00|; refunds 5.00;95.00; "
                     "100.00 100.00 Balance: 0.00"),
               with<Dialog>([batch](Dialog& d) {
                   Panel& panel = d.getPanel();
                   EXPECT_EQ(utf8(panel.getReceiptLabel().getText()), batch) << "the number looked up";
                   EXPECT_EQ(utf8(panel.getCustomerField(0).getText()), "Ann Buyer");
                   EXPECT_EQ(utf8(panel.getCustomerField(3).getText()), "555-0101");
                   // A receipt that was looked up can be viewed and printed but not changed, so
                   // the entry buttons, the SKU field and the delete entry are off while Print is
                   // on.
                   EXPECT_FALSE(panel.getReturnItemButton().isEnabled());
                   EXPECT_FALSE(panel.getAddRefundButton().isEnabled());
                   EXPECT_FALSE(panel.getSkuField().isEnabled());
                   for (const tyxButtonMenu::Item& entry : panel.getMenu().getItems()) {
                       if (entry.key == tyxString::fromInt(Panel::Print)) {
                           EXPECT_EQ(entry.enabled, 1);
                       } else if (entry.key == tyxString::fromInt(Panel::DeleteItem)) {
                           EXPECT_EQ(entry.enabled, 0);
                       }
                   }
               }),
               snapshot("returns-no-receipt"), queue(1, "PDF"), menu(Panel::Print),
               // The customer's receipts, through the finder.
               menu(Panel::LookupReceipt),
               [batch](tyxWindow& w, native::WindowHandle h) {
                   // This time the finder opens, because the look-up by number has set Ann as the
                   // customer; the same menu entry was refused at the start of the script.
                   auto* search = dynamic_cast<SearchDialog*>(&w);
                   ASSERT_NE(search, nullptr) << "no search dialog is active";
                   EXPECT_EQ(utf8(search->getTitle()), "Returns Order Selection");
                   tyxGridDatabase& grid = search->getGrid();
                   // The batch holds two returned items but is listed once, so the finder shows
                   // receipts and not single rows.
                   ASSERT_EQ(grid.getRowCount(), 1);
                   tyxString number;
                   grid.getCellText(0, u"ReturnsBatchID", number);
                   EXPECT_EQ(utf8(number), batch);
                   grid.setSelectedRow(0);
                   // Select acts on the chosen row, so the row is set first; the finder then
                   // closes and the receipt is loaded again.
                   clickAt(h, search->getSelectButton().getBounds());
               },
               with<Dialog>([batch](Dialog& d) {
                   EXPECT_EQ(d.getPanel().getReturnsGrid().getRowCount(), 2);
                   EXPECT_EQ(utf8(d.getPanel().getReceiptLabel().getText()), batch);
               }),
               clickCancel()});
    // The screen opened with a number of its own, which makes the later check on the printed
    // number meaningful.
    EXPECT_NE(fresh, batch);
    EXPECT_EQ(shown, std::vector<std::string>{": Please select a customer first"})
        << "Print does nothing before a lookup";
    // One print from the save and one from the menu; the Print picked before the look-up must not
    // have added a third.
    ASSERT_EQ(prints().size(), 2u);
    const std::string again = printed(prints()[1]);
    EXPECT_NE(again.find("RECEIPT# " + batch), std::string::npos) << again;
    // The reprint has to carry the number of the receipt on view, not the one the screen had set
    // aside for a new return.
    EXPECT_EQ(again.find(fresh), std::string::npos) << "printed under the number being entered\n" << again;
    for (const char* line : {"Widget 2 10.00 20.00", "Phone (12345) 1 80.00 80.00", "REFUNDS TOTAL: 100.00"})
        EXPECT_NE(again.find(line), std::string::npos) << line << "\n" << again;
    EXPECT_EQ(single("SELECT count(*) FROM Returns"), "2") << "a lookup writes nothing";
}

} // namespace

/*
 * Drives the purchase order dialog through scripted clicks and cell edits, then compares what the
 * screen showed, the message boxes and the rows left in the database. A test builds a vector of
 * Steps, and runScreen() plays it while the dialog is modal, so a step sees the live window and
 * not the state at the time the script was built. Questions take their answer from a queue, so an
 * answer has to be queued before the step that makes the dialog ask. storeOrder() seeds the order
 * that most scripts load through byNumber("1"), and it remembers the key by which orders() tells
 * the seeded order from new ones. The inherited list of shown boxes is checked after the screen
 * has closed.
 */
#include "CatalogueFixture.h"

#include "app/catalogue/App_PurchaseOrderDialog.h"
#include "app/records/CurrentUserRights.h"
#include "app/records/PurchaseOrderRecord.h"
#include "framework/core/MessageHook.h"
#include "framework/platform/Desktop.h"
#include "framework/ui/tyxGetStringDialog.h"
#include "framework/widgets/tyxGridColumn.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Dialog = App_PurchaseOrderDialog;
using Panel = App_PurchaseOrder;

// Holds the seed data, the step builders and the text dumps that the tests below share. The
// builders are static where they need only the window handed to the step; what reads the database
// or the seeded key is an ordinary member.
class App_PurchaseOrderDialogTest : public CatalogueFixture {
protected:
    // Adds two suppliers and two products to what the base fixture sets up. The pairs differ on
    // purpose: one supplier name has an ampersand, which the printed HTML must escape, and one
    // product has no ManufacturerSku, for which the order line takes the Sku as SupplierSku.
    void SetUp() override
    {
        CatalogueFixture::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the inserts below would still run against a database that may not be there.
        if (HasFatalFailure())
            return;
        exec("INSERT INTO Supplier (tyxuid, Name, isactive) VALUES ('ACME', 'Acme & Sons', 'Y'), "
             "('BOLT', 'Bolt Ltd', 'Y')");
        exec("INSERT INTO Product (tyxuid, Sku, Name, ManufacturerSku, isactive) VALUES "
             "('ANVIL', 'A100', 'Anvil', 'ACME-1', 'Y'), ('BUCKET', 'B200', 'Bucket', '', 'Y')");
    }

    // The current user and the rights derived from it live outside the fixture, so both are reset
    // here. Otherwise the administrator set by one test would still be signed in for the next.
    void TearDown() override
    {
        theApplication().setCurrentUser(tyxString(), tyxString(), tyxString());
        dropCurrentUserRights();
        CatalogueFixture::TearDown();
    }

    // An order from Acme of 6 anvils at 4.00 (3 received) and 2 buckets at 1.50; its number.
    std::string storeOrder()
    {
        PurchaseOrderRecord order;
        order.SupplierID = u"ACME";
        order.addLine(u"ANVIL", u"A100", u"ACME-1", u"Anvil", 6, 4);
        order.addLine(u"BUCKET", u"B200", u"B200", u"Bucket", 2, 1.5);
        tyxString error;
        EXPECT_EQ(order.save(error), 1) << utf8(error);
        // The received quantity is written by SQL because the addLine() calls above pass only an
        // ordered quantity and a cost. The match is by Sku, so it touches the anvil lines of every
        // stored order, which is exact only while this is the sole order with one.
        exec("UPDATE PurchaseOrderDetail SET ReceivedQuantity = 3 WHERE Sku = 'A100'");
        // orders() compares against this key, so a second call moves the name "seeded" to the
        // newer order.
        seeded = utf8(order.getUid());
        return utf8(order.NativeID);
    }

    // Plays the script on a newly built dialog and returns the dialog's result, which the cases
    // expect to be 1 after a successful Save and Close and 0 after Close. A script has to end with
    // a step that closes the dialog, because showModal() returns only then.
    int runScreen(std::vector<Step> script)
    {
        // Neither expected result is -1, so a run that never gets as far as the dialog can't pass
        // for a normal close.
        int result = -1;
        run(std::move(script), [&](tyxFrame& main) {
            Dialog dialog;
            dialog.showModal(&main);
            result = dialog.result;
        });
        return result;
    }

    // A press and release on the menu entry with that command id, where the menu last
    // painted it.
    static Step menu(int command)
    {
        // The entry is looked up when the step runs, since neither the dialog nor its painted
        // rectangles exist while the script is being built. The command id is compared as text
        // because the menu's keys are strings: command 13 matches the key "13".
        return [command](tyxWindow& w, native::WindowHandle h) {
            auto* dialog = dynamic_cast<Dialog*>(&w);
            ASSERT_NE(dialog, nullptr) << "another dialog is active";
            for (const tyxButtonMenu::Item& item : dialog->getPanel().getMenu().getItems()) {
                if (item.key == tyxString::fromInt(command)) {
                    // An entry that has not been painted has no usable rectangle, and a click on
                    // it would land elsewhere and make a later step fail for a misleading reason.
                    ASSERT_GT(item.itemRect.width, 0) << "not painted";
                    clickAt(h, item.itemRect);
                    return;
                }
            }
            ADD_FAILURE() << "no menu entry " << command;
        };
    }
    // The button is passed as a getter and not as a reference, because the dialog that owns it is
    // created only after the script is complete.
    static Step clickClose() { return click<Dialog>([](Dialog& d) -> const tyxButton& { return d.getCloseButton(); }); }
    static Step clickSaveAndClose()
    {
        return click<Dialog>([](Dialog& d) -> const tyxButton& { return d.getSaveAndCloseButton(); });
    }
    static Step clickDeleteOrder()
    {
        return click<Dialog>([](Dialog& d) -> const tyxButton& { return d.getDeleteButton(); });
    }
    // Queues the answer for a question that a later step will raise, so it stands before that step
    // in a script. An answered question leaves no entry in the list of shown boxes, while an
    // unanswered one does; the cases rely on this to tell the two apart.
    static Step queue(int code)
    {
        return [code](tyxWindow&, native::WindowHandle) { native::pushModalAnswer({code, ""}); };
    }
    // Belongs straight after the New Order command, which opens this finder, or after the answer
    // to its save question. product() stands in the same relation to Add Item.
    static Step supplier(const char16_t* name) { return pickInFinder("Supplier Selection", name); }
    static Step product(const char16_t* name) { return pickInFinder("Product Selection", name); }
    // In the order finder: the row with that number, then "Select".
    static Step pickOrder(const std::string& number)
    {
        return [number](tyxWindow& w, native::WindowHandle h) {
            auto* search = dynamic_cast<SearchDialog*>(&w);
            ASSERT_NE(search, nullptr) << "no search dialog is active";
            EXPECT_EQ(search->getTitle().toUtf8(), "Purchase Order Selection");
            tyxGridDatabase& grid = search->getGrid();
            // The row is searched for by its number, so the script doesn't depend on how the
            // finder sorts its orders. The selection has to be set before the click, as "Select"
            // takes the selected row.
            for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
                tyxString text;
                if (grid.getCellText(row, u"NativeID", text) && text.toUtf8() == number) {
                    grid.setSelectedRow(row);
                    clickAt(h, search->getSelectButton().getBounds());
                    return;
                }
            }
            ADD_FAILURE() << "no order " << number;
        };
    }
    // Find Order By Number, the number typed and accepted.
    static std::vector<Step> byNumber(const std::string& number)
    {
        // Gives two steps, the command and the filling in of the number prompt, and so has to go
        // through join() when mixed with single steps. If the order on screen has changes, the
        // save question comes before the prompt and its answer must already be queued.
        return {menu(Panel::FindOrderByNumber), with<tyxGetStringDialog>([number](tyxGetStringDialog& d) {
                    EXPECT_EQ(d.getTitle().toUtf8(), "");
                    d.getField().setText(utf8ToWide(number));
                    d.onAccept();
                })};
    }
    // A cell as the grid's editor writes it.
    static Step setCell(std::int64_t row, const char16_t* column, const char16_t* text)
    {
        // Captures the column and text as pointers, which is fine for the string literals used
        // here but would dangle for a temporary string, since the step runs long after this call.
        // A refused write fails the test at this point.
        return with<Dialog>([=](Dialog& d) { EXPECT_TRUE(d.getPanel().getGrid().setCellText(row, column, text)); });
    }
    static Step selectRow(std::int64_t row)
    {
        return with<Dialog>([row](Dialog& d) { EXPECT_TRUE(d.getPanel().getGrid().setSelectedRow(row)); });
    }
    // The grid's rows as "Sku|SupplierSku|Name|Ordered|Received|Cost;", and its caption.
    static std::string gridText(Dialog& d)
    {
        // Flattens caption, rows and supplier into one string, so that a single comparison catches
        // an extra, missing or reordered row. One anvil just added to a new order gives "O R D E R
        // # (New Order):A100|ACME-1|Anvil|0||0; supplier Bolt Ltd"; the empty field is the
        // received quantity, which has no text until the order is saved and shown again.
        tyxGridMemory& grid = d.getPanel().getGrid();
        std::string all = utf8(grid.getCaption()) + ":";
        for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
            for (const char16_t* column :
                 {u"Sku", u"SupplierSku", u"Name", u"OrderQuantity", u"ReceivedQuantity", u"UnitCost"}) {
                tyxString text;
                grid.getCellText(row, column, text);
                // UnitCost is the last column of the list, so it ends the row with a semicolon.
                // The column is wrapped in a tyxString to compare its text and not two pointers.
                all += utf8(text) + (tyxString(column) == u"UnitCost" ? ";" : "|");
            }
        }
        return all + " supplier " + utf8(d.getPanel().getSupplierField().getText());
    }
    static Step shows(const std::string& expected)
    {
        // The expected text is captured by value, as the temporary passed in is gone by the time
        // the step runs.
        return with<Dialog>([expected](Dialog& d) { EXPECT_EQ(gridText(d), expected); });
    }
    // Every order with its lines by plain SELECT, the seeded order named "seeded".
    std::string orders() const
    {
        // The left joins keep an order without lines or without a known supplier in the result, so
        // a header left behind by a failed save shows up as an extra row. The printf formats make
        // the numbers independent of how they are stored: a quantity of 6.0 reads "6" and a cost
        // of 4 reads "4.00".
        std::string all;
        for (const std::string& row :
             rows("SELECT CASE WHEN h.tyxuid = '" + seeded + "' THEN 'seeded' ELSE 'new' END, s.Name, d.Sku, "
                  "d.SupplierSku, d.Name, printf('%g', d.OrderQuantity), printf('%g', d.ReceivedQuantity), "
                  "printf('%.2f', d.UnitCost), d.ProductID FROM PurchaseOrderHeader h "
                  "LEFT JOIN Supplier s ON s.tyxuid = h.SupplierID "
                  "LEFT JOIN PurchaseOrderDetail d ON d.OrderID = h.tyxuid ORDER BY h.NativeID, d.NativeID"))
            all += row + ";";
        return all;
    }
    // Pairs each line's Sku with its key in the order of insertion. A save that deleted and
    // reinserted the lines would give them other keys even when their contents were the same.
    std::string lineKeys() const
    {
        std::string all;
        for (const std::string& row : rows("SELECT Sku, tyxuid FROM PurchaseOrderDetail ORDER BY NativeID"))
            all += row + ";";
        return all;
    }

    // Lets multi-step helpers such as byNumber() stand beside single steps in one script; the
    // parts are played in the order given.
    static std::vector<Step> join(std::vector<std::vector<Step>> parts)
    {
        std::vector<Step> all;
        for (auto& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }

    std::string seeded = "none";
};

// The leading colon belongs to the entry as recorded. Other entries have words in front of it,
// such as "Error Saving the Order", and these have none.
const char* const saved = ": Purchase order saved!";
const char* const neverSavedPrint = ": Only saved orders can be printed";
const char* const changedPrint = ": Only saved orders can be printed, please save the current order first.";
// Expected only where a script leaves the question unanswered; with a queued Yes or No it is not
// recorded.
const char* const askSave = "SAVE CHANGES?: This order has been modified, SAVE CHANGES?";

TEST_F(App_PurchaseOrderDialogTest, Window)
{
    // The checks run as a step because bounds and menu entries can be read only while the dialog
    // is open. The button checks compare left edges alone, so they fix the order of the buttons
    // and not their exact places.
    runScreen({with<Dialog>([](Dialog& d) {
                   EXPECT_EQ(utf8(d.getTitle()), "Purchase Order");
                   EXPECT_EQ(d.getWidth(), 1200 + 1);
                   EXPECT_EQ(d.getHeight(), 720 + 1);
                   EXPECT_EQ(utf8(d.getDeleteButton().getText()), "Delete Order");
                   EXPECT_EQ(utf8(d.getSaveAndCloseButton().getText()), "Save and Close");
                   EXPECT_EQ(utf8(d.getCloseButton().getText()), "Close");
                   // Buttons at the bottom: Delete Order on the left, the other two on the right.
                   EXPECT_LT(d.getDeleteButton().getBounds().x, d.getSaveAndCloseButton().getBounds().x);
                   EXPECT_LT(d.getSaveAndCloseButton().getBounds().x, d.getCloseButton().getBounds().x);
                   Panel& panel = d.getPanel();
                   EXPECT_FALSE(panel.getSupplierField().isEnabled());
                   // Menu keys are the command ids as text, and a separator is written as a bare
                   // "-", so the one string fixes ids, captions, order and grouping together.
                   std::string entries;
                   for (const tyxButtonMenu::Item& item : panel.getMenu().getItems())
                       entries += item.isSeparator ? std::string("-,") : utf8(item.key) + " " + utf8(item.caption) + ",";
                   EXPECT_EQ(entries, "1 New Order,2 Find Order,3 Find Order By Number,-,6 Add Item,7 Delete Item,-,"
                                      "13 Save,26 Print,27 Email Order,");
                   tyxGridMemory& grid = panel.getGrid();
                   EXPECT_EQ(utf8(grid.getCaption()), "PURCHASE ORDER");
                   // Each column becomes name, caption, weight and alignment, followed by "edit"
                   // or "hidden" where they apply. ReceivedQuantity is the one visible column
                   // without "edit", and the last two columns are hidden.
                   std::string columns;
                   for (int i = 0; i < grid.getColumnCount(); ++i) {
                       const tyxGridColumn* c = grid.getColumn(i);
                       columns += utf8(c->name) + " " + utf8(c->caption) + " " + std::to_string(c->weight) + " " +
                                  std::to_string(c->alignment) + (c->editable ? " edit" : "") +
                                  (c->visible ? "" : " hidden") + ",";
                   }
                   EXPECT_EQ(columns, "Sku Sku 20 0 edit,SupplierSku Supplier<br>Sku 20 0 edit,Name Name 30 0 edit,"
                                      "OrderQuantity Ordered<br>Qty 10 4 edit,ReceivedQuantity Received<br>Qty 10 4,"
                                      "UnitCost Unit Cost 10 2 edit,itemid itemid 30 0 hidden,"
                                      "ProductID ProductID 30 0 hidden,");
                   // The menu right of the grid, the supplier above it.
                   EXPECT_GT(panel.getMenu().getBounds().x, grid.getBounds().x + grid.getBounds().width);
                   EXPECT_LT(panel.getSupplierField().getBounds().y, grid.getBounds().y);
               }),
               clickClose()});
    // Opening and closing an untouched screen must raise no message and no save question.
    EXPECT_EQ(shown, std::vector<std::string>{});
}

// Each case runs on a fresh screen over the seeded order; what the screen showed, the
// dialog's result and the stored orders are compared.
TEST_F(App_PurchaseOrderDialogTest, EdgeCases)
{
    // One row of the table: a script and all that it must leave behind. A case fails on an
    // unexpected box as much as on a missing one, because the whole list is compared.
    struct Case {
        const char* name;
        std::vector<Step> script;
        int result;
        // Boxes in the order they appeared. Questions answered from the queue are not among them,
        // so a case that asks and gets No can still expect an empty list.
        std::vector<std::string> boxes;
        // The seeded order as stored is "unchanged".
        std::string orders;
    };
    const std::string unchanged = "seeded|Acme & Sons|A100|ACME-1|Anvil|6|3|4.00|ANVIL;"
                                  "seeded|Acme & Sons|B200|B200|Bucket|2|0|1.50|BUCKET;";
    std::vector<Case> cases;
    // Save without a supplier is refused, yet it doesn't count as a change: the Close that follows
    // has no answer queued and is expected to go through unasked.
    cases.push_back({"Save before New Order", {menu(Panel::Save), clickClose()}, 0,
                     {"Error Saving the Order: SupplierID not set"}, unchanged});
    // Lines added straight after opening have no supplier either; No then closes.
    cases.push_back({"Save and Close without supplier",
                     {menu(Panel::AddItem), product(u"Anvil"), clickSaveAndClose(), queue(AnswerNo), clickClose()}, 0,
                     {"Error Saving the Order: SupplierID not set"}, unchanged});
    // The new order gets number 2 because the loop restarts the numbering and the seeded order
    // takes 1. Its quantity 2.7 is cut to 2 by the save, and the grid must show the 2 at once; the
    // order is then left and loaded again to prove that the stored value agrees. The second New
    // Order has a supplier but no lines, so leaving it raises no question.
    cases.push_back({"2.7 saved as 2, shown as 2",
                     join({{menu(Panel::NewOrder), supplier(u"Bolt Ltd"),
                            shows("O R D E R # (New Order): supplier Bolt Ltd"), menu(Panel::AddItem),
                            product(u"Anvil"), setCell(0, u"OrderQuantity", u"2.7"), setCell(0, u"UnitCost", u"4.25"),
                            menu(Panel::Save), shows("O R D E R # 2:A100|ACME-1|Anvil|2|0|4.25; supplier Bolt Ltd"),
                            menu(Panel::NewOrder), supplier(u"Acme & Sons")},
                           byNumber("2"),
                           {shows("O R D E R # 2:A100|ACME-1|Anvil|2|0|4.25; supplier Bolt Ltd"), clickClose()}}),
                     0, {saved}, unchanged + "new|Bolt Ltd|A100|ACME-1|Anvil|2|0|4.25|ANVIL;"});
    // Words and empty cells read as 0; empty rows are saved like any other.
    cases.push_back({"text that is no number",
                     {menu(Panel::NewOrder), supplier(u"Bolt Ltd"), menu(Panel::AddItem), product(u"Bucket"),
                      setCell(0, u"OrderQuantity", u"ten"), setCell(0, u"UnitCost", u""), clickSaveAndClose()},
                     1, {saved}, unchanged + "new|Bolt Ltd|B200|B200|Bucket|0|0|0.00|BUCKET;"});
    // What receiving stored after the order was shown stays; the lines keep their rows.
    cases.push_back({"received quantities kept",
                     join({byNumber("1"),
                           {shows("O R D E R # 1:A100|ACME-1|Anvil|6|3|4.00;B200|B200|Bucket|2|0|1.50; supplier Acme & "
                                  "Sons"),
                            [this](tyxWindow&, native::WindowHandle) {
                                // Plays another user receiving goods while the order is on screen.
                                // The grid still holds 3, so a save that wrote back what it shows
                                // would undo the 5; the expected rows have the 5 both on screen
                                // and in the database.
                                exec("UPDATE PurchaseOrderDetail SET ReceivedQuantity = 5 WHERE Sku = 'A100'");
                            },
                            setCell(1, u"OrderQuantity", u"4"), setCell(0, u"Name", u"Big anvil"), menu(Panel::AddItem),
                            product(u"Bucket"), setCell(2, u"OrderQuantity", u"1"), menu(Panel::Save),
                            shows("O R D E R # 1:A100|ACME-1|Big anvil|6|5|4.00;B200|B200|Bucket|4|0|1.50;"
                                  "B200|B200|Bucket|1|0|0.00; supplier Acme & Sons"),
                            clickClose()}}),
                     0, {saved},
                     "seeded|Acme & Sons|A100|ACME-1|Big anvil|6|5|4.00|ANVIL;"
                     "seeded|Acme & Sons|B200|B200|Bucket|4|0|1.50|BUCKET;"
                     "seeded|Acme & Sons|B200|B200|Bucket|1|0|0.00|BUCKET;"});
    // A deleted line is gone from the stored order; the others keep theirs.
    cases.push_back({"line deleted",
                     join({byNumber("1"),
                           {selectRow(1), queue(AnswerNo), menu(Panel::DeleteItem), selectRow(1), queue(AnswerYes),
                            menu(Panel::DeleteItem), queue(AnswerYes), clickClose()}}),
                     0, {saved}, "seeded|Acme & Sons|A100|ACME-1|Anvil|6|3|4.00|ANVIL;"});
    // A failed write shows the database's reason and keeps the rows for another try.
    cases.push_back({"the write fails",
                     {menu(Panel::NewOrder), supplier(u"Bolt Ltd"), menu(Panel::AddItem), product(u"Anvil"),
                      [this](tyxWindow&, native::WindowHandle) {
                          // The trigger refuses lines only, so the header alone could still be
                          // inserted. The final rows hold just one new order, which means the
                          // refused attempt may leave no second header. The script has to drop the
                          // trigger itself, since the database is shared by the cases and later
                          // ones insert lines too.
                          exec("CREATE TRIGGER refused BEFORE INSERT ON PurchaseOrderDetail BEGIN "
                               "SELECT RAISE(ABORT, 'orders are locked'); END");
                      },
                      menu(Panel::Save), shows("O R D E R # (New Order):A100|ACME-1|Anvil|0||0; supplier Bolt Ltd"),
                      menu(Panel::Print),
                      [this](tyxWindow&, native::WindowHandle) { exec("DROP TRIGGER refused"); },
                      clickSaveAndClose()},
                     1, {"Error Saving the Order: orders are locked", neverSavedPrint, saved},
                     unchanged + "new|Bolt Ltd|A100|ACME-1|Anvil|0|0|0.00|ANVIL;"});
    // The first Close finds no queued answer, so its question is recorded and the screen stays.
    // The second one is answered No and closes without storing anything.
    cases.push_back({"close asks after Add Item",
                     {menu(Panel::NewOrder), supplier(u"Bolt Ltd"), menu(Panel::AddItem), product(u"Anvil"),
                      // Unanswered, the question keeps the screen open.
                      clickClose(), shows("O R D E R # (New Order):A100|ACME-1|Anvil|0||0; supplier Bolt Ltd"),
                      queue(AnswerNo), clickClose()},
                     0, {askSave}, unchanged});
    cases.push_back({"close after Save does not ask",
                     {menu(Panel::NewOrder), supplier(u"Bolt Ltd"), menu(Panel::AddItem), product(u"Anvil"),
                      menu(Panel::Save), clickClose()},
                     0, {saved}, unchanged + "new|Bolt Ltd|A100|ACME-1|Anvil|0|0|0.00|ANVIL;"});
    // The result is 0 although the order was saved, because the dialog was left through Close and
    // not through Save and Close.
    cases.push_back({"close asks, Yes saves",
                     {menu(Panel::NewOrder), supplier(u"Bolt Ltd"), menu(Panel::AddItem), product(u"Bucket"),
                      queue(AnswerYes), clickClose()},
                     0, {saved}, unchanged + "new|Bolt Ltd|B200|B200|Bucket|0|0|0.00|BUCKET;"});
    cases.push_back({"Print and Email Order on a new order",
                     {menu(Panel::Print), menu(Panel::NewOrder), supplier(u"Bolt Ltd"), menu(Panel::Print),
                      menu(Panel::EmailOrder), clickClose()},
                     0, {neverSavedPrint, neverSavedPrint, ": Only saved orders can be emailed"}, unchanged});
    // Both commands refuse with the wording for a changed order, which differs from that for an
    // order never saved. A refusal must leave the order marked as changed, or the No queued at the
    // end would remain unused.
    cases.push_back({"Print and Email Order after Add Item on a saved order",
                     join({byNumber("1"),
                           {menu(Panel::AddItem), product(u"Bucket"), menu(Panel::Print), menu(Panel::EmailOrder),
                            setCell(0, u"UnitCost", u"9"), queue(AnswerNo), clickClose()}}),
                     0, {changedPrint, ": Only saved orders can be emailed, please save the current order first."},
                     unchanged});
    // A typed cell alone counts as a change.
    cases.push_back({"Print after a typed cost",
                     join({byNumber("1"), {setCell(0, u"UnitCost", u"9"), menu(Panel::Print), queue(AnswerNo),
                                           clickClose()}}),
                     0, {changedPrint}, unchanged});
    // No leaves the order in place and Yes deletes it and empties the screen. After that the
    // screen counts as having no order, so a further Delete Order reports this instead of asking,
    // and Close needs no answer.
    cases.push_back({"Delete Order, then Print and Delete Order",
                     join({byNumber("1"),
                           {queue(AnswerNo), clickDeleteOrder(), shows("O R D E R # 1:A100|ACME-1|Anvil|6|3|4.00;"
                                                                       "B200|B200|Bucket|2|0|1.50; supplier Acme & Sons"),
                            queue(AnswerYes), clickDeleteOrder(), shows("No order is currently selected: supplier "),
                            menu(Panel::Print), clickDeleteOrder(), clickClose()}}),
                     0, {": Order Deleted", neverSavedPrint, ": No purchase order is currently selected"}, ""});
    cases.push_back({"Delete Order on a new order", {menu(Panel::NewOrder), supplier(u"Bolt Ltd"), clickDeleteOrder(),
                                                     clickClose()},
                     0, {": No purchase order is currently selected"}, unchanged});
    // Items can be added before New Order, which leaves the caption at "PURCHASE ORDER" and the
    // supplier empty. The added row becomes the selected one: after two items that is row 1,
    // counted from 0.
    cases.push_back({"no ManufacturerSku",
                     {menu(Panel::AddItem), product(u"Bucket"), menu(Panel::AddItem), product(u"Anvil"),
                      shows("PURCHASE ORDER:B200|B200|Bucket|0||0;A100|ACME-1|Anvil|0||0; supplier "),
                      with<Dialog>([](Dialog& d) { EXPECT_EQ(d.getPanel().getGrid().getSelectedRow(), 1); }),
                      queue(AnswerNo), clickClose()},
                     0, {}, unchanged});
    // A number that matches no order leaves the current one on screen and shows no message.
    cases.push_back({"unknown number",
                     join({byNumber("1"), byNumber("99"),
                           {shows("O R D E R # 1:A100|ACME-1|Anvil|6|3|4.00;B200|B200|Bucket|2|0|1.50; supplier Acme & "
                                  "Sons"),
                            clickClose()}}),
                     0, {}, unchanged});
    // A changed order is offered for saving before another replaces it.
    cases.push_back({"New Order on a changed order, Yes",
                     join({byNumber("1"), {setCell(1, u"OrderQuantity", u"9"), queue(AnswerYes), menu(Panel::NewOrder),
                                           supplier(u"Bolt Ltd"), shows("O R D E R # (New Order): supplier Bolt Ltd"),
                                           clickClose()}}),
                     0, {saved},
                     "seeded|Acme & Sons|A100|ACME-1|Anvil|6|3|4.00|ANVIL;"
                     "seeded|Acme & Sons|B200|B200|Bucket|9|0|1.50|BUCKET;"});
    // The discarded 9 must not reach the database, so the bucket line is still stored with 2.
    cases.push_back({"New Order on a changed order, No",
                     join({byNumber("1"), {setCell(1, u"OrderQuantity", u"9"), queue(AnswerNo), menu(Panel::NewOrder),
                                           supplier(u"Bolt Ltd"), shows("O R D E R # (New Order): supplier Bolt Ltd"),
                                           clickClose()}}),
                     0, {}, unchanged});
    // The refused save keeps the screen as it was: no supplier finder, the line still there.
    cases.push_back({"New Order, the save refused",
                     {menu(Panel::AddItem), product(u"Anvil"), queue(AnswerYes), menu(Panel::NewOrder),
                      shows("PURCHASE ORDER:A100|ACME-1|Anvil|0||0; supplier "), queue(AnswerNo), clickClose()},
                     0, {"Error Saving the Order: SupplierID not set"}, unchanged});
    // No answer means stay: the edited 9 remains in the grid and the supplier finder doesn't open.
    // The No queued later is for the question that Close asks.
    cases.push_back({"New Order on a changed order, unanswered",
                     join({byNumber("1"), {setCell(1, u"OrderQuantity", u"9"), menu(Panel::NewOrder),
                                           shows("O R D E R # 1:A100|ACME-1|Anvil|6|3|4.00;B200|B200|Bucket|9|0|1.50; "
                                                 "supplier Acme & Sons"),
                                           queue(AnswerNo), clickClose()}}),
                     0, {askSave}, unchanged});
    // Picking the order that is already on screen must load it afresh, which the name going back
    // from "Anvils" to "Anvil" proves.
    cases.push_back({"Find Order on a changed order, No",
                     join({byNumber("1"),
                           {setCell(0, u"Name", u"Anvils"), queue(AnswerNo), menu(Panel::FindOrder), pickOrder("1"),
                            shows("O R D E R # 1:A100|ACME-1|Anvil|6|3|4.00;B200|B200|Bucket|2|0|1.50; supplier Acme & "
                                  "Sons"),
                            clickClose()}}),
                     0, {}, unchanged});
    cases.push_back({"Find Order on a changed order, Yes",
                     {menu(Panel::NewOrder), supplier(u"Bolt Ltd"), menu(Panel::AddItem), product(u"Anvil"),
                      queue(AnswerYes), menu(Panel::FindOrder), pickOrder("1"), clickClose()},
                     0, {saved}, unchanged + "new|Bolt Ltd|A100|ACME-1|Anvil|0|0|0.00|ANVIL;"});
    // The Yes is queued before byNumber() because the save question comes ahead of the number
    // prompt. The save has to be finished before the order is read again, or the grid would show 6
    // and not 7.
    cases.push_back({"Find Order By Number on a changed order, Yes",
                     join({byNumber("1"), {setCell(0, u"OrderQuantity", u"7"), queue(AnswerYes)}, byNumber("1"),
                           {shows("O R D E R # 1:A100|ACME-1|Anvil|7|3|4.00;B200|B200|Bucket|2|0|1.50; supplier Acme & "
                                  "Sons"),
                            clickClose()}}),
                     0, {saved},
                     "seeded|Acme & Sons|A100|ACME-1|Anvil|7|3|4.00|ANVIL;"
                     "seeded|Acme & Sons|B200|B200|Bucket|2|0|1.50|BUCKET;"});

    // Taken by non-const reference so that the script can be moved out; each case is run once.
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM PurchaseOrderDetail");
        exec("DELETE FROM PurchaseOrderHeader");
        // Emptying the tables doesn't reset SQLite's autoincrement counters. Without this the
        // seeded order would be number 1 only in the first case, and the scripts ask for "1" and
        // "2" by name.
        exec("DELETE FROM sqlite_sequence WHERE name LIKE 'PurchaseOrder%'");
        ASSERT_EQ(storeOrder(), "1");
        // The cases share one fixture, so boxes from the one before have to go first.
        shown.clear();
        EXPECT_EQ(runScreen(std::move(c.script)), c.result);
        EXPECT_EQ(shown, c.boxes);
        EXPECT_EQ(orders(), c.orders);
        // An answer left over means that an expected question never came. It is also cleared, as
        // it would otherwise answer the first question of the next case.
        EXPECT_EQ(native::pendingModalAnswers(), 0) << "a question was not asked";
        native::clearModalAnswers();
    }
}

// Saving the same lines twice keeps their rows: each line's key stays.
TEST_F(App_PurchaseOrderDialogTest, LinesKeepTheirRowsAcrossSaves)
{
    storeOrder();
    const std::string before = lineKeys();
    // The second cell is changed after the first save so that Save and Close has something new to
    // write, giving two real saves of the same two lines.
    runScreen(join({byNumber("1"), {setCell(0, u"UnitCost", u"5"), menu(Panel::Save), setCell(1, u"UnitCost", u"2"),
                               clickSaveAndClose()}}));
    EXPECT_EQ(lineKeys(), before);
    EXPECT_EQ(shown, (std::vector<std::string>{saved, saved}));
}

// "New Supplier" is offered in New Order's finder only to a user who may edit suppliers.
TEST_F(App_PurchaseOrderDialogTest, NewSupplierOnlyWithTheRight)
{
    for (const bool mayEdit : {false, true}) {
        SCOPED_TRACE(mayEdit ? "administrator" : "nobody");
        if (mayEdit)
            theApplication().setCurrentUser(u"0", u"ADMIN", u"pw");
        else
            theApplication().setCurrentUser(tyxString(), tyxString(), tyxString());
        // The rights are held apart from the current user, so changing the user takes effect only
        // after they have been loaded again.
        reloadCurrentUserRights();
        runScreen({menu(Panel::NewOrder), with<SearchDialog>([mayEdit](SearchDialog& d) {
                       EXPECT_EQ(utf8(d.getTitle()), "Supplier Selection");
                       // Fatal on a wrong count, because the caption check below reads button 0,
                       // which must exist.
                       ASSERT_EQ(d.getCustomButtonCount(), mayEdit ? 1 : 0);
                       if (mayEdit) {
                           EXPECT_EQ(utf8(d.getCustomButton(0)->caption), "New Supplier");
                       }
                       d.cancel();
                   }),
                   shows("PURCHASE ORDER: supplier "), clickClose()});
    }
    EXPECT_EQ(shown, std::vector<std::string>{});
}

// Print hands the document of the order as stored to the desktop's viewer, once; a changed
// order is refused before anything is written.
TEST_F(App_PurchaseOrderDialogTest, PrintOpensTheStoredOrder)
{
    storeOrder();
    // The list of requests may already hold entries from elsewhere, so the test counts from here
    // and not from zero.
    const std::size_t before = native::headlessShellRequests().size();
    std::size_t afterRefusal = 0;
    // The No is used up by the second byNumber(), which drops the changed name and loads the
    // stored order, so that the second Print is allowed. Capturing the local by reference works
    // because runScreen() returns only after the last step has run.
    runScreen(join({byNumber("1"),
                    {setCell(0, u"Name", u"Renamed"), menu(Panel::Print),
                     [&](tyxWindow&, native::WindowHandle) { afterRefusal = native::headlessShellRequests().size(); },
                     queue(AnswerNo)},
                    byNumber("1"), {menu(Panel::Print), clickClose()}}));
    EXPECT_EQ(afterRefusal, before);
    EXPECT_EQ(shown, std::vector<std::string>{changedPrint});
    const std::vector<std::string> opened = native::headlessShellRequests();
    // Checked fatally before the last entry is opened; exactly one more than at the start also
    // rules out a second request for the same print.
    ASSERT_EQ(opened.size(), before + 1);
    std::ifstream file(opened.back(), std::ios::binary);
    const std::string html((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The ampersand in the supplier's name must arrive escaped in the document. The missing
    // "Renamed" below shows that the text comes from the stored order and not from the edit that
    // was refused.
    EXPECT_NE(html.find("Acme &amp; Sons"), std::string::npos) << html;
    EXPECT_NE(html.find("Anvil"), std::string::npos);
    EXPECT_EQ(html.find("Renamed"), std::string::npos);
}

TEST_F(App_PurchaseOrderDialogTest, Snapshot)
{
    storeOrder();
    // The picture is taken with a stored order plus an unsaved third line of 12 at 1.25, so it
    // shows both kinds of row. The No is for the question that this unsaved line causes on Close.
    runScreen(join({byNumber("1"), {menu(Panel::AddItem), product(u"Bucket"), setCell(2, u"OrderQuantity", u"12"),
                                    setCell(2, u"UnitCost", u"1.25"), snapshot("purchase_order"), queue(AnswerNo),
                                    clickClose()}}));
    EXPECT_EQ(shown, std::vector<std::string>{});
}

} // namespace

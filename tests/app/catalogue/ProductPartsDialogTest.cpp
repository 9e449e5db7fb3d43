/*
 * Drives the parts dialog through scripts of user steps against a test database, then compares the
 * grid, the message boxes and the tables with what is expected. A test stores units with part(),
 * passes a script to runParts(), and reads the outcome from the recorded boxes in shown and from
 * partsOf() and salesRows(). The script is built before the dialog opens, so answers to message
 * boxes have to stand in it ahead of the press that raises them. The deletion and rename tests
 * also use refuse(), which makes one table reject a write, to check that a failure part way leaves
 * nothing changed.
 */
#include "CatalogueFixture.h"

#include "app/catalogue/PartRemoval.h"
#include "app/catalogue/ProductConsignmentDialog.h"
#include "app/catalogue/ProductPartsDialog.h"
#include "app/records/ProductPartRecord.h"
#include "app/sales/CustomerAccount.h"
#include "framework/core/MessageHook.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/VirtualKey.h"
#include "framework/ui/tyxGetStringDialog.h"

#include <string>
#include <vector>

namespace {

using Dialog = ProductPartsDialog;

class ProductPartsDialogTest : public CatalogueFixture {
protected:
    // Saves through the record class, so the state the tests start from (active, in stock, off
    // consignment) is what a normal save gives. A failed save is an EXPECT because ASSERT cannot
    // be used in a function that returns a value. The uid is returned for tests that act on the
    // unit directly.
    tyxString part(const char16_t* product, const char16_t* serial)
    {
        ProductPartRecord record;
        record.ProductID = product;
        record.SerialNumber = serial;
        tyxString error;
        EXPECT_EQ(record.save(error), 1) << utf8(error);
        return record.getUid();
    }
    int runParts(const tyxString& productId, std::vector<Step> script)
    {
        // Starts at -1 so that a dialog that was never shown is not taken for one closed with 0.
        int result = -1;
        // The callback borrows productId and result by reference, so it has to run before run()
        // returns.
        run(std::move(script), [&](tyxFrame& main) {
            Dialog dialog(productId);
            dialog.showModal(&main);
            // Read while the dialog still exists: it is destroyed when the callback ends.
            result = dialog.result;
        });
        return result;
    }
    static Step on(std::function<void(Dialog&)> action) { return with<Dialog>(std::move(action)); }
    static Step press(const tyxButton& (Dialog::*button)() const)
    {
        // The return type is spelled out so that the lambda yields a reference to the dialog's own
        // button; left to deduction it would return by value.
        return click<Dialog>([button](Dialog& d) -> const tyxComponent& { return (d.*button)(); });
    }
    static Step select(std::int64_t row)
    {
        // Rows count from 0. A failing ASSERT leaves this step alone; it does not end the rest of
        // the script.
        return on([row](Dialog& d) { ASSERT_TRUE(d.getGrid().setSelectedRow(row)); });
    }
    // The serial-number prompt, checked by its title, answered with text and Enter.
    static Step answerPrompt(const char16_t* title, const char16_t* text)
    {
        // Captures the two pointers and not the text, so callers have to pass strings that outlive
        // the script, such as literals.
        return [title, text](tyxWindow& w, native::WindowHandle h) {
            auto* prompt = dynamic_cast<tyxGetStringDialog*>(&w);
            // Stops the step when another window is open, before the null pointer would be used
            // below.
            ASSERT_NE(prompt, nullptr) << "no prompt";
            EXPECT_EQ(prompt->getTitle(), tyxString(title));
            prompt->getField().setText(text);
            // The text is set directly, but Enter goes in as key input, so the prompt's own key
            // handling is what accepts it.
            native::postInput(h, key(native::vk::returnKey));
        };
    }
    // The title is not checked here, unlike in answerPrompt(): any string prompt is dismissed with
    // Escape.
    static Step cancelPrompt()
    {
        return [](tyxWindow& w, native::WindowHandle h) {
            ASSERT_NE(dynamic_cast<tyxGetStringDialog*>(&w), nullptr) << "no prompt";
            native::postInput(h, key(native::vk::escape));
        };
    }
    // Queues the answers of the next boxes, in order.
    static Step answers(std::vector<int> codes)
    {
        // The codes are copied into the step, since it runs after this function has returned. An
        // empty list queues nothing, and a box without a queued answer then ends up in shown,
        // which is how the rename test reads the wording of its question.
        return [codes](tyxWindow&, native::WindowHandle) {
            for (int code : codes)
                native::pushModalAnswer({code, ""});
        };
    }
    // The grid as "serial|in stock|consignment" rows, and whether each key matches its unit.
    static std::vector<std::string> listed(Dialog& d)
    {
        // Rows are taken in grid order without sorting, so comparing with an expected list checks
        // the order as well as the contents.
        std::vector<std::string> out;
        for (std::int64_t row = 0; row < d.getGrid().getRowCount(); ++row) {
            tyxString serial, stock, consignment;
            d.getGrid().getCellText(row, u"SerialNumber", serial);
            d.getGrid().getCellText(row, u"IsInStock", stock);
            d.getGrid().getCellText(row, u"IsConsignment", consignment);
            out.push_back(utf8(serial + u"|" + stock + u"|" + consignment));
        }
        return out;
    }
    // Reads the table itself, deactivated units included, so it can tell a deleted unit from one
    // that is merely not listed. A unit reads "serial|active|in stock|consignment;": a fresh SN-1
    // gives "SN-1|Y|Y|N;", and once deleted "SN-1|N|Y|N;". A product without units gives an empty
    // string.
    std::string partsOf(const std::string& product) const
    {
        std::string all;
        for (const std::string& row : rows("SELECT SerialNumber, isactive, IsInStock, IsConsignment FROM ProductPart "
                                           "WHERE ProductID = '" + product + "' ORDER BY SerialNumber"))
            all += row + ";";
        return all;
    }
    // A line, a return and a shipment of the unit, each keyed key.
    void sold(const std::string& key, const std::string& product, const std::string& serial,
              const std::string& customer) const
    {
        // The same key can serve the line, the return and the shipment because they are in
        // different tables; it makes them easy to recognise together in salesRows().
        exec("INSERT INTO OrderDetail (tyxuid, OrderID, ProductID, SerialNumber, CustomerID) VALUES ('" + key +
             "', 'O1', '" + product + "', '" + serial + "', '" + customer + "')");
        // One unit returned at 30: this amount is what the balance checks in the deletion tests
        // count on.
        exec("INSERT INTO Returns (tyxuid, ProductID, SerialNumber, CustomerID, Quantity, UnitPrice) VALUES ('" + key +
             "', '" + product + "', '" + serial + "', '" + customer + "', 1, 30)");
        exec("INSERT INTO OrderFullfilment (tyxuid, OrderID, ProductID, SerialNumber, CustomerID) VALUES ('" + key +
             "', 'O1', '" + product + "', '" + serial + "', '" + customer + "')");
        // The add-on carries no serial of its own and hangs on the order line through
        // OrderDetailID, so it can be traced to a unit only by way of that line. Its key is the
        // line's with an A in front: L1 gives AL1.
        exec("INSERT INTO OrderDetailAddOn (tyxuid, OrderID, OrderDetailID) VALUES ('A" + key + "', 'O1', '" + key +
             "')");
    }
    // Puts the tables in a fixed order and sorts by key, so two calls can be compared as plain
    // strings. After sold() with key L1 and serial SN-1 the text is
    // "OrderDetail:L1|SN-1;Returns:L1|SN-1;OrderFullfilment:L1|SN-1;AddOn:AL1;".
    std::string salesRows() const
    {
        std::string all;
        for (const char* table : {"OrderDetail", "Returns", "OrderFullfilment"})
            for (const std::string& row :
                 rows(std::string("SELECT tyxuid, SerialNumber FROM ") + table + " ORDER BY tyxuid"))
                all += std::string(table) + ":" + row + ";";
        for (const std::string& row : rows("SELECT tyxuid FROM OrderDetailAddOn ORDER BY tyxuid"))
            all += "AddOn:" + row + ";";
        return all;
    }
    // Creates a trigger that rejects the given kind of write on the table. It fires per affected
    // row, so a statement that matches no row still succeeds. The caller has to drop Refuse plus
    // the table name afterwards, or the trigger keeps rejecting writes in later rounds.
    void refuse(const std::string& kind, const std::string& table) const
    {
        if (onMariaDb()) {
            exec("CREATE TRIGGER Refuse" + table + " BEFORE " + kind + " ON " + table +
                 " FOR EACH ROW BEGIN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'row refused'; END");
            return;
        }
        // ABORT undoes the failing statement but leaves an open transaction open, so taking back
        // the earlier statements is up to the code under test.
        exec("CREATE TRIGGER Refuse" + table + " BEFORE " + kind + " ON " + table +
             " BEGIN SELECT RAISE(ABORT, 'row refused'); END");
    }
};

// The product's active units, the one updated last first, with their two flags; another
// product's units and deleted ones are not listed.
TEST_F(ProductPartsDialogTest, ListsTheProductsActiveUnits)
{
    part(u"P1", u"SN-100");
    part(u"P1", u"SN-101");
    // The key is kept because this unit is deactivated below; it must then be missing from the
    // list.
    const tyxString gone = part(u"P1", u"SN-OLD");
    part(u"P2", u"SN-200");
    part(u"P1", u"SN-102");
    exec("UPDATE ProductPart SET IsInStock = 'N' WHERE SerialNumber = 'SN-101'");
    exec("UPDATE ProductPart SET IsConsignment = 'Y' WHERE SerialNumber = 'SN-102'");
    ASSERT_EQ(ProductPartRecord::deactivate(gone), 1);
    // Gives the units one date and a time ending in their NativeID, so a unit saved later counts
    // as updated later, however quickly the saves followed each other. It runs after the other
    // changes so that no stamp they set survives.
    exec("UPDATE ProductPart SET lastupdatedate = '20260101', lastupdatetime = '10000' || NativeID");

    const int result = runParts(u"P1", {on([](Dialog& d) {
                                            EXPECT_EQ(d.getTitle(), u"Product Parts");
                                            EXPECT_EQ(d.getGrid().getCaption(), u"Product Parts");
                                            EXPECT_EQ(d.getGrid().getVisibleColumnCount(), 3);
                                            // SN-102 was saved last and leads. SN-OLD is inactive
                                            // and SN-200 belongs to P2, so neither appears.
                                            EXPECT_EQ(listed(d), (std::vector<std::string>{
                                                                     "SN-102|Y|Y", "SN-101|N|N", "SN-100|Y|N"}));
                                            tyxString key;
                                            // The key column can be read by name. Looking its
                                            // value up in the table shows that row 2 carries the
                                            // key of the unit it displays, not that of a
                                            // neighbour.
                                            d.getGrid().getCellText(2, u"itemid", key);
                                            ProductPartRecord unit;
                                            ASSERT_EQ(unit.findByUid(key), 1);
                                            EXPECT_EQ(unit.SerialNumber, u"SN-100");
                                        }),
                                        snapshot("product-parts"), press(&Dialog::getCloseButton)});
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// "Add Part": a new serial is stored in stock and off consignment and listed; one of this
// product (in any case) or of another product is refused; an empty or cancelled prompt
// adds nothing.
TEST_F(ProductPartsDialogTest, AddingAUnit)
{
    part(u"P1", u"SN-1");
    part(u"P2", u"SN-7");
    struct Case {
        const char16_t* typed; // null: the prompt is cancelled
        // Caption and text joined by ": ", so a box without a caption starts with the colon. Empty
        // means that no box may appear.
        std::string box;
        // The grid right after the prompt closes, in the dialog that is still open. A new unit is
        // put at the end here, while a freshly opened list starts with the latest.
        std::vector<std::string> listed;
    } cases[] = {
        {u"SN-2", "", {"SN-1|Y|N", "SN-2|Y|N"}},
        {u"sn-1", "Duplicate serial number: The serial number you have entered already exists for this product",
         {"SN-1|Y|N"}},
        {u"sn-7", ": This Serial Number is assigned to another product", {"SN-1|Y|N"}},
        {u"", "", {"SN-1|Y|N"}},
        {nullptr, "", {"SN-1|Y|N"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed ? utf8(c.typed) : "cancelled");
        // Removes the unit the first case adds, so that the cases do not depend on each other. A
        // real DELETE is needed: a deactivated row would still show in partsOf().
        exec("DELETE FROM ProductPart WHERE SerialNumber = 'SN-2'");
        shown.clear();
        // The press opens the prompt, the next step answers it, and the step after that meets the
        // parts dialog again.
        runParts(u"P1", {press(&Dialog::getAddButton),
                         c.typed ? answerPrompt(u"Part Serial Number", c.typed) : cancelPrompt(),
                         on([&c](Dialog& d) { EXPECT_EQ(listed(d), c.listed); }), press(&Dialog::getCloseButton)});
        EXPECT_EQ(shown, c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box});
        // Two expected rows mark the one case that adds a unit; the others have to leave the table
        // as it was.
        EXPECT_EQ(partsOf("P1"), c.listed.size() == 2 ? "SN-1|Y|Y|N;SN-2|Y|Y|N;" : "SN-1|Y|Y|N;");
    }
    // Refusing sn-7 must not have touched the unit of the other product.
    EXPECT_EQ(partsOf("P2"), "SN-7|Y|Y|N;");
}

// Without a product, or with no unit to select, each command says so and writes nothing.
TEST_F(ProductPartsDialogTest, CommandsNeedAProductAndASelectedUnit)
{
    // No dialog below is opened for P1. Its unit is there to show at the end that no command wrote
    // anything.
    part(u"P1", u"SN-1");
    struct Case {
        tyxString product;
        const tyxButton& (Dialog::*button)() const;
        std::string box;
    } cases[] = {
        {u"", &Dialog::getAddButton, ": Product ID not set"},
        {u"", &Dialog::getEditButton,
         "No product is currently selected: You must select an existing product in order to edit a part"},
        {u"", &Dialog::getDeleteButton,
         "No product is currently selected: You must select an existing product in order to delete a part"},
        {u"", &Dialog::getConsignmentButton,
         "No product is currently selected: You must select an existing product in order to edit a part"},
        {u"P9", &Dialog::getEditButton, ": Please select the part you wish to edit"},
        {u"P9", &Dialog::getDeleteButton, ": Please select the part you wish to delete"},
        {u"P9", &Dialog::getConsignmentButton, ": Please select a part first"},
    };
    // With an empty product no unit can be selected either, yet the box speaks of the product:
    // that check comes before the one for a selection. P9 has no units, so it gets past the first
    // check and stops at the second.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        shown.clear();
        // The script goes straight from the command to Close, because the box has to end the
        // command before it opens a prompt or a detail.
        runParts(c.product, {press(c.button), press(&Dialog::getCloseButton)});
        EXPECT_EQ(shown, std::vector<std::string>{c.box});
    }
    EXPECT_EQ(partsOf("P1"), "SN-1|Y|Y|N;");
}

// "Edit Part": a new serial in another case only is no change; No keeps the old one; a
// serial taken here or by another product is refused; Yes renames the unit and this
// product's sales rows, and the list.
TEST_F(ProductPartsDialogTest, RenamingAUnitsSerial)
{
    part(u"P1", u"SN-1");
    part(u"P1", u"SN-2");
    part(u"P2", u"SN-7");
    sold("L1", "P1", "SN-2", "C1");
    // The same serial under another product: the rename has to match product and serial together,
    // or this row would change too.
    sold("L2", "P2", "SN-2", "C1");
    // Compared in the case that queues no answer, where the question itself is recorded in shown.
    const std::string question = "Confirm renaming of the part serial number: Are you sure you want to rename the "
                                 "serial number of this part to SN-9? This action cannot be reversed!";
    struct Case {
        const char16_t* typed;
        // Answers for the confirmation. In the two refused cases Yes is spent on that question,
        // and the refusal that follows finds no answer left and is recorded, so the question comes
        // before the check for a taken serial.
        std::vector<int> answers;
        std::string box;
        const char* serial; // of the selected unit afterwards
    } cases[] = {
        {u"sn-2", {}, "", "SN-2"},
        {u"SN-9", {}, question, "SN-2"},
        {u"SN-9", {AnswerNo}, "", "SN-2"},
        {u"sn-1", {AnswerYes}, "Duplicate serial number: The serial number you have entered already exists for this "
                               "product", "SN-2"},
        {u"SN-7", {AnswerYes}, ": This Serial Number is assigned to another product", "SN-2"},
        {u"SN-9", {AnswerYes}, "", "SN-9"},
    };
    // The cases share their data without a reset, so the one that really renames the unit has to
    // come last. For "sn-2" no answer is queued and no box expected: had the question been asked,
    // it would be in shown.
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.typed));
        shown.clear();
        // select(0) goes by position, so this step first makes sure that SN-2 is in that row.
        runParts(u"P1", {on([](Dialog& d) {
                             tyxString serial;
                             d.getGrid().getCellText(0, u"SerialNumber", serial);
                             ASSERT_EQ(serial, u"SN-2");
                         }),
                         select(0), answers(c.answers), press(&Dialog::getEditButton),
                         answerPrompt(u"New Serial Number", c.typed), on([&c](Dialog& d) {
                             tyxString serial;
                             d.getGrid().getCellText(0, u"SerialNumber", serial);
                             EXPECT_EQ(utf8(serial), c.serial);
                         }),
                         press(&Dialog::getCloseButton)});
        EXPECT_EQ(shown, c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box});
        // Skipped for the case that renames; the table is checked for it after the loop.
        if (std::string(c.serial) == "SN-2") {
            EXPECT_EQ(partsOf("P1"), "SN-1|Y|Y|N;SN-2|Y|Y|N;");
        }
    }
    EXPECT_EQ(partsOf("P1"), "SN-1|Y|Y|N;SN-9|Y|Y|N;");
    // L1 carries the new serial in three tables, while L2, of product P2, keeps the old one. The
    // add-ons have no serial and stay linked.
    EXPECT_EQ(salesRows(), "OrderDetail:L1|SN-9;OrderDetail:L2|SN-2;Returns:L1|SN-9;Returns:L2|SN-2;"
                           "OrderFullfilment:L1|SN-9;OrderFullfilment:L2|SN-2;AddOn:AL1;AddOn:AL2;");
}

// A step the engine refuses shows its text; the list and every table keep the old serial.
TEST_F(ProductPartsDialogTest, ARefusedRenameStepChangesNothing)
{
    part(u"P1", u"SN-1");
    sold("L1", "P1", "SN-1", "C1");
    // Refuses the tables one at a time, so the failure strikes at different points of the rename,
    // also after other rows may already have been updated.
    for (const char* table : {"OrderDetail", "Returns", "OrderFullfilment"}) {
        SCOPED_TRACE(table);
        refuse("UPDATE", table);
        // Sales rows and units in one string: a single comparison covers both.
        const std::string before = salesRows() + partsOf("P1");
        shown.clear();
        runParts(u"P1", {select(0), answers({AnswerYes}), press(&Dialog::getEditButton),
                         answerPrompt(u"New Serial Number", u"SN-9"), on([](Dialog& d) {
                             EXPECT_EQ(listed(d), std::vector<std::string>{"SN-1|Y|N"});
                         }),
                         press(&Dialog::getCloseButton)});
        // The engine's text, after the server driver's prefix on MariaDB.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].rfind(": ", 0), 0u) << shown[0];
        EXPECT_TRUE(shown[0].ends_with("row refused")) << shown[0];
        EXPECT_EQ(salesRows() + partsOf("P1"), before);
        // Left in place, this trigger would stop the next round's rename too, and that round would
        // not be testing its own table.
        exec(std::string("DROP TRIGGER Refuse") + table);
    }
}

// "Delete Part": No to the sales rows keeps them; Yes removes the unit's lines with their
// add-ons, returns and shipments, keeps the order and derives the balance again from what
// is left; No at the second question keeps everything.
TEST_F(ProductPartsDialogTest, DeletingAUnitWithOrWithoutItsSalesRows)
{
    exec("INSERT INTO Customer (tyxuid, FirstName, LastName, Balance) VALUES ('C1', 'Ann', 'Lee', 0)");
    // Nothing in C2's orders accounts for a balance of 5, so deriving it again would change it. It
    // has to stay 5, as the deletion concerns a unit sold to C1.
    exec("INSERT INTO Customer (tyxuid, FirstName, LastName, Balance) VALUES ('C2', 'Bob', 'Day', 5)");
    exec("INSERT INTO OrderHeader (tyxuid, CustomerID, OrderTotal) VALUES ('O1', 'C1', 100)");
    struct Case {
        // The first answer is for the sales rows, the second for the deletion itself.
        std::vector<int> answers;
        bool deleted, withSales;
    } cases[] = {
        {{AnswerYes, AnswerNo}, false, false},
        {{AnswerNo, AnswerYes}, true, false},
        {{AnswerYes, AnswerYes}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.answers[0]) + std::to_string(c.answers[1]));
        // Customer and OrderHeader are kept between the cases; the balance is set again further
        // down, once the returns are back.
        exec("DELETE FROM ProductPart; DELETE FROM OrderDetail; DELETE FROM Returns; DELETE FROM OrderFullfilment; "
             "DELETE FROM OrderDetailAddOn");
        part(u"P1", u"SN-1");
        part(u"P1", u"SN-2");
        sold("L1", "P1", "SN-1", "C1");
        sold("L2", "P2", "SN-1", "C2");
        sold("L3", "P1", "SN-2", "C1");
        // Two returns of 30 against the order of 100.
        ASSERT_EQ(setCustomerBalance(u"C1"), 1);
        // L1 and L3 are C1's, each with one return of 30: 100 - 30 - 30 = 40. L2 belongs to C2 and
        // does not count.
        ASSERT_EQ(single("SELECT Balance FROM Customer WHERE tyxuid = 'C1'"), "40");
        const std::string before = salesRows();
        shown.clear();
        runParts(u"P1", {on([](Dialog& d) {
                             ASSERT_EQ(listed(d), (std::vector<std::string>{"SN-2|Y|N", "SN-1|Y|N"}));
                         }),
                         select(1), answers(c.answers), press(&Dialog::getDeleteButton), on([&c](Dialog& d) {
                             const std::vector<std::string> left =
                                 c.deleted ? std::vector<std::string>{"SN-2|Y|N"}
                                           : std::vector<std::string>{"SN-2|Y|N", "SN-1|Y|N"};
                             EXPECT_EQ(listed(d), left);
                         }),
                         press(&Dialog::getCloseButton)});
        EXPECT_TRUE(shown.empty()) << shown.front();
        // Deleting clears the active flag and keeps the row, so SN-1 goes from Y to N and its
        // other flags stay.
        EXPECT_EQ(partsOf("P1"), c.deleted ? "SN-1|N|Y|N;SN-2|Y|Y|N;" : "SN-1|Y|Y|N;SN-2|Y|Y|N;");
        // With the sales rows, L1 goes and so does its add-on AL1. L2 has the same serial under P2
        // and L3 is another unit of P1, so both stay.
        EXPECT_EQ(salesRows(), c.withSales ? "OrderDetail:L2|SN-1;OrderDetail:L3|SN-2;Returns:L2|SN-1;Returns:L3|SN-2;"
                                             "OrderFullfilment:L2|SN-1;OrderFullfilment:L3|SN-2;AddOn:AL2;AddOn:AL3;"
                                           : before);
        // One return is left after L1 is gone: 100 - 30 = 70. When the sales rows are kept, so are
        // both returns and the 40.
        EXPECT_EQ(single("SELECT Balance FROM Customer WHERE tyxuid = 'C1'"), c.withSales ? "70" : "40");
        EXPECT_EQ(single("SELECT Balance FROM Customer WHERE tyxuid = 'C2'"), "5");
        EXPECT_EQ(single("SELECT tyxuid, OrderTotal FROM OrderHeader"), "O1|100");
    }
}

// The balance is part of the deletion: a refused balance write, or a refused delete, keeps
// the unit, its rows and the balance; a customer without a record is no failure.
TEST_F(ProductPartsDialogTest, ADeletionFailsWholeWithItsBalance)
{
    exec("INSERT INTO Customer (tyxuid, FirstName, LastName, Balance) VALUES ('C1', 'Ann', 'Lee', 0)");
    exec("INSERT INTO OrderHeader (tyxuid, CustomerID, OrderTotal) VALUES ('O1', 'C1', 100)");
    const tyxString unit = part(u"P1", u"SN-1");
    sold("L1", "P1", "SN-1", "C1");
    // WALKIN has no row in Customer, so there is no balance to write for it; the deletion has to
    // succeed all the same.
    sold("L2", "P1", "SN-1", "WALKIN");
    ASSERT_EQ(setCustomerBalance(u"C1"), 1);
    const std::string before = salesRows() + partsOf("P1") + single("SELECT Balance FROM Customer");
    for (auto [kind, table] : {std::pair{"UPDATE", "Customer"}, {"DELETE", "OrderFullfilment"}}) {
        SCOPED_TRACE(table);
        refuse(kind, table);
        tyxString error;
        // Called without the dialog, so no question is asked: the 1 has the sales rows deleted as
        // well. A refusal returns 0 and gives the engine's text in error.
        EXPECT_EQ(deleteProductPart(unit, 1, error), 0);
        EXPECT_TRUE(utf8(error).ends_with("row refused")) << utf8(error);
        EXPECT_EQ(salesRows() + partsOf("P1") + single("SELECT Balance FROM Customer"), before);
        exec(std::string("DROP TRIGGER Refuse") + table);
    }
    tyxString error;
    ASSERT_EQ(deleteProductPart(unit, 1, error), 1) << utf8(error);
    // Before the deletion C1 stood at 100 - 30 = 70; without the return the full order total is
    // due again.
    EXPECT_EQ(single("SELECT Balance FROM Customer"), "100");
    EXPECT_EQ(salesRows(), "");
}

// "Is Consignment" opens the unit's detail; a stored change sets the row's cell, and a
// cancelled one leaves it.
TEST_F(ProductPartsDialogTest, TheConsignmentCellFollowsTheUnitsDetail)
{
    part(u"P1", u"SN-1");
    using Detail = ProductConsignmentDialog;
    // Builds a step that checks the flag in row 0, to be placed after each closing of the detail.
    const auto cell = [](const char* expected) {
        return on([expected](Dialog& d) {
            tyxString flag;
            d.getGrid().getCellText(0, u"IsConsignment", flag);
            EXPECT_EQ(utf8(flag), expected);
        });
    };
    // One run of the parts dialog opens the detail three times: set and stored, cleared but
    // cancelled, cleared and stored. The row is selected once, so the selection has to last
    // through the detail windows and the update of the cell.
    runParts(u"P1", {select(0), press(&Dialog::getConsignmentButton), with<Detail>([](Detail& d) {
                         EXPECT_EQ(d.getTitle(), u"Part Consignment Detail");
                         EXPECT_FALSE(d.getConsignmentBox().isChecked());
                         d.getConsignmentBox().setChecked(true);
                         d.getOwnerNameField().setText(u"Ann Lee");
                     }),
                     click<Detail>([](Detail& d) -> const tyxComponent& { return d.getOkButton(); }), cell("Y"),
                     press(&Dialog::getConsignmentButton), with<Detail>([](Detail& d) {
                         // The second opening reads back what the first one stored, the owner's
                         // name included.
                         EXPECT_TRUE(d.getConsignmentBox().isChecked());
                         EXPECT_EQ(d.getOwnerNameField().getText(), u"Ann Lee");
                         d.getConsignmentBox().setChecked(false);
                     }),
                     click<Detail>([](Detail& d) -> const tyxComponent& { return d.getCancelButton(); }), cell("Y"),
                     press(&Dialog::getConsignmentButton), with<Detail>([](Detail& d) {
                         d.getConsignmentBox().setChecked(false);
                     }),
                     click<Detail>([](Detail& d) -> const tyxComponent& { return d.getOkButton(); }), cell("N"),
                     press(&Dialog::getCloseButton)});
    EXPECT_TRUE(shown.empty()) << shown.front();
    // Storing the cleared box removes the consignment record and does not merely reset the flag on
    // the unit.
    EXPECT_EQ(single("SELECT COUNT(*) FROM Consignment"), "0");
    EXPECT_EQ(partsOf("P1"), "SN-1|Y|Y|N;");
}

} // namespace

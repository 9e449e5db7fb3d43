/*
 * Drives the product inventory dialog and its item form through scripted user steps, then checks
 * the grid, the messages shown and the rows left in the database. A test seeds its tables, hands a
 * list of steps to runReceipts, and the steps act on whichever of the two forms they name while
 * the modal dialog is up. The stored count of product P1 is the state that ties the tests
 * together: it must follow the receipts as they are added, edited and deleted, and agree with a
 * rebuild from those movements.
 */
#include "CatalogueFixture.h"

#include "app/catalogue/ProductInventoryDialog.h"
#include "app/catalogue/ProductInventoryItemDialog.h"
#include "app/records/SupplierRecord.h"
#include "app/sales/InventoryRebuild.h"
#include "framework/core/MessageHook.h"
#include "framework/platform/VirtualKey.h"

#include <string>
#include <vector>

namespace {

using Receipts = ProductInventoryDialog;
using Entry = ProductInventoryItemDialog;

// Steps are closures built before the dialog exists and run later, so the helpers capture their
// arguments by value and look up controls only when the step runs. Helpers that touch the database
// use the fixture object and must not outlive it.
class ProductInventoryDialogTest : public CatalogueFixture {
protected:
    void SetUp() override
    {
        CatalogueFixture::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the insert below would run on a half-prepared fixture.
        if (HasFatalFailure())
            return;
        // A product that starts with 5 units on hand.
        exec("INSERT INTO Product (tyxuid, Name, Price, InitialInventory, CurrentInventory, IsSerialized, "
             "IsRentalProduct) VALUES ('P1', 'Garden hose', 20, 5, 5, 'N', 'N')");
    }

    // Stores a supplier and returns the key that receipts refer to. The check on save is non-fatal
    // because a fatal assertion can't be used in a function that returns a value.
    tyxString supplier(const char16_t* name)
    {
        SupplierRecord record;
        record.Name = name;
        tyxString error;
        EXPECT_EQ(record.save(error), 1) << utf8(error);
        return record.getUid();
    }
    // Opens the dialog for the given product, plays the script against it and returns the dialog's
    // result once it has closed.
    int runReceipts(const tyxString& product, std::vector<Step> script)
    {
        // Starts at a value the tests don't expect, so a dialog that never ran to its end isn't
        // mistaken for one closed with 0.
        int result = -1;
        run(std::move(script), [&](tyxFrame& main) {
            Receipts dialog(product);
            dialog.showModal(&main);
            result = dialog.result;
        });
        return result;
    }
    // Takes the getter rather than the button, since the dialog is created only inside
    // runReceipts; the getter is called on the live dialog when the step runs.
    static Step clickButton(const tyxButton& (Receipts::*button)() const)
    {
        return click<Receipts>([button](Receipts& d) -> const tyxButton& { return (d.*button)(); });
    }
    static Step clickOk() { return click<Entry>([](Entry& d) -> const tyxButton& { return d.getOkButton(); }); }
    // In the item form: the supplier (by its key; empty leaves the box alone) and the two
    // texts typed over what the form showed.
    static Step fill(tyxString supplierKey, std::u16string quantity, std::u16string cost)
    {
        return with<Entry>([=](Entry& d) {
            if (!supplierKey.isEmpty()) {
                // A key that the box doesn't offer fails here, rather than later as a puzzling
                // message about a missing supplier.
                EXPECT_TRUE(d.getSupplierBox().setSelectedValue(supplierKey));
            }
            d.getQuantityField().setText(tyxString(quantity));
            d.getCostField().setText(tyxString(cost));
        });
    }
    // What the item form opened with.
    static Step formShows(tyxString supplierKey, std::string quantity, std::string cost)
    {
        return with<Entry>([=](Entry& d) {
            EXPECT_EQ(utf8(d.getSupplierBox().getSelectedValue()), utf8(supplierKey));
            EXPECT_EQ(utf8(d.getQuantityField().getText()), quantity);
            EXPECT_EQ(utf8(d.getCostField().getText()), cost);
        });
    }
    // Renders each grid row as "supplier key|quantity|cost" in display order. A row without an
    // item key gets "|no key" appended, so a freshly added row that lacks the key needed to edit
    // or delete it fails the comparison.
    static std::vector<std::string> gridRows(Receipts& d)
    {
        std::vector<std::string> all;
        for (std::int64_t row = 0; row < d.getGrid().getRowCount(); ++row) {
            tyxString supplierKey, quantity, cost, key;
            d.getGrid().getCellText(row, u"SupplierID", supplierKey);
            d.getGrid().getCellText(row, u"Quantity", quantity);
            d.getGrid().getCellText(row, u"Cost", cost);
            d.getGrid().getCellText(row, u"itemid", key);
            all.push_back(utf8(supplierKey) + "|" + utf8(quantity) + "|" + utf8(cost) + (key.isEmpty() ? "|no key" : ""));
        }
        return all;
    }
    static Step rowsAre(std::vector<std::string> expected)
    {
        return with<Receipts>([expected](Receipts& d) { EXPECT_EQ(gridRows(d), expected); });
    }
    static Step selectRow(std::int64_t row)
    {
        return with<Receipts>([row](Receipts& d) { EXPECT_TRUE(d.getGrid().setSelectedRow(row)); });
    }
    // Must stand before the click that raises the question: the click waits on a modal answer, so
    // a later step would come too late to supply it.
    static Step queue(int code)
    {
        return [code](tyxWindow&, native::WindowHandle) { native::pushModalAnswer({code, ""}); };
    }
    std::string count() const { return single("SELECT CurrentInventory FROM Product WHERE tyxuid = 'P1'"); }
    // The stored count is what it was, and a rebuild from the movements leaves it there.
    Step countIs(std::string expected)
    {
        return [this, expected](tyxWindow&, native::WindowHandle) {
            // The stored value is read before the rebuild, because afterwards a wrong count left
            // by the dialog could no longer be told from the rebuilt one.
            EXPECT_EQ(count(), expected);
            EXPECT_EQ(rebuildProductInventory(u"P1"), 1);
            EXPECT_EQ(count(), expected) << "the rebuild computes another count";
        };
    }
    // Lists all stored receipts, inactive ones and other products' included, smallest quantity
    // first. Two fixed decimals make 1.5 read as 1.50, and columns without a value leave empty
    // fields, hence endings such as "4.00|||;".
    std::string receipts() const
    {
        std::string all;
        for (const std::string& row : rows("SELECT ProductID, SupplierID, printf('%.2f', Quantity), printf('%.2f', "
                                           "Cost), PurchaseOrderID, SupplierInvoiceNo, ShipmentDate FROM "
                                           "ProductInventory ORDER BY Quantity"))
            all += row + ";";
        return all;
    }
    // Makes SQLite reject one kind of write on a table. ABORT undoes the failing statement but not
    // earlier ones in the same transaction, so the dialog has to roll those back itself. The
    // trigger name is fixed, so it must be dropped before the next call.
    void refuse(const std::string& when, const std::string& table)
    {
        exec("CREATE TRIGGER refused " + when + " ON " + table + " BEGIN SELECT RAISE(ABORT, 'stock is locked'); END");
    }
};

TEST_F(ProductInventoryDialogTest, WindowAndList)
{
    const tyxString acme = supplier(u"Acme");
    // R3 belongs to another product and R4 is inactive, so neither may be listed. R2 has the later
    // update time and comes before R1; 0.333 is shown as 0.33 and 1.5 as 1.
    exec("INSERT INTO ProductInventory (tyxuid, ProductID, SupplierID, Quantity, Cost, isactive, lastupdatetime) "
         "VALUES ('R1', 'P1', '" + utf8(acme) + "', 1.5, 2.5, 'Y', '20260101000000'), "
         "('R2', 'P1', '" + utf8(acme) + "', 12, 0.333, 'Y', '20260102000000'), "
         "('R3', 'P2', '" + utf8(acme) + "', 4, 1, 'Y', '20260102000000'), "
         "('R4', 'P1', '" + utf8(acme) + "', 9, 1, 'N', '20260103000000')");
    const int result = runReceipts(
        u"P1", {with<Receipts>([](Receipts& d) {
                    EXPECT_EQ(utf8(d.getTitle()), "Product Inventory");
                    EXPECT_EQ(d.getWidth(), 800 + 1);
                    EXPECT_EQ(d.getHeight(), 500 + 1);
                    EXPECT_EQ(utf8(d.getGrid().getCaption()), "Product Inventory");
                    EXPECT_EQ(d.getGrid().getVisibleColumnCount(), 3);
                    EXPECT_EQ(utf8(d.getAddButton().getText()), "Add Item");
                    EXPECT_EQ(utf8(d.getCloseButton().getText()), "Close");
                    // The grid's column stands left of the buttons.
                    EXPECT_LT(d.getGrid().getBounds().x + d.getGrid().getBounds().width, d.getAddButton().getBounds().x);
                }),
                // This product's active rows, newest first: whole units, cost in cents.
                rowsAre({utf8(acme) + "|12|0.33", utf8(acme) + "|1|2.50"}), clickButton(&Receipts::getCloseButton)});
    EXPECT_EQ(result, 0);
    EXPECT_EQ(shown, std::vector<std::string>{});
}

// Each change moves the count as the movements say: a receipt adds its whole units, an
// edit from 10 to 7 takes 3 off, a delete takes the receipt's units back.
TEST_F(ProductInventoryDialogTest, AddChangeAndDeleteMoveTheCount)
{
    const tyxString acme = supplier(u"Acme");
    const tyxString bolt = supplier(u"Bolt & Co");
    const std::string a = utf8(acme), b = utf8(bolt);
    // The count runs 5, then 5 + 10 = 15, then 15 - 3 = 12 after the edit, 12 + 1 = 13 for the
    // receipt of 1.5, and 13 - 7 = 6 after the delete. Saved rows show the typed text, such as
    // 2.5, not the 2.50 that a freshly loaded list would show. The second delete doesn't select
    // again, so answering No must leave the selection in place.
    const int result = runReceipts(
        u"P1", {countIs("5"),
                // A cancelled form writes nothing.
                clickButton(&Receipts::getAddButton), formShows(tyxString(), "", ""), fill(acme, u"3", u"1"),
                pressKey(native::vk::escape), rowsAre({}), countIs("5"),
                clickButton(&Receipts::getAddButton), fill(acme, u"10", u"2.5"), clickOk(),
                rowsAre({a + "|10|2.5"}), countIs("15"),
                selectRow(0), clickButton(&Receipts::getEditButton), formShows(acme, "10", "2.5"),
                fill(bolt, u"7", u"2.75"), pressKey(native::vk::returnKey),
                rowsAre({b + "|7|2.75"}), countIs("12"),
                // A fraction is stored as typed; only its whole units enter the count.
                clickButton(&Receipts::getAddButton), fill(acme, u"1.5", u"4"), clickOk(),
                rowsAre({b + "|7|2.75", a + "|1.5|4"}), countIs("13"),
                // No keeps the row; Yes deletes it and takes its units back.
                selectRow(0), queue(AnswerNo), clickButton(&Receipts::getDeleteButton),
                rowsAre({b + "|7|2.75", a + "|1.5|4"}), countIs("13"),
                queue(AnswerYes), clickButton(&Receipts::getDeleteButton),
                rowsAre({a + "|1.5|4"}), countIs("6"),
                clickButton(&Receipts::getCloseButton)});
    EXPECT_EQ(result, 0);
    // The two delete questions were answered from the queue and aren't recorded here, so an empty
    // list means that no other message came up.
    EXPECT_EQ(shown, std::vector<std::string>{});
    EXPECT_EQ(receipts(), "P1|" + a + "|1.50|4.00|||;");
    // Reopened, the fraction shows as whole units.
    runReceipts(u"P1", {rowsAre({a + "|1|4.00"}), clickButton(&Receipts::getCloseButton)});
}

// A received row keeps its purchase order, invoice and shipment date through an edit here.
TEST_F(ProductInventoryDialogTest, EditKeepsTheReceivingColumns)
{
    const tyxString acme = supplier(u"Acme");
    exec("INSERT INTO ProductInventory (tyxuid, ProductID, PurchaseOrderID, SupplierID, SupplierInvoiceNo, "
         "ShipmentDate, Quantity, Cost, isactive) VALUES ('R1', 'P1', 'PO-7', '" + utf8(acme) +
         "', 'INV-9', '2026-03-01', 10, 2, 'Y')");
    // The receipt was inserted directly, bypassing the dialog, so the count is set by hand to 5 +
    // 10 = 15. The edit from 10 to 8 then has to give 13.
    exec("UPDATE Product SET CurrentInventory = 15 WHERE tyxuid = 'P1'");
    runReceipts(u"P1", {selectRow(0), clickButton(&Receipts::getEditButton), formShows(acme, "10", "2.00"),
                        fill(tyxString(), u"8", u"2"), clickOk(), countIs("13"),
                        clickButton(&Receipts::getCloseButton)});
    EXPECT_EQ(receipts(), "P1|" + utf8(acme) + "|8.00|2.00|PO-7|INV-9|2026-03-01;");
}

// The list shows whole units, the form the quantity as stored: a change of the cost alone
// keeps the fraction.
TEST_F(ProductInventoryDialogTest, EditOffersTheStoredQuantity)
{
    // The stored 2.5 counts as 2 units, giving 5 + 2 = 7. Had the form offered the list's whole
    // number, saving a new cost would have cut the stored quantity to 2 without the count showing
    // it.
    const tyxString acme = supplier(u"Acme");
    exec("INSERT INTO ProductInventory (tyxuid, ProductID, SupplierID, Quantity, Cost, isactive) VALUES ('R1', 'P1', '" +
         utf8(acme) + "', 2.5, 2, 'Y')");
    exec("UPDATE Product SET CurrentInventory = 7 WHERE tyxuid = 'P1'");
    runReceipts(u"P1", {rowsAre({utf8(acme) + "|2|2.00"}), selectRow(0), clickButton(&Receipts::getEditButton),
                        formShows(acme, "2.5", "2.00"), fill(tyxString(), u"2.5", u"3"), clickOk(),
                        rowsAre({utf8(acme) + "|2.5|3"}), countIs("7"), clickButton(&Receipts::getCloseButton)});
    EXPECT_EQ(receipts(), "P1|" + utf8(acme) + "|2.50|3.00|||;");
}

// The item form refuses what is no receipt and keeps what was typed.
TEST_F(ProductInventoryDialogTest, TheItemFormsRefusals)
{
    struct Case {
        const char* name;
        bool pickSupplier;
        std::u16string quantity;
        const char* message;
    };
    // Half a unit is refused like zero because it has no whole unit to add to the count, whereas
    // 1.5 is accepted in the test above.
    const std::vector<Case> cases = {
        {"no supplier", false, u"3", ": Please enter a supplier"},
        {"no quantity", true, u"", ": Please enter a quantity"},
        {"zero", true, u"0", ": Please enter a quantity"},
        {"a fraction alone", true, u"0.5", ": Please enter a quantity"},
        {"negative", true, u"-2", ": Please enter a quantity"},
        {"not a number", true, u"ten", ": Please enter a quantity"},
    };
    const tyxString acme = supplier(u"Acme");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        // After the refused OK the item form must still be open with its contents, which is why
        // formShows and the Cancel click can follow.
        runReceipts(u"P1", {clickButton(&Receipts::getAddButton),
                            fill(c.pickSupplier ? acme : tyxString(), c.quantity, u"1.25"), clickOk(),
                            formShows(c.pickSupplier ? acme : tyxString(), utf8(tyxString(c.quantity)), "1.25"),
                            click<Entry>([](Entry& d) -> const tyxButton& { return d.getCancelButton(); }),
                            rowsAre({}), clickButton(&Receipts::getCloseButton)});
        EXPECT_EQ(shown, std::vector<std::string>{c.message});
        EXPECT_EQ(receipts(), "");
        EXPECT_EQ(count(), "5");
    }
}

// With no supplier on file no receipt can be entered; suppliers are listed by name,
// letter case ignored, inactive ones left out.
TEST_F(ProductInventoryDialogTest, SupplierChoices)
{
    // Runs before any supplier is created, so the box has nothing to pick and OK can only end in
    // the message.
    runReceipts(u"P1", {clickButton(&Receipts::getAddButton), fill(tyxString(), u"3", u"1"), clickOk(),
                        click<Entry>([](Entry& d) -> const tyxButton& { return d.getCancelButton(); }),
                        clickButton(&Receipts::getCloseButton)});
    EXPECT_EQ(shown, std::vector<std::string>{": Please enter a supplier"});
    // Created out of name order, so a list in order of insertion would fail the comparison.
    supplier(u"zeta");
    supplier(u"Alpha");
    supplier(u"beta");
    const tyxString gone = supplier(u"Gamma");
    exec("UPDATE Supplier SET isactive = 'N' WHERE tyxuid = '" + utf8(gone) + "'");
    runReceipts(u"P1", {clickButton(&Receipts::getAddButton), with<Entry>([](Entry& d) {
                            std::vector<std::string> names;
                            for (int i = 0; i < static_cast<int>(d.getSupplierBox().getItemCount()); ++i) {
                                tyxString text, value;
                                d.getSupplierBox().getItem(i, text, value);
                                names.push_back(utf8(text));
                            }
                            // The extra parentheses keep the commas of the braced list from being
                            // read as separate macro arguments.
                            EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "beta", "zeta"}));
                            EXPECT_EQ(utf8(d.getTitle()), "");
                            EXPECT_EQ(d.getWidth(), 500 + 1);
                            EXPECT_EQ(d.getHeight(), 210 + 1);
                        }),
                        pressKey(native::vk::escape), clickButton(&Receipts::getCloseButton)});
}

TEST_F(ProductInventoryDialogTest, CommandsWithoutAProductOrARow)
{
    // No row is selected either, yet Edit and Delete report the missing product: that check comes
    // before the one for a selection.
    runReceipts(tyxString(), {clickButton(&Receipts::getAddButton), clickButton(&Receipts::getEditButton),
                              clickButton(&Receipts::getDeleteButton), clickButton(&Receipts::getCloseButton)});
    EXPECT_EQ(shown, (std::vector<std::string>{": Product ID not set", ": Product ID not set", ": Product ID not set"}));
    shown.clear();
    runReceipts(u"P1", {clickButton(&Receipts::getEditButton), clickButton(&Receipts::getDeleteButton),
                        clickButton(&Receipts::getCloseButton)});
    EXPECT_EQ(shown, (std::vector<std::string>{": Please select the item you wish to edit",
                                               ": Please select the item you wish to delete"}));
    // A row deleted meanwhile by another station.
    const tyxString acme = supplier(u"Acme");
    exec("INSERT INTO ProductInventory (tyxuid, ProductID, SupplierID, Quantity, Cost, isactive) VALUES ('R1', 'P1', '" +
         utf8(acme) + "', 2, 1, 'Y')");
    shown.clear();
    // The grid was filled when the dialog opened, so the row can still be selected after its
    // record is gone. Edit reads the record afresh, finds nothing and reports it without opening
    // the item form, so the next click goes straight to the list's Close button.
    runReceipts(u"P1", {with<Receipts>([this](Receipts&) { exec("DELETE FROM ProductInventory"); }), selectRow(0),
                        clickButton(&Receipts::getEditButton), clickButton(&Receipts::getCloseButton)});
    EXPECT_EQ(shown,
              std::vector<std::string>{": Error retrieving the selected item information from the database"});
}

// A refused write shows the database's text, changes neither the rows nor the count, and
// the grid keeps what is stored.
TEST_F(ProductInventoryDialogTest, RefusedWritesChangeNothing)
{
    const tyxString acme = supplier(u"Acme");
    const std::string a = utf8(acme);
    exec("INSERT INTO ProductInventory (tyxuid, ProductID, SupplierID, Quantity, Cost, isactive) VALUES ('R1', 'P1', '" +
         a + "', 10, 1, 'Y')");
    exec("UPDATE Product SET CurrentInventory = 15 WHERE tyxuid = 'P1'");
    // Taken before any refusal, as the state that every case has to leave behind.
    const std::string stored = receipts();
    struct Case {
        const char* name;
        std::string when, table;
        std::vector<Step> steps;
        std::string message;
    };
    std::vector<Case> cases;
    cases.push_back({"receipt refused", "BEFORE INSERT", "ProductInventory",
                     {clickButton(&Receipts::getAddButton), fill(acme, u"4", u"1"), clickOk()},
                     ": Error adding item: stock is locked"});
    // Only the count is refused here, not the receipt, so a receipt saved without its count would
    // show up in the comparison with the stored rows. The edit and delete cases below check the
    // same pairing.
    cases.push_back({"count refused on add", "BEFORE UPDATE", "Product",
                     {clickButton(&Receipts::getAddButton), fill(acme, u"4", u"1"), clickOk()},
                     ": Error adding item: stock is locked"});
    cases.push_back({"count refused on edit", "BEFORE UPDATE", "Product",
                     {selectRow(0), clickButton(&Receipts::getEditButton), fill(acme, u"7", u"1"), clickOk()},
                     ": Error updating selected item: stock is locked"});
    cases.push_back({"count refused on delete", "BEFORE UPDATE", "Product",
                     {selectRow(0), queue(AnswerYes), clickButton(&Receipts::getDeleteButton)},
                     ": Error deleting selected item: stock is locked"});
    cases.push_back({"delete refused", "BEFORE DELETE", "ProductInventory",
                     {selectRow(0), queue(AnswerYes), clickButton(&Receipts::getDeleteButton)},
                     ": Error deleting selected item: stock is locked"});
    // The loop variable is a non-const reference because the closing steps are appended to the
    // case's own list, which is then moved into the run.
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        refuse(c.when, c.table);
        shown.clear();
        // The item form needs no Cancel here: it has already closed by the time the write fails,
        // unlike when its own checks refuse the input. The cost reads 1.00, as loaded, while an
        // edit wrongly shown as saved would read 7 and 1.
        c.steps.push_back(rowsAre({a + "|10|1.00"}));
        c.steps.push_back(clickButton(&Receipts::getCloseButton));
        runReceipts(u"P1", std::move(c.steps));
        // Fatal, because the next line indexes the first message.
        ASSERT_EQ(shown.size(), 1U);
        // Searches for the text instead of comparing the whole message, so anything the database
        // layer adds around it doesn't matter.
        EXPECT_NE(shown[0].find(c.message), std::string::npos) << shown[0];
        exec("DROP TRIGGER refused");
        EXPECT_EQ(receipts(), stored);
        EXPECT_EQ(count(), "15");
    }
}

TEST_F(ProductInventoryDialogTest, Snapshot)
{
    const tyxString acme = supplier(u"Acme Garden Supply");
    const tyxString bolt = supplier(u"Bolt & Co");
    // Fixed update times settle the order, newest first: R3, R2, R1. Row 1, selected for the
    // picture, is therefore the receipt of 6.5 from the second supplier.
    exec("INSERT INTO ProductInventory (tyxuid, ProductID, SupplierID, Quantity, Cost, isactive, lastupdatetime) "
         "VALUES ('R1', 'P1', '" + utf8(acme) + "', 24, 3.1, 'Y', '20260101000000'), "
         "('R2', 'P1', '" + utf8(bolt) + "', 6.5, 12, 'Y', '20260102000000'), "
         "('R3', 'P1', '" + utf8(acme) + "', 100, 2.95, 'Y', '20260103000000')");
    runReceipts(u"P1", {selectRow(1), snapshot("product_inventory_list"), clickButton(&Receipts::getCloseButton)});
}

} // namespace

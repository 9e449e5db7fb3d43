/*
 * Drives the inventory adjustments dialog with scripted steps and checks its list, its messages
 * and the database behind it. Each test puts rows into the tables, then hands a script of clicks,
 * keys and prompt answers to a run that opens the dialog modally. The steps run in order against
 * whichever window is active, so every prompt or finder a command opens needs its own step.
 * Messages collect in a shared list that tests compare afterwards. The product's stored count is
 * checked against a rebuild from its movements, so tests that insert adjustments directly must
 * also set the count to match.
 */
#include "CatalogueFixture.h"

#include "app/catalogue/App_InventoryAdjustmentsDialog.h"
#include "app/sales/InventoryRebuild.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/MessageHook.h"
#include "framework/platform/VirtualKey.h"
#include "framework/ui/tyxMultipleInputDialog.h"

#include <string>
#include <vector>

namespace {

using Adjustments = App_InventoryAdjustmentsDialog;
using Prompt = tyxMultipleInputDialog;

// Holds the starting data and the building blocks of the scripts. The functions returning a Step
// do nothing when called; they return a closure that runs when the script reaches it. That is why
// the closures copy their arguments, and why those that query the database capture the fixture.
class App_InventoryAdjustmentsDialogTest : public CatalogueFixture {
protected:
    void SetUp() override
    {
        CatalogueFixture::SetUp();
        // A fatal failure in the base set-up only leaves that function, so it has to be asked for
        // here; otherwise the inserts would run on a database that was not prepared.
        if (HasFatalFailure())
            return;
        // A product that starts with 5 units on hand, and one that is never touched.
        exec("INSERT INTO Product (tyxuid, Name, Price, InitialInventory, CurrentInventory, IsSerialized, "
             "IsRentalProduct) VALUES ('P1', 'Garden hose', 20, 5, 5, 'N', 'N'), "
             "('P2', 'Watering can', 9, 2, 2, 'N', 'N')");
        // Gives the code E1 a name, so the list can show Ann Lee for rows she entered.
        exec("INSERT INTO Employee (tyxuid, FirstName, LastName, UserName, isactive) VALUES "
             "('E1', 'Ann', 'Lee', 'ann', 'Y')");
        // Rows written by this user store the code 0, which the list shows as Administrator.
        theApplication().setCurrentUser(u"0", u"ADMIN", u"x");
    }

    int runAdjustments(std::vector<Step> script)
    {
        // Stays -1 if the dialog never returns a result. The tests expect 1 after the Close button
        // and 0 after Escape.
        int result = -1;
        run(std::move(script), [&](tyxFrame& main) {
            Adjustments dialog;
            dialog.showModal(&main);
            // Copied out here because the dialog is destroyed when this function ends.
            result = dialog.result;
        });
        return result;
    }
    static Step close() { return click<Adjustments>([](Adjustments& d) -> const tyxButton& { return d.getCloseButton(); }); }
    // A press and release on the menu entry with that key, where the menu last painted it.
    static Step menu(int key)
    {
        return [key](tyxWindow& w, native::WindowHandle h) {
            // The active window may be a prompt left open by an earlier step; the check then fails
            // the step instead of using a null pointer.
            auto* dialog = dynamic_cast<Adjustments*>(&w);
            ASSERT_NE(dialog, nullptr) << "another dialog is active";
            for (const tyxButtonMenu::Item& item : dialog->getPanel().getCommandMenu().getItems()) {
                // The enabled flag is not looked at, so a test can also click an entry that is off
                // and check that nothing happens.
                if (item.key.toInt() == key && !item.isSeparator) {
                    // An entry that was never painted has no area, and a click on it would prove
                    // nothing.
                    ASSERT_GT(item.itemRect.width, 0) << "not painted";
                    clickAt(h, item.itemRect);
                    return;
                }
            }
            ADD_FAILURE() << "no menu entry " << key;
        };
    }
    static Step selectProduct(const char16_t* name)
    {
        // Only the pointer is captured, so the name must outlive the script; the string literals
        // passed here do.
        return [name](tyxWindow& w, native::WindowHandle h) {
            menu(App_InventoryAdjustments::selectProductCommand)(w, h);
            // The finder opened by the command needs the next step. Putting its step at the front
            // of the queue runs it before the rest of the script.
            steps().push_front(pickInFinder("Product Selection", name));
        };
    }
    static Step add() { return menu(App_InventoryAdjustments::addCommand); }
    static Step edit() { return menu(App_InventoryAdjustments::editCommand); }
    static Step remove() { return menu(App_InventoryAdjustments::deleteCommand); }
    // In the reason and quantity prompt: what it opened with, then the texts typed and OK.
    static Step answer(std::string shownReason, std::string shownQuantity, std::u16string reason,
                       std::u16string quantity)
    {
        return with<Prompt>([=](Prompt& p) {
            EXPECT_EQ(utf8(p.getTitle()), "Inventory Adjustment");
            ASSERT_EQ(p.getRowCount(), 2);
            EXPECT_EQ(utf8(p.getRow(0)->label.getText()), "Reason for the adjustment:");
            EXPECT_EQ(utf8(p.getRow(1)->label.getText()), "Adjustment Quantity:");
            // The opening values have to be compared before the lines below overwrite them.
            EXPECT_EQ(utf8(p.getValue(0)), shownReason);
            EXPECT_EQ(utf8(p.getValue(1)), shownQuantity);
            p.getRow(0)->field.setText(tyxString(reason));
            p.getRow(1)->field.setText(tyxString(quantity));
            // Accepts the prompt by a direct call, without a click on its button.
            p.onAccept();
        });
    }
    static Step typed(std::u16string reason, std::u16string quantity) { return answer("", "", reason, quantity); }
    // The list as shown: reason|quantity|date|entered by.
    static std::vector<std::string> gridRows(Adjustments& d)
    {
        tyxGridDatabase& grid = d.getPanel().getGrid();
        std::vector<std::string> all;
        for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
            tyxString reason, quantity, date, by, name;
            grid.getCellText(row, u"AdjustmentReason", reason);
            grid.getCellText(row, u"AdjustmentQuantity", quantity);
            grid.getCellText(row, u"LastUpdateDate", date);
            grid.getCellText(row, u"EnteredBy", by);
            // The cell holds the employee's code; the lookup turns it into the text a user sees.
            // For E1 that is Ann Lee, and for a code not on file the code itself.
            grid.lookupText(u"EnteredBy", by, name);
            // MariaDB keeps the quantity with its two decimals, SQLite as the number it is.
            std::string number = utf8(quantity);
            // Lets one expected text serve both databases: -3.00 becomes -3, while 0.50 would
            // stay. The length test keeps size() - 3 from wrapping below zero.
            if (onMariaDb() && number.size() > 3 && number.compare(number.size() - 3, 3, ".00") == 0)
                number.resize(number.size() - 3);
            all.push_back(utf8(reason) + "|" + number + "|" +
                          utf8(date) + "|" + utf8(name));
        }
        return all;
    }
    static Step rowsAre(std::vector<std::string> expected)
    {
        return with<Adjustments>([expected](Adjustments& d) { EXPECT_EQ(gridRows(d), expected); });
    }
    static Step selectRow(std::int64_t row)
    {
        // Rows count from 0 at the top of the list. A row that cannot be selected fails here,
        // before a later command acts on the wrong one.
        return with<Adjustments>([row](Adjustments& d) { EXPECT_TRUE(d.getPanel().getGrid().setSelectedRow(row)); });
    }
    static Step queue(int code)
    {
        // The answer must be queued before the command that asks, so this step stands in front of
        // the delete in a script.
        return [code](tyxWindow&, native::WindowHandle) { native::pushModalAnswer({code, ""}); };
    }
    static Step as(const char16_t* employee)
    {
        // Switches the user while the dialog is open; later steps write under this code. The list
        // still shows the name from the Employee table, not the one given here.
        return [employee](tyxWindow&, native::WindowHandle) {
            theApplication().setCurrentUser(employee, u"someone", u"x");
        };
    }
    std::string count(const std::string& product = "P1") const
    {
        return single("SELECT CurrentInventory FROM Product WHERE tyxuid = '" + product + "'");
    }
    // The stored count is expected, and a rebuild from the movements leaves it there.
    Step countIs(std::string expected)
    {
        return [this, expected](tyxWindow&, native::WindowHandle) {
            // The stored count must be compared before the rebuild, which could otherwise put a
            // wrong count right and hide the error.
            EXPECT_EQ(count(), expected);
            EXPECT_EQ(rebuildProductInventory(u"P1"), 1);
            EXPECT_EQ(count(), expected) << "the rebuild computes another count";
        };
    }
    std::string stored() const
    {
        std::string all;
        // Both forms give two decimals, so -3 reads -3.00 on either database and the tests need
        // only one expected text.
        const std::string quantity =
            onMariaDb() ? "FORMAT(AdjustmentQuantity, 2)" : "printf('%.2f', AdjustmentQuantity)";
        // Sorted by reason, so the result does not depend on the order of the inserts. One row
        // reads like P1|Broken in the yard|-3.00|0; with the semicolon closing it.
        for (const std::string& row : rows("SELECT ProductID, AdjustmentReason, " + quantity +
                                           ", EnteredBy FROM InventoryAdjustment ORDER BY AdjustmentReason"))
            all += row + ";";
        return all;
    }
    Step storedIs(std::string expected)
    {
        return [this, expected](tyxWindow&, native::WindowHandle) { EXPECT_EQ(stored(), expected); };
    }
    void refuse(const std::string& when, const std::string& table)
    {
        // Makes the database abort the given kind of write with a known text. The trigger's name
        // is fixed, so it must be dropped before the next one is created.
        exec("CREATE TRIGGER refused " + when + " ON " + table + " BEGIN SELECT RAISE(ABORT, 'stock is locked'); END");
    }
    // Read once for each test's fixture object, so all expected rows within a test carry the same
    // date.
    const std::string today = todayYYYYMMDD().toUtf8();
};

// Follows the window from its empty state to a chosen product. The script clicks the disabled
// commands first, then selects a product and repeats edit and delete with no row selected.
TEST_F(App_InventoryAdjustmentsDialogTest, WindowBeforeAndAfterAProductIsChosen)
{
    const int result = runAdjustments(
        {with<Adjustments>([](Adjustments& d) {
             EXPECT_EQ(utf8(d.getTitle()), "Inventory Adjustment History");
             App_InventoryAdjustments& panel = d.getPanel();
             EXPECT_EQ(utf8(panel.getGrid().getCaption()), "PRODUCT ADJUSTMENT HISTORY");
             EXPECT_EQ(panel.getGrid().getVisibleColumnCount(), 4);
             EXPECT_EQ(panel.getGrid().getRowCount(), 0);
             EXPECT_EQ(utf8(panel.getNoteLabel().getText()),
                       "NOTE: The adjustment quantity will add/subtract from the product current inventory count");
             std::vector<std::string> entries;
             // Writes each entry as key, caption and an off mark, so a single comparison covers
             // order, separators and enabled state.
             for (const tyxButtonMenu::Item& item : panel.getCommandMenu().getItems())
                 entries.push_back(item.isSeparator ? "-" : utf8(item.key) + " " + utf8(item.caption) +
                                                                (item.enabled ? "" : " (off)"));
             EXPECT_EQ(entries, (std::vector<std::string>{"1000 Select Product", "-", "1001 Add Adjustment (off)",
                                                          "-", "1002 Edit Adjustment (off)",
                                                          "1003 Delete Adjustment (off)"}));
             // The menu stands right of the list, the list under the note.
             const tyxRect list = panel.getGrid().getBounds();
             // Compares positions with each other and not with fixed numbers, so the test holds
             // for other fonts and window sizes.
             EXPECT_LT(list.x + list.width, panel.getCommandMenu().getBounds().x);
             EXPECT_LT(panel.getNoteLabel().getBounds().y, list.y);
             EXPECT_GT(d.getCloseButton().getBounds().y, list.y + list.height);
         }),
         // Without a product the three commands do nothing.
         add(), edit(), remove(), rowsAre({}),
         selectProduct(u"Garden hose"),
         with<Adjustments>([](Adjustments& d) {
             EXPECT_EQ(utf8(d.getPanel().getGrid().getCaption()), "PRODUCT [Garden hose] ADJUSTMENT HISTORY");
             EXPECT_EQ(utf8(d.getPanel().getProductKey()), "P1");
             // Separators are checked too; every item is expected to be enabled once a product is
             // set.
             for (const tyxButtonMenu::Item& item : d.getPanel().getCommandMenu().getItems())
                 EXPECT_EQ(item.enabled, 1) << utf8(item.caption);
         }),
         // Commands on no row.
         edit(), remove(), close()});
    EXPECT_EQ(result, 1);
    // Just two messages, both from the commands given with a product but no row. The three clicks
    // made before a product was chosen add none.
    EXPECT_EQ(shown, (std::vector<std::string>{": Please select the adjustment you wish to modify",
                                               ": Please select the adjustment you wish to delete"}));
    // Escape closes with 0.
    EXPECT_EQ(runAdjustments({pressKey(native::vk::escape)}), 0);
}

// Every change moves the count at once, as a rebuild from the movements would: -3 takes 3
// off, an edit to +4 puts 7 back, a delete takes the 4 away again.
TEST_F(App_InventoryAdjustmentsDialogTest, AddEditAndDeleteMoveTheCount)
{
    // The count runs 5 - 3 = 2, then 2 + 2 = 4, then 4 + 7 = 11 when -3 becomes 4, and 11 - 4 = 7
    // after the delete. The row selected before the refused delete stays selected, so the second
    // delete needs no new selection.
    const int result = runAdjustments(
        {selectProduct(u"Garden hose"), countIs("5"),
         // A cancelled prompt writes nothing.
         add(), pressKey(native::vk::escape), rowsAre({}), countIs("5"),
         add(), typed(u"Broken in the yard", u"-3"), rowsAre({"Broken in the yard|-3|" + today + "|Administrator"}),
         countIs("2"), storedIs("P1|Broken in the yard|-3.00|0;"),
         as(u"E1"), add(), typed(u"Found in the shed", u"2"),
         rowsAre({"Found in the shed|2|" + today + "|Ann Lee", "Broken in the yard|-3|" + today + "|Administrator"}),
         countIs("4"),
         // The older one edited by Ann heads the list with her name.
         selectRow(1), edit(), answer("Broken in the yard", "-3.00", u"Recounted", u"4"),
         rowsAre({"Recounted|4|" + today + "|Ann Lee", "Found in the shed|2|" + today + "|Ann Lee"}), countIs("11"),
         // No keeps the row; Yes deletes it and takes its units back.
         selectRow(0), queue(AnswerNo), remove(), countIs("11"),
         queue(AnswerYes), remove(), rowsAre({"Found in the shed|2|" + today + "|Ann Lee"}), countIs("7"), close()});
    EXPECT_EQ(result, 1);
    // The delete questions are answered from the queue and do not appear here; the list holds no
    // error or notice.
    EXPECT_EQ(shown, std::vector<std::string>{});
    EXPECT_EQ(stored(), "P1|Found in the shed|2.00|E1;");
    // The second product shows that changes stay with the chosen one.
    EXPECT_EQ(count("P2"), "2");
}

// A size below one unit is refused inside the save's message; the stored rows and the
// count stay as they were.
TEST_F(App_InventoryAdjustmentsDialogTest, RefusedQuantities)
{
    struct Case {
        const char* name;
        std::u16string quantity;
    };
    const std::vector<Case> cases = {{"a half", u"0.5"}, {"a negative half", u"-0.5"}, {"zero", u"0"},
                                     {"not a number", u"some"}};
    // Each round starts from the same state, since the round before must have saved nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages add up over several runs in one test, so the list is emptied before each.
        shown.clear();
        runAdjustments({selectProduct(u"Garden hose"), add(), typed(u"Spilled", c.quantity), rowsAre({}),
                        countIs("5"), close()});
        EXPECT_EQ(shown, std::vector<std::string>{": Error saving the adjustment: Adjustment Quantity is not set"});
        EXPECT_EQ(stored(), "");
    }
    exec("INSERT INTO InventoryAdjustment (tyxuid, ProductID, AdjustmentReason, AdjustmentQuantity, EnteredBy, "
         "isactive, lastupdatedate) VALUES ('A1', 'P1', 'Old', 2, '0', 'Y', '20250101')");
    // The row above was inserted without the dialog, so the count has to follow by hand: 5 + 2 =
    // 7. Otherwise the rebuild in countIs would give another number.
    exec("UPDATE Product SET CurrentInventory = 7 WHERE tyxuid = 'P1'");
    shown.clear();
    // The row must keep its old quantity and its old date, which shows that a refused edit does
    // not stamp it either.
    runAdjustments({selectProduct(u"Garden hose"), selectRow(0), edit(), answer("Old", "2.00", u"Old", u"0.5"),
                    rowsAre({"Old|2|20250101|Administrator"}), countIs("7"), close()});
    EXPECT_EQ(shown, std::vector<std::string>{": Error updating the adjustment: Adjustment Quantity is not set"});
    EXPECT_EQ(stored(), "P1|Old|2.00|0;");
}

// Only the chosen product's active rows are listed, the newest update first; an edit moves
// an old one to the top with today's date.
TEST_F(App_InventoryAdjustmentsDialogTest, ListAndAnEditMovingToTheTop)
{
    // Covers the cases the list must tell apart: three active rows with different dates, an
    // inactive row, a row of the other product, and E9, a code with no employee.
    exec("INSERT INTO InventoryAdjustment (tyxuid, ProductID, AdjustmentReason, AdjustmentQuantity, EnteredBy, "
         "isactive, lastupdatedate, lastupdatetime) VALUES "
         "('A1', 'P1', 'Oldest', 1, 'E1', 'Y', '20250101', '090000'), "
         "('A2', 'P1', 'Middle', -2, '0', 'Y', '20250301', '090000'), "
         "('A3', 'P1', 'Newest', 3, 'E9', 'Y', '20250601', '090000'), "
         "('A4', 'P1', 'Hidden', 6, '0', 'N', '20250701', '090000'), "
         "('A5', 'P2', 'Other product', 1, '0', 'Y', '20250801', '090000')");
    // The inactive row still counts: 5 + 1 - 2 + 3 + 6 = 13. Leaving a row out of the list does
    // not take its units out of the inventory.
    exec("UPDATE Product SET CurrentInventory = 13 WHERE tyxuid = 'P1'");
    runAdjustments({selectProduct(u"Garden hose"),
                    // An employee no longer on file shows the code.
                    rowsAre({"Newest|3|20250601|E9", "Middle|-2|20250301|Administrator", "Oldest|1|20250101|Ann Lee"}),
                    selectRow(2), edit(), answer("Oldest", "1.00", u"Oldest", u"1"),
                    rowsAre({"Oldest|1|" + today + "|Administrator", "Newest|3|20250601|E9",
                             "Middle|-2|20250301|Administrator"}),
                    countIs("13"),
                    // Another product replaces the list.
                    selectProduct(u"Watering can"),
                    with<Adjustments>([](Adjustments& d) {
                        EXPECT_EQ(utf8(d.getPanel().getGrid().getCaption()),
                                  "PRODUCT [Watering can] ADJUSTMENT HISTORY");
                    }),
                    rowsAre({"Other product|1|20250801|Administrator"}), close()});
    EXPECT_EQ(shown, std::vector<std::string>{});
}

// A refused write shows the database's text and changes neither the rows nor the count.
TEST_F(App_InventoryAdjustmentsDialogTest, RefusedWritesChangeNothing)
{
    exec("INSERT INTO InventoryAdjustment (tyxuid, ProductID, AdjustmentReason, AdjustmentQuantity, EnteredBy, "
         "isactive, lastupdatedate) VALUES ('A1', 'P1', 'Old', 2, '0', 'Y', '20250101')");
    // Starting stock 5 plus the inserted 2, so that a rebuild agrees with the stored count from
    // the start.
    exec("UPDATE Product SET CurrentInventory = 7 WHERE tyxuid = 'P1'");
    const std::string before = stored();
    struct Case {
        const char* name;
        std::string when, table;
        std::vector<Step> steps;
        std::string message;
    };
    // Each case names the write to refuse, the steps that cause it and the start of the expected
    // message. Where the Product update is refused, the adjustment row must stay unchanged too, so
    // both writes have to succeed or fail together.
    std::vector<Case> cases;
    cases.push_back({"adjustment refused", "BEFORE INSERT", "InventoryAdjustment", {add(), typed(u"New", u"4")},
                     ": Error saving the adjustment: "});
    cases.push_back({"count refused on add", "BEFORE UPDATE", "Product", {add(), typed(u"New", u"4")},
                     ": Error saving the adjustment: "});
    cases.push_back({"count refused on edit", "BEFORE UPDATE", "Product",
                     {selectRow(0), edit(), answer("Old", "2.00", u"Old", u"5")},
                     ": Error updating the adjustment: "});
    cases.push_back({"delete refused", "BEFORE DELETE", "InventoryAdjustment",
                     {selectRow(0), queue(AnswerYes), remove()}, ": Error deleting the adjustment: "});
    cases.push_back({"count refused on delete", "BEFORE UPDATE", "Product", {selectRow(0), queue(AnswerYes), remove()},
                     ": Error deleting the adjustment: "});
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the dialog opens, so the refusal is already in place when the steps write.
        refuse(c.when, c.table);
        shown.clear();
        // Adds the parts common to all cases: the product is chosen first, and the list is checked
        // before closing. The loop variable is not const because its steps are extended here and
        // then moved away.
        c.steps.insert(c.steps.begin(), selectProduct(u"Garden hose"));
        c.steps.push_back(rowsAre({"Old|2|20250101|Administrator"}));
        c.steps.push_back(close());
        runAdjustments(std::move(c.steps));
        // Must be fatal, because the next lines read the first element.
        ASSERT_EQ(shown.size(), 1U);
        // A result of 0 from rfind with position 0 means the text starts with the expected
        // message; the database's own words follow it.
        EXPECT_EQ(shown[0].rfind(c.message, 0), 0U) << shown[0];
        EXPECT_NE(shown[0].find("stock is locked"), std::string::npos) << shown[0];
        // Dropped before the rebuild, whose write to Product it could refuse, and before the next
        // case creates a trigger of the same name.
        exec("DROP TRIGGER refused");
        EXPECT_EQ(stored(), before);
        EXPECT_EQ(count(), "7");
        // The rebuild must arrive at 7 as well, so neither the movements nor the stored count kept
        // part of the refused change.
        EXPECT_EQ(rebuildProductInventory(u"P1"), 1);
        EXPECT_EQ(count(), "7");
    }
}

// The administration panel's entry opens this screen.
TEST_F(App_InventoryAdjustmentsDialogTest, AdministrationOpensIt)
{
    // Set inside the step, so it proves that the dialog really appeared and not merely that the
    // run came to an end.
    bool opened = false;
    run({with<Adjustments>([&opened](Adjustments& d) {
             opened = true;
             EXPECT_EQ(utf8(d.getTitle()), "Inventory Adjustment History");
         }),
         close()},
        [](tyxFrame& main) { openAdminScreen(AdminScreen::InventoryAdjustments, &main); });
    EXPECT_TRUE(opened);
}

// Captures the filled list as an image. Rows from two employees with positive and negative
// quantities show the name lookup and the number format.
TEST_F(App_InventoryAdjustmentsDialogTest, Snapshot)
{
    exec("INSERT INTO InventoryAdjustment (tyxuid, ProductID, AdjustmentReason, AdjustmentQuantity, EnteredBy, "
         "isactive, lastupdatedate, lastupdatetime) VALUES "
         "('A1', 'P1', 'Opening stock count', 12, 'E1', 'Y', '20250105', '090000'), "
         "('A2', 'P1', 'Damaged in delivery', -2, '0', 'Y', '20250302', '090000'), "
         "('A3', 'P1', 'Shelf recount', -1, 'E1', 'Y', '20250611', '090000')");
    // 5 + 12 - 2 - 1 = 14, the count that belongs to the three inserted rows.
    exec("UPDATE Product SET CurrentInventory = 14 WHERE tyxuid = 'P1'");
    // With the newest row on top, row 1 is the delivery damage, so the picture has a selected row
    // between two plain ones.
    runAdjustments({selectProduct(u"Garden hose"), selectRow(1), snapshot("inventory_adjustments_list"), close()});
}

} // namespace

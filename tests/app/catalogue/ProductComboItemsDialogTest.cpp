#include "CatalogueFixture.h"

#include "app/catalogue/ProductComboItemsDialog.h"
#include "app/records/ProductComboItemRecord.h"
#include "framework/core/MessageHook.h"
#include "framework/platform/VirtualKey.h"

#include <string>
#include <vector>

namespace {

using Combo = ProductComboItemsDialog;

class ProductComboItemsDialogTest : public CatalogueFixture {
protected:
    void SetUp() override
    {
        CatalogueFixture::SetUp();
        if (HasFatalFailure())
            return;
        exec("INSERT INTO Product (tyxuid, Name, Price, isactive) VALUES ('MEAL', 'Lunch box', 9, 'Y'), "
             "('SODA', 'Soda', 2, 'Y'), ('FRIES', 'Fries', 3, 'Y'), ('BURGER', 'Burger', 5, 'Y')");
    }

    int runCombo(std::vector<Step> script, const tyxString& combo = u"MEAL")
    {
        int result = -1;
        run(std::move(script), [&](tyxFrame& main) {
            Combo dialog(combo, u"Lunch box");
            dialog.showModal(&main);
            result = dialog.result;
        });
        return result;
    }
    static Step clickSave() { return click<Combo>([](Combo& d) -> const tyxButton& { return d.getSaveButton(); }); }
    static Step clickCancel()
    {
        return click<Combo>([](Combo& d) -> const tyxButton& { return d.getCancelButton(); });
    }
    // A press and release on the menu entry with that key, where the menu last painted it
    // (in window coordinates).
    static Step menu(const char* key)
    {
        return [key](tyxWindow& w, native::WindowHandle h) {
            auto* dialog = dynamic_cast<Combo*>(&w);
            ASSERT_NE(dialog, nullptr) << "another dialog is active";
            for (const tyxButtonMenu::Item& item : dialog->getMenu().getItems()) {
                if (item.key.toUtf8() == key) {
                    ASSERT_GT(item.itemRect.width, 0) << "not painted";
                    clickAt(h, item.itemRect);
                    return;
                }
            }
            ADD_FAILURE() << "no menu entry " << key;
        };
    }
    // In the product finder: the row named name, then "Select".
    static Step pick(const char16_t* name) { return pickInFinder("Select the item you wish to add to this combo", name); }
    static std::vector<std::string> gridRows(Combo& d)
    {
        std::vector<std::string> all;
        for (std::int64_t row = 0; row < d.getGrid().getRowCount(); ++row) {
            tyxString item, quantity;
            d.getGrid().getCellText(row, u"SubProductID", item);
            d.getGrid().getCellText(row, u"Quantity", quantity);
            all.push_back(utf8(item) + "x" + utf8(quantity));
        }
        return all;
    }
    static Step rowsAre(std::vector<std::string> expected)
    {
        return with<Combo>([expected](Combo& d) { EXPECT_EQ(gridRows(d), expected); });
    }
    static Step selectRow(std::int64_t row)
    {
        return with<Combo>([row](Combo& d) { EXPECT_TRUE(d.getGrid().setSelectedRow(row)); });
    }
    // The quantity typed into a row's cell, as the grid's editor writes it.
    static Step typeQuantity(std::int64_t row, const char16_t* text)
    {
        return with<Combo>([row, text](Combo& d) { EXPECT_TRUE(d.getGrid().setCellText(row, u"Quantity", text)); });
    }
    // A click on a row's quantity cell, where the grid last painted it.
    static Step clickQuantity(std::int64_t row)
    {
        return [row](tyxWindow& w, native::WindowHandle h) {
            auto* dialog = dynamic_cast<Combo*>(&w);
            ASSERT_NE(dialog, nullptr) << "another dialog is active";
            for (const tyxGridCellArea& area : dialog->getGrid().getCellAreas()) {
                if (area.row == row && area.column == 1) {
                    clickAt(h, area.rect);
                    return;
                }
            }
            ADD_FAILURE() << "row " << row << " is not painted";
        };
    }
    static Step queue(int code)
    {
        return [code](tyxWindow&, native::WindowHandle) { native::pushModalAnswer({code, ""}); };
    }
    void store(std::vector<ProductComboItemRecord::Item> items)
    {
        tyxString error;
        ASSERT_EQ(ProductComboItemRecord::replaceItems(u"MEAL", items, error), 1) << utf8(error);
    }
    // The combo's rows by plain SELECT.
    std::string table() const
    {
        std::string all;
        for (const std::string& row : rows("SELECT ProductID, SubProductID, printf('%.2f', Quantity) FROM "
                                           "ProductComboItem WHERE isactive = 'Y' ORDER BY SubProductID, Quantity"))
            all += row + ";";
        return all;
    }
};

TEST_F(ProductComboItemsDialogTest, Window)
{
    const int result = runCombo({with<Combo>([](Combo& d) {
                                     EXPECT_EQ(utf8(d.getTitle()), "Combo Items");
                                     EXPECT_EQ(d.getWidth(), 800 + 1);
                                     EXPECT_EQ(d.getHeight(), 400 + 1);
                                     EXPECT_EQ(utf8(d.getGrid().getCaption()), "[Lunch box] Combo Items");
                                     const tyxGridColumn* quantity = d.getGrid().getColumn(1);
                                     ASSERT_NE(quantity, nullptr);
                                     EXPECT_TRUE(quantity->editable);
                                     EXPECT_FALSE(d.getGrid().getColumn(0)->editable);
                                     const auto& items = d.getMenu().getItems();
                                     ASSERT_EQ(items.size(), 2U);
                                     EXPECT_EQ(utf8(items[0].caption), "Add Item");
                                     EXPECT_EQ(utf8(items[1].key), "DeleteItem");
                                     EXPECT_EQ(items[1].backgroundColor.toString(), tyxColor(158, 0, 0).toString());
                                 }),
                                 clickCancel()});
    // Nothing changed: no question, result 0.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(shown, std::vector<std::string>{});
}

// The list as edited is what is stored, and a second opening shows it as it was saved.
TEST_F(ProductComboItemsDialogTest, ReopenedAsSaved)
{
    store({{u"BURGER", 1}, {u"FRIES", 2}});
    const int result = runCombo({rowsAre({"BURGERx1.00", "FRIESx2.00"}),
                                 // The same product twice gives two rows.
                                 menu("AddItem"), pick(u"Soda"), menu("AddItem"), pick(u"Soda"),
                                 rowsAre({"BURGERx1.00", "FRIESx2.00", "SODAx1.00", "SODAx1.00"}),
                                 with<Combo>([](Combo& d) { EXPECT_EQ(d.getGrid().getSelectedRow(), 3); }),
                                 typeQuantity(3, u"2.5"),
                                 // Delete: No keeps the row, Yes removes it.
                                 selectRow(1), queue(AnswerNo), menu("DeleteItem"), queue(AnswerYes),
                                 menu("DeleteItem"), rowsAre({"BURGERx1.00", "SODAx1.00", "SODAx2.5"}), clickSave()});
    EXPECT_EQ(result, 1);
    EXPECT_EQ(shown, std::vector<std::string>{});
    EXPECT_EQ(table(), "MEAL|BURGER|1.00;MEAL|SODA|1.00;MEAL|SODA|2.50;");
    runCombo({rowsAre({"BURGERx1.00", "SODAx1.00", "SODAx2.50"}), clickCancel()});
}

// The combo itself cannot be one of its items; the list stays as it was.
TEST_F(ProductComboItemsDialogTest, TheComboItselfIsRefused)
{
    // An empty list has no row to delete.
    runCombo({menu("DeleteItem"), clickCancel()});
    EXPECT_EQ(shown, std::vector<std::string>{"Item selection missing: Please select the item you wish to delete."});
    shown.clear();
    store({{u"SODA", 1}});
    runCombo({menu("AddItem"), pick(u"Lunch box"), rowsAre({"SODAx1.00"}), clickCancel()});
    EXPECT_EQ(shown, std::vector<std::string>{": You cannot add the same product as a combo item of itself"});
    EXPECT_EQ(table(), "MEAL|SODA|1.00;");
}

// Cancel after a change asks; Yes saves as Save does, No drops the edits.
TEST_F(ProductComboItemsDialogTest, CancelAsksAfterAChange)
{
    struct Case {
        const char* name;
        std::vector<Step> edit;
        int answer; // 0: no question expected
        int result;
        std::string table;
    };
    const std::string stored = "MEAL|FRIES|2.00;MEAL|SODA|1.00;";
    std::vector<Case> cases;
    cases.push_back({"no change", {}, 0, 0, stored});
    cases.push_back({"added, No", {menu("AddItem"), pick(u"Burger")}, AnswerNo, 0, stored});
    cases.push_back({"added, Yes", {menu("AddItem"), pick(u"Burger")}, AnswerYes, 1,
                     "MEAL|BURGER|1.00;MEAL|FRIES|2.00;MEAL|SODA|1.00;"});
    cases.push_back({"quantity typed, Yes", {clickQuantity(0), type(u"3"), rowsAre({"SODAx3", "FRIESx2.00"})},
                     AnswerYes, 1,
                     "MEAL|FRIES|2.00;MEAL|SODA|3.00;"});
    // A removed row alone is a change too.
    cases.push_back({"deleted, Yes", {selectRow(0), queue(AnswerYes), menu("DeleteItem")}, AnswerYes, 1,
                     "MEAL|FRIES|2.00;"});
    cases.push_back({"deleted, No", {selectRow(0), queue(AnswerYes), menu("DeleteItem")}, AnswerNo, 0, stored});
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        store({{u"SODA", 1}, {u"FRIES", 2}});
        shown.clear();
        std::vector<Step> script = c.edit;
        if (c.answer != 0)
            script.push_back(queue(c.answer));
        script.push_back(clickCancel());
        EXPECT_EQ(runCombo(std::move(script)), c.result);
        EXPECT_EQ(shown, std::vector<std::string>{});
        EXPECT_EQ(table(), c.table);
    }
}

// A refused save shows why and keeps the window with the edits, so a second Save stores them.
TEST_F(ProductComboItemsDialogTest, RefusedSaveLosesNothing)
{
    store({{u"SODA", 1}});
    exec("CREATE TRIGGER refused BEFORE INSERT ON ProductComboItem WHEN NEW.SubProductID = 'FRIES' BEGIN "
         "SELECT RAISE(ABORT, 'combo is locked'); END");
    const int result = runCombo({menu("AddItem"), pick(u"Fries"), typeQuantity(0, u"0"), clickSave(),
                                 rowsAre({"SODAx0", "FRIESx1.00"}), typeQuantity(0, u"2"), clickSave(),
                                 rowsAre({"SODAx2", "FRIESx1.00"}),
                                 [this](tyxWindow&, native::WindowHandle) {
                                     EXPECT_EQ(table(), "MEAL|SODA|1.00;");
                                     exec("DROP TRIGGER refused");
                                 },
                                 // With the write allowed again, Yes to saving on Cancel stores the edits.
                                 queue(AnswerYes), clickCancel()});
    EXPECT_EQ(result, 1);
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(shown[0], ": Error saving the combo items: Quantity is not set");
    EXPECT_NE(shown[1].find("Error saving the combo items: "), std::string::npos) << shown[1];
    EXPECT_NE(shown[1].find("combo is locked"), std::string::npos) << shown[1];
    EXPECT_EQ(table(), "MEAL|FRIES|1.00;MEAL|SODA|2.00;");
}

TEST_F(ProductComboItemsDialogTest, Snapshot)
{
    store({{u"BURGER", 1}, {u"FRIES", 1}, {u"SODA", 2}});
    runCombo({selectRow(1), snapshot("combo_items"), clickCancel()});
}

} // namespace

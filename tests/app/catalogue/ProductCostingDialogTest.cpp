#include "CatalogueFixture.h"

#include "app/catalogue/ProductCostingDialog.h"
#include "app/records/ProductCostingRecord.h"
#include "framework/core/MessageHook.h"
#include "framework/ui/tyxMultipleInputDialog.h"

#include <string>
#include <vector>

namespace {

using Costing = ProductCostingDialog;
using Ask = tyxMultipleInputDialog;

class ProductCostingDialogTest : public CatalogueFixture {
protected:
    int runCosting(const tyxString& product, std::vector<Step> script)
    {
        int result = -1;
        run(std::move(script), [&](tyxFrame& main) {
            Costing dialog(product);
            dialog.showModal(&main);
            result = dialog.result;
        });
        return result;
    }
    static Step clickButton(const tyxButton& (Costing::*button)() const)
    {
        return click<Costing>([button](Costing& d) -> const tyxButton& { return (d.*button)(); });
    }
    // The three-value prompt: its title, labels and starting texts checked, then the typed
    // values and OK (or Cancel) clicked.
    static Step answer(std::string title, std::vector<std::string> opened, std::vector<std::u16string> typed,
                       bool accept = true)
    {
        return [=](tyxWindow& w, native::WindowHandle h) {
            auto* ask = dynamic_cast<Ask*>(&w);
            ASSERT_NE(ask, nullptr) << "no prompt is active";
            EXPECT_EQ(utf8(ask->getTitle()), title);
            ASSERT_EQ(ask->getRowCount(), 3);
            const std::vector<std::string> labels = {"Description:", "Quantity:", "Cost:"};
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(utf8(ask->getRow(i)->label.getText()), labels[static_cast<std::size_t>(i)]);
                EXPECT_EQ(utf8(ask->getValue(i)), opened[static_cast<std::size_t>(i)]);
                ask->getRow(i)->field.setText(tyxString(typed[static_cast<std::size_t>(i)]));
            }
            clickAt(h, (accept ? ask->getOkButton() : ask->getCancelButton()).getBounds());
        };
    }
    static std::vector<std::string> gridRows(Costing& d)
    {
        std::vector<std::string> all;
        for (std::int64_t row = 0; row < d.getGrid().getRowCount(); ++row) {
            tyxString description, quantity, cost, key;
            d.getGrid().getCellText(row, u"Description", description);
            d.getGrid().getCellText(row, u"Quantity", quantity);
            d.getGrid().getCellText(row, u"Cost", cost);
            d.getGrid().getCellText(row, u"itemid", key);
            all.push_back(utf8(description) + "|" + utf8(quantity) + "|" + utf8(cost) + (key.isEmpty() ? "|no key" : ""));
        }
        return all;
    }
    static Step rowsAre(std::vector<std::string> expected)
    {
        return with<Costing>([expected](Costing& d) { EXPECT_EQ(gridRows(d), expected); });
    }
    static Step selectRow(std::int64_t row)
    {
        return with<Costing>([row](Costing& d) { EXPECT_TRUE(d.getGrid().setSelectedRow(row)); });
    }
    static Step queue(int code)
    {
        return [code](tyxWindow&, native::WindowHandle) { native::pushModalAnswer({code, ""}); };
    }
    void line(const char16_t* product, const char16_t* description, double quantity, double cost)
    {
        ProductCostingRecord record;
        record.ProductID = product;
        record.Description = description;
        record.Quantity = quantity;
        record.Cost = cost;
        tyxString error;
        ASSERT_EQ(record.save(error), 1) << utf8(error);
    }
    // Every row of the table, whatever its flag, by plain SELECT.
    std::string table() const
    {
        std::string all;
        for (const std::string& row : rows("SELECT ProductID, Description, printf('%.2f', Quantity), printf('%.2f', "
                                           "Cost), isactive FROM ProductCosting ORDER BY ProductID, Description"))
            all += row + ";";
        return all;
    }
};

TEST_F(ProductCostingDialogTest, AddEditDeleteWriteAtOnce)
{
    line(u"OTHER", u"Flour", 1, 1);
    const int result = runCosting(
        u"P1",
        {with<Costing>([](Costing& d) {
             EXPECT_EQ(utf8(d.getTitle()), "Product Costing");
             EXPECT_EQ(d.getWidth(), 800 + 1);
             EXPECT_EQ(d.getHeight(), 500 + 1);
             EXPECT_EQ(utf8(d.getGrid().getCaption()), "Product Ingredients");
             EXPECT_EQ(d.getGrid().getVisibleColumnCount(), 3);
         }),
         // Another product's lines are not listed, and its description is free here.
         rowsAre({}),
         // A cancelled prompt writes nothing.
         clickButton(&Costing::getAddButton), answer("Add Item", {"", "", ""}, {u"Flour", u"2", u"1"}, false),
         clickButton(&Costing::getAddButton), answer("Add Item", {"", "", ""}, {u"Flour", u"2.75", u"1.5"}),
         clickButton(&Costing::getAddButton), answer("Add Item", {"", "", ""}, {u"Yeast", u"0.02", u"0.3"}),
         rowsAre({"Flour|2.75|1.5", "Yeast|0.02|0.3"}),
         // Keeping its own description (in other case) is allowed.
         selectRow(0), clickButton(&Costing::getEditButton),
         answer("Edit Item", {"Flour", "2.75", "1.5"}, {u"FLOUR", u"3", u"1.80"}),
         rowsAre({"FLOUR|3|1.80", "Yeast|0.02|0.3"}),
         // No keeps the line; Yes deletes it outright.
         selectRow(1), queue(AnswerNo), clickButton(&Costing::getDeleteButton), queue(AnswerYes),
         clickButton(&Costing::getDeleteButton), rowsAre({"FLOUR|3|1.80"}), clickButton(&Costing::getCloseButton)});
    EXPECT_EQ(result, 0);
    EXPECT_EQ(shown, std::vector<std::string>{});
    EXPECT_EQ(table(), "OTHER|Flour|1.00|1.00|Y;P1|FLOUR|3.00|1.80|Y;");
    // Reopened, a fraction of a quantity shows as whole units and the cost with cents.
    line(u"P1", u"Salt", 1.5, 0.1);
    // Its edit offers the quantity as stored, so a new cost alone keeps the fraction.
    runCosting(u"P1", {rowsAre({"Salt|1|0.10", "FLOUR|3|1.80"}), selectRow(0), clickButton(&Costing::getEditButton),
                       answer("Edit Item", {"Salt", "1.5", "0.10"}, {u"Salt", u"1.5", u"0.2"}),
                       rowsAre({"Salt|1.5|0.2", "FLOUR|3|1.80"}), clickButton(&Costing::getCloseButton)});
    EXPECT_EQ(table(), "OTHER|Flour|1.00|1.00|Y;P1|FLOUR|3.00|1.80|Y;P1|Salt|1.50|0.20|Y;");
}

// The record's refusals reach the user inside the command's message; the grid and the
// table keep what was stored.
TEST_F(ProductCostingDialogTest, RefusedSavesShowTheirText)
{
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::string message;
    };
    std::vector<Case> cases;
    cases.push_back({"quantity 0.01",
                     {clickButton(&Costing::getAddButton), answer("Add Item", {"", "", ""}, {u"Salt", u"0.01", u"1"})},
                     ": Error adding item: Quantity is not set"});
    cases.push_back({"quantity not a number",
                     {clickButton(&Costing::getAddButton), answer("Add Item", {"", "", ""}, {u"Salt", u"lots", u"1"})},
                     ": Please enter a number for Quantity"});
    cases.push_back({"cost not a number",
                     {clickButton(&Costing::getAddButton), answer("Add Item", {"", "", ""}, {u"Salt", u"1", u"$1.25"})},
                     ": Please enter a number for Cost"});
    cases.push_back({"a description the product has",
                     {clickButton(&Costing::getAddButton), answer("Add Item", {"", "", ""}, {u"yeast", u"1", u"1"})},
                     ": Error adding item: This description already exists for this product"});
    cases.push_back({"renamed to another line",
                     {selectRow(1), clickButton(&Costing::getEditButton),
                      answer("Edit Item", {"Flour", "2", "1.00"}, {u"YEAST", u"2", u"1"})},
                     ": Error updating item: This description already exists for this product"});
    cases.push_back({"edited to 0.01",
                     {selectRow(1), clickButton(&Costing::getEditButton),
                      answer("Edit Item", {"Flour", "2", "1.00"}, {u"Flour", u"0.01", u"1"})},
                     ": Error updating item: Quantity is not set"});
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM ProductCosting");
        line(u"P1", u"Flour", 2, 1);
        line(u"P1", u"Yeast", 1, 0.5);
        const std::string stored = table();
        shown.clear();
        c.steps.push_back(rowsAre({"Yeast|1|0.50", "Flour|2|1.00"}));
        c.steps.push_back(clickButton(&Costing::getCloseButton));
        runCosting(u"P1", std::move(c.steps));
        EXPECT_EQ(shown, std::vector<std::string>{c.message});
        EXPECT_EQ(table(), stored);
    }
}

// The prompt itself refuses a blank value and stays open with what was typed.
TEST_F(ProductCostingDialogTest, EveryValueIsRequired)
{
    runCosting(u"P1", {clickButton(&Costing::getAddButton), answer("Add Item", {"", "", ""}, {u"Salt", u"1", u" "}),
                       answer("Add Item", {"Salt", "1", " "}, {u"Salt", u"1", u""}, false), rowsAre({}),
                       clickButton(&Costing::getCloseButton)});
    EXPECT_EQ(shown, std::vector<std::string>{"Required Data is Missing: The following fields are required:\nCost:"});
    EXPECT_EQ(table(), "");
}

TEST_F(ProductCostingDialogTest, CommandsWithoutAProductARowOrItsLine)
{
    runCosting(tyxString(), {clickButton(&Costing::getAddButton), clickButton(&Costing::getEditButton),
                             clickButton(&Costing::getDeleteButton), clickButton(&Costing::getCloseButton)});
    EXPECT_EQ(shown, (std::vector<std::string>{": Product ID not set", ": Product ID not set", ": Product ID not set"}));
    shown.clear();
    runCosting(u"P1", {clickButton(&Costing::getEditButton), clickButton(&Costing::getDeleteButton),
                       clickButton(&Costing::getCloseButton)});
    EXPECT_EQ(shown, (std::vector<std::string>{": Please select the item you wish to edit",
                                               ": Please select the item you wish to delete"}));
    // The line deleted meanwhile by another station is not found by its description.
    line(u"P1", u"Flour", 2, 1);
    shown.clear();
    runCosting(u"P1", {with<Costing>([this](Costing&) { exec("DELETE FROM ProductCosting"); }), selectRow(0),
                       clickButton(&Costing::getEditButton), clickButton(&Costing::getCloseButton)});
    EXPECT_EQ(shown,
              std::vector<std::string>{": Error retrieving the selected item information from the database"});
}

TEST_F(ProductCostingDialogTest, RefusedDeleteKeepsTheLine)
{
    line(u"P1", u"Flour", 2, 1);
    exec("CREATE TRIGGER refused BEFORE DELETE ON ProductCosting BEGIN SELECT RAISE(ABORT, 'costing is locked'); END");
    runCosting(u"P1", {selectRow(0), queue(AnswerYes), clickButton(&Costing::getDeleteButton),
                       rowsAre({"Flour|2|1.00"}), clickButton(&Costing::getCloseButton)});
    EXPECT_EQ(shown, std::vector<std::string>{": Error deleting selected item: costing is locked"});
    EXPECT_EQ(table(), "P1|Flour|2.00|1.00|Y;");
}

} // namespace

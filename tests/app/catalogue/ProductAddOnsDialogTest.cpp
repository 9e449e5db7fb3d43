#include "CatalogueFixture.h"

#include "app/catalogue/ProductAddOnsDialog.h"
#include "app/records/ProductAddOnRecord.h"
#include "app/records/ProductRecord.h"
#include "app/records/TaxRateRecord.h"
#include "app/sales/App_SaleDialog.h"
#include "framework/core/App_Software.h"
#include "framework/platform/VirtualKey.h"

#include <string>
#include <vector>

namespace {

using Choice = ProductAddOnsDialog;
using Row = tyxMultiOptionsTable::OptionRow;

class ProductAddOnsDialogTest : public CatalogueFixture {
protected:
    void SetUp() override
    {
        CatalogueFixture::SetUp();
        if (HasFatalFailure())
            return;
        edition = App_Software::instance()->getEdition();
    }
    void TearDown() override
    {
        App_Software::instance()->setEditionForTesting(edition);
        App_Software::instance()->setFulfilmentEnabled(0);
        CatalogueFixture::TearDown();
    }

    tyxString selection(const char16_t* set, const char16_t* group, const char16_t* name, double price, int multi,
                        int isDefault)
    {
        ProductAddOnRecord record;
        record.ProductAddOnName = set;
        record.GroupName = group;
        record.AddOnName = name;
        record.AddOnDescription = tyxString(name) + u" extra";
        record.AddOnPrice = price;
        record.IsMultiSelect = multi;
        record.IsDefaultSelection = isDefault;
        tyxString error;
        EXPECT_EQ(record.save(error), 1) << utf8(error);
        return record.getUid();
    }

    struct Outcome {
        int accepted = -1;
        std::string chosen;
    };
    static std::string listed(const std::vector<tyxOptionItem>& items)
    {
        std::string all;
        for (const tyxOptionItem& item : items)
            all += utf8(item.groupName) + "/" + utf8(item.optionId) + " " + utf8(tyxString::fromDouble(item.price, 2)) +
                   " m" + std::to_string(item.multipleChoice) + (item.optionKey.isEmpty() ? " no key" : "") + ";";
        return all;
    }
    Outcome runChoice(const tyxString& set, std::vector<Step> script)
    {
        Outcome outcome;
        run(std::move(script), [&](tyxFrame& main) {
            Choice dialog(set);
            dialog.showModal(&main);
            std::vector<tyxOptionItem> items;
            dialog.getSelectedAddOns(items);
            outcome = {dialog.accepted, listed(items)};
        });
        return outcome;
    }
    // A click on the option with that id (its caption, left of the price).
    static Step pick(std::u16string optionId)
    {
        return [optionId](tyxWindow& w, native::WindowHandle h) {
            auto* d = dynamic_cast<Choice*>(&w);
            ASSERT_NE(d, nullptr) << "the add-on choice is not active";
            d->getOptions().paintNow();
            for (const Row& row : d->getOptions().getRows())
                if (!row.isHeader && row.id == tyxString(optionId)) {
                    clickAt(h, tyxRect(row.rowRect.x, row.rowRect.y, 60, row.rowRect.height));
                    return;
                }
            ADD_FAILURE() << "no option " << utf8(tyxString(optionId));
        };
    }
    static Step ok() { return click<Choice>([](Choice& d) -> const tyxComponent& { return d.getOkButton(); }); }
    static Step cancel()
    {
        return click<Choice>([](Choice& d) -> const tyxComponent& { return d.getCancelButton(); });
    }
    // The table as "group(m)" headers and "id *" options.
    static Step tableIs(std::string expected)
    {
        return with<Choice>([expected](Choice& d) {
            std::string all;
            for (const Row& row : d.getOptions().getRows())
                all += row.isHeader ? utf8(row.groupName) + "(" + std::to_string(row.multipleChoice) + ")"
                                    : " " + utf8(row.id) + (row.selected ? " *" : "");
            EXPECT_EQ(all, expected);
        });
    }

    tyxString edition;
};

// The choice opens with each group's defaults, the last loaded default of a single-choice
// group alone; clicks pick one in a single-choice group and toggle in a multiple-choice
// one; OK hands over what is chosen (none too), Cancel nothing.
TEST_F(ProductAddOnsDialogTest, DefaultsClicksAndWhatOkHandsOver)
{
    // Loaded newest first: within a group the later row comes first.
    selection(u"Pizza", u"Size", u"Small", 0, 0, 1);
    selection(u"Pizza", u"Size", u"Large", 3, 0, 1);
    selection(u"Pizza", u"Toppings", u"Olives", 1.5, 1, 0);
    selection(u"Pizza", u"Toppings", u"Ham", 2.25, 1, 1);
    selection(u"Pizza", u"Crust", u"Thin", 0.5, 0, 0);
    const tyxString gone = selection(u"Pizza", u"Toppings", u"Anchovies", 1, 1, 1);
    exec("UPDATE ProductAddOn SET isactive = 'N' WHERE tyxuid = '" + utf8(gone) + "'");
    selection(u"Pasta", u"Sauce", u"Pesto", 1, 0, 1);
    selection(u"Empty", u"Sauce", u"Gone", 1, 0, 1);
    exec("UPDATE ProductAddOn SET isactive = 'N' WHERE ProductAddOnName = 'Empty'");
    exec("UPDATE ProductAddOn SET lastupdatetime = '20260101 10:00:00'");

    const std::string opened = "Crust(0) ThinToppings(1) Ham * OlivesSize(0) Large Small *";
    struct Case {
        const char16_t* set;
        std::vector<Step> steps;
        std::string table;
        int accepted;
        std::string chosen;
    } cases[] = {
        {u"Pizza", {ok()}, opened, 1, "Toppings/Ham 2.25 m1;Size/Small 0.00 m0;"},
        {u"PIZZA", {pick(u"Small"), pick(u"Small"), pick(u"Ham"), pick(u"Olives"), pick(u"Thin"), ok()},
         "Crust(0) Thin *Toppings(1) Ham Olives *Size(0) Large Small *", 1,
         "Crust/Thin 0.50 m0;Toppings/Olives 1.50 m1;Size/Small 0.00 m0;"},
        {u"Pizza", {pick(u"Ham"), pick(u"Large"), cancel()}, "Crust(0) ThinToppings(1) Ham OlivesSize(0) Large * Small", 0,
         ""},
        {u"Pizza", {pick(u"Ham"), ok()}, "Crust(0) ThinToppings(1) Ham OlivesSize(0) Large Small *", 1,
         "Size/Small 0.00 m0;"},
        {u"Empty", {ok()}, "", 1, ""},
        {u"Empty", {cancel()}, "", 0, ""},
        {u"", {ok()}, "", 1, ""},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(utf8(tyxString(c.set)) + " " + c.chosen);
        std::vector<Step> script = {with<Choice>([](Choice& d) {
            EXPECT_EQ(d.getTitle(), u"Product Add-on Selection");
            EXPECT_EQ(d.getOptions().getTitle(), u"Add-on Selection");
            EXPECT_EQ(d.accepted, 0);
        })};
        if (c.table == opened)
            script.push_back(tableIs(opened));
        const Step last = c.steps.back();
        c.steps.pop_back();
        for (Step& step : c.steps)
            script.push_back(std::move(step));
        script.push_back(tableIs(c.table));
        script.push_back(last);
        const Outcome outcome = runChoice(c.set, std::move(script));
        EXPECT_EQ(outcome.accepted, c.accepted);
        EXPECT_EQ(outcome.chosen, c.chosen);
    }
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// Through the sale screen with the catalogue's hook: the chosen add-ons go onto the line,
// its add-on price per unit is their sum, and the save writes one add-on row each; OK with
// none adds the item bare; Cancel adds nothing.
class ProductAddOnsSaleTest : public ProductAddOnsDialogTest {
protected:
    void SetUp() override
    {
        ProductAddOnsDialogTest::SetUp();
        if (HasFatalFailure())
            return;
        App_Software::instance()->setEditionForTesting(u"VexaWholesale");
        App_Software::instance()->setFulfilmentEnabled(1);
        TaxRateRecord rate;
        rate.TaxEffectiveDate = u"20000101";
        rate.Tax1Rate = u"0";
        rate.Tax2Rate = u"0";
        rate.Tax3Rate = u"0";
        tyxString error;
        ASSERT_EQ(rate.save(error), 1) << utf8(error);
        exec("INSERT INTO Customer (tyxuid, isActive, Name, FirstName, LastName, Balance) VALUES ('C1', 'Y', "
             "'Ann Lee', 'Ann', 'Lee', 0)");
        ProductRecord pizza;
        pizza.Sku = u"PIZZA-1";
        pizza.Name = u"Pizza";
        pizza.Price = 8;
        pizza.CategoryID = u"CAT1";
        pizza.ProductAddOn = u"Pizza";
        pizza.InitialInventory = pizza.CurrentInventory = 50;
        ASSERT_EQ(pizza.save(error), 1) << utf8(error);
        selection(u"Pizza", u"Size", u"Small", 0, 0, 0);
        selection(u"Pizza", u"Size", u"Large", 3, 0, 0);
        selection(u"Pizza", u"Toppings", u"Olives", 1.5, 1, 0);
        selection(u"Pizza", u"Toppings", u"Ham", 2.25, 1, 1);
    }

    static std::vector<Step> ringUp(const std::u16string& sku, const std::u16string& quantity)
    {
        return {click<App_SaleDialog>([](App_SaleDialog& d) -> const tyxComponent& {
                    return d.getSale().getSkuField();
                }),
                type(sku), pressKey(native::vk::returnKey),
                with<App_SaleDialog>([quantity](App_SaleDialog& d) { d.getSale().getQuantityField().setText(tyxString(quantity)); }),
                pressKey(native::vk::returnKey)};
    }
};

TEST_F(ProductAddOnsSaleTest, ChosenAddOnsAreSavedWithTheLine)
{
    struct Case {
        std::vector<Step> choice;
        int lines; // on the screen, add-on lines included
        std::string addOnPrice;
        std::string addOns;
    } cases[] = {
        {{pick(u"Large"), pick(u"Olives"), snapshot("product-addons-over-sale"), ok()}, 4, "6.75",
         "Ham:2.25,Olives:1.5,Large:3"},
        {{pick(u"Ham"), ok()}, 1, "0", ""},
        {{pick(u"Large"), cancel()}, 0, "", ""},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.addOns);
        exec("DELETE FROM OrderDetailAddOn");
        exec("DELETE FROM OrderDetail");
        exec("DELETE FROM OrderHeader");
        std::vector<Step> script = ringUp(u"PIZZA-1", u"2");
        script.push_back(with<Choice>([](Choice& d) { EXPECT_EQ(d.getOptions().getRows().size(), 6u); }));
        for (Step& step : c.choice)
            script.push_back(std::move(step));
        script.push_back(with<App_SaleDialog>([&c](App_SaleDialog& d) {
            EXPECT_EQ(d.getSale().getOrderLines().getLineCount(), c.lines);
        }));
        if (c.lines > 0)
            script.push_back(click<App_SaleDialog>(
                [](App_SaleDialog& d) -> const tyxComponent& { return d.getSaveAndCloseButton(); }));
        else
            script.push_back(
                click<App_SaleDialog>([](App_SaleDialog& d) -> const tyxComponent& { return d.getCloseButton(); }));
        tyxString id;
        run(std::move(script), [&](tyxFrame& main) {
            App_SaleDialog dialog;
            dialog.newOrder(&main, u"Pickup", id, u"C1");
        });
        if (c.lines == 0) {
            EXPECT_EQ(single("SELECT COUNT(*) FROM OrderDetail"), "0");
            EXPECT_EQ(single("SELECT COUNT(*) FROM OrderDetailAddOn"), "0");
            continue;
        }
        EXPECT_EQ(single("SELECT Sku, OrderQuantity, UnitPrice, AddOnsPricePerUnit FROM OrderDetail"),
                  "PIZZA-1|2|8|" + c.addOnPrice);
        EXPECT_EQ(single("SELECT IFNULL(group_concat(a.Description || ':' || a.Price, ','), '') FROM (SELECT * FROM "
                         "OrderDetailAddOn ORDER BY NativeID) a JOIN OrderDetail d ON d.tyxuid = a.OrderDetailID AND "
                         "d.OrderID = a.OrderID"),
                  c.addOns);
    }
    EXPECT_TRUE(shown.empty()) << shown.front();
}

} // namespace

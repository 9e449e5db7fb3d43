/*
 * Checks the dialog in which a cashier picks modifiers for a product, first alone and then from
 * the sale screen. Stored modifiers are reached through a category and custom ones are typed in;
 * both end up as rows of one selected grid, which the dialog hands over as name and price pairs
 * when it is accepted. The last test follows such pairs into the order lines and on to the
 * database.
 */
#include "ModifierFixture.h"

#include "app/modules/restaurant/App_ModifierSelectionDialog.h"
#include "app/records/ProductRecord.h"
#include "app/sales/App_Sale.h"
#include "app/sales/App_SaleDialog.h"
#include "app/sales/SaleHooks.h"
#include "framework/core/App_Software.h"
#include "framework/platform/VirtualKey.h"

#include <string>
#include <vector>

namespace {

using Selection = App_ModifierSelectionDialog;

class ModifierSelection : public ModifierFixture {
protected:
    void SetUp() override
    {
        ModifierFixture::SetUp();
        if (HasFatalFailure())
            return;
        sauces = category(u"Sauces");
        sides = category(u"Sides");
        // Stamps are given outright so that the expected order does not hang on how fast the rows
        // were created. Sauces is a day newer than Sides, and Mayo than Garlic dip; in each pair
        // the newer one is expected first.
        stamp("Category", sauces, "20260102100000");
        stamp("Category", sides, "20260101100000");
        stamp("Modifier", modifier(sauces, u"Mayo", 0.5), "20260102100000");
        stamp("Modifier", modifier(sauces, u"Garlic dip", 1.25), "20260101100000");
        // Needs no stamp, being alone in its category.
        modifier(sides, u"Fries", 2);
    }

    struct Outcome {
        // Stays at -1 when the dialog never returned, which differs from both 0 (cancelled) and 1
        // (accepted).
        int accepted = -1;
        std::string result; // "name=price;" per entry
    };
    Outcome runSelection(std::vector<Step> script)
    {
        Outcome out;
        run(std::move(script), [&](tyxFrame& main) {
            Selection dialog;
            dialog.showModal(&main);
            // The results are read from the dialog after it has closed but before it is destroyed
            // at the end of the callback.
            out.accepted = dialog.accepted;
            for (const tyxProperty& chosen : dialog.result)
                out.result += utf8(chosen.name) + "=" + utf8(chosen.value) + ";";
        });
        return out;
    }
    static Step on(std::function<void(Selection&)> action) { return with<Selection>(std::move(action)); }
    static Step press(const tyxButton& (Selection::*button)() const)
    {
        return click<Selection>([button](Selection& d) -> const tyxComponent& { return (d.*button)(); });
    }
    static Step clickCategory(std::u16string caption) { return clickCategoryIn<Selection>(std::move(caption)); }
    static Step clickModifier(std::u16string caption) { return clickModifierIn<Selection>(std::move(caption)); }
    // Fills the two fields only. The row appears when the add button is pressed, which is a step
    // of its own.
    static Step custom(std::u16string name, std::u16string price)
    {
        return on([=](Selection& d) {
            d.getCustomNameField().setText(tyxString(name));
            d.getCustomPriceField().setText(tyxString(price));
        });
    }
    // The selected grid as "name=price;" rows.
    static std::string selected(Selection& d)
    {
        std::string all;
        // Reads the grid from the top, the same order in which the result is handed over.
        for (std::int64_t row = 0; row < d.getSelectedGrid().getRowCount(); ++row) {
            tyxString name, price;
            d.getSelectedGrid().getCellText(row, u"name", name);
            d.getSelectedGrid().getCellText(row, u"price", price);
            all += utf8(name) + "=" + utf8(price) + ";";
        }
        return all;
    }
    // Used in the middle of a script, to see what the grid holds at that point and not just at the
    // end.
    static Step selectedIs(std::string expected)
    {
        return on([expected](Selection& d) { EXPECT_EQ(selected(d), expected); });
    }

    tyxString sauces, sides;
};

// What is handed over for each way of choosing and of leaving: OK, Enter and Escape accept
// the rows top to bottom, only Cancel leaves without them, and no row is refused.
TEST_F(ModifierSelection, TheChosenRowsAreHandedOverInOrder)
{
    const std::string none = "No selection made: You did not select any modifiers";
    const std::string noName = "Missing entry: You did not enter a custom modifier name";
    // Yields a step for the numbers in Case::leaveBy. Any number other than 0, 1 or 2 means
    // Cancel.
    auto leave = [](int how) -> Step {
        switch (how) {
        case 0: return press(&Selection::getOkButton);
        case 1: return pressKey(native::vk::returnKey);
        case 2: return pressKey(native::vk::escape);
        default: return press(&Selection::getCancelButton);
        }
    };
    struct Case {
        const char* what;
        std::vector<Step> choose;
        int leaveBy; // 0 OK, 1 Enter, 2 Escape, 3 Cancel
        int accepted;
        std::string result;
        std::vector<std::string> boxes;
    };
    std::vector<Case> cases;
    // Garlic dip is clicked twice and handed over twice, so equal rows are not merged, and rows
    // from two categories end up in one list.
    cases.push_back({"stored ones, twice over, by OK",
                     {clickCategory(u"Sauces"), clickModifier(u"Garlic dip"), clickModifier(u"Mayo"),
                      clickModifier(u"Garlic dip"), clickCategory(u"Sides"), clickModifier(u"Fries")},
                     0, 1, "Garlic dip=1.25;Mayo=0.50;Garlic dip=1.25;Fries=2.00;", {}});
    // Name and price are trimmed when added: " 0.10 " becomes "0.10". An empty price stays empty
    // in the result and does not turn into 0.00.
    cases.push_back({"custom with an empty price, by Escape",
                     {custom(u"  Extra napkins ", u""), press(&Selection::getAddCustomButton),
                      on([](Selection& d) {
                          // The typed text remains after adding, outer blanks included, so the
                          // next custom entry has to overwrite it.
                          EXPECT_EQ(d.getCustomNameField().getText(), u"  Extra napkins ") << "not cleared";
                      }),
                      custom(u"No ice", u" 0.10 "), press(&Selection::getAddCustomButton)},
                     2, 1, "Extra napkins=;No ice=0.10;", {}});
    // The refused name adds no row but leaves the dialog usable, and the modifier picked
    // afterwards is accepted as usual.
    cases.push_back({"custom name of blanks, by Enter",
                     {custom(u"   ", u"1"), press(&Selection::getAddCustomButton), selectedIs(""),
                      clickCategory(u"Sauces"), clickModifier(u"Mayo")},
                     1, 1, "Mayo=0.50;", {noName}});
    cases.push_back({"rows, then Cancel", {clickCategory(u"Sauces"), clickModifier(u"Mayo")}, 3, 0, "", {}});
    // With no rows, OK, Enter and Escape each show the box and keep the dialog open. That is why
    // leaving is one of the choosing steps here and Cancel does the actual closing.
    for (int how : {0, 1, 2})
        cases.push_back({"no rows", {leave(how), selectedIs("")}, 3, 0, "", {none}});
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        shown.clear();
        // Added last, so each script ends by leaving the dialog and the run can finish.
        c.choose.push_back(leave(c.leaveBy));
        const Outcome out = runSelection(std::move(c.choose));
        EXPECT_EQ(out.accepted, c.accepted) << c.what;
        EXPECT_EQ(out.result, c.result) << c.what;
        EXPECT_EQ(shown, c.boxes) << c.what;
    }
}

// The menu and the grid follow the stored rows; each button keeps its price.
TEST_F(ModifierSelection, CategoriesAndTheirModifiersWithPrices)
{
    runSelection({on([](Selection& d) {
                      EXPECT_EQ(d.getTitle(), u"Product Modifiers");
                      std::string menu;
                      for (const tyxButtonMenu::Item& item : d.getCategoryMenu().getItems())
                          menu += utf8(item.caption) + ",";
                      EXPECT_EQ(menu, "Sauces,Sides,");
                      // No modifiers are offered until a category has been clicked.
                      EXPECT_TRUE(d.getModifierGrid().getButtons().empty());
                  }),
                  clickCategory(u"Sauces"), on([](Selection& d) {
                      std::string buttons;
                      // The caption shows the name, while the price is kept as a property under
                      // the button's id, already written with two decimals.
                      for (const ButtonGridItem& button : d.getModifierGrid().getButtons())
                          buttons += utf8(button.captionLines.front()) + "=" +
                                     utf8(d.getModifierGrid().getButtonProperty(button.id, u"price")) + ";";
                      EXPECT_EQ(buttons, "Mayo=0.50;Garlic dip=1.25;");
                  }),
                  clickModifier(u"Mayo"), clickModifier(u"Garlic dip"), custom(u"Extra napkins", u""),
                  snapshot("modifier-selection"), press(&Selection::getCancelButton)});
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// The sale screen's "Add Modifier" in the restaurant: the chosen pairs become add-on lines
// under the selected line and, once saved, OrderDetailAddOn rows of that line.
TEST_F(ModifierSelection, TheSaleScreenStoresTheChosenModifiersUnderTheLine)
{
    // Set before the sale dialog is built, because the modifier command and the restaurant order
    // lines checked below belong to this edition.
    App_Software::instance()->setEditionForTesting(u"VexaRestaurant");
    ProductRecord burger;
    burger.Sku = u"BURGER-1";
    burger.Name = u"Burger";
    burger.Price = 8;
    burger.CategoryID = u"CAT1";
    tyxString error;
    ASSERT_EQ(burger.save(error), 1) << utf8(error);
    tyxString walkIn;
    theApplication().getWalkInCustomerId(walkIn);
    tyxString orderKey;
    run({[&](tyxWindow& w, native::WindowHandle h) {
             auto* d = dynamic_cast<App_SaleDialog*>(&w);
             ASSERT_NE(d, nullptr);
             App_Sale& sale = d->getSale();
             ASSERT_EQ(sale.addProductBySku(u"BURGER-1", 1), 1);
             // The chosen modifiers go under the selected line, so the burger has to be selected
             // before the command is clicked.
             sale.getOrderLines().setSelectedLine(0);
             // Painted first, so that the buttons read below have the bounds the click needs.
             sale.getCommands().paintNow();
             for (const ButtonGridItem& button : sale.getCommands().getButtons())
                 EXPECT_FALSE(button.imagePath.isEmpty()) << "every command has its picture: "
                                                          << utf8(button.captionLines.front());
             // The command is found by its id and not by its place in the grid. Returning right
             // after the click keeps the failure below for the case where no button matched.
             for (const ButtonGridItem& button : sale.getCommands().getButtons())
                 if (button.id == tyxString::fromInt(App_Sale::AddModifier)) {
                     EXPECT_EQ(utf8(button.captionLines.front()), "Add Modifier to Item");
                     clickAt(h, button.bounds);
                     return;
                 }
             ADD_FAILURE() << "no modifier command";
         },
         clickCategory(u"Sauces"), clickModifier(u"Mayo"), clickModifier(u"Garlic dip"),
         custom(u"No onions", u""), press(&Selection::getAddCustomButton), press(&Selection::getOkButton),
         [&](tyxWindow& w, native::WindowHandle) {
             auto* d = dynamic_cast<App_SaleDialog*>(&w);
             // The selection was the open window until OK. Getting the sale dialog here shows that
             // control came back to it.
             ASSERT_NE(d, nullptr) << "the selection closed";
             App_Sale& sale = d->getSale();
             const tyxRestaurantSalesReceipt& lines = sale.getOrderLines();
             ASSERT_EQ(lines.getLineCount(), 4);
             std::string shownLines;
             for (int i = 0; i < lines.getLineCount(); ++i) {
                 tyxString name;
                 double price = 0;
                 lines.getLineName(i, name);
                 lines.getLinePrice(i, price);
                 // Each line is written as name, price and mark: an add-on whose parent is the
                 // first line reads "Mayo=0.50 under;". The custom entry without a price counts as
                 // 0.00.
                 shownLines += utf8(name) + "=" + utf8(tyxString::fromDouble(price, 2)) +
                               (lines.isAddOnLine(i) && lines.getLineParentId(i) == lines.getLineId(0) ? " under" : "") +
                               ";";
             }
             EXPECT_EQ(shownLines, "Burger=8.00;Mayo=0.50 under;Garlic dip=1.25 under;No onions=0.00 under;");
             EXPECT_EQ(sale.isDirty(), 1);
             native::pushModalAnswer({0, ""}); // the kitchen ticket's printer: cancelled
             ASSERT_EQ(sale.save(), 1);
             // Kept outside the dialog, since the database checks follow after it has been
             // dismissed and destroyed.
             orderKey = sale.getOrderUid();
             d->dismiss();
         }},
        [&](tyxFrame& main) {
            App_SaleDialog dialog;
            tyxString id;
            // A delivery asks no ticket number per line.
            dialog.newOrder(&main, u"Delivery", id, walkIn);
        });
    ASSERT_FALSE(orderKey.isEmpty());
    const std::string line =
        single("SELECT tyxuid FROM OrderDetail WHERE OrderID = '" + utf8(orderKey) + "' AND ProductID = '" +
               utf8(burger.getUid()) + "'");
    ASSERT_NE(line, "<none>");
    std::string stored;
    for (const std::string& row : rows("SELECT Description, OrderDetailID FROM OrderDetailAddOn WHERE OrderID = '" +
                                       utf8(orderKey) + "' ORDER BY NativeID"))
        stored += row + ";";
    // NativeID order gives back the order of choosing, and each row must carry the key of the
    // burger's own line.
    EXPECT_EQ(stored, "Mayo|" + line + ";Garlic dip|" + line + ";No onions|" + line + ";");
    std::vector<double> prices;
    for (const std::string& price : query("SELECT Price FROM OrderDetailAddOn ORDER BY NativeID"))
        prices.push_back(std::stod(price));
    // Compared exactly, which works because 0.5, 1.25 and 0 have exact binary values. The query is
    // not limited to this order, so an add-on row stored elsewhere would also fail it.
    EXPECT_EQ(prices, (std::vector<double>{0.5, 1.25, 0}));
    EXPECT_TRUE(shown.empty()) << shown.front();
}

} // namespace

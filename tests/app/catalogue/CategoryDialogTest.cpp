#include "CatalogueFixture.h"

#include "app/catalogue/CataloguePictures.h"
#include "app/catalogue/CategoryDialog.h"
#include "app/records/CategoryRecord.h"
#include "app/search/CategorySearchDialog.h"
#include "framework/core/App_Software.h"
#include "framework/core/MessageHook.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/ui/tyxRearrangerDialog.h"

#include <string>
#include <vector>

namespace {

using Dialog = CategoryDialog;

class CategoryDialogTest : public CatalogueFixture {
protected:
    struct Outcome {
        int result = 0;
        tyxString key;
        tyxString name;
    };

    Outcome runDialog(const tyxString& type, int editMode, int selectMode, std::vector<Step> script,
                      const tyxString& presetKey = tyxString(), const tyxString& presetName = tyxString())
    {
        Outcome outcome;
        run(std::move(script), [&](tyxFrame& main) {
            Dialog dialog(type, editMode, selectMode);
            dialog.key = presetKey;
            dialog.name = presetName;
            dialog.showModal(&main);
            outcome = {dialog.getResult(), dialog.key, dialog.name};
        });
        return outcome;
    }

    static Step on(std::function<void(Dialog&)> action) { return with<Dialog>(std::move(action)); }
    static Step press(const tyxButton& (Dialog::*button)() const)
    {
        return click<Dialog>([button](Dialog& d) -> const tyxComponent& { return (d.*button)(); });
    }
    static Step named(const char16_t* name, const char16_t* sortOrder = u"")
    {
        return on([=](Dialog& d) {
            d.getNameField().setText(name);
            d.getSortOrderField().setText(sortOrder);
        });
    }
    // The search screen picks key (and, when given, queues the answer of the box after it).
    static Step pick(const tyxString& key, int answerAfter = 0)
    {
        return with<CategorySearchDialog>([=](CategorySearchDialog& search) {
            if (answerAfter)
                native::pushModalAnswer({answerAfter, ""});
            search.finishWithSelection(1, key, key);
        });
    }

    tyxString category(const char16_t* name, const char16_t* type, int sortOrder = 0,
                       tyxColor background = tyxColor(1, 2, 3), tyxColor text = tyxColor(4, 5, 6))
    {
        CategoryRecord record;
        record.Name = name;
        record.CategoryType = type;
        record.SortOrder = sortOrder;
        record.BackgroundColor = background;
        record.ForegroundColor = text;
        tyxString error;
        EXPECT_EQ(record.save(error), 1) << error;
        return record.getUid();
    }
    void product(const std::string& key, const tyxString& categoryKey, int sortOrder, const char* active = "Y") const
    {
        exec("INSERT INTO Product (tyxuid, Sku, Name, CategoryID, SortOrder, isactive) VALUES ('" + key + "', '" +
             key + "', 'Item " + key + "', '" + utf8(categoryKey) + "', " + std::to_string(sortOrder) + ", '" +
             active + "')");
    }
    std::string categories(const std::string& type = "STOCK") const
    {
        std::string all;
        for (const std::string& row :
             rows("SELECT Name, isactive, SortOrder FROM Category WHERE CategoryType = '" + type + "' ORDER BY Name"))
            all += row + ";";
        return all;
    }
    std::string products() const
    {
        std::string all;
        for (const std::string& row : rows("SELECT tyxuid, CategoryID, SortOrder FROM Product ORDER BY tyxuid"))
            all += row + ";";
        return all;
    }
    void refuseUpdate(const std::string& table, const std::string& column, const std::string& value) const
    {
        exec("CREATE TRIGGER Refuse" + table + " BEFORE UPDATE ON " + table + " WHEN NEW." + column + " = " + value +
             " BEGIN SELECT RAISE(ABORT, 'row refused'); END");
    }
};

// A name is unique within its type: refused texts keep the form; the other type and the
// category's own name are accepted.
TEST_F(CategoryDialogTest, NamesAreUniquePerTypeAndRefusalsKeepTheForm)
{
    const tyxString drinks = category(u"Drinks", u"STOCK", 4);
    struct Case {
        const char16_t* type;
        const char16_t* name;
        std::string box;
    } cases[] = {
        {u"STOCK", u"Drinks", "Error saving category: Another category with the same name already exists"},
        {u"STOCK", u"drinks", "Error saving category: Another category with the same name already exists"},
        {u"STOCK", u"", "Error saving category: Category name is not set"},
        {u"MODIFIER", u"Drinks", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(tyxString(c.type)) + " " + utf8(tyxString(c.name)));
        shown.clear();
        std::vector<Step> script = {named(c.name, u"3"), press(&Dialog::getSaveCloseButton)};
        if (!c.box.empty())
            script.push_back(on([&c](Dialog& d) {
                EXPECT_EQ(d.getNameField().getText(), tyxString(c.name));
                EXPECT_EQ(d.getSortOrderField().getText(), u"3");
            }));
        if (!c.box.empty())
            script.push_back(press(&Dialog::getCloseButton));
        const Outcome outcome = runDialog(c.type, 0, 0, std::move(script));
        EXPECT_EQ(outcome.result, c.box.empty() ? 1 : 0);
        EXPECT_EQ(shown, c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box});
    }
    EXPECT_EQ(categories(), "Drinks|Y|4;");
    EXPECT_EQ(categories("MODIFIER"), "Drinks|Y|3;");

    // Found with "Edit Category", the category saves again under its own name.
    shown.clear();
    const Outcome outcome = runDialog(u"STOCK", 1, 0,
                                      {press(&Dialog::getFindButton), pick(drinks),
                                       on([](Dialog& d) {
                                           EXPECT_EQ(d.getNameField().getText(), u"Drinks");
                                           EXPECT_EQ(d.getSortOrderField().getText(), u"4");
                                           EXPECT_EQ(d.getBackgroundField().getColor().toString(), u"1,2,3");
                                           EXPECT_TRUE(d.getDeleteButton().isEnabled());
                                       }),
                                       press(&Dialog::getSaveCloseButton)});
    EXPECT_TRUE(shown.empty()) << shown.front();
    EXPECT_EQ(outcome.result, 1);
    EXPECT_EQ(outcome.key, drinks);
    EXPECT_EQ(single("SELECT COUNT(*) FROM Category"), "2");
}

// Each mode's buttons; the add-only screen's one save button reads "Save" and closes, and an
// empty sort order stores 0.
TEST_F(CategoryDialogTest, TheModesLayOutTheirButtonsAndTheAddOnlySaveCloses)
{
    const auto laidOut = [](const tyxButton& button) { return button.getParent() != nullptr; };
    struct Case {
        int editMode, selectMode;
        bool find, save, select;
        const char16_t* saveCloseCaption;
    } cases[] = {
        {0, 0, false, false, false, u"Save"},
        {1, 0, true, true, false, u"Save and Close"},
        {0, 1, false, false, true, u"Save"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.editMode) + std::to_string(c.selectMode));
        exec("DELETE FROM Category");
        const Outcome outcome =
            runDialog(u"STOCK", c.editMode, c.selectMode,
                      {on([&](Dialog& d) {
                           EXPECT_EQ(laidOut(d.getFindButton()), c.find);
                           EXPECT_EQ(laidOut(d.getDeleteButton()), c.find);
                           EXPECT_EQ(laidOut(d.getSaveButton()), c.save);
                           EXPECT_EQ(laidOut(d.getSelectButton()), c.select);
                           EXPECT_TRUE(laidOut(d.getSaveCloseButton()));
                           EXPECT_EQ(d.getSaveCloseButton().getText(), tyxString(c.saveCloseCaption));
                           EXPECT_FALSE(d.getDeleteButton().isEnabled());
                       }),
                       type(u"Snacks"), press(&Dialog::getSaveCloseButton)});
        EXPECT_EQ(outcome.result, 1);
        EXPECT_EQ(outcome.name, u"Snacks");
        EXPECT_EQ(single("SELECT Name, CategoryType, SortOrder, tyxuid FROM Category"),
                  "Snacks|STOCK|0|" + utf8(outcome.key));
    }
}

// "Save" keeps the screen open for the next category, emptied.
TEST_F(CategoryDialogTest, SaveWithoutClosingEmptiesTheForm)
{
    const Outcome outcome = runDialog(u"STOCK", 1, 0,
                                      {named(u"Soups", u"2"), press(&Dialog::getSaveButton), on([](Dialog& d) {
                                           EXPECT_TRUE(d.getNameField().getText().isEmpty());
                                           EXPECT_TRUE(d.getSortOrderField().getText().isEmpty());
                                           EXPECT_EQ(d.getBackgroundField().getColor().toString(), u"255,255,255");
                                           EXPECT_EQ(d.getTextColorField().getColor().toString(), u"0,0,0");
                                           EXPECT_TRUE(d.getRecord().getUid().isEmpty());
                                       }),
                                       named(u"Salads"), press(&Dialog::getSaveButton), press(&Dialog::getCloseButton)});
    EXPECT_EQ(outcome.result, 0);
    EXPECT_TRUE(outcome.key.isEmpty());
    EXPECT_EQ(categories(), "Salads|Y|0;Soups|Y|2;");
}

// A rename (the modifier setup presets key and name) keeps the stored colours and order.
TEST_F(CategoryDialogTest, APresetKeyRenamesTheStoredRowKeepingItsColoursAndOrder)
{
    const tyxString sauces = category(u"Sauces", u"MODIFIER", 7, tyxColor(10, 20, 30), tyxColor(200, 210, 220));
    const Outcome outcome = runDialog(u"MODIFIER", 0, 0,
                                      {on([](Dialog& d) {
                                           EXPECT_EQ(d.getNameField().getText(), u"Hot sauces");
                                           EXPECT_EQ(d.getSortOrderField().getText(), u"7");
                                       }),
                                       press(&Dialog::getSaveCloseButton)},
                                      sauces, u"Hot sauces");
    EXPECT_EQ(outcome.result, 1);
    EXPECT_EQ(outcome.key, sauces);
    EXPECT_EQ(outcome.name, u"Hot sauces");
    EXPECT_EQ(single("SELECT Name, BackgroundColor, ForegroundColor, SortOrder FROM Category"),
              "Hot sauces|10,20,30|200,210,220|7");

    // A key whose row is gone saves nothing.
    shown.clear();
    const Outcome gone = runDialog(u"MODIFIER", 0, 0, {press(&Dialog::getSaveCloseButton), press(&Dialog::getCloseButton)},
                                   u"404", u"Lost");
    EXPECT_EQ(gone.result, 0);
    EXPECT_EQ(shown, std::vector<std::string>{": Error updating existing category"});
    EXPECT_EQ(single("SELECT COUNT(*) FROM Category"), "1");
}

// A category with products: the same category as replacement is refused; another takes
// every product, inactive ones too, then the category is deactivated.
TEST_F(CategoryDialogTest, DeletingMovesTheProductsToTheChosenCategory)
{
    const tyxString drinks = category(u"Drinks", u"STOCK", 1);
    const tyxString food = category(u"Food", u"STOCK", 2);
    product("P1", drinks, 1);
    product("P2", drinks, 2, "N");
    product("P3", food, 1);
    const std::string warning =
        ": There are one or more products in the system which are associated with this category, please click OK to "
        "select another category that you wish to associate these products with before this category is "
        "permanently deleted";
    runDialog(u"STOCK", 1, 0,
              {press(&Dialog::getFindButton), pick(drinks), press(&Dialog::getDeleteButton), pick(drinks),
               on([&](Dialog& d) {
                   EXPECT_EQ(shown, (std::vector<std::string>{
                                        warning, "Error: The category you selected is the same as the category you "
                                                 "are attempting to delete"}));
                   EXPECT_EQ(d.getRecord().getUid(), drinks);
                   shown.clear();
               }),
               press(&Dialog::getDeleteButton), pick(food, AnswerYes), on([&](Dialog& d) {
                   EXPECT_EQ(shown, (std::vector<std::string>{warning, ": Record deleted"}));
                   EXPECT_TRUE(d.getNameField().getText().isEmpty());
                   EXPECT_TRUE(d.getRecord().getUid().isEmpty());
                   EXPECT_FALSE(d.getDeleteButton().isEnabled());
               }),
               press(&Dialog::getCloseButton)});
    EXPECT_EQ(products(), "P1|" + utf8(food) + "|1;P2|" + utf8(food) + "|2;P3|" + utf8(food) + "|1;");
    EXPECT_EQ(categories(), "Drinks|N|1;Food|Y|2;");
}

// Without active products only the confirmation is asked; No keeps the category; a refused
// write shows the database's text and keeps products and category.
TEST_F(CategoryDialogTest, DeletingWithoutActiveProductsAsksOnlyTheConfirmation)
{
    struct Case {
        const char* name;
        int answer;
        bool refused;
        std::vector<std::string> boxes;
        std::string after;
    } cases[] = {
        {"yes", AnswerYes, false, {": Record deleted"}, "Drinks|N|1;"},
        {"no", AnswerNo, false, {}, "Drinks|Y|1;"},
        {"refused", AnswerYes, true, {": row refused"}, "Drinks|Y|1;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM Category; DELETE FROM Product");
        const tyxString drinks = category(u"Drinks", u"STOCK", 1);
        product("P1", drinks, 1, "N");
        if (c.refused)
            refuseUpdate("Category", "isactive", "'N'");
        shown.clear();
        runDialog(u"STOCK", 1, 0,
                  {press(&Dialog::getFindButton), pick(drinks, c.answer), press(&Dialog::getDeleteButton),
                   press(&Dialog::getCloseButton)});
        EXPECT_EQ(native::pendingModalAnswers(), 0);
        EXPECT_EQ(shown, c.boxes);
        EXPECT_EQ(categories(), c.after);
        EXPECT_EQ(products(), "P1|" + utf8(drinks) + "|1;");
        if (c.refused)
            exec("DROP TRIGGER RefuseCategory");
    }
}

// Five categories put in a new order store 1 to 5; a refused write stores nothing, shows the
// database's text and reports no new order. Modifier groups keep theirs.
TEST_F(CategoryDialogTest, RearrangingCategoriesStoresOneToFiveOrNothing)
{
    struct Case {
        const char* name;
        bool refused;
        int result;
        std::string after;
        std::vector<std::string> boxes;
    } cases[] = {
        {"stored", false, 1, "A|Y|1;B|Y|2;C|Y|3;D|Y|5;E|Y|4;", {}},
        {"refused", true, 0, "A|Y|5;B|Y|10;C|Y|11;D|Y|40;E|Y|99;", {"Error saving category: row refused"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM Category");
        for (auto [name, order] : {std::pair{u"A", 5}, {u"B", 10}, {u"C", 11}, {u"D", 40}, {u"E", 99}})
            category(name, u"STOCK", order);
        category(u"Extras", u"MODIFIER", 8);
        if (c.refused)
            refuseUpdate("Category", "SortOrder", "3");
        shown.clear();
        int result = -1;
        const Step moveLastUpThenOk = [](tyxWindow& w, native::WindowHandle h) {
            auto& rearranger = dynamic_cast<tyxRearrangerDialog&>(w);
            std::vector<tyxProperty> items;
            rearranger.getItems(items);
            ASSERT_EQ(items.size(), 5u) << "only the stock categories";
            EXPECT_EQ(items[0].value, u"A");
            clickAt(h, rearranger.getRearranger().getEntry(4).rectangle);
            clickAt(h, rearranger.getRearranger().getUpButton());
            clickAt(h, rearranger.getOkButton().getBounds());
        };
        run({moveLastUpThenOk}, [&](tyxFrame& main) { result = CategoryDialog::RearrangeCategories(&main); });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(shown, c.boxes);
        EXPECT_EQ(categories(), c.after);
        EXPECT_EQ(categories("MODIFIER"), "Extras|Y|8;");
        if (c.refused)
            exec("DROP TRIGGER RefuseCategory");
    }
}

// The items of the one category given, whatever its key looks like, numbered 1 to n in the
// chosen order; a refused write stores nothing.
TEST_F(CategoryDialogTest, RearrangingItemsTakesOnlyThatCategorysProducts)
{
    struct Case {
        const char* name;
        bool refused;
        int result;
        std::string after;
    } cases[] = {
        {"stored", false, 1, "K1|k-1|2;K2|k-1|1;K3|k-1|0;OTHER|other|9;"},
        {"refused", true, 0, "K1|k-1|7;K2|k-1|8;K3|k-1|0;OTHER|other|9;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM Product");
        product("K1", u"k-1", 7);
        product("K2", u"k-1", 8);
        product("K3", u"k-1", 0, "N");
        product("OTHER", u"other", 9);
        if (c.refused)
            refuseUpdate("Product", "SortOrder", "2");
        shown.clear();
        int result = -1;
        const Step moveSecondUpThenOk = [](tyxWindow& w, native::WindowHandle h) {
            auto& rearranger = dynamic_cast<tyxRearrangerDialog&>(w);
            std::vector<tyxProperty> items;
            rearranger.getItems(items);
            ASSERT_EQ(items.size(), 2u);
            EXPECT_EQ(items[0].name, u"K1");
            clickAt(h, rearranger.getRearranger().getEntry(1).rectangle);
            clickAt(h, rearranger.getRearranger().getUpButton());
            clickAt(h, rearranger.getOkButton().getBounds());
        };
        run({moveSecondUpThenOk},
            [&](tyxFrame& main) { result = CategoryDialog::RearrangeCategoryItems(&main, u"k-1"); });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(shown, c.refused ? std::vector<std::string>{"Error in CategoryDialog::RearrangeCategoryItems: row "
                                                              "refused"}
                                   : std::vector<std::string>{});
        EXPECT_EQ(products(), c.after);
        if (c.refused)
            exec("DROP TRIGGER RefuseProduct");
    }
}

TEST_F(CategoryDialogTest, PictureNamesFromStoredTextStayInTheImagesFolder)
{
    struct Case {
        const char16_t* category;
        const char16_t* picture;
    } cases[] = {
        {u"Drinks", u"cat_Drinks.gif"},
        {u"Fish & Chips", u"cat_Fish & Chips.gif"},
        {u"../../etc/passwd", u""},
        {u"a/b", u""},
        {u"a\\b", u""},
        {u"..", u""},
        {u"x..y", u""},
        {u"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(tyxString(c.category)));
        EXPECT_EQ(categoryPictureFileName(c.category), tyxString(c.picture));
    }
    EXPECT_EQ(safePictureFileName(u"product_7.gif"), u"product_7.gif");
    EXPECT_EQ(safePictureFileName(u"/tmp/x.gif"), u"");
}

// The administration panel's screen: stock categories in edit mode.
TEST_F(CategoryDialogTest, TheAdministrationOpensTheFullScreen)
{
    run({on([](Dialog& d) {
             EXPECT_GT(d.getFindButton().getBounds().width, 0);
             EXPECT_EQ(d.getSaveCloseButton().getText(), u"Save and Close");
         }),
         named(u"Produce", u"3"), snapshot("category-setup"), press(&Dialog::getSaveCloseButton)},
        [](tyxFrame& main) { openAdminScreen(AdminScreen::CategorySetup, &main); });
    EXPECT_EQ(single("SELECT Name, CategoryType, SortOrder FROM Category"), "Produce|STOCK|3");
}

} // namespace

namespace {

// The restaurant's screen adds the two colours, which the save stores.
TEST_F(CategoryDialogTest, TheRestaurantScreenStoresTheButtonColours)
{
    const tyxString edition = App_Software::instance()->getEdition();
    App_Software::instance()->setEditionForTesting(u"VexaRestaurant");
    const Outcome outcome = runDialog(u"STOCK", 1, 0,
                                      {on([](Dialog& d) {
                                           EXPECT_NE(d.getBackgroundField().getParent(), nullptr);
                                           EXPECT_NE(d.getTextColorField().getParent(), nullptr);
                                           d.getBackgroundField().setColor(tyxColor(200, 40, 40));
                                           d.getTextColorField().setColor(tyxColor(255, 255, 0));
                                       }),
                                       named(u"Pizzas", u"1"), snapshot("category-setup-restaurant"),
                                       press(&Dialog::getSaveCloseButton)});
    App_Software::instance()->setEditionForTesting(edition);
    EXPECT_EQ(outcome.result, 1);
    EXPECT_EQ(single("SELECT Name, BackgroundColor, ForegroundColor, SortOrder FROM Category"),
              "Pizzas|200,40,40|255,255,0|1");
}

} // namespace

#include "ModifierFixture.h"

#include "app/catalogue/CategoryDialog.h"
#include "app/modules/restaurant/App_ModifierDetailDialog.h"
#include "app/modules/restaurant/App_ModifierSetupDialog.h"
#include "app/shell/AdminScreens.h"
#include "framework/platform/VirtualKey.h"

#include <string>
#include <vector>

namespace {

using Screen = App_ModifierSetupDialog;
using Detail = App_ModifierDetailDialog;

class ModifierSetup : public ModifierFixture {
protected:
    void runSetup(std::vector<Step> script)
    {
        run(std::move(script), [](tyxFrame& main) {
            Screen dialog;
            dialog.showModal(&main);
        });
    }
    static Step on(std::function<void(Screen&)> action) { return with<Screen>(std::move(action)); }
    static Step press(const tyxButton& (Screen::*button)() const)
    {
        return click<Screen>([button](Screen& d) -> const tyxComponent& { return (d.*button)(); });
    }
    // A click on the menu entry with that caption, placed by a fresh paint.
    static Step clickCategory(std::u16string caption) { return clickCategoryIn<Screen>(std::move(caption)); }
    static Step clickModifier(std::u16string caption) { return clickModifierIn<Screen>(std::move(caption)); }
    // The menu as "caption," entries, the grid as its title and "caption," buttons.
    static std::string menu(Screen& d)
    {
        std::string all;
        for (const tyxButtonMenu::Item& item : d.getCategoryMenu().getItems())
            all += utf8(item.caption) + ",";
        return all;
    }
    static std::string grid(Screen& d)
    {
        std::string all;
        for (const ButtonGridItem& button : d.getModifierGrid().getButtons())
            all += utf8(button.captionLines.empty() ? tyxString() : button.captionLines.front()) + ",";
        return all + " (" + std::to_string(d.getModifierCount()) + ")";
    }
    static Step menuIs(std::string expected)
    {
        return on([expected](Screen& d) { EXPECT_EQ(menu(d), expected); });
    }
    static Step gridIs(std::string expected)
    {
        return on([expected](Screen& d) { EXPECT_EQ(grid(d), expected); });
    }
};

// The menu holds the active categories of the type "MODIFIER", the one changed last first;
// a category's grid its active modifiers in the same order, under the category's caption.
TEST_F(ModifierSetup, ListsAreTheActiveRowsChangedLastFirst)
{
    const tyxString sauces = category(u"Sauces");
    const tyxString sides = category(u"Sides");
    const tyxString old = category(u"Old");
    category(u"Drinks", u"STOCK");
    exec("UPDATE Category SET isactive = 'N' WHERE tyxuid = '" + utf8(old) + "'");
    stamp("Category", sauces, "20260102100000");
    stamp("Category", sides, "20260101100000");
    const tyxString mayo = modifier(sauces, u"Mayo", 0.5);
    const tyxString dip = modifier(sauces, u"Dip", 1);
    const tyxString gone = modifier(sauces, u"Gone", 1);
    modifier(sides, u"Fries", 2);
    exec("UPDATE Modifier SET isactive = 'N' WHERE tyxuid = '" + utf8(gone) + "'");
    stamp("Modifier", mayo, "20260103100000");
    stamp("Modifier", dip, "20260101100000");
    runSetup({on([](Screen& d) {
                  EXPECT_EQ(d.getTitle(), u"Product Modifier Setup");
                  EXPECT_EQ(grid(d), " (0)") << "no category is shown yet";
                  EXPECT_TRUE(d.getShownCategoryKey().isEmpty());
              }),
              menuIs("Sauces,Sides,"), clickCategory(u"Sauces"), gridIs("Mayo,Dip, (2)"),
              on([sauces](Screen& d) { EXPECT_EQ(d.getShownCategoryKey(), sauces); }), clickCategory(u"Sides"),
              gridIs("Fries, (1)"), press(&Screen::getCloseButton)});
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// "Delete Category" concerns the category shown last: refused while it shows modifiers,
// allowed once its last one is deleted here; before any category was shown a Yes changes
// nothing but reads the menu again.
TEST_F(ModifierSetup, DeletingACategoryNeedsItsModifiersGone)
{
    struct Case {
        const char* what;
        std::vector<Step> script;
        std::vector<std::string> boxes;
        std::string active; // Sauces, Sides
    };
    const std::string refused = "you can only delete categories that have no modifiers: Selected category contains "
                                "modifiers, to delete a category, you must first delete all the modifiers "
                                "belonging to the category.";
    const std::string question = "Confirm deletion: Are you sure you want to delete the selected category?";
    std::vector<Case> cases;
    cases.push_back({"with modifiers",
                     {clickCategory(u"Sauces"), press(&Screen::getDeleteCategoryButton), gridIs("Mayo, (1)")},
                     {refused},
                     "Y,Y"});
    cases.push_back({"last modifier deleted first",
                     {clickCategory(u"Sauces"), clickModifier(u"Mayo"), queue(yes),
                      click<Detail>([](Detail& d) -> const tyxComponent& { return d.getDeleteButton(); }),
                      gridIs(" (0)"), queue(yes), press(&Screen::getDeleteCategoryButton), menuIs("Sides,")},
                     {},
                     "N,Y"});
    cases.push_back({"empty category, no", {clickCategory(u"Sides"), press(&Screen::getDeleteCategoryButton)},
                     {question}, "Y,Y"});
    cases.push_back({"empty category, yes",
                     {clickCategory(u"Sides"), queue(yes), press(&Screen::getDeleteCategoryButton), menuIs("Sauces,")},
                     {},
                     "Y,N"});
    // The category added behind the dialog's back shows after the reload.
    cases.push_back({"nothing shown, yes",
                     {on([this](Screen&) { stamp("Category", category(u"Late"), "20260103100000"); }), menuIs("Sides,Sauces,"), queue(yes),
                      press(&Screen::getDeleteCategoryButton), menuIs("Late,Sides,Sauces,")},
                     {},
                     "Y,Y"});
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        exec("DELETE FROM Category");
        exec("DELETE FROM Modifier");
        const tyxString sauces = category(u"Sauces");
        const tyxString sides = category(u"Sides");
        stamp("Category", sauces, "20260101100000");
        stamp("Category", sides, "20260102100000");
        modifier(sauces, u"Mayo", 0.5);
        shown.clear();
        c.script.push_back(press(&Screen::getCloseButton));
        runSetup(std::move(c.script));
        EXPECT_EQ(shown, c.boxes) << c.what;
        EXPECT_EQ(single("SELECT isactive FROM Category WHERE Name = 'Sauces'") + "," +
                      single("SELECT isactive FROM Category WHERE Name = 'Sides'"),
                  c.active)
            << c.what;
    }
}

// "Add Category" and "Rename Category" run the category screen for the type "MODIFIER" and
// follow what it saved on the menu without reading it again.
TEST_F(ModifierSetup, CategoriesAreAddedAndRenamedThroughTheCategoryScreen)
{
    category(u"Sauces");
    using Entry = CategoryDialog;
    runSetup({// Without a selection "Rename Category" opens nothing.
              press(&Screen::getRenameCategoryButton), menuIs("Sauces,"),
              press(&Screen::getAddCategoryButton), with<Entry>([](Entry& d) { d.onCancel(); }), menuIs("Sauces,"),
              press(&Screen::getAddCategoryButton), with<Entry>([](Entry& d) {
                  EXPECT_TRUE(d.getNameField().getText().isEmpty());
                  d.getNameField().setText(u"Toppings");
                  d.saveCategory(1);
              }),
              menuIs("Sauces,Toppings,"), clickCategory(u"Sauces"), press(&Screen::getRenameCategoryButton),
              with<Entry>([](Entry& d) {
                  EXPECT_EQ(d.getNameField().getText(), u"Sauces") << "the caption is preset";
                  d.getNameField().setText(u"Hot Sauces");
                  d.saveCategory(1);
              }),
              menuIs("Hot Sauces,Toppings,"), on([this](Screen& d) {
                  const std::string key =
                      single("SELECT tyxuid FROM Category WHERE Name = 'Toppings' AND CategoryType = 'MODIFIER'");
                  ASSERT_NE(key, "<none>");
                  EXPECT_EQ(utf8(d.getCategoryMenu().getItems().back().key), key) << "the entry has the new key";
              }),
              press(&Screen::getCloseButton)});
    EXPECT_EQ(rows("SELECT Name, CategoryType, isactive FROM Category ORDER BY NativeID"),
              (std::vector<std::string>{"Hot Sauces|MODIFIER|Y", "Toppings|MODIFIER|Y"}));
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// Modifiers are added to the selected category, edited and deleted through the modifier
// screen; a button shows the name as typed while the row holds it trimmed.
TEST_F(ModifierSetup, ModifiersAreAddedEditedAndDeletedUnderTheSelectedCategory)
{
    const tyxString sauces = category(u"Sauces");
    auto detail = [](std::function<void(Detail&)> action) { return with<Detail>(std::move(action)); };
    runSetup({press(&Screen::getAddModifierButton), on([this](Screen&) {
                  EXPECT_EQ(shown, std::vector<std::string>{"No category selected: You must first select a "
                                                            "category to add the modifier to"});
                  shown.clear();
              }),
              clickCategory(u"Sauces"), press(&Screen::getAddModifierButton), detail([](Detail& d) {
                  EXPECT_EQ(d.getDeleteButton().getParent(), nullptr) << "nothing to delete yet";
                  d.getNameField().setText(u"  Garlic dip ");
                  d.getPriceField().setText(u"1.5");
                  d.saveModifier();
              }),
              gridIs("  Garlic dip , (1)"), press(&Screen::getAddModifierButton),
              detail([](Detail& d) { d.cancel(); }), gridIs("  Garlic dip , (1)"), clickModifier(u"  Garlic dip "),
              detail([](Detail& d) {
                  EXPECT_EQ(d.getNameField().getText(), u"Garlic dip");
                  EXPECT_EQ(d.getPriceField().getText(), u"1.50");
                  d.getNameField().setText(u"Aioli");
                  d.saveModifier();
              }),
              gridIs("Aioli, (1)"), clickModifier(u"Aioli"), detail([](Detail& d) { d.cancel(); }),
              gridIs("Aioli, (1)"), pressKey(native::vk::escape)});
    EXPECT_EQ(storedModifiers(), "Aioli|" + utf8(sauces) + "|Y;");
    EXPECT_DOUBLE_EQ(std::stod(single("SELECT Price FROM Modifier")), 1.5);
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// A list whose table cannot be read stays empty, and no box is shown for it.
TEST_F(ModifierSetup, AnUnreadableListStaysEmptyWithoutAMessage)
{
    const tyxString sauces = category(u"Sauces");
    modifier(sauces, u"Mayo", 0.5);
    runSetup({on([this](Screen&) { exec("ALTER TABLE Modifier RENAME TO ModifierAway"); }), clickCategory(u"Sauces"),
              gridIs(" (0)"), on([this](Screen&) {
                  exec("ALTER TABLE ModifierAway RENAME TO Modifier");
                  exec("ALTER TABLE Category RENAME TO CategoryAway");
              }),
              queue(yes), press(&Screen::getDeleteCategoryButton), menuIs(""), pressKey(native::vk::escape)});
    exec("ALTER TABLE CategoryAway RENAME TO Category");
    EXPECT_EQ(single("SELECT isactive FROM Category"), "Y") << "the category had no row to write to";
    EXPECT_TRUE(shown.empty()) << shown.front();
}

TEST_F(ModifierSetup, TheAdministrationOpensItAsProductModifiers)
{
    ASSERT_TRUE(hasAdminScreenOpener(AdminScreen::ProductModifiers));
    run({on([](Screen& d) { EXPECT_EQ(d.getTitle(), u"Product Modifier Setup"); }), pressKey(native::vk::returnKey)},
        [](tyxFrame& main) { openAdminScreen(AdminScreen::ProductModifiers, &main); });
}

} // namespace

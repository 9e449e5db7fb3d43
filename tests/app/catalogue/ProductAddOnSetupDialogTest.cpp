/*
 * Drives the add-on setup dialog and its entry dialog through scripted steps, then compares the
 * table on screen and the rows in ProductAddOn with expected text. A test seeds rows, builds a
 * list of steps and hands it to a modal run; the steps act on whichever dialog is active, so their
 * order must follow the order in which the dialogs open. Two compact renderings carry most checks:
 * one of the drawn option table, one of the stored rows. Message boxes collect in the fixture's
 * list of shown texts, and answers to questions are queued before the step that raises them.
 */
#include "CatalogueFixture.h"

#include "app/catalogue/ProductAddOnSetupDialog.h"
#include "app/catalogue/TextFieldCheckBoxDialog.h"
#include "app/records/ProductAddOnRecord.h"
#include "framework/core/App_Software.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/VirtualKey.h"
#include "framework/ui/tyxGetStringDialog.h"

#include <string>
#include <vector>

namespace {

using Screen = ProductAddOnSetupDialog;
using Entry = TextFieldCheckBoxDialog;
using Ask = tyxGetStringDialog;
using Row = tyxMultiOptionsTable::OptionRow;

class ProductAddOnSetupDialogTest : public CatalogueFixture {
protected:
    // Seeds one row through the record class and returns its uid, so that a test can later address
    // exactly this row in SQL. Name and description get the same text, and the defaults make an
    // active row with price 0 in a single-choice group, not chosen by default.
    tyxString selection(const char16_t* set, const char16_t* group, const char16_t* name, double price = 0,
                        int multi = 0, int isDefault = 0)
    {
        ProductAddOnRecord record;
        record.ProductAddOnName = set;
        record.GroupName = group;
        record.AddOnName = name;
        record.AddOnDescription = name;
        record.AddOnPrice = price;
        record.IsMultiSelect = multi;
        record.IsDefaultSelection = isDefault;
        tyxString error;
        // A non-fatal check, because the ASSERT macros return without a value and cannot be used
        // in a function that returns one. A failed save is reported with the database text and the
        // test goes on.
        EXPECT_EQ(record.save(error), 1) << utf8(error);
        return record.getUid();
    }
    // Runs the script against a freshly built dialog, so whatever lived only on screen in an
    // earlier run is gone and the new run starts from the stored rows. The tests expect 1 back
    // after Done and 0 after a cancel.
    int runSetup(std::vector<Step> script)
    {
        // Differs from both outcomes, so a run in which the dialog never returned cannot pass for
        // a cancel or a Done.
        int result = -1;
        run(std::move(script), [&](tyxFrame& main) {
            Screen dialog;
            dialog.showModal(&main);
            result = dialog.result;
        });
        return result;
    }
    // Renders the matching rows as one string, fields parted by a bar and rows ended by a
    // semicolon, for example "Pasta|Sauce|Pesto|0.00|Y|N|Y;". The last three fields are the
    // multi-select flag, the default flag and isactive. Without an argument the condition is true
    // for all rows, deleted ones included.
    std::string stored(const std::string& where = "1 = 1") const
    {
        std::string all;
        // Formatting the price in SQL fixes two decimals, so a stored 9.9 reads 9.90 and expected
        // texts need not care how the number was typed. Sorting by NativeID keeps the order of the
        // rows stable between runs.
        for (const std::string& row :
             rows("SELECT ProductAddOnName, GroupName, AddOnName, printf('%.2f', AddOnPrice), IsMultiSelect, "
                  "IsDefaultSelection, isactive FROM ProductAddOn WHERE " + where + " ORDER BY NativeID"))
            all += row + ";";
        return all;
    }

    static Step on(std::function<void(Screen&)> action) { return with<Screen>(std::move(action)); }
    // Takes a pointer to the getter instead of a button, because the script is built before any
    // dialog exists. The getter is called on the live dialog when the step runs.
    static Step press(const tyxButton& (Screen::*button)() const)
    {
        return click<Screen>([button](Screen& d) -> const tyxComponent& { return (d.*button)(); });
    }
    static Step chooseSet(const char16_t* name)
    {
        // Fails the step when the set is not in the box. The ASSERT leaves just this lambda, so
        // the steps after it are not skipped by it.
        return on([name](Screen& d) { ASSERT_TRUE(d.getSetBox().setSelectedText(name)) << utf8(tyxString(name)); });
    }
    // The entry dialog: its captions checked, then the name and flag given and OK (or Cancel).
    static Step entry(std::string fieldCaption, std::u16string opened, std::u16string name, int flag,
                      bool accept = true)
    {
        // Captures by value, since the step runs after this function has returned and its
        // parameters are gone.
        return with<Entry>([=](Entry& d) {
            EXPECT_EQ(utf8(d.getCaptionLabel().getText()), fieldCaption);
            EXPECT_EQ(d.getField().getText(), tyxString(opened));
            d.getField().setText(tyxString(name));
            d.getCheckBox().setChecked(flag != 0);
            if (accept)
                d.onOk();
            else
                d.closeWithCancel();
        });
    }
    static Step askName(std::u16string name)
    {
        return with<Ask>([name](Ask& d) {
            d.getField().setText(tyxString(name));
            d.onAccept();
        });
    }
    // Must stand directly before the step that raises the question, because the box takes its
    // answer while that step is still running. The deletion tests use 1 for Yes and 2 for No.
    static Step queue(int code)
    {
        return [code](tyxWindow&, native::WindowHandle) { native::pushModalAnswer({code, ""}); };
    }
    // A click on one of the table's places, found after a fresh paint: a group's header
    // (optionId empty) or an option.
    static Step clickTable(std::u16string group, std::u16string optionId, tyxRect Row::*place)
    {
        // Written as a raw step because the click needs the window handle as well as the dialog.
        // The place is looked up when the step runs, so rows added or removed by earlier steps are
        // taken into account.
        return [=](tyxWindow& w, native::WindowHandle h) {
            auto* d = dynamic_cast<Screen*>(&w);
            ASSERT_NE(d, nullptr) << "another dialog is active";
            // The rectangles belong to the drawn rows, so without a paint after the last change
            // the click could land on an outdated place.
            d->getOptions().paintNow();
            // The group is matched in any letter case but an option id must match exactly. An
            // empty id selects the header, so a header and an option of the same group cannot be
            // confused.
            for (const Row& row : d->getOptions().getRows())
                if (row.groupName.equalsIgnoreCase(tyxString(group)) &&
                    (optionId.empty() ? row.isHeader != 0 : (!row.isHeader && row.id == tyxString(optionId)))) {
                    // An undrawn place would make the click miss without a word; the width check
                    // turns that into a failure at its cause.
                    ASSERT_GT((row.*place).width, 1) << "not drawn";
                    // A copy, so that narrowing the target below does not alter the table's own
                    // row.
                    tyxRect target = row.*place;
                    // A header is chosen by its name, left of its buttons.
                    if (place == &Row::rowRect && row.isHeader)
                        target.width = 40;
                    clickAt(h, target);
                    return;
                }
            ADD_FAILURE() << "no such row " << utf8(tyxString(group)) << "/" << utf8(tyxString(optionId));
        };
    }
    // The price of an option typed over: emptied with Delete, then the text typed.
    static std::vector<Step> typePrice(std::u16string group, std::u16string optionId, std::u16string price)
    {
        // Returns three steps that must stay together and in this order. With an empty price the
        // last step types nothing and the field is left emptied, which is how the tests enter "no
        // price".
        return {clickTable(group, optionId, &Row::priceRect), pressKey(native::vk::deleteKey), type(price)};
    }
    // The table as "group(m)" headers and "id price *" options.
    static std::string table(Screen& d)
    {
        // Nothing parts one group from the next, so two groups read as "Size(0) Small 0.00 * Large
        // 3.00Toppings(1) Olives 1.50". The star marks a chosen option. An option without a key
        // adds "no key", so any expected text lacking it also proves that the options shown carry
        // their keys.
        std::string all;
        for (const Row& row : d.getOptions().getRows())
            all += row.isHeader ? utf8(row.groupName) + "(" + std::to_string(row.multipleChoice) + ")"
                                : " " + utf8(row.id) + " " + utf8(row.price) + (row.selected ? " *" : "") +
                                      (row.key.isEmpty() ? " no key" : "");
        return all;
    }
    static Step tableIs(std::string expected)
    {
        return on([expected](Screen& d) { EXPECT_EQ(table(d), expected); });
    }
    static std::vector<std::string> setNames(Screen& d)
    {
        std::vector<std::string> names;
        // Reads the box itself rather than the database, so names that exist only on screen are
        // included, in the order in which they are listed.
        for (int i = 0; i < static_cast<int>(d.getSetBox().getItemCount()); ++i) {
            tyxString text, value;
            d.getSetBox().getItem(i, text, value);
            names.push_back(utf8(text));
        }
        return names;
    }
};

// Opening lists every set name once, in case-ignoring order, deleted rows' sets too, with
// none chosen; choosing one shows its groups in the order of their first row.
TEST_F(ProductAddOnSetupDialogTest, OpeningListsTheSetsAndChoosingOneShowsItsRows)
{
    // Size, Toppings and Size again are stored in mixed order on purpose: the expected table has
    // both sizes together under the first header, which a plain listing by row would not give.
    selection(u"Pizza", u"Size", u"Small", 0, 0, 1);
    selection(u"Pizza", u"Toppings", u"Olives", 1.5, 1);
    selection(u"Pizza", u"Size", u"Large", 3, 0, 0);
    // The small first letter matters: a comparison by character code would put "burger" after
    // "Pizza", while the expected order puts it first.
    const tyxString gone = selection(u"burger", u"Sauce", u"Mayo");
    exec("UPDATE ProductAddOn SET isactive = 'N' WHERE tyxuid = '" + utf8(gone) + "'");
    selection(u"Coffee", u"Milk", u"Oat", 0.4, 1);
    // The edition lives in an application-wide object, so it is remembered here and put back
    // below; otherwise the tests that run later in the same process would see the changed one.
    const tyxString edition = App_Software::instance()->getEdition();
    App_Software::instance()->setEditionForTesting(u"VexaRetail");
    const int result = runSetup({on([](Screen& d) {
                                     EXPECT_EQ(d.getTitle(), u"Product Add-on Setup");
                                     EXPECT_EQ(setNames(d), (std::vector<std::string>{"burger", "Coffee", "Pizza"}));
                                     EXPECT_EQ(d.getSetBox().getSelectedIndex(), -1);
                                     EXPECT_EQ(d.getOptions().getTitle(), u"Add-on Groups/Selections");
                                 }),
                                 chooseSet(u"Pizza"), tableIs("Size(0) Small 0.00 * Large 3.00Toppings(1) Olives 1.50"),
                                 on([](Screen& d) { EXPECT_EQ(d.getOptions().getTitle(), u"Pizza selections"); }),
                                 snapshot("product-addon-setup"),
                                 // A set whose rows are all deleted shows an empty table.
                                 chooseSet(u"burger"), tableIs(""), press(&Screen::getDoneButton)});
    App_Software::instance()->setEditionForTesting(u"VexaRestaurant");
    // A second dialog is needed to see the other title, since the edition is switched while no
    // dialog is open.
    runSetup({on([](Screen& d) { EXPECT_EQ(d.getTitle(), u"Item Add-on Setup"); }), on([](Screen& d) { d.onCancel(); })});
    App_Software::instance()->setEditionForTesting(edition);
    EXPECT_EQ(result, 1);
    // The text after the check is evaluated only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// A new set lives on screen until a selection is stored under it; an existing name in any
// case changes nothing, not even the chosen set.
TEST_F(ProductAddOnSetupDialogTest, ANewSetWithoutSelectionsIsGoneOnReopen)
{
    selection(u"Pizza", u"Size", u"Small");
    // Each case gives the name typed, the sets then listed and the set then chosen. With "PIZZA"
    // the list stays at one name and the choice stays at "Pizza" in its stored spelling.
    struct Case {
        const char16_t* name;
        std::vector<std::string> names;
        const char16_t* chosen;
    } cases[] = {
        {u"Pasta", {"Pasta", "Pizza"}, u"Pasta"},
        {u"PIZZA", {"Pizza"}, u"Pizza"},
        {u"pizza", {"Pizza"}, u"Pizza"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(tyxString(c.name)));
        // Pizza is chosen first so that a refused name can be seen to leave the choice alone.
        // Capturing the case by reference works because the run ends within the same turn of the
        // loop.
        runSetup({chooseSet(u"Pizza"), press(&Screen::getNewAddOnButton), askName(c.name), on([&c](Screen& d) {
                      EXPECT_EQ(setNames(d), c.names);
                      EXPECT_EQ(d.getSetBox().getSelectedText(), tyxString(c.chosen));
                  }),
                  press(&Screen::getDoneButton)});
        // Reopening reads the sets from the table again, so "Pasta" is missing here, and the next
        // case starts from the same single set.
        runSetup({on([](Screen& d) { EXPECT_EQ(setNames(d), std::vector<std::string>{"Pizza"}); }),
                  press(&Screen::getDoneButton)});
    }
    // A group added to the new set is also only on screen; its first selection stores both.
    runSetup({press(&Screen::getNewAddOnButton), askName(u"Pasta"), press(&Screen::getAddGroupButton),
              entry("Add-on Group Name", u"", u"Sauce", 0), tableIs("Sauce(0)"), press(&Screen::getDoneButton)});
    EXPECT_EQ(single("SELECT COUNT(*) FROM ProductAddOn WHERE ProductAddOnName = 'Pasta'"), "0");
    // The group's flag is 1 and the selection's flag is 0, so a mix-up of the two would show. They
    // come out as Y for multi-select and N for default in the row checked below.
    runSetup({press(&Screen::getNewAddOnButton), askName(u"Pasta"), press(&Screen::getAddGroupButton),
              entry("Add-on Group Name", u"", u"Sauce", 1), press(&Screen::getAddSelectionButton),
              entry("Selection Name", u"", u"Pesto", 0), tableIs("Sauce(1) Pesto 0.00"),
              press(&Screen::getDoneButton)});
    EXPECT_EQ(stored("ProductAddOnName = 'Pasta'"), "Pasta|Sauce|Pesto|0.00|Y|N|Y;");
    runSetup({on([](Screen& d) { EXPECT_EQ(setNames(d), (std::vector<std::string>{"Pasta", "Pizza"})); }),
              press(&Screen::getDoneButton)});
}

// A group name is used once per set among active rows, ignoring case, on screen or stored.
TEST_F(ProductAddOnSetupDialogTest, GroupNamesInAnotherLetterCaseAreRefused)
{
    // Three rows cover the three ways a name can be in use: by an active row of this set, by a
    // deleted row of this set, and by another set.
    selection(u"Pizza", u"Toppings", u"Olives", 0, 1);
    const tyxString old = selection(u"Pizza", u"Sauce", u"Tomato");
    exec("UPDATE ProductAddOn SET isactive = 'N' WHERE tyxuid = '" + utf8(old) + "'");
    selection(u"Pasta", u"Crust", u"Thin");
    struct Case {
        const char16_t* name;
        std::string box;
    } cases[] = {
        {u"Toppings", ": The add-on group name (Toppings) already exist under the product add-on Pizza"},
        {u"TOPPINGS", ": The add-on group name (TOPPINGS) already exist under the product add-on Pizza"},
        {u"toppings", ": The add-on group name (toppings) already exist under the product add-on Pizza"},
        {u"sauce", ""},  // only deleted rows use it
        {u"Crust", ""},  // another set's group
        {u"Extras", ""}, // new; a second one in another case is refused on screen
    };
    // The groups added here get no selections and are never stored, so one case cannot influence
    // the next through the database.
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(tyxString(c.name)));
        shown.clear();
        std::vector<Step> script = {chooseSet(u"Pizza"), press(&Screen::getAddGroupButton),
                                    entry("Add-on Group Name", u"", c.name, 0)};
        // For a name that is accepted, the same name is entered a second time. That one must be
        // refused by the group now on screen, as no active row of Pizza in the database holds it.
        if (c.box.empty())
            script.insert(script.end(), {press(&Screen::getAddGroupButton),
                                         entry("Add-on Group Name", u"", c.name, 0)});
        script.push_back(on([&c](Screen& d) {
            tyxString group;
            int multi = 0;
            // After a refusal the existing group is expected to be the chosen one, here Toppings;
            // after an accepted name it is the new group, and the refused second attempt leaves it
            // chosen.
            ASSERT_TRUE(d.getOptions().getSelectedGroup(group, multi));
            EXPECT_EQ(group, c.box.empty() ? tyxString(c.name) : tyxString(u"Toppings"));
        }));
        script.push_back(press(&Screen::getDoneButton));
        runSetup(std::move(script));
        const std::string second = ": The add-on group name (" + utf8(tyxString(c.name)) +
                                   ") already exist under the product add-on Pizza";
        // Comparing the whole list also proves that exactly one box came up: the first attempt's
        // for a used name, the second attempt's for a free one.
        EXPECT_EQ(shown, std::vector<std::string>{c.box.empty() ? second : c.box});
    }
    EXPECT_EQ(single("SELECT COUNT(*) FROM ProductAddOn"), "3");
}

// Renaming: a change of case alone is taken without the duplicate check; another group's
// name in any case is refused; the flag goes onto every row of the group.
TEST_F(ProductAddOnSetupDialogTest, RenamingAGroupOnlyInCaseIsAccepted)
{
    selection(u"Pizza", u"Toppings", u"Olives", 1, 1);
    selection(u"Pizza", u"Toppings", u"Ham", 2, 1);
    selection(u"Pizza", u"Size", u"Small");
    // The cases build on each other and must keep their order, since the renamed rows stay in the
    // database. The first turns Toppings into TOPPINGS, the second is refused and so expects
    // TOPPINGS again, and the third turns it into Extras and clears the flag on both rows.
    struct Case {
        const char16_t* name;
        int multi;
        std::string box;
        std::string table;
        std::string rows;
    } cases[] = {
        {u"TOPPINGS", 1, "", "TOPPINGS(1) Olives 1.00 Ham 2.00Size(0) Small 0.00",
         "Pizza|TOPPINGS|Olives|1.00|Y|N|Y;Pizza|TOPPINGS|Ham|2.00|Y|N|Y;"},
        {u"size", 1, ": This group name (size) already exists under the selected add-on",
         "TOPPINGS(1) Olives 1.00 Ham 2.00Size(0) Small 0.00",
         "Pizza|TOPPINGS|Olives|1.00|Y|N|Y;Pizza|TOPPINGS|Ham|2.00|Y|N|Y;"},
        {u"Extras", 0, "", "Extras(0) Olives 1.00 Ham 2.00Size(0) Small 0.00",
         "Pizza|Extras|Olives|1.00|N|N|Y;Pizza|Extras|Ham|2.00|N|N|Y;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(tyxString(c.name)));
        shown.clear();
        runSetup({chooseSet(u"Pizza"), on([](Screen& d) {
                      // The following click goes to the first row without naming it, because the
                      // group's name changes from case to case. It is the renamed group in all
                      // cases, as its rows were stored before the one of Size.
                      const Row& first = d.getOptions().getRows().front();
                      EXPECT_TRUE(first.isHeader);
                  }),
                  [](tyxWindow& w, native::WindowHandle h) {
                      auto* d = dynamic_cast<Screen*>(&w);
                      ASSERT_NE(d, nullptr);
                      // The edit button's rectangle is read right after this paint, for the same
                      // reason as in the table click helper.
                      d->getOptions().paintNow();
                      clickAt(h, d->getOptions().getRows().front().editRect);
                  },
                  with<Entry>([](Entry& d) {
                      EXPECT_EQ(d.getCaptionLabel().getText(), u"Add-on Group Name");
                      EXPECT_EQ(d.getCheckBox().getText(), u"Multi-Selection");
                      EXPECT_FALSE(d.getField().getText().isEmpty());
                  }),
                  with<Entry>([&c](Entry& d) {
                      // Typing is kept in a step of its own, after the one that checks the
                      // prefilled entry, so that the prefilled name is seen before it is
                      // overwritten.
                      d.getField().setText(c.name);
                      d.getCheckBox().setChecked(c.multi != 0);
                      d.onOk();
                  }),
                  tableIs(c.table), press(&Screen::getDoneButton)});
        EXPECT_EQ(shown, c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box});
        EXPECT_EQ(stored("AddOnName IN ('Olives', 'Ham')"), c.rows);
    }
    // A group on screen without selections cannot be edited.
    shown.clear();
    // The new group is never stored, so the rows of Pizza stay as the last case left them.
    runSetup({chooseSet(u"Pizza"), press(&Screen::getAddGroupButton), entry("Add-on Group Name", u"", u"Crust", 0),
              on([](Screen& d) { EXPECT_EQ(d.getOptions().countGroupOptions(u"Crust"), 0); }),
              on([](Screen& d) {
                  // Calls the edit directly with the group's name instead of clicking, and expects
                  // false back, with the reason shown in a box.
                  tyxString name = u"Crust";
                  int multi = 0;
                  EXPECT_FALSE(d.editGroup(name, &multi));
              }),
              press(&Screen::getDoneButton)});
    EXPECT_EQ(shown, std::vector<std::string>{
                         ": The selected group does not have any selections, you cannot edit an empty group"});
}

// Done compares the typed prices in cents: 2.5 against 2.50 is not written again, 2.49 is;
// an emptied price is 0. Closing without Done writes none.
TEST_F(ProductAddOnSetupDialogTest, TypedPricesAreComparedInCentsAndWrittenByDone)
{
    // The four rows stand for four outcomes: typed anew with the same value, typed lower, emptied,
    // and not changed.
    const tyxString same = selection(u"Pizza", u"Toppings", u"Olives", 2.5, 1);
    const tyxString lower = selection(u"Pizza", u"Toppings", u"Ham", 2.5, 1);
    const tyxString emptied = selection(u"Pizza", u"Toppings", u"Corn", 1, 1);
    const tyxString kept = selection(u"Pizza", u"Toppings", u"Tuna", 4, 1);
    // Plants a marker in place of the update time. A row saved again loses it, so a needless write
    // can be told from none even when the price is the same.
    exec("UPDATE ProductAddOn SET lastupdatetime = 'untouched'");
    std::vector<Step> script = {chooseSet(u"Pizza")};
    // Adds three steps for each price, all played in one open dialog, so several typed prices are
    // pending at once when it closes.
    for (const auto& [id, price] : std::vector<std::pair<std::u16string, std::u16string>>{
             {u"Olives", u"2.5"}, {u"Ham", u"2.49"}, {u"Corn", u""}})
        for (Step& step : typePrice(u"Toppings", id, price))
            script.push_back(std::move(step));
    // Nothing but digits and one point with two decimals is taken; a refused key leaves the
    // price as it stands.
    script.push_back(clickTable(u"Toppings", u"Tuna", &Row::priceRect));
    script.push_back(type(u"x"));
    script.push_back(tableIs("Toppings(1) Olives 2.5 Ham 2.49 Corn  Tuna 4.00"));
    script.push_back(on([](Screen& d) { d.onCancel(); }));
    // The script is passed as a copy, because it is shortened and played again below. The marker
    // must still be on all four rows after the cancel.
    EXPECT_EQ(runSetup(script), 0);
    EXPECT_EQ(single("SELECT COUNT(*) FROM ProductAddOn WHERE lastupdatetime = 'untouched'"), "4");

    // Takes off the last four steps: the cancel, the table check, the refused key and the click on
    // Tuna. What remains is choosing the set and typing the three prices, now to be ended by Done.
    script.pop_back();
    script.pop_back();
    script.pop_back();
    script.pop_back();
    script.push_back(press(&Screen::getDoneButton));
    EXPECT_EQ(runSetup(script), 1);
    // Tells by the marker whether Done has written the row with this uid.
    const auto touched = [&](const tyxString& key) {
        return single("SELECT lastupdatetime FROM ProductAddOn WHERE tyxuid = '" + utf8(key) + "'") != "untouched";
    };
    // 2.5 and 2.50 are both 250 cents, so Olives keeps its marker, while Ham goes from 250 to 249
    // cents and Corn from 100 to 0 and both are written.
    EXPECT_FALSE(touched(same));
    EXPECT_TRUE(touched(lower));
    EXPECT_TRUE(touched(emptied));
    EXPECT_FALSE(touched(kept));
    EXPECT_EQ(stored(), "Pizza|Toppings|Olives|2.50|Y|N|Y;Pizza|Toppings|Ham|2.49|Y|N|Y;Pizza|Toppings|Corn|0.00|Y|N|Y;"
                        "Pizza|Toppings|Tuna|4.00|Y|N|Y;");
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// The click into a price selects it whole, as Ctrl+A does: what is typed replaces it, where
// it was refused after the two decimals of "0.00" before.
TEST_F(ProductAddOnSetupDialogTest, TypingIntoAPriceReplacesIt)
{
    selection(u"Pizza", u"Toppings", u"Olives", 0, 1);
    selection(u"Pizza", u"Toppings", u"Ham", 2.5, 1);
    // Ham takes both ways in turn: the click selects 2.50 and "3" replaces it, then Ctrl+A selects
    // the 3 and "4.2" replaces that. Were the 3 not selected, the result would read 34.2 or
    // similar.
    std::vector<Step> script = {chooseSet(u"Pizza"), clickTable(u"Toppings", u"Olives", &Row::priceRect),
                                type(u"1.50"), clickTable(u"Toppings", u"Ham", &Row::priceRect), type(u"3"),
                                typeWithCtrl(u'A'), type(u"4.2"), tableIs("Toppings(1) Olives 1.50 Ham 4.2"),
                                press(&Screen::getDoneButton)};
    EXPECT_EQ(runSetup(script), 1);
    // The field keeps "4.2" as typed, and the two decimals seen here come from the formatting of
    // the query.
    EXPECT_EQ(stored(), "Pizza|Toppings|Olives|1.50|Y|N|Y;Pizza|Toppings|Ham|4.20|Y|N|Y;");
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// A refused price shows the database's text; the window stays open with every typed price,
// nothing is stored, and a second Done with the price put right stores them all.
TEST_F(ProductAddOnSetupDialogTest, AFailingPriceSaveKeepsThePricesAndShowsTheText)
{
    selection(u"Pizza", u"Toppings", u"Olives", 1, 1);
    selection(u"Pizza", u"Toppings", u"Ham", 2, 1);
    // Lets the database itself refuse one value, so the real error path is taken. The condition
    // looks at the new price, so Olives can be saved and just an update of Ham to 9.99 aborts.
    exec("CREATE TRIGGER RefusePrice BEFORE UPDATE ON ProductAddOn WHEN NEW.AddOnPrice = 9.99 "
         "BEGIN SELECT RAISE(ABORT, 'price refused'); END");
    std::vector<Step> script = {chooseSet(u"Pizza")};
    for (const auto& [id, price] :
         std::vector<std::pair<std::u16string, std::u16string>>{{u"Olives", u"1.25"}, {u"Ham", u"9.99"}})
        for (Step& step : typePrice(u"Toppings", id, price))
            script.push_back(std::move(step));
    script.push_back(press(&Screen::getDoneButton));
    // This step needs the dialog to be still active after Done; had it closed, the rest of the
    // script would find no setup dialog to act on.
    script.push_back(tableIs("Toppings(1) Olives 1.25 Ham 9.99"));
    // The checks run inside the script because the state between the two Done clicks cannot be
    // seen once the run is over. Olives must still be 1.00 in the table, although its own price
    // was acceptable: the prices are saved all together or not at all.
    script.push_back(on([this](Screen& d) {
        EXPECT_EQ(d.result, 0);
        // Fatal, since the next lines read the first element, which must exist.
        ASSERT_EQ(shown.size(), 1u);
        // Finding the text at position 0 means that the message begins with it; what follows comes
        // from the database and is checked just for the trigger's words.
        EXPECT_EQ(shown[0].rfind("Error saving the add-on prices: ", 0), 0u) << shown[0];
        EXPECT_NE(shown[0].find("price refused"), std::string::npos) << shown[0];
        EXPECT_EQ(stored(), "Pizza|Toppings|Olives|1.00|Y|N|Y;Pizza|Toppings|Ham|2.00|Y|N|Y;");
    }));
    for (Step& step : typePrice(u"Toppings", u"Ham", u"9.9"))
        script.push_back(std::move(step));
    script.push_back(press(&Screen::getDoneButton));
    EXPECT_EQ(runSetup(std::move(script)), 1);
    // Still one box in total, so the second Done raised none.
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(stored(), "Pizza|Toppings|Olives|1.25|Y|N|Y;Pizza|Toppings|Ham|9.90|Y|N|Y;");
}

// A new selection is stored at once with price 0.00 and its group's flag; a new default of
// a single-choice group is the group's only chosen one. The button needs a chosen group.
TEST_F(ProductAddOnSetupDialogTest, ADefaultSelectionOfASingleChoiceGroupIsTheOnlyOneChosen)
{
    // One single-choice and one multi-choice group, each with a default already, so that a new
    // default can be seen to replace the old one in Size and to join it in Toppings.
    selection(u"Pizza", u"Size", u"Small", 0, 0, 1);
    selection(u"Pizza", u"Size", u"Large", 3);
    selection(u"Pizza", u"Toppings", u"Olives", 1, 1, 1);
    // The groups are reached in two ways: by the add button in the header, which opens the entry
    // at once, and by choosing the header and pressing the dialog's own button.
    struct Case {
        std::vector<Step> chooseGroup;
        const char16_t* name;
        int isDefault;
        std::string table;
        std::string row;
    } cases[] = {
        {{clickTable(u"Size", u"", &Row::addRect)}, u"Medium", 1,
         "Size(0) Small 0.00 Large 3.00 Medium 0.00 *Toppings(1) Olives 1.00 *", "Pizza|Size|Medium|0.00|N|Y|Y;"},
        {{clickTable(u"Size", u"", &Row::rowRect), press(&Screen::getAddSelectionButton)}, u"Huge", 0,
         "Size(0) Small 0.00 * Large 3.00 Huge 0.00Toppings(1) Olives 1.00 *", "Pizza|Size|Huge|0.00|N|N|Y;"},
        {{clickTable(u"Toppings", u"", &Row::addRect)}, u"Ham", 1,
         "Size(0) Small 0.00 * Large 3.00Toppings(1) Olives 1.00 * Ham 0.00 *", "Pizza|Toppings|Ham|0.00|Y|Y|Y;"},
    };
    // Not a const reference, because the steps are moved out of the case into the script.
    for (Case& c : cases) {
        SCOPED_TRACE(utf8(tyxString(c.name)));
        std::vector<Step> script = {chooseSet(u"Pizza")};
        for (Step& step : c.chooseGroup)
            script.push_back(std::move(step));
        script.push_back(entry("Selection Name", u"", c.name, c.isDefault));
        script.push_back(tableIs(c.table));
        script.push_back(press(&Screen::getDoneButton));
        runSetup(std::move(script));
        EXPECT_EQ(stored("AddOnName = '" + utf8(tyxString(c.name)) + "'"), c.row);
        // Removes the new row, so the next case finds the three seeded rows again and its expected
        // table need not list earlier additions.
        exec("DELETE FROM ProductAddOn WHERE AddOnName = '" + utf8(tyxString(c.name)) + "'");
    }
    EXPECT_TRUE(shown.empty()) << shown.front();

    // A click on a selection leaves no group chosen; cancelling the entry stores nothing.
    runSetup({chooseSet(u"Pizza"), clickTable(u"Size", u"Large", &Row::rowRect),
              press(&Screen::getAddSelectionButton), press(&Screen::getDeleteGroupButton),
              clickTable(u"Size", u"", &Row::addRect), entry("Selection Name", u"", u"Tiny", 1, false),
              press(&Screen::getDoneButton)});
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "No add-on group is currently selected: Please select the group that you want to add the "
                         "new selection to",
                         "No addOn group is currently selected: Please select the group you wish to delete"}));
    // The three seeded rows are all there is, so the cancelled Tiny was not stored even though its
    // name and flag had been filled in.
    EXPECT_EQ(single("SELECT COUNT(*) FROM ProductAddOn"), "3");
}

// Deleting: a group only on screen goes from the table alone; a stored group's rows and a
// selection become inactive on Yes, nothing on No; Edit on a selection does nothing.
TEST_F(ProductAddOnSetupDialogTest, DeletingGroupsAndSelections)
{
    // Pasta has a group of the same name as Pizza, so a deletion by group name alone, without
    // regard to the set, would be noticed.
    selection(u"Pizza", u"Size", u"Small");
    selection(u"Pizza", u"Toppings", u"Olives", 1, 1);
    selection(u"Pizza", u"Toppings", u"Ham", 2, 1);
    selection(u"Pasta", u"Toppings", u"Cheese", 2, 1);
    // The new group is the chosen one after it is added, so Delete can follow without a click on
    // its header. The later steps answer No to the group and then to the selection, and the table
    // must read the same after both.
    runSetup({chooseSet(u"Pizza"), press(&Screen::getAddGroupButton), entry("Add-on Group Name", u"", u"Crust", 0),
              queue(1), press(&Screen::getDeleteGroupButton), tableIs("Size(0) Small 0.00Toppings(1) Olives 1.00 Ham 2.00"),
              clickTable(u"Toppings", u"", &Row::rowRect), queue(2), press(&Screen::getDeleteGroupButton),
              tableIs("Size(0) Small 0.00Toppings(1) Olives 1.00 Ham 2.00"), queue(2),
              clickTable(u"Size", u"Small", &Row::deleteRect), clickTable(u"Size", u"Small", &Row::editRect),
              tableIs("Size(0) Small 0.00Toppings(1) Olives 1.00 Ham 2.00"), press(&Screen::getDoneButton)});
    EXPECT_EQ(single("SELECT COUNT(*) FROM ProductAddOn WHERE isactive = 'Y'"), "4");

    // With Small gone the header "Size(0)" stays on screen without options, whereas deleting the
    // group Toppings takes its header away too.
    runSetup({chooseSet(u"Pizza"), clickTable(u"Toppings", u"", &Row::rowRect), queue(1),
              press(&Screen::getDeleteGroupButton), tableIs("Size(0) Small 0.00"), queue(1),
              clickTable(u"Size", u"Small", &Row::deleteRect), tableIs("Size(0)"), press(&Screen::getDoneButton)});
    // The deleted rows keep their names, prices and flags; just the last field has changed to N.
    EXPECT_EQ(stored("isactive = 'N'"), "Pizza|Size|Small|0.00|N|N|N;Pizza|Toppings|Olives|1.00|Y|N|N;"
                                        "Pizza|Toppings|Ham|2.00|Y|N|N;");
    EXPECT_EQ(stored("ProductAddOnName = 'Pasta'"), "Pasta|Toppings|Cheese|2.00|Y|N|Y;");
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// The entry refuses an empty name and stays open; line breaks in captions show as blanks;
// Cancel gives back what the opener set.
TEST_F(ProductAddOnSetupDialogTest, TheEntryRefusesAnEmptyName)
{
    // Both start at -1, which neither flag takes in this test, so a value that was not copied back
    // after the run would show.
    int accepted = -1, state = -1;
    tyxString value;
    run({with<Entry>([](Entry& d) {
             // Carriage return and line feed become one blank each, hence two blanks here and one
             // in the check box's caption, which has a line feed alone.
             EXPECT_EQ(d.getCaptionLabel().getText(), u"Group  Name");
             EXPECT_EQ(d.getCheckBox().getText(), u"Multi Selection");
             EXPECT_EQ(d.getField().getText(), u"Sizes");
             EXPECT_TRUE(d.getCheckBox().isChecked());
             // Clears the prefilled name, so the click on OK that follows meets an empty field.
             // The step after it still finds the entry open and types another name, which Cancel
             // must then discard.
             d.getField().setText(tyxString());
         }),
         click<Entry>([](Entry& d) -> const tyxComponent& { return d.getOkButton(); }),
         with<Entry>([](Entry& d) { d.getField().setText(u"Crusts"); }),
         click<Entry>([](Entry& d) -> const tyxComponent& { return d.getCancelButton(); })},
        [&](tyxFrame& main) {
            Entry entry;
            entry.fieldCaption = u"Group\r\nName";
            entry.checkBoxCaption = u"Multi\nSelection";
            entry.value = u"Sizes";
            entry.checkState = 1;
            entry.showModal(&main);
            // The results are copied out here because the entry dialog is local to this function
            // and is gone when the run returns.
            accepted = entry.accepted;
            state = entry.checkState;
            value = entry.value;
        });
    // The message quotes the caption as it was set, with its line break, unlike the label.
    EXPECT_EQ(shown, std::vector<std::string>{": Please enter a value for : \"Group\r\nName\""});
    EXPECT_EQ(accepted, 0);
    EXPECT_EQ(value, u"Sizes");
    EXPECT_EQ(state, 1);

    // Enter accepts what is typed, untrimmed.
    run({with<Entry>([](Entry& d) {
             d.getField().setText(u" Crusts ");
             d.getCheckBox().setChecked(false);
         }),
         pressKey(native::vk::returnKey)},
        [&](tyxFrame& main) {
            Entry entry;
            // Starts checked while the script unchecks the box, so the 0 expected afterwards must
            // have come from the dialog.
            entry.checkState = 1;
            entry.showModal(&main);
            accepted = entry.accepted;
            state = entry.checkState;
            value = entry.value;
        });
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(value, u" Crusts ");
    EXPECT_EQ(state, 0);
}

// The administration's button opens the screen modally, 800 by 600.
TEST_F(ProductAddOnSetupDialogTest, TheAdministrationOpensTheScreen)
{
    selection(u"Pizza", u"Size", u"Small");
    bool opened = false;
    // The dialog is not built by the test here but opened through the administration's function,
    // which is why the setup helper is not used.
    run({on([&opened](Screen& d) {
             opened = true;
             // Component extents count both edges.
             EXPECT_EQ(d.getWidth(), 801);
             EXPECT_EQ(d.getHeight(), 601);
             EXPECT_EQ(setNames(d), std::vector<std::string>{"Pizza"});
         }),
         press(&Screen::getDoneButton)},
        [](tyxFrame& main) { openAdminScreen(AdminScreen::ProductAddOnSetup, &main); });
    // Proves that the step really ran on the setup dialog; the checks inside it would count for
    // nothing had the screen never opened.
    EXPECT_TRUE(opened);
}

} // namespace

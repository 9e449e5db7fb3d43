// The search dialog over a real shop database: filters from the panel, picking, closing
// and the extra buttons.
#include "SearchFixture.h"

#include "app/search/SearchDialog.h"

namespace {

// A plain dialog over the customers, configured the way the pickers do it.
class CustomerList : public SearchDialog {
public:
    // Key and display text come from the last call: getSelection hands back the picked row's
    // tyxuid and name. The tests count on rows listed by Name, so Ann Lee stands before Bob Cole.
    CustomerList()
    {
        setTitle(u"Customer Selection");
        setTable(u"customer", u"Name", 1);
        addGridColumn(u"FirstName", u"First<br>Name", 150, 1);
        addGridColumn(u"LastName", u"Last<br>Name", 150, 1);
        addSearchField(u"firstname", u"First Name");
        addSearchField(u"lastname", u"Last Name");
        addSearchField(u"NativeID", u"Number");
        setDefaultSearchField(u"lastname");
        setResultColumns(u"tyxuid", u"name");
    }
};

// Keeps the keys in the order the buttons were clicked, so a test can compare the whole sequence
// at once.
class RecordingListener : public SearchDialogCustomButtonListener {
public:
    void onCustomButton(const tyxString& key) override { keys.push_back(key.toUtf8()); }
    std::vector<std::string> keys;
};


class SearchDialogTest : public SearchFixture {
protected:
    // Sets the panel's three entries: the value is typed into the field after a click.
    static std::vector<Step> enter(const char16_t* column, const char16_t* operatorValue, const std::u16string& value)
    {
        // Three steps in a fixed order: set the entries, click the value field, type. The click
        // comes first so that the keys land in that field.
        std::vector<Step> steps;
        // A null column or operator deselects that entry with index -1, which is how a test leaves
        // one of them missing.
        steps.push_back(with<SearchDialog>([column, operatorValue](SearchDialog& d) {
            if (column)
                d.getPanel().getFilterBy().setSelectedValue(column);
            else
                d.getPanel().getFilterBy().setSelectedIndex(-1);
            if (operatorValue)
                d.getPanel().getOperator().setSelectedValue(operatorValue);
            else
                d.getPanel().getOperator().setSelectedIndex(-1);
            // The panel keeps its entries after a find, so without this the typed text would meet
            // the previous value: "cd" after "AB", for instance.
            d.getPanel().getValueField().setText(u"");
        }));
        steps.push_back(click<SearchDialog>([](SearchDialog& d) -> const tyxComponent& {
            return d.getPanel().getValueField();
        }));
        steps.push_back(type(value));
        return steps;
    }
    static Step find()
    {
        return click<SearchDialog>([](SearchDialog& d) -> const tyxComponent& { return d.getPanel().getFindButton(); });
    }
    static Step showAll()
    {
        return click<SearchDialog>(
            [](SearchDialog& d) -> const tyxComponent& { return d.getPanel().getShowAllButton(); });
    }
    static Step selectButton()
    {
        return click<SearchDialog>([](SearchDialog& d) -> const tyxComponent& { return d.getSelectButton(); });
    }
    // The count is read when the step runs, so its place in the script decides which state of the
    // list is checked.
    static Step expectRows(std::int64_t rows)
    {
        return with<SearchDialog>([rows](SearchDialog& d) { EXPECT_EQ(d.getGrid().getRowCount(), rows); });
    }
    // The first names the grid lists, in order.
    static Step expectNames(std::vector<std::string> names)
    {
        // The names are captured by value because the step runs after this function has returned.
        return with<SearchDialog>([names](SearchDialog& d) {
            std::vector<std::string> listed;
            for (std::int64_t row = 0; row < d.getGrid().getRowCount(); ++row) {
                tyxString text;
                d.getGrid().getCellText(row, u"FirstName", text);
                listed.push_back(text.toUtf8());
            }
            EXPECT_EQ(listed, names);
        });
    }
    // Lets a test mix the step lists made by enter with single steps in one script. Order is kept
    // within and across the parts, and each step is moved out of the copy taken here.
    static std::vector<Step> join(std::vector<std::vector<Step>> parts)
    {
        std::vector<Step> all;
        for (auto& part : parts)
            for (auto& step : part)
                all.push_back(std::move(step));
        return all;
    }
};

TEST_F(SearchDialogTest, EachMissingEntryHasItsBoxAndChangesNothing)
{
    addCustomer(u"Ann", u"Lee");
    addCustomer(u"Bob", u"Cole");
    struct Case {
        const char16_t* column;
        const char16_t* operatorValue;
        std::u16string value;
        std::string box;
    };
    // Each case leaves out exactly one entry, so the box shown can be traced to that entry alone.
    const Case cases[] = {
        {nullptr, u"contains", u"Lee", "Missing Selection: Please select the \"Filter By\""},
        {u"lastname", nullptr, u"Lee", "Missing Selection: Please select the  \"Filter Operator\""},
        {u"lastname", u"contains", u"", "Missing entry: Please enter a filter value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        shown.clear();
        // Both customers must still be listed after the refused find: a filter on "Lee" would have
        // left one row, not two.
        run(join({enter(c.column, c.operatorValue, c.value), {find(), expectRows(2), pressKey(native::vk::escape)}}),
            [](tyxFrame& main) {
                CustomerList dialog;
                dialog.showModal(&main);
            });
        EXPECT_EQ(shown, std::vector<std::string>{c.box});
    }

    // Without any search field only picking from the list is left.
    shown.clear();
    tyxString key, display;
    int picked = -1;
    // The find is refused with a box and the dialog stays open, so the Select that follows still
    // picks from the unfiltered list.
    run({find(), selectButton()}, [&](tyxFrame& main) {
        SearchDialog dialog;
        dialog.setTable(u"Customer", u"Name", 1);
        dialog.addGridColumn(u"Name", u"Name", 1, 1);
        dialog.setResultColumns(u"tyxuid", u"Name");
        dialog.showModal(&main);
        picked = dialog.getSelection(key, display);
    });
    EXPECT_EQ(shown, std::vector<std::string>{"Missing Selection: Please select the \"Filter By\""});
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(display.toUtf8(), "Ann Lee"); // the first in Name order
}

TEST_F(SearchDialogTest, FindMatchesNarrowsAndShowAllDropsFixedFilters)
{
    // Abby, Abel and the deactivated Abe match "ab"; Abby, Cody and Abe match "cd". Only Abby is
    // active and matches both, which tells narrowing apart from a fresh search.
    addCustomer(u"Abby", u"Cdale");
    addCustomer(u"Abel", u"Stone");
    addCustomer(u"Cody", u"Cdwick");
    addCustomer(u"Zed", u"Lee");
    const tyxString gone = addCustomer(u"Abe", u"Cdoff");
    exec("UPDATE Customer SET isactive='N' WHERE tyxuid='" + gone.toUtf8() + "'");
    // Each find adds to the filters already in force. "ab" on top of the fixed last name leaves
    // nothing, since Cody has no "ab". Show All then drops both, and "AB" followed by "cd" goes
    // from Abby and Abel to Abby alone; a fresh search for "cd" would have listed Cody too. Abe
    // stays out even after Show All.
    run(join({{expectNames({"Cody"})},
              enter(u"firstname", u"contains", u"ab"),
              {find(), expectNames({}) /* no "ab" in Cody: nothing */},
              {showAll(), expectNames({"Abby", "Abel", "Cody", "Zed"})},
              enter(u"firstname", u"contains", u"AB"),
              {find(), expectNames({"Abby", "Abel"})},
              enter(u"lastname", u"contains", u"cd"),
              {find(), expectNames({"Abby"}), with<SearchDialog>([](SearchDialog& d) {
                   // The panel keeps its entries.
                   EXPECT_EQ(d.getPanel().getValueField().getText().toUtf8(), "cd");
                   EXPECT_EQ(d.getPanel().getFilterBy().getSelectedValue().toUtf8(), "lastname");
               }),
               // An emptied value field changes nothing.
               with<SearchDialog>([](SearchDialog& d) { d.getPanel().getValueField().setText(u""); }), find(),
               expectNames({"Abby"}), showAll(), expectNames({"Abby", "Abel", "Cody", "Zed"}),
               pressKey(native::vk::escape)}}),
        [](tyxFrame& main) {
            // The fixed value is in lower case while the stored name is "Cdwick", so Cody being
            // listed also shows that "=" ignores letter case.
            CustomerList dialog;
            // Shown first: the fixed filter restricts the list until "Show All".
            dialog.addFixedFilter(u"LastName", u"=", u"cdwick", 0);
            dialog.showModal(&main);
        });
    EXPECT_EQ(shown, std::vector<std::string>{"Missing entry: Please enter a filter value"});
}

TEST_F(SearchDialogTest, DocumentNumbersCompareAsNumbersWithExactMatch)
{
    // One transaction around the 130 inserts spares a commit for each row.
    exec("BEGIN");
    for (int i = 1; i <= 130; ++i)
        exec("INSERT INTO Customer (tyxuid, NativeID, FirstName, LastName, Name, isactive) VALUES ('c" + std::to_string(i)
             + "', " + std::to_string(i) + ", 'F" + std::to_string(i) + "', 'L', 'N', 'Y')");
    exec("COMMIT");
    // With "=", 12 finds only number 12, not 112 or 120. Show All is needed before the second
    // search, which would otherwise look only within that single row. "contains" then matches the
    // digits: 12, 112 and 120 to 129, twelve rows in all.
    run(join({enter(u"NativeID", u"=", u"12"),
              {find(), expectNames({"F12"}), showAll()},
              enter(u"NativeID", u"contains", u"12"),
              {find(), with<SearchDialog>([](SearchDialog& d) {
                   std::vector<std::string> listed;
                   for (std::int64_t row = 0; row < d.getGrid().getRowCount(); ++row) {
                       tyxString text;
                       d.getGrid().getCellText(row, u"FirstName", text);
                       listed.push_back(text.toUtf8());
                   }
                   // All rows share the Name "N", so Name order does not settle their sequence.
                   // Sorting as text puts "F112" before "F12", as the expected list has it.
                   std::sort(listed.begin(), listed.end());
                   EXPECT_EQ(listed, (std::vector<std::string>{"F112", "F12", "F120", "F121", "F122", "F123", "F124",
                                                               "F125", "F126", "F127", "F128", "F129"}));
               }),
               pressKey(native::vk::escape)}}),
        [](tyxFrame& main) {
            CustomerList dialog;
            dialog.showModal(&main);
        });
}

// What the user types matches literally: a quote, "%" and "_" are plain characters.
TEST_F(SearchDialogTest, QuotePercentAndUnderscoreMatchThemselves)
{
    // The names come in pairs that differ only if the special characters are literal. As SQL
    // wildcards, "5%" would also find "50 Club", "a_b" would also find "axb", and "_" alone would
    // find every name.
    addCustomer(u"O'Neil", u"A");
    addCustomer(u"5% Club", u"B");
    addCustomer(u"50 Club", u"C");
    addCustomer(u"a_b", u"D");
    addCustomer(u"axb", u"E");
    struct Case {
        std::u16string value;
        std::vector<std::string> names;
    };
    const Case cases[] = {{u"'", {"O'Neil"}}, {u"5%", {"5% Club"}}, {u"_", {"a_b"}}, {u"a_b", {"a_b"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.value.c_str()).toUtf8());
        // A new dialog for each value keeps the filter of one case from narrowing the next.
        run(join({enter(u"firstname", u"contains", c.value), {find(), expectNames(c.names), pressKey(native::vk::escape)}}),
            [](tyxFrame& main) {
                CustomerList dialog;
                dialog.showModal(&main);
            });
    }
    EXPECT_TRUE(shown.empty());
}

TEST_F(SearchDialogTest, PickingAndClosing)
{
    const tyxString ann = addCustomer(u"Ann", u"Lee");
    const tyxString bob = addCustomer(u"Bob", u"Cole");
    struct Result {
        int picked = -1;
        std::string key, display;
    };
    // Runs a script on a new dialog and reads the choice once showModal has returned. The outputs
    // start as "untouched", so a caller can tell whether getSelection wrote to them.
    auto runWith = [&](std::vector<Step> script) {
        Result result;
        run(std::move(script), [&](tyxFrame& main) {
            CustomerList dialog;
            dialog.showModal(&main);
            tyxString key(u"untouched"), display(u"untouched");
            result.picked = dialog.getSelection(key, display);
            result.key = key.toUtf8();
            result.display = display.toUtf8();
        });
        return result;
    };
    // Select at once picks the first listed row (Name order).
    Result first = runWith({selectButton()});
    EXPECT_EQ(first.picked, 1);
    EXPECT_EQ(first.key, ann.toUtf8());
    EXPECT_EQ(first.display, "Ann Lee");
    // Escape closes with no choice, the outputs untouched.
    Result escaped = runWith({pressKey(native::vk::escape)});
    EXPECT_EQ(escaped.picked, 0);
    EXPECT_EQ(escaped.key, "untouched");
    // A double click on the second row picks it without Select.
    Result doubled = runWith({with<SearchDialog>([](SearchDialog& d) { d.paintNow(); }),
                              [](tyxWindow& w, native::WindowHandle h) {
                                  auto& d = dynamic_cast<SearchDialog&>(w);
                                  // The cell areas are those of the last painting, hence the
                                  // paintNow step before this one. Rows and columns count from 0,
                                  // so row 1 is Bob Cole, second in Name order.
                                  for (const tyxGridCellArea& area : d.getGrid().getCellAreas())
                                      if (area.row == 1 && area.column == 0) {
                                          doubleClickAt(h, area.rect);
                                          // Leaves before the failure below, which is reached only
                                          // when no area matches the wanted cell.
                                          return;
                                      }
                                  ADD_FAILURE() << "the second row was not painted";
                              }});
    EXPECT_EQ(doubled.picked, 1);
    EXPECT_EQ(doubled.key, bob.toUtf8());
    EXPECT_EQ(doubled.display, "Bob Cole");
    EXPECT_TRUE(shown.empty());

    // Select on an empty list keeps the dialog open with its box.
    run(join({enter(u"lastname", u"=", u"nobody"),
              {find(), expectRows(0), selectButton(),
               click<SearchDialog>([](SearchDialog& d) -> const tyxComponent& { return d.getCancelButton(); })}}),
        [](tyxFrame& main) {
            CustomerList dialog;
            dialog.showModal(&main);
        });
    EXPECT_EQ(shown, std::vector<std::string>{"Please select an item first!: Nothing selected"});
}

TEST_F(SearchDialogTest, ReopeningAfterACancelKeepsTheFiltersAndNoChoice)
{
    addCustomer(u"Ann", u"Lee");
    addCustomer(u"Bob", u"Cole");
    // The dialog lives outside run because the same object is shown three times; its filters and
    // its choice have to last from one showing to the next.
    CustomerList dialog;
    run(join({enter(u"lastname", u"startsWith", u"co"), {find(), expectNames({"Bob"}), pressKey(native::vk::escape)}}),
        [&](tyxFrame& main) { dialog.showModal(&main); });
    tyxString key, display;
    EXPECT_EQ(dialog.getSelection(key, display), 0);
    // No filter is entered this time: Bob alone is listed because the "startsWith" filter from the
    // first showing still holds. Ann Lee would come first otherwise.
    run({expectNames({"Bob"}), pressKey(native::vk::escape)}, [&](tyxFrame& main) { dialog.showModal(&main); });
    EXPECT_EQ(dialog.getSelection(key, display), 0);
    // A pick in a later showing is kept after it closes.
    run({expectNames({"Bob"}), selectButton()}, [&](tyxFrame& main) { dialog.showModal(&main); });
    EXPECT_EQ(dialog.getSelection(key, display), 1);
    EXPECT_EQ(display.toUtf8(), "Bob Cole");
}

TEST_F(SearchDialogTest, CustomButtonsReachTheirListenerAndCarryTheAddPicture)
{
    addCustomer(u"Ann", u"Lee");
    RecordingListener listener;
    std::vector<std::string> pictures;
    int picked = -1;
    tyxString key, display;
    // The button is looked up when the step runs, as the dialog does not exist yet when the script
    // is built. The index follows the order in which the buttons were added.
    auto customButton = [](int index) {
        return click<SearchDialog>(
            [index](SearchDialog& d) -> const tyxComponent& { return d.getCustomButton(index)->button; });
    };
    // The three clicks leave the dialog open; finishWithSelection then ends it with a key and text
    // that belong to no listed customer, and getSelection returns them as they were given.
    run({customButton(0), customButton(1), customButton(2), with<SearchDialog>([](SearchDialog& d) {
             d.finishWithSelection(1, u"K1", u"Chosen");
         })},
        [&](tyxFrame& main) {
            CustomerList dialog;
            // Five buttons are asked for but three are made: one with an empty caption or an empty
            // key is not added. The count checked below therefore is 3, with indexes 0 to 2.
            dialog.addCustomButton(u"New Customer", u"NewCustomer");
            dialog.addCustomButton(u"Walk-in Customer", u"WalkinCustomer");
            dialog.addCustomButton(u"add a note", u"Note");
            dialog.addCustomButton(u"", u"Nothing");
            dialog.addCustomButton(u"Nothing", u"");
            dialog.setCustomButtonListener(&listener);
            dialog.showModal(&main);
            // The pictures are copied out here because the dialog ends with this function.
            for (int i = 0; i < dialog.getCustomButtonCount(); ++i)
                pictures.push_back(dialog.getCustomButton(i)->button.getImage().toUtf8());
            picked = dialog.getSelection(key, display);
        });
    EXPECT_EQ(listener.keys, (std::vector<std::string>{"NewCustomer", "WalkinCustomer", "Note"}));
    // An ASSERT, not an EXPECT, since the lines below index three entries and must not run with
    // fewer.
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_NE(pictures[0].find("add.gif"), std::string::npos);
    EXPECT_EQ(pictures[1], "");
    EXPECT_NE(pictures[2].find("add.gif"), std::string::npos);
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(key.toUtf8(), "K1");
    EXPECT_EQ(display.toUtf8(), "Chosen");

    // Without a listener the extra buttons do nothing.
    run({customButton(0), expectRows(1), pressKey(native::vk::escape)}, [&](tyxFrame& main) {
        CustomerList dialog;
        dialog.addCustomButton(u"New Customer", u"NewCustomer");
        dialog.showModal(&main);
    });
}

} // namespace
